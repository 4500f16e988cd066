// The keypad diagnostic frame family. Every keypad model shows its identity, a photograph
// with a pictogram and a pressed ring on each key and a lamp shape on each lamp, and turns
// a click on a lamp into a forcing request; a model describes its keys, lamps, click
// surfaces and captions in a table beside its class, and this base builds, resets, draws,
// blinks and wires them through the keypad view. A model's own class adds only what its
// table cannot say.
//
// Adding a model:
//   1. its table: TFrameDiag_<Model>::Modele() in App_dlgdiag_<model>.cpp returns a static
//      TModeleDiagClavier (photo and its box, pictogram kind, captions, then its keys, lamps,
//      click surfaces and labels), every field named; positions on a picture that
//      scripts/pictures/keypad_diagnostics.py draws come from DiagKeypadLayout.h;
//   2. its class: TFrameDiag_<Model> derives from TFrameDiagClavier, built from Modele(), and
//      overrides only the hooks for what the table cannot say (ChargeSpecifique,
//      InitSpecifique, MajSpecifique, AvantDemande);
//   3. its registration: one line in EnregistreFramesDiagProgramme (DiagFrameList.cpp) with
//      the type code, component-name prefix and state pages, through EntreeFrameDiagClavier.
#pragma once

#include "DiagFrames.h"
#include "TextTable.h"
#include "Widgets.h"

#include <QColor>
#include <QVector>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QTimer;
class TKeypadStageView;
class TModCde;

// Colours of the family's lamps.
namespace CouleursClavier {
inline const QColor Vert(0, 255, 0);
inline const QColor Rouge(255, 0, 0);
inline const QColor Ambre(254, 200, 31);
inline const QColor RougePale(255, 111, 111);
} // namespace CouleursClavier

enum class TPictos { Aucun, Rond, Carre }; // ".trm" keys, ".tcm" keys

// Geometry is given in the coordinates of the product picture, centres first: the base
// places each control over the picture as the picture is drawn in its box.
struct TDescAnneau {
    std::string anneau;      // "Shp_BP1"
    std::string image;       // "ImgT1", or empty for a key without pictogram (a sensor)
    int cx, cy;              // centre
    int l, h;                // ring size
    TShape::Kind forme;
    int plume;
    int index;               // entry of EtatTouches
    int position = -1;       // key position whose pictogram it shows; -1 none
    int il = 0, ih = 0;      // pictogram size (0: the ring's)
};

struct TDescLampe {
    std::string nom;         // "ShpLed_BP1"
    int cx, cy, l, h;
    TShape::Kind forme;
    int plume;
    int index;               // entry of EtatVoyants; -1: always drawn off
    QColor couleur;
    bool cligno = true;      // toggled by the blink timer while its flag is set
    bool parModele = false;  // drawn by the model's own refresh, not the family's
};

// A click surface lies on the lamp of the same name (without its "Img" prefix) and asks
// for the lamp it names, at that lamp's index.
struct TDescClic {
    std::string surface;     // "ImgShpLed_BP1_2"
    std::string lampe;       // lamp passed to the view: "ShpLed_BP1"
    int l = 14, h = 14;
};

struct TDescLibelle {
    std::string nom;         // "LblBackLight"
    int x, y, l, h;          // frame coordinates
    int ligne;               // row of the frame's own text table
    bool titre = false;      // bold Georgia 19 px, centred
};

// A model's table names the photo and its box; its lists are filled after, most of them
// in loops over the keys.
struct TModeleDiagClavier {
    const char* photoNom;    // "PhotoKesta"
    const char* photo;       // "Images\\Products\\ModCde_Kesta.bmp"
    int px, py, pl, ph;      // the photo's box
    TPictos pictos;
    std::vector<const char*> textes{};    // rows of the frame's own table (8 rows)
    std::vector<TDescAnneau> anneaux{};
    std::vector<TDescLampe> lampes{};
    std::vector<TDescClic> clics{};
    std::vector<TDescLibelle> libelles{};
};

class TFrameDiagClavier : public TFrameDiagModule {
    Q_OBJECT
public:
    static constexpr int NbIndex = 42;

    void InitFrame(int langue, std::atomic<std::uint8_t>* marche, std::atomic<std::uint8_t>* arret);
    void ChargeModule(Component* module) override;
    void InitAffichage() override;
    void MajAffichageEtat(const TEtatDiagnostic& etat) override;
    void MajAffichage(const std::uint8_t* liaisonOk, const std::uint8_t* presence, const std::uint8_t* touches,
                      const std::uint8_t* voyants);

    TextTable Textes{8};
    std::uint8_t ClignoLeds[NbIndex] = {};
    int Langue = 0;
    TModCde* Module = nullptr;

    QGroupBox* GrpDescModule = nullptr;
    QLabel* LblDiagNonDispo = nullptr;
    TImage* Img_LogoKorv = nullptr;
    TImage* Photo = nullptr;
    QTimer* TimerLedCligno = nullptr;
    QTimer* TimerClignoDiag = nullptr;

    // The view every frame of the program draws through; the newest replaces the former.
    static std::shared_ptr<TKeypadStageView> VueClavier;

    TShape* Lampe(const std::string& nom) const;
    TShape* Anneau(const std::string& nom) const;

public slots:
    void TimerLedClignoTimer();
    void TimerClignoDiagTimer();

protected:
    TFrameDiagClavier(QWidget* parent, const TModeleDiagClavier& modele);

    // Hooks for what a model's table cannot say.
    virtual void ChargeSpecifique() {}
    virtual void InitSpecifique() {}
    virtual void MajSpecifique(const std::uint8_t* voyants) { (void)voyants; }
    virtual void AvantDemande(int index) { (void)index; }

    // Where a point of the product picture stands on the frame.
    QPoint SurPhoto(int x, int y) const;
    void Demande(const TDescClic& clic);
    int IndexDe(const TShape* lampe) const;
    QColor CouleurDe(const TShape* lampe) const;

    const TModeleDiagClavier& modele_;
    std::atomic<std::uint8_t>* marche_ = nullptr;
    std::atomic<std::uint8_t>* arret_ = nullptr;
    QVector<TShape*> anneaux_;
    QVector<TImage*> images_;
    QVector<TShape*> lampes_;

private:
    void Construit();
    void Place();

    QLabel* titres_[4] = {};
    QLabel* valeurs_[4] = {};
    QVector<TImage*> surfaces_;
};

// The registry entry of a keypad diagnostic frame class.
template <class F>
TFrameDiagEntree EntreeFrameDiagClavier(const char* prefixe, unsigned char masque)
{
    TFrameDiagEntree e;
    e.prefixe = prefixe;
    e.masquePages = masque;
    e.cree = [](QWidget* fenetre, int langue, TEtatDiagnostic& etat) -> TFrameDiagModule* {
        auto* f = new F(fenetre);
        f->InitFrame(langue, etat.DemandesMarche, etat.DemandesArret);
        return f;
    };
    return e;
}
