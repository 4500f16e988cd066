// New-configuration builder: turns the wizard's counts into modules with their bus
// numbers, names, I2C addresses, catalogue connections and factory settings.
#include "Pl_Config.h"

#include "ModelFamily.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Blink timing in the order S0 time base, on, off, S1 time base, on, off.
struct Clignotement {
    // Passed to DefautClignotement by value, so the map's values overwrite a copy and the constant
    // presets below stay as written.
    int s0Tb, s0On, s0Off, s1Tb, s1On, s1Off;
};

// Each preset is a model's own timing. A module of that model at any bus number other than 0 takes
// it whole, and module 0 keeps every part the parameter map lacks.
constexpr Clignotement kClignoMorwen{8, 52, 82, 8, 250, 250};
constexpr Clignotement kClignoBrakka{8, 16, 16, 2, 64, 64};    // Brakka and Velgan
// Holds the same six values as kClignoMorwen, but as a separate constant, so either can change
// without the other.
constexpr Clignotement kClignoNerith{8, 52, 82, 8, 250, 250};
constexpr Clignotement kClignoHalvek{1, 255, 255, 100, 125, 125};
// Differs from kClignoMorwen only in the S1 time base, 2 instead of 8. AjouteCavro and
// AjouteTessal both pass it.
constexpr Clignotement kClignoCavro{8, 52, 82, 2, 250, 250};   // Cavro and Tessal

// How many instances of each model the bus takes, by index of the wizard's answer.
constexpr int kLimite[18] = {
    0,              // supply voltage
    4, 2, 2, 1, 2,  // Morwen, Brakka, Velgan, Nerith, Halvek
    0,              // Ruvio: no catalogue entry
    1, 3, 1,        // Cavro, Tessal, message-panel block
    2, 2, 2, 2, 2,  // Kesta, Valmo, Drenik, Sorvel, Quarnel
    2,              // Ostrel
    1, 1,           // heater and anemometer interfaces
};

// Keypad-side modules are numbered from 5, whatever number the power chain reached. With at most
// kMaxModPui power modules numbered from 0, the last power number is 4, so the two ranges never
// meet.
constexpr int kPremierModCde = 5;
// Interface modules are numbered from 10. At most kMaxModCde keypad-side modules take 5 and 6, so
// these ranges never meet either.
constexpr int kPremierModInt = 10;
// Checked against the sum of ABatir over the power indexes before anything is built; going past it
// refuses the whole configuration.
constexpr int kMaxModPui = 5;
// The same check for the keypad-side indexes, Kesta to Ostrel.
constexpr int kMaxModCde = 2;

// The count actually built for one wizard index: the request capped at kLimite. For example, 6
// Morwen give 4, and any Ruvio count gives 0. Each cap equals the length of that model's address
// list below, so the count checked here is the count AjoutePuissance or AjouteClavier builds.
int ABatir(const TNbModules& nb, int index)
{
    return std::min<int>(nb[index], kLimite[index]);
}

// "Morwen" for a lone module, "Morwen_A", "Morwen_B", ... when several are built.
std::string NomGenerique(const char* nom, unsigned char nb, int instance, bool unique)
{
    // `nb` is the count handed to the builder, not the count built, so a request for 6 Morwen
    // still names them Morwen_A to Morwen_D. A model built with `unique` set keeps the plain name
    // even when several were asked for.
    if (unique || nb <= 1)
        return nom;
    // The suffix letter follows the instance: "Tessal" with nb 3 and instance 2 gives "Tessal_C".
    return std::string(nom) + "_" + static_cast<char>('A' + instance);
}

// The master takes its blink timing from the parameter map; a parameter missing from the
// map leaves that value at the model's own.
void DefautClignotement(TModPui* m, unsigned char numero, const TParameters* p, Clignotement c)
{
    // Only module 0 reads the map: the master when one was asked for, otherwise the first power
    // module built in the fixed order. Every other module, and module 0 when the map is null, gets
    // the preset as given.
    if (numero == 0 && p != nullptr) {
        unsigned char on = 0, off = 0;
        p->GetDefautTimeBaseSig0(c.s0Tb);
        // On and off are replaced together, and only when the getter answers true; the same holds
        // for S1 below.
        if (p->GetDefautTpsSig0(on, off)) {
            c.s0On = on;
            c.s0Off = off;
        }
        p->GetDefautTimeBaseSig1(c.s1Tb);
        if (p->GetDefautTpsSig1(on, off)) {
            c.s1On = on;
            c.s1Off = off;
        }
    }
    // Reached for every module of these models, so a slave's timing is always set, to the preset.
    m->SetClignotement(c.s0Tb, c.s0On, c.s0Off, c.s1Tb, c.s1On, c.s1Off);
}

// The lamp outputs' day and night power from the map (0 for one that is missing).
void DefautRatioJourNuit(TModPui* m, const TParameters* p)
{
    unsigned char jour = 0, nuit = 0;
    if (p != nullptr)
        p->GetDefautRatioJourNuit(jour, nuit);
    // Used by Brakka and Velgan only. Unlike the blink timing, it reads the map for every module
    // number, not only module 0.
    m->SetRatioMPower(jour, nuit);
}

// Builds up to `nb` power modules of one model, one per address in `adresses`, numbered upward
// from `numero`. `defauts` receives each created module with its own bus number, before the
// increment. `numero` advances even when creation fails, so a failed module leaves a gap and the
// modules after it keep their numbers. Every type passed here has a row in the catalogue list,
// which supplies the children.
template <class Defauts>
void AjoutePuissance(TConfig_Etendu& cfg, unsigned char type, const char* nom,
                     std::initializer_list<unsigned char> adresses, bool unique,
                     unsigned char& numero, unsigned char nb, Defauts defauts)
{
    const TTablesModele* t = TablesCatalogue(type);
    const int limite = static_cast<int>(adresses.size());
    for (int i = 0; i < nb && i < limite; ++i) {
        // The address is the i-th of the list: for Morwen, instance 0 gets 120 and instance 2 gets
        // 32.
        TModPui* m = cfg.CreeModPui(type, NomGenerique(nom, nb, i, unique), numero,
                                    adresses.begin()[i], t->EntLog, t->EntAnalog, t->Sorties);
        if (m != nullptr)
            defauts(m, numero);
        ++numero;
    }
}

// The keypad-side counterpart of AjoutePuissance. It has no defaults hook, its names are always
// lettered when more than one module is asked for, and it does not look at the created module. The
// number still advances for each instance.
void AjouteClavier(TConfig_Etendu& cfg, unsigned char type, const char* nom,
                   std::initializer_list<unsigned char> adresses, unsigned char& numero,
                   unsigned char nb)
{
    const TTablesModele* t = TablesCatalogue(type);
    const int limite = static_cast<int>(adresses.size());
    for (int i = 0; i < nb && i < limite; ++i) {
        cfg.CreeModCde(type, NomGenerique(nom, nb, i, false), numero, adresses.begin()[i],
                       t->Touches, t->EntLog, t->EntAnalog, t->Voyants);
        ++numero;
    }
}

// A module named by its bus number, with what every kind of module carries.
template <class T>
T* CreeModule(TArchiHard* archi, const char* prefixe, unsigned char type, const std::string& nom,
              unsigned char numero)
{
    // Component::Create gets the archi root as owner and a name built from the prefix and the bus
    // number. A null from it is passed on with nothing set. The bus number is also stored as the
    // module's identifier, so name and identifier agree.
    T* m = Component::Create<T>(archi, ModelFamily::Nom(prefixe, numero));
    if (m == nullptr)
        return nullptr;
    m->SetTypeModul(type);
    m->SetGenericName(nom);
    m->SetIdentifiant(numero);
    return m;
}

} // namespace

// Works on its own copy of the counts, taken by value, so zeroing the master's count below leaves
// the caller's array as it was. The order is refusals, supply voltage, master, other power models,
// keypad-side models, then interfaces. Answers true once the checks pass, even if a single
// module's creation returned null.
bool TConfig_Etendu::CreeConfiguration(TNbModules NbModules, unsigned char TypeMaitre)
{
    // Modules are named by their bus number, so a set the bus cannot hold, or a second
    // build into the same root, would collide on names: refuse it whole.
    if (ArchiHard->ChildCount() != 0)
        return false;
    // Sums indexes 1 to 9, Ruvio included with its cap of 0. For example, 3 Morwen, 2 Tessal and 1
    // Cavro sum to 6, above kMaxModPui, so nothing is built.
    int nbPui = 0;
    for (int i = NbMod_Morwen; i <= NbMod_Pmv; ++i)
        nbPui += ABatir(NbModules, i);
    // Sums indexes 10 to 15; the two interface indexes after them are not counted against any
    // limit.
    int nbCde = 0;
    for (int i = NbMod_Kesta; i <= NbMod_Ostrel; ++i)
        nbCde += ABatir(NbModules, i);
    // The refusal comes before SetTensionAlim, so a refused set leaves the configuration
    // unchanged.
    if (nbPui > kMaxModPui || nbCde > kMaxModCde)
        return false;

    // Any value other than 24, 0 included, selects 12V.
    SetTensionAlim(NbModules[NbMod_Tension] == 24 ? "24V" : "12V");

    // Passed by reference to every builder, so each call continues from where the previous one
    // stopped.
    unsigned char numero = 0;
    // Read before the switch can zero the Brakka count.
    const unsigned char nbBrakka = NbModules[NbMod_Brakka];

    // The master is always module 0.
    switch (TypeMaitre) {
    // The master's builder gets the full count of its model, so all of that model's modules come
    // first: a Morwen master with 3 Morwen takes 0, 1 and 2. Its count is then zeroed so the fixed
    // order below does not build the model twice.
    case TypeMorwen:
        AjouteMorwen(numero, NbModules[NbMod_Morwen]);
        NbModules[NbMod_Morwen] = 0;
        break;
    case TypeBrakka:
        AjouteBrakka(numero, NbModules[NbMod_Brakka]);
        NbModules[NbMod_Brakka] = 0;
        break;
    case TypeVelgan:
        AjouteVelgan(numero, nbBrakka, NbModules[NbMod_Velgan]);
        NbModules[NbMod_Velgan] = 0;
        break;
    case TypeNerith:
        AjouteNerith(numero, NbModules[NbMod_Nerith]);
        NbModules[NbMod_Nerith] = 0;
        break;
    case TypeHalvek:
        AjouteHalvek(numero, NbModules[NbMod_Halvek]);
        NbModules[NbMod_Halvek] = 0;
        break;
    // PasDeMaitre and any other type, Cavro, Tessal and the message panel included, build nothing
    // here; module 0 then goes to the first model of the fixed order.
    default:
        break;
    }

    // The fixed order is Morwen, Halvek, Nerith, Brakka, Velgan, Cavro, Tessal, message panel.
    // With no master, 1 Halvek and 2 Tessal give Halvek 0, Tessal_A 1 and Tessal_B 2.
    if (NbModules[NbMod_Morwen] != 0)
        AjouteMorwen(numero, NbModules[NbMod_Morwen]);
    if (NbModules[NbMod_Halvek] != 0)
        AjouteHalvek(numero, NbModules[NbMod_Halvek]);
    if (NbModules[NbMod_Nerith] != 0)
        AjouteNerith(numero, NbModules[NbMod_Nerith]);
    if (NbModules[NbMod_Brakka] != 0)
        AjouteBrakka(numero, NbModules[NbMod_Brakka]);
    // With the count as given: a Velgan built after a Brakka master still knows of it.
    if (NbModules[NbMod_Velgan] != 0)
        AjouteVelgan(numero, nbBrakka, NbModules[NbMod_Velgan]);
    if (NbModules[NbMod_Cavro] != 0)
        AjouteCavro(numero, NbModules[NbMod_Cavro]);
    if (NbModules[NbMod_Tessal] != 0)
        AjouteTessal(numero, NbModules[NbMod_Tessal]);
    if (NbModules[NbMod_Pmv] != 0)
        AjoutePmv(numero, NbModules[NbMod_Pmv]);

    // The keypad side restarts at 5 in the order Kesta, Ostrel, Valmo, Drenik, Sorvel, Quarnel,
    // which is not the index order. With 1 Kesta and 1 Valmo, Kesta is 5 at address 30 and Valmo
    // is 6 at address 20.
    numero = kPremierModCde;
    if (NbModules[NbMod_Kesta] != 0)
        AjouteKesta(numero, NbModules[NbMod_Kesta]);
    if (NbModules[NbMod_Ostrel] != 0)
        AjouteOstrel(numero, NbModules[NbMod_Ostrel]);
    if (NbModules[NbMod_Valmo] != 0)
        AjouteValmo(numero, NbModules[NbMod_Valmo]);
    if (NbModules[NbMod_Drenik] != 0)
        AjouteDrenik(numero, NbModules[NbMod_Drenik]);
    if (NbModules[NbMod_Sorvel] != 0)
        AjouteSorvel(numero, NbModules[NbMod_Sorvel]);
    if (NbModules[NbMod_Quarnel] != 0)
        AjouteQuarnel(numero, NbModules[NbMod_Quarnel]);

    // Each interface is built once for any non-zero count; with only the anemometer interface, it
    // takes 10.
    numero = kPremierModInt;
    if (NbModules[NbMod_IntChauff] != 0)
        AjouteIntChauff(numero, NbModules[NbMod_IntChauff]);
    if (NbModules[NbMod_IntAnemo] != 0)
        AjouteIntAnemo(numero, NbModules[NbMod_IntAnemo]);
    return true;
}

// Creates one power module under the archi root, then its children from the three tables. The
// night mode comes from the map, or is 8 and 4 when there is no map or the getter answers false.
// Answers null, with no children made, when creation fails.
TModPui* TConfig_Etendu::CreeModPui(unsigned char typeModul, const std::string& genericName,
                                    unsigned char numero, unsigned char adresse,
                                    const TTableCatalogue& entLog,
                                    const TTableCatalogue& entAnalog,
                                    const TTableCatalogue& sorties)
{
    TModPui* m = CreeModule<TModPui>(ArchiHard, "Modul_", typeModul, genericName, numero);
    if (m == nullptr)
        return nullptr;
    m->SetAdresseI2C(adresse);
    m->SetTypeHW(255);

    unsigned char periode = 0, ton = 0;
    if (Parameters == nullptr || !Parameters->GetDefautModeNuit(periode, ton)) {
        periode = 8;
        ton = 4;
    }
    m->SetModeNuit(periode, ton);

    // Child k takes the k-th table entry: its index follows the table's order, and the entry's
    // Position goes along as data. For Brakka outputs, child 4 is "M_Pow_1" at position 16.
    for (int k = 0; k < entLog.Nb; ++k)
        CreeEntLog({m, k, entLog.Entrees[k].Position, entLog.Entrees[k].GenericLabel});
    for (int k = 0; k < entAnalog.Nb; ++k)
        CreeEntAnalog({m, k, entAnalog.Entrees[k].Position, entAnalog.Entrees[k].GenericLabel});
    for (int k = 0; k < sorties.Nb; ++k)
        CreeSortie({m, k, sorties.Entrees[k].Position, sorties.Entrees[k].GenericLabel});
    return m;
}

// The keypad-side counterpart of CreeModPui. It clears the bar graph, sets no night mode, and
// makes children in the order keys, logical inputs, analog inputs, lamps, each family indexed from
// 0.
TModCde* TConfig_Etendu::CreeModCde(unsigned char typeModul, const std::string& genericName,
                                    unsigned char numero, unsigned char adresse,
                                    const TTableCatalogue& touches,
                                    const TTableCatalogue& entLog,
                                    const TTableCatalogue& entAnalog,
                                    const TTableCatalogue& voyants)
{
    TModCde* m = CreeModule<TModCde>(ArchiHard, "Modul_", typeModul, genericName, numero);
    if (m == nullptr)
        return nullptr;
    m->SetAdresseI2C(adresse);
    m->ClrBarGraph();
    m->SetTypeHW(255);

    for (int k = 0; k < touches.Nb; ++k)
        CreeTouche({m, k, touches.Entrees[k].Position, touches.Entrees[k].GenericLabel});
    for (int k = 0; k < entLog.Nb; ++k)
        CreeEntLog({m, k, entLog.Entrees[k].Position, entLog.Entrees[k].GenericLabel});
    for (int k = 0; k < entAnalog.Nb; ++k)
        CreeEntAnalog({m, k, entAnalog.Entrees[k].Position, entAnalog.Entrees[k].GenericLabel});
    for (int k = 0; k < voyants.Nb; ++k)
        CreeVoyant({m, k, voyants.Entrees[k].Position, voyants.Entrees[k].GenericLabel});
    return m;
}

// ---- Power models ----

void TConfig_Etendu::AjouteMorwen(unsigned char& numero, unsigned char nb)
{
    // The map pointer is read now and captured by value in the hook.
    const TParameters* p = Parameters;
    AjoutePuissance(*this, TypeMorwen, "Morwen", {120, 122, 32, 34}, false, numero, nb,
                    [p](TModPui* m, unsigned char n) { DefautClignotement(m, n, p, kClignoMorwen); });
}

void TConfig_Etendu::AjouteBrakka(unsigned char& numero, unsigned char nb)
{
    const TParameters* p = Parameters;
    AjoutePuissance(*this, TypeBrakka, "Brakka", {52, 54}, false, numero, nb,
                    [p](TModPui* m, unsigned char n) {
                        DefautClignotement(m, n, p, kClignoBrakka);
                        DefautRatioJourNuit(m, p);
                    });
}

void TConfig_Etendu::AjouteVelgan(unsigned char& numero, unsigned char nbBrakka, unsigned char nb)
{
    // A Brakka takes 52 first, so a Velgan beside one moves to 54.
    const unsigned char premiere = nbBrakka != 0 ? 54 : 52;
    const TParameters* p = Parameters;
    // With no Brakka, a first Velgan takes 52 and a second takes 54.
    AjoutePuissance(*this, TypeVelgan, "Velgan", {premiere, 54}, false, numero, nb,
                    [p](TModPui* m, unsigned char n) {
                        DefautClignotement(m, n, p, kClignoBrakka);
                        DefautRatioJourNuit(m, p);
                    });
}

void TConfig_Etendu::AjouteNerith(unsigned char& numero, unsigned char nb)
{
    const TParameters* p = Parameters;
    // With `unique` set and a single address, any count builds one module, named "Bloc_Nerith".
    AjoutePuissance(*this, TypeNerith, "Bloc_Nerith", {40}, true, numero, nb,
                    [p](TModPui* m, unsigned char n) {
                        DefautClignotement(m, n, p, kClignoNerith);
                        // Tones are set only on a Nerith that is not module 0. The tone levels
                        // below are set whatever the number, both 0 when there is no map.
                        if (n != 0) {
                            // As a slave it plays the sound module's standard tones.
                            unsigned char t1 = 0, t2 = 0, t3 = 0;
                            if (p != nullptr)
                                p->GetDefautTonalites(t1, t2, t3);
                            m->SetZandorTones(t1, t2, t3);
                        }
                        unsigned char jour = 0, nuit = 0;
                        if (p != nullptr)
                            p->GetDefautPuissTonal(jour, nuit);
                        for (int t = 1; t <= 3; ++t)
                            m->SetTonesLevel(t, jour, nuit);
                    });
}

void TConfig_Etendu::AjouteHalvek(unsigned char& numero, unsigned char nb)
{
    const TParameters* p = Parameters;
    AjoutePuissance(*this, TypeHalvek, "Halvek", {92, 94}, false, numero, nb,
                    [p](TModPui* m, unsigned char n) { DefautClignotement(m, n, p, kClignoHalvek); });
}

void TConfig_Etendu::AjouteCavro(unsigned char& numero, unsigned char nb)
{
    const TParameters* p = Parameters;
    // Likewise a single Cavro, at address 58, under the plain name.
    AjoutePuissance(*this, TypeCavro, "Cavro", {58}, true, numero, nb,
                    [p](TModPui* m, unsigned char n) { DefautClignotement(m, n, p, kClignoCavro); });
}

void TConfig_Etendu::AjouteTessal(unsigned char& numero, unsigned char nb)
{
    const TParameters* p = Parameters;
    // Up to three Tessal, at 128, 130 and 132, named Tessal_A to Tessal_C when more than one is
    // asked for.
    AjoutePuissance(*this, TypeTessal, "Tessal", {128, 130, 132}, false, numero, nb,
                    [p](TModPui* m, unsigned char n) { DefautClignotement(m, n, p, kClignoCavro); });
}

void TConfig_Etendu::AjoutePmv(unsigned char& numero, unsigned char nb)
{
    // The panel's blink timing is never set: it keeps the zeros of a new module.
    const TParameters* p = Parameters;
    // One panel at address 66; its cards and matrix are 0 when there is no map.
    AjoutePuissance(*this, TypePmv, "PMV", {66}, true, numero, nb,
                    [p](TModPui* m, unsigned char) {
                        unsigned char cartes = 0, matrice = 0;
                        if (p != nullptr) {
                            p->GetDefautNbCarPmv(cartes);
                            p->GetDefautMatricePmv(matrice);
                        }
                        m->SetParamPmv(cartes, matrice);
                    });
}

// ---- Keypad-side models ----

void TConfig_Etendu::AjouteKesta(unsigned char& numero, unsigned char nb)
{
    // Kesta and Ostrel use the same two addresses in opposite order: a lone Kesta takes 30 and a
    // lone Ostrel 28.
    AjouteClavier(*this, TypeKesta, "Kesta", {30, 28}, numero, nb);
}

void TConfig_Etendu::AjouteOstrel(unsigned char& numero, unsigned char nb)
{
    AjouteClavier(*this, TypeOstrel, "Ostrel", {28, 30}, numero, nb);
}

void TConfig_Etendu::AjouteValmo(unsigned char& numero, unsigned char nb)
{
    AjouteClavier(*this, TypeValmo, "Valmo", {20, 22}, numero, nb);
}

void TConfig_Etendu::AjouteDrenik(unsigned char& numero, unsigned char nb)
{
    AjouteClavier(*this, TypeDrenik, "Drenik", {24, 26}, numero, nb);
}

void TConfig_Etendu::AjouteSorvel(unsigned char& numero, unsigned char nb)
{
    AjouteClavier(*this, TypeSorvel, "Sorvel", {16, 18}, numero, nb);
}

void TConfig_Etendu::AjouteQuarnel(unsigned char& numero, unsigned char nb)
{
    AjouteClavier(*this, TypeQuarnel, "Quarnel", {108, 110}, numero, nb);
}

// ---- Interface modules ----

void TConfig_Etendu::AjouteIntChauff(unsigned char& numero, unsigned char)
{
    // The count argument is not read, so one module is built. Its generic name is fixed rather
    // than built by NomGenerique.
    if (TModInt* m = CreeModule<TModInt>(ArchiHard, "ModInt_", TypeIntChauff, "Int_Chauff", numero)) {
        // Temperature steps 2 to 17; the last four bytes stay 0.
        for (int k = 0; k < 16; ++k)
            m->Val[k] = static_cast<unsigned char>(k + 2);
    }
    // Advanced even when creation fails, so an anemometer interface built after it is 11 either
    // way.
    ++numero;
}

void TConfig_Etendu::AjouteIntAnemo(unsigned char& numero, unsigned char)
{
    if (TModInt* m = CreeModule<TModInt>(ArchiHard, "ModInt_", TypeIntAnemo, "Int_Anemo", numero)) {
        m->Val[0] = 24;     // pulses for 10 km/h
        m->Val[1] = 50;     // first speed threshold
        m->Val[2] = 50;     // second speed threshold
    }
    ++numero;
}
