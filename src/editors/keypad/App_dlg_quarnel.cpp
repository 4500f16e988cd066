/*
 * Quarnel keypad page. Its table holds 20 pictogram keys, the six keys of a 6-key pad, and 15
 * lamps, and this file adds pad pickers, a back-light box and a link to the message-loop dialog on
 * top of TFrameClavier. The constructor settles the module's back-light byte and shows it:
 * ValeurRetro 255 means no back-lighting, 0 means back-lighting. InitFrame fills both pad combos
 * from TPL_GestionPads. ChargeModule must follow InitFrame, so that ChargePad can map the pad file
 * names held in the module's keys to combo rows. SauveModule writes the names back through
 * EcritClesPadsQuarnel.
 */
#include "App_dlg_quarnel.h"

#include "ModelText.h"

#include "App_dlg_configmess.h"
#include "KeypadStageEdit.h"
#include "NameValidator.h"
#include "Pictures.h"
#include "Pl_ModCde.h"
#include "Pl_ReglesModules.h"
#include "Pl_gestionpads.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

const QColor kRouge(255, 0, 0);
const QColor kVoyant(255, 111, 111);

// Marker 0 is for pictogram keys and marker 1 for the pad-6 keys. Markers 2 and 3 have fixed
// places for T3 and T6. Markers 4 and 5 are for lamps. Containers 0 to 3 are the keys group and
// Panel1 to Panel3.
TModeleClavier TableQuarnel()
{
    using K = TShape::Kind;
    TModeleClavier m{
        .nom = "Quarnel",
        .carre = true,
        .photo = QRect(20, 5, 541, 361),
        .fichierPhoto = "ModCde_Quarnel.bmp",
        .tailleImage = QSize(44, 31),
        .marqueurs = {
            {.nom = "MarqueurTouche_1", .forme = K::RoundRect, .epaisseur = 3, .couleur = kRouge,
             .taille = QSize(47, 34)},
            {.nom = "MarqueurTouche_2", .forme = K::RoundRect, .epaisseur = 3, .couleur = kRouge,
             .taille = QSize(38, 32)},
            {.nom = "MarqueurTouche_3", .forme = K::RoundRect, .epaisseur = 3, .couleur = kRouge,
             .taille = QSize(43, 35), .place = QPoint(454, 49)},
            {.nom = "MarqueurTouche_4", .forme = K::RoundRect, .epaisseur = 3, .couleur = kRouge,
             .taille = QSize(43, 27), .place = QPoint(453, 92)},
            {.nom = "MarqueurVoyant_1", .forme = K::RoundRect, .epaisseur = 1, .couleur = kVoyant,
             .remplissage = kVoyant, .taille = QSize(49, 16)},
            {.nom = "MarqueurVoyant_2", .forme = K::RoundRect, .epaisseur = 1, .couleur = kVoyant,
             .remplissage = kVoyant, .taille = QSize(59, 29)},
        },
        .conteneurs = {
            {.nom = "GrpBoxTouches", .groupe = true, .rect = QRect(10, 384, 150, 222), .colonnes = 1,
             .largeurLibelle = 58, .largeurEdit = 76},
            {.nom = "Panel1", .groupe = false, .rect = QRect(165, 384, 292, 248), .colonnes = 2,
             .largeurLibelle = 58, .largeurEdit = 70},
            {.nom = "Panel2", .groupe = false, .rect = QRect(460, 384, 285, 176), .colonnes = 2, .premiereLigne = 2,
             .largeurLibelle = 58, .largeurEdit = 66},
            {.nom = "Panel3", .groupe = false, .rect = QRect(460, 562, 285, 76), .colonnes = 2,
             .largeurLibelle = 58, .largeurEdit = 66},
        },
        .grille = QRect(650, 10, 92, 318),
    };
    // The 6-key pad: T3 and T6 have markers of their own, where the form places them.
    const QPoint pad[6] = {{363, 50}, {405, 50}, {}, {363, 88}, {405, 88}, {}};
    // Keys 1 to 6 take positions 0 to 5 in container 0 with no pictogram. Keys 3 and 6 use the
    // fixed markers 2 and 3, so their points in pad are left empty.
    for (int n = 1; n <= 6; ++n) {
        const bool fixe = n == 3 || n == 6;
        m.touches.push_back({.numero = n, .position = static_cast<unsigned char>(n - 1),
                             .marqueur = n == 3 ? 2 : n == 6 ? 3 : 1, .point = pad[n - 1], .picto = false,
                             .conteneur = 0, .fixe = fixe});
    }
    const int xs[5] = {49, 100, 152, 203, 258};
    const int ys[4] = {184, 220, 258, 298};
    // Keys 7 to 26 take positions 6 to 25 in a 5 by 4 grid. For example, key 12 gives (12-7)=5, so
    // x xs[0]=49, y ys[1]=220, position 11.
    for (int n = 7; n <= 26; ++n)
        m.touches.push_back({.numero = n, .position = static_cast<unsigned char>(n - 1), .marqueur = 0,
                             .point = QPoint(xs[(n - 7) % 5], ys[(n - 7) / 5]), .picto = true, .conteneur = 1});
    const int xv[5] = {51, 101, 152, 203, 254};
    // Lamps 1 to 5 take positions 26 to 30, all on row y 164 in Panel3.
    for (int n = 1; n <= 5; ++n)
        m.voyants.push_back({.numero = n, .position = static_cast<unsigned char>(25 + n), .marqueur = 4,
                             .point = QPoint(xv[n - 1], 164), .conteneur = 3});
    const int yv[5] = {150, 186, 222, 260, 300};
    // Lamps 6 to 15 take positions 31 to 40 in pairs per row: even numbers at x 343, odd at x 438.
    // For example, lamps 14 and 15 both use yv[4]=300. Their back-lighting role is what ChkRetro
    // switches.
    for (int n = 6; n <= 15; ++n)
        m.voyants.push_back({.numero = n, .position = static_cast<unsigned char>(25 + n), .marqueur = 5,
                             .point = QPoint(n % 2 == 0 ? 343 : 438, yv[(n - 6) / 2]), .conteneur = 2,
                             .role = TRoleVoyant::Retroeclairage});
    return m;
}

} // namespace

const TModeleClavier& TFrameQuarnel::Table()
{
    static const TModeleClavier t = TableQuarnel();
    return t;
}

TFrameQuarnel::TFrameQuarnel(QWidget* owner, TConfig_Etendu* config, TListesElement* listes, TModCde* module)
    : TFrameClavier(owner, Table()), config_(config), listes_(listes), module_(module)
{
    // The group is lowered so it stays behind the containers the base has already built.
    auto* clavier = new QGroupBox(this);
    clavier->setObjectName(QStringLiteral("GrpBoxClavier"));
    clavier->setTitle(QStringLiteral("Clavier "));
    clavier->setGeometry(3, 368, 745, 274);
    clavier->lower();

    ImgPad6 = new TImage(this);
    ImgPad6->setObjectName(QStringLiteral("ImgPad6"));
    ImgPad6->setGeometry(364, 51, 131, 69);
    ImgPad6->SetStretch(true);
    ImgPad10 = new TImage(this);
    ImgPad10->setObjectName(QStringLiteral("ImgPad10"));
    ImgPad10->setGeometry(310, 145, 191, 191);
    ImgPad10->SetStretch(true);
    // The markers stay above the pad pictures.
    for (size_t i = 0; i < Table().marqueurs.size(); ++i)
        Marqueur(static_cast<int>(i))->raise();

    // The pad-6 picker sits below the six key rows of GrpBoxTouches: the label at y 20+144+2=166
    // and the combo at y 20+168-6=182.
    QWidget* touches = Conteneur("GrpBoxTouches");
    auto* lbl6 = new QLabel(QStringLiteral("Choix du PAD :"), touches);
    lbl6->setObjectName(QStringLiteral("LblPad6"));
    lbl6->setGeometry(8, 20 + 6 * 24 + 2, 130, 18);
    Combo_ChoixPad6 = new QComboBox(touches);
    Combo_ChoixPad6->setObjectName(QStringLiteral("Combo_ChoixPad6"));
    Combo_ChoixPad6->setGeometry(8, 20 + 7 * 24 - 6, 134, 22);

    QWidget* p2 = Conteneur("Panel2");
    auto* lbl10 = new QLabel(QStringLiteral("Choix du PAD :"), p2);
    lbl10->setObjectName(QStringLiteral("LblPad10"));
    lbl10->setGeometry(6, 6, 90, 18);
    Combo_ChoixPad10 = new QComboBox(p2);
    Combo_ChoixPad10->setObjectName(QStringLiteral("Combo_ChoixPad10"));
    Combo_ChoixPad10->setGeometry(96, 4, 180, 22);
    ChkRetro = new QCheckBox(p2);
    ChkRetro->setObjectName(QStringLiteral("ChkRetro"));
    ChkRetro->setGeometry(6, 28, 270, 20);

    Label1 = new TLabelLien(this);
    Label1->SetLien(true);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(565, 332, 182, 32);
    Label1->setWordWrap(true);

    connect(Combo_ChoixPad6, &QComboBox::activated, this, &TFrameQuarnel::Combo_ChoixPad6Change);
    connect(Combo_ChoixPad10, &QComboBox::activated, this, &TFrameQuarnel::Combo_ChoixPad10Change);
    connect(ChkRetro, &QCheckBox::toggled, this, &TFrameQuarnel::ChkRetroClick);
    connect(Label1, &TLabelLien::clicked, this, &TFrameQuarnel::Label1Click);

    // Row 0 is the box caption. Row 1 is the alias written into the back-light lamps.
    TexteRetro.Set(0, QString::fromUtf8("Voyant en rétro-eclairage"));
    TexteRetro.Set(1, QStringLiteral("RetroEclaire"));
    ChkRetro->setText(TexteRetro.Get(0, 0));
    // The byte is settled by the configuration's rule, and created when missing, as soon as
    // the page is built: the box shows what the module holds.
    RegleRetroQuarnel(module_);
    // v starts at 255, so a missing module or a failed read leaves back-lighting off.
    unsigned char v = 255;
    ValeurRetro = module_ != nullptr && module_->GetParamQuarnel(v) ? v : 255;
    AfficheRetro();
}

void TFrameQuarnel::AfficheRetro()
{
    // If the box must change, setChecked fires toggled and ChkRetroClick does all the work, so the
    // method returns. When the box already matches, only the enabling is refreshed and the aliases
    // are left as they are.
    const bool retro = ValeurRetro != 255;
    if (ChkRetro->isChecked() != retro) {
        ChkRetro->setChecked(retro); // acts as a click
        return;
    }
    for (int n : Modele().NumerosVoyants(TRoleVoyant::Retroeclairage))
        if (QLineEdit* e = AliasVoyant(n))
            e->setEnabled(!retro);
}

void TFrameQuarnel::ChkRetroClick()
{
    // A checked box stores 0 and an unchecked box stores 255. Each back-light lamp's alias is
    // overwritten with row 1 of TexteRetro, or emptied, and is disabled while checked. The byte
    // goes to the module at once, not at SauveModule.
    const bool retro = ChkRetro->isChecked();
    ValeurRetro = retro ? 0 : 255;
    for (int n : Modele().NumerosVoyants(TRoleVoyant::Retroeclairage)) {
        QLineEdit* e = AliasVoyant(n);
        if (e == nullptr)
            continue;
        SetTextLoaded(e, retro ? TexteRetro.Get(1, langue_) : QString());
        e->setEnabled(!retro);
    }
    if (module_ != nullptr)
        module_->SetParamQuarnel(ValeurRetro);
}

void TFrameQuarnel::InitFrame(int langue, const QList<QPixmap>* images, const QStringList* noms)
{
    // The base runs first. The old pad manager is deleted and both combos are cleared, so a
    // repeated InitFrame does not duplicate entries. List 0 is for the 6-key pad and list 1 for
    // the 10-key pad.
    TFrameClavier::InitFrame(langue, images, noms);
    delete GestionPads;
    GestionPads = new TPL_GestionPads(this);
    GestionPads->ChargePadsProgramme(langue);
    Combo_ChoixPad6->clear();
    Combo_ChoixPad10->clear();
    Combo_ChoixPad6->addItems(GestionPads->GetListePads(0));
    Combo_ChoixPad10->addItems(GestionPads->GetListePads(1));
}

void TFrameQuarnel::InitCaptions()
{
    TFrameClavier::InitCaptions();
    Label1->setText(StageEdit()->Texte(KeypadStageEdit::LigneLienMessages, langue_));
}

void TFrameQuarnel::ChoixPad(int genre)
{
    // A genre of 1 selects the 10-key controls. Any other value selects the 6-key ones.
    QComboBox* combo = genre == 1 ? Combo_ChoixPad10 : Combo_ChoixPad6;
    // With no pad listed (the file absent or refused) the module keeps the pads it names.
    if (GestionPads == nullptr || combo->currentIndex() < 0)
        return;
    // The combo row maps to a section, and the section to a file name. The picture is only loaded
    // when the name with its .pd6 / .pd10 extension passes IsPlainFileName. Otherwise the image
    // keeps its previous picture, but the name is still stored, even when it is empty.
    const int section = GestionPads->SectionDeLigne(combo->currentIndex(), genre);
    const QString nom = QString::fromStdString(GestionPads->GetFichierPad(section, genre));
    const QString fichier = nom + (genre == 1 ? QStringLiteral(".pd10") : QStringLiteral(".pd6"));
    if (!nom.isEmpty() && IsPlainFileName(fichier)) {
        const QPixmap p = LoadPictureFile(ProgramFile("Images\\Touches\\") + fichier);
        if (!p.isNull())
            (genre == 1 ? ImgPad10 : ImgPad6)->SetPicture(p);
    }
    (genre == 1 ? NomPad10 : NomPad6) = nom;
}

void TFrameQuarnel::Combo_ChoixPad6Change() { ChoixPad(0); }
void TFrameQuarnel::Combo_ChoixPad10Change() { ChoixPad(1); }

void TFrameQuarnel::ChargePad(int genre, TModCde* module, unsigned char position)
{
    // The pad name is read from the image file of the key at that position. If the module has no
    // such key, the name and the combo are unchanged.
    TTouche* t = module->GetTouche(position);
    if (t == nullptr)
        return;
    QString& nom = genre == 1 ? NomPad10 : NomPad6;
    QComboBox* combo = genre == 1 ? Combo_ChoixPad10 : Combo_ChoixPad6;
    nom = DepuisModele(t->GetImageFile());
    // With no pad manager, or a name not in the list, the row is -1. The first row is then picked
    // if the list has any. ChoixPad then replaces the stored name with that row's file, so an
    // unknown pad is saved as the first listed one.
    const int section = GestionPads == nullptr ? -1 : GestionPads->GetIndexPad(VersModele(nom), genre);
    const int ligne = GestionPads == nullptr ? -1 : GestionPads->LigneDeSection(section, genre);
    combo->setCurrentIndex(ligne);
    if (combo->currentIndex() < 0 && combo->count() > 0)
        combo->setCurrentIndex(0);
    ChoixPad(genre);
}

unsigned char TFrameQuarnel::ChargeModule(TModCde* module)
{
    // The base loads the keys and lamps first, so the pad keys read afterwards set the pad names.
    TFrameClavier::ChargeModule(module);
    ChargePad(0, module, QuarnelPositionPad6);
    ChargePad(1, module, QuarnelPositionPad10);
    return Identifiant;
}

void TFrameQuarnel::SauveModule(TModCde* module)
{
    TFrameClavier::SauveModule(module);
    // The base writes the keys first. The pad names are then written over them by
    // EcritClesPadsQuarnel.
    EcritClesPadsQuarnel(module, VersModele(NomPad6), VersModele(NomPad10));
}

void TFrameQuarnel::Label1Click()
{
    // The dialog works on the configuration, lists and module given to the constructor, not on the
    // module last passed to ChargeModule.
    TDlg_ConfigMess dlg(this);
    dlg.InitFenetre(langue_, config_, listes_, module_);
    dlg.exec();
}
