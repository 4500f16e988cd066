/*
 * Builds and drives a power-module diagnostic frame entirely from a TModeleDiag table. In the
 * constructor, Construit creates the groups, rows, forcing and locate buttons, pictures and
 * markers, and later code finds each of them by object name. InitFrame must run before any display
 * call: it creates vue_, stores the shared start, stop and coding flag arrays, loads the texts and
 * pictures, and sets the captions. ChargeModule then sets Module and draws the initial state. Each
 * update goes through MajAffichage. When the link or the module is absent it redraws the initial
 * state. Otherwise it draws inputs by their rule and outputs by their drawing kind, then calls
 * MajSpecifique.
 */
#include "App_dlgdiag_puissance.h"

#include "ModelText.h"

#include "Pictures.h"
#include "Pl_ModCde.h"
#include "Pl_ModPui.h"
#include "Widgets.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

// The number as general text (up to 15 significant digits), a comma as the decimal
// separator, cut two characters after it.
QString TexteNombre(double v)
{
    // The digits are cut, not rounded. Worked example: 12.3456 becomes "12,3456" and then "12,34";
    // a whole number such as 5 has no comma and stays "5". When 'g' falls into exponent form, the
    // fixed two-decimal form is used instead, so 0.00001 gives "0,00".
    QString t = QString::number(v, 'g', 15);
    if (t.contains(QLatin1Char('e')))
        t = QString::number(v, 'f', 2);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    const qsizetype virgule = t.indexOf(QLatin1Char(','));
    if (virgule >= 0)
        t.truncate(virgule + 3);
    return t;
}

QStringList Noms(const char* reperes)
{
    // A null list gives no names. Repeated spaces produce no empty names.
    return reperes ? QString::fromLatin1(reperes).split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList();
}

QLabel* NouveauLabel(QWidget* parent, const QString& nom, int x, int y, int w, int h)
{
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    l->setGeometry(x, y, w, h);
    return l;
}

// A row title, right-aligned against its name, in a type small enough for the longest.
QLabel* Titre(QWidget* parent, const QString& nom, int x, int y, int w)
{
    // 18 px high with 11-px type, the same height as the name and state labels beside it.
    QLabel* l = NouveauLabel(parent, nom, x, y, w, 18);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = l->font();
    f.setPixelSize(11);
    l->setFont(f);
    return l;
}

// A column head: small bold type, so the longest heads fit their column.
void Entete(QLabel* l)
{
    QFont f = l->font();
    f.setBold(true);
    f.setPixelSize(11);
    l->setFont(f);
}

QToolButton* NouveauRepere(QWidget* parent, const QString& nom, int x, int y)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(nom);
    // 20 high: the last row's button stays clear of its group's bottom line.
    b->setGeometry(x, y, 26, 20);
    b->setAutoRaise(true);
    b->setText(QStringLiteral("?"));
    b->setFocusPolicy(Qt::NoFocus);
    // The icon is set only when the picture loads; otherwise the button keeps its "?" text.
    const QPixmap p = LoadProgramPicture("Images\\Icons\\ShowDir.bmp");
    if (!p.isNull())
        b->setIcon(QIcon(p));
    return b;
}

} // namespace

QString TexteVolts(std::uint16_t brut)
{
    // Worked example: a raw value of 1000 gives (59000 + 1372) / 2048 = 29.478..., shown as
    // "29,47V". A raw value of 0 still shows "0,66V".
    return TexteNombre((brut * 59.0 + 1372.0) / 2048.0) + QStringLiteral("V");
}

QString TexteTemperature(std::uint16_t brut)
{
    // Each step of the raw value is half a degree, and 560 reads 0. Worked example: 600 gives
    // "20°C", 561 gives "0,5°C" and 500 gives "-30°C".
    return TexteNombre((static_cast<double>(brut) - 560.0) * 0.5) + QStringLiteral("°C");
}

// Construit runs inside the base constructor, so virtual calls there reach only this class.
// Subclass constructors run afterwards and can rename, move or delete the widgets it built.
TFrameDiagPuissance::TFrameDiagPuissance(QWidget* parent, const TModeleDiag& modele)
    : TFrameDiagModule(parent), Textes(modele.nbTextes), modele_(modele)
{
    Construit();
}

TFrameDiagPuissance::~TFrameDiagPuissance() = default;

QLabel* TFrameDiagPuissance::Label(const QString& nom) const
{
    return findChild<QLabel*>(nom);
}

QPushButton* TFrameDiagPuissance::Bouton(const QString& nom) const
{
    return findChild<QPushButton*>(nom);
}

QPushButton* TFrameDiagPuissance::CreeBouton(QWidget* parent, const QString& nom, int x, int y, int w, int h)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(nom);
    b->setGeometry(x, y, w, h);
    b->setText(QStringLiteral("Marche forcée"));
    b->setFocusPolicy(Qt::NoFocus);
    // A key press in the window must never force an output.
    b->setAutoDefault(false);
    QFont f = b->font();
    f.setPixelSize(11);
    b->setFont(f);
    return b;
}

void TFrameDiagPuissance::Construit()
{
    setObjectName(QString::fromLatin1(modele_.objet));
    setGeometry(0, 0, modele_.taille.width(), modele_.taille.height());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // A group the model leaves out yields null, and each later step checks for null, so a frame
    // can have any subset of the groups.
    auto groupe = [this](const char* nom, const TGroupeDiag& g) -> QGroupBox* {
        if (!g.Existe())
            return nullptr;
        auto* box = new QGroupBox(this);
        box->setObjectName(QString::fromLatin1(nom));
        box->setGeometry(g.x, g.y, g.w, g.h);
        return box;
    };
    QGroupBox* desc = groupe("GrpDescModule", modele_.desc);
    if (desc) {
        // Four rows at y = 22, 42, 62 and 82. InitLibelles and Ctl look these labels up by the
        // names Lbl<n>_Titre and Lbl<n>_Value.
        int y = 22;
        for (const char* n : {"Id", "AdrI2C", "UserLabel", "GenericLabel"}) {
            NouveauLabel(desc, QStringLiteral("Lbl%1_Titre").arg(QLatin1String(n)), 8, y, 110, 18);
            NouveauLabel(desc, QStringLiteral("Lbl%1_Value").arg(QLatin1String(n)), 118, y, 100, 18);
            y += 20;
        }
    }
    // The array order (inputs, analog, lift) is the meaning of an input row's groupe, which is
    // used directly as the index, so it must be 0, 1 or 2.
    QGroupBox* groupes[3] = {groupe("GrpEntrees", modele_.entrees), groupe("GrpEntreesAnal", modele_.analog),
                             groupe("GrpRelevage", modele_.relevage)};
    const TGroupeDiag* places[3] = {&modele_.entrees, &modele_.analog, &modele_.relevage};
    const char* suffixes[3] = {"", "Anal", "Rel"};
    for (int g = 0; g < 3; ++g) {
        if (!groupes[g])
            continue;
        const QString s = QString::fromLatin1(suffixes[g]);
        Entete(NouveauLabel(groupes[g], QStringLiteral("LblTitreNomEntree") + s, 80, 22, 148, 18));
        Entete(NouveauLabel(groupes[g], QStringLiteral("LblEtatEntree") + s, 230, 22, 91, 18));
    }
    for (const TLigneEntreeDiag& l : modele_.lignesEntrees) {
        QGroupBox* box = groupes[l.groupe];
        if (!box)
            continue;
        // Rows are 25 px apart from the group's premiere. Worked example: with premiere 40, rang 1
        // sits at y = 65.
        const int y = places[l.groupe]->premiere + 25 * l.rang;
        const QString n = QString::fromLatin1(l.nom);
        Titre(box, QStringLiteral("LblTitre_") + n, 5, y, 73);
        if (!l.sansNom)
            NouveauLabel(box, QStringLiteral("LblNom_") + n, 80, y, 144, 18);
        NouveauLabel(box, l.nomEtat ? QString::fromLatin1(l.nomEtat) : QStringLiteral("LblEtat_") + n, 230, y, 98, 18);
        if (l.reperes) {
            auto* b = NouveauRepere(box, QStringLiteral("BtnShow_") + n, 329, y - 1);
            // l refers to an element of modele_.lignesEntrees, which must outlive the button. A
            // click on the button that was clicked last returns true from MasqueReperes and leaves
            // the markers hidden. Any other click runs the AvantReperesEntree hook and then shows
            // this row's markers.
            connect(b, &QToolButton::clicked, this, [this, &l, b] {
                if (!MasqueReperes(b)) {
                    AvantReperesEntree(l);
                    MontreReperes(l.reperes);
                }
            });
        }
    }

    QGroupBox* sorties = groupe("GrpSorties", modele_.sorties);
    QGroupBox* relevage = groupes[2];
    if (sorties) {
        Entete(NouveauLabel(sorties, QStringLiteral("LblTitreNomSortie"), 155, 15, 158, 18));
        Entete(NouveauLabel(sorties, QStringLiteral("LblEtatSortie"), 315, 15, 120, 18));
    }
    if (relevage) {
        Entete(NouveauLabel(relevage, QStringLiteral("LblTitreNomSortieRel"), 80, relevage->height() - 110, 148, 18));
        Entete(NouveauLabel(relevage, QStringLiteral("LblEtatSortieRel"), 230, relevage->height() - 110, 120, 18));
    }
    // The forcing buttons keep clear of a narrow group's right frame line (the Cavro's).
    const int xBouton = sorties ? std::min(400, sorties->width() - 90) : 400;
    for (int i = 0; i < static_cast<int>(modele_.lignesSorties.size()); ++i) {
        const TLigneSortieDiag& l = modele_.lignesSorties[i];
        const QString n = QString::fromLatin1(l.nom);
        // The lift row is placed from the bottom of its group: the heads at height - 110, the
        // motor row at height - 85, and the two direction rows 27 and 54 px below it. Its
        // direction widgets carry fixed names, which Ctl looks up.
        if (l.dessin == TDessinSortie::Relevage) {
            if (!relevage)
                continue;
            // The motor row, its two direction buttons below it.
            const int y = relevage->height() - 85;
            Titre(relevage, QStringLiteral("LblTitre_") + n, 5, y, 73);
            NouveauLabel(relevage, QStringLiteral("LblNom_") + n, 80, y, 144, 18);
            auto* forme = new TShape(relevage, TShape::Kind::Circle);
            forme->setObjectName(QStringLiteral("ShpEtat_") + n);
            forme->setGeometry(230, y + 1, 16, 16);
            NouveauLabel(relevage, QStringLiteral("LblEtat_") + n, 252, y, 110, 18);
            const char* sens[2] = {"Montee", "Descente"};
            for (int k = 0; k < 2; ++k) {
                const QString s = QString::fromLatin1(sens[k]);
                const int ys = y + 27 + 27 * k;
                NouveauLabel(relevage, QStringLiteral("Lbl") + s, 80, ys, 100, 18);
                QPushButton* b = CreeBouton(relevage, QStringLiteral("BpOnOff_") + s, 190, ys - 2, 90, 21);
                // Both direction buttons force the same row i. The sender tells the view which of
                // the two was pressed.
                connect(b, &QPushButton::clicked, this, [this, i, b] { Forcage(i, b); });
                auto* r = NouveauRepere(relevage, QStringLiteral("BtnShow_Pow") + s, 329, ys - 1);
                connect(r, &QToolButton::clicked, this, [this, k, r] {
                    if (!MasqueReperes(r))
                        ReperesRelevage(k == 0);
                });
            }
            continue;
        }
        if (!sorties)
            continue;
        const int y = modele_.sorties.premiere + 25 * l.rang;
        Titre(sorties, QStringLiteral("LblTitre_") + n, 4, y, 148);
        NouveauLabel(sorties, QStringLiteral("LblNom_") + n, 155, y, 144, 18);
        auto* forme = new TShape(sorties, TShape::Kind::Circle);
        forme->setObjectName(QStringLiteral("ShpEtat_") + n);
        forme->setGeometry(315, y + 1, 16, 16);
        // The state text runs under the button: long texts ("Non disponible") come with
        // the button hidden.
        NouveauLabel(sorties, QStringLiteral("LblEtat_") + n, 339, y, 130, 18);
        QPushButton* b = CreeBouton(sorties, QStringLiteral("BpOnOff_") + n, xBouton, y - 1, 80, 21);
        connect(b, &QPushButton::clicked, this, [this, i, b] { Forcage(i, b); });
        if (l.reperes) {
            auto* r = NouveauRepere(sorties, QStringLiteral("BtnShow_") + n, xBouton + 90, y - 1);
            connect(r, &QToolButton::clicked, this, [this, i, r] {
                if (!MasqueReperes(r)) {
                    AvantReperes(i);
                    MontreReperes(modele_.lignesSorties[i].reperes);
                }
            });
        }
        if (l.dessin == TDessinSortie::Rev || l.dessin == TDessinSortie::CORev) {
            // The direction and its reverse button sit under the row's state.
            // (the table leaves the next row free for them).
            NouveauLabel(sorties, QStringLiteral("LblChangeSens") + n, 339, y + 25, 60, 18);
            QPushButton* s = CreeBouton(sorties, QStringLiteral("BpChangeSens") + n, xBouton, y + 24, 80, 21);
            // The row is passed as a negative number so that Forcage can tell a reverse button
            // apart: row 0 sends -1 and row 3 sends -4, and Forcage recovers the row as -1 -
            // ligne.
            connect(s, &QPushButton::clicked, this, [this, i] { Forcage(-1 - i, nullptr); });
        }
    }

    Img_LogoKorv = new TImage(this);
    Img_LogoKorv->setObjectName(QStringLiteral("Img_LogoKorv"));
    Img_LogoKorv->setGeometry(modele_.logo.x(), modele_.logo.y(), 146, 76);
    Img_LogoKorv->SetStretch(true);
    Img_LogoKorv->SetProportional(true);
    Img_AffConn = new TImage(this);
    Img_AffConn->setObjectName(QStringLiteral("Img_AffConn"));
    Img_AffConn->setGeometry(modele_.image);
    Img_AffConn->SetStretch(true);
    Img_AffConn->SetProportional(true);
    // Pictures under everything else: a group whose frame line they reach keeps it.
    Img_AffConn->lower();
    Img_LogoKorv->lower();

    // Markers over the connector picture: each shape on a pin of a grid over the picture,
    // its "+" and "-" marks on either side of it; a mark shared by two shapes takes a pin
    // of its own.
    const QRect zone = modele_.image;
    // k is shared by both loops, so "+" and "-" marks that find no shape to sit beside take the
    // pins after the shapes.
    int k = 0;
    // 12 pins per row, 3 rows, restarting after 36. Worked example for the image 227, 300, 456 ×
    // 350: pin 0 is at (227 + 28, 300 + 58) = (255, 358), and pin 13 is at (287, 445).
    auto pin = [&zone](int i) {
        return QPoint(zone.x() + zone.width() / 16 + (i % 12) * zone.width() / 14,
                      zone.y() + zone.height() / 6 + ((i / 12) % 3) * zone.height() / 4);
    };
    for (const char* m : modele_.marqueurs) {
        const QString nom = QString::fromLatin1(m);
        // The first pass creates only the shapes. The marks need their shapes to exist before they
        // can find them in the second pass.
        const bool marque = nom.startsWith(QStringLiteral("Lbl_Show")) || nom.endsWith(QStringLiteral("EntLog1P"))
                            || nom.endsWith(QStringLiteral("EntLogM"));
        if (marque)
            continue;
        auto* sh = new TShape(this, TShape::Kind::RoundRect);
        sh->setObjectName(nom);
        const QPoint p = pin(k++);
        const bool double_ = nom.contains(QStringLiteral("_Pow")) || nom.contains(QStringLiteral("_EntAnalog"));
        // Output and analog shapes are 48 px high, so that a "+" and "-" pair fits on either side
        // of them.
        sh->setGeometry(p.x(), p.y(), 24, double_ ? 48 : 26);
        sh->SetPen(Qt::red, 4);
        sh->SetBrush(QColor());
        sh->hide();
        marqueurs_.push_back(sh);
    }
    for (const char* m : modele_.marqueurs) {
        const QString nom = QString::fromLatin1(m);
        const bool shp = nom.startsWith(QStringLiteral("Shp_Show"));
        const bool marque = !shp || nom.endsWith(QStringLiteral("EntLog1P")) || nom.endsWith(QStringLiteral("EntLogM"));
        if (!marque)
            continue;
        const bool plus = nom.startsWith(QStringLiteral("Lbl_ShowP_")) || nom.endsWith(QLatin1Char('P'));
        // "Lbl_ShowP_" and "Lbl_ShowM_" are 10 characters long. Worked example: "Lbl_ShowP_Pow1"
        // gives "Pow1", so the mark sits 16 px left of Shp_Show_Pow1, and a minus mark sits at the
        // shape's right edge. Both EntLog marks look for Shp_Show_EntLog1.
        const QString suffixe = shp ? QStringLiteral("EntLog1") : nom.mid(10);
        QPoint p;
        if (auto* voisin = findChild<TShape*>(QStringLiteral("Shp_Show_") + suffixe))
            p = QPoint(voisin->x() + (plus ? -16 : voisin->width()), voisin->y());
        else
            p = pin(k++);
        auto* l = NouveauLabel(this, nom, p.x(), p.y(), 16, 31);
        l->setText(plus ? QStringLiteral("+") : QStringLiteral("-"));
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setBold(true);
        f.setPixelSize(24);
        l->setFont(f);
        QPalette pl = l->palette();
        pl.setColor(QPalette::WindowText, Qt::red);
        l->setPalette(pl);
        // Mouse clicks pass through the mark to whatever lies under it.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->hide();
        marqueurs_.push_back(l);
    }
}

void TFrameDiagPuissance::InitLibelles()
{
    TPowerStageView& v = *vue_;
    // A group box takes the text as its title, and a label takes it as its text. A label's type
    // then shrinks 1 px at a time while the text is wider than the space, but never below 8 px.
    // Worked example: the 148-px input name head has 142 px to fill.
    auto titre = [this](const char* nom, const QString& texte) {
        if (auto* g = findChild<QGroupBox*>(QString::fromLatin1(nom))) {
            g->setTitle(texte);
        } else if (auto* l = Label(QString::fromLatin1(nom))) {
            l->setText(texte);
            // A column head narrower than its caption ("Nom et affectation de l'entrée")
            // takes a smaller type rather than losing its end; a name head also keeps a
            // gap before the state head beside it, so the two do not read as one.
            const int place = l->width() - (QString::fromLatin1(nom).startsWith(QLatin1String("LblTitreNom")) ? 6 : 0);
            QFont f = l->font();
            while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(texte) > place) {
                f.setPixelSize(f.pixelSize() - 1);
                l->setFont(f);
            }
        }
    };
    titre("GrpDescModule", v.T(0));
    titre("LblId_Titre", v.T(1));
    titre("LblAdrI2C_Titre", v.T(2));
    titre("LblUserLabel_Titre", v.T(3));
    titre("LblGenericLabel_Titre", v.T(4));
    titre("GrpEntrees", v.T(5));
    titre("LblTitreNomEntree", v.T(6));
    titre("LblEtatEntree", v.T(7));
    titre("GrpSorties", v.T(13));
    titre("LblTitreNomSortie", v.T(14));
    titre("LblEtatSortie", v.T(15));
    titre("GrpEntreesAnal", v.T(12));
    titre("LblTitreNomEntreeAnal", v.T(6));
    titre("LblEtatEntreeAnal", v.T(7));
    titre("LblTitreNomEntreeRel", v.T(6));
    titre("LblEtatEntreeRel", v.T(7));
    titre("LblTitreNomSortieRel", v.T(14));
    titre("LblEtatSortieRel", v.T(15));
    // The two heads of a column row share one type size.
    for (const char* tete : {"Entree", "EntreeAnal", "EntreeRel", "Sortie", "SortieRel"}) {
        QLabel* nom = Label(QStringLiteral("LblTitreNom") + QLatin1String(tete));
        QLabel* etat = Label(QStringLiteral("LblEtat") + QLatin1String(tete));
        if (!nom || !etat)
            continue;
        const int taille = std::min(nom->font().pixelSize(), etat->font().pixelSize());
        for (QLabel* l : {nom, etat}) {
            QFont f = l->font();
            f.setPixelSize(taille);
            l->setFont(f);
        }
    }
    for (const TLigneSortieDiag& l : modele_.lignesSorties)
        if (l.dessin == TDessinSortie::Rev || l.dessin == TDessinSortie::CORev)
            if (QPushButton* b = Bouton(QStringLiteral("BpChangeSens") + QString::fromLatin1(l.nom)))
                b->setText(v.T(30));
}

void TFrameDiagPuissance::ChargeImage(TImage* image, const std::string& fichier)
{
    const QPixmap p = LoadProgramPicture(fichier);
    if (!p.isNull())
        image->SetPicture(p);
}

void TFrameDiagPuissance::InitFrame(int langue, TEtatDiagnostic::Octet* marche, TEtatDiagnostic::Octet* arret,
                                    TEtatDiagnostic::Octet* codage)
{
    // The language is clamped once here and used both for the view and for Langue.
    vue_ = std::make_unique<TPowerStageView>(TextTable::ClampLanguage(langue));
    marche_ = marche;
    arret_ = arret;
    // When the model has no output coding, no coding array is kept even if one is passed.
    codage_ = modele_.codage ? codage : nullptr;
    Textes.Resize(modele_.nbTextes);
    // The texts are reloaded on every InitFrame, after the resize to the model's count.
    for (const auto& [ligne, texte] : modele_.textes)
        Textes.Set(ligne, QString::fromUtf8(texte));
    Langue = TextTable::ClampLanguage(langue);
    InitLibelles();
    ChargeImage(Img_LogoKorv, "Images\\Environment\\Korvane_2.bmp");
    ChargeImage(Img_AffConn, std::string("Images\\Diag\\") + modele_.connecteur);
    // With a null sender, this hides every marker and forgets the last locate button.
    MasqueReperes(nullptr);
}

TModPui* TFrameDiagPuissance::Pui() const
{
    // moduleCde selects the kind of module, so at most one of Pui and Cde returns non-null. The
    // cast also yields null when Module is of the other kind.
    return modele_.moduleCde ? nullptr : dynamic_cast<TModPui*>(Module);
}

TModCde* TFrameDiagPuissance::Cde() const
{
    return modele_.moduleCde ? dynamic_cast<TModCde*>(Module) : nullptr;
}

std::uint8_t TFrameDiagPuissance::Identifiant() const
{
    if (TModPui* p = Pui())
        return p->GetIdentifiant();
    if (TModCde* c = Cde())
        return c->GetIdentifiant();
    // 0xFF means neither cast found a module.
    return 0xFF;
}

std::uint8_t TFrameDiagPuissance::AdresseI2C() const
{
    if (TModPui* p = Pui())
        return p->GetAdresseI2C();
    if (TModCde* c = Cde())
        return c->GetAdresseI2C();
    return 0;
}

void TFrameDiagPuissance::ChargeModule(Component* module)
{
    Module = module;
    InitAffichage();
}

QString TFrameDiagPuissance::NomEntree(const TLigneEntreeDiag& l) const
{
    // A model object missing from a hand-edited file has no name: the row reads unassigned.
    const TBorne* b = nullptr;
    // The terminal is chosen by source and position, and the source Aucune gives no terminal.
    if (TModPui* p = Pui())
        b = l.source == TSourceDiag::EntLog      ? static_cast<const TBorne*>(p->GetEntLog(l.position))
            : l.source == TSourceDiag::EntAnalog ? static_cast<const TBorne*>(p->GetEntAnalog(l.position))
                                                 : nullptr;
    else if (TModCde* c = Cde())
        b = l.source == TSourceDiag::EntLog      ? static_cast<const TBorne*>(c->GetEntLog(l.position))
            : l.source == TSourceDiag::EntAnalog ? static_cast<const TBorne*>(c->GetEntAnalog(l.position))
                                                 : nullptr;
    return b ? DepuisModele(b->GetUserLabel()) : QString();
}

QString TFrameDiagPuissance::NomSortie(int position) const
{
    TModPui* p = Pui();
    // A negative position, such as Nerith's loudspeaker row, yields an empty name without asking
    // the module.
    const TSortie* s = p && position >= 0 ? p->GetSortie(static_cast<unsigned char>(position)) : nullptr;
    return s ? DepuisModele(s->GetUserLabel()) : QString();
}

// The lookups are built once and then cached, in the model's row order, so index i matches row i.
// A widget renamed or deleted after the first call is not seen again.
const TFrameDiagPuissance::Controles& TFrameDiagPuissance::Ctl()
{
    if (controles_)
        return *controles_;
    controles_ = std::make_unique<Controles>();
    Controles& c = *controles_;
    c.id = Label(QStringLiteral("LblId_Value"));
    c.adresse = Label(QStringLiteral("LblAdrI2C_Value"));
    c.userName = Label(QStringLiteral("LblUserLabel_Value"));
    c.genericName = Label(QStringLiteral("LblGenericLabel_Value"));
    c.montee = Label(QStringLiteral("LblMontee"));
    c.descente = Label(QStringLiteral("LblDescente"));
    c.boutonMontee = Bouton(QStringLiteral("BpOnOff_Montee"));
    c.boutonDescente = Bouton(QStringLiteral("BpOnOff_Descente"));
    for (const TLigneEntreeDiag& l : modele_.lignesEntrees) {
        const QString n = QString::fromLatin1(l.nom);
        ControlesEntree e;
        e.titre = Label(QStringLiteral("LblTitre_") + n);
        e.nom = l.sansNom ? nullptr : Label(QStringLiteral("LblNom_") + n);
        e.etat = Label(l.nomEtat ? QString::fromLatin1(l.nomEtat) : QStringLiteral("LblEtat_") + n);
        c.entrees.push_back(e);
    }
    for (const TLigneSortieDiag& l : modele_.lignesSorties) {
        const QString n = QString::fromLatin1(l.nom);
        ControlesSortie o;
        // Special rows keep only null pointers, because their subclass draws them from its own
        // lookups.
        if (l.dessin != TDessinSortie::Special) {
            o.titre = Label(QStringLiteral("LblTitre_") + n);
            o.nom = Label(QStringLiteral("LblNom_") + n);
            o.forme = Controle<QWidget>(QStringLiteral("ShpEtat_") + n);
            o.etat = Label(QStringLiteral("LblEtat_") + n);
            o.bouton = Bouton(QStringLiteral("BpOnOff_") + n);
            o.sens = Label(QStringLiteral("LblChangeSens") + n);
            o.boutonSens = Bouton(QStringLiteral("BpChangeSens") + n);
        }
        c.sorties.push_back(o);
    }
    return c;
}

void TFrameDiagPuissance::InitAffichage()
{
    TPowerStageView& v = *vue_;
    const Controles& c = Ctl();
    TModPui* p = Pui();
    TModCde* m = Cde();
    v.InitAffInfosModule(c.id, Identifiant(), c.adresse, AdresseI2C(), c.userName,
                         p ? DepuisModele(p->GetUserName()) : m ? DepuisModele(m->GetUserName()) : QString(),
                         c.genericName,
                         p ? DepuisModele(p->GetGenericName()) : m ? DepuisModele(m->GetGenericName()) : QString());
    for (std::size_t i = 0; i < modele_.lignesEntrees.size(); ++i) {
        const TLigneEntreeDiag& l = modele_.lignesEntrees[i];
        const ControlesEntree& e = c.entrees[i];
        if (l.source == TSourceDiag::EntAnalog)
            v.InitAffInfosEntAnalog(e.titre, Texte(l.titre), e.nom, NomEntree(l), e.etat);
        else
            v.InitAffInfosEntLog(e.titre, Texte(l.titre), e.nom, NomEntree(l), e.etat,
                                 static_cast<std::uint8_t>(l.suffixe));
    }
    for (std::size_t i = 0; i < modele_.lignesSorties.size(); ++i) {
        const TLigneSortieDiag& l = modele_.lignesSorties[i];
        const ControlesSortie& o = c.sorties[i];
        if (l.dessin == TDessinSortie::Special)
            continue;
        if (l.dessin == TDessinSortie::Relevage) {
            v.InitAffInfosSortieRelevage(o.titre, Texte(l.titre), o.nom, NomSortie(l.position), o.forme, o.etat,
                                         c.montee, c.boutonMontee, c.descente, c.boutonDescente);
        } else if (l.dessin == TDessinSortie::Rev || l.dessin == TDessinSortie::CORev) {
            v.InitAffInfosSortieRev(o.titre, Texte(l.titre), o.nom, NomSortie(l.position), o.forme, o.etat,
                                    o.bouton, o.sens, o.boutonSens);
        } else {
            v.InitAffInfosSortie(o.titre, Texte(l.titre), o.nom, NomSortie(l.position), o.forme, o.etat, o.bouton);
        }
    }
    InitAffichageSpecifique();
}

void TFrameDiagPuissance::MajAffichageEtat(const TEtatDiagnostic& etat)
{
    MajAffichage(&etat.LiaisonOk, etat.PresenceModules, etat.DefautsSorties, etat.EtatSorties, etat.ValeursAnalog,
                 etat.EtatTouches);
}

void TFrameDiagPuissance::MajAffichage(const TEtatDiagnostic::Octet* liaisonOk,
                                       const TEtatDiagnostic::Octet* presence, const std::uint8_t* d,
                                       const std::uint8_t* s, const std::uint16_t* a, const std::uint8_t* t)
{
    const std::uint8_t id = Identifiant();
    // The id is checked against NbSlots before presence[id] is read. Any missing link, slot,
    // module or array brings back the initial display, and nothing more is drawn.
    if (!liaisonOk || liaisonOk->load() == 0 || !presence || id >= TEtatDiagnostic::NbSlots
        || presence[id].load() == 0 || !d || !s) {
        InitAffichage();
        return;
    }
    TPowerStageView& v = *vue_;
    const Controles& c = Ctl();
    // S is false for an out-of-range entry. A gives 0 when the analog array is absent or the index
    // is outside 0 to 3.
    auto S = [s](int e) { return e >= 0 && e < TEtatDiagnostic::NbEntrees && s[e] == 1; };
    auto A = [a](int i) -> std::uint16_t { return a && i >= 0 && i < 4 ? a[i] : 0; };
    for (std::size_t i = 0; i < modele_.lignesEntrees.size(); ++i) {
        const TLigneEntreeDiag& l = modele_.lignesEntrees[i];
        QLabel* etat = c.entrees[i].etat;
        if (!etat)
            continue;
        switch (l.regle) {
        // The code passed to the view is 2 for the minus state, 1 for plus, their sum for
        // MoinsPlus, 4 for Active, and 8 or 16 for the pedal.
        case TRegleEntree::Moins: v.AffEtatEntree(etat, S(l.a) ? 2 : 0); break;
        case TRegleEntree::Plus: v.AffEtatEntree(etat, S(l.a) ? 1 : 0); break;
        case TRegleEntree::MoinsPlus: v.AffEtatEntree(etat, (S(l.a) ? 2 : 0) + (S(l.b) ? 1 : 0)); break;
        case TRegleEntree::Active: v.AffEtatEntree(etat, S(l.a) ? 4 : 0); break;
        case TRegleEntree::Pedale: v.AffEtatEntree(etat, S(l.a) ? 8 : 16); break;
        case TRegleEntree::Tension: etat->setText(Texte(S(l.a) ? l.b : l.b + 1)); break;
        case TRegleEntree::Batterie: {
            // States 4, 5 and 6 form a band. The band values 0, 1, 3 and 7 map to text offsets 0
            // to 3, and any other value maps to 4. Worked example: states 4 and 5 on give band 3
            // and text a + 2, while state 5 alone gives band 2 and text a + 4.
            const int bande = (S(4) ? 1 : 0) + (S(5) ? 2 : 0) + (S(6) ? 4 : 0);
            const int decalage = bande == 0 ? 0 : bande == 1 ? 1 : bande == 3 ? 2 : bande == 7 ? 3 : 4;
            etat->setText(Texte(l.a + decalage));
            break;
        }
        case TRegleEntree::Volts: etat->setText(TexteVolts(A(l.a))); break;
        case TRegleEntree::Temperature: etat->setText(TexteTemperature(A(l.a))); break;
        case TRegleEntree::Touche:
            v.AffEtatEntree(etat, t && l.a >= 0 && l.a < TEtatDiagnostic::NbDemandes && t[l.a] == 1 ? 2 : 0);
            break;
        }
    }
    for (std::size_t i = 0; i < modele_.lignesSorties.size(); ++i)
        DessineSortie(modele_.lignesSorties[i], c.sorties[i], d);
    MajSpecifique(d, s, a);
}

void TFrameDiagPuissance::DessineSortie(const TLigneSortieDiag& l, const ControlesSortie& c, const std::uint8_t* d)
{
    TPowerStageView& v = *vue_;
    // The entry is checked against NbEntrees, so a row whose entree or entree2 is out of range
    // reads every flag as off.
    auto F = [d](int e, int k) { return e >= 0 && e < TEtatDiagnostic::NbEntrees && d[e * 6 + k] == 1; };
    QWidget* forme = c.forme;
    QLabel* etat = c.etat;
    QPushButton* bouton = c.bouton;
    const int e = l.entree;
    const bool nouveau = Codage();
    switch (l.dessin) {
    case TDessinSortie::Codage:
    case TDessinSortie::CodageModule0:
    case TDessinSortie::CodageAdresse92:
        // The old coding reads flags 1 to 3, and the new coding reads flags 1, 4 and 5. Under the
        // new coding, a CodageModule0 row is skipped unless the module id is 0, and a
        // CodageAdresse92 row uses the _3 view unless the I2C address is 92.
        if (!nouveau)
            v.AffEtatSortie(forme, etat, bouton, F(e, 1), F(e, 2), F(e, 3));
        else if (l.dessin == TDessinSortie::CodageModule0 && Identifiant() != 0)
            break; // lamp rows of a slave module are not drawn under the new coding
        else if (l.dessin == TDessinSortie::CodageAdresse92 && AdresseI2C() != 92)
            v.AffEtatSortie_3(forme, etat, bouton, F(e, 1), F(e, 4), F(e, 5));
        else
            v.AffEtatSortie_2(forme, etat, bouton, F(e, 1), F(e, 4), F(e, 5));
        break;
    case TDessinSortie::CO: v.AffEtatSortieCO(forme, etat, bouton, F(e, 1)); break;
    case TDessinSortie::Rev:
        if (nouveau)
            v.AffEtatSortieRev_2(forme, etat, bouton, c.sens, c.boutonSens, F(e, 1), F(e, 4), F(e, 5),
                                 F(l.entree2, 1));
        else
            v.AffEtatSortieRev(forme, etat, bouton, c.sens, c.boutonSens, F(e, 1), F(e, 2), F(e, 3),
                               F(l.entree2, 1));
        break;
    case TDessinSortie::CORev:
        v.AffEtatSortieCORev(forme, etat, bouton, c.sens, c.boutonSens, F(e, 1), F(l.entree2, 1));
        break;
    case TDessinSortie::Relevage: {
        // controles_ is already filled, because MajAffichage called Ctl before drawing.
        const Controles& r = *controles_;
        const int e2 = l.entree2;
        if (nouveau)
            v.AffEtatSortieRelevage_2(forme, etat, r.montee, r.boutonMontee, F(e, 1), F(e, 4), F(e, 5), r.descente,
                                      r.boutonDescente, F(e2, 1), F(e2, 4), F(e2, 5));
        else
            v.AffEtatSortieRelevage(forme, etat, r.montee, r.boutonMontee, F(e, 1), F(e, 2), F(e, 3), r.descente,
                                    r.boutonDescente, F(e2, 1), F(e2, 2), F(e2, 3));
        break;
    }
    case TDessinSortie::Special: break;
    }
}

void TFrameDiagPuissance::Forcage(int ligne, QObject* sender)
{
    if (ligne < 0) {
        // A reverse button: the direction label says which way.
        const TLigneSortieDiag& l = modele_.lignesSorties[-1 - ligne];
        vue_->StartStopSortieRev(Label(QStringLiteral("LblChangeSens") + QString::fromLatin1(l.nom)), marche_,
                                 arret_, static_cast<std::uint8_t>(l.entree2));
        return;
    }
    const TLigneSortieDiag& l = modele_.lignesSorties[ligne];
    // A row with a negative index never forces anything.
    if (l.index < 0)
        return;
    vue_->StartStopSortie(sender, marche_, arret_, static_cast<std::uint8_t>(l.index));
}

// Works as a toggle. Worked example: clicking A hides all markers, stores A and returns false, so
// the caller shows A's markers. Clicking A again hides them, clears the stored button and returns
// true. Clicking B instead shows B's markers.
bool TFrameDiagPuissance::MasqueReperes(QObject* sender)
{
    for (QWidget* m : marqueurs_)
        m->hide();
    auto* bouton = qobject_cast<QToolButton*>(sender);
    if (bouton && bouton == DernierRepere) {
        DernierRepere = nullptr;
        return true;
    }
    DernierRepere = bouton;
    return false;
}

void TFrameDiagPuissance::MontreReperes(const char* reperes)
{
    // Names that match no child widget are skipped.
    for (const QString& n : Noms(reperes))
        if (QWidget* w = findChild<QWidget*>(n))
            w->show();
}
