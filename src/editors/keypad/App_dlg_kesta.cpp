#include "App_dlg_kesta.h"

#include "KeypadStageEdit.h"


namespace {

const QColor kRouge(255, 0, 0);

TModeleClavier TableKesta()
{
    TModeleClavier m;
    m.nom = "Kesta";
    m.carre = false;
    m.photo = QRect(140, 100, 400, 300);
    m.fichierPhoto = "ModCde_Kesta.bmp";
    m.tailleImage = QSize(61, 61);
    m.marqueurs = {{"MarqueurToucheKesta", false, nullptr, TShape::Kind::Circle, 6, kRouge, QColor(), QSize(69, 69), {}}};
    m.conteneurs = {
        {"GrpBoxVoyants", true, QRect(5, 412, 240, 56), 1, 0, 62, 140},
        {"GrpBoxTouches", true, QRect(255, 412, 385, 100), 2, 0, 62, 110},
    };
    // UI key -> Position, marker point.
    const int pos[6] = {4, 2, 0, 5, 3, 1};
    const int xs[3] = {204, 307, 408};
    for (int n = 1; n <= 6; ++n)
        m.touches.push_back({n, static_cast<unsigned char>(pos[n - 1]), 0, QPoint(xs[(n - 1) % 3], n <= 3 ? 180 : 285),
                             true, 1});
    m.voyants = {{1, 7, -1, QPoint(), false, 0}};
    m.nomTexteVoyant = "TextKestaV";
    m.nomAliasVoyant = "AliasKestaV";
    m.grille = QRect(655, 10, 82, 626);
    return m;
}

TModeleClavier TableSorvel()
{
    TModeleClavier m;
    m.nom = "Sorvel";
    m.carre = true;
    m.photo = QRect(20, 100, 600, 220);
    m.fichierPhoto = "ModCde_Sorvel.bmp";
    m.tailleImage = QSize(49, 34);
    m.marqueurs = {
        {"MarqueurToucheSorvel", false, nullptr, TShape::Kind::RoundRect, 3, kRouge, QColor(), QSize(57, 42), {}},
        {"MarqueurVoyantSorvel", true, "Top.bmp", TShape::Kind::Rectangle, 0, QColor(), QColor(), QSize(39, 40), {}},
    };
    m.conteneurs = {
        {"GrpBoxVoyants", true, QRect(5, 335, 180, 100), 1, 0, 62, 90},
        {"GrpBoxTouches", true, QRect(195, 335, 448, 175), 3, 0, 62, 72},
    };
    const int xs[6] = {54, 114, 172, 231, 290, 349};
    const int ys[3] = {154, 200, 246};
    for (int n = 1; n <= 18; ++n)
        m.touches.push_back({n, static_cast<unsigned char>(n - 1), 0, QPoint(xs[(n - 1) % 6], ys[(n - 1) / 6]), true, 1});
    const int xv[3] = {419, 481, 539};
    for (int n = 1; n <= 3; ++n)
        m.voyants.push_back({n, static_cast<unsigned char>(17 + n), 1, QPoint(xv[n - 1], 172), false, 0});
    m.grille = QRect(650, 10, 92, 626);
    return m;
}

} // namespace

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
