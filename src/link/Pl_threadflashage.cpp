/*
 * Programs a module through its serial loader in a worker thread. ProgrammationModule::Execute
 * runs the steps in a fixed order: search for the loader (or for the application, which is then
 * switched to its loader), loader speed and start, erase of the zones the image uses, programming
 * of the non-blank 16-byte lines, verification, restart and, if asked, writing of the
 * configuration through the application protocol. After each step counter changes it calls
 * Progression, which turns the counters of the current phase into two bars and a title row for the
 * observer; the final code goes to the observer's Resultat. port_ points at a SerialPort that
 * lives on Execute's stack, and only while Execute runs.
 */
#include "Pl_threadflashage.h"

#include "Hwi_comrs232.h"
#include "KorvaneTools.h"
#include "LinkTimeouts.h"
#include "Pl_hexfile.h"
#include "SerialPort.h"

#include <algorithm>

namespace {

// Messages indexed by row: LigneResultatFlashage, the phase titles (rows 12 to 15) and the
// observer's Demande pick rows by number, so the order must stay. The last three rows are empty.
const char* const kTextes[22] = {
    "Programmation",
    "Veuillez Patienter",
    "Programmation en cours",
    "Système non trouvé, vérifier les connexions",
    "Erreur lors de la préparation de la programmation",
    "Erreur lors de l'effacement de la mémoire",
    "Erreur lors de la programmation de la mémoire",
    "Erreur lors de la vérification de la programmation",
    "Erreur lors du redémarrage. Veuillez faire un OFF/ON du module.",
    "Programmation réalisée avec SUCCES",
    "Progression de l'étape :",
    "Progression générale :",
    "Recherche du système",
    "Effacement du système",
    "Reprogrammation du système",
    "Ecriture des données de configuration",
    "Veuillez débrancher le module, attendre quelques secondes, le rebrancher (en le "
    "maintenant réveillé) puis cliquer sur Ok",
    "Erreur lors de la vérification de la configuration",
    "Erreur inconnue",
    "",
    "",
    "",
};

// One erase record per zone, sent only for zones the image flags, in index order.
const char* const kEffacement[TPL_HexFile::NbZones] = {
    ":020000030100FA", ":020000030120DA", ":020000030140BA", ":0200000301807A", ":0200000301C03A",
};
// The loader's replies are the record it received followed by this terminator, so every expected
// reply is built as record plus kTerminaison.
const std::string kTerminaison = ".\r\n";
const std::string kDemarrage = ":010000020BF2";
const std::string kFinDonnees = ":00000001FF";
const std::string kVerification = ":020000030400F7";
const std::string kFinVerification = ":030000030601FCF7";
const std::string kRedemarrage = ":02000005800178";

// Row of kTextes that asks the user to unplug and replug the module while holding it awake.
constexpr int kLigneDemandeDebranchement = 16;

int Borne(int v)
{
    return std::clamp(v, 0, kBarreMax);
}

// True when the 16 bytes from `adresse` all hold 0xFF. Addresses wrap at 64 KiB, so a line read
// past the top continues at the bottom. Programme skips such lines, and Execute counts only the
// others.
bool LigneVide(const TPL_HexFile& image, int adresse)
{
    for (int i = 0; i < 16; ++i)
        if (image.ImageProgramme[static_cast<std::size_t>((adresse + i) & 0xFFFF)] != 0xFF)
            return false;
    return true;
}

} // namespace

// Any text other than the three listed, the 9600 entry included, gives choice 4.
int ChoixVitesseDepuisTexte(const std::string& texte)
{
    if (texte == "115 000")
        return 1;
    if (texte == "38 400")
        return 2;
    if (texte == "19 200")
        return 3;
    return 4;
}

// Choice 4 and any unknown choice both give 9600.
int VitesseDuChoix(int choix)
{
    switch (choix) {
    case 1: return 115200;
    case 2: return 38400;
    case 3: return 19200;
    default: return 9600;
    }
}

// An out-of-range row gives an empty string instead of reading past the table.
const char* TexteFlashage(int ligne, int langue)
{
    (void)langue; // every language column holds the French text
    return (ligne >= 0 && ligne < 22) ? kTextes[ligne] : "";
}

// Unknown codes get row 18, the unknown-error message.
int LigneResultatFlashage(int code)
{
    switch (code) {
    case FlashNonTrouve: return 3;
    case FlashErreurEffacement: return 5;
    case FlashErreurProgrammation: return 6;
    case FlashErreurVerification: return 7;
    case FlashErreurRedemarrage: return 8;
    case FlashErreurConfiguration: return 17;
    case FlashSucces: return 9;
    default: return 18;
    }
}

bool ResultatFlashageReussi(int code)
{
    return code == FlashSucces;
}

ProgrammationModule::ProgrammationModule(const ParametresFlashage& p, ITransferObserver& observateur)
    : p_(p), obs_(observateur)
{
}

// The general bar is computed in hundredths and then divided by 100. Phase 2 starts at 3760/100
// and phase 3 at 7520/100, and 7520 + 30080 makes 376, the step bar's full scale, at the end of
// programming. Phase 4 shows the step bar on both.
void ProgrammationModule::Progression()
{
    TransferProgress pr;
    pr.phase = phase_;
    switch (phase_) {
    case 1:
        pr.barreEtape = PartEntiere(etapeRecherche_, 376, totalRecherche_);
        pr.barreGenerale = PartEntiere(etapeRecherche_, 3384, totalRecherche_) / 100;
        pr.ligneTitre = 12;
        break;
    case 2:
        pr.barreEtape = PartEntiere(zonesEffacees_, 376, zonesAEffacer_);
        pr.barreGenerale = (PartEntiere(zonesEffacees_, 3384, zonesAEffacer_) + 3760) / 100;
        pr.ligneTitre = 13;
        break;
    case 3:
        pr.barreEtape = PartEntiere(lignesEnvoyees_, 376, lignesAProgrammer_);
        pr.barreGenerale = (PartEntiere(lignesEnvoyees_, 30080, lignesAProgrammer_) + 7520) / 100;
        pr.ligneTitre = 14;
        break;
    default:
        pr.barreEtape = PartEntiere(lignesEnvoyees_, 376, lignesConfig_);
        pr.barreGenerale = pr.barreEtape;
        pr.ligneTitre = 15;
        break;
    }
    // The loader search may take more attempts than its share of the total counts.
    pr.barreEtape = Borne(pr.barreEtape);
    pr.barreGenerale = Borne(pr.barreGenerale);
    obs_.Progression(pr);
}

// Sends `envoi` up to n times and returns true on the first reply that matches `attendu`. It gives
// up early once the port failed or closed.
bool ProgrammationModule::Essais(int n, const std::string& envoi, const std::string& attendu,
                                 int delai)
{
    for (int i = 0; i < n; ++i) {
        if (EnvoieCommande(*port_, envoi, attendu, delai, false))
            return true;
        if (port_->Failed() || !port_->IsOpen())
            return false; // an unplugged port will not answer the next attempt either
    }
    return false;
}

// Each attempt moves etapeRecherche_ on from 3 * nbPorts_ + 4, and success jumps to
// totalRecherche_. With 2 ports, the total is 17 and the count starts at 10; eight failed attempts
// would reach 18, hence the clamp in Progression. On success the port stays open and nomPort_
// keeps its name.
bool ProgrammationModule::ChercheChargeur()
{
    etapeRecherche_ = 3 * nbPorts_ + 4;
    Progression();
    const PortSettings format = PortSettings::BootLoader(VitesseDuChoix(p_.choixVitesse));
    for (const QString& nom : p_.ports) {
        if (!port_->Open(nom, format) || !port_->Clear()) {
            port_->Close();
            continue;
        }
        for (int essai = 0; essai < 4; ++essai) {
            const bool ok = EnvoieCommande(*port_, "U", "U", Delais().searchLoader, false);
            ++etapeRecherche_;
            Progression();
            if (ok) {
                nomPort_ = nom;
                etapeRecherche_ = totalRecherche_;
                Progression();
                return true;
            }
            if (port_->Failed())
                break;
        }
        port_->Close();
    }
    return false;
}

// With `chargeurSeulement`, only the loader is sought. Otherwise, if no loader answers, each port
// is probed at the application format with "X", three attempts each, and a found application is
// asked with "Y" to switch to its loader. The Application result means the port is closed and the
// caller must search again, for the loader only.
ProgrammationModule::Recherche ProgrammationModule::Cherche(bool chargeurSeulement)
{
    if (ChercheChargeur())
        return Recherche::Chargeur;
    if (chargeurSeulement)
        return Recherche::Echec;

    etapeRecherche_ = 0;
    Progression();
    bool trouve = false;
    for (const QString& nom : p_.ports) {
        if (!port_->Open(nom, PortSettings::Application()) || !port_->Clear()) {
            port_->Close();
            continue;
        }
        for (int essai = 0; essai < 3 && !trouve; ++essai) {
            trouve = EnvoieCommande(*port_, "X", "X", Delais().searchApplication, true) == 1;
            ++etapeRecherche_;
            Progression();
            if (port_->Failed())
                break;
        }
        if (trouve)
            break;
        port_->Close();
    }
    if (!trouve)
        return Recherche::Echec;

    // The switch attempts take the count from 3 * nbPorts_ + 1 to at most 3 * nbPorts_ + 4, where
    // the next loader search starts.
    etapeRecherche_ = 3 * nbPorts_ + 1;
    Progression();
    bool bascule = false;
    for (int essai = 0; essai < 3 && !bascule; ++essai) {
        bascule = EnvoieCommandeChoix(*port_, "Y", "ZO", "YO", "Y", "YN", 1,
                                      Delais().switchToLoader, true) == 1;
        ++etapeRecherche_;
        Progression();
    }
    port_->Close();
    if (!bascule)
        return Recherche::Echec;
    // The module restarts into its loader when it is unplugged and plugged in again while
    // held awake.
    obs_.Demande(kLigneDemandeDebranchement);
    return Recherche::Application;
}

// Each flagged zone is counted before it is sent. It gets up to three attempts, and each failed
// one is followed by a wait for the terminator alone. The first zone that still fails makes the
// erase fail.
bool ProgrammationModule::Efface()
{
    for (int z = 0; z < TPL_HexFile::NbZones; ++z) {
        if (!p_.image->Zones[static_cast<std::size_t>(z)])
            continue;
        ++zonesEffacees_;
        Progression();
        const std::string enreg = kEffacement[z];
        bool ok = false;
        for (int essai = 0; essai < 3 && !ok; ++essai) {
            ok = EnvoieCommande(*port_, enreg, enreg + kTerminaison, Delais().erase, false) == 1;
            // A slow erase may answer late: clear what came and wait for the terminator.
            if (!ok)
                ok = EnvoieCommande(*port_, "", kTerminaison, Delais().erase, false) == 1;
            if (port_->Failed())
                break;
        }
        if (!ok)
            return false;
    }
    return true;
}

// Sends the nbLignes 16-byte data records from `debut`, skipping blank ones, and then the
// end-of-data record. Any record without its echo after three attempts makes the step fail.
bool ProgrammationModule::Programme(int debut, int nbLignes)
{
    const TPL_HexFile& image = *p_.image;
    for (int ligne = 0; ligne < nbLignes; ++ligne) {
        const int adresse = debut + 16 * ligne;
        if (LigneVide(image, adresse))
            continue;
        ++lignesEnvoyees_;
        Progression();
        // The checksum sums the count 0x10, both address bytes and the 16 data bytes, and takes
        // the two's complement of the low byte. At address 0x0010 with all-zero data, the sum is
        // 0x20 and the checksum is 0xE0.
        unsigned somme = 0x10 + ((adresse >> 8) & 0xFF) + (adresse & 0xFF);
        std::string enreg = ":10" + MotVersHex(adresse) + "00";
        for (int i = 0; i < 16; ++i) {
            const unsigned char b = image.ImageProgramme[static_cast<std::size_t>((adresse + i) & 0xFFFF)];
            somme += b;
            enreg += OctetVersHex(b);
        }
        enreg += OctetVersHex(static_cast<unsigned char>((0x100 - (somme & 0xFF)) & 0xFF));
        if (!Essais(3, enreg, enreg + kTerminaison, Delais().dataLine))
            return false;
    }
    return Essais(3, kFinDonnees, kFinDonnees + kTerminaison, Delais().loaderStep);
}

// Reopens the port the search found and writes lignesConfig_ lines of ImageConfig as "CW" requests
// from 0x1000, each expecting "COW" within three attempts. The count is rounded up: 20
// configuration bytes give 2 lines, that is 32 bytes sent.
bool ProgrammationModule::EcritConfiguration()
{
    // The application protocol runs at 9600 7E1.
    port_->Close();
    if (!port_->Open(nomPort_, PortSettings::Application()) || !port_->Clear())
        return false;
    const TPL_HexFile& image = *p_.image;
    for (int ligne = 0; ligne < lignesConfig_; ++ligne) {
        const int adresse = (0x1000 + 16 * ligne) & 0xFFFF;
        ++lignesEnvoyees_;
        Progression();
        std::string requete = "CW" + MotVersHex(adresse) + "10";
        for (int i = 0; i < 16; ++i)
            requete += OctetVersHex(image.ImageConfig[static_cast<std::size_t>((adresse + i) & 0xFFFF)]);
        bool ok = false;
        for (int essai = 0; essai < 3 && !ok; ++essai) {
            ok = EnvoieCommande(*port_, requete, "COW", Delais().configWrite, true) == 1;
            if (port_->Failed())
                break;
        }
        if (!ok)
            return false;
    }
    return true;
}

// `fin` closes the port, reports the code and clears port_ before returning, so no pointer to the
// local port outlives the call. A missing image ends as not found.
int ProgrammationModule::Execute()
{
    SerialPort port;
    port_ = &port;
    int code = FlashNonTrouve;
    auto fin = [&](int c) {
        code = c;
        port.Close();
        obs_.Resultat(code);
        port_ = nullptr;
        return code;
    };
    if (!p_.image)
        return fin(FlashNonTrouve);

    nbPorts_ = static_cast<int>(p_.ports.size());
    // With n ports: 3n + 1 steps of application search and switch (at most 3n + 3 attempts), then
    // the loader search, which starts at 3n + 4 and stops at 7n + 3.
    totalRecherche_ = 7 * nbPorts_ + 3;
    lignesAProgrammer_ = 0;
    // Counts blank-free lines over the whole 64 KiB. Programme sends 0x0000-0xBFFF and
    // 0xC000-0xFFFF only when their zones are flagged.
    for (int l = 0; l < 4096; ++l)
        if (!LigneVide(*p_.image, 16 * l))
            ++lignesAProgrammer_;
    zonesAEffacer_ = static_cast<int>(std::count_if(p_.image->Zones.begin(), p_.image->Zones.end(),
                                                    [](unsigned char z) { return z != 0; }));
    lignesConfig_ = (p_.image->NbOctetsConfig + 15) / 16;
    phase_ = 1;

    // A switched application comes back as its loader after the replug, so the second search looks
    // for the loader alone.
    Recherche r = Cherche(false);
    if (r == Recherche::Application)
        r = Cherche(true);
    if (r != Recherche::Chargeur)
        return fin(FlashNonTrouve);

    if (!Essais(4, "U", "U", Delais().loaderSpeed))
        return fin(FlashNonTrouve);
    if (!Essais(3, kDemarrage, kDemarrage + kTerminaison, Delais().loaderStart))
        return fin(FlashNonTrouve);

    phase_ = 2;
    zonesEffacees_ = 0;
    Progression();
    if (!Efface())
        return fin(FlashErreurEffacement);

    phase_ = 3;
    lignesEnvoyees_ = 0;
    Progression();
    const auto& z = p_.image->Zones;
    // Zones 0 to 3 share the block of 3072 lines (0x0000-0xBFFF) and zone 4 has the block of 1024
    // lines from 0xC000. A block is sent when any of its zones is flagged.
    if ((z[0] || z[1] || z[2] || z[3]) && !Programme(0x0000, 3072))
        return fin(FlashErreurProgrammation);
    if (z[4] && !Programme(0xC000, 1024))
        return fin(FlashErreurProgrammation);

    // The verification record is sent six times in a row, each time expecting its echo.
    for (int i = 0; i < 6; ++i)
        if (!Essais(3, kVerification, kVerification + kTerminaison, Delais().loaderStep))
            return fin(FlashErreurVerification);
    if (!Essais(3, kFinVerification, kFinVerification + kTerminaison, Delais().loaderStep))
        return fin(FlashErreurVerification);

    // The restart reply carries "C2" before the terminator.
    if (!Essais(3, kRedemarrage, kRedemarrage + "C2" + kTerminaison, Delais().loaderStep))
        return fin(FlashErreurRedemarrage);

    // Without configuration bytes, or when ecritureConfig is not 1, the restart ends the run in
    // success.
    if (p_.image->NbOctetsConfig == 0 || p_.ecritureConfig != 1)
        return fin(FlashSucces);

    phase_ = 4;
    lignesEnvoyees_ = 0;
    Progression();
    // The module must be replugged before its application answers the configuration requests.
    obs_.Demande(kLigneDemandeDebranchement);
    if (!EcritConfiguration())
        return fin(FlashErreurConfiguration);
    return fin(FlashSucces);
}

ThreadFlashage::ThreadFlashage(const ParametresFlashage& p, ITransferObserver& observateur,
                               QObject* parent)
    : QThread(parent), p_(p), obs_(observateur)
{
}

// Runs the whole programming in the worker thread and keeps its code in resultat_.
void ThreadFlashage::run()
{
    ProgrammationModule travail(p_, obs_);
    resultat_ = travail.Execute();
}
