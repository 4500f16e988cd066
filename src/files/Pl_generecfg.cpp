// Device images computed from a configuration: the master power module, the Brakka and
// Velgan slaves and the Quarnel keypads, each written as a ".cfg" file, and the reverse of
// the keypad image for a keypad's memory read back over the link.
//
// Every image is built whole in memory and written only at the end, so a map that lacks a
// name, a table that would overflow its place or a record that would run past FFFF fails
// that file without touching what was on disk.
#include "Pl_generecfg.h"

#include "Hwi_gestionhex.h"
#include "Pl_Asservissement.h"
#include "Pl_Config.h"

#include <algorithm>
#include <array>
#include <exception>

namespace GenereCfg {

// Only the names are checked, by NomsAbsents, before GenereCfgMaitre writes anything, so every
// name the master writer looks up must be listed here. The numbers beside them are not read in
// this code.
const std::vector<TZone>& ZonesMaitre()
{
    // A function-local static, built on the first call and shared by every caller afterwards.
    static const std::vector<TZone> zones = {
        {"NBPBCOM", 1},
        {"APP_NBCHOUV", 1},
        {"APP_NBCC", 1},
        {"APP_VALEUR_LED_MODE_JOUR", 1},
        {"APP_VALEUR_LED_MODE_NUIT", 1},
        {"APP_S_FEU_CONF_VELGAN", 16},
        {"APP_S_LED_CONF_MM_VELGAN", 1},
        {"APP_S_MOTEUR_CONF_VELGAN_A", 1},
        {"APP_DEFILEMENT", NbCanauxDefil * NbEtapesDefil * TailleEtapeDefil},
        {"APP_TONALITE_STATE", NbTonsMaitre * NbEtapesTon * TailleEtapeTon},
        {"APP_BATTERIE_24V", 1},
        {"APP_CFG_LED_TEMPERATURE", 2},
        {"APP_PAS_TEMPERATURE", 16},
        {"APP_NB_PULSE_POUR_10_KM_H", 1},
        {"APP_SEUIL_INIT_VITESSE_MAX_1", 1},
        {"APP_SEUIL_INIT_VITESSE_MAX_2", 1},
        {"APP_TEMPO_VEILLE_SYSTEME", 2},
        {"APP_TEMPO_ARRET_SYSTEME", 2},
        {"APP_TIMEOUT_LOCK_ARRET", 2},
        {"APP_LISTE_BLOC", 5},
        {"APP_LISTE_FACADE", 2},
        {"APP_TONALITE_1", 1},
        {"APP_TONALITE_2", 1},
        {"APP_TONALITE_3", 1},
        {"APP_PUISSANCE_JOUR_TONALITE", 3},
        {"APP_PUISSANCE_NUIT_TONALITE", 3},
        {"APP_S_H_POWER_CONF", 40},
        {"APP_PERMANENT_CONF", 5},
        {"APP_MASK_PERMANENT_VEILLE", 5},
        {"APP_MASQUE_JOUR_NUIT", 5},
        {"APP_MASQUE_DEFILEMENT", 15},
        {"APP_Tableau_adresse_start", 0},
        {"APP_Tableau_equation1", 0},
        {"APP_Zone_message", NbMessSysteme * TailleMessSysteme},
        {"APP_Tableau_message_scrolling_f0", NbMessBlc * TailleMessBlc},
        {"APP_Tableau_message_scrolling_f1", NbMessBlc * TailleMessBlc},
        {"APP_TPS_SIG0_LOW", 1, 4, 5},
        {"APP_TPS_SIG0_HIGH", 1, 4, 5},
        {"APP_TPS_SIG1_LOW", 1, 4, 5},
        {"APP_TPS_SIG1_HIGH", 1, 4, 5},
        {"APP_VALEUR_POWER_PERIOD", 1},
        {"APP_VALEUR_POWER_RATIO", 1},
    };
    return zones;
}

const std::vector<TZone>& ZonesMaitreE2prom()
{
    // The E2PROM image needs only this one name: its address places the tag stream, and its length
    // bounds it.
    static const std::vector<TZone> zones = {{"APP_ADRESSE_E2PROM", 0}};
    return zones;
}

const std::vector<TZone>& ZonesClavier()
{
    // The keypad writer checks these names up front; the seven byte lists are checked separately
    // through ListesClavier.
    static const std::vector<TZone> zones = {
        {"APP_Tab_msg_pmv_base", 0},
        {"APP_PARA_ANEMO_10KM", 1},
        {"APP_PARA_ANEMO_SEUIL_BAS", 1},
        {"APP_PARA_ANEMO_SEUIL_HAUT", 1},
        {"APP_INFO_NB_CAR_PMV", 1},
        {"APP_INFO_MATRICE_PMV_TYPE", 1},
        {"APP_Tableau_message_pmv_1", NbMessPmv * TailleTextePmv},
        {"APP_Tableau_message_pmv_2", NbMessPmv * TailleTextePmv},
        {"APP_Tableau_message_pmv_3", NbMessPmv * TailleTextePmv},
        {"APP_Tableau_info_message_pmv_1", NbMessPmv * TailleInfoPmv},
        {"APP_Tableau_info_message_pmv_2", NbMessPmv * TailleInfoPmv},
        {"APP_Tableau_info_message_pmv_3", NbMessPmv * TailleInfoPmv},
        {"APP_INFO_PAVE_NUM_RETRO", 1},
        {"APP_INFO_USER_MOT_DE_PASSE1", 1},
        {"APP_INFO_USER_MOT_DE_PASSE2", 1},
        {"APP_INFO_USER_MOT_DE_PASSE3", 1},
        {"APP_INFO_USER_MOT_DE_PASSE4", 1},
        {"APP_INFO_KORV_MOT_DE_PASSE1", 1},
        {"APP_INFO_KORV_MOT_DE_PASSE2", 1},
        {"APP_INFO_KORV_MOT_DE_PASSE3", 1},
        {"APP_INFO_KORV_MOT_DE_PASSE4", 1},
        {"APP_INFO_KORV_MOT_DE_PASSE5", 1},
        {"APP_INFO_KORV_MOT_DE_PASSE6", 1},
        {"APP_INFO_KORV_MOT_DE_PASSE7", 1},
        {"APP_INFO_KORV_MOT_DE_PASSE8", 1},
    };
    return zones;
}

const std::vector<std::string>& ListesClavier()
{
    // These are fetched with GetParamOrb2, not GetParamOrb. The keypad image copies each one to
    // its own address and uses several of them as message-type marks in the PMV info tables.
    static const std::vector<std::string> listes = {
        "APP_Info_msg_fixe",      "APP_Info_msg_clign",     "APP_Info_msg_defil_1_2",
        "APP_Info_msg_defil_2_2", "APP_Info_msg_defil_1_3", "APP_Info_msg_defil_2_3",
        "APP_Info_msg_defil_3_3",
    };
    return listes;
}

// Checked before GenereCfgEsclave writes anything. The two -1 entries still require those master
// names to be in the map, because the slave writer reads their defaults for its day/night mask and
// its running-light filler.
const std::vector<TZone>& ZonesEsclave()
{
    static const std::vector<TZone> zones = {
        {"PBRAKKA_NBPBCOM", 1},
        {"PBRAKKA_NBCHOUV", 1},
        {"PBRAKKA_NBCC", 1},
        {"PBRAKKA_ADRESSE_I2C", 1},
        {"PBRAKKA_TEMPO_WAITTING_RAISING", 1},
        {"PBRAKKA_GESTION_QTR", 1},
        {"PBRAKKA_PERMANENT_CONF", 1},
        {"PBRAKKA_GESTION_DEFAUT_SUR_VELGAN", 1},
        {"PBRAKKA_TIME_OUT_QTR", 1},
        {"PBRAKKA_MASK_IO_TIME_OUT", 1},
        {"PBRAKKA_POWER_SWITCH_1", 1},
        {"PBRAKKA_POWER_SWITCH_2", 1},
        {"PBRAKKA_POWER_SWITCH_3", 1},
        {"PBRAKKA_POWER_SWITCH_4", 1},
        {"PBRAKKA_POWER_SWITCH_5", 1},
        {"PBRAKKA_POWER_SWITCH_6", 1},
        {"PBRAKKA_POWER_SWITCH_7", 1},
        {"PBRAKKA_POWER_SWITCH_8", 1},
        {"PBRAKKA_POWER_SWITCH_C01", 1},
        {"PBRAKKA_POWER_SWITCH_C02", 1},
        {"PBRAKKA_S_MOTEUR_CONF_VELGAN_A", 1},
        {"PBRAKKA_DEFILEMENT_BAS", 1},
        {"PBRAKKA_TEMPS_SIGNAL_0_LOW", 1},
        {"PBRAKKA_TEMPS_SIGNAL_0_HIGHT", 1},
        {"PBRAKKA_TEMPS_SIGNAL_1_LOW", 1},
        {"PBRAKKA_TEMPS_SIGNAL_1_HIGHT", 1},
        {"PBRAKKA_VALEUR_POWER_PERIOD", 1},
        {"PBRAKKA_VALEUR_POWER_RATIO", 1},
        {"PBRAKKA_VALEUR_LED_MODE_JOUR", 1},
        {"PBRAKKA_VALEUR_LED_MODE_NUIT", 1},
        {"PBRAKKA_BATTERIE_24V", 1},
        {"PBRAKKA_S_POWER_CONF", 0},
        {"PBRAKKA_S_LED_CONF", 0},
        {"PBRAKKA_MASK_POWER_RAMPE_FX", 1},
        {"PBRAKKA_S_DEFIL_POWER_MN_CONF", 1},
        {"PBRAKKA_S_DEFIL_POWER_CO_CONF", 1},
        {"PBRAKKA_MASK_LED_RAMPE_FX", 2},
        {"PBRAKKA_S_DEFIL_LED_CO_CONF", 2},
        {"PBRAKKA_S_DEFIL_LED_MN_CONF", 2},
        {"PBRAKKA_DEFILEMENT", NbCanauxDefil * NbEtapesDefil * TailleEtapeDefil},
        // The master's defaults stand for the slave's running-light masks and sequences.
        {"APP_MASQUE_JOUR_NUIT", -1},
        {"APP_DEFILEMENT", -1},
    };
    return zones;
}

// Collects, in zone order, every name that GetParamOrb cannot resolve. A null map makes every name
// absent, so a non-empty list then always gives a non-empty result.
std::vector<std::string> NomsAbsents(const TGestionParam* param, const std::vector<TZone>& zones)
{
    std::vector<std::string> absents;
    for (const TZone& z : zones)
        if (param == nullptr || param->GetParamOrb(z.Nom) == nullptr)
            absents.emplace_back(z.Nom);
    return absents;
}

// Same rule as NomsAbsents, but resolved through GetParamOrb2 for byte lists.
std::vector<std::string> ListesAbsentes(const TGestionParam* param,
                                        const std::vector<std::string>& listes)
{
    std::vector<std::string> absents;
    for (const std::string& n : listes)
        if (param == nullptr || param->GetParamOrb2(n) == nullptr)
            absents.push_back(n);
    return absents;
}

} // namespace GenereCfg

namespace {

using namespace GenereCfg;

// Output positions of the 24 running-light mask bits, in bit order.
constexpr std::array<int, 24> OrdreDefilement = {0,  1,  2,  3,  4,  5,  6,  7,
                                                 16, 17, 18, 19, 20, 21, 22, 23,
                                                 26, 27, 28, 29, 30, 31, 24, 25};

// Tone numbers of the master's three siren tones.
constexpr std::array<int, NbTonsMaitre> TonsMaitre = {8, 9, 10};

// One byte of each system-message slot holds the length, which leaves the rest of the slot for
// characters.
constexpr int NbCarMessSysteme = TailleMessSysteme - 1;

// NomModule(3) gives "Modul_3"; modules of the hardware tree are looked up by these names.
std::string NomModule(int n) { return "Modul_" + std::to_string(n); }

// Writes into one image through the names of the parameter map. Any write outside
// 0000-FFFF is refused and spoils the whole image, as does a name the map lacks.
class Ecriture {
public:
    // The image is held by reference and must outlive the writer. The map may be null, in which
    // case every lookup fails and Ok turns false.
    Ecriture(TGestionParam* param, TMemory64& image) : param_(param), image_(image) {}

    bool Ok() const { return ok_; }
    // Lets a caller spoil the image for checks the writer cannot make itself, such as an equation
    // table that would overflow.
    void Echec() { ok_ = false; }

    // An unknown name gives 0 but also marks the writer failed. A later write at address 0 is
    // therefore harmless, because the caller's final Ok check drops the whole image.
    int A(const char* nom) { return Param(nom) != nullptr ? Param(nom)->GetAdresse() : 0; }
    int D(const char* nom) { return Param(nom) != nullptr ? Param(nom)->GetDefaut() : 0; }
    int L(const char* nom) { return Param(nom) != nullptr ? Param(nom)->GetLongueur() : 0; }

    void Octet(int valeur, int adresse)
    {
        // Only the address is bounds-checked. The value is passed to SetOctet exactly as given,
        // without masking.
        if (adresse < 0 || adresse >= TMemory64::Taille) {
            ok_ = false;
            return;
        }
        image_.SetOctet(valeur, adresse);
    }
    void Mot(int valeur, int adresse)
    {
        // Big-endian order: valeur >> 8 goes to `adresse` and valeur goes to `adresse + 1`. A word
        // placed at FFFF writes its high byte and then fails on the low one.
        Octet(valeur >> 8, adresse);
        Octet(valeur, adresse + 1);
    }
    void Texte(const std::string& texte, int adresse)
    {
        // The whole text must fit before any byte is written, so a text ending past the image
        // writes nothing at all. The sum is done in long long so that a large size cannot wrap.
        if (adresse < 0 || adresse + static_cast<long long>(texte.size()) > TMemory64::Taille) {
            ok_ = false;
            return;
        }
        image_.SetTexte(texte, adresse);
    }
    // The parameter's default at its address.
    void Defaut(const char* nom) { Octet(D(nom), A(nom)); }
    // The parameter's default over its whole length.
    void Remplit(const char* nom)
    {
        // An unknown name leaves l at 0 and ok_ false, so nothing is written. The loop also stops
        // at the first out-of-range byte.
        const int a = A(nom);
        const int d = D(nom);
        const int l = L(nom);
        for (int i = 0; i < l && ok_; ++i)
            Octet(d, a + i);
    }
    void Liste(const TParamOrb_2* liste, int adresse)
    {
        // A missing list spoils the image. Otherwise GetNbOctets bytes are copied from `adresse`
        // on, each one bounds-checked by Octet.
        if (liste == nullptr) {
            ok_ = false;
            return;
        }
        for (int i = 0; i < liste->GetNbOctets(); ++i)
            Octet(liste->GetOctets()[i], adresse + i);
    }

    TMemory64& Image() { return image_; }

private:
    const TParamOrb* Param(const char* nom)
    {
        // Each lookup of an unknown name clears ok_, and nothing sets it back. One missing name
        // anywhere therefore fails the whole image.
        const TParamOrb* p = param_ != nullptr ? param_->GetParamOrb(nom) : nullptr;
        if (p == nullptr)
            ok_ = false;
        return p;
    }

    TGestionParam* param_;
    TMemory64& image_;
    // Starts true and can only ever become false.
    bool ok_ = true;
};

// Flag bits of a lamp or power output, added to the parameter's default.
int BitsSortie(const TSortie* s)
{
    // The caller ORs these flags into the parameter's default and must pass a non-null output.
    // Example: inverted blink, a blink mode other than ClignoNo and ClignoS0, and GetChouv() == 1
    // give 0x01|0x04|0x02|0x08 = 0x0F. With ClignoS0, bit 0x02 stays clear.
    int v = 0;
    if (s->GetClignoInv() == 1)
        v |= 0x01;
    if (s->GetCligno() != ClignoNo) {
        v |= 0x04;
        if (s->GetCligno() != ClignoS0)
            v |= 0x02;
    }
    if (s->GetChouv() == 1)
        v |= 0x08;
    return v;
}

bool EnDefilement(const TSortie* s)
{
    // Accepts null, so callers can pass GetSortie's result directly.
    return s != nullptr && s->GetUsed() == 1 && s->GetMode() == ModeDef;
}

// One 4-byte running-light step: the 24 pattern characters as bits, first of each group
// of eight in bit 7, then the timing doubled with the end mark.
void EcritEtapeDefil(Ecriture& w, const TEtapeDefil* etape, int adresse, bool derniere)
{
    // Example: "10100000" followed by 16 zeros gives the bytes 0xA0, 0x00, 0x00, with character 0
    // in bit 7 of the first byte. A sequence shorter than 24 characters leaves the missing
    // positions at 0.
    const std::string seq = etape->GetSequence();
    for (int g = 0; g < 3; ++g) {
        int octet = 0;
        for (int j = 0; j < 8; ++j) {
            const size_t c = static_cast<size_t>(g * 8 + j);
            if (c < seq.size() && seq[c] == '1')
                octet |= 0x80 >> j;
        }
        w.Octet(octet, adresse + g);
    }
    // The doubled timing is always even, which keeps bit 0 free for the end mark. Timing 50 on the
    // last step gives 100 + 1 = 101. Timing 200 gives 400 & 0xFF = 144, so the value wraps at 256.
    w.Octet(((etape->GetTiming() * 2) & 0xFF) + (derniere ? 1 : 0), adresse + 3);
}

// The six running-light channels of a module from `base`, each over its 64 steps of the
// table's default first. A longer sequence is cut at the table's 64 steps, its last kept
// step then carrying the end mark.
void EcritDefilements(Ecriture& w, const TModPui* module, int base, int defaut)
{
    const int tailleCanal = NbEtapesDefil * TailleEtapeDefil;
    // Each channel is filled with the default first. A channel the module lacks, or steps it does
    // not have, then read as the table default.
    for (int c = 0; c < NbCanauxDefil; ++c) {
        const int debut = base + c * tailleCanal;
        for (int i = 0; i < tailleCanal; ++i)
            w.Octet(defaut, debut + i);
        const TDefilement* d = module->GetDefilement(static_cast<unsigned char>(PremierCanalDefil + c));
        if (d == nullptr)
            continue;
        // Example: a 70-step sequence gives n = 64, so step 63 carries the end mark. A null step
        // is skipped, but it still counts for the end-mark index.
        const int n = std::min<int>(d->GetNbEtapes(), NbEtapesDefil);
        for (int k = 0; k < n; ++k)
            if (const TEtapeDefil* e = d->GetEtape(static_cast<unsigned char>(k)))
                EcritEtapeDefil(w, e, debut + TailleEtapeDefil * k, k == n - 1);
    }
}

void EcritEtapeTon(Ecriture& w, const TSeqTonal* etape, int adresse, bool derniere)
{
    // Writes bytes 0 to 4 from `adresse`: a control byte of treatment + 4 × signal, plus 16 on the
    // last step, followed by timing and frequency as big-endian words. Example: treatment 1,
    // signal 2 on the last step gives 1 + 8 + 16 = 25.
    w.Octet(etape->GetTraitement() + 4 * etape->GetSignal() + (derniere ? 16 : 0), adresse);
    w.Mot(etape->GetTiming(), adresse + 1);
    w.Mot(etape->GetFreq(), adresse + 3);
}

// Fills bytes 0 to 10 of one slot, and only the offset coefficient is a word. With an empty
// separator, byte 10 keeps whatever Remplit put there.
void EcritMessBlc(Ecriture& w, const TMessBlc* m, int a)
{
    w.Octet(m->GetNumMess(), a);
    w.Octet(m->GetPositionVarIns(), a + 1);
    w.Octet(m->GetModuleID(), a + 2);
    w.Octet(m->GetPositionID(), a + 3);
    w.Octet(m->GetCoefMultiplicateur(), a + 4);
    w.Octet(m->GetCoefResolution(), a + 5);
    w.Mot(m->GetCoefOffset(), a + 6);
    w.Octet(m->GetNbCarAff(), a + 8);
    w.Octet(m->GetNbCarApSep(), a + 9);
    const std::string sep = m->GetSeparateur();
    if (!sep.empty())
        w.Octet(static_cast<unsigned char>(sep[0]), a + 10);
}

bool NomsPresents(TGestionParam* param, const std::vector<TZone>& zones)
{
    // False for a null map as well as for any missing name.
    return param != nullptr && NomsAbsents(param, zones).empty();
}

// A file name of the list: a plain name inside the chosen folder, nothing that climbs out
// of it or points elsewhere.
bool NomFichierSimple(const std::string& nom)
{
    if (nom.empty() || nom == "." || nom == "..")
        return false;
    // Building the std::string with an explicit length of 3 keeps the NUL in the searched set. A
    // name with an embedded zero is therefore refused, just like one containing a slash or
    // backslash.
    return nom.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

std::string CheminDans(std::string dossier, const std::string& nom)
{
    // "out\" and "out" both give "out/a.cfg" for "a.cfg". An empty folder leaves the bare name.
    if (!dossier.empty() && dossier.back() == '\\')
        dossier.back() = '/';
    if (!dossier.empty() && dossier.back() != '/')
        dossier += '/';
    return dossier + nom;
}

// What gets an image, in file order.
struct TModuleImage {
    // Exactly one of Clavier and Puissance is set in each entry. Maitre marks power module 0.
    TModCde* Clavier = nullptr;
    TModPui* Puissance = nullptr;
    bool Maitre = false;
};

// Order of the list: Quarnel keypads from PremierModCde, then, for "QCF" only, the Brakka or
// Velgan power modules from 1 on, and last module 0 as master whatever its type. An index in this
// list is also the index into the caller's file names and results.
std::vector<TModuleImage> ModulesImages(const TArchiHard* hard, const std::string& genre)
{
    std::vector<TModuleImage> liste;
    if (hard == nullptr)
        return liste;
    for (int k = TArchiHard::PremierModCde; k < TArchiHard::NbModules; ++k)
        if (TModCde* m = hard->GetModCde(NomModule(k)); m != nullptr && m->GetTypeModul() == TypeQuarnel)
            liste.push_back({m, nullptr, false});
    if (genre != "QCF")
        return liste;
    for (int k = 1; k < TArchiHard::NbModPui; ++k)
        if (TModPui* m = hard->GetModPui(NomModule(k));
            m != nullptr && (m->GetTypeModul() == TypeBrakka || m->GetTypeModul() == TypeVelgan))
            liste.push_back({nullptr, m, false});
    if (TModPui* maitre = hard->GetModPui(NomModule(0)))
        liste.push_back({nullptr, maitre, true});
    return liste;
}

} // namespace

bool TConfig_Etendu::EcritOctetsParamAdresse(TMemory64* image, const TParamOrb_2* param, int adresse)
{
    // All or nothing: the whole list's bounds are checked before the first byte is set. A list
    // ending past Taille writes nothing.
    if (image == nullptr || param == nullptr || adresse < 0
        || adresse + param->GetNbOctets() > TMemory64::Taille)
        return false;
    for (int i = 0; i < param->GetNbOctets(); ++i)
        image->SetOctet(param->GetOctets()[i], adresse + i);
    return true;
}

bool TConfig_Etendu::EcritOctetsParam(TMemory64* image, const TParamOrb_2* param)
{
    // Uses the list's own address from the map.
    return param != nullptr && EcritOctetsParamAdresse(image, param, param->GetAdresse());
}

bool TConfig_Etendu::GenereCfgMaitre(const std::string& chemin, TGestionParam* param)
{
    // A missing master or E2PROM name fails here, before any image exists.
    if (!NomsPresents(param, ZonesMaitre()) || !NomsPresents(param, ZonesMaitreE2prom()))
        return false;

    TMemory64 prog;
    TMemory64 e2prom;
    Ecriture w(param, prog);
    // maitre may be null. The type-specific section below is then skipped, and the later
    // per-module loops fall back to defaults.
    TModPui* maitre = ArchiHard->GetModPui(NomModule(0));

    // Fault counters and stop timings: the configuration's own, or the map's when the
    // configuration was built without one.
    if (Parameters != nullptr) {
        w.Octet(Parameters->GetNbReinjection(), w.A("NBPBCOM"));
        w.Octet(Parameters->GetNbChargeOuverte(), w.A("APP_NBCHOUV"));
        w.Octet(Parameters->GetNbCourtCircuit(), w.A("APP_NBCC"));
    } else {
        w.Defaut("NBPBCOM");
        w.Defaut("APP_NBCHOUV");
        w.Defaut("APP_NBCC");
    }

    // A Brakka or Velgan master gets its LED ratios, the 16 light bytes, the day/night byte, the
    // motor byte and the running lights. A Nerith master gets the tone sequences instead. Any
    // other type writes neither section.
    if (maitre != nullptr
        && (maitre->GetTypeModul() == TypeBrakka || maitre->GetTypeModul() == TypeVelgan)) {
        unsigned char jour = 0, nuit = 0;
        if (maitre->GetRatioMPower(jour, nuit)) {
            w.Octet(jour, w.A("APP_VALEUR_LED_MODE_JOUR"));
            w.Octet(nuit, w.A("APP_VALEUR_LED_MODE_NUIT"));
        } else {
            w.Defaut("APP_VALEUR_LED_MODE_JOUR");
            w.Defaut("APP_VALEUR_LED_MODE_NUIT");
        }

        const int feu = w.A("APP_S_FEU_CONF_VELGAN");
        // Outputs 16 to 31 map to bytes 0 to 15. Only outputs 16 to 23 are looked up, so bytes 8
        // to 15 hold the bare default. Example: output 18 in command mode with ClignoS0 writes
        // default | 0x04 at byte 2.
        for (int p = 16; p < 32; ++p) {
            int v = w.D("APP_S_FEU_CONF_VELGAN");
            const TSortie* s = p < 24 ? maitre->GetSortie(static_cast<unsigned char>(p)) : nullptr;
            if (s != nullptr && s->GetUsed() == 1 && s->GetMode() == ModeCde)
                v |= BitsSortie(s);
            w.Octet(v, feu + p - 16);
        }

        bool jn = false;
        // Any one of outputs 16 to 30 with the day/night flag set makes the byte 1.
        for (int p = 16; p <= 30; ++p)
            if (const TSortie* s = maitre->GetSortie(static_cast<unsigned char>(p)); s != nullptr && s->GetJN() == 1)
                jn = true;
        w.Octet(jn ? 1 : 0, w.A("APP_S_LED_CONF_MM_VELGAN"));

        const TSortie* moteur = maitre->GetSortie(14);
        // The motor byte comes from output 14's GetChouv flag and is stored as 1 here; the slave
        // image stores 8.
        w.Octet(moteur != nullptr && moteur->GetChouv() == 1 ? 1 : 0, w.A("APP_S_MOTEUR_CONF_VELGAN_A"));

        // The master's own APP_DEFILEMENT default is the running-light filler.
        EcritDefilements(w, maitre, w.A("APP_DEFILEMENT"), w.D("APP_DEFILEMENT"));
    } else if (maitre != nullptr && maitre->GetTypeModul() == TypeNerith) {
        const int base = w.A("APP_TONALITE_STATE");
        const int defaut = w.D("APP_TONALITE_STATE");
        // Slot s of tone t starts at base + NbEtapesTon·TailleEtapeTon·t + TailleEtapeTon·s and is
        // pre-filled with the default. The step numbered nb − 1 carries the end mark. A missing
        // tone leaves all its slots at the default.
        for (int t = 0; t < NbTonsMaitre; ++t) {
            const TTonalite* ton = maitre->GetTonalite(static_cast<unsigned char>(TonsMaitre[t]));
            const int nb = ton != nullptr ? ton->GetNbSeqTonal() : 0;
            for (int s = 0; s < NbEtapesTon; ++s) {
                const int a = base + NbEtapesTon * TailleEtapeTon * t + TailleEtapeTon * s;
                for (int i = 0; i < TailleEtapeTon; ++i)
                    w.Octet(defaut, a + i);
                if (ton == nullptr)
                    continue;
                if (const TSeqTonal* e = ton->GetSeqTonal(static_cast<unsigned char>(s)))
                    EcritEtapeTon(w, e, a, s == nb - 1);
            }
        }
    }

    // Every supply text other than "12V" is written as 1.
    w.Octet(GetTensionAlim() == "12V" ? 0 : 1, w.A("APP_BATTERIE_24V"));

    // Keypads 5 and 6 map to bytes 0 and 1. A missing keypad takes the table default.
    for (int k = 5; k <= 6; ++k) {
        const int a = w.A("APP_CFG_LED_TEMPERATURE") + k - 5;
        if (const TModCde* m = ArchiHard->GetModCde(NomModule(k)))
            w.Octet(m->GetBarGraph() == 1 ? 1 : 0, a);
        else
            w.Octet(w.D("APP_CFG_LED_TEMPERATURE"), a);
    }

    // Writes a ramp d, d+1, … d+L−1 starting from the default; a heating interface found below
    // replaces it.
    for (int i = 0; i < w.L("APP_PAS_TEMPERATURE") && w.Ok(); ++i)
        w.Octet(w.D("APP_PAS_TEMPERATURE") + i, w.A("APP_PAS_TEMPERATURE") + i);

    w.Defaut("APP_NB_PULSE_POUR_10_KM_H");
    w.Defaut("APP_SEUIL_INIT_VITESSE_MAX_1");
    w.Defaut("APP_SEUIL_INIT_VITESSE_MAX_2");

    // ModInt_10 and then ModInt_11 are read in that order. When both are of the same kind, the
    // second one wins.
    for (int k = 10; k <= 11; ++k) {
        const TModInt* m = ArchiHard->GetModInt("ModInt_" + std::to_string(k));
        if (m == nullptr)
            continue;
        if (m->GetTypeModul() == TypeIntChauff) {
            for (int i = 0; i < 16; ++i)
                w.Octet(m->Val[i], w.A("APP_PAS_TEMPERATURE") + i);
        } else if (m->GetTypeModul() == TypeIntAnemo) {
            w.Octet(m->Val[0], w.A("APP_NB_PULSE_POUR_10_KM_H"));
            w.Octet(m->Val[1], w.A("APP_SEUIL_INIT_VITESSE_MAX_1"));
            w.Octet(m->Val[2], w.A("APP_SEUIL_INIT_VITESSE_MAX_2"));
        }
    }

    if (Parameters != nullptr) {
        w.Mot(Parameters->GetTempoVeille(), w.A("APP_TEMPO_VEILLE_SYSTEME"));
        w.Mot(Parameters->GetTempoArret(), w.A("APP_TEMPO_ARRET_SYSTEME"));
        w.Mot(Parameters->GetTimeOutLockArret(), w.A("APP_TIMEOUT_LOCK_ARRET"));
    } else {
        w.Mot(w.D("APP_TEMPO_VEILLE_SYSTEME"), w.A("APP_TEMPO_VEILLE_SYSTEME"));
        w.Mot(w.D("APP_TEMPO_ARRET_SYSTEME"), w.A("APP_TEMPO_ARRET_SYSTEME"));
        w.Mot(w.D("APP_TIMEOUT_LOCK_ARRET"), w.A("APP_TIMEOUT_LOCK_ARRET"));
    }

    // One I2C address per power-module slot, with the default in any empty slot.
    for (int k = 0; k < TArchiHard::NbModPui; ++k) {
        const TModPui* m = ArchiHard->GetModPui(NomModule(k));
        w.Octet(m != nullptr ? m->GetAdresseI2C() : w.D("APP_LISTE_BLOC"), w.A("APP_LISTE_BLOC") + k);
    }
    for (int k = 5; k <= 6; ++k) {
        const TModCde* m = ArchiHard->GetModCde(NomModule(k));
        w.Octet(m != nullptr ? m->GetAdresseI2C() : w.D("APP_LISTE_FACADE"), w.A("APP_LISTE_FACADE") + k - 5);
    }

    // Tones of the sound outputs; a later module overwrites an earlier one.
    w.Defaut("APP_TONALITE_1");
    w.Defaut("APP_TONALITE_2");
    w.Defaut("APP_TONALITE_3");
    // All three levels are defaulted first, so a module that reports only some levels leaves the
    // others at their defaults.
    for (int i = 0; i < 3; ++i) {
        w.Octet(w.D("APP_PUISSANCE_JOUR_TONALITE"), w.A("APP_PUISSANCE_JOUR_TONALITE") + i);
        w.Octet(w.D("APP_PUISSANCE_NUIT_TONALITE"), w.A("APP_PUISSANCE_NUIT_TONALITE") + i);
    }
    for (int k = 0; k < TArchiHard::NbModPui; ++k) {
        const TModPui* m = ArchiHard->GetModPui(NomModule(k));
        if (m == nullptr)
            continue;
        unsigned char t1 = 0, t2 = 0, t3 = 0;
        if (m->GetZandorTones(t1, t2, t3)) {
            w.Octet(t1, w.A("APP_TONALITE_1"));
            w.Octet(t2, w.A("APP_TONALITE_2"));
            w.Octet(t3, w.A("APP_TONALITE_3"));
        }
        for (int j = 1; j <= 3; ++j) {
            unsigned char jour = 0, nuit = 0;
            if (m->GetTonesLevel(j, jour, nuit)) {
                // Level j goes to byte j − 1 of both tables.
                w.Octet(jour, w.A("APP_PUISSANCE_JOUR_TONALITE") + j - 1);
                w.Octet(nuit, w.A("APP_PUISSANCE_NUIT_TONALITE") + j - 1);
            }
        }
    }

    // Power outputs 0 to 7 of every power module.
    for (int k = 0; k < TArchiHard::NbModPui; ++k) {
        // Module k gets 8 config bytes at APP_S_H_POWER_CONF + 8k and one byte in each mask at +
        // k. Permanent bits count down from bit 7, while day/night bits count up from bit 0.
        // Example: output 2 permanent and kept in standby gives 0x20 in both perm and veille;
        // output 2 in command mode with day/night gives 0x04 in jn.
        int perm = w.D("APP_PERMANENT_CONF");
        int veille = w.D("APP_MASK_PERMANENT_VEILLE");
        int jn = w.D("APP_MASQUE_JOUR_NUIT");
        const int conf = w.A("APP_S_H_POWER_CONF") + 8 * k;
        const TModPui* m = ArchiHard->GetModPui(NomModule(k));
        for (int o = 0; o < 8; ++o) {
            int v = w.D("APP_S_H_POWER_CONF");
            const TSortie* s = m != nullptr ? m->GetSortie(static_cast<unsigned char>(o)) : nullptr;
            if (s != nullptr && s->GetUsed() == 1) {
                if (s->GetMode() == ModePerm) {
                    perm |= 0x80 >> o;
                    if (s->GetMaintVeille() == 1)
                        veille |= 0x80 >> o;
                } else if (s->GetMode() == ModeCde) {
                    if (s->GetJN() == 1)
                        jn |= 1 << o;
                    v |= BitsSortie(s);
                }
            }
            w.Octet(v, conf + o);
        }
        w.Octet(perm, w.A("APP_PERMANENT_CONF") + k);
        w.Octet(veille, w.A("APP_MASK_PERMANENT_VEILLE") + k);
        w.Octet(jn, w.A("APP_MASQUE_JOUR_NUIT") + k);
    }

    // Each module has three bytes at 3k. Byte b covers the outputs OrdreDefilement[8b..8b+7], the
    // first in bit 7. Example: b = 2, j = 6 looks at output 24, which sets 0x02 in the module's
    // third byte.
    for (int k = 0; k < TArchiHard::NbModPui; ++k) {
        const TModPui* m = ArchiHard->GetModPui(NomModule(k));
        for (int b = 0; b < 3; ++b) {
            int v = w.D("APP_MASQUE_DEFILEMENT");
            if (m != nullptr)
                for (int j = 0; j < 8; ++j)
                    if (EnDefilement(m->GetSortie(static_cast<unsigned char>(OrdreDefilement[static_cast<size_t>(8 * b + j)]))))
                        v |= 0x80 >> j;
            w.Octet(v, w.A("APP_MASQUE_DEFILEMENT") + 3 * k + b);
        }
    }

    // Interlock equations, one after the other, with their offsets in the address table.
    // Each compile starts from a known buffer, so a place neither the init equation nor
    // the equation writes never carries bytes of the previous equation.
    {
        int ta = w.A("APP_Tableau_adresse_start");
        const int finTa = ta + w.L("APP_Tableau_adresse_start");
        int te = w.A("APP_Tableau_equation1");
        const int finTe = te + w.L("APP_Tableau_equation1");
        int offset = 0;
        std::array<unsigned char, TailleBufferEquation> buffer{};
        const int nb = GetNbAsservissements();
        for (int n = 0; n < nb && w.Ok(); ++n) {
            const TPl_Asservissement* a = GetAsservissement(static_cast<unsigned char>(n));
            if (a == nullptr)
                continue;
            const int nbEq = std::min(a->NbEquations, TPl_Asservissement::MaxEquations);
            for (int e = 0; e < nbEq && w.Ok(); ++e) {
                buffer.fill(RemplissageEquation);
                const TEquation* init = a->InitEquations[static_cast<size_t>(e)].get();
                const TEquation* eq = a->Equations[static_cast<size_t>(e)].get();
                // When both equations exist, eq compiles into the same buffer at the same offset,
                // and its returned length replaces the init's. Only m bytes are copied out.
                int m = 0;
                if (init != nullptr)
                    m = init->CompileEquation(offset, buffer.data());
                if (eq != nullptr)
                    m = eq->CompileEquation(offset, buffer.data());
                // An equation that would pass the end of either table fails the whole image
                // instead of being cut. Each equation also takes 2 bytes in the address table.
                if (te + m > finTe || ta + 2 > finTa) {
                    w.Echec();
                    break;
                }
                for (int i = 0; i < m; ++i)
                    w.Octet(buffer[static_cast<size_t>(i)], te + i);
                // The address table records each equation's running offset. Example: a first
                // equation of 12 bytes gets 0, and the next one gets 12.
                w.Mot(offset, ta);
                te += m;
                offset += m;
                ta += 2;
            }
        }
    }

    // System messages: a length byte and at most 25 characters each.
    {
        const int zone = w.A("APP_Zone_message");
        const int defaut = w.D("APP_Zone_message");
        // Every TailleMessSysteme-th byte takes the default as its length byte, and the rest are
        // spaces (0x20). Messages that are missing or empty keep this filled slot.
        for (int i = 0; i < w.L("APP_Zone_message") && w.Ok(); ++i)
            w.Octet(i % TailleMessSysteme == 0 ? defaut : 0x20, zone + i);
        for (int m = 0; m < NbMessSysteme; ++m) {
            const TMess* mess = Messages != nullptr ? Messages->GetMess(m) : nullptr;
            if (mess == nullptr)
                continue;
            std::string t = mess->GetMessage();
            if (t.empty())
                continue;
            if (t.size() > static_cast<size_t>(NbCarMessSysteme))
                t.resize(static_cast<size_t>(NbCarMessSysteme));
            // Slot m's length byte sits at zone + TailleMessSysteme·m with its text right after
            // it. A longer message has already been cut to NbCarMessSysteme characters.
            w.Octet(static_cast<int>(t.size()), zone + TailleMessSysteme * m);
            w.Texte(t, zone + TailleMessSysteme * m + 1);
        }
    }

    {
        const char* tables[2] = {"APP_Tableau_message_scrolling_f0", "APP_Tableau_message_scrolling_f1"};
        // Front keypads 5 and 6 feed tables f0 and f1. Each table is filled with its default
        // first, so absent slots and a missing keypad leave default bytes.
        for (int f = 0; f < 2; ++f) {
            w.Remplit(tables[f]);
            const TModCde* m = ArchiHard->GetModCde(NomModule(5 + f));
            if (m == nullptr)
                continue;
            for (int s = 0; s < NbMessBlc; ++s)
                if (const TMessBlc* slot = m->GetMessBlc(static_cast<unsigned char>(s)))
                    EcritMessBlc(w, slot, w.A(tables[f]) + TailleMessBlc * s);
        }
    }

    for (int k = 0; k < TArchiHard::NbModPui; ++k) {
        int tb0 = 0, tb1 = 0;
        unsigned char on0 = 0, off0 = 0, on1 = 0, off1 = 0;
        // Four tables, one byte per module at 4k in each. A missing module takes the four
        // defaults.
        if (const TModPui* m = ArchiHard->GetModPui(NomModule(k))) {
            m->GetClignotement(tb0, on0, off0, tb1, on1, off1);
        } else {
            on0 = static_cast<unsigned char>(w.D("APP_TPS_SIG0_HIGH"));
            off0 = static_cast<unsigned char>(w.D("APP_TPS_SIG0_LOW"));
            on1 = static_cast<unsigned char>(w.D("APP_TPS_SIG1_HIGH"));
            off1 = static_cast<unsigned char>(w.D("APP_TPS_SIG1_LOW"));
        }
        w.Octet(off0, w.A("APP_TPS_SIG0_LOW") + 4 * k);
        w.Octet(on0, w.A("APP_TPS_SIG0_HIGH") + 4 * k);
        w.Octet(off1, w.A("APP_TPS_SIG1_LOW") + 4 * k);
        w.Octet(on1, w.A("APP_TPS_SIG1_HIGH") + 4 * k);
    }

    {
        // The values 8 and 4 are used when there is no master module.
        unsigned char periode = 8, ton = 4;
        if (maitre != nullptr)
            maitre->GetModeNuit(periode, ton);
        w.Octet(periode, w.A("APP_VALEUR_POWER_PERIOD"));
        w.Octet(ton, w.A("APP_VALEUR_POWER_RATIO"));
    }

    // The compact tag stream, in the E2PROM from its place on, only when it fits there.
    Ecriture we(param, e2prom);
    {
        // The stream goes to the E2PROM image, not the program image. A stream longer than the
        // zone's mapped length fails at once, and one that fits is still bounds-checked by Texte.
        const std::string flux = DataE2prom != nullptr ? DataE2prom->GetData() : std::string();
        const int a = we.A("APP_ADRESSE_E2PROM");
        if (static_cast<long long>(flux.size()) > we.L("APP_ADRESSE_E2PROM"))
            we.Echec();
        else
            we.Texte(flux, a);
    }

    // Both writers must still be Ok, and then the result of SauveFichierCfg is returned.
    if (!w.Ok() || !we.Ok())
        return false;
    return prog.SauveFichierCfg(chemin, e2prom);
}

bool TConfig_Etendu::GenereCfgClavier(const std::string& chemin, TGestionParam* param, int langue,
                                      TModCde* clavier, const std::string& genre)
{
    // The names and all seven lists are checked here. This also means `param` is non-null from now
    // on, and the later liste(...) lookups of these names are already known to resolve.
    if (!NomsPresents(param, ZonesClavier()) || !ListesAbsentes(param, ListesClavier()).empty())
        return false;

    TMemory64 prog;
    Ecriture w(param, prog);
    auto liste = [&](const char* nom) { return param->GetParamOrb2(nom); };

    w.Remplit("APP_Tab_msg_pmv_base");

    // Each display message of the map goes to its own address, in language `langue`.
    for (int j = 0; j < param->GetNbMessAfficheur(); ++j)
        if (const TMessAfficheur* m = param->GetMessAfficheur(j))
            w.Texte(m->GetTexte(langue), m->GetAdresse());

    w.Defaut("APP_PARA_ANEMO_10KM");
    w.Defaut("APP_PARA_ANEMO_SEUIL_BAS");
    w.Defaut("APP_PARA_ANEMO_SEUIL_HAUT");
    // Only an anemometer interface replaces the three defaults. When both are anemometers,
    // ModInt_11 wins.
    for (int k = 10; k <= 11; ++k) {
        const TModInt* m = ArchiHard->GetModInt("ModInt_" + std::to_string(k));
        if (m == nullptr || m->GetTypeModul() != TypeIntAnemo)
            continue;
        w.Octet(m->Val[0], w.A("APP_PARA_ANEMO_10KM"));
        w.Octet(m->Val[1], w.A("APP_PARA_ANEMO_SEUIL_BAS"));
        w.Octet(m->Val[2], w.A("APP_PARA_ANEMO_SEUIL_HAUT"));
    }

    // Each list is copied to the address the map gives it.
    for (const std::string& nom : ListesClavier()) {
        const TParamOrb_2* l = liste(nom.c_str());
        w.Liste(l, l->GetAdresse());
    }

    w.Defaut("APP_INFO_NB_CAR_PMV");
    w.Defaut("APP_INFO_MATRICE_PMV_TYPE");

    const char* textes[3] = {"APP_Tableau_message_pmv_1", "APP_Tableau_message_pmv_2",
                             "APP_Tableau_message_pmv_3"};
    const char* infos[3] = {"APP_Tableau_info_message_pmv_1", "APP_Tableau_info_message_pmv_2",
                            "APP_Tableau_info_message_pmv_3"};
    for (const char* t : textes)
        w.Remplit(t);
    // Every slot of all three info tables starts with the fixed-message list, so a slot without a
    // message reads as fixed.
    const TParamOrb_2* fixe = liste("APP_Info_msg_fixe");
    for (int m = 0; m < NbMessPmv; ++m)
        for (const char* i : infos)
            w.Liste(fixe, w.A(i) + TailleInfoPmv * m);

    // Every PMV-type power module writes into the same tables. A later one overwrites an earlier
    // one's panel bytes and any message with the same number.
    for (int k = 0; k < TArchiHard::NbModPui; ++k) {
        const TModPui* pmv = ArchiHard->GetModPui(NomModule(k));
        if (pmv == nullptr || pmv->GetTypeModul() != TypePmv)
            continue;
        // Without panel parameters the defaults written above stand.
        unsigned char nbCartes = 0, matrice = 0;
        if (pmv->GetParamPmv(nbCartes, matrice)) {
            w.Octet(nbCartes, w.A("APP_INFO_NB_CAR_PMV"));
            w.Octet(matrice, w.A("APP_INFO_MATRICE_PMV_TYPE"));
        }
        const TParamPmv* pp = pmv->GetObjetParamPmv();
        if (pp == nullptr)
            continue;
        // Each message at its own number, gaps included.
        for (int m = 0; m < TParamPmv::MaxMessages; ++m) {
            const TMessPmv* mess = pp->GetMessPmv(static_cast<unsigned char>(m));
            if (mess == nullptr)
                continue;
            int nbTextes = 0;
            std::array<const TParamOrb_2*, 3> kinds{};
            std::string t3;
            mess->GetTexte(3, t3);
            // The type decides how many texts are written and which list marks each info table. A
            // chained message with an empty third text uses the two-part lists and leaves info
            // table 3 fixed. Any other type writes no text and keeps the fixed list everywhere.
            switch (mess->GetType()) {
            case MessPmvFixe:
                nbTextes = 1;
                kinds = {fixe, nullptr, nullptr};
                break;
            case MessPmvClignotant:
                nbTextes = 1;
                kinds = {liste("APP_Info_msg_clign"), nullptr, nullptr};
                break;
            case MessPmvChainage:
                nbTextes = 3;
                if (t3.empty())
                    kinds = {liste("APP_Info_msg_defil_1_2"), liste("APP_Info_msg_defil_2_2"), nullptr};
                else
                    kinds = {liste("APP_Info_msg_defil_1_3"), liste("APP_Info_msg_defil_2_3"),
                             liste("APP_Info_msg_defil_3_3")};
                break;
            default:
                break;
            }
            // A text is kept to its 16-byte place, never running into the next message.
            for (int t = 0; t < nbTextes; ++t) {
                std::string texte;
                mess->GetTexte(static_cast<unsigned char>(t + 1), texte);
                if (texte.size() > static_cast<size_t>(TailleTextePmv))
                    texte.resize(static_cast<size_t>(TailleTextePmv));
                // Slot m of text table t starts at TailleTextePmv·m. A shorter text leaves the
                // rest of the slot at the table default.
                w.Texte(texte, w.A(textes[t]) + TailleTextePmv * m);
            }
            for (int i = 0; i < 3; ++i)
                if (kinds[static_cast<size_t>(i)] != nullptr)
                    w.Liste(kinds[static_cast<size_t>(i)], w.A(infos[i]) + TailleInfoPmv * m);
        }
    }

    unsigned char retro = 0;
    // Without a keypad, or when GetParamQuarnel returns false, nothing is written to this byte.
    if (clavier != nullptr && clavier->GetParamQuarnel(retro))
        w.Octet(retro, w.A("APP_INFO_PAVE_NUM_RETRO"));

    const char* codes[4] = {"APP_INFO_USER_MOT_DE_PASSE1", "APP_INFO_USER_MOT_DE_PASSE2",
                            "APP_INFO_USER_MOT_DE_PASSE3", "APP_INFO_USER_MOT_DE_PASSE4"};
    // For "QCF", or without parameters, the four user codes take their defaults. Otherwise each
    // code byte is the first character of the matching password, or 0 when the password is empty.
    if (genre == "QCF" || Parameters == nullptr) {
        for (const char* c : codes)
            w.Defaut(c);
    } else {
        std::array<std::string, 4> pass;
        Parameters->GetUserPass(pass[0], pass[1], pass[2], pass[3]);
        for (int i = 0; i < 4; ++i)
            w.Octet(pass[static_cast<size_t>(i)].empty() ? 0 : static_cast<unsigned char>(pass[static_cast<size_t>(i)][0]),
                    w.A(codes[i]));
    }

    // The eight KORV codes always take their map defaults.
    for (int i = 1; i <= 8; ++i)
        w.Defaut(("APP_INFO_KORV_MOT_DE_PASSE" + std::to_string(i)).c_str());

    if (!w.Ok())
        return false;
    // A keypad image has no E2PROM part, so a fresh TMemory64 is passed.
    return prog.SauveFichierCfg(chemin, TMemory64());
}

bool TConfig_Etendu::GenereCfgEsclave(const std::string& chemin, TGestionParam* param,
                                      [[maybe_unused]] int langue, TModPui* module)
{
    if (module == nullptr || !NomsPresents(param, ZonesEsclave()))
        return false;

    TMemory64 prog;
    Ecriture w(param, prog);

    w.Defaut("PBRAKKA_NBPBCOM");
    w.Defaut("PBRAKKA_NBCHOUV");
    w.Defaut("PBRAKKA_NBCC");
    // The stored address is the module's I2C address plus one, so a module at 20 writes 21.
    w.Octet(module->GetAdresseI2C() + 1, w.A("PBRAKKA_ADRESSE_I2C"));
    for (const char* nom : {"PBRAKKA_TEMPO_WAITTING_RAISING", "PBRAKKA_GESTION_QTR",
                            "PBRAKKA_PERMANENT_CONF", "PBRAKKA_GESTION_DEFAUT_SUR_VELGAN",
                            "PBRAKKA_TIME_OUT_QTR", "PBRAKKA_MASK_IO_TIME_OUT"})
        w.Defaut(nom);
    for (int i = 1; i <= 8; ++i)
        w.Defaut(("PBRAKKA_POWER_SWITCH_" + std::to_string(i)).c_str());
    w.Defaut("PBRAKKA_POWER_SWITCH_C01");
    w.Defaut("PBRAKKA_POWER_SWITCH_C02");

    const TSortie* moteur = module->GetSortie(14);
    w.Octet(moteur != nullptr && moteur->GetChouv() == 1 ? 8 : 0, w.A("PBRAKKA_S_MOTEUR_CONF_VELGAN_A"));

    w.Defaut("PBRAKKA_DEFILEMENT_BAS");

    int tb0 = 0, tb1 = 0;
    unsigned char on0 = 0, off0 = 0, on1 = 0, off1 = 0;
    module->GetClignotement(tb0, on0, off0, tb1, on1, off1);
    w.Octet(off0, w.A("PBRAKKA_TEMPS_SIGNAL_0_LOW"));
    w.Octet(on0, w.A("PBRAKKA_TEMPS_SIGNAL_0_HIGHT"));
    w.Octet(off1, w.A("PBRAKKA_TEMPS_SIGNAL_1_LOW"));
    w.Octet(on1, w.A("PBRAKKA_TEMPS_SIGNAL_1_HIGHT"));

    unsigned char periode = 0, ton = 0;
    module->GetModeNuit(periode, ton);
    w.Octet(periode, w.A("PBRAKKA_VALEUR_POWER_PERIOD"));
    w.Octet(ton, w.A("PBRAKKA_VALEUR_POWER_RATIO"));
    unsigned char jour = 0, nuit = 0;
    if (module->GetRatioMPower(jour, nuit)) {
        w.Octet(jour, w.A("PBRAKKA_VALEUR_LED_MODE_JOUR"));
        w.Octet(nuit, w.A("PBRAKKA_VALEUR_LED_MODE_NUIT"));
    } else {
        w.Defaut("PBRAKKA_VALEUR_LED_MODE_JOUR");
        w.Defaut("PBRAKKA_VALEUR_LED_MODE_NUIT");
    }

    w.Octet(GetTensionAlim() == "12V" ? 0 : 1, w.A("PBRAKKA_BATTERIE_24V"));

    w.Remplit("PBRAKKA_S_POWER_CONF");
    w.Remplit("PBRAKKA_S_LED_CONF");

    // sortie(j) goes through OrdreDefilement: j 0–7 are outputs 0–7, and j 8–15 are outputs 16–23.
    auto sortie = [&](int j) {
        return module->GetSortie(static_cast<unsigned char>(OrdreDefilement[static_cast<size_t>(j)]));
    };
    {
        // Running-light outputs among the first eight set bit 7 − j in the ramp mask, and also in
        // the day/night and CO masks when their flags are set. The day/night mask starts from the
        // master's APP_MASQUE_JOUR_NUIT default.
        int ramp = w.D("PBRAKKA_MASK_POWER_RAMPE_FX");
        int mn = w.D("APP_MASQUE_JOUR_NUIT");
        int co = w.D("PBRAKKA_S_DEFIL_POWER_CO_CONF");
        for (int j = 0; j < 8; ++j) {
            const TSortie* s = sortie(j);
            if (!EnDefilement(s))
                continue;
            ramp |= 0x80 >> j;
            if (s->GetJN() == 1)
                mn |= 0x80 >> j;
            if (s->GetChouv() == 1)
                co |= 0x80 >> j;
        }
        w.Octet(ramp, w.A("PBRAKKA_MASK_POWER_RAMPE_FX"));
        w.Octet(mn, w.A("PBRAKKA_S_DEFIL_POWER_MN_CONF"));
        w.Octet(co, w.A("PBRAKKA_S_DEFIL_POWER_CO_CONF"));
    }
    for (int octet = 0; octet < 2; ++octet) {
        int ramp = w.D("PBRAKKA_MASK_LED_RAMPE_FX");
        int co = w.D("PBRAKKA_S_DEFIL_LED_CO_CONF");
        // Byte 0 covers j 8–15 (outputs 16–23), and byte 1 covers j 16–23 (outputs 26–31, then 24
        // and 25). The bit is premier + 7 − j. Example: byte 1, j = 16 (output 26) sets 0x80.
        const int premier = 8 + 8 * octet;
        for (int j = premier; j < premier + 8; ++j) {
            const TSortie* s = sortie(j);
            if (!EnDefilement(s))
                continue;
            ramp |= 1 << (premier + 7 - j);
            if (s->GetChouv() == 1)
                co |= 1 << (premier + 7 - j);
        }
        w.Octet(ramp, w.A("PBRAKKA_MASK_LED_RAMPE_FX") + octet);
        w.Octet(co, w.A("PBRAKKA_S_DEFIL_LED_CO_CONF") + octet);
    }

    bool jn = false;
    for (int p = 16; p <= 30; ++p)
        if (const TSortie* s = module->GetSortie(static_cast<unsigned char>(p)); s != nullptr && s->GetJN() == 1)
            jn = true;
    // Any one of outputs 16–30 with day/night set turns both LED day/night bytes to 0xFF.
    w.Octet(jn ? 0xFF : 0x00, w.A("PBRAKKA_S_DEFIL_LED_MN_CONF"));
    w.Octet(jn ? 0xFF : 0x00, w.A("PBRAKKA_S_DEFIL_LED_MN_CONF") + 1);

    // The slave's running lights are pre-filled with the master's APP_DEFILEMENT default.
    EcritDefilements(w, module, w.A("PBRAKKA_DEFILEMENT"), w.D("APP_DEFILEMENT"));

    if (!w.Ok())
        return false;
    return prog.SauveFichierCfg(chemin, TMemory64());
}

unsigned char TConfig_Etendu::ListeModulesACharger(const std::string& genre,
                                                   std::vector<std::string>& nomsGeneriques,
                                                   std::vector<std::string>& nomsUtilisateur)
{
    // Both lists follow ModulesImages order, so entry i names the module whose image
    // CreeFichiersCfg writes from file name i. The count is returned cut to an unsigned char.
    nomsGeneriques.clear();
    nomsUtilisateur.clear();
    for (const TModuleImage& m : ModulesImages(ArchiHard, genre)) {
        if (m.Clavier != nullptr) {
            nomsGeneriques.push_back(m.Clavier->GetGenericName());
            nomsUtilisateur.push_back(m.Clavier->GetUserName());
        } else {
            nomsGeneriques.push_back(m.Puissance->GetGenericName());
            nomsUtilisateur.push_back(m.Puissance->GetUserName());
        }
    }
    return static_cast<unsigned char>(nomsGeneriques.size());
}

int TConfig_Etendu::IndexImageMaitre(const std::string& genre) const
{
    // Returns -1 when module 0 does not exist or genre is not "QCF", since the master is only
    // listed in that case.
    const std::vector<TModuleImage> modules = ModulesImages(ArchiHard, genre);
    for (size_t i = 0; i < modules.size(); ++i)
        if (modules[i].Maitre)
            return static_cast<int>(i);
    return -1;
}

void TConfig_Etendu::CreeFichiersCfg(const std::string& dossier, const std::vector<std::string>& fichiers,
                                     TGestionParam* param, int langue,
                                     std::array<unsigned char, 7>& resultats, const std::string& genre)
{
    // At most seven images are made, matched to file names by position. A missing or unsafe name
    // leaves its result at 0 without trying, and modules past the seventh are never written.
    resultats.fill(0);
    const std::vector<TModuleImage> modules = ModulesImages(ArchiHard, genre);
    for (size_t i = 0; i < modules.size() && i < resultats.size(); ++i) {
        if (i >= fichiers.size() || !NomFichierSimple(fichiers[i]))
            continue;
        const std::string chemin = CheminDans(dossier, fichiers[i]);
        bool ok = false;
        // An exception from one generator fails only that module's result; the loop then goes on
        // to the next module.
        try {
            const TModuleImage& m = modules[i];
            if (m.Clavier != nullptr)
                ok = GenereCfgClavier(chemin, param, langue, m.Clavier, genre);
            else if (m.Maitre)
                ok = GenereCfgMaitre(chemin, param);
            else
                ok = GenereCfgEsclave(chemin, param, langue, m.Puissance);
        } catch (const std::exception&) {
            ok = false;
        }
        resultats[i] = ok ? 1 : 0;
    }
}

bool TConfig_Etendu::ImporteImagePmv(const TMemory64* image, TGestionParam* param)
{
    // Rebuilds an anemometer interface, a PMV power module and a Quarnel keypad from a keypad
    // image that was read back. It refuses before changing anything when a name or list is
    // missing, or when ModInt_10, Modul_1 or Modul_5 already exists.
    static const std::vector<TZone> zones = {
        {"APP_PARA_ANEMO_10KM", 1},
        {"APP_PARA_ANEMO_SEUIL_BAS", 1},
        {"APP_PARA_ANEMO_SEUIL_HAUT", 1},
        {"APP_INFO_NB_CAR_PMV", 1},
        {"APP_INFO_MATRICE_PMV_TYPE", 1},
        {"APP_Tableau_info_message_pmv_1", NbMessPmv * TailleInfoPmv},
        {"APP_Tableau_message_pmv_1", NbMessPmv * TailleTextePmv},
        {"APP_Tableau_message_pmv_2", NbMessPmv * TailleTextePmv},
        {"APP_Tableau_message_pmv_3", NbMessPmv * TailleTextePmv},
        {"APP_INFO_PAVE_NUM_RETRO", 1},
    };
    // Their first bytes identify each message's type in info table 1; their order fixes code[0] to
    // code[3].
    static const std::vector<std::string> codes = {"APP_Info_msg_fixe", "APP_Info_msg_clign",
                                                   "APP_Info_msg_defil_1_2", "APP_Info_msg_defil_1_3"};
    if (image == nullptr || !NomsPresents(param, zones) || !ListesAbsentes(param, codes).empty())
        return false;
    const std::string nomInt = "ModInt_10";
    const std::string nomPmv = NomModule(1);
    const std::string nomClavier = NomModule(5);
    if (ArchiHard->FindChild(nomInt) != nullptr || ArchiHard->FindChild(nomPmv) != nullptr
        || ArchiHard->FindChild(nomClavier) != nullptr)
        return false;

    // Every name these two lambdas are given is in `zones`, which has already been checked
    // present.
    auto octet = [&](const char* nom) { return image->GetOctet(param->GetParamOrb(nom)->GetAdresse()); };
    auto adresse = [&](const char* nom) { return param->GetParamOrb(nom)->GetAdresse(); };

    SetTensionAlim("0");

    auto* anemo = Component::Create<TModInt>(ArchiHard, nomInt);
    anemo->SetTypeModul(TypeIntAnemo);
    anemo->SetGenericName("Int_Anemo");
    anemo->SetUserName("Int_Anemo");
    anemo->SetIdentifiant(10);
    std::fill(std::begin(anemo->Val), std::end(anemo->Val), 0);
    anemo->Val[0] = octet("APP_PARA_ANEMO_10KM");
    anemo->Val[1] = octet("APP_PARA_ANEMO_SEUIL_BAS");
    anemo->Val[2] = octet("APP_PARA_ANEMO_SEUIL_HAUT");

    auto* pmv = Component::Create<TModPui>(ArchiHard, nomPmv);
    pmv->SetAdresseI2C(66);
    pmv->SetTypeModul(TypePmv);
    pmv->SetGenericName("PMV");
    pmv->SetUserName("PMV");
    pmv->SetIdentifiant(1);
    pmv->SetTypeHW(255);
    pmv->SetParamPmv(octet("APP_INFO_NB_CAR_PMV"), octet("APP_INFO_MATRICE_PMV_TYPE"));
    TParamPmv* pp = pmv->GetObjetParamPmv();

    std::array<unsigned char, 4> code{};
    for (size_t i = 0; i < codes.size(); ++i)
        code[i] = param->GetParamOrb2(codes[i])->GetOctets()[0];
    const int info = adresse("APP_Tableau_info_message_pmv_1");
    const int tables[3] = {adresse("APP_Tableau_message_pmv_1"), adresse("APP_Tableau_message_pmv_2"),
                           adresse("APP_Tableau_message_pmv_3")};
    // Reads a full TailleTextePmv-byte slot, padding included, with nothing trimmed.
    auto texte = [&](int t, int m) {
        std::string s;
        for (int i = 0; i < TailleTextePmv; ++i)
            s += static_cast<char>(image->GetOctet(tables[t] + TailleTextePmv * m + i));
        return s;
    };
    for (int m = 0; m < NbMessPmv; ++m) {
        // Only the first byte of each info-table-1 slot decides the type, and the first matching
        // code wins. An unknown byte gives a fixed message with no text, which is still added
        // under its number.
        const unsigned char c = image->GetOctet(info + TailleInfoPmv * m);
        std::string t1, t2, t3;
        unsigned char type = MessPmvFixe;
        if (c == code[0]) {
            t1 = texte(0, m);
        } else if (c == code[1]) {
            type = MessPmvClignotant;
            t1 = texte(0, m);
        } else if (c == code[2]) {
            type = MessPmvChainage;
            t1 = texte(0, m);
            t2 = texte(1, m);
        } else if (c == code[3]) {
            type = MessPmvChainage;
            t1 = texte(0, m);
            t2 = texte(1, m);
            t3 = texte(2, m);
        }
        // Without a panel-parameter object the messages are decoded but not kept.
        if (pp != nullptr)
            pp->AjouteMessPmv(m, type, t1, t2, t3);
    }

    auto* clavier = Component::Create<TModCde>(ArchiHard, nomClavier);
    clavier->SetAdresseI2C(108);
    clavier->SetTypeModul(TypeQuarnel);
    clavier->SetGenericName("Quarnel");
    clavier->SetUserName("Quarnel");
    clavier->SetIdentifiant(5);
    clavier->SetTypeHW(255);
    clavier->SetParamQuarnel(octet("APP_INFO_PAVE_NUM_RETRO"));
    return true;
}
