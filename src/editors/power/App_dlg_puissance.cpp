/*
 * Base frame of the power modules, built entirely from a TModelePuissance table and the
 * TReglesPuissance rules for its type. Construit makes the boxes (some with a scrolling area), the
 * headers, and one input or output row per table entry. InitFrame has to run first: it sets Pse_,
 * which the row handlers call through, and it loads the captions and fills the combos.
 * ChargeModule and SauveModule walk the rows, converting between the combo texts and the module's
 * flags. Because the comparisons are made on the displayed text, the language chosen in InitFrame
 * also affects loading and saving. Blink and night settings live in frame members between load and
 * save, and are edited by dialogs opened from the header links.
 */
#include "App_dlg_puissance.h"

#include "ModelText.h"

#include "App_dlg_advancedconfigjn.h"
#include "App_dlg_configcligno.h"
#include "App_dlg_configjn.h"
#include "NameValidator.h"
#include "Pictures.h"
#include "Pl_ModPui.h"
#include "PowerStageEdit.h"
#include "Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>

// ---------------------------------------------------------------------------------------
// Geometry of the family's columns, inside a row's box.

namespace {

// Height shared by every combo and alias field.
constexpr int kHauteurCombo = 21;

// x position and width of the caption, mode combo and alias field within a row's box.
struct Colonnes {
    int texteX, texteL, modeX, modeL, aliasX, aliasL;
};

// Example: an input row in an Entrees box has its caption from x 5 to 155, its mode combo at x 160
// (91 wide) and its alias at x 260. Sorties, and any value not listed, falls back to the last set.
Colonnes ColonnesDe(TColonnes c)
{
    switch (c) {
    case TColonnes::Entrees: return {5, 150, 160, 91, 260, 86};
    // The two-line analog captions need a few pixels more than the box's 110.
    case TColonnes::EntreesEtroites: return {1, 117, 120, 91, 220, 80};
    case TColonnes::SortiesLarges: return {5, 330, 340, 91, 440, 75};
    case TColonnes::Sorties: break;
    }
    return {5, 160, 170, 91, 270, 75};
}

// Output columns past the alias.
constexpr int kClignX = 355, kClignL = 91, kInvX = 455, kVeilleX = 530, kCOX = 580, kJNX = 625;
// y of the header line at the top of each box.
constexpr int kEnteteY = 18;

// Builds object names from Latin-1 pieces: Nom("ComboEnt", "1", "Mode") gives "ComboEnt1Mode".
// Derived frames look widgets up by these names.
QString Nom(const char* prefixe, const char* suffixe, const char* fin = "")
{
    return QString::fromLatin1(prefixe) + QString::fromLatin1(suffixe) + QString::fromLatin1(fin);
}

} // namespace

// ---------------------------------------------------------------------------------------
// TFramePuissance

namespace {

// The rows a layout draws, one layout row for each: a frame laid out for rows the model does
// not have would show entries no rule settles.
const TReglesPuissance& Verifie(const TModelePuissance& modele, const TReglesPuissance* r)
{
    // Rows index the rules with the same index as the table, so the counts must match. A missing
    // rule set or a count mismatch stops the program through qFatal.
    if (r == nullptr || r->entrees.size() != modele.entrees.size() || r->sorties.size() != modele.sorties.size())
        qFatal("power frame of type %d: its layout does not match the model's rows", int{modele.type});
    return *r;
}

} // namespace

// Fetches the rule set for the model's type and checks it before delegating.
TFramePuissance::TFramePuissance(QWidget* parent, const TModelePuissance& modele)
    : TFramePuissance(parent, modele, Verifie(modele, ReglesPuissance(modele.type)))
{
}

// The frame has a fixed 751×646 size and a white background. It stays hidden until the caller
// shows it.
TFramePuissance::TFramePuissance(QWidget* parent, const TModelePuissance& modele, const TReglesPuissance& regles)
    : QFrame(parent), Libelles(modele.lignesLibelles), modele_(modele), regles_(Verifie(modele, &regles))
{
    setFixedSize(751, 646);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    Construit();
    hide();
}

TFramePuissance::~TFramePuissance() = default;

// The picture widget is built only when the model names a picture. A group with slargeur > 0 gets
// a scrolling area whose content is as tall as the lowest output row in that group plus 30. For
// example, rows ending at y 340 give a height of 370. Only output rows are counted. conteneurs_
// keeps the parent for each group index.
void TFramePuissance::Construit()
{
    if (modele_.modele != nullptr) {
        Photo = new TImage(this);
        Photo->setObjectName(QStringLiteral("Photo"));
        Photo->setGeometry(modele_.px, modele_.py, modele_.plargeur, modele_.phauteur);
        Photo->SetTransparent(true);
    }
    for (int g = 0; g < std::ssize(modele_.groupes); ++g) {
        const TDescGroupe& d = modele_.groupes[g];
        auto* box = new QGroupBox(this);
        box->setObjectName(QString::fromLatin1(d.nom));
        box->setGeometry(d.x, d.y, d.largeur, d.hauteur);
        groupes_.append(box);
        QWidget* conteneur = box;
        if (d.slargeur > 0) {
            auto* scroll = new QScrollArea(box);
            scroll->setObjectName(QStringLiteral("ScrollBox1"));
            scroll->setGeometry(d.sx, d.sy, d.slargeur, d.shauteur);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            scroll->verticalScrollBar()->setSingleStep(30);
            auto* inner = new QWidget;
            inner->setObjectName(QStringLiteral("ScrollBox1Contenu"));
            int bas = 0;
            for (int s = 0; s < std::ssize(modele_.sorties); ++s)
                if (modele_.sorties[s].groupe == g)
                    bas = std::max(bas, modele_.sorties[s].y + 30);
            inner->setFixedSize(d.slargeur - 20, bas);
            scroll->setWidget(inner);
            scroll->setWidgetResizable(false);
            conteneur = inner;
        }
        conteneurs_.append(conteneur);
    }
    // Rows inside scroll content move 5 pixels left. Headers stay in the box itself, so they move
    // by sx - 5 instead. With sx = 10, both a header and a row end up at column x + 5 relative to
    // the box.
    auto dxDe = [this](int g) { return modele_.groupes[g].slargeur > 0 ? -5 : 0; };
    // Headers stay in the group box; over a scrolling box they follow its columns.
    for (int h = 0; h < std::ssize(modele_.entetes); ++h) {
        const TDescEntete& d = modele_.entetes[h];
        const Colonnes c = ColonnesDe(modele_.groupes[d.groupe].colonnes);
        auto* l = new TLabelLien(groupes_[d.groupe]);
        l->setObjectName(QString::fromLatin1(d.nom));
        const int dx = modele_.groupes[d.groupe].slargeur > 0 ? modele_.groupes[d.groupe].sx - 5 : 0;
        QRect r;
        switch (d.colonne) {
        case TColonne::Fonction: r = QRect(c.modeX, kEnteteY, c.modeL, 16); break;
        case TColonne::Label: r = QRect(c.aliasX, kEnteteY, c.aliasL, 16); break;
        case TColonne::Clignot: r = QRect(kClignX, kEnteteY, kClignL, 16); break;
        case TColonne::Veille: r = QRect(kVeilleX - 20, kEnteteY, 56, 16); break;
        case TColonne::Chouv: r = QRect(kCOX - 20, kEnteteY, 56, 16); break;
        case TColonne::JN: r = QRect(kJNX - 20, kEnteteY, 56, 16); break;
        }
        r.translate(dx, 0);
        l->setGeometry(r);
        if (d.colonne == TColonne::Veille || d.colonne == TColonne::Chouv || d.colonne == TColonne::JN)
            l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // Keeps the headers that act as links. LabelFct2 becomes the scrolling link only when the
        // rules allow scrolling.
        const QString nom = l->objectName();
        if (nom == QLatin1String("LabelClignot"))
            LabelClignot = l;
        else if (nom == QLatin1String("LabelJN"))
            LabelJN = l;
        else if (nom == QLatin1String("LabelFct2") && regles_.defilement)
            LabelDefil = l;
    }
    // Object names depend on the row: "TxtAnalog1", "ComboAnalog1Mode" and "AliasAnalog1" for
    // analog rows; "TextEnt1", "ComboEnt1Mode", and "AliasEntLog1" or "AliasEnt…" for the others,
    // depending on whether the suffix starts with a digit. The 31-pixel caption starts 5 pixels
    // above the row, so it is centred on the 21-pixel combo.
    for (int e = 0; e < std::ssize(modele_.entrees); ++e) {
        const TDescEntree& d = modele_.entrees[e];
        const bool analog = regles_.entrees[e].analog;
        const Colonnes c = ColonnesDe(modele_.groupes[d.groupe].colonnes);
        QWidget* parent = conteneurs_[d.groupe];
        const int dx = dxDe(d.groupe);
        const bool numero = d.suffixe[0] >= '0' && d.suffixe[0] <= '9';
        LigneEntree l;
        l.regle = &regles_.entrees[e];
        l.desc = &d;
        l.Texte = new QLabel(parent);
        l.Texte->setObjectName(analog ? Nom("TxtAnalog", d.suffixe) : Nom("TextEnt", d.suffixe));
        l.Texte->setGeometry(c.texteX + dx, d.y - 5, c.texteL, 31);
        l.Texte->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l.Mode = new QComboBox(parent);
        l.Mode->setObjectName(analog ? Nom("ComboAnalog", d.suffixe, "Mode") : Nom("ComboEnt", d.suffixe, "Mode"));
        l.Mode->setGeometry(c.modeX + dx, d.y, c.modeL, kHauteurCombo);
        l.Alias = new QLineEdit(parent);
        l.Alias->setObjectName(analog ? Nom("AliasAnalog", d.suffixe)
                                        : Nom(numero ? "AliasEntLog" : "AliasEnt", d.suffixe));
        l.Alias->setGeometry(c.aliasX + dx, d.y, c.aliasL, kHauteurCombo);
        PowerStageEdit::PrepareAlias(l.Alias);
        connect(l.Mode, &QComboBox::activated, this, [this, e] { ChangeModeEntree(e); });
        entrees_.append(l);
    }
    // A short-names row is called "Combo1Mode" and "Alias1"; the others are called "ComboPow1Mode"
    // and so on. The blink combo and the check boxes exist only where the row's rule asks for
    // them, and later code tests them for null.
    for (int s = 0; s < std::ssize(modele_.sorties); ++s) {
        const TDescSortie& d = modele_.sorties[s];
        const TRegleLigneSortie& r = regles_.sorties[s];
        const Colonnes c = ColonnesDe(modele_.groupes[d.groupe].colonnes);
        QWidget* parent = conteneurs_[d.groupe];
        const int dx = dxDe(d.groupe);
        const bool court = d.noms == TNoms::Court;
        LigneSortie l;
        l.regle = &r;
        l.desc = &d;
        l.Texte = new QLabel(parent);
        l.Texte->setObjectName(Nom("TextPow", d.suffixe));
        l.Texte->setGeometry(c.texteX + dx, d.y - 5, c.texteL, 31);
        l.Texte->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Long captions take two lines, as the rows are 30 pixels apart.
        l.Texte->setWordWrap(true);
        l.Mode = new QComboBox(parent);
        l.Mode->setObjectName(court ? Nom("Combo", d.suffixe, "Mode") : Nom("ComboPow", d.suffixe, "Mode"));
        l.Mode->setGeometry(c.modeX + dx, d.y, c.modeL, kHauteurCombo);
        l.Alias = new QLineEdit(parent);
        l.Alias->setObjectName(court ? Nom("Alias", d.suffixe) : Nom("AliasPow", d.suffixe));
        l.Alias->setGeometry(c.aliasX + dx, d.y, c.aliasL, kHauteurCombo);
        PowerStageEdit::PrepareAlias(l.Alias);
        const char* chk = court ? "Chk" : "ChkPow";
        if (r.clign) {
            l.Clign = new QComboBox(parent);
            l.Clign->setObjectName(Nom(court ? "Combo" : "ComboPow", d.suffixe, "Clign"));
            l.Clign->setGeometry(kClignX + dx, d.y, kClignL, kHauteurCombo);
            connect(l.Clign, &QComboBox::activated, this, [this, s] { ChangeClign(s); });
        }
        // Returns null when the rule leaves a box out. A box sits 2 pixels below the row's y.
        auto boite = [&](bool present, const char* fin, int x, int largeur) -> QCheckBox* {
            if (!present)
                return nullptr;
            auto* b = new QCheckBox(parent);
            b->setObjectName(Nom(chk, d.suffixe, fin));
            b->setGeometry(x + dx, d.y + 2, largeur, 17);
            return b;
        };
        l.Inv = boite(r.inv, "ClignInv", kInvX, 45);
        if (l.Inv != nullptr) {
            l.Inv->setText(QStringLiteral("Inv"));
            l.Inv->setEnabled(false);
        }
        l.Veille = boite(r.veille, "Veille", kVeilleX, 17);
        l.CO = boite(r.co, "CO", kCOX, 17);
        l.JN = boite(r.jn, "JN", kJNX, 17);
        if (l.JN != nullptr)
            connect(l.JN, &QCheckBox::toggled, this, [this, s](bool on) { ChangeJN(s, on); });
        connect(l.Mode, &QComboBox::activated, this, [this, s] { ChangeModeSortie(s); });
        sorties_.append(l);
    }
    // The picture lies over a corner of a box.
    if (Photo != nullptr)
        Photo->raise();
    // Clicking the blink header opens the blink dialog.
    if (LabelClignot != nullptr) {
        LabelClignot->SetLien(true);
        connect(LabelClignot, &TLabelLien::clicked, this, &TFramePuissance::LabelClignotClick);
    }
    if (LabelJN != nullptr)
        connect(LabelJN, &TLabelLien::clicked, this, &TFramePuissance::OuvreConfigJN);
    // Clicks on the scrolling link do nothing until MajLienDefilement sets LienDefilActif.
    if (LabelDefil != nullptr)
        connect(LabelDefil, &TLabelLien::clicked, this, [this] {
            if (LienDefilActif)
                OuvreConfigDefil();
        });
}

// Returns empty text until InitFrame has set Pse_.
QString TFramePuissance::TPse(int ligne) const
{
    return Pse_ ? Pse_->Texte(ligne, Langue_) : QString();
}

QString TFramePuissance::TLib(int ligne) const
{
    return Libelles.Get(ligne, Langue_);
}

// Aucune, and any other kind not listed, gives empty text.
QString TFramePuissance::TexteSource(const TSourceTexte& s) const
{
    switch (s.kind) {
    case TSourceTexte::Pse: return TPse(s.ligne);
    case TSourceTexte::Libelle: return TLib(s.ligne);
    case TSourceTexte::Fixe: return QString::fromUtf8(s.texte);
    case TSourceTexte::Aucune: break;
    }
    return QString();
}

// The match is exact and case-sensitive. A text that is not found selects index -1, which leaves
// the combo with no selection. A null combo is ignored, so optional widgets can be passed as they
// are.
void TFramePuissance::SelectionneTexte(QComboBox* combo, const QString& texte)
{
    if (combo != nullptr)
        combo->setCurrentIndex(combo->findText(texte, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Order matters: Pse_, the captions and the language must all be set before InitAffichage reads
// them. The picture file name is built as "ModPui_" + the model's name + ".bmp".
void TFramePuissance::InitFrame(int langue)
{
    Pse_ = PowerStageEdit::Partage();
    LienDefilActif = false;
    JNDefilement = false;
    ChargeLibelles();
    Langue_ = TextTable::ClampLanguage(langue);
    InitAffichage();
    if (Photo != nullptr && modele_.modele != nullptr)
        Photo->SetPicture(LoadProgramPicture(std::string("Images\\Products\\ModPui_") + modele_.modele + ".bmp"));
}

// Null entries, and lines past the table, keep whatever Resize gave them.
void TFramePuissance::ChargeLibelles()
{
    Libelles.Resize(modele_.lignesLibelles);
    for (int r = 0; r < std::ssize(modele_.libelles); ++r)
        if (modele_.libelles[r] != nullptr)
            Libelles.Set(r, QString::fromUtf8(modele_.libelles[r]));
}

namespace {

// Maps each column to its header text line in the shared table.
int LigneEntete(TColonne c)
{
    switch (c) {
    case TColonne::Fonction: return PowerStageEdit::LigneEnteteFonction;
    case TColonne::Label: return PowerStageEdit::LigneEnteteLabel;
    case TColonne::Clignot: return PowerStageEdit::LigneEnteteClignot;
    case TColonne::Veille: return PowerStageEdit::LigneEnteteVeille;
    case TColonne::Chouv: return PowerStageEdit::LigneEnteteChouv;
    case TColonne::JN: break;
    }
    return PowerStageEdit::LigneEnteteJN;
}

} // namespace

// Headers are found by name within their box. Each input's combo is filled and its mode rule
// applied straight away. Outputs are prepared here as for a main module, unless the model waits
// until load, when the role is known.
void TFramePuissance::InitAffichage()
{
    for (int g = 0; g < std::ssize(modele_.groupes); ++g)
        groupes_[g]->setTitle(TexteSource(modele_.groupes[g].titre));
    for (int h = 0; h < std::ssize(modele_.entetes); ++h) {
        const TDescEntete& d = modele_.entetes[h];
        if (auto* l = groupes_[d.groupe]->findChild<QLabel*>(QString::fromLatin1(d.nom)))
            l->setText(TPse(LigneEntete(d.colonne)));
    }
    for (int e = 0; e < entrees_.size(); ++e) {
        Pse_->InitEntLog(entrees_[e].Texte, TLib(entrees_[e].desc->libelle), entrees_[e].Mode, Langue_);
        ChangeModeEntree(e);
    }
    if (!modele_.sortiesAuChargement)
        PrepareSorties(true);
}

// A row hands PowerStageEdit the modes the model's row offers.
static_assert(int{PowerStageEdit::GenreCommande} == int{TGenreSortie::Commande});
// Together these checks make sure a TGenreSortie value can be passed to InitSortie unchanged.
static_assert(int{PowerStageEdit::GenreDefilement} == int{TGenreSortie::Defilement});
static_assert(int{PowerStageEdit::GenrePermanent} == int{TGenreSortie::Permanent});

// A slave row offers genreEsclave, which may differ from the main module's modes.
void TFramePuissance::InitSortiesLigne(int ligne, bool maitre)
{
    LigneSortie& l = sorties_[ligne];
    Pse_->InitSortie(l.Texte, TLib(l.desc->libelle), l.Mode, maitre ? l.regle->genre : l.regle->genreEsclave,
                     l.Clign, l.Inv, Langue_);
}

void TFramePuissance::PrepareSorties(bool maitre)
{
    for (int s = 0; s < sorties_.size(); ++s)
        InitSortiesLigne(s, maitre);
}

// An identifier of 0 marks the main module. A slave hides the analog box; a main module hides the
// picture when the model shows it only for slaves. Output rows are prepared before loading so
// their combos hold the items to select. Each row's rule is applied once its values are set.
void TFramePuissance::ChargeModule(TModPui* module)
{
    if (module == nullptr)
        return;
    Module = module;
    Maitre = module->GetIdentifiant() == 0;
    if (modele_.groupeAnalog >= 0 && !Maitre)
        groupes_[modele_.groupeAnalog]->hide();
    if (Photo != nullptr && modele_.photoEsclaveSeule && Maitre)
        Photo->hide();
    if (modele_.sortiesAuChargement)
        PrepareSorties(Maitre);
    for (int e = 0; e < entrees_.size(); ++e) {
        ChargeEntree(module, e);
        ChangeModeEntree(e);
    }
    for (int s = 0; s < sorties_.size(); ++s) {
        ChargeSortie(module, s);
        ChangeModeSortie(s);
        ChangeClign(s);
    }
    ChargeReglages(module);
}

// Rows are saved first, then the entries without rows, then the blink and night settings kept in
// the frame.
void TFramePuissance::SauveModule(TModPui* module)
{
    if (module == nullptr)
        return;
    for (int e = 0; e < entrees_.size(); ++e)
        SauveEntree(module, e);
    for (int s = 0; s < sorties_.size(); ++s)
        SauveSortie(module, s);
    // The entries without a row that the module always drives or reads.
    module->MetEnUsageBornesFixes();
    SauveReglages(module);
}

// Night values are read only for models that have night mode. The ratios replace the frame's
// values only when the read succeeds. The night header is a link for an advanced model on any
// module, and for a LienMaitre model on the main module only.
void TFramePuissance::ChargeReglages(TModPui* module)
{
    module->GetClignotement(S0_Tb, S0_TOn, S0_TOff, S1_Tb, S1_TOn, S1_TOff);
    if (regles_.nuit != TNuit::Aucune)
        module->GetModeNuit(Periode, TOn);
    if (regles_.nuit == TNuit::Avancee) {
        unsigned char j = RatioJour, n = RatioNuit;
        if (module->GetRatioMPower(j, n)) {
            RatioJour = j;
            RatioNuit = n;
        }
    }
    if (LabelJN != nullptr)
        LabelJN->SetLien(regles_.nuit == TNuit::Avancee || (regles_.nuit == TNuit::LienMaitre && Maitre));
}

void TFramePuissance::SauveReglages(TModPui* module)
{
    module->SetClignotement(S0_Tb, S0_TOn, S0_TOff, S1_Tb, S1_TOn, S1_TOff);
    if (regles_.nuit != TNuit::Aucune)
        module->SetModeNuit(Periode, TOn);
    if (regles_.nuit == TNuit::Avancee)
        module->SetRatioMPower(RatioJour, RatioNuit);
}

namespace {

// Picks the analog or logical input at that position; both can return null.
TBorneUtilisee* ChercheEntree(TModPui* module, bool analog, unsigned char position)
{
    if (analog)
        return module->GetEntAnalog(position);
    return module->GetEntLog(position);
}

} // namespace

// The mode shows "used" or "not used" according to GetUsed. For a two-pole input, the minus side
// is loaded first and then the plus side, and each successful load cuts 4 characters from the
// label. For example, a saved "Porte (+)" becomes "Porte", so the plus side's label is the one
// left showing.
void TFramePuissance::ChargeEntree(TModPui* module, int ligne)
{
    LigneEntree& l = entrees_[ligne];
    const TRegleLigneEntree& d = *l.regle;
    auto charge = [&](unsigned char position) {
        TBorneUtilisee* b = ChercheEntree(module, d.analog, position);
        if (b == nullptr)
            return false;
        SelectionneTexte(l.Mode, TPse(b->GetUsed() == 1 ? PowerStageEdit::LigneUtilisee : PowerStageEdit::LigneNonUtilisee));
        SetTextLoaded(l.Alias, DepuisModele(b->GetUserLabel()));
        return true;
    };
    if (d.positionPlus < 0) {
        charge(d.position);
        return;
    }
    // Two-pole input: the row shows the plus side, its label without the " (+)" it was
    // saved with, whatever those last four characters are.
    for (int position : {static_cast<int>(d.position), d.positionPlus})
        if (charge(static_cast<unsigned char>(position))) {
            QString t = l.Alias->text();
            t.chop(4);
            SetTextLoaded(l.Alias, t);
        }
}

// "Not used" is detected by comparing the selected index with the position of the "not used" item.
// The label "Porte" is saved as "Porte (-)" at position and "Porte (+)" at positionPlus, with the
// same used state on both.
void TFramePuissance::SauveEntree(TModPui* module, int ligne)
{
    LigneEntree& l = entrees_[ligne];
    const TRegleLigneEntree& d = *l.regle;
    const bool nonUtilisee = l.Mode->currentIndex() >= 0
        && l.Mode->currentIndex() == l.Mode->findText(TPse(PowerStageEdit::LigneNonUtilisee));
    auto sauve = [&](unsigned char position, const QString& label) {
        TBorneUtilisee* b = ChercheEntree(module, d.analog, position);
        if (b == nullptr)
            return;
        if (nonUtilisee)
            b->ClrUsed();
        else
            b->SetUsed();
        b->SetUserLabel(VersModele(label));
    };
    const QString t = l.Alias->text();
    if (d.positionPlus < 0) {
        sauve(d.position, t);
        return;
    }
    sauve(d.position, t + QStringLiteral(" (-)"));
    sauve(static_cast<unsigned char>(d.positionPlus), t + QStringLiteral(" (+)"));
}

// NumSortiePse takes the table's number for the module's role when it is 0 or more. Otherwise it
// is DeuxSorties for a pair, or the position. A used output in command or permanent mode shows
// that mode; scrolling mode shows only where the rules allow it; anything else shows "not used".
void TFramePuissance::ChargeSortie(TModPui* module, int ligne)
{
    LigneSortie& l = sorties_[ligne];
    const TRegleLigneSortie& d = *l.regle;
    const int num = Maitre ? l.desc->numPseMaitre : l.desc->numPseEsclave;
    l.NumSortiePse = static_cast<unsigned char>(num >= 0 ? num : (d.positionPaire >= 0 ? PowerStageEdit::DeuxSorties : d.position));
    auto charge = [&](unsigned char position) {
        TSortie* s = module->GetSortie(position);
        if (s == nullptr)
            return false;
        int ligneMode = PowerStageEdit::LigneNonUtilisee;
        if (s->GetUsed() == 1) {
            if (s->GetMode() == ModeCde)
                ligneMode = PowerStageEdit::LigneModeCommande;
            else if (s->GetMode() == ModePerm)
                ligneMode = PowerStageEdit::LigneModePermanent;
            else if (s->GetMode() == ModeDef && regles_.defilement)
                ligneMode = PowerStageEdit::LigneModeDefilement;
        }
        SelectionneTexte(l.Mode, TPse(ligneMode));
        SetTextLoaded(l.Alias, DepuisModele(s->GetUserLabel()));
        if (l.Clign != nullptr && l.Inv != nullptr) {
            const int c = s->GetCligno();
            SelectionneTexte(l.Clign, TPse(c == ClignoS0 ? PowerStageEdit::LigneClignoS0
                                          : c == ClignoS1 ? PowerStageEdit::LigneClignoS1
                                                          : PowerStageEdit::LigneClignoAucun));
            // Clearing the box first means that checking it afterwards always changes its state.
            l.Inv->setChecked(false);
            l.Inv->setChecked(s->GetClignoInv() == 1);
        }
        if (l.Veille != nullptr)
            l.Veille->setChecked(s->GetMaintVeille() == 1);
        if (l.CO != nullptr)
            l.CO->setChecked(s->GetChouv() == 1);
        if (l.JN != nullptr)
            l.JN->setChecked(s->GetJN() == 1);
        return true;
    };
    if (d.positionPaire < 0) {
        charge(d.position);
        return;
    }
    // One row for two outputs: it shows the second, its label without the "(-)" it was
    // saved with.
    const bool premiere = charge(d.position);
    const bool seconde = charge(static_cast<unsigned char>(d.positionPaire));
    if (premiere || seconde) {
        QString t = l.Alias->text();
        t.chop(3);
        SetTextLoaded(l.Alias, t);
    }
}

// The mode is matched by its displayed text. The open-circuit flag follows its box; without a box,
// a single row clears the flag and a pair leaves it unchanged. Only single rows write the blink
// choice and the inverse, standby and day/night flags. A missing combo or box writes "no blink" or
// clears the flag.
void TFramePuissance::SauveSortie(TModPui* module, int ligne)
{
    LigneSortie& l = sorties_[ligne];
    const TRegleLigneSortie& d = *l.regle;
    const QString mode = l.Mode->currentIndex() >= 0 ? l.Mode->currentText() : QString();
    const bool paire = d.positionPaire >= 0;
    auto sauve = [&](unsigned char position, const QString& label) {
        TSortie* s = module->GetSortie(position);
        if (s == nullptr)
            return;
        if (mode == TPse(PowerStageEdit::LigneModeCommande)) {
            s->SetMode(ModeCde);
            s->SetUsed();
        } else if (mode == TPse(PowerStageEdit::LigneModePermanent)) {
            s->SetMode(ModePerm);
            s->SetUsed();
        } else if (regles_.defilement && mode == TPse(PowerStageEdit::LigneModeDefilement)) {
            s->SetMode(ModeDef);
            s->SetUsed();
        } else {
            // The models with scrolling channels return an unused output to its new state.
            if (regles_.defilement)
                s->SetMode(ModePerm);
            s->ClrUsed();
        }
        s->SetUserLabel(VersModele(label));
        if (l.CO != nullptr) {
            if (l.CO->isChecked())
                s->SetChouv();
            else
                s->ClrChouv();
        } else if (!paire) {
            s->ClrChouv();
        }
        if (paire)
            return; // a pair carries only its mode, label and open-circuit flag
        const QString c = l.Clign != nullptr && l.Clign->currentIndex() >= 0 ? l.Clign->currentText() : QString();
        if (c == TPse(PowerStageEdit::LigneClignoS0))
            s->SetCligno(ClignoS0);
        else if (c == TPse(PowerStageEdit::LigneClignoS1))
            s->SetCligno(ClignoS1);
        else
            s->SetCligno(ClignoNo);
        // A row without a box clears its flag: special outputs never flash nor dim.
        auto flag = [](QCheckBox* b, auto set, auto clr) {
            if (b != nullptr && b->isChecked())
                set();
            else
                clr();
        };
        flag(l.Inv, [s] { s->SetClignoInv(); }, [s] { s->ClrClignoInv(); });
        flag(l.Veille, [s] { s->SetMaintVeille(); }, [s] { s->ClrMaintVeille(); });
        flag(l.JN, [s] { s->SetJN(); }, [s] { s->ClrJN(); });
    };
    const QString t = l.Alias->text();
    if (!paire) {
        sauve(d.position, t);
        return;
    }
    // The label "X" is written as "X(+)" to the first output and "X(-)" to its pair, both in the
    // same mode.
    sauve(d.position, t + QStringLiteral("(+)"));
    sauve(static_cast<unsigned char>(d.positionPaire), t + QStringLiteral("(-)"));
}

// Applies the row's own rule, then the exclusive rule with its partner row when the partner index
// is within the row list.
void TFramePuissance::ChangeModeEntree(int ligne)
{
    LigneEntree& l = entrees_[ligne];
    Pse_->ApplyAsserEntLog(l.Alias, l.Mode, Langue_);
    const int p = l.desc->partenaire;
    if (p >= 0 && p < entrees_.size())
        Pse_->ApplyAsserXOR(l.Mode, l.Alias, entrees_[p].Mode, entrees_[p].Alias, Langue_);
}

// Calls the rule set the table gives this row. The scrolling link is then updated, because a mode
// change may add or remove the last scrolling row.
void TFramePuissance::ChangeModeSortie(int ligne)
{
    LigneSortie& l = sorties_[ligne];
    switch (l.desc->asser) {
    case TAsserSortie::Sorties:
        Pse_->ApplyAsserSorties(l.Alias, l.Mode, l.Clign, l.Inv, l.Veille, l.CO, l.JN, l.NumSortiePse, Langue_);
        break;
    case TAsserSortie::CO:
        Pse_->ApplyAsserCO(l.Alias, l.Mode, l.Clign, l.Inv, l.Veille, l.CO, l.JN, l.NumSortiePse, Langue_);
        break;
    case TAsserSortie::PWM:
        Pse_->ApplyAsserSortiesPWM(l.Alias, l.Mode, l.Clign, l.Inv, l.Veille, l.CO, l.JN, l.NumSortiePse, Langue_);
        break;
    }
    if (regles_.defilement)
        MajLienDefilement();
}

void TFramePuissance::ChangeClign(int ligne)
{
    LigneSortie& l = sorties_[ligne];
    if (l.Clign != nullptr)
        Pse_->ApplyAsserClign(l.Clign, l.Inv, Langue_);
}

// Does nothing in this class.
void TFramePuissance::ChangeJN(int, bool) {}

// Opens nothing in this class; the scrolling link calls it only while it is active.
void TFramePuissance::OuvreConfigDefil() {}

// An output with no selected mode does not count as scrolling.
bool TFramePuissance::MontreDefilement(int ligne) const
{
    const LigneSortie& l = sorties_[ligne];
    return l.Mode->currentIndex() >= 0 && l.Mode->currentText() == TPse(PowerStageEdit::LigneModeDefilement);
}

// Only single rows count. The link changes only when the result changes. For example, when the
// last row in scrolling mode goes back to permanent, the link is switched off.
void TFramePuissance::MajLienDefilement()
{
    if (LabelDefil == nullptr)
        return;
    bool defil = false;
    for (int s = 0; s < sorties_.size() && !defil; ++s)
        defil = sorties_[s].regle->positionPaire < 0 && MontreDefilement(s);
    if (defil != LienDefilActif) {
        LienDefilActif = defil;
        LabelDefil->SetLien(defil);
    }
}

// Each signal's period is shown in the dialog but not read back; only the on and off times change,
// and only when the dialog is accepted.
void TFramePuissance::LabelClignotClick()
{
    TDlg_ConfigCligno dlg(this);
    dlg.InitTextes(Langue_);
    dlg.SetSignal(0, static_cast<unsigned short>(S0_Tb), S0_TOn, S0_TOff);
    dlg.SetSignal(1, static_cast<unsigned short>(S1_Tb), S1_TOn, S1_TOff);
    if (dlg.exec() == QDialog::Accepted) {
        dlg.GetSignal(0, S0_TOn, S0_TOff);
        dlg.GetSignal(1, S1_TOn, S1_TOff);
    }
}

// The values change only when the dialog is accepted. They are then kept in the frame until
// SauveReglages writes them to the module.
void TFramePuissance::OuvreConfigJN()
{
    // A plain caption (night mode edited on the main module only) opens nothing.
    if (LabelJN == nullptr || !LabelJN->EstLien())
        return;
    if (regles_.nuit == TNuit::Avancee) {
        TDlg_AdvancedConfigJn dlg(this);
        dlg.InitTextes(Langue_);
        dlg.SetParametres(Periode, TOn, RatioJour, RatioNuit);
        if (dlg.exec() == QDialog::Accepted)
            dlg.GetParametres(Periode, TOn, RatioJour, RatioNuit);
    } else if (regles_.nuit == TNuit::LienMaitre) {
        TDlg_ConfigJn dlg(this);
        dlg.InitTextes(Langue_);
        dlg.SetModeNuit(Periode, TOn);
        if (dlg.exec() == QDialog::Accepted)
            dlg.GetModeNuit(Periode, TOn);
    }
}
