/*
 * Implements the power module and its settings children. The constructor makes the blink and
 * night-mode objects, so their accessors need no null test. The day/night ratio, tone levels,
 * slave tones and message-panel parameters are single children under fixed names, made on the
 * first set, so each getter reports false until then. Inputs, outputs, scrolling sequences and
 * tones are numbered children, and the Ajoute calls refuse numbers past their bounds.
 * MetEnUsageBornesFixes marks the inputs or outputs a module type always uses, which makes those
 * outputs appear in pick lists.
 */
#include "Pl_ModPui.h"

#include "ModelFamily.h"
#include "Pl_Catalogue.h"

using ModelFamily::Octet;

namespace {
// Fixed names of the single settings children; TrouveOuCree and Find must use the same name for a
// setting to be found again.
const char kRatioMPower[] = "MPow_JourNuit";
const char kTonesLevel[] = "Puiss_JourNuitTonal";
const char kZandorTones[] = "SlaveTonal";
const char kParamPmv[] = "ParamPmv";
} // namespace

// ---- Settings children ----

TClignotement::TClignotement(Component* owner, const std::string& name) : Component(owner, name) {}

// Each value passes through Octet before being stored; SetS1 below works the same way on its own
// fields.
void TClignotement::SetS0(int tb, int on, int off)
{
    S0_Tb = Octet(tb);
    S0_TOn = Octet(on);
    S0_TOff = Octet(off);
}

// tb comes back as an int, while on and off stay bytes.
void TClignotement::GetS0(int& tb, unsigned char& on, unsigned char& off) const
{
    tb = S0_Tb;
    on = S0_TOn;
    off = S0_TOff;
}

void TClignotement::SetS1(int tb, int on, int off)
{
    S1_Tb = Octet(tb);
    S1_TOn = Octet(on);
    S1_TOff = Octet(off);
}

void TClignotement::GetS1(int& tb, unsigned char& on, unsigned char& off) const
{
    tb = S1_Tb;
    on = S1_TOn;
    off = S1_TOff;
}

TModeNuit::TModeNuit(Component* owner, const std::string& name) : Component(owner, name) {}

void TModeNuit::SetValeurs(int periode, int ton)
{
    Periode = Octet(periode);
    TOn = Octet(ton);
}

void TModeNuit::GetValeurs(unsigned char& periode, unsigned char& ton) const
{
    periode = Periode;
    ton = TOn;
}

TModeJourNuit::TModeJourNuit(Component* owner, const std::string& name) : Component(owner, name) {}

void TModeJourNuit::SetModes(int jour, int nuit)
{
    ModeJour = Octet(jour);
    ModeNuit = Octet(nuit);
}

void TModeJourNuit::GetModes(unsigned char& jour, unsigned char& nuit) const
{
    jour = ModeJour;
    nuit = ModeNuit;
}

TPuissTonal::TPuissTonal(Component* owner, const std::string& name) : Component(owner, name) {}

// Tones 1 to 3 map to slots 0 to 2, so tone 2 writes J[1] and N[1]. Any other value, checked after
// Octet, writes nothing and returns false.
bool TPuissTonal::SetNiveau(int tonalite, int jour, int nuit)
{
    const unsigned char t = Octet(tonalite);
    if (t < 1 || t > 3)
        return false;
    J[t - 1] = Octet(jour);
    N[t - 1] = Octet(nuit);
    return true;
}

// A tone out of range gives false, with jour and nuit left unchanged.
bool TPuissTonal::GetNiveau(int tonalite, unsigned char& jour, unsigned char& nuit) const
{
    const unsigned char t = Octet(tonalite);
    if (t < 1 || t > 3)
        return false;
    jour = J[t - 1];
    nuit = N[t - 1];
    return true;
}

TTonalZandor::TTonalZandor(Component* owner, const std::string& name) : Component(owner, name) {}

void TTonalZandor::SetTonalites(int t1, int t2, int t3)
{
    Tonal_1 = Octet(t1);
    Tonal_2 = Octet(t2);
    Tonal_3 = Octet(t3);
}

void TTonalZandor::GetTonalites(unsigned char& t1, unsigned char& t2, unsigned char& t3) const
{
    t1 = Tonal_1;
    t2 = Tonal_2;
    t3 = Tonal_3;
}

// ---- Message panel ----

TMessPmv::TMessPmv(Component* owner, const std::string& name) : Component(owner, name) {}

// Only text numbers 1 to 3 are stored; any other number is ignored.
void TMessPmv::SetTexte(unsigned char k, const std::string& texte)
{
    switch (k) {
    case 1: Text_1 = texte; break;
    case 2: Text_2 = texte; break;
    case 3: Text_3 = texte; break;
    default: break;
    }
}

// For a number other than 1 to 3, texte keeps whatever it held.
void TMessPmv::GetTexte(unsigned char k, std::string& texte) const
{
    switch (k) {
    case 1: texte = Text_1; break;
    case 2: texte = Text_2; break;
    case 3: texte = Text_3; break;
    default: break;
    }
}

TParamPmv::TParamPmv(Component* owner, const std::string& name) : Component(owner, name) {}

// Looks up by number, not by position; returns null when that message does not exist.
TMessPmv* TParamPmv::GetMessPmv(unsigned char n) const
{
    return ModelFamily::Enfant<TMessPmv>(this, "MessPmv_", n);
}

unsigned char TParamPmv::GetNbMessPmv() const
{
    return ModelFamily::Compte<TMessPmv>(this, "MessPmv_", MaxMessages);
}

// The three texts and the type are set only after the child exists. A taken name gives null with
// nothing changed.
TMessPmv* TParamPmv::AjouteMessPmv(int n, unsigned char type, const std::string& t1,
                                   const std::string& t2, const std::string& t3)
{
    // Past the last slot the message would be held but never shown nor saved.
    if (n < 0 || n >= MaxMessages)
        return nullptr;
    auto* m = Component::Create<TMessPmv>(this, ModelFamily::Nom("MessPmv_", n));
    if (m == nullptr)
        return nullptr;
    m->SetTexte(1, t1);
    m->SetTexte(2, t2);
    m->SetTexte(3, t3);
    m->SetType(type);
    return m;
}

// ---- Power module ----

TModPui::TModPui(Component* owner, const std::string& name)
    : Component(owner, name),
      Clignotement(new TClignotement(this, std::string())),
      ModeNuit(new TModeNuit(this, std::string()))
{
}

// Both blink states are written together. The constructor made Clignotement, so no null check is
// needed.
void TModPui::SetClignotement(int s0Tb, int s0On, int s0Off, int s1Tb, int s1On, int s1Off)
{
    Clignotement->SetS0(s0Tb, s0On, s0Off);
    Clignotement->SetS1(s1Tb, s1On, s1Off);
}

void TModPui::GetClignotement(int& s0Tb, unsigned char& s0On, unsigned char& s0Off,
                              int& s1Tb, unsigned char& s1On, unsigned char& s1Off) const
{
    Clignotement->GetS0(s0Tb, s0On, s0Off);
    Clignotement->GetS1(s1Tb, s1On, s1Off);
}

void TModPui::SetModeNuit(int periode, int ton) { ModeNuit->SetValeurs(periode, ton); }

void TModPui::GetModeNuit(unsigned char& periode, unsigned char& ton) const
{
    ModeNuit->GetValeurs(periode, ton);
}

unsigned char TModPui::GetNbEntLog() const
{
    return ModelFamily::Compte<TEntreeLogique>(this, "EntLog_", MaxEntrees);
}

unsigned char TModPui::GetNbEntAnalog() const
{
    return ModelFamily::Compte<TEntreeAnalog>(this, "EntAnalog_", MaxEntrees);
}

unsigned char TModPui::GetNbSorties() const
{
    return ModelFamily::Compte<TSortie>(this, "Sortie_", MaxSorties);
}

TEntreeLogique* TModPui::GetEntLog(unsigned char position) const
{
    return ModelFamily::ParPosition<TEntreeLogique>(this, "EntLog_", MaxEntrees, position);
}

TEntreeAnalog* TModPui::GetEntAnalog(unsigned char position) const
{
    return ModelFamily::ParPosition<TEntreeAnalog>(this, "EntAnalog_", MaxEntrees, position);
}

TSortie* TModPui::GetSortie(unsigned char position) const
{
    return ModelFamily::ParPosition<TSortie>(this, "Sortie_", MaxSorties, position);
}

// The sequence's position is its number n, set only when creation succeeded.
TDefilement* TModPui::AjouteDefilement(unsigned char n)
{
    // Past the last output the sequence would be held but never shown nor saved.
    if (n >= MaxDefilements)
        return nullptr;
    auto* d = Component::Create<TDefilement>(this, ModelFamily::Nom("Defil_", n));
    if (d != nullptr)
        d->SetPosition(n);
    return d;
}

TDefilement* TModPui::GetDefilement(unsigned char n) const
{
    return ModelFamily::Enfant<TDefilement>(this, "Defil_", n);
}

unsigned char TModPui::GetNbDefilements() const
{
    return ModelFamily::Compte<TDefilement>(this, "Defil_", MaxDefilements);
}

TTonalite* TModPui::AjouteTonalite(unsigned char n)
{
    // Past the last output the tone would be held but never shown nor saved.
    if (n >= MaxTonalites)
        return nullptr;
    auto* t = Component::Create<TTonalite>(this, ModelFamily::Nom("Tonal_", n));
    if (t != nullptr)
        t->SetPosition(n);
    return t;
}

// The id is set only when the tone was created; a refused number or a taken name gives null.
TTonalite* TModPui::AjouteTonaliteId(unsigned char n, int id)
{
    TTonalite* t = AjouteTonalite(n);
    if (t != nullptr)
        t->SetId(id);
    return t;
}

TTonalite* TModPui::GetTonalite(unsigned char n) const
{
    return ModelFamily::Enfant<TTonalite>(this, "Tonal_", n);
}

// Makes the child on the first call and overwrites both modes each time.
void TModPui::SetRatioMPower(int jour, int nuit)
{
    if (auto* r = ModelFamily::TrouveOuCree<TModeJourNuit>(this, kRatioMPower))
        r->SetModes(jour, nuit);
}

bool TModPui::GetRatioMPower(unsigned char& jour, unsigned char& nuit) const
{
    auto* r = Find<TModeJourNuit>(kRatioMPower);
    if (r == nullptr)
        return false;
    r->GetModes(jour, nuit);
    return true;
}

// Returns false when the child cannot be made or the tone is outside 1 to 3. On the first call the
// child is made either way.
bool TModPui::SetTonesLevel(int tonalite, int jour, int nuit)
{
    auto* p = ModelFamily::TrouveOuCree<TPuissTonal>(this, kTonesLevel);
    return p != nullptr && p->SetNiveau(tonalite, jour, nuit);
}

bool TModPui::GetTonesLevel(int tonalite, unsigned char& jour, unsigned char& nuit) const
{
    auto* p = Find<TPuissTonal>(kTonesLevel);
    if (p == nullptr)
        return false;
    p->GetNiveau(tonalite, jour, nuit);
    return true;
}

void TModPui::SetZandorTones(int t1, int t2, int t3)
{
    if (auto* z = ModelFamily::TrouveOuCree<TTonalZandor>(this, kZandorTones))
        z->SetTonalites(t1, t2, t3);
}

// Returns false, with the three tones unchanged, when SetZandorTones was never called.
bool TModPui::GetZandorTones(unsigned char& t1, unsigned char& t2, unsigned char& t3) const
{
    auto* z = Find<TTonalZandor>(kZandorTones);
    if (z == nullptr)
        return false;
    z->GetTonalites(t1, t2, t3);
    return true;
}

// Both values are written to the same child, which is made on the first call.
void TModPui::SetParamPmv(int nbCartes, int matrice)
{
    if (auto* p = ModelFamily::TrouveOuCree<TParamPmv>(this, kParamPmv)) {
        p->SetNbCartes(nbCartes);
        p->SetMatrice(matrice);
    }
}

bool TModPui::GetParamPmv(unsigned char& nbCartes, unsigned char& matrice) const
{
    auto* p = Find<TParamPmv>(kParamPmv);
    if (p == nullptr)
        return false;
    nbCartes = p->GetNbCartes();
    matrice = p->GetMatrice();
    return true;
}

// Returns null until SetParamPmv has run; otherwise gives access to the panel's messages.
TParamPmv* TModPui::GetObjetParamPmv() const { return Find<TParamPmv>(kParamPmv); }

// Brakka and Velgan modules mark logical inputs 4, 5 and 6 in use. Pmv marks output 3, and Nerith
// outputs 4 and 6, each set to ModeCde first. A position with no child is passed over, and other
// module types change nothing.
void TModPui::MetEnUsageBornesFixes()
{
    switch (TypeModul) {
    case TypeBrakka:
    case TypeVelgan:
        for (unsigned char position : {4, 5, 6})
            if (TEntreeLogique* e = GetEntLog(position))
                e->SetUsed();
        break;
    case TypePmv:
        // Mode and used flag together are what ConnexionPuissance checks on an output before
        // offering it.
        if (TSortie* s = GetSortie(3)) {
            s->SetMode(ModeCde);
            s->SetUsed();
        }
        break;
    case TypeNerith:
        for (unsigned char position : {4, 6})
            if (TSortie* s = GetSortie(position)) {
                s->SetMode(ModeCde);
                s->SetUsed();
            }
        break;
    default:
        break;
    }
}
