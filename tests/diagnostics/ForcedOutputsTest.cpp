// Forcing outputs and lamps end to end: the real diagnostic window and the real Morwen and
// Quarnel frames against the simulator, so what a frame draws comes from the module's own
// status bytes.
#include "DiagFixture.h"

#include "App_dlgdiag_clavier.h"
#include "KeypadStageView.h"
#include "Widgets.h"

#include <QLabel>
#include <QPushButton>

namespace {

struct Rangee {
    const char* etat;   // state label
    const char* lampe;  // state lamp
    const char* bouton; // forcing button
    const char* requete; // the start request the click sends
};

} // namespace

// A forced output shows "ON" with a green lamp and offers the stop; a stopped one shows
// "OFF" and offers the start again. The input that shares the output's status entry stays
// inactive throughout. A 15 A output (row 1) and a 50 mA ground output (row 7) are drawn by
// different rules of the view.
TEST_F(DiagTest, AnOutputForcedInTheWindowShowsOnAndOffAgainWhenStopped)
{
    Image(QStringLiteral("Images/Diag/Morwen_Network.bmp"));
    sim.SetPresence("ONNNNNNNN");
    ASSERT_TRUE(Ouvre(Configuration({{NbMod_Morwen, 1}}, TypeMorwen)));
    TAPP_Dlg_Diagnostic& d = *fenetre;
    d.show();
    ASSERT_TRUE(Attend([&] { return d.Etat.LiaisonOk.load() == 1; }));
    QTest::mouseClick(d.FrameReseau->findChild<TImage*>(QStringLiteral("Img_ModPui_0")), Qt::LeftButton, {},
                      QPoint(50, 50));
    QWidget* frame = d.Frames[0];
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(Attend([&] { return frame->isVisible(); }));
    auto* entree = frame->findChild<QLabel*>(QStringLiteral("LblEtat_Ent1"));
    ASSERT_NE(entree, nullptr);

    for (const Rangee& r : {Rangee{"LblEtat_Pow1", "ShpEtat_Pow1", "BpOnOff_Pow1", "S0000"},
                            Rangee{"LblEtat_Pow7", "ShpEtat_Pow7", "BpOnOff_Pow7", "S0006"}}) {
        SCOPED_TRACE(r.etat);
        auto* etat = frame->findChild<QLabel*>(QLatin1String(r.etat));
        auto* lampe = frame->findChild<TShape*>(QLatin1String(r.lampe));
        auto* bouton = frame->findChild<QPushButton*>(QLatin1String(r.bouton));
        ASSERT_TRUE(etat && lampe && bouton);
        ASSERT_TRUE(Attend([&] { return etat->text() == QStringLiteral("OFF"); }));
        ASSERT_EQ(bouton->text(), QStringLiteral("Marche forcée"));

        QTest::mouseClick(bouton, Qt::LeftButton);
        ASSERT_TRUE(Attend([&] { return etat->text() == QStringLiteral("ON"); })) << etat->text().toStdString();
        EXPECT_GE(Compte(r.requete), 1u);
        EXPECT_TRUE(lampe->isVisible());
        EXPECT_EQ(lampe->BrushColor(), QColor(0, 128, 0));
        EXPECT_EQ(bouton->text(), QStringLiteral("Arrêt forcé"));
        EXPECT_EQ(entree->text(), QStringLiteral("Inactive"));

        ASSERT_TRUE(Attend([&] { return bouton->isEnabled(); }));
        QTest::mouseClick(bouton, Qt::LeftButton);
        ASSERT_TRUE(Attend([&] { return etat->text() == QStringLiteral("OFF"); })) << etat->text().toStdString();
        EXPECT_EQ(lampe->BrushColor(), QColor(255, 255, 255));
        EXPECT_EQ(bouton->text(), QStringLiteral("Marche forcée"));
        EXPECT_EQ(entree->text(), QStringLiteral("Inactive"));
    }
    ASSERT_TRUE(Quitte());
}

// A keypad lamp forced in the window shows lit in its colour, and off again when stopped:
// the simulated keypad reports its forced lamps as a power module its outputs. One lamp of
// each of the Quarnel's three state pages.
TEST_F(DiagTest, AKeypadLampForcedInTheWindowShowsLitAndOffAgainWhenStopped)
{
    Image(QStringLiteral("Images/Diag/Morwen_Network.bmp"));
    Image(QStringLiteral("Images/Diag/Quarnel_Network.bmp"));
    sim.SetPresence("ONNNNONNN");
    ASSERT_TRUE(Ouvre(Configuration({{NbMod_Morwen, 1}, {NbMod_Quarnel, 1}}, TypeMorwen)));
    TAPP_Dlg_Diagnostic& d = *fenetre;
    d.show();
    ASSERT_TRUE(Attend([&] { return d.Etat.LiaisonOk.load() == 1; }));
    QTest::mouseClick(d.FrameReseau->findChild<TImage*>(QStringLiteral("Img_ModCde_0")), Qt::LeftButton, {},
                      QPoint(50, 50));
    auto* frame = dynamic_cast<TFrameDiagClavier*>(d.Frames[5]);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(Attend([&] { return frame->isVisible(); }));

    struct Lampe {
        const char* forme;
        const char* surface;
        QColor couleur;
        const char* marche;
        const char* arret;
    };
    using Aspect = TKeypadStageView::Aspect;
    for (const Lampe& l : {Lampe{"ShpLed_BP5", "ImgShpLed_BP5", CouleursClavier::Vert, "S0504", "R0504"},
                           Lampe{"ShpLed_D1", "ImgShpLed_D1", CouleursClavier::RougePale, "S051A", "R051A"},
                           Lampe{"ShpLed_D15", "ImgShpLed_D15", CouleursClavier::RougePale, "S0528", "R0528"}}) {
        SCOPED_TRACE(l.forme);
        TShape* lampe = frame->Lampe(l.forme);
        auto* surface = frame->findChild<TImage*>(QLatin1String(l.surface));
        ASSERT_TRUE(lampe && surface);
        ASSERT_TRUE(Attend([&] { return TKeypadStageView::AspectDe(lampe) == Aspect::Eteint; }));

        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(3, 3));
        ASSERT_TRUE(Attend([&] { return TKeypadStageView::AspectDe(lampe) == Aspect::Allume; }));
        EXPECT_GE(Compte(l.marche), 1u);
        EXPECT_EQ(lampe->BrushColor(), l.couleur);

        QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(3, 3));
        ASSERT_TRUE(Attend([&] { return TKeypadStageView::AspectDe(lampe) == Aspect::Eteint; }));
        EXPECT_GE(Compte(l.arret), 1u);
    }
    ASSERT_TRUE(Quitte());
}
