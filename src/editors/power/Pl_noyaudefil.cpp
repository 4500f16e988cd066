/*
 * Keeps a running-light sequence as steps, each an on/off flag per column and a duration, and
 * converts between that and the stored form, where a step is a 24-character pattern indexed
 * through OrdreSorties. Charge fills the steps from a sequence, the editing calls change them, and
 * every change to a duration or the step count rebuilds the start times that TicSimulation walks;
 * Sauve writes the steps back.
 */
#include "Pl_noyaudefil.h"

#include "Pl_InOut.h"

#include <algorithm>

// Character j of a pattern is output position OrdreSorties[j], so character 8 is position 16 and
// character 22 is position 24; a column whose position is not listed, such as 8..15, reads as off
// and never sets a character.
const std::array<unsigned char, TNoyauDefil::NbCaracteres> TNoyauDefil::OrdreSorties = {
    0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23, 26, 27, 28, 29, 30, 31, 24, 25};

TNoyauDefil::TNoyauDefil(std::vector<unsigned char> positionsColonnes)
    : colonnes_(std::move(positionsColonnes))
{
    // Columns past 24 are dropped, as a step holds 24 flags.
    if (colonnes_.size() > NbCaracteres)
        colonnes_.resize(NbCaracteres);
    CalculeDebuts();
}

void TNoyauDefil::Charge(const TDefilement* sequence)
{
    etapes_.clear();
    if (sequence != nullptr) {
        // Step numbers may have gaps in a hand-edited file: take the ones present, in order.
        for (int num = 0; num <= 255 && NbEtapes() < MaxEtapes; ++num) {
            const TEtapeDefil* etape = sequence->GetEtape(static_cast<unsigned char>(num));
            if (etape == nullptr)
                continue;
            Etape e;
            const std::string motif = etape->GetSequence();
            for (int c = 0; c < NbColonnes(); ++c) {
                const auto it = std::find(OrdreSorties.begin(), OrdreSorties.end(), colonnes_[c]);
                const auto j = static_cast<std::size_t>(it - OrdreSorties.begin());
                // For a column at position 17 the search gives j = 9, and the column is lit when
                // character 9 is '1'; a pattern shorter than j + 1 characters leaves it off.
                e.etats[c] = (it != OrdreSorties.end() && j < motif.size() && motif[j] == '1') ? 1 : 0;
            }
            e.duree = std::min<int>(etape->GetTiming(), DureeMax);
            etapes_.push_back(e);
        }
    }
    dureesLues_ = true;
    CalculeDebuts();
}

bool TNoyauDefil::AjouteEtape()
{
    if (NbEtapes() >= MaxEtapes)
        return false;
    // A new step has no lamp lit and duration 0, so it is an end marker, and from now on the saved
    // steps stop at the first such marker.
    etapes_.push_back(Etape{});
    dureesLues_ = false;
    CalculeDebuts();
    return true;
}

bool TNoyauDefil::Allume(int etape, int colonne) const
{
    // An out-of-range step or column reads as off; SetAllume ignores it, and so Bascule does too.
    if (etape < 0 || etape >= NbEtapes() || colonne < 0 || colonne >= NbColonnes())
        return false;
    return etapes_[etape].etats[colonne] != 0;
}

void TNoyauDefil::SetAllume(int etape, int colonne, bool allume)
{
    if (etape < 0 || etape >= NbEtapes() || colonne < 0 || colonne >= NbColonnes())
        return;
    etapes_[etape].etats[colonne] = allume ? 1 : 0;
}

void TNoyauDefil::Bascule(int etape, int colonne)
{
    SetAllume(etape, colonne, !Allume(etape, colonne));
}

int TNoyauDefil::Duree(int etape) const
{
    return (etape >= 0 && etape < NbEtapes()) ? etapes_[etape].duree : 0;
}

void TNoyauDefil::SetDuree(int etape, int duree)
{
    if (etape < 0 || etape >= NbEtapes())
        return;
    etapes_[etape].duree = std::clamp(duree, 0, DureeMax);
    dureesLues_ = false;
    CalculeDebuts();
}

int TNoyauDefil::PremiereFin() const
{
    for (int k = 0; k < NbEtapes(); ++k)
        if (etapes_[k].duree == 0)
            return k;
    return -1;
}

int TNoyauDefil::NbEtapesUtiles() const
{
    const int fin = PremiereFin();
    return fin < 0 ? NbEtapes() : fin;
}

void TNoyauDefil::CalculeDebuts()
{
    // Start times are rebuilt whole each time, so none is left over from before an end
    // marker moved.
    debuts_.fill(0);
    // debuts_[k + 1] is the sum of the first k + 1 durations: durations 3, 5, 0 give 0, 3, 8 and
    // zeros after, 8 being the end of the last played step. At most 64 steps play, so index 65
    // always stays 0.
    const int utiles = NbEtapesUtiles();
    for (int k = 0; k < utiles; ++k)
        debuts_[k + 1] = debuts_[k] + etapes_[k].duree;
}

std::string TNoyauDefil::Motif(int etape) const
{
    // Two columns of one position map to the same character, which is '1' when either is lit.
    std::string motif(NbCaracteres, '0');
    for (int j = 0; j < NbCaracteres; ++j)
        for (int c = 0; c < NbColonnes(); ++c)
            if (colonnes_[c] == OrdreSorties[j] && Allume(etape, c))
                motif[j] = '1';
    return motif;
}

void TNoyauDefil::Sauve(TDefilement* sequence) const
{
    if (sequence == nullptr)
        return;
    const int sauvees = NbEtapesSauvees();
    for (int k = 0; k < sauvees; ++k)
        sequence->AjouteEtape(k, Motif(k), etapes_[k].duree);
}

int TNoyauDefil::TicSimulation()
{
    int montre = -1;
    // Tracing durations 3, 5, 0 (starts 0, 3, 8): tick 0 answers 0, ticks 1 and 2 answer -1, tick
    // 3 answers 1, and at tick 8 the slot past the last step has no successor, so the walk
    // restarts and step 0 shows again, an 8-tick loop.
    if (debuts_[etapeSimu_] == ticSimu_) {
        if (debuts_[etapeSimu_ + 1] == 0) {
            etapeSimu_ = 0;
            ticSimu_ = 0;
        }
        montre = etapeSimu_;
        ++etapeSimu_;
    }
    ++ticSimu_;
    // With no step to play every start is 0, so each tick answers 0 and the walk is reset here.
    if (debuts_[etapeSimu_] == 0) {
        etapeSimu_ = 0;
        ticSimu_ = 0;
    }
    return montre;
}
