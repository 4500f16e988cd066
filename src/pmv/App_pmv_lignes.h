// The 128 message rows of the message panel and their fit check, one design shared by the
// stand-alone message-panel editor and the configuration editor's message-panel page.
//
// A row holds a title, a mode list ("Fixe", "Clignotant", "Chainé"), three sequence texts
// joined by chain labels and a conformity label. The fit check measures a text in panel
// columns with a narrow and a wide width table and tells whether the message fits the
// panel's cards. The page also keeps its texts within the panel: an edit, a change of the
// card count or of the matrix cuts a text to its longest fitting start; loading does not
// (a file's texts are shown and saved as stored until the user edits them).
#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
class TMessPmv;
class TModPui;
class TParamPmv;

// Small fields whose backspace key does nothing (the delete key and typing over a
// selection still edit them).
void BloqueRetourArriere(QLineEdit* edit);

class TLignesPmv : public QObject {
    Q_OBJECT
public:
    static constexpr int NbMessages = 128;
    static constexpr int NbTextes = 3;
    static constexpr int LongueurTexte = 16;
    static constexpr int HauteurLigne = 25;

    enum class Fenetre { Editeur, Page };
    enum class Etat { Cache, Conforme, NonConforme, TropLong };

    // Texts of the rows, from the owning window's text table.
    struct Textes {
        QString fixe, clignotant, chaine;
        QString titre, separateur;
        QString conforme, nonConforme, tropLong;
    };

    // The rows are built in `conteneur` (the inside of the window's scroll box); the
    // controls are children of it and live as long as it.
    TLignesPmv(Fenetre fenetre, QWidget* conteneur, QObject* parent = nullptr);

    // The owning window's panel fields: the card count and the two matrix buttons. The check
    // reads them, and a module's panel parameters load into them. Unset, the check takes the
    // default count and a continuous matrix.
    void RelieParametres(QLineEdit* nbCartes, QRadioButton* matriceContinue, QRadioButton* matriceStd);
    // The card-count field's number, -1 while it holds none.
    int NbCartesSaisi() const;
    // Card count used while the field holds no number.
    int NbCartesDefaut = 1;
    // Editor: run after every edit of a row (the unsaved flag and the refresh).
    std::function<void()> Modifie;

    // Builds the 128 rows, each in mode "Fixe" (texts 2 and 3 disabled).
    void Construit(const Textes& textes);
    bool Construites() const { return construites_; }

    // Change handlers of the mode lists and the text edits; any other control is ignored.
    void MajMessageMode(QObject* sender);
    void MajMessageTexte(QObject* sender);
    // Checks one text edit and sets its row's label; true only when the row is too long.
    bool VerifieMessage(QObject* edit);
    // Texts 1, 2, 3 of every message in order; true when some message is too long.
    bool VerifieTousMessages();
    // Key filter of the texts: backspace and the characters 0x20 to 0x7D but "\".
    static bool MsgKeyPress(QChar c);

    // Page: while off, the check never shortens a text (used while a module loads).
    void SetCoupe(bool on) { coupe_ = on; }

    // Model <-> row. Loading sets the texts, then the mode (an unknown type leaves the list
    // as it was), then runs the mode handler; the texts show their start. Saving writes the
    // shown mode and the three texts as they stand, creating the message when it is missing.
    void ChargeMessage(int i, const TMessPmv& message);
    // The three texts of row i show their start: a text put in by code, wider than its field,
    // is read from its first character.
    void MontreDebuts(int i);
    // Every row empty and fixed, as before any message was loaded.
    void Vide();
    void SauveMessage(int i, TParamPmv& panneau) const;
    // A module's card count and matrix into the panel fields (a module without them leaves
    // the fields as they were), then its messages into the rows.
    void ChargePanneau(const TModPui& module);
    // Every row into the module's panel; a module without a panel takes nothing.
    void SauveMessages(TModPui& module) const;
    unsigned char TypeLigne(int i) const;

    // Widths of a text in panel columns: the sum of its characters' widths plus one blank
    // column between characters. A character outside the tables counts as the widest.
    static int Largeur(const QString& texte, bool large);
    static int LargeurCaractere(QChar c, bool large);

    // Controls of message i (k = 1 to 3); null outside the rows.
    QComboBox* Mode(int i) const;
    QLineEdit* Texte(int i, int k) const;
    QLabel* Chaine(int i, int k) const; // k = 1: 1 -> 2, k = 2: 2 -> 3
    QLabel* Conformite(int i) const;
    Etat EtatMessage(int i) const { return (i >= 0 && i < NbMessages) ? etats_[i] : Etat::Cache; }
    // Length limit of a text edit (16, or less on the page).
    int Limite(int i, int k) const;

    // Sets the mode list of row i to the item of `type` (0, 1, 2); false for another type.
    bool SelectionneType(int i, unsigned char type);

private:
    struct Ligne {
        QLabel* titre = nullptr;
        QComboBox* mode = nullptr;
        std::array<QLineEdit*, NbTextes> textes{};
        std::array<QLabel*, 2> chaines{};
        QLabel* conformite = nullptr;
    };

    bool Chainee(int i) const;
    void Active(int i, int k, bool on);
    bool Actif(int i, int k) const;
    int LitNbCartes() const;
    void FixeLimite(QLineEdit* edit, int limite);
    void Coupe(QLineEdit* edit, const QString& garde);
    void Affiche(int i, Etat etat);
    // Row and text number of a text edit, of a mode list: false when it is none of them.
    bool TrouveTexte(QObject* o, int& i, int& k) const;
    bool TrouveMode(QObject* o, int& i) const;

    Fenetre fenetre_;
    QWidget* conteneur_;
    Textes textes_;
    bool construites_ = false;
    QLineEdit* nbCartes_ = nullptr;
    QRadioButton* matriceContinue_ = nullptr;
    QRadioButton* matriceStd_ = nullptr;
    bool coupe_ = true;
    std::array<Ligne, NbMessages> lignes_{};
    std::array<Etat, NbMessages> etats_{};
    // Narrow and wide width of every text, as last computed by its check.
    std::array<std::array<std::array<unsigned char, 2>, NbTextes>, NbMessages> largeurs_{};
};
