/*
 * Defines the message-panel page of the power frame family. Static tables describe its captions,
 * three group boxes, their headers, three input rows and five output rows, and TFramePuissance
 * builds that common part from Modele. The constructor sets a replaceable text prompt, word-wraps
 * the input captions and builds the panel box below them: a card count field, matrix radio
 * buttons, a logo and a scroll area that holds the TLignesPmv message rows. ChargeModule and
 * SauveModule pass the common fields through the base class and the count, matrix and messages
 * through SetParamPmv and Lignes. Every count or matrix change rechecks all messages.
 */
#include "App_dlg_pmv.h"

#include "Pictures.h"
#include "Pl_Catalogue.h"
#include "Pl_InOut.h"
#include "Pl_ModPui.h"
#include "PowerStageEdit.h"
#include "Widgets.h"

#include <QEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using P = PowerStageEdit;

// Caption rows are read by TLib. Rows 0 to 4 caption the five outputs, 5 and 6 the inputs and 7
// the analog input. Rows 8 to 12 and 22 to 24 feed the message rows, and rows 13 to 21 feed the
// panel box.
const char* const kTextes[] = {
    "Chevrons doubles ( << >> ) :",
    "Chevrons droits ( >> ) :",
    "Chevrons gauches ( << ) :",
    "Test du Panneau :",
    "Puissance MAX :",
    "Entrée \"Cellule Jour/Nuit\" :",
    "Détection de pixels défectueux :",
    "Mesure de Tension (interne):",
    "Message n°",
    " : ",
    "Fixe",
    "Clignotant",
    "Chainé",
    "Paramétrage du panneau",
    "Nombre de cartes (1-12) :",
    "Type de matrice",
    "Continue",
    "Discontinue",
    "Mode d'affichage",
    "Séquence 1",
    "Séquence 2",
    "Séquence 3",
    "Message conforme",
    "!! Message NON conforme !!",
    "!! Message trop LONG !!",
};

// Indices into kGroupes, in its order. The header, input and output tables name their group by
// these values.
enum { GAnalog, GEntrees, GSorties };

// The rows stand in the output columns of the family (label 5, mode 170, alias 270).
const TDescGroupe kGroupes[] = {
    {.nom = "GroupBoxAnalog", .x = 15, .y = 15, .largeur = 356, .hauteur = 71,
     .titre = TextePse(P::LigneGroupeAnalog), .colonnes = TColonnes::Sorties},
    {.nom = "GroupBoxEntrees", .x = 15, .y = 105, .largeur = 356, .hauteur = 101,
     .titre = TextePse(P::LigneGroupeEntrees), .colonnes = TColonnes::Sorties},
    {.nom = "GroupBoxSorties", .x = 380, .y = 15, .largeur = 356, .hauteur = 191,
     .titre = TextePse(P::LigneGroupeSorties), .colonnes = TColonnes::Sorties},
};

// Two headers per group: the function column and the label column.
const TDescEntete kEntetes[] = {
    {.groupe = GAnalog, .nom = "LabelFct3", .colonne = TColonne::Fonction},
    {.groupe = GAnalog, .nom = "LabelLabel3", .colonne = TColonne::Label},
    {.groupe = GEntrees, .nom = "LabelFct2", .colonne = TColonne::Fonction},
    {.groupe = GEntrees, .nom = "LabelLabel2", .colonne = TColonne::Label},
    {.groupe = GSorties, .nom = "LabelFct", .colonne = TColonne::Fonction},
    {.groupe = GSorties, .nom = "LabelLabel", .colonne = TColonne::Label},
};

// The upper input row edits input 1 (day/night cell), the lower one input 0.
const TDescEntree kEntrees[] = {
    {.groupe = GEntrees, .suffixe = "1", .y = 40, .libelle = 5},
    {.groupe = GEntrees, .suffixe = "2", .y = 70, .libelle = 6},
    {.groupe = GAnalog, .suffixe = "1", .y = 40, .libelle = 7},
};

// Row k: 30 pixels below the one above, caption row k.
constexpr TDescSortie Sortie(const char* n, int k)
{
    // Sortie("3", 2) gives y 100 and caption row 2. The fifth row lands at y 160, inside the
    // 191-pixel outputs box.
    return {.groupe = GSorties, .suffixe = n, .y = 40 + 30 * k, .libelle = k};
}

const TDescSortie kSorties[] = {Sortie("1", 0), Sortie("2", 1), Sortie("3", 2), Sortie("4", 3), Sortie("5", 4)};

} // namespace

const TModelePuissance TFramePmv::Modele = {
    .type = TypePmv, .modele = nullptr,
    .lignesLibelles = kLignesTextes,
    .libelles = kTextes, .groupes = kGroupes, .entetes = kEntetes, .entrees = kEntrees, .sorties = kSorties,
    .groupeAnalog = -1, // the analog row shows on every module
};

TFramePmv::TFramePmv(QWidget* parent) : TFramePuissance(parent, Modele)
{
    // Returns nothing when the box is cancelled, so SaisieNbCartes leaves the count as it was.
    DemandeTexte = [](QWidget* parent, const QString& titre, const QString& invite,
                      const QString& valeur) -> std::optional<QString> {
        bool ok = false;
        const QString t = QInputDialog::getText(parent, titre, invite, QLineEdit::Normal, valeur, &ok);
        if (!ok)
            return std::nullopt;
        return t;
    };
    // Entrees() holds the rows the base built from kEntrees. Wrapping lets long input captions fit
    // their labels.
    for (const LigneEntree& l : Entrees())
        l.Texte->setWordWrap(true);
    ConstruitPanneau();
}

void TFramePmv::ConstruitPanneau()
{
    GrpBoxParamMsg = new QGroupBox(this);
    GrpBoxParamMsg->setObjectName(QStringLiteral("GrpBoxParamMsg"));
    // Placed at y 215, just below the input and output boxes, which both end at y 206 (105 + 101
    // and 15 + 191).
    GrpBoxParamMsg->setGeometry(15, 215, 721, 426);
    QWidget* g = GrpBoxParamMsg;
    auto etiquette = [g](const char* nom, int x, int y, int l) {
        auto* e = new QLabel(g);
        e->setObjectName(QString::fromLatin1(nom));
        e->setGeometry(x, y, l, 17);
        return e;
    };
    LblChoixNbCarte = etiquette("LblChoixNbCarte", 15, 28, 158);
    EditChoixNbCarte = new QLineEdit(g);
    EditChoixNbCarte->setObjectName(QStringLiteral("EditChoixNbCarte"));
    EditChoixNbCarte->setGeometry(176, 26, 35, 21);
    // Read-only, so the count changes only through SaisieNbCartes, which the event filter opens on
    // a click or a typed character.
    EditChoixNbCarte->setReadOnly(true);
    EditChoixNbCarte->setCursor(Qt::PointingHandCursor);
    EditChoixNbCarte->installEventFilter(this);
    LblChoixTypeMatrice = etiquette("LblChoixTypeMatrice", 235, 28, 105);
    // Placed again after the helper: higher and right-aligned, beside the two radio buttons.
    LblChoixTypeMatrice->setGeometry(232, 20, 108, 17);
    LblChoixTypeMatrice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    RdBtnMatriceContinue = new QRadioButton(g);
    RdBtnMatriceContinue->setObjectName(QStringLiteral("RdBtnMatriceContinue"));
    RdBtnMatriceContinue->setGeometry(345, 20, 110, 17);
    RdBtnMatriceContinue->setChecked(true);
    RdBtnMatriceStd = new QRadioButton(g);
    RdBtnMatriceStd->setObjectName(QStringLiteral("RdBtnMatriceStd"));
    RdBtnMatriceStd->setGeometry(345, 40, 110, 17);
    // toggled fires for both buttons on each switch. Only the button turned on runs the recheck,
    // so it runs once per switch.
    for (QRadioButton* r : {RdBtnMatriceContinue, RdBtnMatriceStd})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RdBtnMatriceClick();
        });
    ImgLogo = new TImage(g);
    ImgLogo->setObjectName(QStringLiteral("ImgLogo"));
    ImgLogo->setGeometry(607, 7, 108, 56);
    ImgLogo->SetStretch(true);
    ImgLogo->SetProportional(true);
    LblTypeMsg = etiquette("LblTypeMsg", 20, 75, 160);
    Lbl_Msg_Seq1 = etiquette("Lbl_Msg_Seq1", 195, 75, 100);
    Lbl_Msg_Seq2 = etiquette("Lbl_Msg_Seq2", 305, 75, 100);
    Lbl_Msg_Seq3 = etiquette("Lbl_Msg_Seq3", 415, 75, 100);

    ScrollBoxMsg = new QScrollArea(g);
    ScrollBoxMsg->setObjectName(QStringLiteral("ScrollBoxMsg"));
    ScrollBoxMsg->setGeometry(10, 95, 706, 325);
    ScrollBoxMsg->setFrameShape(QFrame::NoFrame);
    ScrollBoxMsg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One arrow or wheel step scrolls exactly one message row.
    ScrollBoxMsg->verticalScrollBar()->setSingleStep(TLignesPmv::HauteurLigne);
    auto* contenu = new QWidget;
    contenu->setObjectName(QStringLiteral("ScrollBoxMsgContenu"));
    // The content is tall enough for every message row, and the scroll area shows 325 pixels of it
    // at a time.
    contenu->setFixedSize(686, TLignesPmv::NbMessages * TLignesPmv::HauteurLigne);
    auto* bevel = new QFrame(contenu);
    bevel->setObjectName(QStringLiteral("Bevel4"));
    bevel->setGeometry(684, 0, 2, TLignesPmv::NbMessages * TLignesPmv::HauteurLigne);
    bevel->setFrameShape(QFrame::VLine);
    bevel->setFrameShadow(QFrame::Sunken);
    ScrollBoxMsg->setWidget(contenu);
    // Lignes puts its widgets in contenu. The rows themselves are built later, by
    // ConstruitMessages.
    Lignes = new TLignesPmv(TLignesPmv::Fenetre::Page, contenu, this);
}

void TFramePmv::ChargeLibelles()
{
    TFramePuissance::ChargeLibelles();
    // Language 0 keeps the table's text; every other language gets this caption for row 2.
    for (int l = 1; l < TextTable::kLanguages; ++l)
        Libelles.Set(2, l, QStringLiteral("Chevrons gauches ( << ):"));
}

void TFramePmv::InitAffichage()
{
    TFramePuissance::InitAffichage();
    // Each row number here matches its entry in kTextes.
    GrpBoxParamMsg->setTitle(TLib(13));
    LblChoixNbCarte->setText(TLib(14));
    LblChoixTypeMatrice->setText(TLib(15));
    RdBtnMatriceContinue->setText(TLib(16));
    RdBtnMatriceStd->setText(TLib(17));
    LblTypeMsg->setText(TLib(18));
    Lbl_Msg_Seq1->setText(TLib(19));
    Lbl_Msg_Seq2->setText(TLib(20));
    Lbl_Msg_Seq3->setText(TLib(21));
}

void TFramePmv::InitFrame(int langue)
{
    TFramePuissance::InitFrame(langue);
    // The message rows are built only after the base frame is initialised.
    ConstruitMessages();
    const QPixmap logo = LoadProgramPicture("Images\\Environment\\Korvane_3.bmp");
    if (!logo.isNull())
        ImgLogo->SetPicture(logo);
}

void TFramePmv::ConstruitMessages()
{
    TLignesPmv::Textes t;
    t.titre = TLib(8);
    t.separateur = TLib(9);
    t.fixe = TLib(10);
    t.clignotant = TLib(11);
    t.chaine = TLib(12);
    t.conforme = TLib(22);
    t.nonConforme = TLib(23);
    t.tropLong = TLib(24);
    // Lignes is given the count field, the matrix buttons and the default count before Construit
    // builds the rows.
    Lignes->RelieParametres(EditChoixNbCarte, RdBtnMatriceContinue, RdBtnMatriceStd);
    Lignes->NbCartesDefaut = NbCartesDefaut;
    Lignes->Construit(t);
}

unsigned char TFramePmv::PositionSortie(int n) const
{
    // n counts rows from 1, so n = 2 reads the second row's NumSortiePse. Any n outside 1 to the
    // row count gives 0.
    return (n >= 1 && n <= Sorties().size()) ? Sorties()[n - 1].NumSortiePse : 0;
}

void TFramePmv::SetNbCartesDefaut(unsigned char n)
{
    NbCartesDefaut = n;
    Lignes->NbCartesDefaut = n;
    // A negative NbCartesSaisi means the field holds no number. Only then is the new default
    // shown, so a count the user entered stays.
    if (Lignes->NbCartesSaisi() < 0)
        EditChoixNbCarte->setText(QString::number(n));
}

void TFramePmv::ChargeModule(TModPui* module)
{
    if (module == nullptr)
        return;
    // Texts are shown as stored: only an edit, a card-count or a matrix change shortens one.
    Lignes->SetCoupe(false);
    TFramePuissance::ChargeModule(module);
    Lignes->ChargePanneau(*module);
    // Cutting is turned back on, so later edits and count or matrix changes shorten texts again.
    Lignes->SetCoupe(true);
}

void TFramePmv::SauveModule(TModPui* module)
{
    if (module == nullptr)
        return;
    // The stop output, which has no row, is the configuration's rule.
    TFramePuissance::SauveModule(module);
    const int n = Lignes->NbCartesSaisi();
    // Matrix code 0 means continuous and 1 discontinuous. A field without a number saves the
    // default count.
    module->SetParamPmv(n < 0 ? NbCartesDefaut : n, RdBtnMatriceContinue->isChecked() ? 0 : 1);
    Lignes->SauveMessages(*module);
}

void TFramePmv::SaisieNbCartes()
{
    const QString invite = TLib(14);
    // Drops the last nine characters (the range and colon) and adds " PMV", so "Nombre de cartes
    // (1-12) :" becomes "Nombre de cartes PMV".
    const QString titre = invite.chopped(9) + QStringLiteral(" PMV");
    const std::optional<QString> reponse = DemandeTexte ? DemandeTexte(this, titre, invite, QString()) : std::nullopt;
    if (reponse) {
        bool ok = false;
        const long long n = reponse->trimmed().toLongLong(&ok);
        if (ok)
            EditChoixNbCarte->setText(QString::number(std::clamp<long long>(n, 1, 12)));
    }
    // The messages are rechecked whether or not the count changed, cancel included.
    VerifieTousMessages();
}

void TFramePmv::EditChoixNbCarteExit()
{
    bool ok = false;
    const long long n = EditChoixNbCarte->text().toLongLong(&ok);
    // When the field loses focus, a number is clamped to 1 to 12. Anything else falls back to
    // NbCartesDefaut.
    EditChoixNbCarte->setText(ok ? QString::number(std::clamp<long long>(n, 1, 12)) : QString::number(NbCartesDefaut));
    VerifieTousMessages();
}

void TFramePmv::RdBtnMatriceClick()
{
    VerifieTousMessages();
}

bool TFramePmv::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EditChoixNbCarte) {
        switch (event->type()) {
        // The release is consumed, so the read-only field never handles the click itself.
        case QEvent::MouseButtonRelease:
            SaisieNbCartes();
            return true;
        case QEvent::KeyPress: {
            // A typed character asks; Tab and the keys that type nothing keep their use.
            const auto* k = static_cast<QKeyEvent*>(event);
            // Keys that type no text, such as arrows and modifiers, pass on, as do Tab and
            // Backtab, so focus can still move.
            if (k->text().isEmpty() || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
                break;
            SaisieNbCartes();
            return true;
        }
        case QEvent::FocusOut:
            // Not consumed: the field still loses focus normally after the count is checked.
            EditChoixNbCarteExit();
            break;
        default: break;
        }
    }
    return TFramePuissance::eventFilter(watched, event);
}

void TFramePmv::ApresChargement(const TContexteFrames& c)
{
    // If the parameter map gives no count, the current default stays.
    if (const std::optional<unsigned char> n = NbCartesPmvParametres(c.parametres))
        SetNbCartesDefaut(*n);
}
