// Device parameter map: where each setting lives in a module's memory and its factory
// value, read from the sealed data file datas/Parameters.xml. Plain parameters, byte-list
// parameters and the Quarnel keypad's display texts share one namespace of names.
#pragma once

#include "Component.h"

#include <string>

struct _xmlXPathContext;

class TParamOrb : public Component {
public:
    TParamOrb(Component* owner, const std::string& name);

    void SetAdresse(int v) { Address = v; }
    void SetLongueur(int v) { Length = v; }
    void SetDefaut(int v) { Default = v; }
    int GetAdresse() const { return Address; }
    int GetLongueur() const { return Length; }
    int GetDefaut() const { return Default; }

private:
    int Length = 0;
    int Address = 0;
    int Default = 0;
};

class TParamOrb_2 : public Component {
public:
    static constexpr int MaxOctets = 16;

    TParamOrb_2(Component* owner, const std::string& name);

    void SetAdresse(int v) { Address = v; }
    int GetAdresse() const { return Address; }
    // Stores the first `nb` bytes and clears the rest; refused (false, nothing changed)
    // for more than 16 bytes.
    bool SetOctets(unsigned char nb, const unsigned char* octets);
    unsigned char GetNbOctets() const { return NbOctets; }
    // The 16 bytes; those past GetNbOctets() are 0.
    const unsigned char* GetOctets() const { return Octets; }

private:
    unsigned char NbOctets = 0;
    int Address = 0;
    unsigned char Octets[MaxOctets] = {};
};

class TMessAfficheur : public Component {
public:
    static constexpr int NbLangues = 5;

    TMessAfficheur(Component* owner, const std::string& name);

    void SetAdresse(int v) { Address = v; }
    int GetAdresse() const { return Address; }
    // Language 0 French, 1 English, 2 German, 3 Italian, 4 Spanish; clamped to 0..4.
    void SetTexte(int langue, const std::string& texte);
    std::string GetTexte(int langue) const;

private:
    int Address = 0;
    std::string Texte[NbLangues];
};

class TGestionParam : public Component {
public:
    // Results of the three section readers.
    enum : unsigned char {
        ParamLu = 5, ParamAbsent = 3, ParamEchec = 4,
        Param2Lu = 8, Param2Absent = 6, Param2Echec = 7,
        MessLu = 11, MessAbsent = 9, MessEchec = 10,
    };

    explicit TGestionParam(Component* owner = nullptr, const std::string& name = {});

    // Reads the sealed parameter file. False when the seal is refused, the file does not
    // parse or a section fails; objects read before a failure stay, and the caller is
    // expected to discard the map.
    bool ChargeParametres(const std::string& path);

    TParamOrb* GetParamOrb(const std::string& nom) const;
    TParamOrb_2* GetParamOrb2(const std::string& nom) const;
    // Display text number n ("Mess_" + n), or null.
    TMessAfficheur* GetMessAfficheur(int n) const;
    int GetNbMessAfficheur() const { return NbMessAfficheur; }

    // Both refuse (null, nothing created) a name already used anywhere in the map;
    // AjouteParamOrb2 also refuses more than 16 bytes.
    TParamOrb* AjouteParamOrb(const std::string& nom, int adresse, int longueur, int defaut);
    TParamOrb_2* AjouteParamOrb2(const std::string& nom, int adresse, unsigned char nbOctets,
                                 const unsigned char* octets);

    // Section readers over an XPath context on the parameter file.
    unsigned char ChargeParam(_xmlXPathContext* ctx);
    unsigned char ChargeParam2(_xmlXPathContext* ctx);
    unsigned char ChargeMessAfficheur(_xmlXPathContext* ctx);

    int NbMessAfficheur = 0;
};
