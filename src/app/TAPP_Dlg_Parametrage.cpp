// The editor window: its form, its text table, the page display and the navigation.
#include "TAPP_Dlg_Parametrage.h"

#include "AppPictures.h"
#include "App_LoadAppli.h"
#include "App_dlg_asservgenerique.h"
#include "Pl_Asservissement.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "Pl_GestionTon.h"
#include "Pl_Listes.h"

#include <QEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {
// Number of language columns in the text table. Texte clamps the language into 0..4.
constexpr int kLangues = 5;

// The parent takes the label and deletes it with itself.
QLabel* NouveauLabel(QWidget* parent, const char* nom, int x, int y, int w, int h)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setGeometry(x, y, w, h);
    return l;
}

QToolButton* NouveauBouton(QWidget* parent, const char* nom, int x, int y, int w, int h)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setGeometry(x, y, w, h);
    b->setAutoRaise(true);
    return b;
}

// Bars start at zero width. Their widths are set later from LargeursJauge, and the palette fill
// gives them their colour.
QWidget* NouvelleBarre(QWidget* parent, const char* nom, int x, int y, int h, const QColor& c)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QString::fromLatin1(nom));
    w->setGeometry(x, y, 0, h);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    return w;
}

// The style sheet selects by object name, so the border does not spread to child widgets.
QFrame* NouveauCadre(QWidget* parent, const char* nom, int x, int y, int w, int h)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(nom));
    f->setGeometry(x, y, w, h);
    f->setStyleSheet(QStringLiteral("QFrame#%1 { border: 1px solid silver; }").arg(QString::fromLatin1(nom)));
    return f;
}

// A style-sheet border on a frame without a frame shape is never painted, so the line
// draws itself.
class TLignePointillee : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Draws a one-pixel vertical dotted line down the widget's left edge, from top to bottom.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        p.drawLine(0, 0, 0, height() - 1);
    }
};

QWidget* LignePointillee(QWidget* parent, const char* nom, int x, int y, int h)
{
    auto* f = new TLignePointillee(parent);
    f->setObjectName(QString::fromLatin1(nom));
    f->setGeometry(x, y, 1, h);
    return f;
}

} // namespace

TLargeursJauge LargeursJauge(double taux)
{
    // 200 pixels stand for 100 %: green to 80 %, orange to 100 %, red up to 120.5 %.
    // The values are bounded before they are truncated, so an absurd rate cannot overflow.
    if (!(taux > 0)) // also catches NaN
        taux = 0;
    // Rates above 10 are capped at 10, giving x 2000. Red then clamps to 41.
    const double x = 200.0 * std::min(taux, 10.0);
    TLargeursJauge l;
    l.vert = static_cast<int>(std::clamp(x, 0.0, 160.0));
    l.orange = static_cast<int>(std::clamp(x - 160.0, 0.0, 40.0));
    l.rouge = static_cast<int>(std::clamp(x - 200.0, 0.0, 41.0));
    // Truncated, an overflow of less than half a percent would draw no red at all: any
    // rate past full shows at least one red pixel.
    if (taux > 1.0)
        l.rouge = std::max(l.rouge, 1);
    return l;
}

// The text table starts with kLignesTextes times five empty entries. Both name tables are filled
// with kNbTouches empty names, so any picture index is valid before the pictures are loaded. The
// form is built before the commands are connected.
TAPP_Dlg_Parametrage::TAPP_Dlg_Parametrage(QWidget* owner, TConstructionPages construction)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , textes_(kLignesTextes * kLangues)
    , construction_(construction)
{
    for (int i = 0; i < kNbTouches; ++i) {
        NomsTouchesRondes.append(QString());
        NomsTouchesCarrees.append(QString());
    }
    ConstruitFormulaire();
    ConnecteCommandes();
}

// Chargement is null unless opening returned while the loading window was up; deleting a null
// pointer does nothing. Panels deleted here are removed from their parent first, so QDialog does
// not delete them a second time.
TAPP_Dlg_Parametrage::~TAPP_Dlg_Parametrage()
{
    // The frames point into the model and the data objects: they go first.
    delete PanelConfigBC;
    delete PanelConfigBP;
    delete PanelConfigInt;
    delete PanelConfigAsserv;
    delete Chargement;
}

// Out-of-range rows give an empty string. The entry is at row times five plus the clamped
// language. For example, row 36 in language 2 is entry 182, and language 9 reads column 4.
QString TAPP_Dlg_Parametrage::Texte(int row) const
{
    if (row < 0 || row >= kLignesTextes)
        return {};
    return textes_[row * kLangues + std::clamp(Langue, 0, kLangues - 1)];
}

// The window has a fixed 916 by 739 size, with the side bar on the left and four stacked page
// panels to its right.
void TAPP_Dlg_Parametrage::ConstruitFormulaire()
{
    setObjectName(QStringLiteral("TAPP_Dlg_Parametrage"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPixelSize(11);
    setFont(police);
    setFixedSize(916, 739);

    // Side bar.
    BanniereGauche = NouveauLabel(this, "BanniereGauche", 3, 3, 160, 731);
    BanniereGauche->setScaledContents(true);

    // Each side-bar entry is a picture label, a button and a translucent text label at the same
    // top. The text is created last, so it paints over the picture. A null picture name gives no
    // picture.
    auto entree = [&](QToolButton*& btn, QLabel*& img, QLabel*& txt, const char* nb, const char* ni, const char* nt,
                      int bx, int by, int bw, int top) {
        img = ni ? NouveauLabel(this, ni, 5, top, 142, 32) : nullptr;
        if (img)
            img->setScaledContents(true);
        btn = NouveauBouton(this, nb, bx, by, bw, 56);
        txt = NouveauLabel(this, nt, 6, top, 138, 41);
        txt->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        txt->setWordWrap(true);
        txt->setAttribute(Qt::WA_TranslucentBackground);
    };
    entree(BtnPerso, ImgParaPerso, TxtParaPerso, "BtnPerso", "ImgParaPerso", "TxtParaPerso", 45, 5, 60, 60);
    entree(BtnParaModCde, ImgParaModCde, TxtParaModCde, "BtnParaModCde", "ImgParaModCde", "TxtParaModCde", 20, 105, 111, 160);
    entree(BtnParaModPui, ImgParaModPui, TxtParaModPui, "BtnParaModPui", "ImgParaModPui", "TxtParaModPui", 20, 205, 111, 260);
    entree(BtnParaModInt, ImgParaModInt, TxtParaModInt, "BtnParaModInt", "ImgParaModInt", "TxtParaModInt", 40, 305, 68, 360);
    entree(BtnParaAsserv, ImgParaAsserv, TxtParaAsserv, "BtnParaAsserv", "ImgParaAsserv", "TxtParaAsserv", 52, 405, 56, 460);
    entree(BtnParaGeneraux, ImgParaGeneraux, TxtParaGeneraux, "BtnParaGeneraux", "ImgParaGeneraux", "TxtParaGeneraux", 52, 505, 56, 560);
    QLabel* aucune = nullptr;
    // The network entry sits at the same top as the personal entry and is created hidden.
    entree(BtnParaReseau, aucune, TxtParaReseau, "BtnParaReseau", nullptr, "TxtParaReseau", 32, 5, 86, 60);
    BtnParaReseau->hide();
    TxtParaReseau->hide();

    BtnSaveAs = NouveauBouton(this, "BtnSaveAs", 25, 630, 45, 45);
    BtnSave = NouveauBouton(this, "BtnSave", 80, 630, 45, 45);
    // Save stays hidden until a file is opened; export stays hidden.
    BtnSave->hide();
    BtnPrintCfg = NouveauBouton(this, "BtnPrintCfg", 26, 680, 45, 45);
    BtnGoHome = NouveauBouton(this, "BtnGoHome", 80, 680, 45, 45);
    BtnExportToCfg = NouveauBouton(this, "BtnExportToCfg", 105, 680, 45, 45);
    BtnExportToCfg->hide();

    // Mouse tracking lets these labels receive moves with no button pressed, and the filter routes
    // those moves to BanniereGaucheMouseMove.
    for (QLabel* l : {BanniereGauche, TxtParaReseau, TxtParaPerso, TxtParaModPui, TxtParaModInt, TxtParaModCde,
                      TxtParaGeneraux, TxtParaAsserv}) {
        l->setMouseTracking(true);
        l->installEventFilter(this);
    }

    // Pages.
    auto panneau = [&](const char* nom) {
        auto* p = new QWidget(this);
        p->setObjectName(QString::fromLatin1(nom));
        p->setGeometry(155, 0, 756, 731);
        p->hide();
        return p;
    };
    PanelConfigBC = panneau("PanelConfigBC");
    PanelConfigBP = panneau("PanelConfigBP");
    PanelConfigInt = panneau("PanelConfigInt");
    PanelConfigAsserv = panneau("PanelConfigAsserv");

    // Only the command page shows its help button.
    ConstruitPageModule(PanelConfigBC, CtrlBC, QStringLiteral("BC"), 70, 45, 145, 345, true,
                        QStringLiteral("ScrollBoxHelpBC"), QStringLiteral("TxtHelpBcTitre1"),
                        QStringLiteral("TxtHelpBcContenu1"));
    ConstruitPageModule(PanelConfigBP, CtrlBP, QStringLiteral("BP"), 70, 45, 145, 355, false,
                        QStringLiteral("ScrollBoxHelpBP"), QStringLiteral("TxtHelpBpTitre1"),
                        QStringLiteral("TxtHelpBpContenu1"));
    ConstruitPageModule(PanelConfigInt, CtrlInt, QStringLiteral("Int"), 70, 45, 145, 355, false,
                        QStringLiteral("ScrollBoxHelpModInterface"), QStringLiteral("Label24"),
                        QStringLiteral("StaticText4"));
    ConstruitPageAsservissements();

    // Previous and next on each page only move the index. AffichePage clamps it and builds the
    // place.
    connect(CtrlBC.precedent, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnBcPrecedentClick);
    connect(CtrlBC.suivant, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnBcSuivantClick);
    connect(CtrlBP.precedent, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnBpPrecedentClick);
    connect(CtrlBP.suivant, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnBpSuivantClick);
    connect(CtrlInt.precedent, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnIntPrecedentClick);
    connect(CtrlInt.suivant, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnIntSuivantClick);
    connect(BtnAsserPrecedent, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnAsserPrecedentClick);
    connect(BtnAsserSuivant, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnAsserSuivantClick);
    connect(BtnAsserUp, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnAsserUpClick);
    connect(BtnAsserDown, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::BtnAsserDownClick);
    connect(BtnGoHome, &QToolButton::clicked, this, &TAPP_Dlg_Parametrage::ReturnHomeExecute);
}

// Object names come from the suffix s. "BC" becomes "Bc" and "BP" becomes "Bp", while others stay
// as they are, so "Int" gives BtnIntPrecedent. The help box starts hidden, with a green, bold,
// underlined title.
void TAPP_Dlg_Parametrage::ConstruitPageModule(QWidget* panel, ControlesPage& c, const QString& s, int gaucheLabel,
                                               int gauchePrecedent, int gaucheSuivant, int gaucheAide,
                                               bool aideVisible, const QString& nomBoite,
                                               const QString& nomAideTitre, const QString& nomAideContenu)
{
    auto nomme = [&](QWidget* w, const QString& nom) { w->setObjectName(nom); };
    c.banniere = new QLabel(panel);
    nomme(c.banniere, QStringLiteral("BanniereHaute") + s);
    c.banniere->setGeometry(0, 0, 756, 76);
    c.banniere->setScaledContents(true);

    QFont titre(QStringLiteral("Georgia"));
    titre.setPixelSize(11);
    titre.setBold(true);
    c.titre = new QLabel(panel);
    nomme(c.titre, QStringLiteral("TitreChoix") + s);
    c.titre->setGeometry(1, 2, 211, 34);
    c.titre->setAlignment(Qt::AlignCenter);
    c.titre->setFont(titre);

    QFont gras = font();
    gras.setBold(true);
    c.label = new QLabel(panel);
    nomme(c.label, QStringLiteral("LabelCurrent") + s);
    c.label->setGeometry(gaucheLabel, 40, 76, 26);
    c.label->setAlignment(Qt::AlignCenter);
    c.label->setFont(gras);

    const QString p = s == QStringLiteral("BC") ? QStringLiteral("Bc") : s == QStringLiteral("BP") ? QStringLiteral("Bp") : s;
    c.precedent = new QToolButton(panel);
    nomme(c.precedent, QStringLiteral("Btn") + p + QStringLiteral("Precedent"));
    c.precedent->setGeometry(gauchePrecedent, 40, 26, 26);
    c.suivant = new QToolButton(panel);
    nomme(c.suivant, QStringLiteral("Btn") + p + QStringLiteral("Suivant"));
    c.suivant->setGeometry(gaucheSuivant, 40, 26, 26);
    c.aide = new QToolButton(panel);
    nomme(c.aide, QStringLiteral("Btn") + p + QStringLiteral("Help"));
    c.aide->setGeometry(gaucheAide, 10, 56, 56);
    c.aide->setAutoRaise(true);
    c.aide->setVisible(aideVisible);

    c.boiteAide = new QFrame(panel);
    nomme(c.boiteAide, nomBoite);
    c.boiteAide->setGeometry(415, 3, 336, 71);
    c.boiteAide->hide();
    c.aideTitre = new QLabel(c.boiteAide);
    nomme(c.aideTitre, nomAideTitre);
    c.aideTitre->setGeometry(3, 2, 330, 16);
    QFont souligne = font();
    souligne.setBold(true);
    souligne.setUnderline(true);
    c.aideTitre->setFont(souligne);
    QPalette vert = c.aideTitre->palette();
    vert.setColor(QPalette::WindowText, QColor(0, 128, 0));
    c.aideTitre->setPalette(vert);
    c.aideContenu = new QLabel(c.boiteAide);
    nomme(c.aideContenu, nomAideContenu);
    c.aideContenu->setGeometry(3, 18, 330, 52);
    c.aideContenu->setWordWrap(true);
    c.aideContenu->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Interlock page: navigation, add, delete and reorder buttons, a large prompt label, and a
// fill-rate panel with quantity and volume gauges.
void TAPP_Dlg_Parametrage::ConstruitPageAsservissements()
{
    QWidget* p = PanelConfigAsserv;
    BanniereHauteAsserv = NouveauLabel(p, "BanniereHauteAsserv", 0, 0, 756, 76);
    BanniereHauteAsserv->setScaledContents(true);
    QFont titre(QStringLiteral("Georgia"));
    titre.setPixelSize(11);
    titre.setBold(true);
    TitreChoixAsser = NouveauLabel(p, "TitreChoixAsser", 25, 2, 126, 34);
    TitreChoixAsser->setAlignment(Qt::AlignCenter);
    TitreChoixAsser->setFont(titre);
    QFont gras = font();
    gras.setBold(true);
    LabelCurrentAsser = NouveauLabel(p, "LabelCurrentAsser", 50, 40, 76, 26);
    LabelCurrentAsser->setAlignment(Qt::AlignCenter);
    LabelCurrentAsser->setFont(gras);
    BtnAsserPrecedent = NouveauBouton(p, "BtnAsserPrecedent", 25, 40, 26, 26);
    BtnAsserSuivant = NouveauBouton(p, "BtnAsserSuivant", 125, 40, 26, 26);
    BtnAddAsser = NouveauBouton(p, "BtnAddAsser", 180, 20, 35, 35);
    BtnDeleteAsser = NouveauBouton(p, "BtnDeleteAsser", 210, 20, 35, 35);
    BtnAsserUp = NouveauBouton(p, "BtnAsserUp", 275, 0, 35, 35);
    BtnAsserDown = NouveauBouton(p, "BtnAsserDown", 275, 35, 35, 35);

    LabelAddNewAsser = NouveauLabel(p, "LabelAddNewAsser", 132, 185, 491, 191);
    LabelAddNewAsser->setText(QStringLiteral("Cliquer pour ajouter un nouveau contrôle"));
    LabelAddNewAsser->setAlignment(Qt::AlignCenter);
    LabelAddNewAsser->setWordWrap(true);
    QFont grand(QStringLiteral("Georgia"));
    grand.setPixelSize(48);
    grand.setBold(true);
    LabelAddNewAsser->setFont(grand);
    QPalette teal = LabelAddNewAsser->palette();
    teal.setColor(QPalette::WindowText, QColor(0, 128, 128));
    LabelAddNewAsser->setPalette(teal);

    auto* bevel = new QFrame(p);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::VLine);
    bevel->setGeometry(429, 0, 11, 76);

    PanelControlTauxRemplissage = new QWidget(p);
    PanelControlTauxRemplissage->setObjectName(QStringLiteral("PanelControlTauxRemplissage"));
    PanelControlTauxRemplissage->setGeometry(430, 5, 321, 66);
    QWidget* g = PanelControlTauxRemplissage;
    QLabel* l3 = NouveauLabel(g, "Label3", 80, 0, 200, 16);
    QFont f13 = font();
    f13.setPixelSize(13);
    f13.setBold(true);
    l3->setFont(f13);
    l3->setText(QStringLiteral("Taux de remplissage"));
    QLabel* l1 = NouveauLabel(g, "Label1", 0, 22, 70, 14);
    l1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l1->setText(QStringLiteral("Quantité :"));
    QLabel* l2 = NouveauLabel(g, "Label2", 0, 47, 70, 14);
    l2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l2->setText(QStringLiteral("Volume :"));
    NouveauCadre(g, "Shape1", 75, 20, 240, 16);
    NouveauCadre(g, "Shape8", 75, 45, 240, 16);
    // Green starts at x 76, orange at 235 and red at 274, the two dotted lines marking the orange
    // and red starts.
    const QColor vert(128, 255, 128), orange(255, 128, 64), rouge(255, 0, 0);
    ShpVertQte = NouvelleBarre(g, "ShpVertQte", 76, 21, 15, vert);
    ShpOrangeQte = NouvelleBarre(g, "ShpOrangeQte", 235, 21, 15, orange);
    ShpRougeQte = NouvelleBarre(g, "ShpRougeQte", 274, 21, 15, rouge);
    ShpVertVolume = NouvelleBarre(g, "ShpVertVolume", 76, 46, 15, vert);
    ShpOrangeVolume = NouvelleBarre(g, "ShpOrangeVolume", 235, 46, 15, orange);
    ShpRougeVolume = NouvelleBarre(g, "ShpRougeVolume", 274, 46, 15, rouge);
    LignePointillee(g, "Shape9", 235, 15, 50);
    LignePointillee(g, "Shape2", 274, 15, 50);
    // Label4 and Label5 sit over the gauges and are hidden when a configuration opens.
    Label4 = NouveauLabel(g, "Label4", 80, 25, 150, 14);
    Label5 = NouveauLabel(g, "Label5", 80, 50, 150, 14);
}

// The same text is copied into all five language columns. Rows not listed, such as 22 to 31, stay
// empty, and Texte returns an empty string for them.
void TAPP_Dlg_Parametrage::ChargeLibelles()
{
    static const struct { int row; const char* texte; } lignes[] = {
        {0, "QTR 2009 - Paramétrage"},
        {1, "Paramétrage des modules de commande"},
        {2, "Paramétrage des modules de puissance"},
        {3, "Paramétrage des modules interfaces"},
        {4, "Paramétrage des contrôles"},
        {5, "Paramétrage du réseau"},
        {6, "Enregistrer"},
        {7, "Retour à l'écran de démarrage"},
        {8, "Imprimer la configuration"},
        {9, "Exporter la configuration"},
        {10, "Module en cours de configuration :"},
        {11, "Module suivant"},
        {12, "Double cliquer pour renommer"},
        {13, "Module précédent"},
        {14, "Afficher/Masquer l'aide"},
        {15, "Contrôle en cours"},
        {16, "Contrôle précédent"},
        {17, "Contrôle suivant"},
        {18, "Ajouter un contrôle..."},
        {19, "Supprimer ce contrôle..."},
        {20, "Exécuter ce contrôle plus tôt"},
        {21, "Exécuter ce contrôle plus tard"},
        {32, "- Comment affecter un pictogramme à une touche?"},
        {33, "Cliquer sur le pictogramme dans la liste deroulante à droite de l'écran, cliquer dessus et sans "
             "relacher le bouton de la souris, aller le déposer sur la touche à qui on souhaite l'affecter."},
        {34, "Sauvegarde effectuée"},
        {35, "Erreur de sauvegarde !! Veuillez réessayer."},
        {36, "Impossible d'ouvrir ce fichier"},
        {37, "Les contrôles suivants n'ont pas été trouvées (ou présentent un problème)"},
        {38, "Erreur de chargement sur le contrôle"},
        {39, "(NbAsserv -- Position)"},
        {40, "(Nb d'entrées)"},
        {41, "(Nb de sorties)"},
        {42, "Impossible de créer cette configuration : le réseau choisi ne peut pas être construit."},
        {43, "Bibliothèque des contrôles consultée :"},
        {58, "Merci de contacter le service client Korvane pour de plus amples informations"},
        {59, "Paramètres généraux"},
        {60, "Renommer la configuration"},
        {61, "Enregistrer sous..."},
        {62, "Voulez-vous enregistrer les modifications apportées à \""},
        {63, "(Nb de messages)"},
        {64, "Voulez-vous ajouter ou supprimer un module sur cette config"},
        {65, "Question ?"},
        {66, "Voulez-vous enregistrer ce fichier vers un PDF?"},
        {67, "Question ?"},
    };
    // Clearing first means a repeated call leaves no row from an earlier fill.
    std::fill(textes_.begin(), textes_.end(), QString());
    for (const auto& l : lignes)
        for (int c = 0; c < kLangues; ++c)
            textes_[l.row * kLangues + c] = QString::fromUtf8(l.texte);
}

// Row 60 labels the personal entry and row 59 the general one; rows 6, 7, 8, 9 and 61 become
// button tooltips.
void TAPP_Dlg_Parametrage::AfficheLibelles()
{
    setWindowTitle(Texte(0));
    TxtParaModCde->setText(Texte(1));
    TxtParaModPui->setText(Texte(2));
    TxtParaModInt->setText(Texte(3));
    TxtParaAsserv->setText(Texte(4));
    TxtParaReseau->setText(Texte(5));
    TxtParaPerso->setText(Texte(60));
    TxtParaGeneraux->setText(Texte(59));
    BtnGoHome->setToolTip(Texte(7));
    BtnSave->setToolTip(Texte(6));
    BtnSaveAs->setToolTip(Texte(61));
    BtnPrintCfg->setToolTip(Texte(8));
    BtnExportToCfg->setToolTip(Texte(9));
}

namespace {
// A button whose glyph file is missing shows a short text instead, so it stays usable.
void Glyphe(QToolButton* b, const char* fichier, const char* texte = nullptr)
{
    // The icon keeps the picture's own size. With no picture and no fallback text, the button
    // stays blank.
    const QPixmap p = apppictures::Charge(QStringLiteral("Images\\Icons\\") + QString::fromLatin1(fichier));
    if (!p.isNull()) {
        b->setIcon(p);
        b->setIconSize(p.size());
    } else if (texte != nullptr) {
        b->setText(QString::fromUtf8(texte));
    }
}
void Image(QLabel* l, const char* relatif)
{
    // A missing picture leaves the label as it was.
    const QPixmap p = apppictures::Charge(QString::fromLatin1(relatif));
    if (!p.isNull())
        l->setPixmap(p);
}
} // namespace

// Runs while the loading window still exists: the interlock count is reset, texts and images are
// set, then InitEditeurDonnees loads key pictures and the interlock library and reports steps 4
// and 5.
void TAPP_Dlg_Parametrage::InitEditeur()
{
    PageAsserv.count = 0;
    ChargeLibelles();
    AfficheLibelles();
    Image(BanniereGauche, "Images\\Environment\\BanniereGauche.bmp");
    for (QLabel* l : {ImgParaPerso, ImgParaModCde, ImgParaModPui, ImgParaModInt, ImgParaAsserv, ImgParaGeneraux})
        Image(l, "Images\\Environment\\ArcBlue.bmp");
    Glyphe(BtnParaModCde, "BtnModCde.bmp");
    Glyphe(BtnParaModPui, "BtnModPui.bmp");
    Glyphe(BtnParaModInt, "BtnModInt.bmp");
    Glyphe(BtnParaAsserv, "BtnAsserv.bmp");
    Glyphe(BtnPerso, "Perso.bmp");
    Glyphe(BtnParaGeneraux, "BtnGeneraux.bmp");
    Glyphe(BtnGoHome, "Home.bmp", "⌂");
    Glyphe(BtnSave, "Save.bmp", "▣");
    Glyphe(BtnSaveAs, "Save_As.bmp", "…");
    Glyphe(BtnPrintCfg, "Print.bmp");
    Glyphe(BtnExportToCfg, "Export.bmp");
    InitEditeurDonnees();
}

// Only the command page passes aideClavier, so only its help box gets the text on assigning
// pictures to keys.
void TAPP_Dlg_Parametrage::InitPage(ControlesPage& c, bool aideClavier)
{
    Image(c.banniere, "Images\\Environment\\BanniereHaut.bmp");
    Glyphe(c.precedent, "ArrowTop.bmp", "▲");
    Glyphe(c.suivant, "ArrowBottom.bmp", "▼");
    Glyphe(c.aide, "Help.bmp", "?");
    c.titre->setText(Texte(10));
    c.precedent->setToolTip(Texte(13));
    c.label->setToolTip(Texte(12));
    c.suivant->setToolTip(Texte(11));
    c.aide->setToolTip(Texte(14));
    if (aideClavier) {
        c.aideTitre->setText(Texte(32));
        c.aideContenu->setText(Texte(33));
    }
}

void TAPP_Dlg_Parametrage::InitPageCommande() { InitPage(CtrlBC, true); }
void TAPP_Dlg_Parametrage::InitPagePuissance() { InitPage(CtrlBP, false); }
void TAPP_Dlg_Parametrage::InitPageInterface() { InitPage(CtrlInt, false); }

// Same texts and glyphs as a module page, plus the add, delete and reorder buttons.
void TAPP_Dlg_Parametrage::InitPageAsservissements()
{
    Image(BanniereHauteAsserv, "Images\\Environment\\BanniereHaut.bmp");
    Glyphe(BtnAsserPrecedent, "ArrowTop.bmp", "▲");
    Glyphe(BtnAsserSuivant, "ArrowBottom.bmp", "▼");
    Glyphe(BtnAddAsser, "AddAsser.bmp", "+");
    Glyphe(BtnDeleteAsser, "RemAsser.bmp", "−");
    Glyphe(BtnAsserUp, "AsserUp.bmp", "↑");
    Glyphe(BtnAsserDown, "AsserDown.bmp", "↓");
    TitreChoixAsser->setText(Texte(15));
    BtnAsserPrecedent->setToolTip(Texte(16));
    LabelCurrentAsser->setToolTip(Texte(12));
    BtnAsserSuivant->setToolTip(Texte(17));
    BtnAddAsser->setToolTip(Texte(18));
    BtnDeleteAsser->setToolTip(Texte(19));
    BtnAsserUp->setToolTip(Texte(20));
    BtnAsserDown->setToolTip(Texte(21));
}

// A page with no places is left untouched. The index is clamped: with 3 places, -1 becomes 0 and 5
// becomes 2. The place is built only while its panel is visible within the window, so a page that
// is not shown never builds a frame.
void TAPP_Dlg_Parametrage::AffichePage(int n, TPageSlots& page, QWidget* precedent, QLabel* label, QWidget* suivant)
{
    if (page.count <= 0)
        return;
    n = std::clamp(n, 0, page.count - 1);
    page.index = n;
    // A place is built when it is first shown on the window's page.
    if (Panneau(page)->isVisibleTo(this))
        ConstruitSlot(page, n);
    // Only the current place's frame stays shown; frames not yet built are simply absent.
    for (int i = 0; i < page.count; ++i)
        if (page.places[i].frame != nullptr && i != n)
            page.places[i].frame->hide();
    const TSlotPage& s = page.places[n];
    if (s.frame != nullptr)
        s.frame->show();
    // With a generic name the label reads the user name, a newline, then the generic name in
    // brackets.
    if (s.genericName.isEmpty())
        label->setText(s.userName);
    else
        label->setText(s.userName + QLatin1Char('\n') + QLatin1Char('[') + s.genericName + QLatin1Char(']'));
    // Previous is disabled on the first place and next on the last. With one place both are
    // disabled.
    precedent->setEnabled(n != 0);
    suivant->setEnabled(n != page.count - 1);
}

// Stepping past either end is harmless: AffichePage clamps the index.
void TAPP_Dlg_Parametrage::BtnBcPrecedentClick()
{
    AffichePage(PageCommande.index - 1, PageCommande, CtrlBC.precedent, CtrlBC.label, CtrlBC.suivant);
}
void TAPP_Dlg_Parametrage::BtnBcSuivantClick()
{
    AffichePage(PageCommande.index + 1, PageCommande, CtrlBC.precedent, CtrlBC.label, CtrlBC.suivant);
}
void TAPP_Dlg_Parametrage::BtnBpPrecedentClick()
{
    AffichePage(PagePuissance.index - 1, PagePuissance, CtrlBP.precedent, CtrlBP.label, CtrlBP.suivant);
}
void TAPP_Dlg_Parametrage::BtnBpSuivantClick()
{
    AffichePage(PagePuissance.index + 1, PagePuissance, CtrlBP.precedent, CtrlBP.label, CtrlBP.suivant);
}
void TAPP_Dlg_Parametrage::BtnIntPrecedentClick()
{
    AffichePage(PageInterface.index - 1, PageInterface, CtrlInt.precedent, CtrlInt.label, CtrlInt.suivant);
}
void TAPP_Dlg_Parametrage::BtnIntSuivantClick()
{
    AffichePage(PageInterface.index + 1, PageInterface, CtrlInt.precedent, CtrlInt.label, CtrlInt.suivant);
}

// The index is changed before the redraw, which reads PageAsserv.index.
void TAPP_Dlg_Parametrage::BtnAsserPrecedentClick()
{
    --PageAsserv.index;
    AffichePageAsservissements();
}

void TAPP_Dlg_Parametrage::BtnAsserSuivantClick()
{
    ++PageAsserv.index;
    AffichePageAsservissements();
}

// Going home closes the window the same way as Escape.
void TAPP_Dlg_Parametrage::ReturnHomeExecute()
{
    close();
}

// Removes bold from every side-bar text whenever the mouse moves over the bar or its texts.
void TAPP_Dlg_Parametrage::BanniereGaucheMouseMove()
{
    for (QLabel* l : {TxtParaReseau, TxtParaModCde, TxtParaModPui, TxtParaModInt, TxtParaAsserv, TxtParaPerso,
                      TxtParaGeneraux}) {
        QFont f = l->font();
        f.setBold(false);
        l->setFont(f);
    }
}

// Other keys get QDialog's own handling.
void TAPP_Dlg_Parametrage::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window the ordinary way, so its close handling always runs.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Mouse moves over the banner or any side-bar text reset the bold. The event is still passed on,
// so nothing is swallowed.
bool TAPP_Dlg_Parametrage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove
        && (watched == BanniereGauche || watched == TxtParaReseau || watched == TxtParaPerso
            || watched == TxtParaModPui || watched == TxtParaModInt || watched == TxtParaModCde
            || watched == TxtParaGeneraux || watched == TxtParaAsserv))
        BanniereGaucheMouseMove();
    return QDialog::eventFilter(watched, event);
}

