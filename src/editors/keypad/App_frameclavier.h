// The keypad frame family: one editing page per keypad module. Every member shows the
// keypad's photo with its key pictures, one alias edit per key and lamp, a scrolling grid of
// pictograms that the user drags onto the keys, and a marker that frames the key or lamp
// whose alias has the focus. What differs between the models (which keys and lamps, where
// their markers go, the photo, the pictogram shape, the layout of the rows) is the model's
// table; a model's own class adds only what a table cannot say.
//
// Adding a model takes three pieces:
// - its table, in the model's unit: a function that builds the TModeleClavier, every field
//   named where it is given (the key and lamp rows often pushed by loops over the photo's
//   coordinates), kept in a function-local static behind the class's Table(). A lamp the
//   code must find again carries a TRoleVoyant that the code asks the table for
//   (NumerosVoyants), never a lamp number written in the code;
// - its class, derived from TFrameClavier and built with Table(), overriding InitFrame,
//   ChargeModule, SauveModule or InitCaptions only for what the table cannot say;
// - its registration, one line in the program's list of frames under the module's type code:
//   EntreeFrame<TFrameX, TModCde>("Prefixe_", TPageEditeur::Commande); the table's `carre`
//   chooses the square-key pictograms.
#pragma once

#include <QLabel>
#include "EditorFrames.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTableWidget>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "NameValidator.h"
#include "Widgets.h"

class KeypadStageEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class TConfig_Etendu;
class TListesElement;
class TModCde;

// Where a row of aliases is laid out: a group box or a plain panel of the frame, with its
// rows filled column by column.
struct TConteneurClavier {
    const char* nom;
    bool groupe;        // a titled group box (else a panel without border)
    QRect rect;
    int colonnes;
    int premiereLigne = 0; // rows left free at the top for the model's own controls
    int largeurLibelle;
    int largeurEdit;
};

// A marker shape or image drawn over the photo.
struct TMarqueurClavier {
    const char* nom;
    bool image = false;            // an arrow picture (a lamp marker) rather than a shape
    const char* picture = nullptr; // for an image: its file in Images\Icons\ .
    TShape::Kind forme;
    int epaisseur = 0;             // a shape's pen
    QColor couleur = {};
    QColor remplissage = {};       // invalid: no fill
    QSize taille;
    QPoint place = {};             // where the form places it, for markers shown without a point
};

// What other code looks a lamp row up for, rather than by its number.
enum class TRoleVoyant {
    Aucun,
    BarGraphe,      // taken by the temperature bar graph while it is on
    Retroeclairage, // may be given over to the pad's back-lighting
    FacadeSeule,    // there only when the module is mounted in a panel
    BoitierSeul,    // there only when the module is in its housing
};

// One key or lamp row: UI number n (edit "AliasT<n>" or "AliasV<n>"), the Position of the
// module's key or lamp it edits, its marker and where the marker goes (fixe: shown where
// the form places it), and for keys whether it carries a pictogram.
struct TLigneClavier {
    int numero;
    unsigned char position;
    int marqueur;        // index in the model's markers; -1 for none
    QPoint point = {};
    bool picto = false;
    int conteneur;       // index in the model's containers
    bool fixe = false;
    TRoleVoyant role = TRoleVoyant::Aucun;
};

struct TModeleClavier {
    const char* nom;            // "Kesta": names "PhotoKesta", the photo "ModCde_Kesta.bmp"
    bool carre;                 // square-key pictograms (".tcm", grid "DrawGridTc")
    QRect photo;
    const char* fichierPhoto;   // loaded at InitFrame; null when the model chooses later
    QSize tailleImage;          // key picture, centred in its marker
    std::vector<TMarqueurClavier> marqueurs;
    std::vector<TConteneurClavier> conteneurs;
    std::vector<TLigneClavier> touches = {}; // often filled by a loop after the rest
    std::vector<TLigneClavier> voyants = {};
    QRect grille;
    // Names of the lamp row controls when they differ from "TextV<n>" / "AliasV<n>".
    const char* nomTexteVoyant = nullptr; // e.g. "TextKestaV" for "TextKestaV1"
    const char* nomAliasVoyant = nullptr;

    // The UI numbers of the lamp rows with that role, in table order.
    std::vector<int> NumerosVoyants(TRoleVoyant role) const;
};

// The pictogram grid: one column, one picture per row. A press on a row remembers it and
// starts a drag once the mouse has moved 2 pixels.
class TDrawGridPicto : public QTableWidget {
    Q_OBJECT
public:
    TDrawGridPicto(QWidget* parent, QSize cellule);

    void SetImages(const QList<QPixmap>* images);
    const QList<QPixmap>* Images() const { return images_; }
    QSize Cellule() const { return cellule_; }

signals:
    // The row under a mouse press (DrawGridMouseDown).
    void appuye(int ligne);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const QList<QPixmap>* images_ = nullptr;
    QSize cellule_;
    QPoint depart_;
    bool appui_ = false;
};

// A key picture on the photo, which accepts pictograms dropped from the grid.
class TImageTouche : public TImage {
    Q_OBJECT
public:
    using TImage::TImage;

signals:
    void survol(QObject* source, bool* accepte);
    void depot(QObject* source);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

class TFrameClavier : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTagGrille = 10;

    ~TFrameClavier() override;

    // The pictogram list and its name array (entry i: the file name of picture i, with its
    // extension); neither is owned.
    virtual void InitFrame(int langue, const QList<QPixmap>* images, const QStringList* noms);
    // From the editor: the pictures of the model's key shape.
    void InitDepuisEditeur(const TContexteFrames& c)
    {
        InitFrame(c.langue, modele_.carre ? c.touchesCarrees : c.touchesRondes,
                  modele_.carre ? c.nomsCarrees : c.nomsRondes);
    }
    // Fills the frame from the module and answers its Identifiant.
    virtual unsigned char ChargeModule(TModCde* module);
    virtual void SauveModule(TModCde* module);

    unsigned char Identifiant = 0;
    int IndexPicto = -1;
    QStringList NomsPictos; // one per pictogram key, in the order of the model's key table

    // Drag and drop, also reachable without a mouse.
    bool ImageDragOver(QObject* source) const;
    void ImageDragDrop(QWidget* cible, QObject* source);
    void DrawGridMouseDown(int ligne);

    const TModeleClavier& Modele() const { return modele_; }
    QLineEdit* AliasTouche(int n) const;
    QLineEdit* AliasVoyant(int n) const;
    QLabel* TexteVoyant(int n) const;
    TImageTouche* ImageTouche(int n) const;
    TDrawGridPicto* Grille() const { return grille_; }
    TImage* Photo() const { return photo_; }
    QWidget* Marqueur(int i) const { return marqueurs_.at(i); }
    QWidget* Conteneur(const char* nom) const;

protected:
    TFrameClavier(QWidget* owner, const TModeleClavier& modele);

    // The keypad edit helper every keypad page shares; its texts depend on no page.
    KeypadStageEdit* StageEdit() const { return stage_.get(); }

    // Loads "Images\Products\<fichier>" into the photo when it exists.
    void ChargePhoto(const char* fichier);
    // Loads the pictogram of a key row into its picture, by content; a name that is not a
    // plain file name, or a missing file, leaves the picture as it is.
    void ChargeImageTouche(int ligne);
    // Greys out (or restores) a lamp row: label grey and edit disabled and tinted.
    void RendVoyantDisponible(int n, bool disponible);
    virtual void InitCaptions();
    // Row whose key carries the given UI number; -1 when none.
    int LigneTouche(int numero) const;
    int LignePicto(int numero) const; // index in NomsPictos, -1 for keys without one

    bool eventFilter(QObject* watched, QEvent* event) override;

    int langue_ = 0;
    const QList<QPixmap>* images_ = nullptr;
    const QStringList* noms_ = nullptr;

private:
    std::shared_ptr<KeypadStageEdit> stage_;
    void Construit();
    void FocusAlias(QObject* edit, bool entre);

    const TModeleClavier& modele_;
    TImage* photo_ = nullptr;
    TDrawGridPicto* grille_ = nullptr;
    std::vector<QWidget*> conteneurs_;
    std::vector<QWidget*> marqueurs_;
    std::vector<QLabel*> textesT_;
    std::vector<QLineEdit*> aliasT_;
    std::vector<TImageTouche*> imagesT_;
    std::vector<QLabel*> textesV_;
    std::vector<QLineEdit*> aliasV_;
};

// Colour of a greyed-out edit (14736088).
QColor CouleurIndisponible();
// An alias edit: printable ASCII only, at most 16 characters typed.
QLineEdit* NouvelAlias(QWidget* parent, const QString& nom);
