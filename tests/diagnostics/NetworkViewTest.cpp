// The network view: slots filled from the configuration, the trunk centred, blinking
// overlays and the selection of a module by its picture.
#include "DiagFixture.h"

#include "Widgets.h"

#include <QLabel>

namespace {

// Each Vue owns its own diagnostic state and a network view wired to it, so a picture click writes
// VueReseau, VueModule and ModuleSelectionne in that state. The state is declared first, so it is
// built before the view and destroyed after it, and the three pointers stay valid for the whole
// life of the view.
struct Vue {
    TEtatDiagnostic etat;
    TFrameDiag_Reseau vue;
    Vue(TConfig_Etendu* config)
    {
        // The first argument is the language column; the last test walks it from 0 to 4 on fresh
        // views.
        vue.InitReseau(0, &etat.VueReseau, &etat.VueModule, &etat.ModuleSelectionne);
        vue.ConstruitReseau(config);
    }
    // Each lookup goes by object name and returns nullptr when no child of that type carries the
    // name.
    TShape* Stub(const char* n) { return vue.findChild<TShape*>(QString::fromLatin1(n)); }
    TImage* Img(const char* n) { return vue.findChild<TImage*>(QString::fromLatin1(n)); }
    QLabel* Lbl(const char* n) { return vue.findChild<QLabel*>(QString::fromLatin1(n)); }
};

} // namespace

// Unlike the DiagTest configurations, this one builds the configuration here and hands it straight
// to a bare view, with no window and no simulator link.
class NetworkView : public DiagTest {
protected:
    std::unique_ptr<TConfig_Etendu> Config(std::initializer_list<std::pair<int, int>> comptes,
                                           unsigned char maitre = 255)
    {
        // The fixture keeps the parameter map so that it lives as long as the test, since the
        // returned configuration is built on param.get().
        param = std::make_unique<TGestionParam>();
        EXPECT_TRUE(param->ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        auto c = std::make_unique<TConfig_Etendu>(param.get());
        TNbModules nb{};
        nb[0] = 24;
        for (auto [i, n] : comptes)
            nb[i] = static_cast<unsigned char>(n);
        EXPECT_TRUE(c->CreeConfiguration(nb, maitre));
        return c;
    }
    std::unique_ptr<TGestionParam> param;
};

TEST_F(NetworkView, OnlyTheMasterGivesATrunkCentredAroundItsStub)
{
    Image(QStringLiteral("Images/Diag/Morwen_Network.bmp"));
    Image(QStringLiteral("Images/Diag/ModulMissing.bmp"), 67, 67);
    auto c = Config({{NbMod_Morwen, 1}}, TypeMorwen);
    c->ArchiHard->GetModPui("Modul_0")->SetUserName("Camion");
    Vue v(c.get());
    EXPECT_EQ(v.vue.size(), QSize(910, 655));
    EXPECT_EQ(v.vue.LblTitre->text(), QStringLiteral("Diagnostic Réseau"));
    EXPECT_EQ(v.vue.LblDiagNonDispo->text(), QStringLiteral("DIAGNOSTIC RESEAU INDISPONIBLE"));
    TShape* tronc = v.vue.Shp_TroncI2C;
    TShape* stub = v.Stub("Shp_ModPui_0");
    // With one stub the trunk runs 50 pixels on each side of the 6-pixel stub. For a 910-wide
    // view, x = (910 - 106) / 2 = 402 and the stub sits at 452.
    EXPECT_EQ(tronc->width(), 50 + 6 + 50);
    EXPECT_EQ(tronc->x(), (910 - tronc->width()) / 2);
    EXPECT_EQ(stub->x(), tronc->x() + 50);
    EXPECT_FALSE(stub->isHidden());
    EXPECT_FALSE(v.Img("Img_ModPui_0")->isHidden());
    EXPECT_TRUE(v.Img("Img_ModPui_1")->isHidden());
    EXPECT_TRUE(v.Stub("Shp_ModPui_1")->isHidden());
    EXPECT_EQ(v.Lbl("Lbl_ModPui_0")->text(), QStringLiteral("Camion"));
    EXPECT_TRUE(v.Img("MImg_ModPui_0")->HasPicture());
    EXPECT_FALSE(v.Img("MImg_ModPui_1")->HasPicture());
    // Every control of a slot moved with the trunk, shown or not.
    EXPECT_EQ(v.Img("Img_ModPui_1")->x() - 252, stub->x() - 449);
}

TEST_F(NetworkView, SlotsFollowTheModulesAndTheTrunkEndsAtTheOuterStubs)
{
    Image(QStringLiteral("Images/Diag/Brakka_Network.bmp"));
    Image(QStringLiteral("Images/Diag/Kesta_Network.bmp"));
    Image(QStringLiteral("Images/Diag/IntAnemo_Network.bmp"));
    // Two power modules, a keypad, an Ostrel module and the anemometer, no heater; the
    // Ostrel module's picture is missing.
    auto c = Config({{NbMod_Brakka, 2}, {NbMod_Kesta, 1}, {NbMod_Ostrel, 1}, {NbMod_IntAnemo, 1}}, TypeBrakka);
    TModInt* anemo = nullptr;
    // The anemometer's identifier is not fixed, so the loop tries ModInt_0 to ModInt_12 and stops
    // at the first that exists.
    for (int n = 0; n <= 12 && !anemo; ++n)
        anemo = c->ArchiHard->GetModInt("ModInt_" + std::to_string(n));
    ASSERT_NE(anemo, nullptr);
    anemo->SetUserName("Vent");
    anemo->SetGenericName("Anemo");
    Vue v(c.get());
    EXPECT_FALSE(v.Img("Img_ModCde_0")->isHidden());
    EXPECT_TRUE(v.Img("Img_ModCde_1")->isHidden()); // no picture: neither shown nor clickable
    EXPECT_FALSE(v.Stub("Shp_ModCde_1")->isHidden());
    EXPECT_FALSE(v.Lbl("Lbl_ModCde_1")->isHidden());
    EXPECT_FALSE(v.Img("Img_ModPui_1")->isHidden());
    EXPECT_TRUE(v.Stub("Shp_IntChauff")->isHidden());
    // The anemometer's label takes the user name, though a generic name is set too. The heater
    // test below expects the opposite.
    EXPECT_EQ(v.Lbl("Lbl_IntAnemo")->text(), QStringLiteral("Vent")); // the anemometer's user name
    // Left end: the keypad-bus slot 1 stub; right end: the anemometer's stub.
    TShape* tronc = v.vue.Shp_TroncI2C;
    // The trunk starts 50 pixels left of the leftmost stub and ends 56 past the rightmost stub's
    // x, as in the single-stub case, and it stays centred.
    EXPECT_EQ(tronc->x(), v.Stub("Shp_ModCde_1")->x() - 50);
    EXPECT_EQ(tronc->x() + tronc->width(), v.Stub("Shp_IntAnemo")->x() + 56);
    EXPECT_EQ(tronc->x(), (910 - tronc->width()) / 2);
}

TEST_F(NetworkView, TheHeaterShowsItsGenericName)
{
    auto c = Config({{NbMod_Morwen, 1}, {NbMod_IntChauff, 1}}, TypeMorwen);
    for (int n = 0; n <= 12; ++n)
        if (TModInt* m = c->ArchiHard->GetModInt("ModInt_" + std::to_string(n))) {
            m->SetGenericName("Chauffage");
            m->SetUserName("Perso");
        }
    Vue v(c.get());
    EXPECT_EQ(v.Lbl("Lbl_IntChauff")->text(), QStringLiteral("Chauffage"));
    EXPECT_EQ(v.vue.Shp_TroncI2C->x() + v.vue.Shp_TroncI2C->width(), v.Stub("Shp_IntChauff")->x() + 56);
}

TEST_F(NetworkView, OverlaysBlinkForAbsentModulesAndEverythingWhileTheLinkIsDown)
{
    Image(QStringLiteral("Images/Diag/Morwen_Network.bmp"));
    Image(QStringLiteral("Images/Diag/ModulMissing.bmp"), 67, 67);
    auto c = Config({{NbMod_Morwen, 1}, {NbMod_Brakka, 1}}, TypeMorwen);
    Vue v(c.get());
    v.vue.show();
    // Each tick toggles PhaseCligno, as the assertion checks. When the view is already in the
    // wanted phase it ticks twice, so at least one tick always runs and the overlays are redrawn
    // for that phase.
    auto phase = [&v](bool on) {
        if (v.vue.PhaseCligno == on)
            v.vue.TimerClignoTimer();
        v.vue.TimerClignoTimer();
        ASSERT_EQ(v.vue.PhaseCligno, on);
    };
    // Link down: the text and every overlay.
    v.vue.MajAffichage(&v.etat.LiaisonOk, v.etat.PresenceModules);
    phase(true);
    EXPECT_TRUE(v.vue.LblDiagNonDispo->isVisible());
    EXPECT_TRUE(v.Img("MImg_ModPui_0")->isVisible());
    EXPECT_TRUE(v.Img("MImg_ModPui_1")->isVisible());
    phase(false);
    EXPECT_FALSE(v.vue.LblDiagNonDispo->isVisible());
    EXPECT_FALSE(v.Img("MImg_ModPui_0")->isVisible());

    // Link up, module 0 present, module 1 absent.
    v.etat.LiaisonOk = 1;
    v.etat.PresenceModules[0] = 1;
    v.vue.MajAffichage(&v.etat.LiaisonOk, v.etat.PresenceModules);
    phase(true);
    EXPECT_FALSE(v.vue.LblDiagNonDispo->isVisible());
    EXPECT_FALSE(v.Img("MImg_ModPui_0")->isVisible());
    EXPECT_TRUE(v.Img("MImg_ModPui_1")->isVisible());
    // The keypad-bus slots follow presence 5 and 6.
    EXPECT_TRUE(v.vue.CligneAbsent[TFrameDiag_Reseau::ModCde0]);
    v.etat.PresenceModules[5] = 1;
    v.vue.MajAffichage(&v.etat.LiaisonOk, v.etat.PresenceModules);
    EXPECT_FALSE(v.vue.CligneAbsent[TFrameDiag_Reseau::ModCde0]);
    EXPECT_TRUE(v.vue.CligneAbsent[TFrameDiag_Reseau::ModCde1]);
}

TEST_F(NetworkView, APictureClickSelectsItsSlotOnlyWhenTheWindowHasAFrameForIt)
{
    Image(QStringLiteral("Images/Diag/Brakka_Network.bmp"));
    Image(QStringLiteral("Images/Diag/Kesta_Network.bmp"));
    Image(QStringLiteral("Images/Diag/Halvek_Network.bmp"));
    auto c = Config({{NbMod_Brakka, 2}, {NbMod_Halvek, 2}, {NbMod_Kesta, 2}}, TypeBrakka);
    Vue v(c.get());
    v.vue.show();
    // ModuleDisponible decides which identifiers may be selected; only 3 and 6 are accepted here.
    std::vector<int> avecFrame = {3, 6};
    v.vue.ModuleDisponible = [&avecFrame](int id) {
        return std::find(avecFrame.begin(), avecFrame.end(), id) != avecFrame.end();
    };
    auto clic = [&v](const char* nom) {
        TImage* i = v.Img(nom);
        ASSERT_NE(i, nullptr);
        // A hidden picture would receive no click, so each click first asserts that its picture is
        // shown.
        ASSERT_TRUE(i->isVisible()) << nom;
        QTest::mouseClick(i, Qt::LeftButton, {}, QPoint(40, 40));
    };
    // Identifier 1 is refused, so the state keeps its starting values: network view 1, module view
    // 0, selection 0.
    clic("Img_ModPui_1"); // no frame: nothing changes
    EXPECT_EQ(v.etat.VueReseau.load(), 1);
    EXPECT_EQ(v.etat.VueModule.load(), 0);
    EXPECT_EQ(v.etat.ModuleSelectionne.load(), 0);
    clic("Img_ModPui_3");
    EXPECT_EQ(v.etat.ModuleSelectionne.load(), 3);
    EXPECT_EQ(v.etat.VueReseau.load(), 0);
    EXPECT_EQ(v.etat.VueModule.load(), 1);
    // Keypad-bus slot 1 selects identifier 6, the same number as its presence entry.
    clic("Img_ModCde_1");
    EXPECT_EQ(v.etat.ModuleSelectionne.load(), 6);
}

// The stubs reach up to the names: the stub must run under a name plate, not through its
// letters, in every slot and every language column.
TEST_F(NetworkView, StubsRunUnderTheNamesNotThroughThem)
{
    auto c = Config({{NbMod_Morwen, 1}, {NbMod_Brakka, 2}, {NbMod_Nerith, 1}, {NbMod_Velgan, 1}, {NbMod_Kesta, 1},
                     {NbMod_Quarnel, 1}, {NbMod_IntAnemo, 1}, {NbMod_IntChauff, 1}},
                    TypeMorwen);
    // Any pixel of this colour inside a name's rectangle is a piece of trunk or stub that the name
    // plate fails to cover.
    const QColor tronc(26, 79, 147);
    for (int langue = 0; langue < 5; ++langue) {
        SCOPED_TRACE(langue);
        TEtatDiagnostic etat;
        TFrameDiag_Reseau vue;
        vue.InitReseau(langue, &etat.VueReseau, &etat.VueModule, &etat.ModuleSelectionne);
        vue.ConstruitReseau(c.get());
        vue.show();
        const QImage image = vue.grab().toImage();
        int noms = 0;
        for (QLabel* nom : vue.findChildren<QLabel*>()) {
            // Only visible labels named Lbl_ count as names. Each name pairs with the shape named
            // Shp_ plus the same suffix.
            if (!nom->objectName().startsWith(QLatin1String("Lbl_")) || nom->isHidden())
                continue;
            ++noms;
            const QString n = nom->objectName();
            bool trouve = false;
            for (QWidget* stub : vue.findChildren<TShape*>())
                if (stub->objectName() == QStringLiteral("Shp_") + n.mid(4) && !stub->isHidden()
                    && stub->geometry().intersects(nom->geometry()))
                    trouve = true;
            EXPECT_TRUE(trouve) << n.toStdString() << ": no stub reaches this name";
            int bleus = 0;
            const QRect r = nom->geometry();
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (image.pixelColor(x, y) == tronc)
                        ++bleus;
            EXPECT_EQ(bleus, 0) << n.toStdString() << " " << nom->text().toStdString();
        }
        // The configuration holds nine modules (1 + 2 + 1 + 1 + 1 + 1 + 1 + 1), and each must show
        // one name in every language.
        EXPECT_EQ(noms, 9);
    }
}
