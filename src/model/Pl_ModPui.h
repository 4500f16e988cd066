// Power module: the master block (number 0) or one of up to four further power modules.
// Owns its inputs, outputs, running-light sequences, module tones and settings.
#pragma once

#include "Component.h"
#include "Pl_InOut.h"
#include "Pl_Tonalite.h"

#include <string>

class TClignotement : public Component {
public:
    TClignotement(Component* owner, const std::string& name);
    void SetS0(int tb, int on, int off);
    void GetS0(int& tb, unsigned char& on, unsigned char& off) const;
    void SetS1(int tb, int on, int off);
    void GetS1(int& tb, unsigned char& on, unsigned char& off) const;

private:
    unsigned char S0_Tb = 0, S0_TOn = 0, S0_TOff = 0;
    unsigned char S1_Tb = 0, S1_TOn = 0, S1_TOff = 0;
};

class TModeNuit : public Component {
public:
    TModeNuit(Component* owner, const std::string& name);
    void SetValeurs(int periode, int ton);
    void GetValeurs(unsigned char& periode, unsigned char& ton) const;

private:
    unsigned char Periode = 0, TOn = 0;
};

class TModeJourNuit : public Component {
public:
    TModeJourNuit(Component* owner, const std::string& name);
    void SetModes(int jour, int nuit);
    void GetModes(unsigned char& jour, unsigned char& nuit) const;

private:
    unsigned char ModeJour = 0, ModeNuit = 0;
};

class TPuissTonal : public Component {
public:
    TPuissTonal(Component* owner, const std::string& name);
    // Tone number 1 to 3 (low byte compared); false, nothing stored or read, otherwise.
    bool SetNiveau(int tonalite, int jour, int nuit);
    bool GetNiveau(int tonalite, unsigned char& jour, unsigned char& nuit) const;

private:
    unsigned char J[3] = {}; // J1, J2, J3
    unsigned char N[3] = {}; // N1, N2, N3
};

class TTonalZandor : public Component {
public:
    TTonalZandor(Component* owner, const std::string& name);
    void SetTonalites(int t1, int t2, int t3);
    void GetTonalites(unsigned char& t1, unsigned char& t2, unsigned char& t3) const;

private:
    unsigned char Tonal_1 = 0, Tonal_2 = 0, Tonal_3 = 0;
};

// Message types of the panel.
enum : unsigned char { MessPmvFixe = 0, MessPmvClignotant = 1, MessPmvChainage = 2 };

class TMessPmv : public Component {
public:
    TMessPmv(Component* owner, const std::string& name);
    // k 1, 2 or 3; any other k is ignored (the getter leaves its output untouched).
    void SetTexte(unsigned char k, const std::string& texte);
    void GetTexte(unsigned char k, std::string& texte) const;
    void SetType(int v) { Type = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetType() const { return Type; }

private:
    std::string Text_1, Text_2, Text_3;
    unsigned char Type = MessPmvFixe;
};

class TParamPmv : public Component {
public:
    static constexpr int MaxMessages = 128;

    TParamPmv(Component* owner, const std::string& name);
    void SetNbCartes(int v) { NbCartes = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetNbCartes() const { return NbCartes; }
    void SetMatrice(int v) { Matrice = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetMatrice() const { return Matrice; }

    TMessPmv* GetMessPmv(unsigned char n) const;
    // Messages present among the numbers 0 to 127.
    unsigned char GetNbMessPmv() const;
    // Adds "MessPmv_" + n; null (nothing created) when that number is taken.
    TMessPmv* AjouteMessPmv(int n, unsigned char type, const std::string& t1,
                           const std::string& t2, const std::string& t3);

private:
    unsigned char NbCartes = 0;
    unsigned char Matrice = 0;
};

class TModPui : public Component {
public:
    static constexpr int MaxEntrees = 32;
    static constexpr int MaxSorties = 32;
    static constexpr int MaxDefilements = 32;
    static constexpr int MaxTonalites = 32;

    TModPui(Component* owner, const std::string& name);

    void SetGenericName(const std::string& t) { GenericName = t; }
    std::string GetGenericName() const { return GenericName; }
    void SetUserName(const std::string& t) { UserName = t; }
    std::string GetUserName() const { return UserName; }
    void SetIdentifiant(int v) { Identifiant = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetIdentifiant() const { return Identifiant; }
    void SetAdresseI2C(int v) { Adresse_I2C = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetAdresseI2C() const { return Adresse_I2C; }
    void SetTypeModul(int v) { TypeModul = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetTypeModul() const { return TypeModul; }
    void SetTypeHW(int v) { Type_HW = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetTypeHW() const { return Type_HW; }

    void SetClignotement(int s0Tb, int s0On, int s0Off, int s1Tb, int s1On, int s1Off);
    void GetClignotement(int& s0Tb, unsigned char& s0On, unsigned char& s0Off,
                         int& s1Tb, unsigned char& s1On, unsigned char& s1Off) const;
    void SetModeNuit(int periode, int ton);
    void GetModeNuit(unsigned char& periode, unsigned char& ton) const;

    unsigned char GetNbEntLog() const;
    unsigned char GetNbEntAnalog() const;
    unsigned char GetNbSorties() const;
    // First child, lowest index first, whose Position equals the key.
    TEntreeLogique* GetEntLog(unsigned char position) const;
    TEntreeAnalog* GetEntAnalog(unsigned char position) const;
    TSortie* GetSortie(unsigned char position) const;

    // The creating operations answer null, creating nothing, when the number is taken.
    TDefilement* AjouteDefilement(unsigned char n);
    TDefilement* GetDefilement(unsigned char n) const;
    unsigned char GetNbDefilements() const;

    TTonalite* AjouteTonalite(unsigned char n);
    TTonalite* AjouteTonaliteId(unsigned char n, int id);
    TTonalite* GetTonalite(unsigned char n) const;

    void SetRatioMPower(int jour, int nuit);
    bool GetRatioMPower(unsigned char& jour, unsigned char& nuit) const;
    bool SetTonesLevel(int tonalite, int jour, int nuit);
    bool GetTonesLevel(int tonalite, unsigned char& jour, unsigned char& nuit) const;
    void SetZandorTones(int t1, int t2, int t3);
    bool GetZandorTones(unsigned char& t1, unsigned char& t2, unsigned char& t3) const;
    void SetParamPmv(int nbCartes, int matrice);
    bool GetParamPmv(unsigned char& nbCartes, unsigned char& matrice) const;
    TParamPmv* GetObjetParamPmv() const;

    // Puts in use the inputs and outputs the model always uses though no row of its frame
    // shows them: the battery-level inputs 4 to 6 of a Brakka or a Velgan, the commanded
    // outputs 4 and 6 of a Nerith, the commanded stop output 3 of a message panel. The
    // frames apply it at every copy-back and the editor to every module when a
    // configuration is opened, so the interlocks are offered these entries whether or not
    // the frame was ever built.
    void MetEnUsageBornesFixes();

private:
    std::string GenericName;
    std::string UserName;
    unsigned char Identifiant = 0;
    unsigned char Adresse_I2C = 0;
    TClignotement* Clignotement = nullptr;
    TModeNuit* ModeNuit = nullptr;
    unsigned char TypeModul = 0;
    unsigned char Type_HW = 0;
};
