// Our stand-in for the maker's keypad view: it draws a keypad module's keys and lamps into
// the shapes and pictures of a keypad diagnostic frame and turns a click on a lamp into a
// forcing request for the polling thread.
//
// Lamp looks: reset (grey, nothing known), off, lit in the lamp's colour, blinking (lit, and
// toggled by the frame's blink timer). A decoded lamp state 0 is lit, 1 off, 2 blinking.
// A click asks to start a lamp that was last drawn off or reset, and to stop it otherwise.
#pragma once

#include "TextTable.h"

#include <QColor>
#include <QString>

#include <atomic>
#include <cstdint>

class QLabel;
class QObject;
class TImage;
class TShape;

class TKeypadStageView {
public:
    static constexpr int kLignes = 31;
    enum Ligne : int {
        LigneModule = 0,
        LigneIdentifiant = 1,
        LigneAdresse = 2,
        LigneNomDonne = 3,
        LigneNomGenerique = 4,
        LigneIndisponible = 5,
    };
    // The look a lamp was last given, kept on the shape so a click knows what to ask.
    enum class Aspect { Reinitialise, Eteint, Allume };

    // The default pictograms of the round and square keys, shown for a key whose own
    // pictogram cannot be read.
    TKeypadStageView(int langue, const QString& cheminTrm, const QString& cheminTcm);

    TextTable Textes{kLignes};
    QString Texte(int ligne) const { return Textes.Get(ligne, langue_); }

    void InitAffInfosModule(QLabel* id, std::uint8_t identifiant, QLabel* adresse, std::uint8_t adresseI2C,
                            QLabel* nomDonne, const QString& nom, QLabel* nomGenerique, const QString& generique) const;
    // With a picture and a path, shows the pictogram (the default one when the file cannot
    // be read); with no picture and an empty path, resets the key's ring.
    void InitAffInfosToucheR(TImage* image, const QString& chemin, TShape* anneau) const;
    void InitAffInfosToucheC(TImage* image, const QString& chemin, TShape* anneau) const;
    void InitAffInfosVoyants(TShape* lampe) const;
    void AffEtatTouche(TShape* anneau, bool appuyee) const;
    // Draws etats[index]; sets cligno[index] when the lamp blinks and clears it otherwise.
    void AffEtatVoyant(TShape* lampe, const std::uint8_t* etats, const QColor& couleur, std::uint8_t* cligno,
                       std::uint8_t index) const;
    void AffEtatVoyant(TShape* lampe, bool allume, const QColor& couleur) const;
    void ClignoLed(TShape* lampe, const QColor& couleur) const;
    void AllumeLed(TShape* lampe, const QColor& couleur) const;
    void EteintLed(TShape* lampe) const;
    void StartStopVoyant(QObject* sender, TShape* lampe, std::atomic<std::uint8_t>* marche,
                         std::atomic<std::uint8_t>* arret, std::uint8_t* cligno, std::uint8_t index) const;

    // The state the lamp was last drawn in (a blinking lamp counts as lit).
    static Aspect AspectDe(const TShape* lampe);

private:
    void Pictogramme(TImage* image, const QString& chemin, const QString& defaut, TShape* anneau) const;

    int langue_ = 0;
    std::uint32_t reserve_ = 0;
    QString cheminTrm_;
    QString cheminTcm_;
};
