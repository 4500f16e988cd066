// New-configuration wizard and master-module choice.
#include "PiloteModal.h"
#include "TAPP_Dlg_PrepaReseau.h"
#include "TApp_Dlg_ChoixMaitre.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QGuiApplication>
#include <QScreen>

namespace {

// Uses EXPECT instead of ASSERT, since ASSERT works only in functions returning void; a missing
// button is reported by its name and the null pointer is returned as it is.
QPushButton* Btn(QWidget& w, const QString& name)
{
    auto* b = w.findChild<QPushButton*>(name);
    EXPECT_NE(b, nullptr) << name.toStdString();
    return b;
}

// The button is looked up again before each click and must be enabled, so a click that a disabled
// button would swallow fails the test; a failure stops the remaining clicks.
void Clique(QWidget& w, const QString& name, int fois = 1)
{
    for (int i = 0; i < fois; ++i) {
        QPushButton* b = Btn(w, name);
        ASSERT_TRUE(b->isEnabled()) << name.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
}

// kPuissance lists the power-family rows whose plus and minus buttons are checked together;
// kClavier lists the keypad rows.
const char* const kPuissance[] = {"Morwen", "Brakka", "Velgan", "Nerith", "Halvek", "Zandor8", "Cavro", "Pmv"};
const char* const kClavier[] = {"Kesta", "Valmo", "Drenik", "Sorvel", "Quarnel", "Ostrel"};

struct Wizard : ::testing::Test {
    TAPP_Dlg_PrepaReseau dlg;
    // Counters are reset before each dialog is initialised with language 0, in the same order used
    // for every wizard in this file.
    void SetUp() override
    {
        dlg.RazCompteurs();
        dlg.InitPrepaReseau(0);
    }
    // The helpers build object names from a prefix and the row word, for example "BtnMore" +
    // "Kesta".
    bool Plus(const char* mot) { return Btn(dlg, QStringLiteral("BtnMore") + QLatin1String(mot))->isEnabled(); }
    bool Moins(const char* mot) { return Btn(dlg, QStringLiteral("BtnLess") + QLatin1String(mot))->isEnabled(); }
    QString Label(const char* mot) { return dlg.findChild<QLabel*>(QStringLiteral("Txt") + QLatin1String(mot))->text(); }
    bool Ok() { return Btn(dlg, QStringLiteral("BtnValid"))->isEnabled(); }
};

TEST_F(Wizard, FreshWizardShows12VAndNoCounts)
{
    EXPECT_EQ(dlg.size(), QSize(783, 648));
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("QTR 2007 - Paramétrage"));
    EXPECT_TRUE(dlg.findChild<QRadioButton*>("Btn12V")->isChecked());
    // NbModules[0] holds the supply voltage, 12 here and 24 after the switch in
    // VoltageSwitchDropsHalvek.
    EXPECT_EQ(dlg.NbModules[0], 12);
    EXPECT_FALSE(Ok());
    EXPECT_FALSE(Btn(dlg, "BtnCancel")->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.findChild<QLabel*>("TxtRuvio")->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.findChild<QLabel*>("TxtHalvek")->isVisibleTo(&dlg));
    for (const char* m : kPuissance)
        EXPECT_FALSE(Moins(m)) << m;
    EXPECT_EQ(Label("Morwen"), QStringLiteral("Morwen : 0"));
    EXPECT_EQ(Label("IntAnemo"), QString::fromUtf8("Interface Anémométrique : 0"));
}

TEST_F(Wizard, PowerFamilyOfFiveDisablesEveryPowerPlus)
{
    // Four Morwen and one Zandor8 make five, the power family's maximum, so every power plus is
    // disabled while the keypad side stays open.
    Clique(dlg, "BtnMoreMorwen", 4);
    Clique(dlg, "BtnMoreZandor8");
    for (const char* m : kPuissance)
        EXPECT_FALSE(Plus(m)) << m;
    EXPECT_TRUE(Plus("Kesta"));
    EXPECT_TRUE(Ok());
    // Removing one gives room back to the rows below their maxima.
    Clique(dlg, "BtnLessZandor8");
    EXPECT_FALSE(Plus("Morwen")); // at its own maximum of 4
    for (const char* m : {"Brakka", "Velgan", "Nerith", "Halvek", "Zandor8", "Cavro", "Pmv"})
        EXPECT_TRUE(Plus(m)) << m;
    EXPECT_EQ(dlg.NbModules[1], 4);
    EXPECT_EQ(dlg.NbModules[8], 0);
}

TEST_F(Wizard, TessalMaximumAndMasterRule)
{
    // Zandor8 stops at 3, and its label writes the model as "Zandor 8".
    Clique(dlg, "BtnMoreZandor8", 3);
    EXPECT_EQ(Label("Zandor8"), QStringLiteral("Zandor 8 : 3"));
    EXPECT_FALSE(Plus("Zandor8"));
    EXPECT_EQ(dlg.NbModules[8], 3);
    // Only non-master models: OK stays disabled.
    Clique(dlg, "BtnMorePmv");
    Clique(dlg, "BtnMoreKesta");
    Clique(dlg, "BtnMoreOstrel");
    Clique(dlg, "BtnMoreIntAnemo");
    EXPECT_FALSE(Ok());
    Clique(dlg, "BtnMoreNerith");
    EXPECT_TRUE(Ok());
}

TEST_F(Wizard, OnlyOneTessalLeavesOkDisabled)
{
    // One Zandor8 alone does not enable OK; adding one Morwen does.
    Clique(dlg, "BtnMoreZandor8");
    EXPECT_FALSE(Ok());
    Clique(dlg, "BtnMoreMorwen");
    EXPECT_TRUE(Ok());
}

TEST_F(Wizard, BrakkaAndVelganShareTwoPlaces)
{
    // One Brakka and one Velgan fill their shared two places, blocking both plus buttons while
    // Morwen can still grow.
    Clique(dlg, "BtnMoreBrakka");
    EXPECT_TRUE(Plus("Velgan"));
    Clique(dlg, "BtnMoreVelgan");
    EXPECT_FALSE(Plus("Brakka"));
    EXPECT_FALSE(Plus("Velgan"));
    EXPECT_TRUE(Plus("Morwen"));
}

TEST_F(Wizard, KeypadSideOfTwo)
{
    // One Kesta and one Ostrel fill the keypad side, so every keypad plus is disabled, but
    // IntChauff can still grow.
    Clique(dlg, "BtnMoreKesta");
    Clique(dlg, "BtnMoreOstrel");
    for (const char* m : kClavier)
        EXPECT_FALSE(Plus(m)) << m;
    EXPECT_TRUE(Plus("IntChauff"));
    EXPECT_EQ(Label("Kesta"), QStringLiteral("6 touches : 1"));
}

TEST_F(Wizard, VoltageSwitchDropsHalvek)
{
    Clique(dlg, "BtnMoreHalvek", 2);
    EXPECT_EQ(dlg.NbModules[5], 2);
    // Switching to 24 V zeroes the Halvek count and hides its row; with nothing else counted, OK
    // turns disabled.
    QTest::mouseClick(dlg.findChild<QRadioButton*>("Btn24V"), Qt::LeftButton);
    EXPECT_EQ(dlg.NbModules[0], 24);
    EXPECT_EQ(dlg.NbModules[5], 0);
    EXPECT_FALSE(dlg.findChild<QLabel*>("TxtHalvek")->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.findChild<QLabel*>("TxtRuvio")->isVisibleTo(&dlg));
    EXPECT_FALSE(Ok());
    // Back at 12 V the Halvek row returns at 0, with its minus disabled.
    QTest::mouseClick(dlg.findChild<QRadioButton*>("Btn12V"), Qt::LeftButton);
    EXPECT_EQ(dlg.NbModules[0], 12);
    EXPECT_TRUE(dlg.findChild<QLabel*>("TxtHalvek")->isVisibleTo(&dlg));
    EXPECT_EQ(Label("Halvek"), QStringLiteral("Halvek : 0"));
    EXPECT_FALSE(Moins("Halvek"));
}

TEST_F(Wizard, OkAcceptsAndCloseCancels)
{
    Clique(dlg, "BtnMoreMorwen");
    {
        // Each PiloteModal sits in its own block, so it is destroyed before the next exec; its
        // step runs once exec shows the dialog.
        PiloteModal pilote({[&](QWidget* w) {
            ASSERT_EQ(w, &dlg);
            QTest::mouseClick(Btn(dlg, "BtnValid"), Qt::LeftButton);
            EXPECT_FALSE(dlg.isVisible());
        }});
        EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    }
    TAPP_Dlg_PrepaReseau other;
    other.RazCompteurs();
    other.InitPrepaReseau(7); // a language outside 0..4 reads the last column
    {
        PiloteModal pilote({[&](QWidget* w) {
            ASSERT_EQ(w, &other);
            other.close();
            EXPECT_FALSE(other.isVisible());
        }});
        EXPECT_EQ(other.exec(), QDialog::Rejected);
    }
    EXPECT_EQ(other.findChild<QLabel*>("TxtModPui")->text(), QStringLiteral("Modules de puissance (MAX = 5) :"));
}

TEST_F(Wizard, EveryLabelShowsItsWholeTextWithItsCount)
{
    // The longest texts at a two-digit count still fit their labels, and no label runs
    // past the window or into the next column's picture.
    for (QLabel* l : dlg.findChildren<QLabel*>()) {
        // Only the count labels are checked: names not starting with "Txt", the "TxtMod" headings
        // and TxtTensionAlim are skipped.
        if (!l->objectName().startsWith(QStringLiteral("Txt")) || l->objectName().startsWith(QStringLiteral("TxtMod"))
            || l->objectName() == QStringLiteral("TxtTensionAlim"))
            continue;
        // The count part is replaced by a two-digit one, for example "Morwen : 0" becomes "Morwen
        // " + ": 10" = "Morwen : 10".
        const QString texte = l->text().section(QLatin1Char(':'), 0, 0) + QStringLiteral(": 10");
        EXPECT_LE(l->fontMetrics().horizontalAdvance(texte), l->width()) << l->objectName().toStdString();
        EXPECT_LE(l->geometry().right(), dlg.width() - 1) << l->objectName().toStdString();
        for (QLabel* img : dlg.findChildren<QLabel*>()) {
            // Every "Img" picture except ImgBatterie must not overlap the label.
            if (img->objectName().startsWith(QStringLiteral("Img")) && img->objectName() != QStringLiteral("ImgBatterie")) {
                EXPECT_FALSE(l->geometry().intersects(img->geometry()))
                    << l->objectName().toStdString() << " " << img->objectName().toStdString();
            }
        }
    }
}

// Starts from zero with 12 at index 0, as at 12 V, then sets each index/count pair; a repeated
// index keeps its last count.
TNbModules Compte(std::initializer_list<std::pair<int, int>> counts)
{
    TNbModules nb{};
    nb[0] = 12;
    for (auto [i, n] : counts)
        nb[i] = static_cast<unsigned char>(n);
    return nb;
}

TEST(ChoixMaitre, NoQuestionForOneMasterModel)
{
    TApp_Dlg_ChoixMaitre dlg;
    // Four Morwen and one Zandor8 leave a single master model, so there is no choice to make:
    // GetTypeMaitre gives 255 and no radio rows are built.
    dlg.InitChoixMaitre(0, Compte({{1, 4}, {8, 1}}));
    EXPECT_FALSE(dlg.ChoixNecessaire());
    EXPECT_EQ(dlg.GetTypeMaitre(), 255);
    EXPECT_EQ(dlg.findChild<QRadioButton*>("Chk_0"), nullptr);
}

TEST(ChoixMaitre, HalvekAndBrakkaGiveTwoRowsHalvekFirst)
{
    TApp_Dlg_ChoixMaitre dlg;
    // Index 2 is Brakka and index 5 is Halvek; the rows come out with Halvek first, and row 0
    // starts checked.
    dlg.InitChoixMaitre(0, Compte({{2, 1}, {5, 1}}));
    ASSERT_TRUE(dlg.ChoixNecessaire());
    EXPECT_EQ(dlg.height(), 310);
    EXPECT_EQ(dlg.width(), 826);
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("QTR 2009 - Création de la configuration"));
    auto* chk0 = dlg.findChild<QRadioButton*>("Chk_0");
    auto* chk1 = dlg.findChild<QRadioButton*>("Chk_1");
    ASSERT_TRUE(chk0 && chk1);
    EXPECT_EQ(dlg.findChild<QRadioButton*>("Chk_2"), nullptr);
    EXPECT_TRUE(chk0->isChecked());
    EXPECT_EQ(chk1->geometry(), QRect(5, 225, 17, 17));
    EXPECT_EQ(dlg.findChild<QLabel*>("LblName_0")->text(), QStringLiteral("Halvek"));
    EXPECT_EQ(dlg.findChild<QLabel*>("LblName_1")->text(), QStringLiteral("Brakka"));
    EXPECT_EQ(dlg.findChild<QLabel*>("LblSlave_1")->text(),
              QString::fromUtf8("- 4 sorties commandées, permanentes ou défilantes\n- 10 sorties défilantes"));
    EXPECT_EQ(dlg.GetTypeMaitre(), 15);

    auto couleur = [&](const char* n) { return dlg.findChild<QLabel*>(n)->palette().color(QPalette::WindowText); };
    // The checked row shows its master text in a colour different from its slave text; the other
    // row's master text takes the slave colour.
    EXPECT_NE(couleur("LblMaster_0"), couleur("LblSlave_0"));
    EXPECT_EQ(couleur("LblMaster_0"), couleur("LblSlave_1"));

    // Selecting row 1 moves the highlight: its master text leaves the slave colour, and
    // GetTypeMaitre changes from 15 to 12.
    QTest::mouseClick(chk1, Qt::LeftButton);
    EXPECT_EQ(dlg.GetTypeMaitre(), 12);
    EXPECT_EQ(couleur("LblMaster_1"), couleur("LblSlave_0"));
    EXPECT_NE(couleur("LblMaster_1"), couleur("LblMaster_0"));

    // Closing without OK answers Cancel.
    PiloteModal pilote({[&](QWidget* w) {
        ASSERT_EQ(w, &dlg);
        dlg.close();
        EXPECT_FALSE(dlg.isVisible());
    }});
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
}

TEST(ChoixMaitre, FeatureTextsFitTheirLabels)
{
    TApp_Dlg_ChoixMaitre dlg;
    dlg.InitChoixMaitre(0, Compte({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
    // Word-wrapped labels are measured as one block at the label's width; the others are measured
    // line by line, and their line count times lineSpacing must fit the height.
    auto tient = [](const QLabel* l) {
        const QFontMetrics fm = l->fontMetrics();
        if (l->wordWrap())
            return fm.boundingRect(QRect(0, 0, l->width(), 0), Qt::TextWordWrap, l->text()).height() <= l->height();
        const QStringList lignes = l->text().split(QLatin1Char('\n'));
        for (const QString& t : lignes)
            if (fm.horizontalAdvance(t) > l->width())
                return false;
        return lignes.size() * fm.lineSpacing() <= l->height();
    };
    for (int i = 0; i < 5; ++i)
        for (const char* prefixe : {"LblMaster_", "LblSlave_"}) {
            auto* l = dlg.findChild<QLabel*>(QLatin1String(prefixe) + QString::number(i));
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->size(), QSize(246, 66));
            EXPECT_TRUE(tient(l)) << prefixe << i << ": " << l->text().toStdString();
        }
}

TEST(ChoixMaitre, AllFiveModelsInTheirOrder)
{
    TApp_Dlg_ChoixMaitre dlg;
    // Language 2 with all five models gives a 550-high dialog, with the rows in the order of
    // `noms`.
    dlg.InitChoixMaitre(2, Compte({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
    EXPECT_EQ(dlg.height(), 550);
    const char* noms[] = {"Morwen", "Halvek", "Nerith", "Brakka", "Velgan"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("LblName_%1").arg(i))->text(), QLatin1String(noms[i]));
    EXPECT_EQ(dlg.GetTypeMaitre(), 10);
    // A row's picture selects the row as its radio button does.
    QObject image;
    // A sender object named "Img_4" makes ImageLigneClick select row 4, which moves the check from
    // Chk_0 to Chk_4 and GetTypeMaitre from 10 to 13.
    image.setObjectName("Img_4");
    dlg.ImageLigneClick(&image);
    EXPECT_TRUE(dlg.findChild<QRadioButton*>("Chk_4")->isChecked());
    EXPECT_FALSE(dlg.findChild<QRadioButton*>("Chk_0")->isChecked());
    EXPECT_EQ(dlg.GetTypeMaitre(), 13);
    dlg.ImageLigneClick(nullptr); // a sender without a row number changes nothing
    EXPECT_EQ(dlg.GetTypeMaitre(), 13);
}

} // namespace

// Both open from an editor window that is not shown yet: they must stand centred on the
// screen, not on that window (pos() is where the window manager puts the frame).
TEST(WizardPlace, WizardAndMasterChoiceOpenCentredOnTheScreen)
{
    QScreen* ecran = QGuiApplication::primaryScreen();
    ASSERT_NE(ecran, nullptr);
    QWidget editeur;
    // The editor is placed near the screen's top-left corner and never shown, so centring on it
    // would give a position different from the screen's centre.
    editeur.setGeometry(ecran->availableGeometry().left() + 5, ecran->availableGeometry().top() + 5, 1200, 900);

    TAPP_Dlg_PrepaReseau assistant(&editeur);
    assistant.RazCompteurs();
    assistant.InitPrepaReseau(0);
    assistant.show();
    // The check needs exact equality between the window's centre and the centre of the available
    // screen area.
    EXPECT_EQ(assistant.pos() + assistant.rect().center(), ecran->availableGeometry().center());
    assistant.hide();

    TNbModules nb{};
    // Two master models make the choice necessary, so the master-choice dialog is built and can be
    // shown.
    nb[1] = 1; // Morwen
    nb[2] = 1; // Brakka
    TApp_Dlg_ChoixMaitre maitre(&editeur);
    maitre.InitChoixMaitre(0, nb);
    ASSERT_TRUE(maitre.ChoixNecessaire());
    maitre.show();
    EXPECT_EQ(maitre.pos() + maitre.rect().center(), ecran->availableGeometry().center());
}
