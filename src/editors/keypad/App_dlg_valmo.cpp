/*
 * Two keypad pages on TFrameClavier, Valmo and Drenik, plus TEntreeAnalogClavier. That helper adds
 * a single analog-input row (a temperature measurement) to a page and loads or saves it as the
 * module's analog input 0. Valmo adds a bar-graph box that makes its six lamps unavailable when
 * set. Drenik adds a box / front-panel mounting choice that switches the lamps and the photo and
 * is stored as hardware type 2 or 3, plus the message-loop link. The helper's Init must run from
 * the page's InitFrame: until then, Charge, Sauve and the combo change do nothing.
 */
#include "App_dlg_valmo.h"

#include "ModelText.h"

#include "App_dlg_configmess.h"
#include "KeypadStageEdit.h"
#include "Pl_ModCde.h"
#include "PowerStageEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const QColor kRouge(255, 0, 0);

// Eight round keys in two rows of four. Six lamps stand in one column at x 135, all with the
// bar-graph role.
TModeleClavier TableValmo()
{
    TModeleClavier m{
        .nom = "Valmo",
        .carre = false,
        .photo = QRect(90, 90, 470, 240),
        .fichierPhoto = "ModCde_Valmo.bmp",
        .tailleImage = QSize(48, 48),
        .marqueurs = {
            {.nom = "MarqueurToucheValmo", .forme = TShape::Kind::Circle, .epaisseur = 5, .couleur = kRouge,
             .taille = QSize(56, 56)},
            {.nom = "MarqueurVoyantValmo", .image = true, .picture = "Left.bmp", .forme = TShape::Kind::Rectangle,
             .taille = QSize(41, 36)},
        },
        .conteneurs = {
            {.nom = "GrpBoxVoyants", .groupe = true, .rect = QRect(5, 340, 305, 128), .colonnes = 2, .premiereLigne = 1,
             .largeurLibelle = 62, .largeurEdit = 72},
            {.nom = "GrpBoxTouches", .groupe = true, .rect = QRect(318, 340, 325, 128), .colonnes = 2,
             .largeurLibelle = 62, .largeurEdit = 82},
        },
        .grille = QRect(655, 10, 82, 626),
    };
    // Key n gets position pos[n-1], column (n-1)%4, and the top row for n up to 4. For example,
    // key 5 gets position 7 and point (209, 240).
    const int pos[8] = {6, 4, 2, 0, 7, 5, 3, 1};
    const int xs[4] = {209, 296, 381, 467};
    for (int n = 1; n <= 8; ++n)
        m.touches.push_back({.numero = n, .position = static_cast<unsigned char>(pos[n - 1]), .marqueur = 0,
                             .point = QPoint(xs[(n - 1) % 4], n <= 4 ? 149 : 240), .picto = true, .conteneur = 1});
    const int yv[6] = {133, 159, 186, 213, 239, 264};
    // Lamp n sits at position 8+n, so lamp 1 is position 9 and lamp 6 is position 14.
    for (int n = 1; n <= 6; ++n)
        m.voyants.push_back({.numero = n, .position = static_cast<unsigned char>(8 + n), .marqueur = 1,
                             .point = QPoint(135, yv[n - 1]), .conteneur = 0, .role = TRoleVoyant::BarGraphe});
    return m;
}

// The photo file stays null here. AppliqueMontage loads one photo or the other depending on the
// mounting.
TModeleClavier TableDrenik()
{
    TModeleClavier m{
        .nom = "Drenik",
        .carre = false,
        .photo = QRect(110, 30, 460, 300),
        .fichierPhoto = nullptr, // chosen by the mounting type
        .tailleImage = QSize(45, 45),
        .marqueurs = {
            {.nom = "MarqueurToucheDrenik", .forme = TShape::Kind::Circle, .epaisseur = 5, .couleur = kRouge,
             .taille = QSize(53, 53)},
            {.nom = "MarqueurVoyantDrenik", .image = true, .picture = "Left.bmp", .forme = TShape::Kind::Rectangle,
             .taille = QSize(41, 36)},
        },
        .conteneurs = {
            {.nom = "GrpBoxVoyants", .groupe = true, .rect = QRect(5, 338, 310, 172), .colonnes = 2,
             .largeurLibelle = 62, .largeurEdit = 78},
            {.nom = "GrpBoxTouches", .groupe = true, .rect = QRect(320, 338, 323, 172), .colonnes = 2,
             .largeurLibelle = 62, .largeurEdit = 80},
        },
        .grille = QRect(655, 10, 82, 626),
    };
    const int xs[6] = {152, 219, 286, 353, 420, 488};
    // Twelve keys with positions 0 to 11, six per row at y 190 and y 257.
    for (int n = 1; n <= 12; ++n)
        m.touches.push_back({.numero = n, .position = static_cast<unsigned char>(n - 1), .marqueur = 0,
                             .point = QPoint(xs[(n - 1) % 6], n <= 6 ? 190 : 257), .picto = true, .conteneur = 1});
    // pv gives each lamp's module position and role tells which mounting the lamp belongs to.
    // Lamps 1 to 5 form a column at x 492, and lamps 6 to 11 a row at y 148. For example, lamp 1
    // is position 22 at (492, 45), front panel only, and lamp 6 is position 1 at (172, 148), box
    // only.
    const unsigned char pv[11] = {22, 21, 20, 19, 18, 1, 2, 3, 4, 16, 17};
    const int yv[5] = {45, 67, 87, 108, 128};
    const int xv[6] = {172, 236, 302, 366, 430, 492};
    using R = TRoleVoyant;
    const R role[11] = {R::FacadeSeule, R::Aucun,       R::Aucun,       R::Aucun,       R::Aucun,      R::BoitierSeul,
                        R::BoitierSeul, R::BoitierSeul, R::BoitierSeul, R::BoitierSeul, R::Aucun};
    for (int n = 1; n <= 11; ++n)
        m.voyants.push_back({.numero = n, .position = pv[n - 1], .marqueur = 1,
                             .point = n <= 5 ? QPoint(492, yv[n - 1]) : QPoint(xv[n - 6], 148), .conteneur = 0,
                             .role = role[n - 1]});
    return m;
}

} // namespace

// ---- Analog input ----

TEntreeAnalogClavier::TEntreeAnalogClavier(QWidget* frame, const QRect& rect, bool entetes) : QObject(frame)
{
    // The group is a child of the frame, and this object is also parented to the frame, so both go
    // with it.
    GroupBoxAnalog = new QGroupBox(frame);
    GroupBoxAnalog->setObjectName(QStringLiteral("GroupBoxAnalog"));
    GroupBoxAnalog->setGeometry(rect);
    // With column headers the row moves down to y 38. The alias takes the group width minus 300,
    // so a 420 px group gives 120.
    const int y = entetes ? 38 : 24;
    if (entetes) {
        LabelFct3 = new QLabel(GroupBoxAnalog);
        LabelFct3->setObjectName(QStringLiteral("LabelFct3"));
        LabelFct3->setGeometry(176, 18, 111, 16);
        LabelFct3->setAlignment(Qt::AlignCenter);
        LabelLabel3 = new QLabel(GroupBoxAnalog);
        LabelLabel3->setObjectName(QStringLiteral("LabelLabel3"));
        LabelLabel3->setGeometry(292, 18, rect.width() - 300, 16);
        LabelLabel3->setAlignment(Qt::AlignCenter);
    }
    TxtAnalog1 = new QLabel(GroupBoxAnalog);
    TxtAnalog1->setObjectName(QStringLiteral("TxtAnalog1"));
    TxtAnalog1->setGeometry(6, y + 2, 166, 18);
    TxtAnalog1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ComboAnalog1Mode = new QComboBox(GroupBoxAnalog);
    ComboAnalog1Mode->setObjectName(QStringLiteral("ComboAnalog1Mode"));
    ComboAnalog1Mode->setGeometry(176, y, 111, 22);
    AliasAnalog1 = new QLineEdit(GroupBoxAnalog);
    AliasAnalog1->setObjectName(QStringLiteral("AliasAnalog1"));
    AliasAnalog1->setGeometry(292, y, rect.width() - 300, 21);
    PowerStageEdit::PrepareAlias(AliasAnalog1);
    QPalette p = AliasAnalog1->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 225)); // light yellow
    AliasAnalog1->setPalette(p);
    connect(ComboAnalog1Mode, &QComboBox::activated, this, &TEntreeAnalogClavier::ComboAnalog1ModeChange);
}

void TEntreeAnalogClavier::Init(int langue)
{
    // The shared stage is fetched here. Until then, every other method returns at once.
    stage_ = PowerStageEdit::Partage();
    langue_ = langue;
    GroupBoxAnalog->setTitle(stage_->Texte(PowerStageEdit::LigneGroupeAnalog, langue));
    if (LabelFct3 != nullptr)
        LabelFct3->setText(stage_->Texte(PowerStageEdit::LigneEnteteFonction, langue));
    if (LabelLabel3 != nullptr)
        LabelLabel3->setText(stage_->Texte(PowerStageEdit::LigneEnteteLabel, langue));
    // The caption is the same French text in every language.
    stage_->InitEntLog(TxtAnalog1, QString::fromUtf8("Mesure de température :"), ComboAnalog1Mode, langue);
    stage_->ApplyAsserEntLog(AliasAnalog1, ComboAnalog1Mode, langue);
}

void TEntreeAnalogClavier::ComboAnalog1ModeChange()
{
    if (stage_)
        stage_->ApplyAsserEntLog(AliasAnalog1, ComboAnalog1Mode, langue_);
}

void TEntreeAnalogClavier::Charge(TModCde* module)
{
    // Only analog input 0 is handled. If the module has none, the row is left as it was.
    TEntreeAnalog* e = module->GetEntAnalog(0);
    if (e == nullptr || !stage_)
        return;
    const int ligne = e->GetUsed() == 1 ? PowerStageEdit::LigneUtilisee : PowerStageEdit::LigneNonUtilisee;
    // The entry is matched by text. If it is not found, the index is -1 and the selection is
    // cleared.
    ComboAnalog1Mode->setCurrentIndex(ComboAnalog1Mode->findText(stage_->Texte(ligne, langue_)));
    SetTextLoaded(AliasAnalog1, DepuisModele(e->GetUserLabel()));
    ComboAnalog1ModeChange();
}

void TEntreeAnalogClavier::Sauve(TModCde* module)
{
    TEntreeAnalog* e = module->GetEntAnalog(0);
    if (e == nullptr || !stage_)
        return;
    // As with logical inputs, only the exact not-used entry clears the flag.
    const int nonUtilisee = ComboAnalog1Mode->findText(stage_->Texte(PowerStageEdit::LigneNonUtilisee, langue_));
    if (ComboAnalog1Mode->currentIndex() == nonUtilisee)
        e->ClrUsed();
    else
        e->SetUsed();
    e->SetUserLabel(VersModele(AliasAnalog1->text()));
}

// ---- Valmo ----

const TModeleClavier& TFrameValmo::Table()
{
    static const TModeleClavier t = TableValmo();
    return t;
}

TFrameValmo::TFrameValmo(QWidget* owner) : TFrameClavier(owner, Table())
{
    // The box sits at the top of the lamps group. The analog row goes below both groups at y 474,
    // with headers.
    ChlBoxBarGraph = new QCheckBox(Conteneur("GrpBoxVoyants"));
    ChlBoxBarGraph->setObjectName(QStringLiteral("ChlBoxBarGraph"));
    ChlBoxBarGraph->setGeometry(10, 20, 280, 20);
    Analog = new TEntreeAnalogClavier(this, QRect(5, 474, 420, 70), true);
    connect(ChlBoxBarGraph, &QCheckBox::toggled, this, &TFrameValmo::ChlBoxBarGraphClick);
}

void TFrameValmo::InitFrame(int langue, const QList<QPixmap>* images, const QStringList* noms)
{
    // The base runs first. The box caption and the analog row are set afterwards.
    TFrameClavier::InitFrame(langue, images, noms);
    ChlBoxBarGraph->setText(QString::fromUtf8("Graphe de température"));
    Analog->Init(langue);
}

void TFrameValmo::ChlBoxBarGraphClick()
{
    // When the box is set, every bar-graph lamp is passed false, and when it is cleared, true.
    const bool graphe = ChlBoxBarGraph->isChecked();
    for (int n : Modele().NumerosVoyants(TRoleVoyant::BarGraphe))
        RendVoyantDisponible(n, !graphe);
}

unsigned char TFrameValmo::ChargeModule(TModCde* module)
{
    TFrameClavier::ChargeModule(module);
    // setChecked fires toggled only when the state changes. The explicit call afterwards makes
    // sure the lamps match the loaded flag either way.
    ChlBoxBarGraph->setChecked(module->GetBarGraph() == 1);
    ChlBoxBarGraphClick();
    Analog->Charge(module);
    return Identifiant;
}

void TFrameValmo::SauveModule(TModCde* module)
{
    TFrameClavier::SauveModule(module);
    Analog->Sauve(module);
    // The flag is written after the base and the analog input, directly from the box state.
    if (ChlBoxBarGraph->isChecked())
        module->SetBarGraph();
    else
        module->ClrBarGraph();
}

// ---- Drenik ----

const TModeleClavier& TFrameDrenik::Table()
{
    static const TModeleClavier t = TableDrenik();
    return t;
}

TFrameDrenik::TFrameDrenik(QWidget* owner, TConfig_Etendu* config, TListesElement* listes, TModCde* module)
    : TFrameClavier(owner, Table()), config_(config), listes_(listes), module_(module)
{
    // Here the analog row has no headers, with the mounting group beside it at the same height.
    Analog = new TEntreeAnalogClavier(this, QRect(5, 516, 420, 58), false);
    GrpBoxType = new QGroupBox(this);
    GrpBoxType->setObjectName(QStringLiteral("GrpBoxType"));
    GrpBoxType->setGeometry(432, 516, 211, 58);
    RdBtn_TypeBoitier = new QRadioButton(GrpBoxType);
    RdBtn_TypeBoitier->setObjectName(QStringLiteral("RdBtn_TypeBoitier"));
    RdBtn_TypeBoitier->setGeometry(10, 26, 95, 20);
    RdBtn_TypeFacade = new QRadioButton(GrpBoxType);
    RdBtn_TypeFacade->setObjectName(QStringLiteral("RdBtn_TypeFacade"));
    RdBtn_TypeFacade->setGeometry(108, 26, 95, 20);
    RdBtn_TypeBoitier->setChecked(true);
    Label1 = new TLabelLien(this);
    Label1->SetLien(true);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 588, 630, 20);
    Label1->setText(QString::fromUtf8("Cliquer pour définir"));

    // toggled fires for both buttons of the exclusive pair. Only the one being switched on applies
    // its mounting.
    connect(RdBtn_TypeBoitier, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RdBtn_TypeBoitierClick();
    });
    connect(RdBtn_TypeFacade, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RdBtn_TypeFacadeClick();
    });
    connect(Label1, &TLabelLien::clicked, this, &TFrameDrenik::Label1Click);
}

void TFrameDrenik::InitFrame(int langue, const QList<QPixmap>* images, const QStringList* noms)
{
    TFrameClavier::InitFrame(langue, images, noms);
    GrpBoxType->setTitle(QStringLiteral("Type de montage"));
    RdBtn_TypeBoitier->setText(QString::fromUtf8("En boîtier"));
    RdBtn_TypeFacade->setText(QString::fromUtf8("En façade"));
    Analog->Init(langue);
    // setChecked does not signal when the box button is already checked, so the explicit call
    // applies the box mounting in every case.
    RdBtn_TypeBoitier->setChecked(true);
    RdBtn_TypeBoitierClick();
}

void TFrameDrenik::InitCaptions()
{
    TFrameClavier::InitCaptions();
    Label1->setText(StageEdit()->Texte(KeypadStageEdit::LigneLienMessages, langue_));
}

void TFrameDrenik::AppliqueMontage(bool facade)
{
    // Front-panel lamps are available only in front-panel mounting, and box lamps only in box
    // mounting. The photo follows the choice.
    for (int n : Modele().NumerosVoyants(TRoleVoyant::FacadeSeule))
        RendVoyantDisponible(n, facade);
    for (int n : Modele().NumerosVoyants(TRoleVoyant::BoitierSeul))
        RendVoyantDisponible(n, !facade);
    ChargePhoto(facade ? "ModCde_Drenikf.bmp" : "ModCde_Drenikb.bmp");
}

void TFrameDrenik::RdBtn_TypeBoitierClick() { AppliqueMontage(false); }
void TFrameDrenik::RdBtn_TypeFacadeClick() { AppliqueMontage(true); }

unsigned char TFrameDrenik::ChargeModule(TModCde* module)
{
    TFrameClavier::ChargeModule(module);
    Analog->Charge(module);
    // Hardware type 3 means front panel. Any other value is shown as box. Switching the radio
    // applies the mounting through toggled.
    if (module->GetTypeHW() == 3)
        RdBtn_TypeFacade->setChecked(true);
    else
        RdBtn_TypeBoitier->setChecked(true);
    return Identifiant;
}

void TFrameDrenik::SauveModule(TModCde* module)
{
    TFrameClavier::SauveModule(module);
    Analog->Sauve(module);
    // The type is always saved as 3 or 2, so any other value read from the module is saved as 2.
    module->SetTypeHW(RdBtn_TypeFacade->isChecked() ? 3 : 2);
}

void TFrameDrenik::Label1Click()
{
    // The dialog gets the configuration, lists and module given to the constructor.
    TDlg_ConfigMess dlg(this);
    dlg.InitFenetre(langue_, config_, listes_, module_);
    dlg.exec();
}
