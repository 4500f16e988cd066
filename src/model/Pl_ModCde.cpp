/*
 * Backs the keypad module's lookups over its children: keys under "Touche_", lamps under "Led_",
 * background sequences under "MessBlc_", logical and analog inputs, and one parameter child under
 * a fixed name. Counting and finding are handed to ModelFamily helpers along with each kind's
 * bound. Keys, lamps and inputs are found by their Position, sequences by their number.
 */
#include "Pl_ModCde.h"

#include "ModelFamily.h"

namespace {
// Single child name: SetParamQuarnel creates the child on its first call, and GetParamQuarnel
// reports false until then.
const char kParamQuarnel[] = "ParamQuarnel";
} // namespace

TTouche::TTouche(Component* owner, const std::string& name) : TBorne(owner, name, "Default") {}
TVoyant::TVoyant(Component* owner, const std::string& name) : TBorne(owner, name, "Default") {}
TMessBlc::TMessBlc(Component* owner, const std::string& name) : Component(owner, name) {}
TParamQuarnel::TParamQuarnel(Component* owner, const std::string& name) : Component(owner, name) {}
TModCde::TModCde(Component* owner, const std::string& name) : Component(owner, name) {}
TModInt::TModInt(Component* owner, const std::string& name) : Component(owner, name) {}

unsigned char TModCde::GetNbTouches() const
{
    return ModelFamily::Compte<TTouche>(this, "Touche_", MaxTouches);
}

unsigned char TModCde::GetNbVoyants() const
{
    return ModelFamily::Compte<TVoyant>(this, "Led_", MaxVoyants);
}

unsigned char TModCde::GetNbMessBlc() const
{
    return ModelFamily::Compte<TMessBlc>(this, "MessBlc_", MaxMessBlc);
}

unsigned char TModCde::GetNbEntLog() const
{
    return ModelFamily::Compte<TEntreeLogique>(this, "EntLog_", MaxEntrees);
}

unsigned char TModCde::GetNbEntAnalog() const
{
    return ModelFamily::Compte<TEntreeAnalog>(this, "EntAnalog_", MaxEntrees);
}

TTouche* TModCde::GetTouche(unsigned char position) const
{
    return ModelFamily::ParPosition<TTouche>(this, "Touche_", MaxTouches, position);
}

TVoyant* TModCde::GetVoyant(unsigned char position) const
{
    return ModelFamily::ParPosition<TVoyant>(this, "Led_", MaxVoyants, position);
}

TEntreeLogique* TModCde::GetEntLog(unsigned char position) const
{
    return ModelFamily::ParPosition<TEntreeLogique>(this, "EntLog_", MaxEntrees, position);
}

TEntreeAnalog* TModCde::GetEntAnalog(unsigned char position) const
{
    return ModelFamily::ParPosition<TEntreeAnalog>(this, "EntAnalog_", MaxEntrees, position);
}

// Tries Led_0 to Led_41 in order, so when two lamps share a generic label the lower number wins.
TVoyant* TModCde::GetVoyantParNom(const std::string& genericLabel) const
{
    for (int i = 0; i < MaxVoyants; ++i) {
        TVoyant* v = ModelFamily::Enfant<TVoyant>(this, "Led_", i);
        if (v != nullptr && v->GetGenericLabel() == genericLabel)
            return v;
    }
    return nullptr;
}

TMessBlc* TModCde::GetMessBlc(unsigned char n) const
{
    return ModelFamily::Enfant<TMessBlc>(this, "MessBlc_", n);
}

void TModCde::SetParamQuarnel(int value)
{
    // SetValue keeps the low byte, so 300 is stored as 44.
    if (auto* p = ModelFamily::TrouveOuCree<TParamQuarnel>(this, kParamQuarnel))
        p->SetValue(value);
}

// value is left unchanged when the child was never created.
bool TModCde::GetParamQuarnel(unsigned char& value) const
{
    auto* p = Find<TParamQuarnel>(kParamQuarnel);
    if (p == nullptr)
        return false;
    value = p->GetValue();
    return true;
}

// These prefixes must be the ones GetTouche and GetVoyant scan, or created keys and lamps would
// never be found.
TTouche* CreeTouche(TIoInit init) { return ModelFamily::CreeIo<TTouche>(init, "Touche_"); }
TVoyant* CreeVoyant(TIoInit init) { return ModelFamily::CreeIo<TVoyant>(init, "Led_"); }
