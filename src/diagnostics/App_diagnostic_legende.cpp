/*
 * Builds the legend dialog of output states for the power-module frames. The constructor gives the
 * dialog a white window and creates two hidden panels, one per output coding. It also puts a
 * warning picture and a PWM note on the new-coding panel. On its first call, InitLegende fills
 * both panels through Remplit, each row being a coloured circle, a bold state word and a small
 * wrapped explanation. It then shows the panel that matches the coding and fixes the dialog height
 * to suit it. InitLegende must run before the dialog is shown, because until then the panels are
 * hidden and empty.
 */
#include "App_diagnostic_legende.h"

#include "Pictures.h"
#include "Widgets.h"

#include <QLabel>

namespace {

// One legend row: the object names for the circle and the explanation label, the row's top y in
// panel pixels, the circle colour, the bold state word and the explanation text.
struct Symbole {
    const char* forme;
    int haut;
    QColor couleur;
    const char* etat;
    const char* explication; // object name of the explanation label
    const char* texte;
};

// Fill colour of the "OFF" rows. Remplit compares each row's colour against it to choose the
// circle outline.
const QColor kFaceBouton(240, 240, 240);

// Lays out each row at its own height s.haut in three columns. The 16×16 circle sits at x 10, the
// state word at x 32, and the explanation at x 96 over 316 pixels with 11-pixel text. Every widget
// is created with the panel as its parent.
void Remplit(QWidget* panneau, std::initializer_list<Symbole> symboles)
{
    for (const Symbole& s : symboles) {
        auto* rond = new TShape(panneau, TShape::Kind::Circle);
        rond->setObjectName(QString::fromLatin1(s.forme));
        rond->setGeometry(10, s.haut, 16, 16);
        // A circle filled with kFaceBouton gets a black outline so that it still stands out on the
        // white window. Every other circle is outlined in its own colour.
        rond->SetPen(s.couleur == kFaceBouton ? QColor(Qt::black) : s.couleur);
        rond->SetBrush(s.couleur);
        auto* etat = new QLabel(QString::fromUtf8(s.etat), panneau);
        etat->setGeometry(32, s.haut, 70, 16);
        QFont f = etat->font();
        f.setBold(true);
        etat->setFont(f);
        auto* explication = new QLabel(QString::fromUtf8(s.texte), panneau);
        explication->setObjectName(QString::fromLatin1(s.explication));
        explication->setGeometry(96, s.haut, 316, 16);
        explication->setWordWrap(true);
        QFont fe = explication->font();
        fe.setPixelSize(11);
        explication->setFont(fe);
    }
}

} // namespace

TAPP_Dlg_Diagnostic_Legende::TAPP_Dlg_Diagnostic_Legende(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TAPP_Dlg_Diagnostic_Legende"));
    resize(415, 173);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::white);
    setPalette(fond);

    Panel_Old = new QWidget(this);
    Panel_Old->setObjectName(QStringLiteral("Panel_Old"));
    Panel_Old->setGeometry(0, 0, 421, 176);
    Panel_Old->hide();

    Panel_New = new QWidget(this);
    Panel_New->setObjectName(QStringLiteral("Panel_New"));
    Panel_New->setGeometry(0, 0, 421, 129);
    Panel_New->hide();

    ImgAttention = new TImage(Panel_New);
    ImgAttention->setObjectName(QStringLiteral("ImgAttention"));
    ImgAttention->setGeometry(2, 88, 33, 33);
    ImgAttention->SetStretch(true);
    ImgAttention->SetProportional(true);
    LblPWM = new QLabel(Panel_New);
    LblPWM->setObjectName(QStringLiteral("LblPWM"));
    LblPWM->setGeometry(45, 99, 370, 16);
}

void TAPP_Dlg_Diagnostic_Legende::InitLegende(int langue, bool nouveauCodage)
{
    (void)langue; // the same French texts for every language
    // The picture is loaded again on every call. When loading fails, SetPicture is not called and
    // ImgAttention keeps what it had.
    const QPixmap attention = LoadProgramPicture("Images\\Icons\\Attention.bmp");
    if (!attention.isNull())
        ImgAttention->SetPicture(attention);

    setWindowTitle(QStringLiteral("Légende des sorties"));
    const char* const nonCommandee = ": Sortie non commandée";
    const char* const enCharge = ": Sortie commandée en charge";
    // Panel_Old holds no QLabel until its first fill, because LblPWM lives on Panel_New. This test
    // therefore fills the two panels only once, and later calls just switch panels instead of
    // stacking duplicate rows.
    if (Panel_Old->findChildren<QLabel*>().isEmpty()) {
        Remplit(Panel_Old,
                {{"Shape15", 10, kFaceBouton, "OFF", "Lbl_Txt_Off", nonCommandee},
                 {"Shape19", 30, QColor(128, 0, 128), "OFF - Err", "Lbl_Txt_Off_Err",
                  ": Sortie subissant une réinjection de courant"},
                 {"Shape16", 50, QColor(0, 128, 0), "ON", "Lbl_Txt_On", enCharge},
                 {"Shape17", 70, QColor(255, 255, 0), "ON - CO", "Lbl_Txt_On_Co",
                  ": Sortie commandée non chargée"},
                 {"Shape18", 90, QColor(255, 0, 0), "ON - CC", "Lbl_Txt_On_Cc",
                  ": Sortie commandée en surcharge (ou court-circuit)"},
                 {"Shape20", 110, QColor(0, 0, 0), "ON - UV", "Lbl_Txt_On_Uv",
                  ": Sortie sous alimentée ou en mode progressif.\n(Contacter le service Clients "
                  "Korvane si la sortie est figée dans cet état)."},
                 {"Shape21", 145, QColor(0, 0, 0), "PB - HW", "Lbl_Txt_Pb_Hw",
                  ": Problème majeur (contacter le service clients Korvane)"}});
        // The under-voltage text runs on two lines.
        if (auto* uv = Panel_Old->findChild<QLabel*>(QStringLiteral("Lbl_Txt_On_Uv"))) {
            QFont fu = uv->font();
            fu.setPixelSize(10);
            uv->setFont(fu);
            // The height grows from 16 to 35 so that the wrapped two-line text fits. It starts at
            // y 110 and ends at 145, exactly where the "PB - HW" row begins.
            uv->setGeometry(uv->x(), uv->y(), uv->width(), 35);
        }
        Remplit(Panel_New,
                {{"Shape1", 10, kFaceBouton, "OFF", "Lbl_Txt_Off_New", nonCommandee},
                 {"Shape2", 30, QColor(0, 128, 0), "ON", "Lbl_Txt_On_New", enCharge},
                 {"Shape3", 50, QColor(0, 0, 0), "STOP-CO", "Lbl_Txt_Off_Co",
                  ": Sortie arrêtée suite à une charge ouverte"},
                 {"Shape4", 70, QColor(255, 0, 0), "STOP-CC", "Lbl_Txt_Off_Cc",
                  ": Sortie arrêtée suite à une surcharge (ou un court-circuit)"}});
    }
    LblPWM->setText(QStringLiteral("Sortie vue non commandée si gérée en PWM"));

    // Exactly one panel is visible at a time. The fixed height of 155 or 207 pixels goes with that
    // panel and also stops the user from resizing the dialog.
    Panel_New->setVisible(nouveauCodage);
    Panel_Old->setVisible(!nouveauCodage);
    setFixedSize(415, nouveauCodage ? 155 : 207);
}
