// What a running-light sequence is while the sequence editor holds it: which columns are lit
// in each step, how long each step lasts, and the 64 ms simulation. No widgets, so the rules
// (the "Fin" marker, the 24-character patterns) are tested on their own.
#pragma once

#include <array>
#include <string>
#include <vector>

class TDefilement;

class TNoyauDefil {
public:
    static constexpr int MaxEtapes = 64;
    static constexpr int NbCaracteres = 24;
    static constexpr int DureeMax = 128; // in 64 ms units
    // The output position of each character of a stored pattern.
    static const std::array<unsigned char, NbCaracteres> OrdreSorties;

    // The output position of every column, in column order.
    explicit TNoyauDefil(std::vector<unsigned char> positionsColonnes = {});

    int NbColonnes() const { return static_cast<int>(colonnes_.size()); }
    unsigned char PositionColonne(int c) const { return colonnes_.at(static_cast<std::size_t>(c)); }
    int NbEtapes() const { return static_cast<int>(etapes_.size()); }

    // Steps in the order of their numbers, whichever numbers are present, at most 64. A stored
    // duration of 0 shows as the end marker and one above 128 as 128. Until a duration is set
    // or a step added, the steps are kept as read: a stored 0 ends the simulation but every
    // step is saved again.
    void Charge(const TDefilement* sequence);
    // Appends a step that starts as the end marker; false at 64 steps.
    bool AjouteEtape();

    bool Allume(int etape, int colonne) const;
    void Bascule(int etape, int colonne);
    void SetAllume(int etape, int colonne, bool allume);
    // 0 is the end marker, 1..128 the duration in 64 ms units. Setting one makes the first end
    // marker end the saved steps.
    int Duree(int etape) const;
    void SetDuree(int etape, int duree);
    // Index of the first end marker, or the step count when there is none: the steps played.
    int NbEtapesUtiles() const;
    // The steps saved: those played, or every step while they are as read.
    int NbEtapesSauvees() const { return dureesLues_ ? NbEtapes() : NbEtapesUtiles(); }
    bool ApresFin(int etape) const { return etape > PremiereFin(); }
    int PremiereFin() const; // -1 when there is none

    // Start time of each step in 64 ms units (66 entries); a 0 after index 0 ends the sequence.
    const std::array<int, MaxEtapes + 2>& Debuts() const { return debuts_; }

    // The stored pattern of a step: '1' where a column of that position is lit.
    std::string Motif(int etape) const;
    // Writes the steps saved (NbEtapesSauvees) into an empty sequence.
    void Sauve(TDefilement* sequence) const;

    // Simulation, one call every 64 ms. Answers the step whose lamps to show now, or -1
    // when the lamps stay as they are.
    void DemarreSimulation() { etapeSimu_ = 0; ticSimu_ = 0; }
    int TicSimulation();

private:
    struct Etape {
        std::array<unsigned char, NbCaracteres> etats{};
        int duree = 0;
    };
    void CalculeDebuts();

    std::vector<unsigned char> colonnes_;
    std::vector<Etape> etapes_;
    std::array<int, MaxEtapes + 2> debuts_{};
    // The steps are those read, no duration chosen since.
    bool dureesLues_ = false;
    int etapeSimu_ = 0;
    int ticSimu_ = 0;
};
