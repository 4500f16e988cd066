/*
 * Runs the home window: a row of menu buttons, each of which unfolds its own tree of choices by
 * growing the window and showing a prepared group of widgets, and folds back when pressed again.
 * Choices in the configuration, diagnostic and tools trees ask the road in force for a tool, which
 * runs modally while the home window is hidden. The update panel reads a kernel file and a
 * configuration file into images and shows their checksums. It then merges the checked images and
 * hands the result, with a speed index from the COM box, to the programming road. Language, COM
 * speed and the update options live in members that InitFenetre resets; the constructor runs
 * ConstruitFenetre first and FormCreate last.
 */
#include "App_Dlg_Start.h"

#include "App_Roads.h"
#include "App_Select_Language.h"
#include "NameValidator.h"
#include "QtLanguage.h"
#include "Pictures.h"
#include "Pl_hexfile.h"
#include "ProgramFolder.h"
#include "Prompt.h"
#include "Settings.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QThread>
#include <QToolButton>

#include <cstdlib>

// Maps the speed text in the COM box to the index the programming and message-panel roads take:
// "115 000" gives 1, "38 400" 2 and "19 200" 3. Anything else gives 4, whether "9 600", a typed
// value or an empty edit.
unsigned char IndiceVitesse(const QString& vitesse)
{
    if (vitesse == QStringLiteral("115 000"))
        return 1;
    if (vitesse == QStringLiteral("38 400"))
        return 2;
    if (vitesse == QStringLiteral("19 200"))
        return 3;
    return 4;
}

// Shows a checksum in upper-case hexadecimal, padded to at least two digits: 10 gives "0A" and
// 0x1234 gives "1234"; longer values are not cut.
QString TexteSomme(unsigned value)
{
    return QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

namespace {

// Flat menu button whose icon sits 4 pixels inside each edge, so a 61 by 61 button draws a 53 by
// 53 picture; NoFocus keeps keyboard focus off the menus.
QToolButton* BoutonPlat(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(left, top, width, height);
    b->setAutoRaise(true);
    b->setIconSize(QSize(width - 8, height - 8));
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Menu captions are bold and hang from their top centre under their button; row captions sit left
// and are centred vertically beside their control.
QLabel* Etiquette(QWidget* parent, const char* name, int left, int top, int width, int height, bool menu)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(left, top, width, height);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPixelSize(13);
    f.setBold(menu);
    l->setFont(f);
    l->setAlignment(menu ? (Qt::AlignHCenter | Qt::AlignTop) : (Qt::AlignLeft | Qt::AlignVCenter));
    return l;
}

void Visibles(const QList<QWidget*>& widgets, bool visible)
{
    for (QWidget* w : widgets)
        w->setVisible(visible);
}

// Icons come from Images\Icons beside the program; a file that cannot be read leaves the button's
// icon untouched.
void Glyphe(QToolButton* bouton, const char* fichier)
{
    const QPixmap p = LoadProgramPicture(std::string("Images\\Icons\\") + fichier);
    if (!p.isNull())
        bouton->setIcon(QIcon(p));
}

// Copies each zone that `source` marks as present, the byte range DebutZone[z] up to DebutZone[z +
// 1], into `dest` and marks it there too, so DebutZone needs NbZones + 1 entries. Zones absent
// from source keep what dest already holds, so a later call wins where both images have a zone.
void RemplaceZones(TPL_HexFile& dest, const TPL_HexFile& source)
{
    for (int z = 0; z < TPL_HexFile::NbZones; ++z) {
        if (source.Zones[z] == 0)
            continue;
        for (int a = TPL_HexFile::DebutZone[z]; a < TPL_HexFile::DebutZone[z + 1]; ++a)
            dest.ImageProgramme[a] = source.ImageProgramme[a];
        dest.Zones[z] = source.Zones[z];
    }
}

} // namespace

TAPP_Dlg_Start::TAPP_Dlg_Start(const QStringList& arguments, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TAPP_Dlg_Start"));
    // Both images exist before any handler can run and are only ever replaced, so MajPanneauMaJ
    // and BtnMajStartFlashClick never find them null.
    ImageNoyau = std::make_unique<TPL_HexFile>();
    ImageCfg = std::make_unique<TPL_HexFile>();
    ConstruitFenetre();
    // Only the height changes afterwards, through AnimeHauteur; the width stays 549.
    setFixedSize(549, HauteurRepliee);
    // Centres the window on the primary screen's free area; with no screen it keeps its default
    // place.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // InitFenetre sets Langue before FormCreate runs, because a file named on the command line
    // opens the editor at once in that language.
    InitFenetre();
    FormCreate(arguments);
}

TAPP_Dlg_Start::~TAPP_Dlg_Start() = default;

void TAPP_Dlg_Start::ConstruitFenetre()
{
    // The window takes the style's highlighted-text colour as its background.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::HighlightedText));
    setPalette(pal);

    // Header.
    LblTitreLogiciel = new QLabel(this);
    LblTitreLogiciel->setObjectName(QStringLiteral("LblTitreLogiciel"));
    LblTitreLogiciel->setGeometry(91, 0, 326, 101);
    LblTitreLogiciel->setAlignment(Qt::AlignCenter);
    LblTitreLogiciel->setWordWrap(true);
    QFont titre(QStringLiteral("Georgia"));
    titre.setPixelSize(19);
    titre.setBold(true);
    LblTitreLogiciel->setFont(titre);
    QPalette navy = LblTitreLogiciel->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    LblTitreLogiciel->setPalette(navy);

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(6, 100, 537, 8);

    ImgChangeLangage = new TImage(this);
    ImgChangeLangage->setObjectName(QStringLiteral("ImgChangeLangage"));
    ImgChangeLangage->setGeometry(519, 75, 22, 22);
    ImgChangeLangage->SetStretch(true);
    ImgChangeLangage->SetProportional(true);
    ImgChangeLangage->setCursor(Qt::PointingHandCursor);
    connect(ImgChangeLangage, &TImage::clicked, this, &TAPP_Dlg_Start::ImgChangeLangageClick);

    // Row of menu buttons.
    BtnMaJLogicielle = BoutonPlat(this, "BtnMaJLogicielle", 19, 115, 61, 61);
    LblMaJLogicielle = Etiquette(this, "LblMaJLogicielle", 0, 180, 100, 50, true);
    BtnParametrage = BoutonPlat(this, "BtnParametrage", 138, 115, 61, 61);
    LblParametrage = Etiquette(this, "LblParametrage", 121, 180, 100, 50, true);
    BtnDiagnostic = BoutonPlat(this, "BtnDiagnostic", 260, 115, 61, 61);
    LblDiagnostic = Etiquette(this, "LblDiagnostic", 245, 180, 100, 50, true);
    BtnOutils = BoutonPlat(this, "BtnOutils", 371, 115, 61, 61);
    LblOutils = Etiquette(this, "LblOutils", 374, 180, 65, 50, true);
    BtnExit = BoutonPlat(this, "BtnExit", 469, 115, 61, 61);
    LblExit = Etiquette(this, "LblExit", 449, 180, 100, 50, true);
    connect(BtnMaJLogicielle, &QToolButton::clicked, this, &TAPP_Dlg_Start::BtnMaJLogicielleClick);
    connect(BtnParametrage, &QToolButton::clicked, this, &TAPP_Dlg_Start::BtnParametrageClick);
    connect(BtnDiagnostic, &QToolButton::clicked, this, &TAPP_Dlg_Start::BtnDiagnosticClick);
    connect(BtnOutils, &QToolButton::clicked, this, &TAPP_Dlg_Start::BtnOutilsClick);
    connect(BtnExit, &QToolButton::clicked, this, &TAPP_Dlg_Start::BtnExitClick);

    // Configuration tree.
    ShpVertParam = MakeGreyLine(this, "ShpVertParam", 165, 205, 1, 191);
    ShpHorParamVide = MakeGreyLine(this, "ShpHorParamVide", 165, 265, 25, 1);
    BtnParamFromVide = BoutonPlat(this, "BtnParamFromVide", 190, 235, 56, 66);
    LblParamVide = Etiquette(this, "LblParamVide", 250, 250, 201, 36, false);
    ShpHorParamFromQcf = MakeGreyLine(this, "ShpHorParamFromQcf", 165, 330, 25, 1);
    BtnParamFromQcf = BoutonPlat(this, "BtnParamFromQcf", 190, 305, 56, 56);
    LblParamFromQcf = Etiquette(this, "LblParamFromQcf", 250, 315, 176, 36, false);
    ShpHorParamFromHex = MakeGreyLine(this, "ShpHorParamFromHex", 165, 395, 25, 1);
    BtnParamFromHex = BoutonPlat(this, "BtnParamFromHex", 190, 365, 81, 66);
    LblParamFromHex = Etiquette(this, "LblParamFromHex", 275, 380, 170, 36, false);
    // Each tree is kept as a list so it is shown and hidden as one; its trunk runs from 205 down
    // 191 pixels to 396, just past the last branch at 395.
    arbreParam_ = {ShpVertParam, ShpHorParamVide, BtnParamFromVide, LblParamVide, ShpHorParamFromQcf,
                   BtnParamFromQcf, LblParamFromQcf, ShpHorParamFromHex, BtnParamFromHex, LblParamFromHex};
    connect(BtnParamFromVide, &QToolButton::clicked, this, &TAPP_Dlg_Start::BtnParamFromVideClick);
    connect(BtnParamFromQcf, &QToolButton::clicked, this, &TAPP_Dlg_Start::BtnParamFromQcfClick);
    connect(BtnParamFromHex, &QToolButton::clicked, this, &TAPP_Dlg_Start::BtnParamFromHexClick);

    // Diagnostic tree.
    ShpVertDiag = MakeGreyLine(this, "ShpVertDiag", 284, 205, 1, 121);
    ShpHorDiagFromQcf = MakeGreyLine(this, "ShpHorDiagFromQcf", 285, 265, 25, 1);
    BtnDiagFromQcf = BoutonPlat(this, "BtnDiagFromQcf", 310, 235, 56, 56);
    LblDiagFromQcf = Etiquette(this, "LblDiagFromQcf", 370, 235, 121, 56, false);
    ShpHorDiagFromHex = MakeGreyLine(this, "ShpHorDiagFromHex", 285, 325, 25, 1);
    BtnDiagFromHex = BoutonPlat(this, "BtnDiagFromHex", 310, 295, 81, 66);
    LblDiagFromHex = Etiquette(this, "LblDiagFromHex", 390, 300, 101, 56, false);
    // The diagnostic trunk, 205 plus 121, ends at 326, just past its lower branch at 325.
    arbreDiag_ = {ShpVertDiag, ShpHorDiagFromQcf, BtnDiagFromQcf, LblDiagFromQcf, ShpHorDiagFromHex,
                  BtnDiagFromHex, LblDiagFromHex};
    connect(BtnDiagFromQcf, &QToolButton::clicked, this, &TAPP_Dlg_Start::BtnDiagFromQcfClick);
    connect(BtnDiagFromHex, &QToolButton::clicked, this, &TAPP_Dlg_Start::BtnDiagFromHexClick);

    // Tools tree.
    ShpVertOutil = MakeGreyLine(this, "ShpVertOutil", 404, 213, 1, 124);
    ShpHorOutilRS232 = MakeGreyLine(this, "ShpHorOutilRS232", 405, 267, 25, 1);
    BtnRS232 = BoutonPlat(this, "BtnRS232", 430, 235, 56, 56);
    Lbl232 = Etiquette(this, "Lbl232", 490, 247, 53, 31, false);
    ShpHorOutilPMV = MakeGreyLine(this, "ShpHorOutilPMV", 406, 338, 24, 1);
    BtnPMV = BoutonPlat(this, "BtnPMV", 430, 298, 56, 55);
    LblPMV = Etiquette(this, "LblPMV", 490, 317, 53, 31, false);
    // This caption is fixed text; AppliqueTextes never relabels it.
    LblPMV->setText(QStringLiteral("PMV"));
    arbreOutils_ = {ShpVertOutil, ShpHorOutilRS232, BtnRS232, Lbl232, ShpHorOutilPMV, BtnPMV, LblPMV};
    connect(BtnRS232, &QToolButton::clicked, this, &TAPP_Dlg_Start::BtnRS232Click);
    connect(BtnPMV, &QToolButton::clicked, this, &TAPP_Dlg_Start::BtnPMVClick);

    // Update panel.
    ShpVertMaJLog = MakeGreyLine(this, "ShpVertMaJLog", 45, 220, 1, 121);
    ShpHorMaJPortCom = MakeGreyLine(this, "ShpHorMaJPortCom", 45, 250, 15, 1);
    LblMaJVitPortCom = Etiquette(this, "LblMaJVitPortCom", 65, 237, 216, 26, false);
    ComboBoxVitesseCom = new QComboBox(this);
    ComboBoxVitesseCom->setObjectName(QStringLiteral("ComboBoxVitesseCom"));
    // Editable so that a speed outside the four listed can be typed; NoInsert keeps typed text out
    // of the list.
    ComboBoxVitesseCom->setEditable(true);
    ComboBoxVitesseCom->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxVitesseCom->setGeometry(280, 240, 66, 21);
    {
        // The narrow box was laid out for a smaller face: without this "115 000" scrolls in
        // its edit and reads "15 000".
        QStyleOptionComboBox opt;
        opt.initFrom(ComboBoxVitesseCom);
        opt.editable = true;
        opt.frame = true;
        opt.rect = QRect(QPoint(0, 0), ComboBoxVitesseCom->size());
        // The room for text inside this box's edit field, asked of the style for this very box
        // with its frame.
        const int place = ComboBoxVitesseCom->style()
                              ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField,
                                               ComboBoxVitesseCom)
                              .width()
            - 2; // the edit's own margin on each side
        QFont f = ComboBoxVitesseCom->font();
        // Tries 12 down to 8 pixels and keeps the first size that fits "115 000"; if none fits,
        // the loop ends at 8.
        for (int taille = 12; taille >= 8; --taille) {
            f.setPixelSize(taille);
            if (QFontMetrics(f).horizontalAdvance(QStringLiteral("115 000")) <= place)
                break;
        }
        ComboBoxVitesseCom->setFont(f);
    }
    // Only the user's changes are stored: filling the box at start-up writes nothing.
    connect(ComboBoxVitesseCom, &QComboBox::activated, this, &TAPP_Dlg_Start::ComboBoxVitesseComChange);
    // textEdited fires on each keystroke, so a typed speed is stored as it stands after every key.
    connect(ComboBoxVitesseCom->lineEdit(), &QLineEdit::textEdited, this,
            &TAPP_Dlg_Start::ComboBoxVitesseComChange);

    ShpHorMajHex = MakeGreyLine(this, "ShpHorMajHex", 45, 285, 15, 1);
    LblMajFichierHex = Etiquette(this, "LblMajFichierHex", 65, 272, 201, 26, false);
    ChkBoxFlashHex = new QCheckBox(this);
    ChkBoxFlashHex->setObjectName(QStringLiteral("ChkBoxFlashHex"));
    ChkBoxFlashHex->setGeometry(55, 297, 17, 17);
    // The flash boxes stay disabled until their file has been read; ChargeRangee enables them.
    ChkBoxFlashHex->setEnabled(false);
    EditFileHex = new QLineEdit(this);
    EditFileHex->setObjectName(QStringLiteral("EditFileHex"));
    EditFileHex->setGeometry(80, 295, 369, 21);
    BtnMajOpenHex = new QToolButton(this);
    BtnMajOpenHex->setObjectName(QStringLiteral("BtnMajOpenHex"));
    BtnMajOpenHex->setText(QStringLiteral("..."));
    BtnMajOpenHex->setGeometry(460, 291, 21, 25);

    ShpHorMajCfg = MakeGreyLine(this, "ShpHorMajCfg", 45, 340, 15, 1);
    LblMajFichierCfg = Etiquette(this, "LblMajFichierCfg", 65, 327, 201, 26, false);
    ChkBoxFlashCfg = new QCheckBox(this);
    ChkBoxFlashCfg->setObjectName(QStringLiteral("ChkBoxFlashCfg"));
    ChkBoxFlashCfg->setGeometry(55, 352, 17, 17);
    ChkBoxFlashCfg->setEnabled(false);
    EditFileCfg = new QLineEdit(this);
    EditFileCfg->setObjectName(QStringLiteral("EditFileCfg"));
    EditFileCfg->setGeometry(75, 350, 376, 21);
    BtnMajOpenCfg = new QToolButton(this);
    BtnMajOpenCfg->setObjectName(QStringLiteral("BtnMajOpenCfg"));
    BtnMajOpenCfg->setText(QStringLiteral("..."));
    BtnMajOpenCfg->setGeometry(460, 347, 21, 25);
    // The path edits only show what was chosen through the "..." buttons: read-only, on a grey
    // base.
    for (QLineEdit* e : {EditFileHex, EditFileCfg}) {
        e->setReadOnly(true);
        QPalette grey = e->palette();
        grey.setColor(QPalette::Base, QColor(212, 208, 200));
        e->setPalette(grey);
    }

    ShpHorMajGo = MakeGreyLine(this, "ShpHorMajGo", 45, 415, 36, 1);
    BtnMajStartFlash = BoutonPlat(this, "BtnMajStartFlash", 74, 385, 97, 66);
    LblMajStartFlash = Etiquette(this, "LblMajStartFlash", 175, 402, 40, 18, true);
    LblMajStartFlash->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblMajStartFlash->setText(QStringLiteral("Go !"));
    // A single line up to 300 pixels wide, shown by MajPanneauMaJ only when some checksum applies.
    Cheksum = Etiquette(this, "Cheksum", 217, 407, 300, 18, true);
    Cheksum->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Cheksum->setWordWrap(false);
    CheckFlashdataCfg = new QCheckBox(QStringLiteral("Ecriture des données de configuration"), this);
    CheckFlashdataCfg->setObjectName(QStringLiteral("CheckFlashdataCfg"));
    CheckFlashdataCfg->setGeometry(217, 429, 209, 17);
    // The caption was laid out for a narrower face than the desktop's usual one: take the
    // largest size, from 11 pixels down, that shows it whole in the box's fixed width.
    {
        QFont f = CheckFlashdataCfg->font();
        for (int taille = 11; taille >= 8; --taille) {
            f.setPixelSize(taille);
            CheckFlashdataCfg->setFont(f);
            if (CheckFlashdataCfg->sizeHint().width() <= CheckFlashdataCfg->width())
                break;
        }
    }

    // The panel rows are kept apart from the Go group: the rows appear when the panel opens, the
    // Go group only once a checked file has been read.
    lignesMaJ_ = {ShpVertMaJLog, ShpHorMaJPortCom, LblMaJVitPortCom, ComboBoxVitesseCom, ShpHorMajHex,
                  LblMajFichierHex, ChkBoxFlashHex, EditFileHex, BtnMajOpenHex, ShpHorMajCfg,
                  LblMajFichierCfg, ChkBoxFlashCfg, EditFileCfg, BtnMajOpenCfg};
    groupeGo_ = {ShpHorMajGo, BtnMajStartFlash, LblMajStartFlash};

    connect(BtnMajOpenHex, &QToolButton::clicked, this, &TAPP_Dlg_Start::BtnMajOpenHexClick);
    connect(BtnMajOpenCfg, &QToolButton::clicked, this, &TAPP_Dlg_Start::BtnMajOpenCfgClick);
    // Boxes changed by code run their handlers too, but only on a real change.
    connect(ChkBoxFlashHex, &QCheckBox::toggled, this, &TAPP_Dlg_Start::ChkBoxFlashHexClick);
    connect(ChkBoxFlashCfg, &QCheckBox::toggled, this, &TAPP_Dlg_Start::ChkBoxFlashCfgClick);
    connect(CheckFlashdataCfg, &QCheckBox::toggled, this, &TAPP_Dlg_Start::CheckFlashdataCfgClick);
    connect(BtnMajStartFlash, &QToolButton::clicked, this, &TAPP_Dlg_Start::BtnMajStartFlashClick);

    // Everything except the menu row starts hidden; the trees appear only through the Ouvre
    // functions.
    for (const auto* liste : {&arbreParam_, &arbreDiag_, &arbreOutils_, &lignesMaJ_, &groupeGo_})
        Visibles(*liste, false);
    Cheksum->hide();
    CheckFlashdataCfg->hide();
}

void TAPP_Dlg_Start::InitFenetre()
{
    // Everything here runs again after a language change, so the loaded marks are cleared and the
    // saved language and COM speed are read anew.
    RepertoireExe = QString::fromStdString(ProgramFolder());
    FichierHexCharge = 0;
    FichierCfgCharge = 0;

    // The language is applied to Qt before any text is set.
    Langue = QtrSettings::Language();
    VitesseCom = QtrSettings::ComPortSpeed();
    QtLanguage::Applique(Langue);

    InitTextes();
    AppliqueTextes();
    // InitVitesses needs VitesseCom, read just above.
    InitVitesses();
    // FermeMenus hides every tree, folds the window and clears all the open flags, so a language
    // change made with a menu open returns to the bare menu row.
    FermeMenus();

    AnimeHauteur(HauteurRepliee);
    ShpVertParam->resize(1, 191);
    ShpVertDiag->resize(1, 121);
    MontreMenus(true);

    ImgChangeLangage->SetPicture(LoadProgramPicture("Images\\Flags\\Globe.bmp"));
    Glyphe(BtnMaJLogicielle, "HexFolder.bmp");
    Glyphe(BtnMajStartFlash, "WritePart.bmp");
    Glyphe(BtnParametrage, "Param.bmp");
    Glyphe(BtnParamFromVide, "File_New.bmp");
    Glyphe(BtnParamFromQcf, "Open.bmp");
    Glyphe(BtnDiagFromQcf, "Open.bmp");
    Glyphe(BtnParamFromHex, "ReadPart.bmp");
    Glyphe(BtnDiagFromHex, "ReadPart.bmp");
    Glyphe(BtnDiagnostic, "Diagnostic.bmp");
    Glyphe(BtnExit, "Exit.bmp");
    Glyphe(BtnOutils, "CouteauxSuises.bmp");
    Glyphe(BtnRS232, "RS232.bmp");
    Glyphe(BtnPMV, "PMV.bmp");

    // The configuration-write box is hidden and unchecked and both of its flags are cleared;
    // BtnMaJLogicielleClick shows the box only when OptionEcritureCfg is 1.
    CheckFlashdataCfg->hide();
    CheckFlashdataCfg->setChecked(false);
    writeConfigData = 0;
    OptionEcritureCfg = 0;
}

void TAPP_Dlg_Start::InitTextes()
{
    // Entry 0 is the refusal that ChargeRangee shows; entries 1 to 18 label the window through
    // AppliqueTextes.
    Textes.Resize(31);
    Textes.Set(0, QStringLiteral("Ficher Incorrect !!\nIl ne sera pas chargé."));
    Textes.Set(1, QStringLiteral("Système QTR 2009 Korvane - Orbelune"));
    Textes.Set(2, QStringLiteral("Logiciel de paramétrage et de diagnostic pour le système QTR Korvane - Orbelune"));
    Textes.Set(3, QStringLiteral("Mise à jour Logicielle"));
    Textes.Set(3, 1, QStringLiteral("Mise à jour Logicielle_en"));
    Textes.Set(3, 2, QStringLiteral("Mise à jour Logicielle_ge"));
    Textes.Set(3, 3, QStringLiteral("Mise à jour Logicielle_it"));
    Textes.Set(3, 4, QStringLiteral("Mise à jour Logicielle_sp"));
    Textes.Set(4, QStringLiteral("Vitesse max du port COM (bauds) :"));
    Textes.Set(5, QStringLiteral("Fichier Noyau (*.hex) :"));
    Textes.Set(6, QStringLiteral("Fichier Configuration (*.cfg) :"));
    Textes.Set(7, QStringLiteral("Paramétrage"));
    Textes.Set(8, QStringLiteral("Nouvelle configuration"));
    Textes.Set(9, QStringLiteral("Ouvrir une configuration"));
    Textes.Set(10, QStringLiteral("Importer une configuration depuis un module"));
    Textes.Set(11, QStringLiteral("Diagnostic"));
    Textes.Set(12, QStringLiteral("Quitter le logiciel"));
    Textes.Set(13, QStringLiteral("Changer de langue"));
    Textes.Set(14, QStringLiteral("En ouvrant une configuration"));
    Textes.Set(15, QStringLiteral("En important une configuration"));
    Textes.Set(17, QStringLiteral("Outils divers"));
    Textes.Set(18, QStringLiteral("RS232"));
}

void TAPP_Dlg_Start::AppliqueTextes()
{
    // Each label takes entry n in the current language; entry 16 and entries past 18 are not read
    // here.
    const int l = Langue;
    setWindowTitle(Textes.Get(1, l));
    LblTitreLogiciel->setText(Textes.Get(2, l));
    LblMaJLogicielle->setText(Textes.Get(3, l));
    LblMaJVitPortCom->setText(Textes.Get(4, l));
    LblMajFichierHex->setText(Textes.Get(5, l));
    LblMajFichierCfg->setText(Textes.Get(6, l));
    LblParametrage->setText(Textes.Get(7, l));
    LblParamVide->setText(Textes.Get(8, l));
    LblParamFromQcf->setText(Textes.Get(9, l));
    LblParamFromHex->setText(Textes.Get(10, l));
    LblDiagnostic->setText(Textes.Get(11, l));
    LblExit->setText(Textes.Get(12, l));
    ImgChangeLangage->setToolTip(Textes.Get(13, l));
    LblDiagFromQcf->setText(Textes.Get(14, l));
    LblDiagFromHex->setText(Textes.Get(15, l));
    LblOutils->setText(Textes.Get(17, l));
    Lbl232->setText(Textes.Get(18, l));
}

void TAPP_Dlg_Start::InitVitesses()
{
    ComboBoxVitesseCom->clear();
    ComboBoxVitesseCom->addItems({QStringLiteral("115 000"), QStringLiteral("38 400"), QStringLiteral("19 200"),
                                  QStringLiteral("9 600")});
    // Selects the stored speed only on an exact match; a value typed earlier that is not in the
    // list gives -1 and an empty edit.
    const int i = ComboBoxVitesseCom->findText(VitesseCom, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ComboBoxVitesseCom->setCurrentIndex(i);
    if (i < 0)
        ComboBoxVitesseCom->setEditText(QString());
}

// Grows or shrinks the window toward `cible` in steps of 6 pixels, moving the top by 3 each step
// so the window keeps its centre. The step count rounds up: 416 to 500 is 84 pixels, (84 + 5) / 6
// = 14 steps; 416 to 400 is (16 + 5) / 6 = 3 steps, or 18 pixels, and the last lines set 400
// exactly.
void TAPP_Dlg_Start::AnimeHauteur(int cible)
{
    const int depart = height();
    if (depart == cible)
        return;
    const int sens = cible > depart ? 1 : -1;
    const int pas = (std::abs(cible - depart) + 5) / 6;
    // Off screen there is nothing to watch: the steps still run, without pausing.
    const bool montre = isVisible() && QGuiApplication::platformName() != QStringLiteral("offscreen");
    QRect g = geometry();
    for (int i = 0; i < pas; ++i) {
        g = QRect(g.x(), g.y() - 3 * sens, g.width(), g.height() + 6 * sens);
        // The height has been fixed since construction, so each step moves the fixed height first;
        // setGeometry alone would stay held to the old size.
        setFixedHeight(g.height());
        setGeometry(g);
        if (montre) {
            repaint();
            // Paints each step without handling clicks, pausing 4 ms per step, so 14 steps take
            // about 56 ms plus painting.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            QThread::msleep(4);
        }
    }
    // Ends exactly on the target whatever the rounding, keeping the top set by the last step.
    g.setHeight(cible);
    setFixedHeight(cible);
    setGeometry(g);
}

void TAPP_Dlg_Start::MontreMenus(bool visibles)
{
    Visibles({BtnMaJLogicielle, LblMaJLogicielle, BtnParametrage, LblParametrage, BtnDiagnostic, LblDiagnostic,
              BtnOutils, LblOutils},
             visibles);
}

// Hides the other menu buttons, so only this button, Exit and the language globe can still be
// pressed; the window grows to 476 before the tree shows.
void TAPP_Dlg_Start::OuvreMenuParametrage()
{
    Visibles({BtnMaJLogicielle, LblMaJLogicielle, BtnOutils, LblOutils, CheckFlashdataCfg, BtnDiagnostic,
              LblDiagnostic},
             false);
    AnimeHauteur(476);
    Visibles(arbreParam_, true);
    MenuParamOuvert = 1;
}

void TAPP_Dlg_Start::OuvreMenuMaJ()
{
    Visibles({BtnParametrage, LblParametrage, BtnOutils, LblOutils, BtnDiagnostic, LblDiagnostic}, false);
    // The update panel opens at 416 pixels; its Go group waits for MajPanneauMaJ.
    AnimeHauteur(416);
    Visibles(lignesMaJ_, true);
    MenuMaJOuvert = 1;
}

void TAPP_Dlg_Start::OuvreMenuDiagnostic()
{
    Visibles({BtnMaJLogicielle, LblMaJLogicielle, BtnParametrage, LblParametrage, BtnOutils, LblOutils}, false);
    AnimeHauteur(416);
    Visibles(arbreDiag_, true);
    MenuDiagOuvert = 1;
}

void TAPP_Dlg_Start::OuvreMenuOutils()
{
    Visibles({BtnMaJLogicielle, LblMaJLogicielle, CheckFlashdataCfg, BtnDiagnostic, LblDiagnostic, BtnParametrage,
              LblParametrage},
             false);
    AnimeHauteur(400);
    Visibles(arbreOutils_, true);
    MenuOutilsOuvert = 1;
}

void TAPP_Dlg_Start::FermeMenus()
{
    for (const auto* liste : {&arbreParam_, &arbreDiag_, &arbreOutils_, &lignesMaJ_, &groupeGo_})
        Visibles(*liste, false);
    Cheksum->hide();
    CheckFlashdataCfg->hide();
    AnimeHauteur(HauteurRepliee);
    // Clearing all four flags makes the next press of any menu button open its tree.
    MenuParamOuvert = MenuMaJOuvert = MenuDiagOuvert = MenuOutilsOuvert = 0;
    MontreMenus(true);
}

// Each menu button toggles: a second press folds everything, since opening its tree hid the other
// menu buttons.
void TAPP_Dlg_Start::BtnParametrageClick()
{
    if (MenuParamOuvert)
        FermeMenus();
    else
        OuvreMenuParametrage();
}

void TAPP_Dlg_Start::BtnDiagnosticClick()
{
    if (MenuDiagOuvert)
        FermeMenus();
    else
        OuvreMenuDiagnostic();
}

void TAPP_Dlg_Start::BtnOutilsClick()
{
    if (MenuOutilsOuvert)
        FermeMenus();
    else
        OuvreMenuOutils();
}

void TAPP_Dlg_Start::BtnExitClick()
{
    close();
}

// ---------------------------------------------------------------------------------------
// Command line and roads

void TAPP_Dlg_Start::FormCreate(const QStringList& arguments)
{
    // Arguments are read in order: "OptCfg" counts only after "OrbBE", and any other argument is
    // taken as a file and opened at once in the editor's mode 3, one editor after another.
    OptionOrbBE = 0;
    writeConfigData = 0;
    for (const QString& arg : arguments) {
        if (arg == QStringLiteral("OrbBE")) {
            OptionOrbBE = 1;
        } else if (arg == QStringLiteral("OptCfg")) {
            if (OptionOrbBE == 1) {
                OptionEcritureCfg = 1;
                CheckFlashdataCfg->setChecked(false);
            }
        } else {
            // Runs modally from the constructor, and MontreOutil shows the home window once the
            // editor closes.
            OuvreEditeur(3, arg);
        }
    }
}

// Takes the tool from a road; a null tool means the road offered none, and the window stays as it
// is. The home window is hidden during the modal run, and the tool is destroyed when this returns.
void TAPP_Dlg_Start::MontreOutil(std::unique_ptr<QDialog> outil)
{
    if (!outil)
        return;
    hide();
    outil->exec();
    show();
}

void TAPP_Dlg_Start::OuvreEditeur(int mode, const QString& fichier)
{
    // Mode 0 comes from the new-configuration button, 1 from the open button, 2 from the import
    // from a module, and 3 from a file named on the command line.
    MontreOutil(RoadsInForce().configurationEditor(this, Langue, mode, fichier));
}

void TAPP_Dlg_Start::BtnParamFromVideClick()
{
    OuvreEditeur(0, QString());
}

void TAPP_Dlg_Start::BtnParamFromQcfClick()
{
    OuvreEditeur(1, QString());
}

void TAPP_Dlg_Start::BtnParamFromHexClick()
{
    OuvreEditeur(2, QString());
}

void TAPP_Dlg_Start::BtnDiagFromQcfClick()
{
    // Mode 0 answers the open-configuration branch; the mode 2 below answers the read-from-module
    // branch.
    MontreOutil(RoadsInForce().diagnostic(this, Langue, 0));
}

void TAPP_Dlg_Start::BtnDiagFromHexClick()
{
    MontreOutil(RoadsInForce().diagnostic(this, Langue, 2));
}

void TAPP_Dlg_Start::BtnRS232Click()
{
    MontreOutil(RoadsInForce().serialConsole(this, Langue, 1));
}

void TAPP_Dlg_Start::BtnPMVClick()
{
    // The tool builds its 128 message rows while the home window is already hidden.
    hide();
    // The message panel gets the speed index of the COM box as it reads at this moment.
    std::unique_ptr<QDialog> outil =
        RoadsInForce().messagePanel(this, Langue, IndiceVitesse(ComboBoxVitesseCom->currentText()));
    if (outil)
        outil->exec();
    // The window is shown again even when the road offers no tool.
    show();
}

void TAPP_Dlg_Start::ImgChangeLangageClick()
{
    {
        // The language dialog lives in its own scope, so it is gone before InitFenetre reads the
        // language from the settings and relabels the window.
        TAPP_Select_Language choix(this);
        choix.exec();
    }
    InitFenetre();
}

// ---------------------------------------------------------------------------------------
// Update panel

void TAPP_Dlg_Start::BtnMaJLogicielleClick()
{
    if (MenuMaJOuvert) {
        FermeMenus();
        return;
    }
    // Shown only while OptionEcritureCfg is 1, which FormCreate sets for "OrbBE" followed by
    // "OptCfg".
    CheckFlashdataCfg->setVisible(OptionEcritureCfg == 1);
    OuvreMenuMaJ();
    // Each opening starts from empty images with nothing marked as read, then rereads from disk
    // any file whose box is still enabled and checked, so the file is taken as it is on disk now.
    ImageNoyau = std::make_unique<TPL_HexFile>();
    ImageCfg = std::make_unique<TPL_HexFile>();
    noyauLu_ = false;
    cfgLu_ = false;
    if (ChkBoxFlashHex->isEnabled() && ChkBoxFlashHex->isChecked())
        ChargeFichierHex();
    if (ChkBoxFlashCfg->isEnabled() && ChkBoxFlashCfg->isChecked())
        ChargeFichierCfg();
}

namespace {
// An open dialog starts where its last file was chosen, else in the program's folder.
std::string DossierDepart(const QString& dernier, const QString& repertoireExe)
{
    // For example, a last choice of C:\fw\k.hex starts the dialog in C:/fw; with nothing chosen
    // yet it starts in the program folder.
    return (dernier.isEmpty() ? repertoireExe : QFileInfo(dernier).absolutePath()).toStdString();
}
} // namespace

void TAPP_Dlg_Start::BtnMajOpenHexClick()
{
    const std::string choisi =
        Prompt().OpenFileName("", DossierDepart(FichierDialogueHex, RepertoireExe), "Hex File (*.hex)");
    // An empty answer is a cancel: the previous file and image stay.
    if (choisi.empty())
        return;
    // The path is kept for DossierDepart and for rereading when the panel reopens.
    FichierDialogueHex = QString::fromStdString(choisi);
    ChargeFichierHex();
}

void TAPP_Dlg_Start::BtnMajOpenCfgClick()
{
    const std::string choisi =
        Prompt().OpenFileName("", DossierDepart(FichierDialogueCfg, RepertoireExe), "CFG File (*.cfg)");
    if (choisi.empty())
        return;
    FichierDialogueCfg = QString::fromStdString(choisi);
    ChargeFichierCfg();
}

namespace {

// Reads one update file into a fresh image (so no byte of an earlier file survives in it)
// and brings its row up to date. Answers the image; `charge` tells whether it was read.
std::unique_ptr<TPL_HexFile> ChargeRangee(const QString& chemin, const QString& refus, QLineEdit* edit,
                                          QCheckBox* box, unsigned char& charge, bool& lu)
{
    auto image = std::make_unique<TPL_HexFile>();
    // A non-zero answer from ChargeFichier is a failure: the warning shows entry 0 of Textes, and
    // the row is emptied with its box unchecked and disabled. The fresh image is still returned in
    // place of the old one. The path reaches the reader in the local 8-bit file-name encoding.
    if (image->ChargeFichier(QFile::encodeName(chemin).toStdString()) != 0) {
        Prompt().Message(refus.toStdString(), QCoreApplication::applicationName().toStdString(),
                         PromptButtons::Ok, PromptIcon::Warning);
        lu = false;
        charge = 0;
        edit->clear();
        box->setChecked(false);
        box->setEnabled(false);
    } else {
        lu = true;
        charge = 1;
        SetPathLoaded(edit, chemin);
        box->setEnabled(true);
        box->setChecked(true);
    }
    return image;
}

} // namespace

void TAPP_Dlg_Start::ChargeFichierHex()
{
    // While this is set, the box handlers ignore the toggled signals that ChargeRangee fires, so
    // the panel is updated once, below, and no second load starts from within the first.
    enChargement_ = true;
    ImageNoyau = ChargeRangee(FichierDialogueHex, Textes.Get(0, Langue), EditFileHex, ChkBoxFlashHex,
                              FichierHexCharge, noyauLu_);
    enChargement_ = false;
    MajPanneauMaJ();
}

void TAPP_Dlg_Start::ChargeFichierCfg()
{
    enChargement_ = true;
    ImageCfg = ChargeRangee(FichierDialogueCfg, Textes.Get(0, Langue), EditFileCfg, ChkBoxFlashCfg,
                            FichierCfgCharge, cfgLu_);
    enChargement_ = false;
    MajPanneauMaJ();
}

void TAPP_Dlg_Start::ChkBoxFlashHexClick()
{
    if (enChargement_)
        return;
    // A box checked again after a fold reads its file anew: its image was emptied.
    if (ChkBoxFlashHex->isChecked() && !noyauLu_ && !FichierDialogueHex.isEmpty()) {
        ChargeFichierHex();
        return;
    }
    MajPanneauMaJ();
}

void TAPP_Dlg_Start::ChkBoxFlashCfgClick()
{
    if (enChargement_)
        return;
    // As with the kernel box, rechecking a box whose image was emptied when the panel reopened
    // reads its file again.
    if (ChkBoxFlashCfg->isChecked() && !cfgLu_ && !FichierDialogueCfg.isEmpty()) {
        ChargeFichierCfg();
        return;
    }
    MajPanneauMaJ();
}

// Grows the window to 500 and lengthens the trunk to the Go row when a read file is checked: 220 +
// 196 reaches the Go branch at 415, while 220 + 121 stops at the configuration branch at 340.
void TAPP_Dlg_Start::MajPanneauMaJ()
{
    const bool hex = FichierHexCharge == 1 && ChkBoxFlashHex->isChecked();
    const bool cfg = FichierCfgCharge == 1 && ChkBoxFlashCfg->isChecked();
    if (hex || cfg) {
        AnimeHauteur(500);
        ShpVertMaJLog->resize(1, 196);
        Visibles(groupeGo_, true);
    } else {
        AnimeHauteur(416);
        ShpVertMaJLog->resize(1, 121);
        Visibles(groupeGo_, false);
    }

    // All sums are taken on every call, even from an empty image; only the text below chooses
    // among them.
    const unsigned k = ImageNoyau->SommeProgramme();
    const unsigned c = ImageCfg->SommeConfig();
    // The kernel and configuration sums are added modulo 65536: 0x1234 + 0xFFFF = 0x11233 gives
    // 0x1233, shown as "Checksum = 1234 + FFFF = 1233".
    const unsigned t = (k + c) % 65536u;
    const unsigned w = ImageNoyau->SommeTotale();
    Cheksum->hide();
    QString texte;
    // With only the kernel checked, the label shows the kernel image's whole sum w; with only the
    // configuration, its own sum; with neither, the label stays hidden.
    if (hex)
        texte = cfg ? QStringLiteral("Checksum = ") + TexteSomme(k) + QStringLiteral(" + ") + TexteSomme(c)
                          + QStringLiteral(" = ") + TexteSomme(t)
                    : QStringLiteral("Checksum = ") + TexteSomme(w);
    else if (cfg)
        texte = QStringLiteral("Checksum = ") + TexteSomme(c);
    if (!texte.isEmpty()) {
        Cheksum->setText(texte);
        Cheksum->show();
    }
}

void TAPP_Dlg_Start::ComboBoxVitesseComChange()
{
    // Stores the box text as it stands, whether picked from the list or typed.
    VitesseCom = ComboBoxVitesseCom->currentText();
    QtrSettings::SetComPortSpeed(VitesseCom);
}

void TAPP_Dlg_Start::CheckFlashdataCfgClick()
{
    // writeConfigData goes with the merged image to the programming road.
    writeConfigData = CheckFlashdataCfg->isChecked() ? 1 : 0;
}

void TAPP_Dlg_Start::BtnMajStartFlashClick()
{
    const unsigned char vitesse = IndiceVitesse(ComboBoxVitesseCom->currentText());
    // A fresh merged image on each press, so zones from an earlier press never carry over.
    ImageFusion = std::make_unique<TPL_HexFile>();
    if (ChkBoxFlashHex->isChecked())
        RemplaceZones(*ImageFusion, *ImageNoyau);
    if (ChkBoxFlashCfg->isChecked()) {
        // Configuration zones are copied after kernel zones, so where both files fill a zone, the
        // configuration file's bytes are the ones written.
        RemplaceZones(*ImageFusion, *ImageCfg);
        // The configuration memory below 0x1000 is never written from a file.
        if (ImageCfg->NbOctetsConfig != 0) {
            // Copies the configuration bytes from 0x1000 up to Taille, with their count, only when
            // the file held any.
            for (int a = 0x1000; a < TPL_HexFile::Taille; ++a)
                ImageFusion->ImageConfig[a] = ImageCfg->ImageConfig[a];
            ImageFusion->NbOctetsConfig = ImageCfg->NbOctetsConfig;
        }
    }
    RoadsInForce().programming(this, Langue, *ImageFusion, vitesse, writeConfigData);
    // The merged image is dropped once the programming road returns.
    ImageFusion.reset();
}
