// Tones played by siren outputs: a named list of steps, each with a signal shape, a
// processing kind, a frequency and a duration. The same classes hold the tone library's
// tones and the copies stored in power modules.
#pragma once

#include "Component.h"

#include <string>

// Step signal shapes and processing kinds.
enum : unsigned char { SignalType1 = 0, SignalType2 = 1, SignalType3 = 2 };
enum : unsigned char { TraitAffectation = 0, TraitVariation = 1, TraitIncrement = 2, TraitDecrement = 3 };

class TSeqTonal : public Component {
public:
    TSeqTonal(Component* owner, const std::string& name);

    void SetNum(int v) { Num = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetNum() const { return Num; }
    void SetSignal(int v) { Signal = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetSignal() const { return Signal; }
    void SetTraitement(int v) { Traitement = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetTraitement() const { return Traitement; }
    void SetFreq(int v) { Freq = static_cast<unsigned short>(v & 0xFFFF); }
    unsigned short GetFreq() const { return Freq; }
    void SetTiming(int v) { Timing = static_cast<unsigned short>(v & 0xFFFF); }
    unsigned short GetTiming() const { return Timing; }

    // Takes the source step's component name and fields. False, with nothing changed,
    // when a sibling already bears that name.
    bool Copie(const TSeqTonal* source);

private:
    unsigned char Num = 0;
    unsigned char Signal = 0;
    unsigned char Traitement = 0;
    unsigned short Freq = 0;
    unsigned short Timing = 0;
};

class TTonalite : public Component {
public:
    static constexpr int MaxEtapes = 136;

    TTonalite(Component* owner, const std::string& name);
    // `nom` is the tone's name shown to the user, not its component name.
    TTonalite(const std::string& nom, Component* owner, const std::string& name);

    void SetId(int v) { Id = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetId() const { return Id; }
    void SetPosition(int v) { Position = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetPosition() const { return Position; }
    std::string GetNom() const { return NameTon; }

    // Copies name, Id, Position and every step of the source, in the source's order.
    // Meant for a tone without steps: when one of the source's step names is already
    // taken here, nothing at all is copied and the answer is false.
    bool Copie(const TTonalite* source);

    TSeqTonal* GetSeqTonal(unsigned char n) const;
    // Steps present among the numbers 0 to 135.
    unsigned char GetNbSeqTonal() const;
    // Adds step "Seq_" + num; null (nothing created) when that number is taken.
    TSeqTonal* AjouteSeqTonal(unsigned char num, int signal, int traitement, int freq, int timing);

private:
    unsigned char Position = 0;
    unsigned char Id = 0;
    std::string NameTon;
};

// The tone library (TPl_BiblioTonalites) and its file reader (TGestionTon).
#include "Pl_GestionTon.h"
