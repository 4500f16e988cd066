/*
 * Two classes work together here. TAPP_Defil edits one sequence as a grid of step rows, with one
 * clickable cell per column and a duration combo on each row; the data itself lives in its
 * TNoyauDefil core. TAPP_ConfigDefil is the editor window. ChargeDefilements picks as columns the
 * module's outputs that are in ModeDef, keeps as places the channels that have an output, and
 * builds one TAPP_Defil for each place that has a stored sequence, showing a progress window while
 * it does. Only the current sequence's grid is shown; the arrow buttons and the move buttons
 * change DefilCourant or the order, and MajAffichage ties each sequence to the channel at its
 * place. A 64 ms timer steps the current core and lights the lamps under the grid, and
 * SauveDefilements writes the sequences back in order. InitDialogue must run before
 * ChargeDefilements, because the grids take the "+" and "Fin" texts, and the progress window takes
 * the language, set there.
 */
#include "App_dlg_configdefil.h"

#include "ModelText.h"

#include "App_Dlg_Rename.h"
#include "App_dlg_chargementdefil.h"
#include "Pictures.h"
#include "Pl_InOut.h"
#include "Pl_ModPui.h"
#include "Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

const QColor kOrange(255, 128, 0);
const QColor kArgent(192, 192, 192);

// The window as designed; the right column keeps its distance to the right edge.
constexpr int kLargeurDessin = 610;
// The fixed height of the window; only the width follows the number of columns.
constexpr int kHauteur = 492;

// An unlit cell or lamp is a silver ring with an empty brush, and a lit one is filled orange.
void Eteint(TShape* s)
{
    s->SetPen(kArgent, 3);
    s->SetBrush(QColor());
}

void Allume(TShape* s)
{
    s->SetPen(kOrange, 0);
    s->SetBrush(kOrange);
}

void Apparence(TShape* s, bool allume)
{
    // findChild returns null when no cell has the name it looks for, so a missing shape is simply
    // skipped.
    if (s != nullptr)
        allume ? Allume(s) : Eteint(s);
}

// Name of the output: its alias, or the maker's label when it has none.
QString NomAffiche(const TSortie* s)
{
    // An empty alias means the user gave the output no name of its own.
    const std::string alias = s->GetUserLabel();
    return DepuisModele(alias.empty() ? s->GetGenericLabel() : alias);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// One sequence

TAPP_Defil::TAPP_Defil(TAPP_ConfigDefil* editeur, const QString& nom)
    : QObject(editeur), editeur_(editeur), noyau_(editeur->Colonnes())
{
    // The core takes the editor's columns when it is built, so the editor's columns must already
    // be set when a sequence is created.
    setObjectName(nom);
}

QString TAPP_Defil::GetNomSortie() const
{
    return SortieCanal != nullptr ? DepuisModele(SortieCanal->GetGenericLabel()) : QString();
}

// The sequence may be null, as it is for a sequence added with the add button. Without an alias
// the sequence is named "NoName", and SauveDefil later writes that name as the output's alias.
void TAPP_Defil::InitDefil(TSortie* sortieCanal, const TDefilement* sequence)
{
    SortieCanal = sortieCanal;
    const std::string alias = sortieCanal != nullptr ? sortieCanal->GetUserLabel() : std::string();
    Nom = alias.empty() ? QStringLiteral("NoName") : DepuisModele(alias);

    const int n = editeur_->NbColonnes();
    // The scroll area is a child of the editor window, not of this object, which is why
    // BtnDeleteDefilClick deletes it on its own.
    grille_ = new QScrollArea(editeur_);
    grille_->setObjectName(objectName() + QStringLiteral("_Grille"));
    grille_->setGeometry(5, 108, TAPP_ConfigDefil::LargeurGrille(n), 301);
    grille_->setFrameShape(QFrame::NoFrame);
    grille_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content keeps the size AjouteEtape gives it, so more rows than fit make the vertical
    // scroll bar appear.
    grille_->setWidgetResizable(false);
    contenu_ = new QWidget;
    contenu_->setObjectName(QStringLiteral("Contenu"));
    contenu_->setAutoFillBackground(true);
    QPalette pal = contenu_->palette();
    pal.setColor(QPalette::Window, Qt::white);
    contenu_->setPalette(pal);
    contenu_->resize(TAPP_ConfigDefil::LargeurGrille(n) - 20, 301);
    grille_->setWidget(contenu_);

    btnAddEtape_ = new QPushButton(editeur_->TexteAjoutEtape(), contenu_);
    btnAddEtape_->setObjectName(QStringLiteral("BtnAddEtape"));
    // The add button lines up with the duration combos, 10 px to the right of the last column of
    // cells.
    btnAddEtape_->setGeometry(25 * n + 10, 10, 86, 21);
    connect(btnAddEtape_, &QPushButton::clicked, this, &TAPP_Defil::BtnAddEtapeClick);

    noyau_.Charge(sequence);
    for (int k = 0; k < noyau_.NbEtapes(); ++k) {
        AjouteEtape(k);
        // Each row built counts toward both progress bars, the one for this sequence and the one
        // for all sequences.
        ++editeur_->etapesConstruites_;
        ++editeur_->etapesDefilActuel_;
        editeur_->MajProgression();
    }
    // A stored duration of 0 shows as "Fin"; the steps after it stay as they are until a
    // duration is chosen, so a sequence confirmed untouched keeps every step it had.
    MajEtapes();
}

void TAPP_Defil::AjouteEtape(int k)
{
    const int n = editeur_->NbColonnes();
    // Rows are 27 px apart, and each 25 px cell sits 1 px below the top of its row.
    const int y = 27 * k;
    // Rows stand at their grid coordinates, so the content grows to hold them all.
    contenu_->resize(contenu_->width(), std::max(301, y + 27 + 40));
    for (int c = 0; c < n; ++c) {
        auto* forme = new TShape(contenu_, TShape::Kind::Circle);
        // The row and column are written into the names, and ImgEtapeClick and the update passes
        // find widgets again by these exact names.
        forme->setObjectName(QStringLiteral("Shape_%1_%2").arg(k).arg(c));
        forme->setGeometry(25 * c, y + 1, 25, 25);
        Eteint(forme);
        forme->show();
        // The image covers the shape with the same geometry and is created after it, so it lies on
        // top: it takes the clicks and shows the covering picture over steps that come after an
        // end.
        auto* image = new TImage(contenu_);
        image->setObjectName(QStringLiteral("Img_%1_%2").arg(k).arg(c));
        image->setGeometry(25 * c, y + 1, 25, 25);
        image->setCursor(Qt::PointingHandCursor);
        connect(image, &TImage::clicked, this, &TAPP_Defil::ImgEtapeClick);
        image->show();
    }
    auto* combo = new QComboBox(contenu_);
    combo->setObjectName(QStringLiteral("Combo_%1").arg(k));
    combo->setGeometry(25 * n + 10, y + 3, 86, 21);
    combo->addItem(editeur_->TexteFin());
    // Combo index i stands for i × 64 ms, so index 3 shows "192 ms". Index 0 is the "Fin" entry,
    // which makes the index equal to the stored duration.
    for (int i = 1; i <= TNoyauDefil::DureeMax; ++i)
        combo->addItem(QString::number(i * 64) + QStringLiteral(" ms"));
    combo->setCurrentIndex(0);
    combo->setMaxVisibleItems(16);
    // activated is emitted only on a user's choice, not when code sets the index.
    connect(combo, &QComboBox::activated, this, &TAPP_Defil::ComboDureeChange);
    combo->show();

    btnAddEtape_->move(25 * n + 10, y + 32);
    // Once the row count reaches MaxEtapes, the add button is hidden.
    btnAddEtape_->setVisible(k + 1 < TNoyauDefil::MaxEtapes);
}

void TAPP_Defil::BtnAddEtapeClick()
{
    // Nothing is added when the core refuses the new step.
    if (!noyau_.AjouteEtape())
        return;
    AjouteEtape(noyau_.NbEtapes() - 1);
    // The new row's combo starts on "Fin", and this pass copies that into the core and works out
    // again which rows are covered.
    ComboDureeChange();
    grille_->verticalScrollBar()->setValue(grille_->verticalScrollBar()->maximum());
}

void TAPP_Defil::ImgEtapeClick()
{
    // For example, "Img_3_7" gives "3_7" after the first 4 characters, which splits into row 3 and
    // column 7. A sender with any other name is ignored.
    const QString nom = sender() != nullptr ? sender()->objectName() : QString();
    const QStringList parts = nom.mid(4).split(QLatin1Char('_'));
    if (!nom.startsWith(QStringLiteral("Img_")) || parts.size() != 2)
        return;
    const int k = parts[0].toInt();
    const int c = parts[1].toInt();
    noyau_.Bascule(k, c);
    AppliqueApparence(k, c);
}

void TAPP_Defil::AppliqueApparence(int k, int c)
{
    Apparence(contenu_->findChild<TShape*>(QStringLiteral("Shape_%1_%2").arg(k).arg(c)), noyau_.Allume(k, c));
}

// The first pass copies every combo's index into the core; the second pass uses the first "Fin"
// step to grey the rows. For example, with 5 steps and the end at step 2, the combos of steps 0 to
// 2 stay enabled, those of steps 3 and 4 are disabled, and steps 2 to 4 get the covering picture.
// With no end at all, every row stays open.
void TAPP_Defil::ComboDureeChange()
{
    const bool simulation = editeur_->SimulationCochee();
    for (int k = 0; k < noyau_.NbEtapes(); ++k) {
        if (auto* combo = contenu_->findChild<QComboBox*>(QStringLiteral("Combo_%1").arg(k)))
            noyau_.SetDuree(k, combo->currentIndex());
    }
    const QPixmap inter = LoadProgramPicture("Images\\Icons\\Inter.bmp");
    const int fin = noyau_.PremiereFin();
    for (int k = 0; k < noyau_.NbEtapes(); ++k) {
        const bool couvert = fin >= 0 && k >= fin;
        if (auto* combo = contenu_->findChild<QComboBox*>(QStringLiteral("Combo_%1").arg(k)))
            combo->setEnabled(fin < 0 || k <= fin);
        for (int c = 0; c < editeur_->NbColonnes(); ++c)
            if (auto* image = contenu_->findChild<TImage*>(QStringLiteral("Img_%1_%2").arg(k).arg(c)))
                image->SetPicture(couvert ? inter : QPixmap());
    }
    // Restarting the simulation plays the changed durations from the first step, but only while
    // this grid is the one on screen.
    if (simulation && this == editeur_->DefilActuel())
        editeur_->RedemarreSimulation();
}

// Every cell is redrawn from the core, and the combos are set to the stored durations under a
// blocker, so the core is not written back through a combo signal.
void TAPP_Defil::MajEtapes()
{
    for (int k = 0; k < noyau_.NbEtapes(); ++k) {
        for (int c = 0; c < editeur_->NbColonnes(); ++c)
            AppliqueApparence(k, c);
        if (auto* combo = contenu_->findChild<QComboBox*>(QStringLiteral("Combo_%1").arg(k))) {
            const QSignalBlocker bloque(combo);
            combo->setCurrentIndex(noyau_.Duree(k));
        }
    }
}

// The output is marked as used, put in ModeCde and given the sequence's name as its alias before
// the core writes the steps.
void TAPP_Defil::SauveDefil(TSortie* sortieCanal, TDefilement* sequence) const
{
    if (sortieCanal != nullptr) {
        sortieCanal->SetUsed();
        sortieCanal->SetMode(ModeCde);
        sortieCanal->SetUserLabel(VersModele(Nom));
    }
    noyau_.Sauve(sequence);
}

// ---------------------------------------------------------------------------------------------
// The editor

TAPP_ConfigDefil::TAPP_ConfigDefil(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TAPP_ConfigDefil"));
    setFixedSize(kLargeurDessin, kHauteur);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // The label covers the whole window, stays behind every other widget and lets all mouse events
    // through; PlaceColonneDroite resizes it with the window.
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(rect());
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label1->lower();

    auto label = [this](const char* nom, int x, int y, int w, int h) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nom));
        l->setGeometry(x, y, w, h);
        return l;
    };
    auto bouton = [this](const char* nom, int x, int y, int w, int h) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nom));
        b->setGeometry(x, y, w, h);
        b->setAutoRaise(true);
        b->setIconSize(QSize(w - 6, h - 6));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    auto ligne = [this](const char* nom, int x, int y, int w, int h) {
        return MakeGreyLine(this, nom, x, y, w, h);
    };

    LblDureeEtape = label("LblDureeEtape", 344, 90, 110, 15);
    // Widgets in largeurGrille_ are sized for 13 columns at first, and PlaceColonneDroite then
    // resizes them to the real column count.
    largeurGrille_.push_back(ligne("Bevel2", 5, 105, LargeurGrille(13), 1));
    largeurGrille_.push_back(ligne("Bevel1", 5, 420, LargeurGrille(13), 1));
    PanelSimu = new QWidget(this);
    PanelSimu->setObjectName(QStringLiteral("PanelSimu"));
    PanelSimu->setGeometry(5, 425, LargeurGrille(13), 41);
    largeurGrille_.push_back(PanelSimu);
    ChkBoxSimulation = new QCheckBox(PanelSimu);
    ChkBoxSimulation->setObjectName(QStringLiteral("ChkBoxSimulation"));
    ChkBoxSimulation->setGeometry(LargeurGrille(13) - 95, 10, 90, 21);

    QFont titre(QStringLiteral("Georgia"));
    titre.setPixelSize(13);
    titre.setBold(true);
    // Titles built this way are also added to the right column's list, so they move with it.
    auto titreCentre = [&](const char* nom, int x, int y) {
        QLabel* l = label(nom, x, y, 146, 32);
        l->setFont(titre);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        colonneDroite_.push_back(l);
        return l;
    };
    auto droite = [this](QWidget* w) {
        colonneDroite_.push_back(w);
        return w;
    };

    // Every widget of the right column goes into colonneDroite_, so they all shift together when
    // the column count changes the window's width.
    droite(ligne("Bevel3", 454, 5, 1, kHauteur - 10));
    ImgLogoKorvane = new TImage(this);
    ImgLogoKorvane->setObjectName(QStringLiteral("ImgLogoKorvane"));
    ImgLogoKorvane->setGeometry(460, 15, 146, 76);
    ImgLogoKorvane->SetStretch(true);
    ImgLogoKorvane->SetProportional(true);
    droite(ImgLogoKorvane);
    LblAddRemoveDefil = titreCentre("LblAddRemoveDefil", 459, 110);
    BtnAddDefil = static_cast<QToolButton*>(droite(bouton("BtnAddDefil", 480, 145, 35, 35)));
    BtnDeleteDefil = static_cast<QToolButton*>(droite(bouton("BtnDeleteDefil", 550, 145, 35, 35)));
    droite(ligne("Bevel4", 459, 185, 146, 1));
    LblTitreCurrDefil = titreCentre("LblTitreCurrDefil", 460, 200);
    BtnDefilPrecedent = static_cast<QToolButton*>(droite(bouton("BtnDefilPrecedent", 460, 235, 26, 26)));
    LabelCurrentDefil = label("LabelCurrentDefil", 485, 235, 96, 26);
    QFont gras = LabelCurrentDefil->font();
    gras.setBold(true);
    LabelCurrentDefil->setFont(gras);
    LabelCurrentDefil->setAlignment(Qt::AlignCenter);
    // The filter catches the label's clicks and double-clicks, both of which open the rename
    // dialog.
    LabelCurrentDefil->installEventFilter(this);
    droite(LabelCurrentDefil);
    BtnDefilSuivant = static_cast<QToolButton*>(droite(bouton("BtnDefilSuivant", 580, 235, 26, 26)));
    droite(ligne("Bevel5", 459, 275, 146, 1));
    LblDeplacDefil = titreCentre("LblDeplacDefil", 459, 290);
    BtnDefilUp = static_cast<QToolButton*>(droite(bouton("BtnDefilUp", 485, 330, 35, 35)));
    BtnDefilDown = static_cast<QToolButton*>(droite(bouton("BtnDefilDown", 545, 330, 35, 35)));
    droite(ligne("Bevel6", 459, 380, 146, 1));
    BtnOk = static_cast<QToolButton*>(droite(bouton("BtnOk", 475, 400, 46, 51)));
    BtnCancel = static_cast<QToolButton*>(droite(bouton("BtnCancel", 540, 405, 46, 46)));
    // The step-duration caption is added to the shifted list too, so it keeps its place relative
    // to the right column.
    droite(LblDureeEtape);

    TimerSimu = new QTimer(this);
    TimerSimu->setObjectName(QStringLiteral("TimerSimu"));
    // The 64 ms tick matches the 64 ms unit of the duration combos.
    TimerSimu->setInterval(64);

    connect(BtnAddDefil, &QToolButton::clicked, this, &TAPP_ConfigDefil::BtnAddDefilClick);
    connect(BtnDeleteDefil, &QToolButton::clicked, this, &TAPP_ConfigDefil::BtnDeleteDefilClick);
    connect(BtnDefilPrecedent, &QToolButton::clicked, this, &TAPP_ConfigDefil::BtnDefilPrecedentClick);
    connect(BtnDefilSuivant, &QToolButton::clicked, this, &TAPP_ConfigDefil::BtnDefilSuivantClick);
    connect(BtnDefilUp, &QToolButton::clicked, this, &TAPP_ConfigDefil::BtnDefilUpClick);
    connect(BtnDefilDown, &QToolButton::clicked, this, &TAPP_ConfigDefil::BtnDefilDownClick);
    connect(BtnOk, &QToolButton::clicked, this, &TAPP_ConfigDefil::BtnOkClick);
    connect(BtnCancel, &QToolButton::clicked, this, &TAPP_ConfigDefil::BtnCancelClick);
    connect(ChkBoxSimulation, &QCheckBox::toggled, this, &TAPP_ConfigDefil::ChkBoxSimulationClick);
    connect(TimerSimu, &QTimer::timeout, this, &TAPP_ConfigDefil::TimerSimuTimer);
    // A click on the name is only acted on when this single-shot timer runs out; a double-click
    // stops it first.
    clicNom_ = new QTimer(this);
    clicNom_->setSingleShot(true);
    connect(clicNom_, &QTimer::timeout, this, [this] {
        if (isVisible()) // not once the editor has closed in the meantime
            LabelCurrentDefilClick();
    });
}

TAPP_ConfigDefil::~TAPP_ConfigDefil() = default;

void TAPP_ConfigDefil::ChargeLibelles()
{
    // The row index is the key InitAffichage uses: row 0 is the window title, row 11 is the add
    // button's "+" and row 12 is the end text "Fin".
    static const char* const kTextes[] = {
        "QTR 2009 - Configuration des défilements",
        "Durée de l'étape",
        "Simulation",
        "Ajout / Suprression de défilement",
        "Défilement en cours",
        "Double-cliquer pour personnaliser le nom",
        "Défilement précédent",
        "Défilement suivant",
        "Déplacement du défilement",
        "Placer ce défilement AVANT le précédent",
        "Placer ce défilement APRES le suivant",
        "+",
        "Fin",
    };
    Textes.Resize(15);
    for (int row = 0; row < 13; ++row)
        Textes.Set(row, QString::fromUtf8(kTextes[row]));
}

void TAPP_ConfigDefil::InitDialogue(int langue)
{
    TimerSimu->setInterval(64);
    ChargeLibelles();
    // Every later text lookup uses this clamped language.
    langue_ = TextTable::ClampLanguage(langue);
    InitAffichage();
}

void TAPP_ConfigDefil::InitAffichage()
{
    setWindowTitle(Textes.Get(0, langue_));
    LblDureeEtape->setText(Textes.Get(1, langue_));
    ChkBoxSimulation->setText(Textes.Get(2, langue_));
    LblAddRemoveDefil->setText(Textes.Get(3, langue_));
    LblTitreCurrDefil->setText(Textes.Get(4, langue_));
    LblDeplacDefil->setText(Textes.Get(8, langue_));
    LabelCurrentDefil->setToolTip(Textes.Get(5, langue_));
    BtnDefilPrecedent->setToolTip(Textes.Get(6, langue_));
    BtnDefilSuivant->setToolTip(Textes.Get(7, langue_));
    BtnDefilUp->setToolTip(Textes.Get(9, langue_));
    BtnDefilDown->setToolTip(Textes.Get(10, langue_));
    texteAjout_ = Textes.Get(11, langue_);
    texteFin_ = Textes.Get(12, langue_);

    const QPixmap logo = LoadProgramPicture("Images\\Environment\\Korvane_2.bmp");
    // When a picture fails to load, the logo or icon it would replace is left unchanged.
    if (!logo.isNull())
        ImgLogoKorvane->SetPicture(logo);
    const std::pair<QToolButton*, const char*> glyphes[] = {
        {BtnDefilPrecedent, "Images\\Icons\\ArrowTop.bmp"}, {BtnDefilSuivant, "Images\\Icons\\ArrowBottom.bmp"},
        {BtnAddDefil, "Images\\Icons\\AddAsser.bmp"},       {BtnDeleteDefil, "Images\\Icons\\RemAsser.bmp"},
        {BtnDefilUp, "Images\\Icons\\AsserUp.bmp"},         {BtnDefilDown, "Images\\Icons\\AsserDown.bmp"},
        {BtnOk, "Images\\Icons\\Ok.bmp"},                   {BtnCancel, "Images\\Icons\\Cancel.bmp"},
    };
    for (const auto& [bouton, fichier] : glyphes) {
        const QPixmap p = LoadProgramPicture(fichier);
        if (!p.isNull()) {
            bouton->setIcon(QIcon(p));
            // For example, a 48 × 48 picture on a 35 × 35 button is drawn at 31 × 31.
            bouton->setIconSize(p.size().boundedTo(bouton->size() - QSize(4, 4)));
        }
    }
}

// j is a place, an index into canaux_, not a channel number. Anything out of range gives null,
// which is how BtnAddDefilClick knows that every place is taken.
TSortie* TAPP_ConfigDefil::SortieDuCanal(int j) const
{
    if (module_ == nullptr || j < 0 || j >= static_cast<int>(canaux_.size()))
        return nullptr;
    return module_->GetSortie(canaux_[static_cast<std::size_t>(j)]);
}

// The first call stores each widget's designed x in the "x0" property, so later calls shift from
// the design position instead of adding up. For example, a shift of 40 puts a widget designed at x
// 460 at x 500 on every call.
void TAPP_ConfigDefil::PlaceColonneDroite()
{
    const int n = NbColonnes();
    // The shift is negative when the window comes out narrower than designed.
    const int decalage = LargeurFenetre(n) - kLargeurDessin;
    for (QWidget* w : colonneDroite_) {
        const QVariant x0 = w->property("x0");
        if (!x0.isValid())
            w->setProperty("x0", w->x());
        w->move(w->property("x0").toInt() + decalage, w->y());
    }
    for (QWidget* w : largeurGrille_)
        w->resize(LargeurGrille(n), w->height());
    // The simulation box sits at the panel's right end, wherever the panel ends.
    ChkBoxSimulation->move(PanelSimu->width() - ChkBoxSimulation->width() - 5, 10);
    setFixedSize(LargeurFenetre(n), kHauteur);
    Label1->setGeometry(rect());
}

bool TAPP_ConfigDefil::ChargeDefilements(TModPui* module, const unsigned char* canaux, int nbCanaux)
{
    module_ = module;
    // A channel without its output can hold no sequence: it is left out of the places.
    canaux_.clear();
    for (int j = 0; j < nbCanaux; ++j)
        if (module_ != nullptr && module_->GetSortie(canaux[j]) != nullptr)
            canaux_.push_back(canaux[j]);
    // Columns follow the order of OrdreSorties, and only outputs in ModeDef become columns.
    colonnes_.clear();
    nomsColonnes_.clear();
    if (module_ != nullptr) {
        for (unsigned char position : TNoyauDefil::OrdreSorties) {
            const TSortie* s = module_->GetSortie(position);
            if (s != nullptr && s->GetMode() == ModeDef) {
                colonnes_.push_back(position);
                nomsColonnes_.push_back(NomAffiche(s));
            }
        }
    }
    const int n = NbColonnes();
    // The window is resized before any grid is built, so grids and lamps get their places for the
    // new width.
    PlaceColonneDroite();
    // The old lamps are deleted so that loading again does not leave a second row of lamps under
    // the first.
    for (TShape* s : LampesSimu)
        delete s;
    LampesSimu.clear();
    for (int c = 0; c < n; ++c) {
        auto* lampe = new TShape(PanelSimu, TShape::Kind::Circle);
        lampe->setObjectName(QStringLiteral("ShapeSimu_%1").arg(c));
        lampe->setGeometry(25 * c, 6, 25, 25);
        Eteint(lampe);
        LampesSimu.push_back(lampe);
    }

    // Only channels that have both their output and a sequence are loaded.
    std::vector<std::pair<TSortie*, const TDefilement*>> trouves;
    // This first pass counts the steps of every sequence with a throwaway core, so the overall bar
    // has its total before anything is built.
    etapesTotal_ = 0;
    for (int j = 0; j < static_cast<int>(canaux_.size()); ++j) {
        const TDefilement* d = module_ != nullptr ? module_->GetDefilement(canaux_[j]) : nullptr;
        TSortie* s = SortieDuCanal(j);
        if (d == nullptr || s == nullptr)
            continue;
        trouves.emplace_back(s, d);
        TNoyauDefil compte(colonnes_);
        compte.Charge(d);
        etapesTotal_ += compte.NbEtapes();
    }

    // The progress window stays shown without blocking while the grids are built, and it is
    // deleted as soon as building ends.
    progression_ = new TAPP_Dlg_Dwld_Defil(this);
    progression_->InitDialogue(langue_, static_cast<int>(trouves.size()));
    progression_->show();
    defilsTrouves_ = static_cast<int>(trouves.size());
    etapesConstruites_ = 0;
    int construits = 0;
    for (const auto& [sortie, sequence] : trouves) {
        // The sequence is counted again for its own bar, and its step counter starts over.
        TNoyauDefil compte(colonnes_);
        compte.Charge(sequence);
        etapesDuDefil_ = compte.NbEtapes();
        etapesDefilActuel_ = 0;
        auto* defil = new TAPP_Defil(this, QStringLiteral("APP_DEFIL_%1").arg(construits));
        defil->InitDefil(sortie, sequence);
        Defils.push_back(defil);
        ++construits;
        MajEtapeChargement(construits);
    }
    delete progression_;
    progression_ = nullptr;
    MajAffichage();
    return true;
}

// For example, once 1 of 3 sequences is built, the label reads the prefix followed by "2/3".
void TAPP_ConfigDefil::MajEtapeChargement(int construits)
{
    etapesDefilActuel_ = 0;
    if (progression_ == nullptr)
        return;
    progression_->PgssBarEtape->setValue(progression_->PgssBarEtape->minimum());
    progression_->LblEtape->setText(progression_->PrefixeEtape + QString::number(construits + 1) + QStringLiteral("/")
                                    + QString::number(defilsTrouves_));
}

void TAPP_ConfigDefil::MajProgression()
{
    if (progression_ == nullptr)
        return;
    // Counts of zero leave the bars where they are rather than divide by zero.
    if (etapesDuDefil_ > 0)
        progression_->PgssBarEtape->setValue(std::min(100, 100 * etapesDefilActuel_ / etapesDuDefil_));
    if (etapesTotal_ > 0)
        progression_->PgssBarTotale->setValue(std::min(100, 100 * etapesConstruites_ / etapesTotal_));
    // repaint draws at once, because the building loop does not return to the event loop until it
    // ends.
    progression_->LblEtape->repaint();
    progression_->LblGlobale->repaint();
}

TAPP_Defil* TAPP_ConfigDefil::DefilActuel() const
{
    // Out of range, including when there is no sequence, the result is null.
    if (DefilCourant < 0 || DefilCourant >= NbDefils())
        return nullptr;
    return Defils[static_cast<std::size_t>(DefilCourant)];
}

bool TAPP_ConfigDefil::SimulationCochee() const
{
    return ChkBoxSimulation->isChecked();
}

void TAPP_ConfigDefil::RedemarreSimulation()
{
    if (!ChkBoxSimulation->isChecked())
        return;
    // Unticking and ticking again runs ChkBoxSimulationClick twice: the first run stops and
    // darkens the lamps, and the second starts the current core from its first step.
    ChkBoxSimulation->setChecked(false);
    ChkBoxSimulation->setChecked(true);
}

void TAPP_ConfigDefil::MajLibelleCourant()
{
    const TAPP_Defil* d = DefilActuel();
    if (d == nullptr)
        return;
    // For example, the label reads "Name", a line break, then "[OUT] [2/5]".
    LabelCurrentDefil->setText(d->Nom + QStringLiteral("\n[") + d->GetNomSortie() + QStringLiteral("] [")
                               + QString::number(DefilCourant + 1) + QStringLiteral("/") + QString::number(NbDefils())
                               + QStringLiteral("]"));
}

void TAPP_ConfigDefil::MajAffichage()
{
    const int nb = NbDefils();
    // DefilCourant is kept within 0 to nb-1; with no sequences it ends at 0.
    if (DefilCourant >= nb)
        DefilCourant = nb - 1;
    if (DefilCourant < 0)
        DefilCourant = 0;
    const bool simulation = ChkBoxSimulation->isChecked();
    // The simulation is stopped while the display changes and restarted at the end if it was
    // running, so it then plays the grid that is now current.
    ChkBoxSimulation->setChecked(false);

    auto couleur = [](QLabel* l, bool gris) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, gris ? QColor(128, 128, 128) : QColor(Qt::black));
        l->setPalette(p);
    };
    const int canauxDisponibles = static_cast<int>(canaux_.size());

    if (nb > 0) {
        for (int j = 0; j < nb; ++j) {
            Defils[j]->Grille()->setVisible(j == DefilCourant);
            // The output follows the place, not the sequence: after a move or a delete, sequence j
            // is tied to the channel at place j.
            Defils[j]->SortieCanal = SortieDuCanal(j);
        }
        MajLibelleCourant();
        couleur(LblDureeEtape, false);
        couleur(LblTitreCurrDefil, false);
        ChkBoxSimulation->setEnabled(true);
        BtnDeleteDefil->setVisible(true);
        LabelCurrentDefil->setVisible(true);
        BtnDefilPrecedent->setVisible(DefilCourant != 0);
        BtnDefilUp->setVisible(DefilCourant != 0);
        BtnDefilSuivant->setVisible(DefilCourant != nb - 1);
        BtnDefilDown->setVisible(DefilCourant != nb - 1);
        couleur(LblDeplacDefil, nb < 2);
        // Another sequence can be added only while there are fewer sequences than places.
        BtnAddDefil->setVisible(nb < canauxDisponibles);
    } else {
        couleur(LblDureeEtape, true);
        couleur(LblTitreCurrDefil, true);
        couleur(LblDeplacDefil, true);
        ChkBoxSimulation->setEnabled(false);
        for (QWidget* w : {static_cast<QWidget*>(BtnDeleteDefil), static_cast<QWidget*>(BtnDefilPrecedent),
                           static_cast<QWidget*>(LabelCurrentDefil), static_cast<QWidget*>(BtnDefilSuivant),
                           static_cast<QWidget*>(BtnDefilUp), static_cast<QWidget*>(BtnDefilDown)})
            w->setVisible(false);
        BtnAddDefil->setVisible(canauxDisponibles > 0);
    }
    if (nb > 0 && simulation)
        ChkBoxSimulation->setChecked(true);
}

void TAPP_ConfigDefil::BtnAddDefilClick()
{
    const int nb = NbDefils();
    // A new sequence goes at the end and takes the next free place; with every place taken nothing
    // is added.
    TSortie* sortie = SortieDuCanal(nb);
    if (sortie == nullptr)
        return;
    auto* defil = new TAPP_Defil(this, QStringLiteral("APP_DEFIL_%1").arg(nb));
    defil->InitDefil(sortie, nullptr);
    Defils.push_back(defil);
    DefilCourant = nb;
    MajAffichage();
}

void TAPP_ConfigDefil::BtnDeleteDefilClick()
{
    TAPP_Defil* d = DefilActuel();
    if (d == nullptr)
        return;
    // The pointer leaves the list before the objects are deleted, and the grid goes first because
    // it belongs to the editor window.
    Defils.erase(Defils.begin() + DefilCourant);
    delete d->Grille();
    delete d;
    // Renaming keeps each APP_DEFIL_ number equal to the sequence's index.
    for (int j = 0; j < NbDefils(); ++j)
        Defils[j]->setObjectName(QStringLiteral("APP_DEFIL_%1").arg(j));
    MajAffichage();
}

void TAPP_ConfigDefil::BtnDefilPrecedentClick()
{
    if (DefilCourant > 0)
        --DefilCourant;
    MajAffichage();
}

void TAPP_ConfigDefil::BtnDefilSuivantClick()
{
    if (DefilCourant < NbDefils() - 1)
        ++DefilCourant;
    MajAffichage();
}

void TAPP_ConfigDefil::BtnDefilUpClick()
{
    if (DefilCourant > 0 && DefilCourant < NbDefils()) {
        // Only the order changes here; MajAffichage then swaps the two outputs, while each name
        // and its steps stay with their sequence.
        std::swap(Defils[DefilCourant], Defils[DefilCourant - 1]);
        --DefilCourant;
    }
    MajAffichage();
}

void TAPP_ConfigDefil::BtnDefilDownClick()
{
    if (DefilCourant >= 0 && DefilCourant < NbDefils() - 1) {
        std::swap(Defils[DefilCourant], Defils[DefilCourant + 1]);
        ++DefilCourant;
    }
    MajAffichage();
}

void TAPP_ConfigDefil::LabelCurrentDefilClick()
{
    TAPP_Defil* d = DefilActuel();
    if (d == nullptr)
        return;
    // The dialog runs modally, and the name changes only when it is accepted.
    TAPP_Dlg_Rename dialogue(this, 8);
    dialogue.InitTextes(langue_, d->Nom);
    if (dialogue.exec() == QDialog::Accepted) {
        d->Nom = dialogue.GetNouveauNom();
        MajLibelleCourant();
    }
}

bool TAPP_ConfigDefil::eventFilter(QObject* objet, QEvent* event)
{
    // A click and a double-click on the name both rename. The rename dialog may come up
    // under the pointer: opened at the first click of a double-click, it would take the
    // second one (on its cancel button, as it lies). So a click waits until it cannot be the
    // start of a double-click, and a double-click opens the dialog at its second press,
    // whose release the dialog then never sees.
    if (objet == LabelCurrentDefil) {
        // A release does not open the dialog at once: it starts the timer for the system's
        // double-click interval, and returning true keeps the label from handling the event.
        if (event->type() == QEvent::MouseButtonRelease) {
            clicNom_->start(QApplication::doubleClickInterval());
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            clicNom_->stop();
            LabelCurrentDefilClick();
            return true;
        }
    }
    return QDialog::eventFilter(objet, event);
}

void TAPP_ConfigDefil::ChkBoxSimulationClick(bool coche)
{
    // Ticking the box resets the current core, if there is one, and starts the 64 ms timer.
    // Unticking it stops the timer and turns every lamp off.
    if (coche) {
        if (TAPP_Defil* d = DefilActuel())
            d->Noyau().DemarreSimulation();
        TimerSimu->start();
    } else {
        TimerSimu->stop();
        for (TShape* s : LampesSimu)
            Eteint(s);
    }
}

void TAPP_ConfigDefil::TimerSimuTimer()
{
    TAPP_Defil* d = DefilActuel();
    if (d == nullptr)
        return;
    const int etape = d->Noyau().TicSimulation();
    // A negative step leaves the lamps as they were.
    if (etape < 0)
        return;
    for (int c = 0; c < static_cast<int>(LampesSimu.size()); ++c)
        Apparence(LampesSimu[c], d->Noyau().Allume(etape, c));
}

// Each column name is drawn turned 60° up and to the right, starting at the middle of its 25 px
// column, x 25c + 12, at y 95, just above the grid that starts near y 105.
void TAPP_ConfigDefil::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(10);
    p.setFont(arial);
    p.setPen(Qt::black);
    for (int c = 0; c < static_cast<int>(nomsColonnes_.size()); ++c) {
        p.save();
        p.translate(25 * c + 12, 95);
        p.rotate(-60);
        p.drawText(0, 0, nomsColonnes_[c]);
        p.restore();
    }
}

// Every channel given loses its stored sequence, and every one that has an output is reset to
// unused, ModePerm and no alias. For example, with channels 4, 7 and 9 where 7 has no output, the
// places are 4 and 9: the first two sequences go there and any third one is not written.
void TAPP_ConfigDefil::SauveDefilements(TModPui* module, const unsigned char* canaux, int nbCanaux)
{
    if (module == nullptr)
        return;
    std::vector<unsigned char> places;
    for (int j = 0; j < nbCanaux; ++j) {
        delete module->GetDefilement(canaux[j]);
        TSortie* s = module->GetSortie(canaux[j]);
        if (s == nullptr)
            continue;
        s->ClrUsed();
        s->SetMode(ModePerm);
        s->SetUserLabel(std::string());
        places.push_back(canaux[j]);
    }
    // The sequence at place j goes on the j-th channel that has its output.
    for (std::size_t j = 0; j < Defils.size() && j < places.size(); ++j)
        Defils[j]->SauveDefil(module->GetSortie(places[j]), module->AjouteDefilement(places[j]));
}

void TAPP_ConfigDefil::BtnOkClick()
{
    // The simulation timer is stopped before the dialog closes, so no tick follows the close.
    TimerSimu->stop();
    accept();
}

void TAPP_ConfigDefil::BtnCancelClick()
{
    TimerSimu->stop();
    reject();
}
