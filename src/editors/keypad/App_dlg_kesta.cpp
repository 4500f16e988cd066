/*
 * Builds the layout tables of two keypad pages, Kesta and Sorvel, and hands each one to the shared
 * TFrameClavier base, which drives the page from it. A table describes the photo area and file,
 * the marker shapes, the groups that hold the edit rows, and every key and lamp with its position
 * byte in the module and the point of its marker on the photo. Each table is built once, on the
 * first call of its Table(), and every frame of that kind gets the same instance.
 */
#include "App_dlg_kesta.h"

#include "KeypadStageEdit.h"


namespace {

const QColor kRouge(255, 0, 0);

// Six round keys share marker 0. The single lamp is given marker -1 rather than an index into
// marqueurs, and it sits at module position 7.
TModeleClavier TableKesta()
{
    TModeleClavier m{
        .nom = "Kesta",
        .carre = false,
        .photo = QRect(140, 100, 400, 300),
        .fichierPhoto = "ModCde_Kesta.bmp",
        .tailleImage = QSize(61, 61),
        .marqueurs = {{.nom = "MarqueurToucheKesta", .forme = TShape::Kind::Circle, .epaisseur = 6, .couleur = kRouge,
                       .taille = QSize(69, 69)}},
        .conteneurs = {
            {.nom = "GrpBoxVoyants", .groupe = true, .rect = QRect(5, 412, 240, 56), .colonnes = 1,
             .largeurLibelle = 62, .largeurEdit = 140},
            {.nom = "GrpBoxTouches", .groupe = true, .rect = QRect(255, 412, 385, 100), .colonnes = 2,
             .largeurLibelle = 62, .largeurEdit = 110},
        },
        .voyants = {{.numero = 1, .position = 7, .marqueur = -1, .conteneur = 0}},
        .grille = QRect(655, 10, 82, 626),
        .nomTexteVoyant = "TextKestaV",
        .nomAliasVoyant = "AliasKestaV",
    };
    // UI key -> Position, marker point.
    const int pos[6] = {4, 2, 0, 5, 3, 1};
    // Key n takes column (n-1)%3, the top row for keys 1 to 3 and the bottom row for keys 4 to 6,
    // and its position comes from pos. For example, key 4 gets position pos[3]=5 and point (204,
    // 285).
    const int xs[3] = {204, 307, 408};
    for (int n = 1; n <= 6; ++n)
        m.touches.push_back({.numero = n, .position = static_cast<unsigned char>(pos[n - 1]), .marqueur = 0,
                             .point = QPoint(xs[(n - 1) % 3], n <= 3 ? 180 : 285), .picto = true, .conteneur = 1});
    return m;
}

TModeleClavier TableSorvel()
{
    TModeleClavier m{
        .nom = "Sorvel",
        .carre = true,
        .photo = QRect(20, 100, 600, 220),
        .fichierPhoto = "ModCde_Sorvel.bmp",
        .tailleImage = QSize(49, 34),
        .marqueurs = {
            {.nom = "MarqueurToucheSorvel", .forme = TShape::Kind::RoundRect, .epaisseur = 3, .couleur = kRouge,
             .taille = QSize(57, 42)},
            {.nom = "MarqueurVoyantSorvel", .image = true, .picture = "Top.bmp", .forme = TShape::Kind::Rectangle,
             .taille = QSize(39, 40)},
        },
        .conteneurs = {
            {.nom = "GrpBoxVoyants", .groupe = true, .rect = QRect(5, 335, 180, 100), .colonnes = 1,
             .largeurLibelle = 62, .largeurEdit = 90},
            {.nom = "GrpBoxTouches", .groupe = true, .rect = QRect(195, 335, 448, 175), .colonnes = 3,
             .largeurLibelle = 62, .largeurEdit = 72},
        },
        .grille = QRect(650, 10, 92, 626),
    };
    // The 18 keys fill a 6 by 3 grid in order, with positions 0 to 17. For example, key 8 gets x
    // xs[7%6]=114, y ys[7/6]=200 and position 7.
    const int xs[6] = {54, 114, 172, 231, 290, 349};
    const int ys[3] = {154, 200, 246};
    for (int n = 1; n <= 18; ++n)
        m.touches.push_back({.numero = n, .position = static_cast<unsigned char>(n - 1), .marqueur = 0,
                             .point = QPoint(xs[(n - 1) % 6], ys[(n - 1) / 6]), .picto = true, .conteneur = 1});
    const int xv[3] = {419, 481, 539};
    // Lamps 1 to 3 take positions 18 to 20, straight after the last key position 17. They share
    // the image marker 1 and the row y 172.
    for (int n = 1; n <= 3; ++n)
        m.voyants.push_back({.numero = n, .position = static_cast<unsigned char>(17 + n), .marqueur = 1,
                             .point = QPoint(xv[n - 1], 172), .conteneur = 0});
    return m;
}

} // namespace

// A function-local static is built on the first call and then lives to the end of the program, so
// the reference the base keeps stays valid.
const TModeleClavier& TFrameKesta::Table()
{
    static const TModeleClavier t = TableKesta();
    return t;
}

TFrameKesta::TFrameKesta(QWidget* owner) : TFrameClavier(owner, Table()) {}

const TModeleClavier& TFrameSorvel::Table()
{
    static const TModeleClavier t = TableSorvel();
    return t;
}

TFrameSorvel::TFrameSorvel(QWidget* owner) : TFrameClavier(owner, Table()) {}
