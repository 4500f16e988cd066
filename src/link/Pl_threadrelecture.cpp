/*
 * Reads device memory over the application protocol. Execute opens a local port, Cherche finds the
 * system on one of the listed ports, then LitConfiguration or LitPanneau reads 16-byte blocks
 * through LitBloc. The constructor used decides which one runs, by filling either the buffer or
 * the image. Progression turns the search step or the block count into both bar values: phase 1
 * fills the overall bar to about a tenth and phase 2 fills the rest. The port pointer is valid
 * only while Execute runs, and the observer receives the result after the port is closed.
 */
#include "Pl_threadrelecture.h"

#include "Hwi_comrs232.h"
#include "Hwi_gestionhex.h"
#include "KorvaneTools.h"
#include "LinkTimeouts.h"
#include "SerialPort.h"

#include <algorithm>

namespace {

// Rows 16 and 17 are the title lines Progression sends for the search and the reading; rows 7 to 9
// are the result lines.
const char* const kTextes[22] = {
    "Lecture Configuration",
    "Veuillez Patienter",
    "Lecture en cours",
    "Erreur Lors de la Lecture",
    "Progression de l'étape :",
    "Progression générale :",
    "Recherche du système",
    "Système non trouvé, vérifier les connexions",
    "Erreur lors de la lecture",
    "Lecture réalisée avec SUCCES",
    "", "", "", "", "", "",
    "Recherche du système",
    "Lecture en cours",
    "", "", "", "",
};

// 1023 blocks of 16 bytes from 0xC000 stop just below 0xFFF0 (0xC000 + 1023 × 16), so the last
// byte read is 0xFFEF.
constexpr int kBlocsPanneau = 1023;

} // namespace

const char* TexteRelecture(int ligne, int langue)
{
    (void)langue; // every language column holds the French text
    // A row outside 0..21 gives an empty string instead of reading past the table.
    return (ligne >= 0 && ligne < 22) ? kTextes[ligne] : "";
}

int LigneResultatRelecture(int code)
{
    // RelectureErreur and any unknown code show the error row 8.
    switch (code) {
    case RelectureNonTrouve: return 7;
    case RelectureSucces: return 9;
    default: return 8;
    }
}

RelectureMemoire::RelectureMemoire(const QStringList& ports, unsigned char* buffer, int* longueur,
                                   ITransferObserver& observateur)
    : ports_(ports), buffer_(buffer), longueur_(longueur), obs_(observateur)
{
}

RelectureMemoire::RelectureMemoire(const QStringList& ports, TMemory64* image,
                                   ITransferObserver& observateur)
    : ports_(ports), image_(image), obs_(observateur)
{
}

void RelectureMemoire::Progression()
{
    TransferProgress pr;
    pr.phase = phase_;
    if (phase_ == 1) {
        // Example with two ports: total 6, and after 3 attempts the step bar is 3 × 376 / 6 = 188
        // and the overall bar 3 × 3384 / 6 / 100 = 16, so the search alone fills at most 33 of
        // 376.
        pr.barreEtape = PartEntiere(etapeRecherche_, 376, totalRecherche_);
        pr.barreGenerale = PartEntiere(etapeRecherche_, 3384, totalRecherche_) / 100;
        pr.ligneTitre = 16;
    } else {
        pr.barreEtape = PartEntiere(blocsLus_, 376, blocs_);
        // The reading starts the overall bar at 37: with 10 blocks and 5 read, (17108 + 3760) /
        // 100 = 208; the last block gives 379, which the clamp brings back to 376.
        pr.barreGenerale = (PartEntiere(blocsLus_, 34216, blocs_) + 3760) / 100;
        pr.ligneTitre = 17;
    }
    // The search may make 5 attempts per port against a total counted at 3.
    pr.barreEtape = std::clamp(pr.barreEtape, 0, kBarreMax);
    pr.barreGenerale = std::clamp(pr.barreGenerale, 0, kBarreMax);
    obs_.Progression(pr);
}

bool RelectureMemoire::Cherche()
{
    phase_ = 1;
    totalRecherche_ = 3 * static_cast<int>(ports_.size());
    etapeRecherche_ = 0;
    Progression();
    for (const QString& nom : ports_) {
        // A port that cannot be opened at 9600 7E1 or emptied is skipped; closing it leaves the
        // SerialPort ready for the next name.
        if (!port_->Open(nom, PortSettings::Application()) || !port_->Clear()) {
            port_->Close();
            continue;
        }
        for (int essai = 0; essai < 5; ++essai) {
            // The search sends a single "X" and expects "X" back; on success the method returns
            // with the port still open for the reading.
            const bool ok = EnvoieCommande(*port_, "X", "X", Delais().searchApplication, true) == 1;
            ++etapeRecherche_;
            Progression();
            if (ok)
                return true;
            // A failed port cannot answer, so the remaining attempts on it are skipped.
            if (port_->Failed())
                break;
        }
        port_->Close();
    }
    return false;
}

bool RelectureMemoire::LitBloc(const std::string& requete, const std::string& tag, int essais,
                               unsigned char octets[16])
{
    for (int essai = 0; essai < essais; ++essai) {
        std::string donnees;
        // The reply's data field is decoded as 16 bytes of two hex digits each.
        if (EnvoieRequete(*port_, requete, tag, 32, Delais().readBack, true, &donnees) == 1) {
            for (int k = 0; k < 16; ++k)
                if (!HexVersOctet(std::string_view(donnees).substr(2 * k, 2), &octets[k]))
                    return false; // cannot happen: the transport checked the digits
            return true;
        }
        // A time-out leaves the port usable and is retried; a failed or closed port ends the
        // attempts at once.
        if (port_->Failed() || !port_->IsOpen())
            return false;
    }
    return false;
}

int RelectureMemoire::LitConfiguration()
{
    unsigned char octets[16];
    // The length block is asked once.
    if (!LitBloc("CR" + MotVersHex(0x1000) + "10", "COR", 1, octets))
        return RelectureErreur;
    // The first four bytes of the block at 0x1000 are hex digit characters holding the length,
    // counted with these four bytes.
    const std::string chiffres(reinterpret_cast<const char*>(octets), 4);
    int longueur = 0;
    if (!HexVersMot(chiffres, &longueur))
        return RelectureErreur;
    if (longueur < kLongueurConfigMin || longueur > kLongueurConfigMax)
        return RelectureErreur;
    *longueur_ = longueur - 4;
    // Blocks are rounded up: a length of 36 gives 2 full blocks plus 1, so 48 bytes are copied and
    // 32 are reported through longueur.
    blocs_ = longueur / 16 + (longueur % 16 ? 1 : 0);
    // Reading starts after the four length characters, so buffer_ receives the configuration from
    // its first byte.
    int adresse = 0x1004;
    for (blocsLus_ = 0; blocsLus_ < blocs_;) {
        // Progress is sent before each block so the bar shows the block being read; the call after
        // the loop shows the full bar.
        Progression();
        if (!LitBloc("CR" + MotVersHex(adresse) + "10", "COR", 3, octets))
            return RelectureErreur;
        // Each block lands at its own offset; with at most 0xEFF blocks the copy stays within
        // 0xEFF0 bytes of the 64 KiB buffer.
        std::copy(octets, octets + 16, buffer_ + 16 * blocsLus_);
        ++blocsLus_;
        adresse += 16;
    }
    Progression();
    return RelectureSucces;
}

int RelectureMemoire::LitPanneau()
{
    unsigned char octets[16];
    blocs_ = kBlocsPanneau;
    int adresse = 0xC000;
    for (blocsLus_ = 0; blocsLus_ < blocs_;) {
        Progression();
        // Panel blocks use the "D" request and reply tag, with three attempts each, like the
        // configuration data.
        if (!LitBloc("D" + MotVersHex(adresse) + "10", "D", 3, octets))
            return RelectureErreur;
        // Each byte is stored at the address it was read from, so the image keeps the memory
        // layout.
        for (int k = 0; k < 16; ++k)
            image_->SetOctet(octets[k], adresse + k);
        ++blocsLus_;
        adresse += 16;
    }
    Progression();
    return RelectureSucces;
}

int RelectureMemoire::Execute()
{
    SerialPort port;
    port_ = &port;
    int code = RelectureNonTrouve;
    // With no destination at all nothing is searched, and the result is RelectureNonTrouve.
    if ((buffer_ && longueur_) || image_) {
        if (Cherche()) {
            // Phase 2 switches Progression from the search counters to the block counters.
            phase_ = 2;
            blocsLus_ = 0;
            blocs_ = 0;
            code = image_ ? LitPanneau() : LitConfiguration();
        }
    }
    port.Close();
    // The port is a local of Execute, so the pointer is cleared before the port goes out of scope.
    port_ = nullptr;
    obs_.Resultat(code);
    return code;
}

ThreadRelecture::ThreadRelecture(const QStringList& ports, unsigned char* buffer, int* longueur,
                                 ITransferObserver& observateur, QObject* parent)
    : QThread(parent), ports_(ports), buffer_(buffer), longueur_(longueur), obs_(observateur)
{
}

void ThreadRelecture::run()
{
    RelectureMemoire travail(ports_, buffer_, longueur_, obs_);
    // Runs the configuration read-back into the caller's buffer and keeps its code for Resultat.
    resultat_ = travail.Execute();
}
