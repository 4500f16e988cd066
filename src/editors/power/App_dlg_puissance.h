// The power-module frame family. Every power-module model edits the same kinds of rows
// (logical and analog inputs, outputs with their mode, alias, flashing choice and four
// flags) with the same rules; a model describes its rows, captions and controls in a table
// beside its class, and this base builds, loads, saves and wires them. A model's own class
// adds only what its table cannot say.
//
// What a row does to the module (the entries it edits, the modes it offers, its boxes, its
// pairs, the lamps' coupling, the night mode) is the model's row table (Pl_ReglesPuissance.h),
// which the configuration's rules read too; a frame adds only where and how its rows are
// drawn, so the page and the rules cannot drift apart.
//
// Adding a model takes three pieces:
// - its rows in the model's row table, and its layout in the frame's unit: the captions,
//   then TDescGroupe, TDescEntete, TDescEntree and TDescSortie rows (one per row of the
//   model's table, in the same order) and the TModelePuissance, every field named where it
//   is given. Code that treats a row apart asks the row for what it is (a wired input, a
//   coupled lamp), never for its number;
// - its class, derived from TFramePuissance (TFramePuissanceDefil for a model with scrolling
//   channels): a `static const TModelePuissance Modele` handed to the base by its
//   constructor, and overrides of the hooks only for what the table cannot say;
// - its registration, one line in the program's list of frames under the module's type code:
//   EntreeFrame<TFrameX, TModPui>("Prefixe_", TPageEditeur::Puissance).
#pragma once

#include "EditorFrames.h"
#include "Pl_ModPui.h"
#include "Pl_ReglesPuissance.h"
#include "TextTable.h"
#include "Widgets.h"

#include <QFrame>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QVector>

#include <memory>
#include <span>
#include <string>
#include <vector>

class PowerStageEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QScrollArea;
class TEntreeLogique;
class TModPui;
class TImage;
class TSortie;

// The rule an output row's mode change runs (PowerStageEdit).
enum class TAsserSortie { Sorties, CO, PWM };

// Column sets of the rows inside their box.
enum class TColonnes {
    Entrees,        // inputs box 356 wide: label 150, combo 91, alias 86
    EntreesEtroites, // analog box 306 wide: label 110, combo 91, alias 80
    Sorties,        // outputs box: label, mode, alias, flashing, Inv, standby, open circuit, day/night
    SortiesLarges,  // special outputs with long captions: label 330 wrapped, mode, alias, standby
};

// Where a caption's text comes from.
struct TSourceTexte {
    enum Kind { Aucune, Pse, Libelle, Fixe } kind = Aucune;
    int ligne = 0;           // row of the PowerStageEdit or caption table
    const char* texte = nullptr; // Fixe: UTF-8 text
};
constexpr TSourceTexte TextePse(int ligne) { return {.kind = TSourceTexte::Pse, .ligne = ligne}; }
constexpr TSourceTexte TexteLibelle(int ligne) { return {.kind = TSourceTexte::Libelle, .ligne = ligne}; }
constexpr TSourceTexte TexteFixe(const char* t) { return {.kind = TSourceTexte::Fixe, .texte = t}; }

struct TDescGroupe {
    const char* nom;         // "GroupBoxEntrees"
    int x, y, largeur, hauteur;
    TSourceTexte titre;
    TColonnes colonnes;
    // A scrolling box inside the group ("ScrollBox1"): its rectangle, width 0 for none.
    // Rows then lie in the box, one column set 5 pixels to the left.
    int sx = 0, sy = 0, slargeur = 0, shauteur = 0;
};

// Column roles of a header caption.
enum class TColonne { Fonction, Label, Clignot, Veille, Chouv, JN };

// A column header; its text is the PowerStageEdit row of its column.
struct TDescEntete {
    int groupe;
    const char* nom;         // "LabelFct2"
    TColonne colonne;
};

// How a row's controls are named: the standard names built around the row's suffix,
// or the short names of the special rows ("ComboRNMode", "AliasRN", "ChkRNVeille").
enum class TNoms { Standard, Court };

// Where an input row of the model's table is drawn.
struct TDescEntree {
    int groupe;
    const char* suffixe;     // "1" → TextEnt1 / ComboEnt1Mode / AliasEntLog1
    int y;
    int libelle;             // caption-table row of the label
    int partenaire = -1;     // index of the input row on the same pin (ApplyAsserXOR)
};

// Where an output row of the model's table is drawn, and what PowerStageEdit is told of it.
struct TDescSortie {
    int groupe;
    const char* suffixe;     // "1" → TextPow1, ComboPow1Mode, AliasPow1, ComboPow1Clign, ChkPow1...
    int y;
    int libelle;
    TAsserSortie asser = TAsserSortie::Sorties;
    TNoms noms = TNoms::Standard;
    int numPseMaitre = -1;   // output number handed to PowerStageEdit; -1: the Position
    int numPseEsclave = -1;
};

struct TModelePuissance {
    unsigned char type;                  // the module's type code: its rows in the model's table
    const char* modele;                  // "Morwen": picture "ModPui_Morwen.bmp"; null: none
    int px = 0, py = 0, plargeur = 0, phauteur = 0; // Photo
    int lignesLibelles;                  // caption table rows (15 or 31)
    std::span<const char* const> libelles; // UTF-8, "\n" for a line break
    std::span<const TDescGroupe> groupes;
    std::span<const TDescEntete> entetes;
    std::span<const TDescEntree> entrees; // one per input row of the model's table
    std::span<const TDescSortie> sorties; // one per output row
    int groupeAnalog = -1;               // hidden on the other modules; -1: never hidden
    bool photoEsclaveSeule = false;      // the picture shows on the other modules only
    bool sortiesAuChargement = false;    // output rows are set up by ChargeModule (kinds per module)
};

class TFramePuissance : public QFrame {
    Q_OBJECT
public:
    // The row controls, in table order.
    struct LigneEntree {
        const TRegleLigneEntree* regle = nullptr;
        const TDescEntree* desc = nullptr;
        QLabel* Texte = nullptr;
        QComboBox* Mode = nullptr;
        QLineEdit* Alias = nullptr;
    };
    struct LigneSortie {
        const TRegleLigneSortie* regle = nullptr;
        const TDescSortie* desc = nullptr;
        QLabel* Texte = nullptr;
        QComboBox* Mode = nullptr;
        QLineEdit* Alias = nullptr;
        QComboBox* Clign = nullptr;
        QCheckBox* Inv = nullptr;
        QCheckBox* Veille = nullptr;
        QCheckBox* CO = nullptr;
        QCheckBox* JN = nullptr;
        unsigned char NumSortiePse = 0; // 0 until ChargeModule
    };

    ~TFramePuissance() override;

    // The editor's calls: InitFrame once, ChargeModule once, SauveModule as often as needed.
    void InitFrame(int langue);
    virtual void ChargeModule(TModPui* module);
    virtual void SauveModule(TModPui* module);

    int Langue() const { return Langue_; }
    // The model's caption table, rows x 5 languages.
    TextTable Libelles;
    PowerStageEdit* Pse() const { return Pse_.get(); }

    // Working copies of the module's flashing signals, night mode and M_Power ratios.
    int S0_Tb = 0;
    unsigned char S0_TOn = 0, S0_TOff = 0;
    int S1_Tb = 0;
    unsigned char S1_TOn = 0, S1_TOff = 0;
    unsigned char Periode = 0, TOn = 0;
    unsigned char RatioJour = 0, RatioNuit = 0;

    // Scrolling link state (LabelFct2) and the shared day/night flag of lamp rows.
    bool LienDefilActif = false;
    bool JNDefilement = false;

    const QVector<LigneEntree>& Entrees() const { return entrees_; }
    const QVector<LigneSortie>& Sorties() const { return sorties_; }

public slots:
    // The flashing dialog; OK brings back the on and off counts only.
    void LabelClignotClick();
    // The night-mode dialog of the model (plain or advanced); OK brings back its values.
    void OuvreConfigJN();

protected:
    // The rows are the model's for the layout's type.
    TFramePuissance(QWidget* parent, const TModelePuissance& modele);
    // A family member drawn over rows of its own (a test's small model).
    TFramePuissance(QWidget* parent, const TModelePuissance& modele, const TReglesPuissance& regles);

    // Hooks for a model's own behaviour; each default applies the family rule.
    virtual void ChargeLibelles();
    virtual void InitAffichage();
    virtual void ChangeModeEntree(int ligne);
    virtual void ChangeModeSortie(int ligne);
    virtual void ChangeClign(int ligne);
    // A day/night box changed state (by the user or by code).
    virtual void ChangeJN(int ligne, bool coche);
    // Click on the active scrolling link; the sequence editor belongs to the models that
    // have channels.
    virtual void OuvreConfigDefil();

    // Family pieces a model's own load and save may call in its own order.
    void PrepareSorties(bool maitre);
    void ChargeEntree(TModPui* module, int ligne);
    void SauveEntree(TModPui* module, int ligne);
    void ChargeSortie(TModPui* module, int ligne);
    void SauveSortie(TModPui* module, int ligne);
    void ChargeReglages(TModPui* module);
    void SauveReglages(TModPui* module);
    // LabelFct2 becomes the scrolling link while an output row shows the scrolling mode.
    void MajLienDefilement();
    bool MontreDefilement(int ligne) const;

    // Combo item by text; a text the items lack leaves no selection.
    static void SelectionneTexte(QComboBox* combo, const QString& texte);
    QString TPse(int ligne) const;
    QString TLib(int ligne) const;
    QString TexteSource(const TSourceTexte& s) const;

    const TModelePuissance& modele_;
    // The model's rows, which modele_'s rows lay out.
    const TReglesPuissance& regles_;
    QVector<QGroupBox*> groupes_;
    QVector<QWidget*> conteneurs_;   // where each group's rows lie
    QVector<LigneEntree> entrees_;
    QVector<LigneSortie> sorties_;
    TImage* Photo = nullptr;
    TLabelLien* LabelClignot = nullptr;
    TLabelLien* LabelJN = nullptr;
    TLabelLien* LabelDefil = nullptr; // LabelFct2 of the models with scrolling channels
    TModPui* Module = nullptr;        // the module of ChargeModule, not owned
    bool Maitre = false;

private:
    void Construit();
    void InitSortiesLigne(int ligne, bool maitre);

    std::shared_ptr<PowerStageEdit> Pse_;
    int Langue_ = 0;
};
