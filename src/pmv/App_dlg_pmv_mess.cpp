/*
 * Implements the standalone message editor window. It opens small, showing only open, import and
 * exit, and grows to show the panel box once messages are loaded from a .qmf or .qcf file or read
 * from the keypad. InitFenetre loads the parameter map (Parametres), and each configuration root
 * (Configuration) is built on that map, so the root is always released before the map. Loading
 * fills the TLignesPmv rows from the panel modules, and saving writes them back, stores the file
 * and opens the export dialog. NonSauve, SansNomFichier and TropLong decide in MajAffichage which
 * buttons show.
 */
#include "App_dlg_pmv_mess.h"

#include "ModelText.h"

#include "App_CreationConfig.h"
#include "App_Dlg_ExportConfig.h"
#include "App_dlg_flashage.h"
#include "App_dlg_parammess.h"
#include "App_dlg_read_mess.h"
#include "App_dlg_swapmess.h"
#include "Hwi_gestionhex.h"
#include "NameValidator.h"
#include "Pictures.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "Pl_ModCde.h"
#include "Pl_ModPui.h"
#include "Pl_ReglesModules.h"
#include "Pl_hexfile.h"
#include "ProgramFolder.h"
#include "Prompt.h"
#include "Settings.h"
#include "TextCodec.h"
#include "Widgets.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// Module type codes compared with GetTypeModul. The first marks the power modules whose messages
// are edited; the second marks the internal modules that hold the pulse count and thresholds.
constexpr unsigned char kTypePmv = 18;
constexpr unsigned char kTypeAnemometre = 31;

// Rows are read through Texte(n). Rows 1 to 13 feed the message rows and the panel box, and 14 is
// the window title. The rows after that caption the buttons and give the error messages. Blank
// rows are never read.
const char* const kTextes[TAPP_PMV_Mess::kLignesTextes] = {
    "",
    "Message n°",
    " : ",
    "Fixe",
    "Clignotant",
    "Chainé",
    "Paramétrage du panneau",
    "Mode d'affichage",
    "Séquence 1",
    "Séquence 2",
    "Séquence 3",
    "Message conforme",
    "!! Message NON conforme !!",
    "!! Message trop LONG !!",
    "Paramétrage messages PMV",
    "Type de matrice",
    "Continue",
    "Discontinue",
    "Ouvrir",
    "Quitter",
    "Impossible d'ouvrir ce fichier",
    "Enregistrer",
    "Erreur de sauvegarde !! Veuillez réessayer.",
    "Enregistrer \n\r    Sous",
    "Nombre de cartes (1-12) :",
    "Nouveau",
    "Nom de la configuration :",
    "Renommer la \n\rconfiguration",
    "Permuter des\n\rmessages",
    "Lire depuis\n\rla façade",
    "Ecrire dans\n\rla façade",
    "Erreur de sauvegarde !! Veuillez réessayer.",
    "Ficher Incorrect !!\nIl ne sera pas chargé.",
    "Paramétres",
    "",
    "",
    "",
};

// A flat button whose icon keeps a 4-pixel margin on each side. It takes no focus, so clicking it
// does not pull focus out of the count field.
QToolButton* Bouton(QWidget* parent, const char* nom, int x, int y, int l, int h)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nom));
    b->setGeometry(x, y, l, h);
    b->setAutoRaise(true);
    b->setIconSize(QSize(l - 8, h - 8));
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The bold label under a button, centred on it.
QLabel* Legende(QWidget* parent, const char* nom, const QToolButton* bouton)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    // Labels are 96 wide and centred under their button. For BtnExit (x 10, width 60) the centre
    // is 40, so the label would start at -8 and is held at 0.
    const int centre = bouton->x() + bouton->width() / 2;
    l->setGeometry(std::max(0, centre - 48), bouton->y() + bouton->height() + 2, 96, 34);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QLabel* Etiquette(QWidget* parent, const char* nom, int x, int y, int l, int h)
{
    auto* e = new QLabel(parent);
    e->setObjectName(QString::fromLatin1(nom));
    e->setGeometry(x, y, l, h);
    return e;
}

QFrame* Trait(QWidget* parent, const char* nom, int x, int y, int l, int h)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(nom));
    f->setGeometry(x, y, l, h);
    // A frame wider than it is high draws a horizontal line: 712 by 2 is horizontal, 2 by 42
    // vertical.
    f->setFrameShape(l > h ? QFrame::HLine : QFrame::VLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

void Glyphe(QToolButton* bouton, const char* fichier)
{
    // A missing picture leaves the button without an icon.
    const QPixmap p = LoadProgramPicture(std::string("Images\\Icons\\") + fichier);
    if (!p.isNull())
        bouton->setIcon(QIcon(p));
}

// A carriage return after a line feed draws nothing on a label.
QString Affichable(QString texte)
{
    // Each "\n\r" pair in the texts becomes a single line break, as used by the two-line button
    // captions.
    return texte.remove(QLatin1Char('\r'));
}

int Octet(const QString& texte)
{
    bool ok = false;
    const long long v = texte.toLongLong(&ok);
    // Text that does not parse gives 0. Numbers are clamped, so 300 gives 255 and -5 gives 0.
    return ok ? static_cast<int>(std::clamp<long long>(v, 0, 255)) : 0;
}

} // namespace

TAPP_PMV_Mess::TAPP_PMV_Mess(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), Textes(kLignesTextes)
{
    setObjectName(QStringLiteral("APP_PMV_Mess"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // The default keypad reader runs the read dialog, which fills image and records its outcome in
    // ResultatRelecture. BtnImportClick goes on only when the reader returns 2.
    LectureFacade = [](TAPP_PMV_Mess* w, TMemory64& image) {
        TAPP_ReadPMV lecture(w);
        lecture.InitFenetre(w->Langue, w, &w->ResultatRelecture);
        // The panel memory is always read at 9600 bauds: no speed is handed over.
        return lecture.LanceLecture(&image);
    };
    EcritureFacade = [](TAPP_PMV_Mess* w, const TPL_HexFile& image) {
        TAPP_Flashage programmation(w);
        programmation.InitFenetre(w->Langue);
        // The write uses IndiceVitesse, the speed given to InitFenetre.
        programmation.LanceProgrammation(image, w->IndiceVitesse, 0);
    };
    Construit();
}

TAPP_PMV_Mess::~TAPP_PMV_Mess()
{
    // The root refers to the map: it goes first.
    Configuration.reset();
    Parametres.reset();
}

void TAPP_PMV_Mess::Construit()
{
    Image1 = new TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 0, 761, 121);
    Image1->SetStretch(true);

    // Buttons share places in pairs: BtnLoadMess with BtnSaveAs, and BtnImport with BtnSave. The
    // visibility code shows only one of each pair at a time.
    BtnExit = Bouton(this, "BtnExit", 10, 11, 60, 60);
    BtnLoadMess = Bouton(this, "BtnLoadMess", 101, 11, 60, 60);
    BtnSaveAs = Bouton(this, "BtnSaveAs", 96, 12, 61, 61);
    BtnImport = Bouton(this, "BtnImport", 202, 12, 77, 69);
    BtnSave = Bouton(this, "BtnSave", 205, 12, 61, 61);
    BtnSwap = Bouton(this, "BtnSwap", 312, 12, 61, 61);
    BtnPerso = Bouton(this, "BtnPerso", 424, 12, 61, 61);
    BtnParam = Bouton(this, "BtnParam", 546, 12, 61, 61);
    BtnExport = Bouton(this, "BtnExport", 659, 12, 76, 69);
    LblExit = Legende(this, "LblExit", BtnExit);
    LblLoadMess = Legende(this, "LblLoadMess", BtnLoadMess);
    LblSaveAs = Legende(this, "LblSaveAs", BtnSaveAs);
    LblImport = Legende(this, "LblImport", BtnImport);
    LblSave = Legende(this, "LblSave", BtnSave);
    LblSwap = Legende(this, "LblSwap", BtnSwap);
    LblPerso = Legende(this, "LblPerso", BtnPerso);
    LblParam = Legende(this, "LblParam", BtnParam);
    // Set here directly; InitAffichage sets no text for this caption.
    LblParam->setText(QStringLiteral("Paramétres"));
    LblExport = Legende(this, "LblExport", BtnExport);

    GrpBoxParamMsg = new QGroupBox(this);
    GrpBoxParamMsg->setObjectName(QStringLiteral("GrpBoxParamMsg"));
    GrpBoxParamMsg->setGeometry(15, 120, 722, 441);
    QWidget* g = GrpBoxParamMsg;

    LblChoixNbCarte = Etiquette(g, "LblChoixNbCarte", 5, 28, 158, 17);
    LblChoixNbCarte->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EditChoixNbCarte = new QLineEdit(g);
    EditChoixNbCarte->setObjectName(QStringLiteral("EditChoixNbCarte"));
    EditChoixNbCarte->setGeometry(167, 26, 36, 21);
    EditChoixNbCarte->setValidator(new NameValidator(NameValidator::Rule::Digits, 16, EditChoixNbCarte));
    BloqueRetourArriere(EditChoixNbCarte);
    EditChoixNbCarte->installEventFilter(this);
    // Each text change marks the window unsaved, pulls the count into 1 to 12 and refreshes the
    // buttons.
    connect(EditChoixNbCarte, &QLineEdit::textChanged, this, &TAPP_PMV_Mess::EditChoixNbCarteChangeMess);

    LblChoixTypeMatrice = Etiquette(g, "LblChoixTypeMatrice", 215, 28, 102, 17);
    LblChoixTypeMatrice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    RdBtnMatriceContinue = new QRadioButton(g);
    RdBtnMatriceContinue->setObjectName(QStringLiteral("RdBtnMatriceContinue"));
    RdBtnMatriceContinue->setGeometry(321, 20, 105, 17);
    RdBtnMatriceContinue->setChecked(true);
    RdBtnMatriceStd = new QRadioButton(g);
    RdBtnMatriceStd->setObjectName(QStringLiteral("RdBtnMatriceStd"));
    RdBtnMatriceStd->setGeometry(321, 40, 105, 17);
    for (QRadioButton* r : {RdBtnMatriceContinue, RdBtnMatriceStd})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            // Only the button turned on reports, so one switch marks one change.
            if (on)
                RdBtnMatriceClickMess();
        });

    LblNomConfig = Etiquette(g, "LblNomConfig", 440, 12, 150, 17);
    EdtNomConfig = new QLineEdit(g);
    EdtNomConfig->setObjectName(QStringLiteral("EdtNomConfig"));
    EdtNomConfig->setGeometry(440, 32, 121, 21);
    // Read-only: a click opens the rename dialog through the event filter.
    EdtNomConfig->setReadOnly(true);
    EdtNomConfig->setCursor(Qt::PointingHandCursor);
    EdtNomConfig->installEventFilter(this);

    ImgLogo = new TImage(g);
    ImgLogo->setObjectName(QStringLiteral("ImgLogo"));
    ImgLogo->setGeometry(596, 7, 108, 56);
    ImgLogo->SetStretch(true);
    ImgLogo->SetProportional(true);

    Trait(g, "Bevel5", 212, 20, 2, 42);
    Trait(g, "Bevel6", 432, 20, 2, 42);
    Trait(g, "Bevel7", 586, 20, 2, 42);
    Trait(g, "Bevel1", 5, 66, 712, 2);
    LblTypeMsg = Etiquette(g, "LblTypeMsg", 20, 75, 160, 17);
    Lbl_Msg_Seq1 = Etiquette(g, "Lbl_Msg_Seq1", 195, 75, 100, 17);
    Lbl_Msg_Seq2 = Etiquette(g, "Lbl_Msg_Seq2", 305, 75, 100, 17);
    Lbl_Msg_Seq3 = Etiquette(g, "Lbl_Msg_Seq3", 415, 75, 100, 17);
    Trait(g, "Bevel2", 5, 92, 712, 2);

    ScrollBoxMsg = new QScrollArea(g);
    ScrollBoxMsg->setObjectName(QStringLiteral("ScrollBoxMsg"));
    ScrollBoxMsg->setGeometry(2, 95, 706, 325);
    ScrollBoxMsg->setFrameShape(QFrame::NoFrame);
    ScrollBoxMsg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBoxMsg->verticalScrollBar()->setSingleStep(TLignesPmv::HauteurLigne);
    auto* contenu = new QWidget;
    contenu->setObjectName(QStringLiteral("ScrollBoxMsgContenu"));
    // The content stays small until ConstruitMessages gives it the full height once the rows
    // exist.
    contenu->setFixedSize(686, 325);
    Bevel4 = Trait(contenu, "Bevel4", 684, 0, 2, 325);
    ScrollBoxMsg->setWidget(contenu);
    Lignes = new TLignesPmv(TLignesPmv::Fenetre::Editeur, contenu, this);

    connect(BtnExit, &QToolButton::clicked, this, &TAPP_PMV_Mess::BtnExitClick);
    connect(BtnLoadMess, &QToolButton::clicked, this, &TAPP_PMV_Mess::BtnLoadMessClick);
    connect(BtnSave, &QToolButton::clicked, this, &TAPP_PMV_Mess::BtnSaveClick);
    connect(BtnSaveAs, &QToolButton::clicked, this, &TAPP_PMV_Mess::BtnSaveAsClick);
    connect(BtnImport, &QToolButton::clicked, this, &TAPP_PMV_Mess::BtnImportClick);
    connect(BtnExport, &QToolButton::clicked, this, &TAPP_PMV_Mess::BtnExportClick);
    connect(BtnSwap, &QToolButton::clicked, this, &TAPP_PMV_Mess::BtnSwapClick);
    connect(BtnParam, &QToolButton::clicked, this, &TAPP_PMV_Mess::BtnParamClick);
    connect(BtnPerso, &QToolButton::clicked, this, &TAPP_PMV_Mess::BtnPersoClick);
}

void TAPP_PMV_Mess::ChargeLibelles()
{
    // Resized first, so every row index below kLignesTextes can be set.
    Textes.Resize(kLignesTextes);
    for (int r = 0; r < kLignesTextes; ++r)
        Textes.Set(r, QString::fromUtf8(kTextes[r]));
}

void TAPP_PMV_Mess::InitAffichage()
{
    setWindowTitle(Texte(14));
    GrpBoxParamMsg->setTitle(Texte(6));
    LblChoixNbCarte->setText(Texte(24));
    LblChoixTypeMatrice->setText(Texte(15));
    RdBtnMatriceContinue->setText(Texte(16));
    RdBtnMatriceStd->setText(Texte(17));
    LblTypeMsg->setText(Texte(7));
    Lbl_Msg_Seq1->setText(Texte(8));
    Lbl_Msg_Seq2->setText(Texte(9));
    Lbl_Msg_Seq3->setText(Texte(10));
    LblLoadMess->setText(Affichable(Texte(18)));
    LblExit->setText(Affichable(Texte(19)));
    LblSave->setText(Affichable(Texte(21)));
    LblSaveAs->setText(Affichable(Texte(23)));
    LblNomConfig->setText(Texte(26));
    LblPerso->setText(Affichable(Texte(27)));
    LblSwap->setText(Affichable(Texte(28)));
    LblImport->setText(Affichable(Texte(29)));
    LblExport->setText(Affichable(Texte(30)));
}

void TAPP_PMV_Mess::ConstruitMessages()
{
    TLignesPmv::Textes t;
    t.titre = Texte(1);
    t.separateur = Texte(2);
    t.fixe = Texte(3);
    t.clignotant = Texte(4);
    t.chaine = Texte(5);
    t.conforme = Texte(11);
    t.nonConforme = Texte(12);
    t.tropLong = Texte(13);
    Lignes->RelieParametres(EditChoixNbCarte, RdBtnMatriceContinue, RdBtnMatriceStd);
    Lignes->Construit(t);
    auto* contenu = ScrollBoxMsg->widget();
    // The content is NbMessages rows of HauteurLigne pixels each, and the bevel follows the same
    // height.
    contenu->setFixedSize(686, TLignesPmv::NbMessages * TLignesPmv::HauteurLigne);
    Bevel4->setGeometry(684, 0, 2, TLignesPmv::NbMessages * TLignesPmv::HauteurLigne);
    // Every row edit goes through Modifie, which marks the window unsaved and updates the buttons.
    Lignes->Modifie = [this] { Modifie(); };
}

bool TAPP_PMV_Mess::InitFenetre(int langue, unsigned char indiceVitesse)
{
    // The texts are loaded first, because InitAffichage and ConstruitMessages both read them.
    ChargeLibelles();
    Langue = TextTable::ClampLanguage(langue);
    InitAffichage();
    IndiceVitesse = indiceVitesse;
    ConstruitMessages();

    auto charge = [](TImage* image, const char* fichier) {
        const QPixmap p = LoadProgramPicture(fichier);
        if (!p.isNull())
            image->SetPicture(p);
    };
    charge(Image1, "Images\\Environment\\BanniereHaut.bmp");
    charge(ImgLogo, "Images\\Environment\\Korvane_3.bmp");
    Glyphe(BtnLoadMess, "Open.bmp");
    Glyphe(BtnExit, "Home.bmp");
    Glyphe(BtnSave, "Save.bmp");
    Glyphe(BtnSaveAs, "Save_As.bmp");
    Glyphe(BtnSwap, "actualiser.bmp");
    Glyphe(BtnPerso, "Perso.bmp");
    Glyphe(BtnImport, "ReadPart.bmp");
    Glyphe(BtnExport, "WritePart.bmp");
    Glyphe(BtnParam, "Param.bmp");

    // Starting state: only open, import and exit are visible, the panel box is hidden and the
    // window is small.
    MessagesCharges = false;
    for (QWidget* w : std::initializer_list<QWidget*>{BtnSave, LblSave, BtnSaveAs, LblSaveAs, BtnSwap, LblSwap, BtnPerso,
                                                      LblPerso, BtnExport, LblExport, BtnParam, LblParam})
        w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{BtnExit, LblExit, BtnImport, LblImport, BtnLoadMess, LblLoadMess})
        w->show();
    GrpBoxParamMsg->hide();
    setFixedSize(kLargeurPetite, kHauteurPetite);
    HauteurFenetre = kHauteurPetite;
    // The window is centred on the primary screen, and GaucheFenetre keeps its resulting left
    // edge.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    GaucheFenetre = x();

    // Without the map no root can be built, so the window reports the problem and InitFenetre
    // returns false.
    if (!ChargeParametres()) {
        Message(QStringLiteral("Fichier \"datas\\Parameters.xml\" introuvable ou invalide. Merci de contacter le "
                               "service client KORVANE"));
        return false;
    }
    // An empty root built on the map, used until a file is opened or a keypad is read.
    Configuration = std::make_unique<TConfig_Etendu>(Parametres.get());
    if (const std::optional<unsigned char> n = NbCartesPmvParametres(Parametres.get()))
        NbCartesDefaut = *n;
    Lignes->NbCartesDefaut = NbCartesDefaut;
    // Blocked so that showing the default count does not run the change handler and mark the
    // window unsaved.
    const QSignalBlocker bloque(EditChoixNbCarte);
    EditChoixNbCarte->setText(QString::number(NbCartesDefaut));
    NonSauve = false;
    return true;
}

bool TAPP_PMV_Mess::ChargeParametres()
{
    // The old root is released before the map it refers to is replaced.
    Configuration.reset();
    Parametres = std::make_unique<TGestionParam>();
    return Parametres->ChargeParametres(ProgramPath("datas\\Parameters.xml"));
}

void TAPP_PMV_Mess::Message(const QString& texte)
{
    Prompt().Message(texte.toStdString(), windowTitle().toStdString(), PromptButtons::Ok, PromptIcon::None);
}

QString TAPP_PMV_Mess::TitreFenetre(bool etoile) const
{
    // The title is the caption, " - " and the file name, plus " *" when etoile is set, for example
    // "… - panneau.qmf *".
    QString t = Texte(14) + QStringLiteral(" - ") + QFileInfo(FichierMessages).fileName();
    if (etoile)
        t += QStringLiteral(" *");
    return t;
}

void TAPP_PMV_Mess::Modifie()
{
    NonSauve = true;
    MajAffichage();
}

void TAPP_PMV_Mess::Agrandit()
{
    // Grown about its centre: the small window stood in the middle of the large one.
    GaucheFenetre = x();
    setFixedSize(kLargeurGrande, kHauteurGrande);
    move(x() - 226, y() - 222);
    HauteurFenetre = kHauteurGrande;
}

void TAPP_PMV_Mess::MajAffichage()
{
    // Before any messages are loaded nothing changes, so the small start layout stays.
    if (!MessagesCharges)
        return;
    // VerifieTousMessages returns true when a message is too long. Every button but exit is then
    // hidden until the message is shortened.
    TropLong = Lignes->VerifieTousMessages();
    const QList<QWidget*> boutons = {BtnLoadMess, LblLoadMess, BtnImport, LblImport, BtnSave,  LblSave,
                                     BtnSaveAs,   LblSaveAs,   BtnSwap,   LblSwap,   BtnPerso, LblPerso,
                                     BtnParam,    LblParam,    BtnExport, LblExport};
    BtnExit->show();
    LblExit->show();
    if (TropLong) {
        for (QWidget* w : boutons)
            w->hide();
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{BtnLoadMess, LblLoadMess, BtnImport, LblImport})
            w->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{BtnSwap, LblSwap, BtnSaveAs, LblSaveAs, BtnPerso, LblPerso,
                                                          BtnParam, LblParam})
            w->show();
        // Export shows only when nothing is unsaved. Save shows only when a file name is known,
        // which is not the case after a keypad import.
        BtnExport->setVisible(!NonSauve);
        LblExport->setVisible(!NonSauve);
        setWindowTitle(TitreFenetre(NonSauve));
        BtnSave->setVisible(!SansNomFichier);
        LblSave->setVisible(!SansNomFichier);
    }
    GrpBoxParamMsg->show();
    // The window grows only once; later calls keep its size.
    if (HauteurFenetre != kHauteurGrande)
        Agrandit();
}

std::vector<TModPui*> TAPP_PMV_Mess::ModulesPmv(int dernier) const
{
    std::vector<TModPui*> modules;
    if (Configuration == nullptr)
        return modules;
    // Scans Modul_0 to Modul_dernier inclusive: dernier 4 checks five names, dernier 6 checks
    // seven.
    for (int n = 0; n <= dernier; ++n) {
        TModPui* m = Configuration->ArchiHard->GetModPui("Modul_" + std::to_string(n));
        if (m != nullptr && m->GetTypeModul() == kTypePmv)
            modules.push_back(m);
    }
    return modules;
}

void TAPP_PMV_Mess::NoteDossier(const QString& chemin)
{
    Repertoire = QFileInfo(chemin).absolutePath();
    // Ends the folder with exactly one slash, so a file name can be appended to it.
    if (!Repertoire.endsWith(QLatin1Char('/')))
        Repertoire += QLatin1Char('/');
    QtrSettings::SetPathConfig(Repertoire);
}

void TAPP_PMV_Mess::NoteCodeUtilisateur()
{
    // The code reaches the root only when it has a parameter object; otherwise it stays only in
    // CodeUtilisateur.
    if (Configuration != nullptr && Configuration->Parameters != nullptr)
        Configuration->Parameters->SetUserPass(VersModele(CodeUtilisateur[0]), VersModele(CodeUtilisateur[1]),
                                               VersModele(CodeUtilisateur[2]), VersModele(CodeUtilisateur[3]));
}

void TAPP_PMV_Mess::BtnLoadMessClick()
{
    const std::string chemin = Prompt().OpenFileName(Texte(18).toStdString(),
                                                     QtrSettings::PathConfig(Repertoire).toStdString(),
                                                     "Mess File (*.qmf *.qcf);;Cfg File (*.qcf)");
    if (!chemin.empty())
        OuvreFichier(QString::fromStdString(chemin));
}

bool TAPP_PMV_Mess::Remplit()
{
    // Modules Modul_0 to Modul_6 are read.
    const std::vector<TModPui*> modules = ModulesPmv(6);
    // Rows the new file has no message for must not keep the previous file's, which a save
    // would then write into it.
    if (!modules.empty())
        Lignes->Vide();
    for (TModPui* m : modules)
        ChargeMessagesPmv(m);
    return !modules.empty();
}

void TAPP_PMV_Mess::OuvreFichier(const QString& chemin)
{
    MessagesCharges = false;
    NoteDossier(chemin);
    // Read into a fresh root: a file that cannot be read leaves the window as it was.
    auto lue = std::make_unique<TConfig_Etendu>(Parametres.get());
    if (!lue->ChargeMessagesQmf(chemin.toStdString())) {
        Message(Texte(20));
        BtnSave->hide();
        LblSave->hide();
        return;
    }
    Configuration = std::move(lue);
    // Saves always target a .qmf next to the opened file: "a.qcf" becomes "a.qmf".
    FichierMessages = chemin.chopped(3) + QStringLiteral("qmf");
    setWindowTitle(TitreFenetre(false));
    // A file with no panel module leaves MessagesCharges false, so the layout does not change,
    // although the new root stays.
    if (!Remplit()) {
        Message(Texte(20));
        return;
    }
    SetTextLoaded(EdtNomConfig, DepuisModele(Configuration->GetDescription()));
    if (Configuration->Parameters != nullptr) {
        std::string c[4];
        Configuration->Parameters->GetUserPass(c[0], c[1], c[2], c[3]);
        for (int k = 0; k < 4; ++k)
            CodeUtilisateur[k] = DepuisModele(c[k]);
    }
    MessagesCharges = true;
    SansNomFichier = false;
    // A freshly opened file counts as unsaved, so Export stays hidden until the file is saved.
    NonSauve = true;
    MajAffichage();
}

void TAPP_PMV_Mess::ChargeMessagesPmv(TModPui* module)
{
    if (module != nullptr)
        Lignes->ChargePanneau(*module);
}

void TAPP_PMV_Mess::SauveMessagesPmv(TModPui* module)
{
    if (module == nullptr)
        return;
    bool ok = false;
    const int n = EditChoixNbCarte->text().toInt(&ok);
    // A field left without a number saves the default count, never an empty panel.
    module->SetParamPmv(ok ? std::clamp(n, 1, 12) : NbCartesDefaut, RdBtnMatriceContinue->isChecked() ? 0 : 1);
    Lignes->SauveMessages(*module);
}

void TAPP_PMV_Mess::NoteGenerateur()
{
    // A file without a generator cannot be opened again: when the user name cannot be read,
    // the one already there (or the configuration editor's stand-in) stays.
    const std::string nom = TextCodec::Utf8ToCp1252(NomUtilisateurSession());
    if (!nom.empty())
        Configuration->SetGenerateur(nom);
    else if (Configuration->GetGenerateur().empty())
        Configuration->SetGenerateur("123456");
}

bool TAPP_PMV_Mess::Enregistre(const QString& chemin)
{
    // SauveMessagesQmf returns 1 on success; any other value is a failure.
    return Configuration->SauveMessagesQmf(chemin.toStdString()) == 1;
}

void TAPP_PMV_Mess::Exporte()
{
    // Base name: the file name without ".qmf".
    const QString base = QFileInfo(FichierMessages).fileName().chopped(4);
    // Fills the two name lists that the export dialog shows.
    Configuration->ListeModulesACharger("QMF", NomsGeneriques, NomsUtilisateurs);
    TAPP_Dlg_ExportConfig dialogue(this);
    dialogue.InitExport(Langue, NomsGeneriques, NomsUtilisateurs, Configuration.get(), Parametres.get(), base,
                        QStringLiteral("QMF"), Repertoire);
    if (dialogue.exec() == QDialog::Accepted) {
        // Only an accepted export clears NonSauve, which shows Export again.
        NonSauve = false;
        MajAffichage();
    }
}

void TAPP_PMV_Mess::BtnSaveClick()
{
    if (Configuration == nullptr)
        return;
    NoteGenerateur();
    Configuration->SetDescription(VersModele(EdtNomConfig->text()));
    // Only Modul_0 to Modul_4 are written back.
    const std::vector<TModPui*> modules = ModulesPmv(4);
    if (modules.empty()) {
        Message(Texte(31));
        return;
    }
    for (TModPui* m : modules)
        SauveMessagesPmv(m);
    if (!Enregistre(FichierMessages)) {
        Message(Texte(31));
        return;
    }
    setWindowTitle(TitreFenetre(false));
    // Export runs only after the file has been written.
    Exporte();
}

void TAPP_PMV_Mess::BtnSaveAsClick()
{
    if (Configuration == nullptr)
        return;
    NoteGenerateur();
    Configuration->SetDescription(VersModele(EdtNomConfig->text()));
    const std::vector<TModPui*> modules = ModulesPmv(4);
    // The messages go into the modules before the file dialog opens, so they are written even if
    // the dialog is then cancelled.
    for (TModPui* m : modules)
        SauveMessagesPmv(m);
    // The dialog adds ".qmf" itself, so its overwrite question covers the file really written.
    QString chemin = QString::fromStdString(Prompt().SaveFileName(
        Affichable(Texte(23)).simplified().toStdString(), QtrSettings::PathConfig(Repertoire).toStdString(),
        "Mess File (*.qmf)", "qmf"));
    if (modules.empty() || chemin.isEmpty()) {
        Message(Texte(31));
        return;
    }
    // A name that already contains ".qmf" anywhere is kept as it is.
    if (!chemin.contains(QLatin1String(".qmf")))
        chemin += QStringLiteral(".qmf");
    FichierMessages = chemin;
    NoteDossier(chemin);
    if (!Enregistre(chemin)) {
        Message(Texte(31));
        return;
    }
    setWindowTitle(TitreFenetre(false));
    // The window now has a file name, so MajAffichage shows Save again.
    SansNomFichier = false;
    MajAffichage();
    Exporte();
}

void TAPP_PMV_Mess::RetireRemplissage()
{
    // The keypad stores 16 bytes per text, filled behind the message with the fill its image
    // was made with (the map's default for the table) or left blank (FF) by a keypad written
    // otherwise. That fill is no part of the message: kept, every text would read 16
    // characters, too long for any panel.
    const char* const tables[TLignesPmv::NbTextes] = {"APP_Tableau_message_pmv_1", "APP_Tableau_message_pmv_2",
                                                      "APP_Tableau_message_pmv_3"};
    std::string remplissage[TLignesPmv::NbTextes];
    for (int k = 0; k < TLignesPmv::NbTextes; ++k) {
        // Each table's fill set is FF, plus the low byte of the table's default when the map knows
        // the table.
        remplissage[k] = "\xFF";
        if (const TParamOrb* p = Parametres->GetParamOrb(tables[k]))
            remplissage[k] += static_cast<char>(p->GetDefaut() & 0xFF);
    }
    for (TModPui* m : ModulesPmv(6)) {
        const TParamPmv* panneau = m->GetObjetParamPmv();
        for (int i = 0; panneau != nullptr && i < TLignesPmv::NbMessages; ++i) {
            TMessPmv* message = panneau->GetMessPmv(static_cast<unsigned char>(i));
            for (int k = 1; message != nullptr && k <= TLignesPmv::NbTextes; ++k) {
                std::string t;
                message->GetTexte(static_cast<unsigned char>(k), t);
                const bool lu = !t.empty();
                // Strips any trailing run of fill bytes: "AB" followed by fourteen FF bytes
                // becomes "AB". An all-fill text becomes empty, because find_last_not_of returns
                // npos and npos + 1 is 0.
                t.erase(t.find_last_not_of(remplissage[k - 1]) + 1);
                // A third text is read only for a message chained on three texts. All fill, it
                // stays one blank, as the panel shows it: emptied, the message would be taken
                // for a chain on two texts and exported as one.
                if (k == TLignesPmv::NbTextes && lu && t.empty() && message->GetType() == MessPmvChainage)
                    t = " ";
                message->SetTexte(static_cast<unsigned char>(k), t);
            }
        }
    }
}

void TAPP_PMV_Mess::BtnImportClick()
{
    if (Parametres == nullptr)
        return;
    TMemory64 image;
    // With no reader set, the result is 0, which counts as a failure.
    ResultatRelecture = LectureFacade ? LectureFacade(this, image) : 0;
    // Only a result of 2 carries an image. Any other result ends the import and leaves the window
    // unchanged.
    if (ResultatRelecture != 2)
        return;
    auto lue = std::make_unique<TConfig_Etendu>(Parametres.get());
    // Read into a fresh root, so a failed decode keeps the current configuration.
    if (!lue->ImporteImagePmv(&image, Parametres.get())) {
        Message(Texte(20));
        return;
    }
    Configuration = std::move(lue);
    // The fill is stripped before the rows are filled, so the rows show only the messages.
    RetireRemplissage();
    MessagesCharges = false;
    if (!Remplit()) {
        Message(Texte(20));
        return;
    }
    MessagesCharges = true;
    // An imported panel has no file name, so Save stays hidden until Save As gives it one.
    SansNomFichier = true;
    MajAffichage();

    // A name the map lacks keeps the window's value.
    auto octet = [&](const char* nom, int& valeur) {
        if (const TParamOrb* p = Parametres->GetParamOrb(nom)) {
            // GetAdresse locates the byte within the keypad image read above.
            valeur = image.GetOctet(p->GetAdresse());
            return true;
        }
        return false;
    };
    const char* const code[] = {"APP_INFO_USER_MOT_DE_PASSE1", "APP_INFO_USER_MOT_DE_PASSE2",
                                "APP_INFO_USER_MOT_DE_PASSE3", "APP_INFO_USER_MOT_DE_PASSE4"};
    for (int k = 0; k < 4; ++k) {
        int v = 0;
        if (octet(code[k], v))
            CodeUtilisateur[k] = DepuisModele(std::string(1, static_cast<char>(v)));
    }
    int pulse = 0, bas = 0, haut = 0;
    // All three values or none: if any name is missing, the anemometer keeps its values.
    if (octet("APP_PARA_ANEMO_10KM", pulse) && octet("APP_PARA_ANEMO_SEUIL_BAS", bas)
        && octet("APP_PARA_ANEMO_SEUIL_HAUT", haut))
        EcritAnemometre(static_cast<unsigned char>(pulse), static_cast<unsigned char>(bas),
                        static_cast<unsigned char>(haut));
    // The code read from the keypad also goes into the root's parameters.
    NoteCodeUtilisateur();
}

void TAPP_PMV_Mess::BtnExportClick()
{
    const std::string chemin = Prompt().OpenFileName(Affichable(Texte(30)).simplified().toStdString(),
                                                     QtrSettings::PathConfig(Repertoire).toStdString(),
                                                     "hex File (*.cfg)");
    if (chemin.empty())
        return;
    NoteDossier(QString::fromStdString(chemin));
    TPL_HexFile image(nullptr);
    TPL_HexFile fichier(nullptr);
    // ChargeFichier returns 0 on success.
    if (fichier.ChargeFichier(chemin) != 0) {
        Message(Texte(32));
        return;
    }
    // Only the regions the file fills go to the keypad.
    for (int z = 0; z < TPL_HexFile::NbZones; ++z) {
        if (fichier.Zones[z] == 0)
            continue;
        // Zone z runs from DebutZone[z] up to, but not including, DebutZone[z + 1].
        for (int a = TPL_HexFile::DebutZone[z]; a < TPL_HexFile::DebutZone[z + 1]; ++a)
            image.ImageProgramme[a] = fichier.ImageProgramme[a];
        // Marks the copied zone as filled in the outgoing image.
        image.Zones[z] = 1;
    }
    if (EcritureFacade)
        EcritureFacade(this, image);
}

void TAPP_PMV_Mess::BtnSwapClick()
{
    TAPP_SwapMess dialogue(this);
    dialogue.InitLangue(false, Langue);
    if (dialogue.exec() == QDialog::Accepted) {
        NonSauve = true;
        bool okA = false, okB = false;
        const int a = dialogue.GetMessage1().toInt(&okA);
        const int b = dialogue.GetMessage2().toInt(&okB);
        // A field never touched names no message: nothing is exchanged.
        QComboBox* modeA = okA ? Lignes->Mode(a) : nullptr;
        QComboBox* modeB = okB ? Lignes->Mode(b) : nullptr;
        // If either row is unknown, or both numbers name the same row, nothing is swapped.
        if (modeA != nullptr && modeB != nullptr && a != b) {
            // Both rows' types and texts are copied first, because writing row a would overwrite
            // what row b needs.
            const unsigned char typeA = Lignes->TypeLigne(a), typeB = Lignes->TypeLigne(b);
            QString textesA[3], textesB[3];
            for (int k = 1; k <= 3; ++k) {
                textesA[k - 1] = Lignes->Texte(a, k)->text();
                textesB[k - 1] = Lignes->Texte(b, k)->text();
            }
            Lignes->SelectionneType(a, typeB);
            Lignes->SelectionneType(b, typeA);
            for (int k = 1; k <= 3; ++k) {
                SetTextKept(Lignes->Texte(a, k), textesB[k - 1]);
                SetTextKept(Lignes->Texte(b, k), textesA[k - 1]);
            }
            // Each row's mode handler then updates its fields for the new type.
            Lignes->MajMessageMode(modeA);
            Lignes->MajMessageMode(modeB);
            Lignes->MontreDebuts(a);
            Lignes->MontreDebuts(b);
        }
    }
    // Runs on cancel too, but NonSauve is set only when the dialog is accepted.
    MajAffichage();
}

void TAPP_PMV_Mess::EcritAnemometre(unsigned char pulse, unsigned char bas, unsigned char haut)
{
    if (Configuration == nullptr)
        return;
    // Every module in the list whose type matches is written; any other module is left alone.
    for (const char* nom : {"ModInt_10", "ModInt_11"})
        if (TModInt* m = Configuration->ArchiHard->GetModInt(nom); m != nullptr && m->GetTypeModul() == kTypeAnemometre) {
            m->Val[0] = pulse;
            m->Val[1] = bas;
            m->Val[2] = haut;
        }
}

void TAPP_PMV_Mess::BtnParamClick()
{
    if (Configuration == nullptr)
        return;
    QString pulse, bas, haut;
    // If both modules match, ModInt_11 gives the values shown. If neither matches, the fields
    // start empty.
    for (const char* nom : {"ModInt_10", "ModInt_11"})
        if (TModInt* m = Configuration->ArchiHard->GetModInt(nom); m != nullptr && m->GetTypeModul() == kTypeAnemometre) {
            pulse = QString::number(m->Val[0]);
            bas = QString::number(m->Val[1]);
            haut = QString::number(m->Val[2]);
        }
    TAPP_ParamMess dialogue(this);
    dialogue.InitFenetre(0, Langue, CodeUtilisateur[0], CodeUtilisateur[1], CodeUtilisateur[2], CodeUtilisateur[3],
                         pulse, bas, haut);
    if (dialogue.exec() == QDialog::Accepted) {
        // The window is marked changed before the values are taken over.
        Modifie();
        CodeUtilisateur = dialogue.Code;
        // Octet clamps each text to 0 to 255, and text that is not a number gives 0.
        EcritAnemometre(static_cast<unsigned char>(Octet(dialogue.NbPulse)),
                        static_cast<unsigned char>(Octet(dialogue.SeuilBas)),
                        static_cast<unsigned char>(Octet(dialogue.SeuilHaut)));
        NoteCodeUtilisateur();
    }
}

void TAPP_PMV_Mess::BtnPersoClick()
{
    if (Configuration == nullptr)
        return;
    {
        TAPP_CreationConfig dialogue(this);
        dialogue.InitFenetre(0, Langue);
        dialogue.SetNomConfig(DepuisModele(Configuration->GetDescription()));
        if (dialogue.exec() == QDialog::Accepted) {
            Configuration->SetDescription(VersModele(dialogue.GetNomConfig()));
            Modifie();
        }
    }
    // Runs even on cancel, so the field always matches the root's description.
    SetTextLoaded(EdtNomConfig, DepuisModele(Configuration->GetDescription()));
}

void TAPP_PMV_Mess::BtnExitClick()
{
    // The root goes before the map, as in the destructor.
    Configuration.reset();
    Parametres.reset();
    accept();
}

bool TAPP_PMV_Mess::ClampNbCartes()
{
    bool ok = false;
    const long long n = EditChoixNbCarte->text().toLongLong(&ok);
    // Not a number: the text is left as it is and the caller decides what to do.
    if (!ok)
        return false;
    // 0 becomes 1 and 15 becomes 12. Rewriting the text runs the change handler again, and the new
    // value then passes unchanged.
    if (n <= 0)
        SetTextKept(EditChoixNbCarte, QStringLiteral("1"));
    else if (n > 12)
        SetTextKept(EditChoixNbCarte, QStringLiteral("12"));
    return true;
}

void TAPP_PMV_Mess::EditChoixNbCarteChangeMess()
{
    NonSauve = true;
    ClampNbCartes();
    MajAffichage();
}

void TAPP_PMV_Mess::EditChoixNbCarteClick()
{
    // A click edits nothing: only a count put back within 1 to 12 is a change (marked by
    // the change handler).
    ClampNbCartes();
    MajAffichage();
}

void TAPP_PMV_Mess::EditChoixNbCarteExitMess()
{
    // Focus leaves the field whenever a dialog opens or the window loses focus: that marks
    // nothing unless the field's text changes here (through the change handler).
    if (!ClampNbCartes())
        SetTextKept(EditChoixNbCarte, QString::number(NbCartesDefaut));
    MajAffichage();
}

void TAPP_PMV_Mess::RdBtnMatriceClickMess()
{
    Modifie();
}

bool TAPP_PMV_Mess::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EditChoixNbCarte) {
        // Not consumed: the field still receives the press and the focus loss.
        if (event->type() == QEvent::MouseButtonPress)
            EditChoixNbCarteClick();
        else if (event->type() == QEvent::FocusOut)
            EditChoixNbCarteExitMess();
    } else if (watched == EdtNomConfig && event->type() == QEvent::MouseButtonRelease) {
        BtnPersoClick();
        // Consumed, so the read-only field never handles the release.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
