/*
 * Builds and runs the network view. The constructor lays out a picture, stub, name and missing
 * overlay for each slot. Everything except the overlays starts hidden. ConstruitReseau reveals the
 * slots of the modules found in the configuration and centres the bus. MajAffichage turns the link
 * and presence bytes into blink flags, and the half-second timer applies them. Img_Click writes
 * the selection and view bytes that InitReseau hands over. kPlaces, slots_ and CligneAbsent share
 * the order of the Slot enum.
 */
#include "App_dlgdiag_reseau.h"

#include "ModelText.h"

#include "Pictures.h"
#include "Pl_Config.h"
#include "Widgets.h"

#include <QFile>
#include <QLabel>
#include <QTimer>

namespace {

// Shared colour of the trunk, the stubs and the unavailability text.
const QColor kCouleurTronc(26, 79, 147);

// Design coordinates of one slot's four widgets. The suffix is appended to Shp_, Img_, Lbl_ and
// MImg_ to name them, and Stub, AfficheModule and Img_Click look widgets up by those names.
struct PlaceSlot {
    const char* suffixe; // "ModCde_0", "IntChauff", ...
    int xImage, yImage;
    int xStub, yStub;
    int xNom, yNom;
    int xAbsent, yAbsent;
};

// Design places of the slots, in the order of TFrameDiag_Reseau::Slot.
constexpr PlaceSlot kPlaces[TFrameDiag_Reseau::NbSlots] = {
    {"ModCde_0", 315, 160, 365, 270, 305, 265, 334, 240},
    {"ModCde_1", 155, 160, 204, 270, 145, 265, 173, 240},
    {"ModPui_0", 400, 380, 449, 325, 390, 362, 418, 340},
    {"ModPui_1", 252, 380, 304, 325, 242, 362, 273, 340},
    {"ModPui_2", 547, 380, 594, 325, 537, 362, 563, 340},
    {"ModPui_3", 105, 380, 154, 325, 95, 362, 123, 340},
    {"ModPui_4", 695, 380, 744, 325, 685, 362, 713, 345},
    {"IntChauff", 640, 160, 689, 270, 629, 265, 658, 240},
    {"IntAnemo", 475, 160, 527, 270, 467, 265, 496, 240},
};

// Picks the network picture of a keypad-bus module from its type code. Any other code gives
// nullptr, and ConstruitReseau then leaves that module out of the row.
const char* ImageCommande(unsigned char type)
{
    switch (type) {
    case 1: return "Kesta_Network.bmp";
    case 2: return "Valmo_Network.bmp";
    case 3: return "Drenik_Network.bmp";
    case 4: return "Sorvel_Network.bmp";
    case 5: return "Quarnel_Network.bmp";
    case 6: return "Ostrel_Network.bmp";
    default: return nullptr;
    }
}

// Same for power modules: a code outside the list, such as 16, returns nullptr and the module gets
// no slot.
const char* ImagePuissance(unsigned char type)
{
    switch (type) {
    case 10: return "Morwen_Network.bmp";
    case 11: return "Zandor8_Network.bmp";
    case 12: return "Brakka_Network.bmp";
    case 13: return "Velgan_Network.bmp";
    case 14: return "Nerith_Network.bmp";
    case 15: return "Halvek_Network.bmp";
    case 17: return "Cavro_Network.bmp";
    case 18: return "Pmv_Network.bmp";
    default: return nullptr;
    }
}

// Full path of a picture under Images\Diag, resolved by ProgramFile.
QString DossierDiag(const std::string& fichier)
{
    return ProgramFile("Images\\Diag\\" + fichier);
}

} // namespace

TFrameDiag_Reseau::TFrameDiag_Reseau(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameDiag_Reseau"));
    setGeometry(0, 0, 910, 655);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // Design geometry only; ConstruitReseau later resizes and recentres the trunk.
    Shp_TroncI2C = new TShape(this);
    Shp_TroncI2C->setObjectName(QStringLiteral("Shp_TroncI2C"));
    Shp_TroncI2C->setGeometry(85, 320, 731, 6);
    Shp_TroncI2C->SetPen(kCouleurTronc, 0);
    Shp_TroncI2C->SetBrush(kCouleurTronc);

    QFont fonteNom = font();
    fonteNom.setPixelSize(16);
    fonteNom.setBold(true);
    fonteNom.setItalic(true);
    // Every slot gets its four widgets now. All are hidden except the overlay, whose visibility
    // the timer drives; ConstruitReseau only shows the others.
    for (int s = 0; s < NbSlots; ++s) {
        const PlaceSlot& p = kPlaces[s];
        const QString suffixe = QString::fromLatin1(p.suffixe);
        Controles& c = slots_[s];
        c.stub = new TShape(this);
        c.stub->setObjectName(QStringLiteral("Shp_") + suffixe);
        c.stub->setGeometry(p.xStub, p.yStub, 6, 51);
        c.stub->SetPen(kCouleurTronc, 0);
        c.stub->SetBrush(kCouleurTronc);
        c.stub->hide();

        c.image = new TImage(this);
        c.image->setObjectName(QStringLiteral("Img_") + suffixe);
        c.image->setGeometry(p.xImage, p.yImage, 105, 105);
        c.image->SetStretch(true);
        c.image->SetProportional(true);
        c.image->hide();
        // The two interface pictures are not connected, so Img_Click only ever sees keypad-bus and
        // power picture names.
        if (s != IntChauff && s != IntAnemo) {
            c.image->setCursor(Qt::PointingHandCursor);
            connect(c.image, &TImage::clicked, this, &TFrameDiag_Reseau::Img_Click);
        }

        c.nom = new QLabel(this);
        c.nom->setObjectName(QStringLiteral("Lbl_") + suffixe);
        c.nom->setGeometry(p.xNom, p.yNom, 125, 21);
        c.nom->setAlignment(Qt::AlignCenter);
        c.nom->setFont(fonteNom);
        // The stub reaches into the name's box: the name is opaque so the stub ends under it
        // instead of crossing its letters.
        c.nom->setAutoFillBackground(true);
        c.nom->hide();

        c.absent = new TImage(this);
        c.absent->setObjectName(QStringLiteral("MImg_") + suffixe);
        c.absent->setGeometry(p.xAbsent, p.yAbsent, 67, 67);
        c.absent->SetTransparent(true);
        // The overlay lies over the module picture (for ModCde_0 it spans x 334 to 401, inside the
        // picture's 315 to 420), so it lets mouse events through to the picture below.
        c.absent->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    LblTitre = new QLabel(this);
    LblTitre->setObjectName(QStringLiteral("LblTitre"));
    LblTitre->setGeometry(2, 5, 906, 96);
    LblTitre->setAlignment(Qt::AlignCenter);
    QFont fonteTitre = font();
    fonteTitre.setPixelSize(37);
    fonteTitre.setBold(true);
    fonteTitre.setItalic(true);
    fonteTitre.setUnderline(true);
    LblTitre->setFont(fonteTitre);

    LblDiagNonDispo = new QLabel(this);
    LblDiagNonDispo->setObjectName(QStringLiteral("LblDiagNonDispo"));
    LblDiagNonDispo->setGeometry(159, 545, 581, 96);
    LblDiagNonDispo->setAlignment(Qt::AlignCenter);
    LblDiagNonDispo->setWordWrap(true);
    QFont fonteIndispo = font();
    fonteIndispo.setPixelSize(32);
    fonteIndispo.setBold(true);
    LblDiagNonDispo->setFont(fonteIndispo);
    QPalette pl = LblDiagNonDispo->palette();
    pl.setColor(QPalette::WindowText, kCouleurTronc);
    LblDiagNonDispo->setPalette(pl);

    Image1 = new TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(7, 615, 32, 32);
    Image2 = new TImage(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(867, 615, 32, 32);
    const QPixmap logo = LoadProgramPicture("Images\\Icons\\Diagnostic.bmp");
    // If the icon fails to load, both corner images stay empty.
    if (!logo.isNull()) {
        for (TImage* i : {Image1, Image2}) {
            i->SetStretch(true);
            i->SetProportional(true);
            i->SetPicture(logo);
        }
    }

    // Runs from construction on. Each 500 ms tick flips the phase, so a blinking widget is on for
    // half of every second.
    TimerCligno = new QTimer(this);
    TimerCligno->setObjectName(QStringLiteral("TimerCligno"));
    TimerCligno->setInterval(500);
    connect(TimerCligno, &QTimer::timeout, this, &TFrameDiag_Reseau::TimerClignoTimer);
    TimerCligno->start();
}

void TFrameDiag_Reseau::InitTextes()
{
    // Sizes the table to 15 entries, though only the title and the unavailability text are filled
    // here.
    Textes.Resize(15);
    Textes.Set(0, QStringLiteral("Diagnostic Réseau"));
    Textes.Set(1, QStringLiteral("DIAGNOSTIC RESEAU INDISPONIBLE"));
}

void TFrameDiag_Reseau::AppliqueTextes()
{
    LblTitre->setText(Textes.Get(0, Langue));
    LblDiagNonDispo->setText(Textes.Get(1, Langue));
}

void TFrameDiag_Reseau::InitReseau(int langue, TEtatDiagnostic::Octet* vueReseau,
                                   TEtatDiagnostic::Octet* vueModule,
                                   TEtatDiagnostic::Octet* moduleSelectionne)
{
    // The texts are filled before the language is applied so AppliqueTextes reads set entries. The
    // flags are reset so the text and every overlay blink until MajAffichage reports a live link.
    InitTextes();
    Langue = TextTable::ClampLanguage(langue);
    AppliqueTextes();
    pVueReseau_ = vueReseau;
    pVueModule_ = vueModule;
    pModuleSelectionne_ = moduleSelectionne;
    CligneIndisponible = true;
    for (bool& c : CligneAbsent)
        c = true;
    PhaseCligno = false;
}

void TFrameDiag_Reseau::AfficheModule(TImage* image, const std::string& fichier, TShape* stub,
                                      QLabel* nom, const QString& texte)
{
    // The picture is shown only if its file exists and loads; the stub and name are shown in any
    // case.
    const QString chemin = DossierDiag(fichier);
    if (QFile::exists(chemin)) {
        const QPixmap p = LoadPictureFile(chemin);
        if (!p.isNull()) {
            image->SetPicture(p);
            image->show();
        }
    }
    stub->show();
    nom->setText(texte);
    nom->show();
    // The overlay is found by prefixing M to the picture's name, e.g. Img_ModPui_2 gives
    // MImg_ModPui_2. It receives the missing picture, while its visibility stays with the timer.
    auto* absent = findChild<TImage*>(QStringLiteral("M") + image->objectName());
    const QString manquant = DossierDiag("ModulMissing.bmp");
    if (absent && QFile::exists(manquant))
        absent->SetPicture(LoadPictureFile(manquant));
}

// Returns nullptr when no child has that name.
TShape* TFrameDiag_Reseau::Stub(const char* nom) const
{
    return findChild<TShape*>(QString::fromLatin1(nom));
}

void TFrameDiag_Reseau::ConstruitReseau(TConfig_Etendu* config)
{
    // With no configuration or no hardware architecture, no slot is revealed and only the trunk is
    // laid out.
    TArchiHard* archi = config ? config->ArchiHard : nullptr;
    if (archi) {
        // Keypad-bus row: slots filled in module order.
        int k = 0;
        // Modul_0 to Modul_6 are scanned, and the first two with a known type fill ModCde0 then
        // ModCde1. Absent modules and unknown types leave no gap.
        for (int i = 0; i <= 6 && k < 2; ++i) {
            TModCde* m = archi->GetModCde("Modul_" + std::to_string(i));
            const char* fichier = m ? ImageCommande(m->GetTypeModul()) : nullptr;
            if (!fichier)
                continue;
            const Controles& c = slots_[k == 0 ? ModCde0 : ModCde1];
            AfficheModule(c.image, fichier, c.stub, c.nom, DepuisModele(m->GetUserName()));
            ++k;
        }
        // Power row.
        k = 0;
        // Modul_0 to Modul_4 fill ModPui0 onwards in order of discovery, so at most five slots are
        // used, matching ModPui0 to ModPui4.
        for (int i = 0; i <= 4; ++i) {
            TModPui* m = archi->GetModPui("Modul_" + std::to_string(i));
            const char* fichier = m ? ImagePuissance(m->GetTypeModul()) : nullptr;
            if (!fichier)
                continue;
            const Controles& c = slots_[ModPui0 + k];
            AfficheModule(c.image, fichier, c.stub, c.nom, DepuisModele(m->GetUserName()));
            ++k;
        }
        // Interface modules.
        for (int n = 0; n <= 11; ++n) {
            TModInt* m = archi->GetModInt("ModInt_" + std::to_string(n));
            if (!m)
                continue;
            if (m->GetTypeModul() == 30) {
                const Controles& c = slots_[IntChauff];
                AfficheModule(c.image, "IntChauff_Network.bmp", c.stub, c.nom, DepuisModele(m->GetGenericName()));
            } else if (m->GetTypeModul() == 31) {
                const Controles& c = slots_[IntAnemo];
                AfficheModule(c.image, "IntAnemo_Network.bmp", c.stub, c.nom, DepuisModele(m->GetUserName()));
            }
        }
    }

    // The trunk runs from 50 left of the leftmost visible stub to 50 right of the rightmost
    // one, and the whole bus is centred in the frame.
    auto premierVisible = [this](std::initializer_list<const char*> noms) -> TShape* {
        for (const char* n : noms)
            if (TShape* s = Stub(n); s && !s->isHidden())
                return s;
        return Stub("Shp_ModPui_0");
    };
    // Both lists run from the outermost stub inwards, and the first visible one sets the edge.
    // When none is visible, Shp_ModPui_0 is used, whether shown or not.
    TShape* gauche = premierVisible({"Shp_ModPui_3", "Shp_ModCde_1", "Shp_ModPui_1", "Shp_ModCde_0"});
    TShape* droite = premierVisible({"Shp_ModPui_4", "Shp_IntChauff", "Shp_ModPui_2", "Shp_IntAnemo"});
    const int bordGauche = gauche->x() - 50;
    // Adds one stub width so the trunk runs 50 past the right stub's far side, as it does on the
    // left.
    const int bordDroit = droite->x() + Stub("Shp_ModPui_0")->width() + 50;
    Shp_TroncI2C->setGeometry(bordGauche, Shp_TroncI2C->y(), bordDroit - bordGauche, Shp_TroncI2C->height());
    // With every slot shown, the left stub at 154 and the right one at 744 give a trunk from 104
    // to 800, width 696. Then (910 - 696) / 2 - 104 = 3, so the trunk and all slot widgets, hidden
    // ones included, move 3 pixels right from where they currently stand.
    const int decalage = (width() - Shp_TroncI2C->width()) / 2 - Shp_TroncI2C->x();
    Shp_TroncI2C->move(Shp_TroncI2C->x() + decalage, Shp_TroncI2C->y());
    for (const Controles& c : slots_)
        for (QWidget* w : std::initializer_list<QWidget*>{c.image, c.absent, c.nom, c.stub})
            w->move(w->x() + decalage, w->y());
}

void TFrameDiag_Reseau::MajAffichage(const TEtatDiagnostic::Octet* liaisonOk,
                                     const TEtatDiagnostic::Octet* presence)
{
    // Slot states are read only when the link byte is exactly 1 and a presence array is given; a
    // presence byte of 0 makes its slot blink. Indices 0 to 4 are the power modules, 5 and 6 the
    // keypad-bus modules, and 7 and 8 the two interface slots, so the array must hold at least
    // nine bytes.
    if (liaisonOk && liaisonOk->load() == 1 && presence) {
        CligneIndisponible = false;
        CligneAbsent[ModCde0] = presence[5].load() == 0;
        CligneAbsent[ModCde1] = presence[6].load() == 0;
        for (int k = 0; k <= 4; ++k)
            CligneAbsent[ModPui0 + k] = presence[k].load() == 0;
        CligneAbsent[IntChauff] = presence[7].load() == 0;
        CligneAbsent[IntAnemo] = presence[8].load() == 0;
    } else {
        // Any other case shows the link as down: the text and every overlay blink.
        CligneIndisponible = true;
        for (bool& c : CligneAbsent)
            c = true;
    }
}

void TFrameDiag_Reseau::TimerClignoTimer()
{
    // MajAffichage only changes flags. Visibility follows here, so a new state shows within one
    // tick.
    PhaseCligno = !PhaseCligno;
    LblDiagNonDispo->setVisible(CligneIndisponible && PhaseCligno);
    for (int s = 0; s < NbSlots; ++s)
        slots_[s].absent->setVisible(CligneAbsent[s] && PhaseCligno);
}

void TFrameDiag_Reseau::Img_Click()
{
    // The clicked slot is recovered from the sender's object name.
    const QString nom = sender() ? sender()->objectName() : QString();
    int identifiant = -1;
    bool ok = false;
    if (nom.startsWith(QStringLiteral("Img_ModCde_"))) {
        // The characters from position 11 on are the module number, e.g. Img_ModCde_1 gives 1.
        // Keypad-bus modules are offset by 5 to match their presence indices, giving 6.
        const int n = nom.mid(11, 2).toInt(&ok);
        if (ok)
            identifiant = n + 5;
    } else if (nom.startsWith(QStringLiteral("Img_ModPui_"))) {
        const int n = nom.mid(11, 2).toInt(&ok);
        if (ok)
            identifiant = n;
    }
    // Identifiers outside the shared state's slot range are dropped.
    if (identifiant < 0 || identifiant >= TEtatDiagnostic::NbSlots)
        return;
    if (ModuleDisponible && !ModuleDisponible(identifiant))
        return;
    // The selection is stored before the view bytes switch from network to module, and VueChangee
    // runs last. Any pointer that InitReseau left null is skipped.
    if (pModuleSelectionne_)
        pModuleSelectionne_->store(static_cast<std::uint8_t>(identifiant));
    if (pVueReseau_)
        pVueReseau_->store(0);
    if (pVueModule_)
        pVueModule_->store(1);
    if (VueChangee)
        VueChangee();
}
