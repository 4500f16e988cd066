/*
 * Builds the configuration root's five fixed parts and answers lookups on them: module search by
 * type, loading general parameters from a parameter map's defaults, and message checks for
 * interlocks. The root constructor creates each part as an owned child with an empty name, and
 * creates the general parameters only when a map is given. Every parameter read goes through the
 * helper Defaut. DeuxOctets and EnOrdre differ only in whether outputs are written before all
 * lookups succeed. Values taken from the map pass through Octet or the masking setters before
 * being stored.
 */
#include "Pl_Config.h"

#include "ModelFamily.h"

#include <initializer_list>
#include <utility>

using ModelFamily::Octet;

TInfoGene::TInfoGene(Component* owner, const std::string& name) : Component(owner, name) {}
TArchiHard::TArchiHard(Component* owner, const std::string& name) : Component(owner, name) {}
TMess::TMess(Component* owner, const std::string& name) : Component(owner, name) {}
TMessages::TMessages(Component* owner, const std::string& name) : Component(owner, name) {}
TDataE2prom::TDataE2prom(Component* owner, const std::string& name) : Component(owner, name) {}

// ---- Root ----

TConfig_Etendu::TConfig_Etendu(TGestionParam* param, Component* owner, const std::string& name)
    : Component(owner, name)
{
    // Parameters is skipped for a null map, so the root's Parameters pointer stays null and
    // callers must check it before use.
    InfoGene = new TInfoGene(this, std::string());
    ArchiHard = new TArchiHard(this, std::string());
    if (param != nullptr)
        Parameters = new TParameters(param, this, std::string());
    Messages = new TMessages(this, std::string());
    DataE2prom = new TDataE2prom(this, std::string());
}

// ---- Hardware ----

TModPui* TArchiHard::GetModPui(const std::string& nom) const { return Find<TModPui>(nom); }
TModCde* TArchiHard::GetModCde(const std::string& nom) const { return Find<TModCde>(nom); }
TModInt* TArchiHard::GetModInt(const std::string& nom) const { return Find<TModInt>(nom); }

// Slots below PremierModCde (0 to 4) are looked up only as power modules and slots 5 and 6 only as
// keypad-side modules. With two power modules of that type in Modul_1 and Modul_3, their names go
// to noms[0] and noms[1] and the answer is 2. A null noms only counts.
unsigned char TArchiHard::GetModulesType(unsigned char type, std::string* noms) const
{
    unsigned char n = 0;
    for (int i = 0; i < NbModules; ++i) {
        const std::string nom = ModelFamily::Nom("Modul_", i);
        const Component* trouve = nullptr;
        if (i < PremierModCde) {
            if (TModPui* m = GetModPui(nom); m != nullptr && m->GetTypeModul() == type)
                trouve = m;
        } else if (TModCde* m = GetModCde(nom); m != nullptr && m->GetTypeModul() == type) {
            trouve = m;
        }
        if (trouve != nullptr) {
            if (noms != nullptr)
                noms[n] = trouve->Name();
            ++n;
        }
    }
    return n;
}

// ---- General parameters ----

TParameters::TParameters(TGestionParam* param, Component* owner, const std::string& name)
    : Component(owner, name), Param(param)
{
}

namespace {
// Default of the named parameter, or false when the map lacks it.
bool Defaut(const TGestionParam* map, const char* nom, int& valeur)
{
    // A null map counts as a missing parameter, so every loader returns false without touching its
    // outputs.
    const TParamOrb* p = map != nullptr ? map->GetParamOrb(nom) : nullptr;
    if (p == nullptr)
        return false;
    valeur = p->GetDefaut();
    return true;
}

// Both looked up before anything is written.
bool DeuxOctets(const TGestionParam* map, const char* a, const char* b, unsigned char& x,
                unsigned char& y)
{
    // Both names are looked up before either output is written. If the HIGH default exists but LOW
    // is missing, neither on nor off changes.
    int va = 0, vb = 0;
    if (!Defaut(map, a, va) || !Defaut(map, b, vb))
        return false;
    x = Octet(va);
    y = Octet(vb);
    return true;
}

// Each output written as soon as its parameter is found; stops at the first missing one.
bool EnOrdre(const TGestionParam* map, std::initializer_list<std::pair<const char*, unsigned char*>> l)
{
    // Outputs are written one by one. For GetDefautModeNuit with the PERIOD default present and
    // RATIO missing, periode is overwritten and the call still returns false.
    for (auto& [nom, sortie] : l) {
        int v = 0;
        if (!Defaut(map, nom, v))
            return false;
        *sortie = Octet(v);
    }
    return true;
}
} // namespace

bool TParameters::ChargeNbReinjection()
{
    // The setter keeps only the low byte. A default of 300 stores 300 & 0xFF = 44.
    int v = 0;
    if (!Defaut(Param, "NBPBCOM", v))
        return false;
    SetNbReinjection(v);
    return true;
}

bool TParameters::ChargeNbChargeOuverte()
{
    int v = 0;
    if (!Defaut(Param, "APP_NBCHOUV", v))
        return false;
    SetNbChargeOuverte(v);
    return true;
}

bool TParameters::ChargeNbCourtCircuit()
{
    int v = 0;
    if (!Defaut(Param, "APP_NBCC", v))
        return false;
    SetNbCourtCircuit(v);
    return true;
}

bool TParameters::ChargeTempoVeille()
{
    // Tempo setters keep the low 16 bits, so a default of 70000 stores 70000 & 0xFFFF = 4464.
    int v = 0;
    if (!Defaut(Param, "APP_TEMPO_VEILLE_SYSTEME", v))
        return false;
    SetTempoVeille(v);
    return true;
}

bool TParameters::ChargeTempoArret()
{
    int v = 0;
    if (!Defaut(Param, "APP_TEMPO_ARRET_SYSTEME", v))
        return false;
    SetTempoArret(v);
    return true;
}

bool TParameters::ChargeTimeOutLockArret()
{
    int v = 0;
    if (!Defaut(Param, "APP_TIMEOUT_LOCK_ARRET", v))
        return false;
    SetTimeOutLockArret(v);
    return true;
}

bool TParameters::ChargeUserPass()
{
    // All four defaults are fetched before any password is set, so one missing name leaves all
    // four passwords unchanged.
    int v[4] = {};
    if (!Defaut(Param, "APP_INFO_USER_MOT_DE_PASSE1", v[0])
        || !Defaut(Param, "APP_INFO_USER_MOT_DE_PASSE2", v[1])
        || !Defaut(Param, "APP_INFO_USER_MOT_DE_PASSE3", v[2])
        || !Defaut(Param, "APP_INFO_USER_MOT_DE_PASSE4", v[3]))
        return false;
    // Each default becomes a one-character string holding the byte Octet gives for it.
    auto car = [](int x) { return std::string(1, static_cast<char>(Octet(x))); };
    SetUserPass(car(v[0]), car(v[1]), car(v[2]), car(v[3]));
    return true;
}

void TParameters::SetUserPass(const std::string& p1, const std::string& p2,
                              const std::string& p3, const std::string& p4)
{
    Pass1 = p1;
    Pass2 = p2;
    Pass3 = p3;
    Pass4 = p4;
}

void TParameters::GetUserPass(std::string& p1, std::string& p2, std::string& p3,
                              std::string& p4) const
{
    p1 = Pass1;
    p2 = Pass2;
    p3 = Pass3;
    p4 = Pass4;
}

bool TParameters::GetDefautTimeBaseSig0(int& tb) const
{
    return Defaut(Param, "APP_TIMEBASE_SIG0", tb);
}

bool TParameters::GetDefautTpsSig0(unsigned char& on, unsigned char& off) const
{
    return DeuxOctets(Param, "APP_TPS_SIG0_HIGH", "APP_TPS_SIG0_LOW", on, off);
}

bool TParameters::GetDefautTimeBaseSig1(int& tb) const
{
    return Defaut(Param, "APP_TIMEBASE_SIG1", tb);
}

bool TParameters::GetDefautTpsSig1(unsigned char& on, unsigned char& off) const
{
    return DeuxOctets(Param, "APP_TPS_SIG1_HIGH", "APP_TPS_SIG1_LOW", on, off);
}

bool TParameters::GetDefautModeNuit(unsigned char& periode, unsigned char& ton) const
{
    return EnOrdre(Param, {{"APP_VALEUR_POWER_PERIOD", &periode}, {"APP_VALEUR_POWER_RATIO", &ton}});
}

bool TParameters::GetDefautRatioJourNuit(unsigned char& jour, unsigned char& nuit) const
{
    return EnOrdre(Param, {{"APP_VALEUR_LED_MODE_JOUR", &jour}, {"APP_VALEUR_LED_MODE_NUIT", &nuit}});
}

bool TParameters::GetDefautPuissTonal(unsigned char& jour, unsigned char& nuit) const
{
    return EnOrdre(Param, {{"APP_PUISSANCE_JOUR_TONALITE", &jour},
                           {"APP_PUISSANCE_NUIT_TONALITE", &nuit}});
}

bool TParameters::GetDefautTonalites(unsigned char& t1, unsigned char& t2, unsigned char& t3) const
{
    return EnOrdre(Param, {{"APP_TONALITE_1", &t1}, {"APP_TONALITE_2", &t2}, {"APP_TONALITE_3", &t3}});
}

bool TParameters::GetDefautNbCarPmv(unsigned char& nb) const
{
    return EnOrdre(Param, {{"APP_INFO_NB_CAR_PMV", &nb}});
}

bool TParameters::GetDefautMatricePmv(unsigned char& matrice) const
{
    return EnOrdre(Param, {{"APP_INFO_MATRICE_PMV_TYPE", &matrice}});
}

// ---- System messages ----

TMess* TMessages::GetMess(int n) const
{
    return Find<TMess>(ModelFamily::Nom("Mess_", n));
}

bool TMessages::OffertAuxAsservissements(int n) const
{
    // Numbers outside 0 to 39 are refused before any lookup.
    if (n < 0 || n >= MaxMess)
        return false;
    const TMess* m = GetMess(n);
    // A missing message is refused. The length test is inclusive, so a 16-character message is
    // offered and a 17-character one is not.
    return m != nullptr && m->GetMessage().size() <= MaxLongueurAsservissement;
}
