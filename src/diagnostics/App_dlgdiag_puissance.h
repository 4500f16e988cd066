// The power-module diagnostic frame family (and the Ostrel module's frame, built the same
// way): one base that builds the controls, draws the identity, the input and output rows,
// forces outputs and marks a row's pins, all from the model's table beside its class.
// Each model's class holds only what its table cannot say.
//
// Every frame owns its own TPowerStageView, built with the window's language.
//
// Adding a model:
//   1. its table: TFrameDiag_<Model>::Modele() in App_dlgdiag_<model>.cpp returns a static
//      TModeleDiag (form name, connector picture, captions, groups, input and output rows,
//      markers), every field named; a row its class treats specially says so in the table
//      (a TRoleSortieDiag, TDessinSortie::Special, an image), never by its number in code;
//   2. its class: TFrameDiag_<Model> derives from TFrameDiagPuissance, built from Modele(),
//      and overrides only the hooks for what the table cannot say (InitAffichageSpecifique,
//      MajSpecifique, Forcage, AvantReperes...);
//   3. its registration: one line in EnregistreFramesDiagProgramme (DiagFrameList.cpp) with
//      the module class, type code, component-name prefix and state pages, through
//      Puissance<TFrameDiag_<Model>>, which says whether the frame forces outputs and keeps
//      the coding byte.
#pragma once

#include "DiagFrames.h"
#include "PowerStageView.h"
#include "TextTable.h"

#include <QPoint>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TImage;
class TModCde;
class TModPui;

// Volts and temperature texts of an analog value: always a comma and at most two decimals,
// cut, not rounded, whatever the machine's locale ("0,66V", "13V", "0,5°C", "-30°C").
QString TexteVolts(std::uint16_t brut);
QString TexteTemperature(std::uint16_t brut);

// Where a row's name comes from.
enum class TSourceDiag : std::uint8_t { EntLog, EntAnalog, Aucune };

// How an input row's state is drawn from the decoded state (S entries, A analog values,
// T key states).
enum class TRegleEntree : std::uint8_t {
    Moins,      // code 2 when S[a]
    Plus,       // code 1 when S[a]
    MoinsPlus,  // code 2 when S[a], plus 1 when S[b]
    Active,     // code 4 when S[a]
    Pedale,     // code 8 when S[a], else 16
    Tension,    // text: own row b when S[a], else own row b + 1
    Batterie,   // text: band of S[4], S[5], S[6]; own rows a (none) to a + 4 (fault)
    Volts,      // volts text of A[a]
    Temperature, // temperature text of A[a]
    Touche,     // code 2 when T[a]
};

// How an output row is drawn; flags of entry e (and e2) of the decoded state.
enum class TDessinSortie : std::uint8_t {
    Codage,          // old coding flags 1, 2, 3; new coding flags 1, 4, 5
    CodageModule0,   // the same; under the new coding drawn for module 0 only
    CodageAdresse92, // the same; under the new coding the button only at I2C address 92
    CO,              // 50 mA output: flag 1, both codings
    Rev,             // Codage, with a direction from flag 1 of e2
    CORev,           // CO, with a direction from flag 1 of e2
    Relevage,        // lifting drive: up channel e, down channel e2
    Special,         // drawn by the model's own class
};

// What a model's own class does with an output row besides the family's drawing.
enum class TRoleSortieDiag : std::uint8_t {
    Aucun,
    ModePanneau, // a display mode of the message panel: forcing it stops the other modes
    TestPanneau, // the panel test, a display mode too: forced on, it sends the user to the panel
};

struct TGroupeDiag {
    int x = 0, y = 0, w = 0, h = 0;
    int premiere = 50; // top of the first row inside the group
    bool Existe() const { return w > 0; }
};

struct TLigneEntreeDiag {
    const char* nom; // LblTitre_<nom>, LblNom_<nom>, LblEtat_<nom>, BtnShow_<nom>
    int groupe;      // 0 inputs, 1 analog inputs, 2 lifting drive
    int rang;        // row in its group
    TSourceDiag source;
    int position;
    int titre;       // own text row
    int suffixe = 0; // characters dropped from a logical input's name
    TRegleEntree regle;
    int a;
    int b = 0;
    const char* reperes = nullptr; // markers of its locate button (space separated); null: none
    const char* nomEtat = nullptr; // state label when it does not follow the row's name
    bool sansNom = false;          // no name label
    int image = 0;                 // picture its pin is on: 0 the one shown, 1 or 2
};

struct TLigneSortieDiag {
    const char* nom; // LblTitre_<nom>, LblNom_<nom>, ShpEtat_<nom>, LblEtat_<nom>, BpOnOff_<nom>, BtnShow_<nom>
    int rang;
    int position; // model output
    int titre;    // own text row
    TDessinSortie dessin;
    int entree;
    int entree2 = -1;              // second entry of the Rev, CORev and Relevage drawings
    int index;                     // forcing request index; -1: the button does nothing
    const char* reperes = nullptr; // markers of its locate button; null: none
    int image = 0;                 // picture its pins are on: 0 the one shown, 1 or 2
    TRoleSortieDiag role = TRoleSortieDiag::Aucun;
};

// A group left out of a model's table does not exist.
struct TModeleDiag {
    const char* objet;      // form name, e.g. "FrameDiag_Morwen"
    const char* connecteur; // connector picture in Images\Diag\ (the first one)
    int nbTextes;
    std::vector<std::pair<int, const char*>> textes;
    bool codage;            // keeps the window's output-coding byte
    bool moduleCde = false; // a keypad-bus module (TModCde)
    QSize taille{910, 655};
    TGroupeDiag desc{}, entrees{}, analog{}, sorties{}, relevage{};
    QPoint logo;
    QRect image;
    std::vector<TLigneEntreeDiag> lignesEntrees{};
    std::vector<TLigneSortieDiag> lignesSorties{};
    std::vector<const char*> marqueurs{};
};

class TFrameDiagPuissance : public TFrameDiagModule {
    Q_OBJECT
public:
    TFrameDiagPuissance(QWidget* parent, const TModeleDiag& modele);
    ~TFrameDiagPuissance() override;

    // `marche`, `arret` and `codage` may be null (frames that force nothing, or keep no
    // coding byte).
    void InitFrame(int langue, TEtatDiagnostic::Octet* marche, TEtatDiagnostic::Octet* arret,
                   TEtatDiagnostic::Octet* codage);
    void ChargeModule(Component* module) override;
    void InitAffichage() override;
    void MajAffichage(const TEtatDiagnostic::Octet* liaisonOk, const TEtatDiagnostic::Octet* presence,
                      const std::uint8_t* defauts, const std::uint8_t* etats, const std::uint16_t* analog,
                      const std::uint8_t* touches = nullptr);
    void MajAffichageEtat(const TEtatDiagnostic& etat) override;

    // Hides every marker; answers true when `sender` is the locate button already shown
    // (its markers stay hidden).
    bool MasqueReperes(QObject* sender);

    TextTable Textes;
    int Langue = 0;
    Component* Module = nullptr;
    TPowerStageView* Vue() const { return vue_.get(); }
    QToolButton* DernierRepere = nullptr;
    TImage* Img_LogoKorv = nullptr;
    TImage* Img_AffConn = nullptr;

    template <class T>
    T* Controle(const QString& nom) const { return findChild<T*>(nom); }
    QLabel* Label(const QString& nom) const;
    QPushButton* Bouton(const QString& nom) const;

protected:
    // What a model draws itself, after the table's rows (the reset, then the live display).
    virtual void InitAffichageSpecifique() {}
    virtual void MajSpecifique(const std::uint8_t* defauts, const std::uint8_t* etats, const std::uint16_t* analog) {}
    // A click on the forcing button of output row `ligne`.
    virtual void Forcage(int ligne, QObject* sender);
    // A locate button of an output row about to show its markers.
    virtual void AvantReperes(int ligne) {}
    // The same for an input row.
    virtual void AvantReperesEntree(const TLigneEntreeDiag& ligne) {}
    // The locate buttons of the lifting drive's up (true) and down directions.
    virtual void ReperesRelevage(bool montee) {}

    QString Texte(int ligne) const { return Textes.Get(ligne, Langue); }
    std::uint8_t Identifiant() const;
    std::uint8_t AdresseI2C() const;
    TModPui* Pui() const;
    TModCde* Cde() const;
    bool Codage() const { return codage_ && codage_->load() != 0; }
    QPushButton* CreeBouton(QWidget* parent, const QString& nom, int x, int y, int w, int h);
    void ChargeImage(TImage* image, const std::string& fichier);

    const TModeleDiag& modele_;
    TEtatDiagnostic::Octet* marche_ = nullptr;
    TEtatDiagnostic::Octet* arret_ = nullptr;
    TEtatDiagnostic::Octet* codage_ = nullptr;

private:
    // The controls of a row, found by name once: the frame is redrawn several times a
    // second. A model's class may rename or drop a control while it is built, so they are
    // looked up at the first drawing, and a control freed later reads as none.
    struct ControlesEntree {
        QPointer<QLabel> titre, nom, etat;
    };
    struct ControlesSortie {
        QPointer<QLabel> titre, nom, etat, sens;
        QPointer<QWidget> forme;
        QPointer<QPushButton> bouton, boutonSens;
    };
    struct Controles {
        QPointer<QLabel> id, adresse, userName, genericName;
        QPointer<QLabel> montee, descente;
        QPointer<QPushButton> boutonMontee, boutonDescente;
        std::vector<ControlesEntree> entrees;
        std::vector<ControlesSortie> sorties;
    };

    void Construit();
    void InitLibelles();
    const Controles& Ctl();
    QString NomEntree(const TLigneEntreeDiag& l) const;
    QString NomSortie(int position) const;
    void DessineSortie(const TLigneSortieDiag& l, const ControlesSortie& c, const std::uint8_t* d);
    void MontreReperes(const char* reperes);

    std::unique_ptr<TPowerStageView> vue_;
    std::vector<QWidget*> marqueurs_;
    std::unique_ptr<Controles> controles_;
};
