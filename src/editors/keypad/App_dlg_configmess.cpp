/*
 * Edits the background loop of a keypad display as five sequence rows, each a message combo, a
 * source combo, a measure-type combo and an edit button. InitFenetre copies the keypad's MessBlc
 * slots into Sequences, fills the combos and shows the rows. Each user choice goes through a Set
 * method that changes Sequences and then calls AfficheSequences, which reselects every combo from
 * Sequences and ends in MajApercu. MajApercu enables the rows and rebuilds the preview text, and
 * the timer scrolls that text across the display picture. OK writes Sequences back into the
 * keypad's slots; Cancel leaves them untouched.
 */
#include "App_dlg_configmess.h"

#include "ModelText.h"

#include "App_dlg_edithmess.h"
#include "App_frameclavier.h"
#include "Pictures.h"
#include "Pl_Config.h"
#include "Pl_Listes.h"
#include "Pl_ModCde.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {

// Measure types, in the order of the type combos: the three coefficients of each.
struct TTypeMesure {
    int multiplicateur;
    int resolution;
    int offset;
};
// Indexed by the item data of the type combos, not by their position. Entry 0 is what
// SetTypeMesure falls back to for unknown data, and what GetTypeMesure shows when the coefficients
// match no other entry.
constexpr TTypeMesure kTypes[5] = {{0, 0, 0}, {10, 2, 59936}, {59, 205, 1372}, {10, 1, 59896}, {1, 1, 0}};

// What a source item stands for besides the pick list's elements.
constexpr int kConsigne = -1;
// Both are negative, so they never collide with the element indices 0, 1, … that RemplitComboAnal
// stores as item data for the pick list's entries.
constexpr int kVent = -2;

} // namespace

TDlg_ConfigMess::TDlg_ConfigMess(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TDlg_ConfigMess"));
    setFixedSize(650, 370);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setWindowTitle(QString::fromUtf8("QTR 2008 - Définition de l'afficheur"));

    GroupBoxParamBlc = new QGroupBox(this);
    GroupBoxParamBlc->setObjectName(QStringLiteral("GroupBoxParamBlc"));
    GroupBoxParamBlc->setGeometry(8, 6, 634, 200);
    LabelMesBase = new TLabelLien(GroupBoxParamBlc);
    LabelMesBase->SetLien(true);
    LabelMesBase->setObjectName(QStringLiteral("LabelMesBase"));
    LabelMesBase->setGeometry(90, 20, 180, 18);
    LabelMesBase->setAlignment(Qt::AlignCenter);
    LabelVarIns = new QLabel(GroupBoxParamBlc);
    LabelVarIns->setObjectName(QStringLiteral("LabelVarIns"));
    LabelVarIns->setGeometry(276, 20, 180, 18);
    LabelVarIns->setAlignment(Qt::AlignCenter);
    LabelTypeMes = new QLabel(GroupBoxParamBlc);
    LabelTypeMes->setObjectName(QStringLiteral("LabelTypeMes"));
    LabelTypeMes->setGeometry(462, 20, 128, 18);
    LabelTypeMes->setAlignment(Qt::AlignCenter);

    // Row s sits at y = 44 + 30·s, so the last row (s = 4) is at 164, inside the 200-pixel box.
    for (int s = 0; s < kSequences; ++s) {
        const int y = 44 + 30 * s;
        // The row number k is the suffix of every object name in the row, so s = 2 gives
        // "ComboMess3", "LabelSeq3" and so on.
        const QString k = QString::number(s + 1);
        LabelSeq[s] = new QLabel(GroupBoxParamBlc);
        LabelSeq[s]->setObjectName(QStringLiteral("LabelSeq") + k);
        LabelSeq[s]->setGeometry(8, y + 2, 78, 18);
        auto combo = [&](const char* nom, int x, int w) {
            auto* c = new QComboBox(GroupBoxParamBlc);
            c->setObjectName(QLatin1String(nom) + k);
            c->setGeometry(x, y, w, 22);
            return c;
        };
        ComboMess[s] = combo("ComboMess", 90, 180);
        ComboAnal[s] = combo("ComboAnal", 276, 180);
        ComboType[s] = combo("ComboType", 462, 128);
        ButtonEditer[s] = new QToolButton(GroupBoxParamBlc);
        ButtonEditer[s]->setObjectName(QStringLiteral("ButtonEditer") + k);
        ButtonEditer[s]->setGeometry(596, y - 1, 28, 24);
        ButtonEditer[s]->setIconSize(QSize(20, 20));
        // activated fires only on a user's choice, not on setCurrentIndex, so AfficheSequences can
        // reselect items without calling back into the Set methods.
        connect(ComboMess[s], &QComboBox::activated, this, [this, s] { ComboMessChange(s); });
        connect(ComboAnal[s], &QComboBox::activated, this, [this, s] { ComboAnalChange(s); });
        connect(ComboType[s], &QComboBox::activated, this, [this, s] { ComboTypeChange(s); });
        connect(ButtonEditer[s], &QToolButton::clicked, this, [this, s] { ButtonEditerClick(s); });
    }

    GroupBoxApercu = new QGroupBox(this);
    GroupBoxApercu->setObjectName(QStringLiteral("GroupBoxApercu"));
    GroupBoxApercu->setGeometry(8, 210, 634, 106);
    ImageAfficheur = new QLabel(GroupBoxApercu);
    ImageAfficheur->setObjectName(QStringLiteral("ImageAfficheur"));
    ImageAfficheur->setGeometry(37, 14, 560, 90);
    ImageAfficheur->setScaledContents(true);
    LblSimulation = new QLabel(GroupBoxApercu);
    LblSimulation->setObjectName(QStringLiteral("LblSimulation"));
    // Sixteen characters of 27 pixels, centred on the display's window.
    LblSimulation->setGeometry(37 + (560 - 432) / 2 + 4, 40, 432, 38);
    LblSimulation->setFont(PoliceAfficheur());
    LblSimulation->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LblSimulation->setAttribute(Qt::WA_TranslucentBackground);

    ImgLogoKorvane = new QLabel(this);
    ImgLogoKorvane->setObjectName(QStringLiteral("ImgLogoKorvane"));
    ImgLogoKorvane->setGeometry(10, 322, 120, 44);
    ImgLogoKorvane->setScaledContents(true);
    auto bouton = [this](const char* nom, int x) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nom));
        b->setGeometry(x, 320, 48, 46);
        b->setAutoRaise(true);
        b->setIconSize(QSize(32, 32));
        return b;
    };
    BtnOk = bouton("BtnOk", 540);
    BtnCancel = bouton("BtnCancel", 592);

    TimerMess = new QTimer(this);
    TimerMess->setObjectName(QStringLiteral("TimerMess"));
    TimerMess->setInterval(300);
    connect(TimerMess, &QTimer::timeout, this, &TDlg_ConfigMess::TimerMessTimer);
    connect(LabelMesBase, &TLabelLien::clicked, this, &TDlg_ConfigMess::LabelMesBaseClick);
    connect(BtnOk, &QToolButton::clicked, this, &TDlg_ConfigMess::BtnOkClick);
    connect(BtnCancel, &QToolButton::clicked, this, &TDlg_ConfigMess::BtnCancelClick);
}

TDlg_ConfigMess::~TDlg_ConfigMess() = default;

void TDlg_ConfigMess::ChargeLibelles()
{
    const char* const lignes[16] = {
        "Non utilisée", "Température", "Tension", "Vitesse vent", "Message de base", "Variable insérée",
        "Type de mesure", "Séquence 1:", "Séquence 2:", "Séquence 3:", "Séquence 4:", "Séquence 5:",
        "Editer...", "Paramétrage de la boucle de fond", "Aperçu", "Consigne T°",
    };
    // The rest of the dialog reads these rows by number: 0 is "none", 3 wind speed, 4–6 column
    // headers, 7–11 row labels, 15 setpoint.
    Textes.Resize(16);
    for (int r = 0; r < 16; ++r)
        Textes.Set(r, QString::fromUtf8(lignes[r]));
}

void TDlg_ConfigMess::InitAffichage()
{
    LabelMesBase->setText(Textes.Get(4, langue_));
    LabelMesBase->setToolTip(QString::fromUtf8("Cliquer pour définir la liste de messages de base..."));
    LabelVarIns->setText(Textes.Get(5, langue_));
    LabelTypeMes->setText(Textes.Get(6, langue_));
    for (int s = 0; s < kSequences; ++s) {
        LabelSeq[s]->setText(Textes.Get(7 + s, langue_));
        ButtonEditer[s]->setToolTip(Textes.Get(12, langue_));
    }
    GroupBoxParamBlc->setTitle(Textes.Get(13, langue_));
    GroupBoxApercu->setTitle(Textes.Get(14, langue_));
    // The box's title sits above its frame here, so the display takes the room under it
    // rather than covering the frame's top line; the marquee stays centred on the display.
    const QRect dedans = GroupBoxApercu->contentsRect();
    ImageAfficheur->setGeometry(ImageAfficheur->x(), dedans.top(), ImageAfficheur->width(), dedans.height());
    LblSimulation->move(LblSimulation->x(), dedans.top() + (dedans.height() - LblSimulation->height()) / 2);
}

void TDlg_ConfigMess::InitFenetre(int langue, TConfig_Etendu* config, TListesElement* listes, TModCde* clavier)
{
    // The labels must be loaded and the language set before InitAffichage reads them.
    ChargeLibelles();
    langue_ = TextTable::ClampLanguage(langue);
    InitAffichage();
    config_ = config;
    listes_ = listes;
    clavier_ = clavier;

    auto icone = [](QToolButton* b, const char* relatif) {
        const QPixmap p = LoadProgramPicture(relatif);
        if (!p.isNull())
            b->setIcon(QIcon(p));
    };
    icone(BtnOk, "Images\\Icons\\Ok.bmp");
    icone(BtnCancel, "Images\\Icons\\Cancel.bmp");
    for (QToolButton* b : ButtonEditer)
        icone(b, "Images\\Icons\\BtnAsserv2.bmp");
    const QPixmap logo = LoadProgramPicture("Images\\Environment\\Korvane_2.bmp");
    if (!logo.isNull())
        ImgLogoKorvane->setPixmap(logo);
    const QPixmap afficheur = LoadProgramPicture("Images\\Products\\Afficheur.bmp");
    if (!afficheur.isNull())
        ImageAfficheur->setPixmap(afficheur);

    {
        // The editor of system messages is never shown; only its InitFenetre is run against
        // config_. The scope ends before the combos are filled, so they list the messages as it
        // leaves them.
        TDlg_EdithMess systeme(this);
        systeme.InitFenetre(langue_, config_);
    }

    for (int i = 0; i < kSequences; ++i) {
        TSequenceBoucle& s = Sequences[i];
        // Each slot is reset first, so with no keypad, or no slot at index i, the sequence keeps
        // the default values.
        s = TSequenceBoucle();
        TMessBlc* b = clavier_ != nullptr ? clavier_->GetMessBlc(static_cast<unsigned char>(i)) : nullptr;
        if (b == nullptr)
            continue;
        s.NumMess = b->GetNumMess();
        s.Module_ID = b->GetModuleID();
        s.Position_ID = b->GetPositionID();
        s.CoefMultiplicateur = b->GetCoefMultiplicateur();
        s.CoefResolution = b->GetCoefResolution();
        s.CoefOffset = b->GetCoefOffset();
        s.PositionVarIns = b->GetPositionVarIns();
        s.NbCarAff = b->GetNbCarAff();
        s.NbCarApSep = b->GetNbCarApSep();
        s.Separateur = DepuisModele(b->GetSeparateur());
    }
    RemplitCombos();
    AfficheSequences();
}

bool TDlg_ConfigMess::TexteMessage(int n, QString* texte) const
{
    TMessages* messages = config_ != nullptr ? config_->Messages : nullptr;
    TMess* m = messages != nullptr ? messages->GetMess(n) : nullptr;
    if (m == nullptr)
        return false;
    *texte = DepuisModele(m->GetMessage());
    return true;
}

void TDlg_ConfigMess::RemplitCombos()
{
    TMessages* messages = config_ != nullptr ? config_->Messages : nullptr;
    for (QComboBox* c : ComboMess) {
        c->clear();
        // The "none" item carries 255, the NumMess of an inactive sequence, which GetMessBase and
        // MajApercu test. Missing message numbers are skipped, so an item's index is not its
        // message number and every lookup goes by item data.
        c->addItem(Textes.Get(0, langue_), 255);
        for (int n = 0; n < TDlg_EdithMess::kNbMessages; ++n)
            if (TMess* m = messages != nullptr ? messages->GetMess(n) : nullptr)
                c->addItem(DepuisModele(m->GetUserName()), n);
    }

    // A new pick list each time: the configuration may have changed meanwhile.
    for (QComboBox* c : ComboAnal)
        c->clear();
    ListeVariables = nullptr;
    variables_ = std::make_unique<TListesElement>();
    ListeVariables = new TListe(variables_.get(), "ListeVariables");
    // The source combos are rebuilt from the model list kIdListeSources, with row 0's text as the
    // entry for no choice.
    const TListe* modele = listes_ != nullptr ? listes_->GetListeParId(kIdListeSources) : nullptr;
    TListe::RemplitListeChoix(modele, config_, ListeVariables, VersModele(Textes.Get(0, langue_)));
    for (QComboBox* c : ComboAnal)
        RemplitComboAnal(c);
    for (QComboBox* c : ComboType)
        RemplitComboType(c);
}

void TDlg_ConfigMess::RemplitComboAnal(QComboBox* combo)
{
    combo->clear();
    // Item data is the element's index in ListeVariables, which GetVariable and SetVariable pass
    // back to GetElement. The setpoint and wind items are appended after the elements with the
    // negative markers as data.
    const std::vector<std::string> libelles = ListeVariables->GetLibellesElements();
    for (size_t i = 0; i < libelles.size(); ++i)
        combo->addItem(DepuisModele(libelles[i]), static_cast<int>(i));
    combo->addItem(Textes.Get(15, langue_), kConsigne);
    combo->addItem(Textes.Get(3, langue_), kVent);
}

void TDlg_ConfigMess::RemplitComboType(QComboBox* combo)
{
    combo->clear();
    // Maps type t to its text row. For example, t = 3 shows row 15 (setpoint) and t = 4 shows row
    // 3 (wind speed). The item data stays t, the index into kTypes.
    const int lignes[5] = {0, 1, 2, 15, 3};
    for (int t = 0; t < 5; ++t)
        combo->addItem(Textes.Get(lignes[t], langue_), t);
}

void TDlg_ConfigMess::AfficheSequences()
{
    // Message combos are set first. GetVariable may change PositionVarIns, so it runs before
    // MajApercu reads it.
    for (int s = 0; s < kSequences; ++s)
        GetMessBase(ComboMess[s], s);
    for (int s = 0; s < kSequences; ++s)
        GetTypeMesure(ComboType[s], s);
    for (int s = 0; s < kSequences; ++s)
        GetVariable(ComboAnal[s], s);
    MajApercu();
}

void TDlg_ConfigMess::GetMessBase(QComboBox* combo, int s)
{
    // findData gives −1 when the stored number no longer names a message, which leaves the combo
    // with no selection.
    combo->setCurrentIndex(Sequences[s].NumMess == 255 ? 0 : combo->findData(int(Sequences[s].NumMess)));
}

void TDlg_ConfigMess::SetMessBase(QComboBox* combo, int s)
{
    const int i = combo->currentIndex();
    // Index ≤ 0 covers both the "none" item and an empty selection. Every slot from s onward is
    // wholly reset: clearing the second sequence (s = 1) resets slots 1 to 4.
    if (i <= 0) {
        // A sequence cannot follow an inactive one.
        for (int k = s; k < kSequences; ++k)
            Sequences[k] = TSequenceBoucle();
    } else {
        Sequences[s].NumMess = static_cast<unsigned char>(combo->itemData(i).toInt());
    }
    AfficheSequences();
}

void TDlg_ConfigMess::GetTypeMesure(QComboBox* combo, int s)
{
    const TSequenceBoucle& q = Sequences[s];
    int item = 0;
    // The first type whose three coefficients all match is shown. Coefficients matching none of
    // them show type 0.
    for (int t : {1, 2, 4, 3})
        if (q.CoefMultiplicateur == kTypes[t].multiplicateur && q.CoefResolution == kTypes[t].resolution
            && q.CoefOffset == kTypes[t].offset) {
            item = t;
            break;
        }
    combo->setCurrentIndex(combo->findData(item));
}

void TDlg_ConfigMess::SetTypeMesure(QComboBox* combo, int s)
{
    // The type comes from the item data, not the item's position. No selection, or data outside
    // 1–4, gives kTypes[0].
    const int t = combo->currentIndex() < 0 ? 0 : combo->itemData(combo->currentIndex()).toInt();
    const TTypeMesure& m = kTypes[(t >= 1 && t <= 4) ? t : 0];
    Sequences[s].CoefMultiplicateur = m.multiplicateur;
    Sequences[s].CoefResolution = m.resolution;
    Sequences[s].CoefOffset = m.offset;
    AfficheSequences();
}

void TDlg_ConfigMess::GetVariable(QComboBox* combo, int s)
{
    TSequenceBoucle& q = Sequences[s];
    // Module 255 means no module. Position 0 shows the setpoint item, position 1 the wind item,
    // and any other position (255 after SetVariable's last case) shows item 0.
    if (q.Module_ID == 255) {
        const int item = q.Position_ID == 0 ? combo->findData(kConsigne) : q.Position_ID == 1 ? combo->findData(kVent) : 0;
        combo->setCurrentIndex(item);
        return;
    }
    const int n = ListeVariables != nullptr ? ListeVariables->GetNbElements() : 0;
    // The first element with the same module and position wins. A real source keeps an insert
    // position of at least 1, while the list's own module-255 entry or an element with no combo
    // item clears it, so no value is written.
    for (int i = 0; i < n; ++i) {
        const TElement* e = ListeVariables->GetElement(i);
        if (e == nullptr || e->GetIdModule() != q.Module_ID || e->GetPosition() != q.Position_ID)
            continue;
        const int item = combo->findData(i);
        if (item < 0) {
            combo->setCurrentIndex(0);
            q.PositionVarIns = 0;
        } else {
            combo->setCurrentIndex(item);
            if (e->GetIdModule() == 255)
                q.PositionVarIns = 0;
            else if (q.PositionVarIns == 0)
                q.PositionVarIns = 1;
        }
        return;
    }
    // No element matches: item 0 is shown, but the sequence itself is left unchanged.
    combo->setCurrentIndex(0);
}

void TDlg_ConfigMess::SetVariable(QComboBox* combo, int s)
{
    TSequenceBoucle& q = Sequences[s];
    const int item = combo->currentIndex();
    const int quoi = item < 0 ? 0 : combo->itemData(item).toInt();
    // Only non-negative data indexes the list; the negative data are the setpoint and wind
    // markers.
    const TElement* e = (quoi >= 0 && ListeVariables != nullptr) ? ListeVariables->GetElement(quoi) : nullptr;
    if (quoi == kConsigne || quoi == kVent) {
        q.Module_ID = 255;
        q.Position_ID = quoi == kConsigne ? 0 : 1;
        if (q.PositionVarIns == 0)
            q.PositionVarIns = 1;
    } else if (e != nullptr && e->GetIdModule() != 255) {
        q.Module_ID = e->GetIdModule();
        q.Position_ID = e->GetPosition();
        if (q.PositionVarIns == 0)
            q.PositionVarIns = 1;
    } else if (e != nullptr) {
        // "Non utilisée": no source, no value written, the message kept.
        const unsigned char num = q.NumMess;
        q = TSequenceBoucle();
        q.NumMess = num;
    } else {
        // An item that stands for nothing any more.
        q.Module_ID = 255;
        q.Position_ID = 255;
        q.PositionVarIns = 0;
    }
    AfficheSequences();
}

void TDlg_ConfigMess::ComboMessChange(int s) { SetMessBase(ComboMess[s], s); }
void TDlg_ConfigMess::ComboAnalChange(int s) { SetVariable(ComboAnal[s], s); }
void TDlg_ConfigMess::ComboTypeChange(int s) { SetTypeMesure(ComboType[s], s); }

void TDlg_ConfigMess::ButtonEditerClick(int s)
{
    EditeVariable(s);
    MajApercu();
}

// A message number that names nothing shows row 0's text instead. The sub-dialog gets the whole
// Sequences array and the index, so it edits slot s in place; ButtonEditerClick then refreshes the
// preview.
void TDlg_ConfigMess::EditeVariable(int s)
{
    QString texte;
    if (!TexteMessage(Sequences[s].NumMess, &texte))
        texte = Textes.Get(0, langue_);
    TDlg_ConfigVarMess dlg(this);
    dlg.InitFenetre(langue_, texte, Sequences.data(), s);
    dlg.exec();
}

void TDlg_ConfigMess::LabelMesBaseClick()
{
    {
        // Scoped so the message editor is gone before the combos are refilled. They are refilled
        // because the user may have added or renamed messages there.
        TDlg_EdithMess dlg(this);
        dlg.InitFenetre(langue_, config_);
        dlg.ChargeListeMessages();
        dlg.exec();
    }
    RemplitCombos();
    AfficheSequences();
}

void TDlg_ConfigMess::MajApercu()
{
    // Once a row has no message, every later row is disabled whole. The first such row keeps its
    // message combo enabled, so the loop can be extended. For example, with rows 1–2 set and row 3
    // empty: row 2 enables row 3's message combo, the rest of row 3 is disabled, and rows 4–5 are
    // disabled entirely.
    bool inactive = false;
    for (int s = 0; s < kSequences; ++s) {
        const TSequenceBoucle& q = Sequences[s];
        if (inactive) {
            for (QWidget* w : {static_cast<QWidget*>(ComboMess[s]), static_cast<QWidget*>(ComboAnal[s]),
                               static_cast<QWidget*>(ComboType[s]), static_cast<QWidget*>(ButtonEditer[s])})
                w->setEnabled(false);
            continue;
        }
        if (q.NumMess == 255) {
            ComboAnal[s]->setEnabled(false);
            ComboType[s]->setEnabled(false);
            ButtonEditer[s]->setEnabled(false);
            inactive = true;
            continue;
        }
        ComboMess[s]->setEnabled(true);
        ComboAnal[s]->setEnabled(true);
        if (s + 1 < kSequences)
            ComboMess[s + 1]->setEnabled(true);
        if (q.Module_ID == 255 && q.Position_ID == 255) {
            ComboType[s]->setEnabled(false);
            ButtonEditer[s]->setEnabled(false);
        } else {
            ComboType[s]->setEnabled(true);
            // Only type 0 has a zero multiplier, so the value can be edited only once a measure
            // type is chosen.
            ButtonEditer[s]->setEnabled(q.CoefMultiplicateur != 0);
        }
    }

    TimerMess->stop();
    TexteApercu.clear();
    LblSimulation->clear();
    PosApercu = 0;
    // The preview is the concatenation of the sequences up to the first inactive one.
    for (const TSequenceBoucle& q : Sequences) {
        if (q.NumMess == 255)
            break;
        QString texte;
        if (!TexteMessage(q.NumMess, &texte))
            continue; // a number that names no message shows nothing
        if (q.PositionVarIns != 0) {
            // ApercuValeur gets the shown character count minus those after the separator. For
            // example, NbCarAff 5 and NbCarApSep 1 pass 4 and 1.
            const int b = q.NbCarApSep;
            TexteApercu += ApercuValeur(texte, q.PositionVarIns, int(q.NbCarAff) - b, q.Separateur, b);
        } else {
            TexteApercu += texte;
        }
    }
    TimerMess->start();
}

// Steps 0 and 1 both start at the first character. While p < L − 15 the window is a plain
// 16-character slice. After that it takes the c = L + 1 − p characters left from p and wraps to
// the text's start. For example, with L = 20 and p = 10: c = 11, so characters 10–20 are followed
// by the first 5.
QString TDlg_ConfigMess::FenetreDefilement(const QString& texte, int p)
{
    const int L = static_cast<int>(texte.size());
    const int debut = p == 0 ? 1 : p;
    if (p < L - 15)
        return texte.mid(debut - 1, 16);
    const int c = L + 1 - p;
    QString fenetre = texte.mid(debut - 1);
    if (16 - c > 0)
        fenetre += texte.left(16 - c);
    return fenetre;
}

void TDlg_ConfigMess::TimerMessTimer()
{
    LblSimulation->setText(FenetreDefilement(TexteApercu, PosApercu));
    // With L = 20, steps 0 to 21 are shown, one every 300 ms. At 21, c = 0, so the window is the
    // text's first 16 characters, and then the count restarts at 0.
    ++PosApercu;
    if (PosApercu > TexteApercu.size() + 1)
        PosApercu = 0;
}

void TDlg_ConfigMess::BtnOkClick()
{
    // With no keypad nothing is written, but the dialog is still accepted. A missing slot is
    // created under the keypad as "MessBlc_i". If creation fails, that slot is skipped.
    for (int i = 0; i < kSequences && clavier_ != nullptr; ++i) {
        const std::string nom = "MessBlc_" + std::to_string(i);
        TMessBlc* b = clavier_->GetMessBlc(static_cast<unsigned char>(i));
        if (b == nullptr)
            b = Component::Create<TMessBlc>(clavier_, nom);
        if (b == nullptr)
            continue;
        const TSequenceBoucle& q = Sequences[i];
        b->SetNumMess(q.NumMess);
        b->SetModuleID(q.Module_ID);
        b->SetPositionID(q.Position_ID);
        b->SetCoefMultiplicateur(q.CoefMultiplicateur);
        b->SetCoefResolution(q.CoefResolution);
        b->SetCoefOffset(q.CoefOffset);
        b->SetPositionVarIns(q.PositionVarIns);
        b->SetNbCarAff(q.NbCarAff);
        b->SetNbCarApSep(q.NbCarApSep);
        b->SetSeparateur(VersModele(q.Separateur));
    }
    accept();
}

void TDlg_ConfigMess::BtnCancelClick() { reject(); }
