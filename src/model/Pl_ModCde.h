// Keypad-side modules (keypads and the Ostrel input module, numbers 5 and 6) and the
// interface modules (heater, anemometer) with their twenty parameter bytes.
#pragma once

#include "Component.h"
#include "Pl_InOut.h"

#include <string>

// A key of a keypad. Beyond what TBorne holds, it keeps only an image file name, which stays "000"
// until set.
class TTouche : public TBorne {
public:
    TTouche(Component* owner, const std::string& name);

    void SetImageFile(const std::string& t) { ImageFile = t; }
    std::string GetImageFile() const { return ImageFile; }

private:
    std::string ImageFile = "000";
};

// A lamp, found either by its Position through GetVoyant or by its generic label through
// GetVoyantParNom. Pick lists offer every lamp at a matching position.
class TVoyant : public TBorne {
public:
    TVoyant(Component* owner, const std::string& name);
};

// One sequence of a keypad display's background loop.
class TMessBlc : public Component {
public:
    TMessBlc(Component* owner, const std::string& name);

    // Byte setters keep the low byte, so 0x1FF is stored as 255. The three coefficients are full
    // ints and are not masked.
    void SetNumMess(int v) { NumMess = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetNumMess() const { return NumMess; }
    void SetModuleID(int v) { Module_ID = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetModuleID() const { return Module_ID; }
    void SetPositionID(int v) { Position_ID = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetPositionID() const { return Position_ID; }
    void SetCoefMultiplicateur(int v) { CoefMultiplicateur = v; }
    int GetCoefMultiplicateur() const { return CoefMultiplicateur; }
    void SetCoefResolution(int v) { CoefResolution = v; }
    int GetCoefResolution() const { return CoefResolution; }
    void SetCoefOffset(int v) { CoefOffset = v; }
    int GetCoefOffset() const { return CoefOffset; }
    void SetPositionVarIns(int v) { PositionVarIns = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetPositionVarIns() const { return PositionVarIns; }
    void SetNbCarAff(int v) { NbCarAff = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetNbCarAff() const { return NbCarAff; }
    void SetNbCarApSep(int v) { NbCarApSep = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetNbCarApSep() const { return NbCarApSep; }
    void SetSeparateur(const std::string& t) { Separateur = t; }
    std::string GetSeparateur() const { return Separateur; }

private:
    // The message number and the two ids start at 255 until set.
    unsigned char NumMess = 255;
    unsigned char Module_ID = 255;
    unsigned char Position_ID = 255;
    int CoefMultiplicateur = 0;
    int CoefResolution = 0;
    int CoefOffset = 0;
    unsigned char PositionVarIns = 0;
    // By default one character is displayed and none after the separator.
    unsigned char NbCarAff = 1;
    unsigned char NbCarApSep = 0;
    std::string Separateur = " ";
};

// Holds one byte for a keypad module, which keeps it as a single child named "ParamQuarnel".
class TParamQuarnel : public Component {
public:
    TParamQuarnel(Component* owner, const std::string& name);
    void SetValue(int v) { Value = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetValue() const { return Value; }

private:
    unsigned char Value = 0;
};

// A keypad module. Its keys, lamps, background sequences and inputs are numbered children, while
// its names, type, identifier, address and flags are fields.
class TModCde : public Component {
public:
    // Each bound limits both counting and searching: keys, lamps and sequences use numbers 0 to
    // 41, inputs 0 to 31, and a child numbered above its bound is never reached.
    static constexpr int MaxTouches = 42;
    static constexpr int MaxVoyants = 42;
    static constexpr int MaxMessBlc = 42;
    static constexpr int MaxEntrees = 32;

    TModCde(Component* owner, const std::string& name);

    void SetGenericName(const std::string& t) { GenericName = t; }
    std::string GetGenericName() const { return GenericName; }
    void SetUserName(const std::string& t) { UserName = t; }
    std::string GetUserName() const { return UserName; }
    void SetTypeModul(int v) { TypeModul = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetTypeModul() const { return TypeModul; }
    // The identifier is what pick-list entries record as their module id.
    void SetIdentifiant(int v) { Identifiant = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetIdentifiant() const { return Identifiant; }
    void SetAdresseI2C(int v) { Adresse_I2C = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetAdresseI2C() const { return Adresse_I2C; }
    // Through these two calls, BarGraph is only ever 0 or 1.
    void SetBarGraph() { BarGraph = 1; }
    void ClrBarGraph() { BarGraph = 0; }
    unsigned char GetBarGraph() const { return BarGraph; }
    void SetTypeHW(int v) { Type_HW = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetTypeHW() const { return Type_HW; }

    // Counts of the children present within each bound; all fit in a byte, since the largest bound
    // is 42.
    unsigned char GetNbTouches() const;
    unsigned char GetNbVoyants() const;
    unsigned char GetNbMessBlc() const;
    unsigned char GetNbEntLog() const;
    unsigned char GetNbEntAnalog() const;
    // First child, lowest index first, whose Position equals the key.
    TTouche* GetTouche(unsigned char position) const;
    TVoyant* GetVoyant(unsigned char position) const;
    TEntreeLogique* GetEntLog(unsigned char position) const;
    TEntreeAnalog* GetEntAnalog(unsigned char position) const;
    // First lamp, lowest index first, whose generic label equals the text exactly
    // (letter case counts, unlike component names).
    TVoyant* GetVoyantParNom(const std::string& genericLabel) const;
    // Picks the sequence by its number n, unlike the position lookups above.
    TMessBlc* GetMessBlc(unsigned char n) const;

    // The parameter child is created on the first set, and the getter returns false until then.
    void SetParamQuarnel(int value);
    bool GetParamQuarnel(unsigned char& value) const;

private:
    std::string GenericName;
    std::string UserName;
    unsigned char TypeModul = 0;
    unsigned char Identifiant = 0;
    unsigned char Adresse_I2C = 0;
    unsigned char BarGraph = 0;
    unsigned char Type_HW = 0;
};

// An interface module: twenty parameter bytes kept with a type, an identifier and two names.
class TModInt : public Component {
public:
    // Size of Val, so valid indices run from 0 to 19.
    static constexpr int NbVal = 20;

    TModInt(Component* owner, const std::string& name);

    void SetTypeModul(int v) { TypeModul = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetTypeModul() const { return TypeModul; }
    void SetIdentifiant(int v) { Identifiant = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetIdentifiant() const { return Identifiant; }
    void SetGenericName(const std::string& t) { GenericName = t; }
    std::string GetGenericName() const { return GenericName; }
    void SetUserName(const std::string& t) { UserName = t; }
    std::string GetUserName() const { return UserName; }

    // The module's parameters, read and written directly by their users.
    unsigned char Val[NbVal] = {};

private:
    unsigned char TypeModul = 0;
    unsigned char Identifiant = 0;
    std::string GenericName;
    std::string UserName;
};

// Creation operations for the catalogue; null when the name is taken.
TTouche* CreeTouche(TIoInit init);
// Follows the same creation path as CreeTouche, under the prefix GetVoyant scans.
TVoyant* CreeVoyant(TIoInit init);
