// Leaves of a module: logical and analog inputs, outputs, and the running-light
// sequences of a power module with their steps.
#pragma once

#include "Component.h"

#include <string>
#include <utility>

// What the catalogue hands to the creation operations of inputs, outputs, keys and lamps.
struct TIoInit {
    Component* Owner = nullptr;   // the module
    int Index = 0;                // the child's number in its family
    int Position = 0;             // its terminal; the low byte is kept
    std::string GenericLabel;
};

// Output modes and flash selections.
enum : unsigned char { ModeCde = 1, ModePerm = 2, ModeDef = 3 };
enum : unsigned char { ClignoNo = 0, ClignoS0 = 1, ClignoS1 = 2 };

// What every terminal of a module has: its place on the connector, the maker's label and
// the user's. Inputs, outputs, keys and lamps differ only in what they add to it.
class TBorne : public Component {
public:
    void SetPosition(int v) { Position = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetPosition() const { return Position; }
    void SetGenericLabel(const std::string& t) { GenericLabel = t; }
    std::string GetGenericLabel() const { return GenericLabel; }
    void SetUserLabel(const std::string& t) { UserLabel = t; }
    std::string GetUserLabel() const { return UserLabel; }

protected:
    TBorne(Component* owner, const std::string& name, std::string genericLabel = {})
        : Component(owner, name), GenericLabel(std::move(genericLabel)) {}

private:
    unsigned char Position = 0;
    std::string GenericLabel;
    std::string UserLabel;
};

// A terminal of a power module or of the Ostrel module, which the user marks as wired.
class TBorneUtilisee : public TBorne {
public:
    void SetUsed() { Used = 1; }
    void ClrUsed() { Used = 0; }
    unsigned char GetUsed() const { return Used; }

protected:
    TBorneUtilisee(Component* owner, const std::string& name) : TBorne(owner, name) {}

private:
    unsigned char Used = 0;
};

class TEntreeLogique : public TBorneUtilisee {
public:
    TEntreeLogique(Component* owner, const std::string& name);
};

class TEntreeAnalog : public TBorneUtilisee {
public:
    TEntreeAnalog(Component* owner, const std::string& name);
};

class TSortie : public TBorneUtilisee {
public:
    TSortie(Component* owner, const std::string& name);

    void SetMode(int v) { Mode = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetMode() const { return Mode; }
    void SetCligno(int v) { Cligno = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetCligno() const { return Cligno; }
    void SetMaintVeille() { MaintVeille = 1; }
    void ClrMaintVeille() { MaintVeille = 0; }
    unsigned char GetMaintVeille() const { return MaintVeille; }
    void SetClignoInv() { ClignoInv = 1; }
    void ClrClignoInv() { ClignoInv = 0; }
    unsigned char GetClignoInv() const { return ClignoInv; }
    void SetChouv() { Chouv = 1; }
    void ClrChouv() { Chouv = 0; }
    unsigned char GetChouv() const { return Chouv; }
    void SetJN() { JN = 1; }
    void ClrJN() { JN = 0; }
    unsigned char GetJN() const { return JN; }

private:
    unsigned char Mode = ModePerm;
    unsigned char Cligno = ClignoNo;
    unsigned char MaintVeille = 0;
    unsigned char ClignoInv = 0;
    unsigned char Chouv = 0;
    unsigned char JN = 0;
};

class TEtapeDefil : public Component {
public:
    TEtapeDefil(Component* owner, const std::string& name);

    void SetNum(int v) { Num = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetNum() const { return Num; }
    void SetSequence(const std::string& t) { Sequence = t; }
    std::string GetSequence() const { return Sequence; }
    void SetTiming(int v) { Timing = static_cast<unsigned short>(v & 0xFFFF); }
    unsigned short GetTiming() const { return Timing; }

private:
    unsigned char Num = 0;
    std::string Sequence;
    unsigned short Timing = 0;
};

class TDefilement : public Component {
public:
    TDefilement(Component* owner, const std::string& name);

    void SetPosition(int v) { Position = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetPosition() const { return Position; }

    // Adds step "Etape_" + low byte of `num`, with the pattern and the low 16 bits of
    // `timing`, and counts it. Refused (null, count unchanged) when that step number is
    // taken or when the count already stands at 255, so it never wraps to 0.
    TEtapeDefil* AjouteEtape(int num, const std::string& sequence, int timing);
    TEtapeDefil* GetEtape(unsigned char n) const;
    // Counts additions, not the steps present.
    unsigned char GetNbEtapes() const { return NbEtapes; }

private:
    unsigned char Position = 0;
    unsigned char NbEtapes = 0;
};

// Creation operations for the catalogue: the child is named by its family's prefix and
// the record's index, then gets Position and GenericLabel. Null when the name is taken.
TEntreeLogique* CreeEntLog(TIoInit init);
TEntreeAnalog* CreeEntAnalog(TIoInit init);
TSortie* CreeSortie(TIoInit init);
