/*
 * Asks which of the master-capable models present in the counts acts as master, and returns that
 * model's type code. InitChoixMaitre first decides whether there is anything to choose, then adds
 * one row per present model through AjouteLigne, naming each row's widgets with its row number.
 * Handlers recover the row from those object names with NumeroApres. A toggled radio reaches
 * ChoixLigneClick, which stores the type and greys one feature column per row. A click on a row's
 * picture is caught by eventFilter and checks that row's radio.
 */
#include "TApp_Dlg_ChoixMaitre.h"

#include "AppPictures.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace {
// Texts are stored row by row, with row r of language l at r * kLangues + l.
constexpr int kRows = 31;
constexpr int kLangues = 5;
// The width stays fixed, and only the height grows with the number of rows.
constexpr int kLargeur = 826;

// Number after `prefix` in an object name, -1 when the name does not have that form.
int NumeroApres(const QObject* o, const QString& prefix)
{
    if (o == nullptr)
        return -1;
    const QString name = o->objectName();
    if (!name.startsWith(prefix))
        return -1;
    bool ok = false;
    // "Chk_12" gives 12, while "Chk_" or "Chk_a" fail to parse and give -1. A negative number such
    // as "Img_-2" comes back unchanged, and callers reject anything below zero.
    const int n = name.mid(prefix.size()).toInt(&ok);
    return ok ? n : -1;
}
} // namespace

TApp_Dlg_ChoixMaitre::TApp_Dlg_ChoixMaitre(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , textes_(kRows * kLangues)
{
    setObjectName(QStringLiteral("TApp_Dlg_ChoixMaitre"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // The window's plain font, as in the editor: the longest feature list (Velgan's, one
    // line of it wrapped) then fits its 66-pixel label.
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPixelSize(11);
    setFont(police);
    // A height of 150 is the window without rows; InitChoixMaitre adds 80 pixels per row.
    resize(kLargeur, 150);

    ImgLogoKorvane = new QLabel(this);
    ImgLogoKorvane->setObjectName(QStringLiteral("ImgLogoKorvane"));
    ImgLogoKorvane->setGeometry(5, 5, 150, 60);

    QFont gras = font();
    gras.setBold(true);
    Lbl_ChoixMaster = new QLabel(this);
    Lbl_ChoixMaster->setObjectName(QStringLiteral("Lbl_ChoixMaster"));
    Lbl_ChoixMaster->setGeometry(25, 75, 200, 20);
    Lbl_ChoixMaster->setFont(gras);
    Lbl_TitreTableau = new QLabel(this);
    Lbl_TitreTableau->setObjectName(QStringLiteral("Lbl_TitreTableau"));
    Lbl_TitreTableau->setGeometry(245, 20, 511, 20);
    Lbl_TitreTableau->setAlignment(Qt::AlignCenter);
    Lbl_TitreTableau->setFont(gras);
    Lbl_TitreMaitre = new QLabel(this);
    Lbl_TitreMaitre->setObjectName(QStringLiteral("Lbl_TitreMaitre"));
    Lbl_TitreMaitre->setGeometry(245, 75, 246, 20);
    Lbl_TitreMaitre->setAlignment(Qt::AlignCenter);
    Lbl_TitreEsclave = new QLabel(this);
    Lbl_TitreEsclave->setObjectName(QStringLiteral("Lbl_TitreEsclave"));
    Lbl_TitreEsclave->setGeometry(510, 75, 246, 20);
    Lbl_TitreEsclave->setAlignment(Qt::AlignCenter);

    auto* ligne = new QFrame(this);
    ligne->setObjectName(QStringLiteral("Bevel1"));
    ligne->setFrameShape(QFrame::VLine);
    ligne->setGeometry(499, 70, 3, 60);
    // Kept so that resizeEvent can stretch the line.
    Separateur = ligne;

    BtnValid = new QPushButton(this);
    BtnValid->setObjectName(QStringLiteral("BtnValid"));
    connect(BtnValid, &QPushButton::clicked, this, &TApp_Dlg_ChoixMaitre::BtnValidClick);
    // Called once directly, with no event, to place the button and the line for the starting 826 x
    // 150 size; resizeEvent does not read its argument.
    resizeEvent(nullptr);
}

void TApp_Dlg_ChoixMaitre::resizeEvent(QResizeEvent*)
{
    // The button follows the bottom edge; the column line runs down to the last row.
    BtnValid->setGeometry(width() - 80, height() - 60, 60, 50);
    // At 150 pixels high, OK sits at y 90 and the line at its 60-pixel minimum. With two rows (310
    // high), OK moves to y 250 and the line runs 220 pixels down from y 70.
    Separateur->setGeometry(499, 70, 3, std::max(60, height() - 90));
}

QString TApp_Dlg_ChoixMaitre::Texte(int row) const
{
    const int l = std::clamp(langue_, 0, kLangues - 1);
    if (row < 0 || row >= kRows)
        return {};
    return textes_[row * kLangues + l];
}

void TApp_Dlg_ChoixMaitre::InitTableTextes()
{
    // Rows 0 to 4 are the window's headings. Each of the five models then takes three rows: its
    // name, its features as master and its features as secondary. The name rows are Nerith 5,
    // Brakka 8, Velgan 11, Halvek 14 and Morwen 17.
    static const char* const fr[] = {
        "QTR 2009 - Création de la configuration",
        "Choisir le module principal :",
        "Fonctionnalités disponibles...",
        "si module principal",
        "si module secondaire",
        "Nerith",
        "- Tonalités personnalisables\n- 3 messages enegistrable (30 seceondes chacun)",
        "- Tonalités définies et figées\n- 1 seul message enegistrable (90 secondes)",
        "Brakka",
        "- 4 sorties commandées, permanentes ou défilantes\n- 10 sorties commandées ou défilantes",
        "- 4 sorties commandées, permanentes ou défilantes\n- 10 sorties défilantes",
        "Velgan",
        "- 8 sorties commandées, permanentes ou défilantes\n- 8 sorties commandées ou défilantes\n"
        "- 10 sorties commandées ou défilantes\n- 6 sorties défilantes",
        "- 8 sorties commandées, permanentes ou défilantes\n- 16 sorties défilantes",
        "Halvek",
        "Toutes",
        "Toutes",
        "Morwen",
        "Toutes",
        "Toutes",
    };
    std::fill(textes_.begin(), textes_.end(), QString());
    for (int row = 0; row < int(std::size(fr)); ++row)
        for (int l = 0; l < kLangues; ++l)
            textes_[row * kLangues + l] = QString::fromUtf8(fr[row]);
}

void TApp_Dlg_ChoixMaitre::AfficheTextes()
{
    setWindowTitle(Texte(0));
    Lbl_ChoixMaster->setText(Texte(1));
    Lbl_TitreTableau->setText(Texte(2));
    Lbl_TitreMaitre->setText(Texte(3));
    Lbl_TitreEsclave->setText(Texte(4));
}

void TApp_Dlg_ChoixMaitre::InitChoixMaitre(int langue, TNbModules nb)
{
    langue_ = langue;
    InitTableTextes();
    AfficheTextes();

    // Index points into the counts (1 to 5). Rows appear in this table's order, Morwen first, not
    // in index order.
    struct Modele { int index; unsigned char type; int rowNom; const char* image; };
    static const Modele modeles[] = {
        {1, 10, 17, "ModPui_Morwen_3.bmp"},
        {5, 15, 14, "ModPui_Halv_3.bmp"},
        {4, 14, 5, "ModPui_Nerith_3.bmp"},
        {2, 12, 8, "ModPui_Brakka_3.bmp"},
        {3, 13, 11, "ModPui_Velgan_3.bmp"},
    };
    int presents = 0;
    for (const Modele& m : modeles)
        if (nb[m.index] > 0)
            ++presents;
    // With one such model or none there is nothing to choose, so no row is built and GetTypeMaitre
    // keeps 255.
    choixNecessaire_ = presents >= 2;
    typeMaitre_ = 255;
    if (!choixNecessaire_)
        return;

    // n counts only the rows added, so row numbers run from 0 to n-1 without gaps; Brakka and
    // Velgan alone become rows 0 and 1.
    int n = 0;
    for (const Modele& m : modeles) {
        if (nb[m.index] == 0)
            continue;
        AjouteLigne(n, m.type, QStringLiteral("Images\\Products\\") + QString::fromLatin1(m.image),
                    Texte(m.rowNom), Texte(m.rowNom + 1), Texte(m.rowNom + 2));
        ++n;
    }
    // Two rows give 2 * 80 + 150 = 310 pixels, and resizeEvent then moves OK and stretches the
    // separator to fit.
    resize(kLargeur, n * 80 + 150);
    // Centred on the screen: the editor that owns it is not shown yet.
    if (QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());

    // This stores the first row's type in typeMaitre_, so pressing OK without clicking anything
    // returns that model.
    if (auto* chk = findChild<QRadioButton*>(QStringLiteral("Chk_0")))
        ChoixLigneClick(chk);

    if (QPixmap p = apppictures::Charge(QStringLiteral("Images\\Environment\\Korvane_2.bmp")); !p.isNull()) {
        ImgLogoKorvane->setPixmap(p);
        ImgLogoKorvane->setScaledContents(true);
    }
    if (QPixmap p = apppictures::Charge(QStringLiteral("Images\\Icons\\Ok.bmp")); !p.isNull()) {
        BtnValid->setIcon(p);
        BtnValid->setIconSize(p.size());
    } else {
        BtnValid->setText(QStringLiteral("OK"));
    }
}

void TApp_Dlg_ChoixMaitre::AjouteLigne(int n, unsigned char type, const QString& image, const QString& nom,
                                       const QString& siMaitre, const QString& siEsclave)
{
    // typesLignes_ grows on demand, with gaps filled with 255, so row n's type is at index n for
    // ChoixLigneClick.
    if (int(typesLignes_.size()) <= n)
        typesLignes_.resize(n + 1, 255);
    typesLignes_[n] = type;
    const QString num = QString::number(n);

    auto* chk = new QRadioButton(this);
    chk->setObjectName(QStringLiteral("Chk_") + num);
    // Rows are 80 pixels apart: row 1's radio sits at y 225, and its picture and feature labels
    // start at y 200.
    chk->setGeometry(5, n * 80 + 145, 17, 17);
    if (n == 0)
        chk->setChecked(true);
    // Bound after the initial selection: row 0 is chosen explicitly once the rows exist.
    connect(chk, &QRadioButton::toggled, this, [this, chk](bool on) { if (on) ChoixLigneClick(chk); });
    // Children added to a dialog that is already visible stay hidden unless shown, so each widget
    // of the row is shown explicitly.
    chk->show();

    // The picture label exists only when its file loads; without it, the row can only be chosen
    // through its radio.
    if (QPixmap p = apppictures::Charge(image); !p.isNull()) {
        auto* img = new QLabel(this);
        img->setObjectName(QStringLiteral("Img_") + num);
        img->setGeometry(25, n * 80 + 120, 136, 61);
        img->setPixmap(p);
        img->setScaledContents(true);
        img->setCursor(Qt::PointingHandCursor);
        img->installEventFilter(this);
        img->show();
    }

    auto* lblNom = new QLabel(nom, this);
    lblNom->setObjectName(QStringLiteral("LblName_") + num);
    QFont f(QStringLiteral("Georgia"));
    f.setPointSize(9);
    f.setBold(true);
    lblNom->setFont(f);
    lblNom->move(165, n * 80 + 145);
    lblNom->adjustSize();
    lblNom->show();

    auto* lblMaitre = new QLabel(siMaitre, this);
    lblMaitre->setObjectName(QStringLiteral("LblMaster_") + num);
    lblMaitre->setGeometry(245, n * 80 + 120, 246, 66);
    lblMaitre->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblMaitre->setWordWrap(true); // a feature line longer than the column goes on below
    lblMaitre->show();

    auto* lblEsclave = new QLabel(siEsclave, this);
    lblEsclave->setObjectName(QStringLiteral("LblSlave_") + num);
    lblEsclave->setGeometry(510, n * 80 + 120, 246, 66);
    lblEsclave->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblEsclave->setWordWrap(true); // a feature line longer than the column goes on below
    lblEsclave->show();
}

bool TApp_Dlg_ChoixMaitre::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && NumeroApres(watched, QStringLiteral("Img_")) >= 0) {
        ImageLigneClick(watched);
        // Returning true consumes the release; every other event or object goes to the default
        // filter.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TApp_Dlg_ChoixMaitre::ChoixLigneClick(QObject* sender)
{
    // A sender whose name gives no valid row changes nothing.
    const int ligne = NumeroApres(sender, QStringLiteral("Chk_"));
    if (ligne < 0 || ligne >= int(typesLignes_.size()))
        return;
    typeMaitre_ = typesLignes_[ligne];

    const QColor normal = palette().color(QPalette::Active, QPalette::WindowText);
    const QColor grise = palette().color(QPalette::Disabled, QPalette::WindowText);
    auto colore = [](QLabel* l, const QColor& c) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, c);
        l->setPalette(p);
    };
    // Walks the rows from 0 until the first missing pair of labels. The chosen row shows its
    // master features in the normal colour and greys its secondary ones, and every other row does
    // the reverse. With three rows and row 1 chosen, rows 0 and 2 grey their master column.
    for (int i = 0;; ++i) {
        auto* m = findChild<QLabel*>(QStringLiteral("LblMaster_") + QString::number(i));
        auto* s = findChild<QLabel*>(QStringLiteral("LblSlave_") + QString::number(i));
        if (m == nullptr || s == nullptr)
            break;
        colore(m, i == ligne ? normal : grise);
        colore(s, i == ligne ? grise : normal);
    }
}

void TApp_Dlg_ChoixMaitre::ImageLigneClick(QObject* sender)
{
    const int ligne = NumeroApres(sender, QStringLiteral("Img_"));
    // Checking a radio emits toggled only if it was not checked yet, and that signal is what
    // reaches ChoixLigneClick; clicking the chosen row's picture changes nothing.
    if (auto* chk = findChild<QRadioButton*>(QStringLiteral("Chk_") + QString::number(ligne)))
        chk->setChecked(true);
}

void TApp_Dlg_ChoixMaitre::BtnValidClick()
{
    accept();
}
