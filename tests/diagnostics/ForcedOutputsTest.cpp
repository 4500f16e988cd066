// Forcing outputs end to end: the real diagnostic window and the real Morwen frame against
// the simulator, so what the frame draws comes from the module's own status bytes.
#include "DiagFixture.h"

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
