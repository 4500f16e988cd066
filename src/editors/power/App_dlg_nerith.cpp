/*
 * Builds the Nerith module's frame. The rows listed in its tables come from TFramePuissance; this
 * frame adds its own widgets by hand: a case-format box with its picture, and a box of three tone
 * slots, each with a tone list, a day and a night power list and a "..." button. InitFrame stores
 * the tone library, which the main module's slot lists are filled from. ChargeModule runs the base
 * load first, then fills the slots by role: on the main module from each output's tone child, on a
 * slave from the three standard codes read in one call. ApplyAsserNerithSortieHp keeps the rule
 * that a slot can be set only when the one above is. SauveModule writes everything back the same
 * way.
 */
#include "App_dlg_nerith.h"

#include "ModelText.h"

#include "Pictures.h"
#include "Pl_GestionTon.h"
#include "Pl_Catalogue.h"
#include "PowerStageEdit.h"
#include "Prompt.h"
#include "Widgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

using P = PowerStageEdit;

// The frame's captions, read through TLib. The enum below and each row's .libelle index into this
// list: for example, row libelle 13 is the analog input's two-line caption. The model declares 31
// caption lines; lines past this list keep whatever Resize gave them.
const char* const kLibelles[] = {
    "Sortie 1 (+Bat, 15A):",
    "Sortie 2 (+Bat, 15A):",
    "Sortie 3 (+Bat, 15A):",
    "Sortie 4 (+Bat, 100mA):",
    "Entrée 1 (+Bat/Masse):",
    "Entrée 2 (Masse):",
    "Sortie spécifique ",
    "Haut Parleur (Impédance 8 ohms) :",
    "Tonalité 1 :",
    "Tonalité 2 :",
    "Tonalité 3 :",
    "Puissance en mode jour",
    "Puissance en mode nuit",
    "Entrée 1\n(Tension interne):",
    "Tonalité",
    "Personnalisée",
    "Format de boîtier",
    "Format résiné",
    "Format profilé",
};

// Indexes into kLibelles for the widgets built by hand. The three slot captions are LibTonal1 + k,
// that is 8, 9 and 10.
enum { LibSortieSpe = 6, LibHp = 7, LibTonal1 = 8, LibPuissJour = 11, LibPuissNuit = 12, LibFctHp = 14,
       LibPerso = 15, LibGrpType = 16, LibResine = 17, LibProfile = 18 };

// Group indexes, in the order of kGroupes; headers and rows name their box by these values.
enum { GEntrees, GAnalog, GSorties };

// Input, analog and output boxes. Construit builds one QGroupBox for each entry, in this order.
const TDescGroupe kGroupes[] = {
    {.nom = "GroupBoxEntrees", .x = 345, .y = 30, .largeur = 356, .hauteur = 106,
     .titre = TextePse(P::LigneGroupeEntrees), .colonnes = TColonnes::Entrees},
    {.nom = "GroupBoxAnalog", .x = 345, .y = 160, .largeur = 356, .hauteur = 96,
     .titre = TextePse(P::LigneGroupeAnalog), .colonnes = TColonnes::Entrees},
    {.nom = "GroupBoxSorties", .x = 35, .y = 285, .largeur = 666, .hauteur = 161,
     .titre = TextePse(P::LigneGroupeSorties), .colonnes = TColonnes::Sorties},
};

// Each header is placed in its group's box at the x of its column, and is found again by this name
// when its text is set.
const TDescEntete kEntetes[] = {
    {.groupe = GEntrees, .nom = "LabelFct", .colonne = TColonne::Fonction},
    {.groupe = GEntrees, .nom = "LabelLabel", .colonne = TColonne::Label},
    {.groupe = GAnalog, .nom = "LabelFct3", .colonne = TColonne::Fonction},
    {.groupe = GAnalog, .nom = "LabelLabel3", .colonne = TColonne::Label},
    {.groupe = GSorties, .nom = "LabelFct2", .colonne = TColonne::Fonction},
    {.groupe = GSorties, .nom = "LabelLabel2", .colonne = TColonne::Label},
    {.groupe = GSorties, .nom = "LabelClignot", .colonne = TColonne::Clignot},
    {.groupe = GSorties, .nom = "LabelVeille", .colonne = TColonne::Veille},
    {.groupe = GSorties, .nom = "LabelChouv", .colonne = TColonne::Chouv},
    {.groupe = GSorties, .nom = "LabelJN", .colonne = TColonne::JN},
};

// The two logical inputs come through the case's wires; the resin case has none.
const TDescEntree kEntrees[] = {
    {.groupe = GEntrees, .suffixe = "1", .y = 40, .libelle = 4},
    {.groupe = GEntrees, .suffixe = "2", .y = 70, .libelle = 5},
    {.groupe = GAnalog, .suffixe = "1", .y = 50, .libelle = 13},
};

// Output 4 uses the CO rule set when its mode changes; the other rows use the default one.
const TDescSortie kSorties[] = {
    {.groupe = GSorties, .suffixe = "1", .y = 40, .libelle = 0},
    {.groupe = GSorties, .suffixe = "2", .y = 70, .libelle = 1},
    {.groupe = GSorties, .suffixe = "3", .y = 100, .libelle = 2},
    {.groupe = GSorties, .suffixe = "4", .y = 130, .libelle = 3, .asser = TAsserSortie::CO},
};

// Outputs of the three tone slots.
constexpr const unsigned char (&kSortieSlot)[3] = NerithSortieSlot;
// Width of the tone box on a slave and on the main module. The difference of 35 is the shift
// PlaceSortieSpe gives the power columns: the day list sits at x 325 on a slave and at x 360 on
// the main module.
constexpr int kLargeurEsclave = 491, kLargeurMaitre = 526;

// Background and text colours of a widget that has been taken out of use.
const QColor kFondInactif(216, 218, 224);
const QColor kGris(128, 128, 128);

// Sets the background and text colours for both the normal and the disabled state, so a disabled
// combo shows the grey given here rather than the style's own disabled look.
void Couleurs(QWidget* w, const QColor& fond, const QColor& texte)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, fond);
    p.setColor(QPalette::Button, fond);
    p.setColor(QPalette::Text, texte);
    p.setColor(QPalette::ButtonText, texte);
    p.setColor(QPalette::Disabled, QPalette::Text, texte);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, texte);
    w->setPalette(p);
}

// Same idea for labels and group-box titles, which draw their text with WindowText.
void CouleurTexte(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Disabled, QPalette::WindowText, c);
    w->setPalette(p);
}

} // namespace

// modele is null, so the base builds no Photo widget; this frame draws the case picture in
// Img_TypeBoitier instead.
const TModelePuissance TFrameNerith::Modele = {
    .type = TypeNerith, .modele = nullptr, // the case picture is the frame's own
    .lignesLibelles = 31,
    .libelles = kLibelles, .groupes = kGroupes, .entetes = kEntetes, .entrees = kEntrees, .sorties = kSorties,
};

// The base constructor has already built the rows from the tables. The radio buttons are connected
// after "profiled" is checked, so no handler runs during construction. toggled fires for the
// button being unchecked as well, and each lambda filters it out, so one click runs one handler.
TFrameNerith::TFrameNerith(QWidget* parent) : TFramePuissance(parent, Modele)
{
    GrpBoxType = new QGroupBox(this);
    GrpBoxType->setObjectName(QStringLiteral("GrpBoxType"));
    GrpBoxType->setGeometry(35, 29, 301, 227);
    RdBtn_TypeResine = new QRadioButton(GrpBoxType);
    RdBtn_TypeResine->setObjectName(QStringLiteral("RdBtn_TypeResine"));
    RdBtn_TypeResine->setGeometry(20, 25, 130, 20);
    RdBtn_TypeProfile = new QRadioButton(GrpBoxType);
    RdBtn_TypeProfile->setObjectName(QStringLiteral("RdBtn_TypeProfile"));
    RdBtn_TypeProfile->setGeometry(180, 25, 115, 20);
    RdBtn_TypeProfile->setChecked(true);
    Img_TypeBoitier = new TImage(GrpBoxType);
    Img_TypeBoitier->setObjectName(QStringLiteral("Img_TypeBoitier"));
    Img_TypeBoitier->setGeometry(55, 55, 181, 160);
    Img_TypeBoitier->SetTransparent(true);
    connect(RdBtn_TypeResine, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RdBtn_TypeResineClick();
    });
    connect(RdBtn_TypeProfile, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RdBtn_TypeProfileClick();
    });

    GroupBoxSortieSpe = new QGroupBox(this);
    GroupBoxSortieSpe->setObjectName(QStringLiteral("GroupBoxSortieSpe"));
    TextHp = new QLabel(GroupBoxSortieSpe);
    TextHp->setObjectName(QStringLiteral("TextHp"));
    TextHp->setGeometry(10, 22, 200, 16);
    LabelFctHp = new QLabel(GroupBoxSortieSpe);
    LabelFctHp->setObjectName(QStringLiteral("LabelFctHp"));
    LabelFctHp->setGeometry(180, 32, 131, 16);
    LabelPuissJour = new QLabel(GroupBoxSortieSpe);
    LabelPuissJour->setObjectName(QStringLiteral("LabelPuissJour"));
    LabelPuissNuit = new QLabel(GroupBoxSortieSpe);
    LabelPuissNuit->setObjectName(QStringLiteral("LabelPuissNuit"));
    for (QLabel* l : {LabelPuissJour, LabelPuissNuit}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
    }
    // Slot k sits at y = 50 + 30k (50, 80, 110). Object names carry k + 1, as in
    // "ComboTonal2Mode". The day and night lists get their geometry from PlaceSortieSpe.
    for (int k = 0; k < 3; ++k) {
        Slot& s = slots_[k];
        const int y = 50 + 30 * k;
        const QString n = QString::number(k + 1);
        s.Texte = new QLabel(GroupBoxSortieSpe);
        s.Texte->setObjectName(QStringLiteral("TextTonal") + n);
        s.Texte->setGeometry(95, y, 80, 21);
        s.Texte->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        s.Tonalite = new QComboBox(GroupBoxSortieSpe);
        s.Tonalite->setObjectName(QStringLiteral("ComboTonal") + n + QStringLiteral("Mode"));
        s.Tonalite->setGeometry(180, y, 131, 21);
        connect(s.Tonalite, &QComboBox::activated, this, &TFrameNerith::ApplyAsserNerithSortieHp);
        s.Perso = new QToolButton(GroupBoxSortieSpe);
        s.Perso->setObjectName(QStringLiteral("BtnPersoTonal_") + n);
        s.Perso->setText(QStringLiteral("..."));
        s.Perso->setGeometry(315, y, 26, 21);
        s.Jour = new QComboBox(GroupBoxSortieSpe);
        s.Jour->setObjectName(QStringLiteral("ComboTonal") + n + QStringLiteral("Jour"));
        s.Nuit = new QComboBox(GroupBoxSortieSpe);
        s.Nuit->setObjectName(QStringLiteral("ComboTonal") + n + QStringLiteral("Nuit"));
    }
    // The frame starts at the slave layout; ChargeModule widens the box for a main module.
    PlaceSortieSpe(kLargeurEsclave);
}

// Moves the box, the two power captions and the day and night lists by the same dx. A slave gives
// dx 0; the main module gives 526 - 491 = 35.
void TFrameNerith::PlaceSortieSpe(int largeur)
{
    // The power columns keep to the box's right edge: the main module's wider box makes
    // room for the "..." buttons.
    GroupBoxSortieSpe->setGeometry(35, 475, largeur, 146);
    const int dx = largeur - kLargeurEsclave;
    LabelPuissJour->setGeometry(320 + dx, 12, 80, 30);
    LabelPuissNuit->setGeometry(405 + dx, 12, 80, 30);
    for (int k = 0; k < 3; ++k) {
        const int y = 50 + 30 * k;
        slots_[k].Jour->setGeometry(325 + dx, y, 70, 21);
        slots_[k].Nuit->setGeometry(410 + dx, y, 70, 21);
    }
}

// These texts are matched against the tone list's items when loading and saving, so they have to
// be exactly the text InitTonalites and ChargeTonaliteMaitre add.
QString TFrameNerith::NonUtilisee() const { return TPse(P::LigneNonUtilisee); }
QString TFrameNerith::Personnalisee() const { return TLib(LibPerso); }

// The base sets the language and captions first. The profiled look is then applied whatever the
// radio shows; ChargeModule switches it to resin when the module says so.
void TFrameNerith::InitFrame(int langue, TPl_BiblioTonalites* tonalites)
{
    TFramePuissance::InitFrame(langue);
    Tonalites = tonalites;
    RdBtn_TypeProfileClick();
}

// Runs from the base InitFrame, before Tonalites is stored; it touches only captions.
void TFrameNerith::InitAffichage()
{
    TFramePuissance::InitAffichage();
    GrpBoxType->setTitle(TLib(LibGrpType));
    RdBtn_TypeProfile->setText(TLib(LibProfile));
    RdBtn_TypeResine->setText(TLib(LibResine));
    GroupBoxSortieSpe->setTitle(TLib(LibSortieSpe));
    TextHp->setText(TLib(LibHp));
    for (int k = 0; k < 3; ++k)
        slots_[k].Texte->setText(TLib(LibTonal1 + k));
    LabelFctHp->setText(TLib(LibFctHp));
    LabelPuissJour->setText(TLib(LibPuissJour));
    LabelPuissNuit->setText(TLib(LibPuissNuit));
}

// The base load runs first, so Maitre is already set and the input rows are filled before the
// resin handler clears them. setChecked runs a click handler only when the state actually changes.
// ChargeTonalites comes last, because it applies the slot chain to the tones just selected.
void TFrameNerith::ChargeModule(TModPui* module)
{
    if (module == nullptr)
        return;
    TFramePuissance::ChargeModule(module);
    if (module->GetTypeHW() == 1)
        RdBtn_TypeResine->setChecked(true);
    else
        RdBtn_TypeProfile->setChecked(true);
    if (Maitre) {
        PlaceSortieSpe(kLargeurMaitre);
        for (Slot& s : slots_) {
            s.Perso->show();
            InitTonalites(s, true);
        }
        for (int k = 0; k < 3; ++k)
            ChargeTonaliteMaitre(module, kSortieSlot[k], slots_[k]);
    } else {
        PlaceSortieSpe(kLargeurEsclave);
        for (Slot& s : slots_) {
            s.Perso->hide();
            InitTonalites(s, false);
        }
        // Without the slave-tone child the numbers stay 0, a tone no slot shows.
        unsigned char t[3] = {0, 0, 0};
        module->GetZandorTones(t[0], t[1], t[2]);
        for (int k = 0; k < 3; ++k)
            ChargeTonaliteEsclave(module, kSortieSlot[k], slots_[k], t[k]);
    }
    ChargeTonalites(module);
}

// Item 0 is always the "not used" text. A slave list then holds TonalitesStd in order, so item i +
// 1 stands for code position i. A main list holds the library's "Tonal_i" entries; an index that
// finds no tone is skipped. PersoCharge is dropped so that a custom tone loaded from a previous
// module does not carry over.
void TFrameNerith::InitTonalites(Slot& s, bool bibliotheque)
{
    s.PersoCharge.reset();
    s.Tonalite->clear();
    s.Tonalite->addItem(NonUtilisee());
    if (bibliotheque) {
        const int n = Tonalites != nullptr ? Tonalites->GetNbTonalites() : 0;
        for (int i = 0; i < n; ++i)
            if (auto* t = Tonalites->Find<TTonalite>("Tonal_" + std::to_string(i)))
                s.Tonalite->addItem(DepuisModele(t->GetNom()));
    } else {
        for (const TCode& c : TonalitesStd)
            s.Tonalite->addItem(QString::fromUtf8(c.texte));
    }
    s.Tonalite->setCurrentIndex(0);
    for (QComboBox* c : {s.Jour, s.Nuit}) {
        c->clear();
        for (const TCode& p : Puissances)
            c->addItem(QString::fromUtf8(p.texte));
    }
}

// The slot stays on "not used" when the output is missing, unused or not in command mode, or when
// it has no tone child. A library tone is selected by its name; if that name is not in the list,
// the slot stays on "not used".
void TFrameNerith::ChargeTonaliteMaitre(TModPui* module, unsigned char sortie, Slot& s)
{
    SelectionneTexte(s.Tonalite, NonUtilisee());
    TSortie* o = module->GetSortie(sortie);
    TTonalite* t = module->GetTonalite(sortie);
    if (o == nullptr || t == nullptr || o->GetUsed() != 1 || o->GetMode() != ModeCde)
        return;
    // The custom tone's own steps (read back from a vehicle, say) exist nowhere else: the
    // slot keeps a copy, so that choosing the custom tone again after another tone was
    // written in its place brings them back rather than the library's.
    if (NerithTonPersonnalise(t, Tonalites)) {
        s.PersoCharge = std::make_unique<TTonalite>(nullptr, std::string());
        s.PersoCharge->Copie(t);
    }
    TTonalite* lib = Tonalites != nullptr ? Tonalites->GetTonaliteParId(t->GetId()) : nullptr;
    if (lib != nullptr) {
        const int i = s.Tonalite->findText(DepuisModele(lib->GetNom()), Qt::MatchExactly | Qt::MatchCaseSensitive);
        // Only a name actually present in the list is selected. Otherwise the "not used" choice
        // made at the top remains.
        if (i >= 0)
            s.Tonalite->setCurrentIndex(i);
        return;
    }
    // Without a library entry the slot still offers the custom tone by name.
    if (s.PersoCharge != nullptr) {
        // The custom item is added at most once, even across repeated loads.
        if (s.Tonalite->findText(Personnalisee(), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            s.Tonalite->addItem(Personnalisee());
        SelectionneTexte(s.Tonalite, Personnalisee());
    }
}

// A missing output leaves the combo on item 0, where InitTonalites put it. The +1 skips the "not
// used" item. A position past the end of the list leaves the combo with no selection.
void TFrameNerith::ChargeTonaliteEsclave(TModPui* module, unsigned char sortie, Slot& s, unsigned char numero)
{
    TSortie* o = module->GetSortie(sortie);
    if (o == nullptr)
        return;
    if (o->GetUsed() != 1) {
        SelectionneTexte(s.Tonalite, NonUtilisee());
        return;
    }
    const int i = NerithChercheCode(numero, TonalitesStd, 10) + 1;
    s.Tonalite->setCurrentIndex(i < s.Tonalite->count() ? i : -1);
}

// Slot 1's level child stands for the whole check. j and n only receive the values, and a null
// module is not checked.
void TFrameNerith::VerifieModule(const TModPui* module)
{
    unsigned char j = 0, n = 0;
    if (module != nullptr && !module->GetTonesLevel(1, j, n))
        Prompt().Message("HEIN HEIN!!", "", PromptButtons::Ok, PromptIcon::None);
}

// Slot k reads level number k + 1. A code that is not among the 11 power codes leaves the list
// with no selection.
void TFrameNerith::ChargeTonalites(TModPui* module)
{
    // A missing level child is reported once, by VerifieModule when the configuration is
    // opened: the load itself stays silent, whenever the frame is built.
    for (int k = 0; k < 3; ++k) {
        // Without the level child the slots show the default levels.
        unsigned char jour = Puissances[IndexJourDefaut].code, nuit = Puissances[IndexNuitDefaut].code;
        module->GetTonesLevel(k + 1, jour, nuit);
        const int ij = NerithChercheCode(jour, Puissances, 11), in = NerithChercheCode(nuit, Puissances, 11);
        slots_[k].Jour->setCurrentIndex(ij < 11 ? ij : -1);
        slots_[k].Nuit->setCurrentIndex(in < 11 ? in : -1);
    }
    // Runs after the levels are set, because disabling a slot resets its levels to the defaults.
    ApplyAsserNerithSortieHp();
}

// When disabled, the day and night lists go back to their default levels, so saving an inactive
// slot writes the defaults.
void TFrameNerith::ActivePuissances(int k, bool actif)
{
    Slot& s = slots_[k];
    for (QComboBox* c : {s.Jour, s.Nuit}) {
        c->setEnabled(actif);
        Couleurs(c, actif ? QColor(Qt::white) : kFondInactif, actif ? QColor(Qt::black) : kGris);
    }
    if (!actif) {
        s.Jour->setCurrentIndex(IndexJourDefaut);
        s.Nuit->setCurrentIndex(IndexNuitDefaut);
    }
}

// Disabling a slot also sets its tone to "not used" and turns its power lists off.
void TFrameNerith::ActiveSlot(int k, bool actif)
{
    Slot& s = slots_[k];
    CouleurTexte(s.Texte, actif ? QColor(Qt::black) : kGris);
    s.Tonalite->setEnabled(actif);
    Couleurs(s.Tonalite, actif ? QColor(Qt::white) : kFondInactif, actif ? QColor(Qt::black) : kGris);
    if (!actif) {
        SelectionneTexte(s.Tonalite, NonUtilisee());
        ActivePuissances(k, false);
    }
}

// Example: if slot 1 is "not used", slots 2 and 3 are disabled and reset. If slot 1 has a tone and
// slot 2 is unused, slot 2 stays selectable without powers and slot 3 is off. A list with no
// selection counts as used. The "..." flags are computed before the chain changes any selection.
// activated fires only on user choices, so the selections set here do not run this handler again.
void TFrameNerith::ApplyAsserNerithSortieHp()
{
    CouleurTexte(LabelPuissJour, Qt::black);
    CouleurTexte(LabelPuissNuit, Qt::black);
    bool perso[3];
    for (int k = 0; k < 3; ++k)
        perso[k] = slots_[k].Tonalite->currentIndex() >= 0 && slots_[k].Tonalite->currentText() == Personnalisee();
    for (int k = 0; k < 3; ++k)
        slots_[k].Perso->setEnabled(perso[k]);
    auto nonUtilise = [this](int k) {
        return slots_[k].Tonalite->currentIndex() >= 0 && slots_[k].Tonalite->currentText() == NonUtilisee();
    };
    ActiveSlot(0, true);
    if (nonUtilise(0)) {
        ActivePuissances(0, false);
        ActiveSlot(1, false);
        ActiveSlot(2, false);
        return;
    }
    ActivePuissances(0, true);
    ActiveSlot(1, true);
    if (nonUtilise(1)) {
        ActivePuissances(1, false);
        ActiveSlot(2, false);
        return;
    }
    ActivePuissances(1, true);
    ActiveSlot(2, true);
    ActivePuissances(2, !nonUtilise(2));
}

// Looks up the caption and header labels by the names Construit gave them (for example
// "TextEnt1"), plus the input box title, and sets their text colour.
void TFrameNerith::ApparenceEntrees(bool actives)
{
    const QColor c = actives ? QColor(Qt::black) : kGris;
    for (const char* nom : {"LabelFct", "LabelLabel", "TextEnt1", "TextEnt2"})
        if (auto* l = findChild<QLabel*>(QString::fromLatin1(nom)))
            CouleurTexte(l, c);
    if (auto* g = findChild<QGroupBox*>(QStringLiteral("GroupBoxEntrees")))
        CouleurTexte(g, c);
}

// Only rows whose rule marks them as wired are affected. ChangeModeEntree applies each row's mode
// rule again, which sets the state of its alias field.
void TFrameNerith::RdBtn_TypeProfileClick()
{
    ApparenceEntrees(true);
    for (int e = 0; e < entrees_.size(); ++e) {
        if (!entrees_[e].regle->filaire)
            continue;
        Couleurs(entrees_[e].Mode, Qt::white, Qt::black);
        entrees_[e].Mode->setEnabled(true);
        ChangeModeEntree(e);
    }
    Img_TypeBoitier->SetPicture(LoadProgramPicture("Images\\Products\\ModPui_Nerith_Pro.bmp"));
}

// The order matters here: ChangeModeEntree runs before the mode and alias fields are disabled, so
// the rule it applies cannot turn them back on.
void TFrameNerith::RdBtn_TypeResineClick()
{
    // The resin case has no input wires: both input rows are taken out of use.
    ApparenceEntrees(false);
    for (int e = 0; e < entrees_.size(); ++e) {
        if (!entrees_[e].regle->filaire)
            continue;
        SelectionneTexte(entrees_[e].Mode, NonUtilisee());
        ChangeModeEntree(e);
        Couleurs(entrees_[e].Mode, kFondInactif, kGris);
        entrees_[e].Mode->setEnabled(false);
        entrees_[e].Alias->setEnabled(false);
    }
    Img_TypeBoitier->SetPicture(LoadProgramPicture("Images\\Products\\ModPui_Nerith_Res.bmp"));
}

// The base save runs first. TypeHW is 1 for resin and 0 for profiled. A nonzero identifier marks a
// slave, the same test the base uses to set Maitre. A slave's three tone codes are written in one
// call; the main module writes one tone child per output.
void TFrameNerith::SauveModule(TModPui* module)
{
    if (module == nullptr)
        return;
    TFramePuissance::SauveModule(module);
    module->SetTypeHW(RdBtn_TypeResine->isChecked() ? 1 : 0);
    for (int k = 0; k < 3; ++k)
        module->SetTonesLevel(k + 1, NerithCodeParIndex(slots_[k].Jour->currentIndex(), Puissances, 11),
                              NerithCodeParIndex(slots_[k].Nuit->currentIndex(), Puissances, 11));
    if (module->GetIdentifiant() != 0) {
        unsigned char t[3];
        for (int k = 0; k < 3; ++k)
            t[k] = SauveTonaliteEsclave(module, kSortieSlot[k], slots_[k]);
        module->SetZandorTones(t[0], t[1], t[2]);
    } else {
        for (int k = 0; k < 3; ++k)
            SauveTonaliteMaitre(module, kSortieSlot[k], slots_[k]);
    }
}

// Returns 0 for an unused slot. Otherwise it marks the output used in command mode and turns the
// list index back into a code; the -1 undoes the "not used" item at index 0.
unsigned char TFrameNerith::SauveTonaliteEsclave(TModPui* module, unsigned char sortie, Slot& s)
{
    TSortie* o = module->GetSortie(sortie);
    const bool nonUtilise = s.Tonalite->currentIndex() >= 0 && s.Tonalite->currentText() == NonUtilisee();
    if (nonUtilise) {
        if (o != nullptr)
            o->ClrUsed();
        return 0;
    }
    if (o != nullptr) {
        o->SetUsed();
        o->SetMode(ModeCde);
    }
    return NerithCodeParIndex(s.Tonalite->currentIndex() - 1, TonalitesStd, 10);
}

// With no selection, the text is empty. "Not used" deletes the output's tone child, clears its use
// and label, and sets it to permanent mode. A custom tone the module still holds is kept as it is.
// Any other choice first deletes the old child, so the output holds at most one tone. A custom
// choice copies PersoCharge; other choices copy the library entry with that name. The position is
// set after the copy so that the child points at this output.
void TFrameNerith::SauveTonaliteMaitre(TModPui* module, unsigned char sortie, Slot& s)
{
    TSortie* o = module->GetSortie(sortie);
    // A module without this output shows the slot unused, which says nothing of its tone: the
    // save leaves the slot's tone (a custom one with its steps) as it is.
    if (o == nullptr)
        return;
    const QString texte = s.Tonalite->currentIndex() >= 0 ? s.Tonalite->currentText() : QString();
    if (texte == NonUtilisee()) {
        if (TTonalite* t = module->GetTonalite(sortie))
            module->DeleteChild(t);
        o->ClrUsed();
        o->SetUserLabel("");
        o->SetMode(ModePerm);
        return;
    }
    // The custom tone the module holds keeps its own steps. A slot showing the custom tone
    // over another tone, or over none, gets back the custom tone it loaded, own steps and
    // all; only a slot that never held one takes the library's custom entry, as any tone
    // chosen by name.
    const bool perso = texte == Personnalisee();
    if (perso && NerithTonPersonnalise(module->GetTonalite(sortie), Tonalites)) {
        o->SetUsed();
        o->SetMode(ModeCde);
        return;
    }
    if (TTonalite* t = module->GetTonalite(sortie))
        module->DeleteChild(t);
    const TTonalite* lib = perso ? s.PersoCharge.get() : nullptr;
    if (lib == nullptr && Tonalites != nullptr)
        lib = Tonalites->GetTonaliteParNom(VersModele(texte));
    if (lib != nullptr) {
        if (TTonalite* t = module->AjouteTonalite(sortie)) {
            t->Copie(lib);
            t->SetPosition(sortie);
        }
    }
    // The output is marked used even when no library tone matched, in which case it has no tone
    // child.
    o->SetUsed();
    o->SetMode(ModeCde);
}
