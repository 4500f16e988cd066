/*
 * Lets the user set the supply voltage and how many modules of each model the network holds, and
 * keeps the answer in NbModules. The constructor builds one picture, label and plus/minus pair for
 * each entry of lignes_, placed by matching names in a layout table. InitPrepaReseau must run
 * before the form is used, because it fills the texts, labels and pictures and sets which buttons
 * are enabled. Every plus or minus click goes through BtnChangeNbElementClick, which changes one
 * counter, applies the row and group limits again and redraws the labels. The voltage radios swap
 * the Halvek row in or out and store 12 or 24 in NbModules[0].
 */
#include "TAPP_Dlg_PrepaReseau.h"

#include "AppPictures.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace {
// The text table is flattened row by row, so row r in language l sits at r * kLangues + l, and
// textes_ holds 155 entries.
constexpr int kRows = 31;
constexpr int kLangues = 5;
} // namespace

TAPP_Dlg_PrepaReseau::TAPP_Dlg_PrepaReseau(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , textes_(kRows * kLangues)
{
    // Rows in the order the refresh walks them.
    lignes_ = {
        {1, "Morwen", 5, 4, "ModPui_Morwen_2.bmp"},
        {2, "Brakka", 6, 2, "ModPui_Brakka_2.bmp"},
        {3, "Velgan", 7, 2, "ModPui_Velgan_2.bmp"},
        {4, "Nerith", 8, 1, "ModPui_Nerith_2.bmp"},
        {5, "Halvek", 9, 2, "ModPui_Halv_2.bmp"},
        {6, "Ruvio", 10, 1, "ModPui_Ruvio_2.bmp"},
        {8, "Zandor8", 11, 3, "ModPui_Tessal_2.bmp"},
        {10, "Kesta", 13, 2, "ModCde_Kesta_2.bmp"},
        {11, "Valmo", 14, 2, "ModCde_Valmo_2.bmp"},
        {12, "Drenik", 15, 1, "ModCde_Drenikb_2.bmp"},
        {13, "Sorvel", 16, 1, "ModCde_Sorvel_2.bmp"},
        {14, "Quarnel", 21, 1, "ModCde_Quarnel_2.bmp"},
        {15, "Ostrel", 18, 1, "ModInt_Ostrel_2.bmp"},
        {7, "Cavro", 19, 1, "ModInt_Cavro_2.bmp"},
        {16, "IntChauff", 20, 1, "ModInt_Chauff_2.bmp"},
        {17, "IntAnemo", 23, 1, "ModInt_Anemo_2.bmp"},
        {9, "Pmv", 22, 1, "ModPui_Pmv_2.bmp"},
    };
    // Slot 0 holds the voltage rather than a count, so the form starts at 12 V with every model at
    // zero, matching the 12 V radio checked below.
    NbModules.fill(0);
    NbModules[0] = 12;
    ConstruitFormulaire();
}

void TAPP_Dlg_PrepaReseau::ConstruitFormulaire()
{
    setObjectName(QStringLiteral("TAPP_Dlg_PrepaReseau"));
    setWindowTitle(QString::fromUtf8("QTR 2007 - Paramétrage"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFixedSize(783, 648);
    // Centred on the screen: the editor that owns it is not shown yet.
    if (QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());

    QFont titre = font();
    titre.setBold(true);

    auto label = [&](const char* name, int x, int y, int w, int h, bool bold) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(x, y, w, h);
        if (bold)
            l->setFont(titre);
        return l;
    };

    TxtTensionAlim = label("TxtTensionAlim", 10, 10, 300, 20, true);
    ImgBatterie = label("ImgBatterie", 20, 35, 60, 50, false);
    Btn12V = new QRadioButton(this);
    Btn12V->setObjectName(QStringLiteral("Btn12V"));
    Btn12V->setGeometry(100, 40, 80, 20);
    Btn24V = new QRadioButton(this);
    Btn24V->setObjectName(QStringLiteral("Btn24V"));
    Btn24V->setGeometry(100, 65, 80, 20);
    // 12 V is the form's choice; set before the handlers are bound.
    Btn12V->setChecked(true);

    TxtModulesReseau = label("TxtModulesReseau", 10, 95, 500, 20, true);
    TxtModPui = label("TxtModPui", 10, 120, 400, 20, true);
    TxtModCde = label("TxtModCde", 10, 355, 400, 20, true);
    TxtModInt = label("TxtModInt", 10, 515, 400, 20, true);

    // Left, middle and right columns; the Ruvio row shares the Halvek row's place. Each
    // label runs up to the next column (the right one to the window's edge), so the
    // longest label ("Interface Anémométrique : ") keeps its count in view.
    const int colonne[3] = {10, 265, 510};
    // These are the right edges of each column's count label: 260, 505 and 780. ConstruitLigne
    // starts the label 85 pixels into its column, so the left label gets 260 - 95 = 165 pixels,
    // the middle one 155 and the right one 185.
    const int finColonne[3] = {colonne[1] - 5, colonne[2] - 5, 783 - 3};
    struct Place { const char* mot; int col; int y; };
    const Place places[] = {
        {"Morwen", 0, 145}, {"Brakka", 0, 210}, {"Velgan", 0, 275},
        {"Nerith", 1, 145}, {"Halvek", 1, 210}, {"Ruvio", 1, 210}, {"Cavro", 1, 275},
        {"Zandor8", 2, 145}, {"Pmv", 2, 210},
        {"Kesta", 0, 380}, {"Valmo", 0, 445}, {"Drenik", 1, 380}, {"Sorvel", 1, 445},
        {"Quarnel", 2, 380},
        {"Ostrel", 0, 540}, {"IntChauff", 1, 540}, {"IntAnemo", 2, 540},
    };
    // Rows are matched to places by name, and ConstruitLigne is the only step that gives a row its
    // widgets, so every entry of lignes_ needs a place here.
    for (Ligne& l : lignes_) {
        for (const Place& p : places)
            if (qstrcmp(p.mot, l.mot) == 0)
                ConstruitLigne(l, colonne[p.col], p.y, finColonne[p.col]);
    }
    // The Ruvio row is hidden in the form and nothing shows it.
    MontreLigne(LigneIndex(6), false);

    BtnValid = new QPushButton(this);
    BtnValid->setObjectName(QStringLiteral("BtnValid"));
    BtnValid->setGeometry(700, 580, 60, 50);
    BtnCancel = new QPushButton(this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnCancel->setGeometry(630, 580, 60, 50);
    BtnCancel->hide();

    // Each lambda captures its own button and passes it as the sender, which tells the shared
    // handler which row and which direction were clicked.
    for (const Ligne& l : lignes_) {
        connect(l.more, &QPushButton::clicked, this, [this, b = l.more] { BtnChangeNbElementClick(b); });
        connect(l.less, &QPushButton::clicked, this, [this, b = l.less] { BtnChangeNbElementClick(b); });
    }
    // A radio button runs its handler whenever its state really changes.
    connect(Btn12V, &QRadioButton::toggled, this, [this](bool on) { if (on) Btn12VClick(); });
    connect(Btn24V, &QRadioButton::toggled, this, [this](bool on) { if (on) Btn24VClick(); });
    connect(BtnValid, &QPushButton::clicked, this, &TAPP_Dlg_PrepaReseau::BtnValidClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TAPP_Dlg_PrepaReseau::BtnCancelClick);
}

// Lays out one row from its corner (x, y): the picture at the corner, the count label to its right
// ending at fin, the plus button under the label and the minus button 33 pixels further right.
// Names get a prefix, such as "BtnMoreKesta". Minus starts disabled because every count starts at
// zero.
void TAPP_Dlg_PrepaReseau::ConstruitLigne(Ligne& l, int x, int y, int fin)
{
    const QString mot = QString::fromLatin1(l.mot);
    l.img = new QLabel(this);
    l.img->setObjectName(QStringLiteral("Img") + mot);
    l.img->setGeometry(x, y, 80, 55);
    l.img->setScaledContents(true);
    l.txt = new QLabel(this);
    l.txt->setObjectName(QStringLiteral("Txt") + mot);
    l.txt->setGeometry(x + 85, y + 2, fin - (x + 85), 20);
    l.more = new QPushButton(this);
    l.more->setObjectName(QStringLiteral("BtnMore") + mot);
    l.more->setGeometry(x + 85, y + 25, 28, 28);
    l.less = new QPushButton(this);
    l.less->setObjectName(QStringLiteral("BtnLess") + mot);
    l.less->setGeometry(x + 118, y + 25, 28, 28);
    l.less->setEnabled(false);
}

// Searches linearly by NbModules index; an index that no row has returns the first row, Morwen,
// instead of failing. For example, 6 finds Ruvio and 5 finds Halvek.
TAPP_Dlg_PrepaReseau::Ligne& TAPP_Dlg_PrepaReseau::LigneIndex(int index)
{
    for (Ligne& l : lignes_)
        if (l.index == index)
            return l;
    return lignes_.front();
}

void TAPP_Dlg_PrepaReseau::MontreLigne(Ligne& l, bool visible)
{
    l.img->setVisible(visible);
    l.txt->setVisible(visible);
    l.more->setVisible(visible);
    l.less->setVisible(visible);
}

int TAPP_Dlg_PrepaReseau::Somme(int from, int to) const
{
    int s = 0;
    for (int i = from; i <= to; ++i)
        s += NbModules[i];
    return s;
}

// Touches no widget, so buttons and labels only catch up on the next BtnChangeNbElementClick, such
// as the one InitPrepaReseau runs.
void TAPP_Dlg_PrepaReseau::RazCompteurs()
{
    NbModules.fill(0);
    NbModules[0] = 12;
}

void TAPP_Dlg_PrepaReseau::InitPrepaReseau(int langue)
{
    // A null sender changes no counter and only recomputes enabled states and labels.
    // InitTableTextes then fills the text table, and AfficheTextes rewrites the labels with those
    // texts.
    langue_ = langue;
    BtnChangeNbElementClick(nullptr);
    InitTableTextes();
    AfficheTextes();
    ChargeImages();
}

// An out-of-range language is clamped (7 becomes 4), and an out-of-range row gives an empty
// string. Row 3 in language 2 reads textes_[3 * 5 + 2] = textes_[17].
QString TAPP_Dlg_PrepaReseau::Texte(int row) const
{
    const int l = std::clamp(langue_, 0, kLangues - 1);
    if (row < 0 || row >= kRows)
        return {};
    return textes_[row * kLangues + l];
}

void TAPP_Dlg_PrepaReseau::InitTableTextes()
{
    static const char* const fr[] = {
        "Choisir la tension d'alimentation :",
        "12V",
        "24V",
        "Sélectionner les différents modules du réseau :",
        "Modules de puissance (MAX = 5) :",
        "Morwen : ",
        "Brakka : ",
        "Velgan : ",
        "Nerith : ",
        "Halvek : ",
        "RuvioV5 : ",
        "Zandor 8 : ",
        "Modules de commande (MAX = 2) :",
        "6 touches : ",
        "8 touches : ",
        "12 touches : ",
        "18 touches : ",
        "Modules interface :",
        "Ostrel : ",
        "Cavro : ",
        "Interface Chauffage : ",
        "36 touches : ",
        "Bloc PMV : ",
        "Interface Anémométrique : ",
    };
    // Only French exists, so each of the 24 strings is copied into all five language columns and
    // rows 24 to 30 stay empty. The row numbers match rowTexte in lignes_, for example 5 for
    // Morwen and 21 for Quarnel.
    std::fill(textes_.begin(), textes_.end(), QString());
    for (int row = 0; row < int(std::size(fr)); ++row)
        for (int l = 0; l < kLangues; ++l)
            textes_[row * kLangues + l] = QString::fromUtf8(fr[row]);
}

void TAPP_Dlg_PrepaReseau::AfficheTextes()
{
    TxtTensionAlim->setText(Texte(0));
    Btn12V->setText(Texte(1));
    Btn24V->setText(Texte(2));
    TxtModulesReseau->setText(Texte(3));
    TxtModPui->setText(Texte(4));
    TxtModCde->setText(Texte(12));
    TxtModInt->setText(Texte(17));
    // Each row label is its text followed by the count, so Kesta with 2 modules shows "6 touches :
    // 2".
    for (const Ligne& l : lignes_)
        l.txt->setText(Texte(l.rowTexte) + QString::number(NbModules[l.index]));
}

void TAPP_Dlg_PrepaReseau::ChargeImages()
{
    using apppictures::Charge;
    // A picture that fails to load leaves its label empty. The plus, minus and OK buttons fall
    // back to text so they stay usable; cancel has no fallback.
    if (QPixmap p = Charge(QStringLiteral("Images\\Icons\\Battery.bmp")); !p.isNull())
        ImgBatterie->setPixmap(p);
    for (Ligne& l : lignes_) {
        if (QPixmap p = Charge(QStringLiteral("Images\\Products\\") + QString::fromLatin1(l.image)); !p.isNull())
            l.img->setPixmap(p);
    }
    // Each glyph file is read once for the whole set of buttons.
    const QPixmap add = Charge(QStringLiteral("Images\\Icons\\Add.bmp"));
    const QPixmap remove = Charge(QStringLiteral("Images\\Icons\\Remove.bmp"));
    for (Ligne& l : lignes_) {
        if (!add.isNull()) {
            l.more->setIcon(add);
            l.more->setIconSize(add.size());
        } else {
            l.more->setText(QStringLiteral("+"));
        }
        if (!remove.isNull()) {
            l.less->setIcon(remove);
            l.less->setIconSize(remove.size());
        } else {
            l.less->setText(QStringLiteral("-"));
        }
    }
    if (QPixmap p = Charge(QStringLiteral("Images\\Icons\\Ok.bmp")); !p.isNull()) {
        BtnValid->setIcon(p);
        BtnValid->setIconSize(p.size());
    } else {
        BtnValid->setText(QStringLiteral("OK"));
    }
    if (QPixmap p = Charge(QStringLiteral("Images\\Icons\\Cancel.bmp")); !p.isNull()) {
        BtnCancel->setIcon(p);
        BtnCancel->setIconSize(p.size());
    }
}

// Only the row whose button is the sender changes, and only within 0..max; then both of its
// buttons are enabled again from the count. With max 4, a count of 3 becomes 4 on plus, which
// disables plus and enables minus.
void TAPP_Dlg_PrepaReseau::ChangeCompteur(QObject* sender, Ligne& l)
{
    unsigned char& n = NbModules[l.index];
    if (sender != nullptr && sender == l.more && n < l.max)
        ++n;
    else if (sender != nullptr && sender == l.less && n > 0)
        --n;
    l.less->setEnabled(n > 0);
    l.more->setEnabled(n != l.max);
}

// The order matters: the row pass first enables plus buttons again, then the group caps disable
// them. A total of 5 over indexes 1 to 9 (Cavro 7 and Pmv 9 included) disables all their plus
// buttons, as do a total of 2 over indexes 10 to 15 and Brakka plus Velgan reaching 2. OK needs at
// least one module among indexes 1 to 5. Labels are redrawn last.
void TAPP_Dlg_PrepaReseau::BtnChangeNbElementClick(QObject* sender)
{
    for (Ligne& l : lignes_)
        ChangeCompteur(sender, l);
    if (Somme(1, 9) == 5) {
        for (Ligne& l : lignes_)
            if (l.index >= 1 && l.index <= 9)
                l.more->setEnabled(false);
    }
    if (Somme(10, 15) == 2) {
        for (Ligne& l : lignes_)
            if (l.index >= 10 && l.index <= 15)
                l.more->setEnabled(false);
    }
    BtnValid->setEnabled(Somme(1, 5) > 0);
    if (NbModules[2] + NbModules[3] == 2) {
        LigneIndex(2).more->setEnabled(false);
        LigneIndex(3).more->setEnabled(false);
    }
    AfficheTextes();
}

// Ruvio stays hidden and Halvek comes back. Its minus is disabled because this handler only runs
// after a switch to 24 V, and that switch zeroed Halvek's count.
void TAPP_Dlg_PrepaReseau::Btn12VClick()
{
    MontreLigne(LigneIndex(6), false);
    Ligne& halvek = LigneIndex(5);
    MontreLigne(halvek, true);
    halvek.less->setEnabled(false);
    NbModules[0] = 12;
}

// At 24 V Halvek is hidden and its count dropped. The refresh then applies the caps again, which
// can enable the plus buttons of indexes 1 to 9 again if Halvek had filled the limit of 5, or
// disable OK if Halvek was the only module among indexes 1 to 5.
void TAPP_Dlg_PrepaReseau::Btn24VClick()
{
    MontreLigne(LigneIndex(5), false);
    if (NbModules[5] != 0) {
        NbModules[5] = 0;
        BtnChangeNbElementClick(nullptr);
    }
    NbModules[0] = 24;
}

void TAPP_Dlg_PrepaReseau::BtnValidClick()
{
    accept();
}

void TAPP_Dlg_PrepaReseau::BtnCancelClick()
{
    reject();
}
