/*
 * Describes the message-panel frame by a static model and adds a black label inside a bordered
 * shape that imitates the panel. On each update, MajSpecifique turns flag 1 of entries 0 to 4 into
 * a display mode. A 200 ms timer then steps EtapePanneau through that mode's frames in
 * Timer1Timer. The last frame of each mode resets the step, so the cycle repeats for as long as
 * the mode holds. Forcage wraps the base forcing: forcing one display mode first sets the stop
 * flag of the other modes, and a forced panel test can end in a prompt.
 */
#include "App_dlgdiag_pmv.h"

#include "Prompt.h"
#include "Widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

// Ent1's reperes list the shape and its two marks; the base places EntLog1P on the left of
// Shp_Show_EntLog1 and EntLogM on its right. The output rows use entries 0, 1, 2, 4 and 6; entry 3
// has no row. The roles select how Forcage treats each row, and Pow5 has no role.
const TModeleDiag& TFrameDiag_Pmv::Modele()
{
    using E = TRegleEntree;
    using D = TDessinSortie;
    using S = TSourceDiag;
    using R = TRoleSortieDiag;
    static const TModeleDiag m{
        .objet = "FrameDiag_Pmv",
        .connecteur = "Pmv_Advanced.bmp",
        .nbTextes = 16,
        .textes = {
            {0, "Chevrons doubles ( << >> ) :"}, {1, "Chevrons droits ( >> ) :"}, {2, "Chevrons gauches ( << ) :"},
            {3, "Test du Panneau :"}, {4, "Puissance MAX :"}, {5, "Cellule J/N :"}, {6, "Pixels HS :"},
            {7, "Tension Int. :"}, {8, "Message"}, {9, "personnalisé"},
            {10, "Resultat du mode test \n sur le panneau du PMV"},
        },
        .codage = false,
        .desc = {.x = 5, .y = 10, .w = 221, .h = 106},
        .entrees = {.x = 5, .y = 130, .w = 366, .h = 86, .premiere = 40},
        .analog = {.x = 5, .y = 222, .w = 366, .h = 76, .premiere = 40},
        .sorties = {.x = 380, .y = 10, .w = 526, .h = 176},
        .logo = {230, 30},
        .image = {115, 436, 680, 216},
        .lignesEntrees = {
            {.nom = "Ent1", .groupe = 0, .rang = 0, .source = S::EntLog, .position = 1, .titre = 5,
             .regle = E::Active, .a = 1, .reperes = "Shp_Show_EntLog1 Shp_Show_EntLog1P Shp_Show_EntLogM"},
            {.nom = "Ent2", .groupe = 0, .rang = 1, .source = S::EntLog, .position = 0, .titre = 6,
             .regle = E::Active, .a = 0},
            {.nom = "EntAnal1", .groupe = 1, .rang = 0, .source = S::EntAnalog, .position = 0, .titre = 7,
             .regle = E::Volts, .a = 0},
        },
        .lignesSorties = {
            {.nom = "Pow1", .rang = 0, .position = 0, .titre = 0, .dessin = D::CO, .entree = 0, .index = 0,
             .role = R::ModePanneau},
            {.nom = "Pow2", .rang = 1, .position = 1, .titre = 1, .dessin = D::CO, .entree = 1, .index = 1,
             .role = R::ModePanneau},
            {.nom = "Pow3", .rang = 2, .position = 2, .titre = 2, .dessin = D::CO, .entree = 2, .index = 2,
             .role = R::ModePanneau},
            {.nom = "Pow4", .rang = 3, .position = 4, .titre = 3, .dessin = D::CO, .entree = 4, .index = 4,
             .role = R::TestPanneau},
            {.nom = "Pow5", .rang = 4, .position = 6, .titre = 4, .dessin = D::CO, .entree = 6, .index = 6},
        },
        .marqueurs = {
            "Shp_Show_EntLog1", "Shp_Show_EntLog1P", "Shp_Show_EntLogM",
        },
    };
    return m;
}

TFrameDiag_Pmv::TFrameDiag_Pmv(QWidget* parent) : TFrameDiagPuissance(parent, Modele())
{
    // Only the left-chevron title differs by language: no space before its colon.
    auto* forme = new TShape(this, TShape::Kind::RoundRect);
    forme->setObjectName(QStringLiteral("Shape1"));
    forme->setGeometry(40, 305, 831, 121);
    forme->SetPen(QColor(223, 75, 17), 12);
    forme->SetBrush(QColor());
    Shape1 = forme;
    LblPanneau = new QLabel(this);
    LblPanneau->setObjectName(QStringLiteral("LblPanneau"));
    LblPanneau->setGeometry(47, 315, 816, 101);
    LblPanneau->setAlignment(Qt::AlignCenter);
    LblPanneau->setAutoFillBackground(true);
    QPalette p = LblPanneau->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, QColor(241, 196, 0));
    LblPanneau->setPalette(p);
    // If the named font is missing, the style hint asks Qt for some monospace face. Every
    // animation frame is 16 characters wide.
    QFont f(QStringLiteral("Perfect DOS VGA 437 Win"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPixelSize(43);
    LblPanneau->setFont(f);
    forme->raise();

    // Only MajSpecifique starts the timer, and only while the reported mode is nonzero.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &TFrameDiag_Pmv::Timer1Timer);

    // The locate button of input 1 also restarts the animation's cycle.
    if (auto* b = Controle<QToolButton>(QStringLiteral("BtnShow_Ent1")))
        connect(b, &QToolButton::clicked, this, [this] { EtapePanneau = 0; });
}

// The base calls this at the end of every InitAffichage. MajAffichage also calls InitAffichage
// when the link or the module is gone, so that case stops the animation and blanks the panel too.
void TFrameDiag_Pmv::InitAffichageSpecifique()
{
    // Language 0 keeps the space before the colon; every other language gets the text without it.
    Textes.Set(2, 0, QStringLiteral("Chevrons gauches ( << ) :"));
    for (int l = 1; l < TextTable::kLanguages; ++l)
        Textes.Set(2, l, QStringLiteral("Chevrons gauches ( << ):"));
    // The base InitAffichage has already written this title, so it is set again here with the new
    // text.
    if (QLabel* t = Label(QStringLiteral("LblTitre_Pow3")))
        t->setText(Texte(2));
    ModePanneau = 0;
    Timer1->stop();
    LblPanneau->clear();
}

void TFrameDiag_Pmv::MajSpecifique(const std::uint8_t* d, const std::uint8_t*, const std::uint16_t*)
{
    auto F = [d](int e) { return d[e * 6 + 1] == 1; };
    // While this flag holds, the row's setup is called again on every update, with its title text
    // and its current name.
    if (F(4)) {
        // While the panel test runs the maximum-power row is not shown.
        Vue()->InitAffInfosSortie(Label(QStringLiteral("LblTitre_Pow5")), Texte(4), Label(QStringLiteral("LblNom_Pow5")),
                                  Label(QStringLiteral("LblNom_Pow5"))->text(),
                                  Controle<QWidget>(QStringLiteral("ShpEtat_Pow5")), Label(QStringLiteral("LblEtat_Pow5")),
                                  Bouton(QStringLiteral("BpOnOff_Pow5")));
    }
    // The first flag found wins, in the order entry 0, 1, 2, 4, 3. Worked example: entries 1 and 4
    // both on gives mode 2 (right chevrons), and the panel test only shows when entries 0 to 2 are
    // off.
    const std::uint8_t mode = F(0) ? 1 : F(1) ? 2 : F(2) ? 3 : F(4) ? 4 : F(3) ? 5 : 0;
    ModePanneau = mode;
    if (mode == 0) {
        Timer1->stop();
        LblPanneau->clear();
    } else if (!Timer1->isActive()) {
        Timer1->start();
    }
}

// One frame per tick. The double chevrons take 7 ticks per cycle. The right and left chevrons take
// 8. The test shows "TEST" for one tick, then a blank tick. The message shows text 8 for three
// ticks, text 9 for three, one blank tick, then a blank reset tick.
void TFrameDiag_Pmv::Timer1Timer()
{
    static const char* const kDoubles[7] = {"<<     <>     >>", "<     <<>>     >", "     <<  >>     ",
                                            "    <<    >>    ", "   <<      >>   ", "  <<        >>  ",
                                            " <<          >> "};
    static const char* const kDroits[8] = {">>      >>      ", " >>      >>     ", "  >>      >>    ",
                                           "   >>      >>   ", "    >>      >>  ", "     >>      >> ",
                                           "      >>      >>", ">      >>      >"};
    static const char* const kGauches[8] = {"      <<      <<", "     <<      << ", "    <<      <<  ",
                                            "   <<      <<   ", "  <<      <<    ", " <<      <<     ",
                                            "<<      <<      ", "<      <<      <"};
    // A mode outside 1 to 5 blanks the panel and rewinds the step.
    if (ModePanneau < 1 || ModePanneau > 5) {
        LblPanneau->clear();
        EtapePanneau = 0;
        return;
    }
    ++EtapePanneau;
    const int e = EtapePanneau;
    // Shows the closing frame and sets the step to 0, so the next tick is step 1 again.
    auto cloture = [this](const QString& texte) {
        LblPanneau->setText(texte);
        EtapePanneau = 0;
    };
    switch (ModePanneau) {
    case 1:
        if (e >= 1 && e <= 6)
            LblPanneau->setText(QString::fromLatin1(kDoubles[e - 1]));
        else
            cloture(QString::fromLatin1(kDoubles[6]));
        break;
    case 2:
        if (e >= 1 && e <= 7)
            LblPanneau->setText(QString::fromLatin1(kDroits[e - 1]));
        else
            cloture(QString::fromLatin1(kDroits[7]));
        break;
    case 3:
        if (e >= 1 && e <= 7)
            LblPanneau->setText(QString::fromLatin1(kGauches[e - 1]));
        else
            cloture(QString::fromLatin1(kGauches[7]));
        break;
    case 4:
        if (e == 1)
            LblPanneau->setText(QStringLiteral("      TEST      "));
        else
            cloture(QString());
        break;
    case 5:
        if (e >= 1 && e <= 3)
            LblPanneau->setText(Texte(8));
        else if (e >= 4 && e <= 6)
            LblPanneau->setText(Texte(9));
        else if (e == 7)
            LblPanneau->clear();
        else
            cloture(QString());
        break;
    }
}

// A reverse-button row (ligne < 0) has no line, so its role is Aucun and it takes neither extra
// step.
void TFrameDiag_Pmv::Forcage(int ligne, QObject* sender)
{
    // The display modes are outputs 0 to 4 (3, the custom message, has no row of its own):
    // one forced on or off stops the others.
    constexpr int kNbModes = 5;
    const TLigneSortieDiag* l = ligne >= 0 ? &modele_.lignesSorties[ligne] : nullptr;
    const TRoleSortieDiag role = l ? l->role : TRoleSortieDiag::Aucun;
    // Worked example: forcing Pow2 (index 1) sets the stop flags of modes 0, 2, 3 and 4 to 1
    // before the base forcing runs.
    if ((role == TRoleSortieDiag::ModePanneau || role == TRoleSortieDiag::TestPanneau) && arret_)
        for (int i = 0; i < kNbModes; ++i)
            if (i != l->index)
                arret_[i].store(1);
    TFrameDiagPuissance::Forcage(ligne, sender);
    // The prompt appears only when the base call has left the test output's stop flag at 0.
    if (role == TRoleSortieDiag::TestPanneau && arret_ && arret_[l->index].load() == 0)
        Prompt().Message(Texte(10).toUtf8().toStdString(), std::string(), PromptButtons::Ok, PromptIcon::None);
}
