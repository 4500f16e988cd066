// The running-light sequence editor: its core rules on their own, then the real window.
#include "App_Dlg_Rename.h"
#include "App_dlg_configdefil.h"
#include "PiloteModal.h"
#include "Pl_InOut.h"
#include "Pl_ModPui.h"
#include "Pl_noyaudefil.h"
#include "Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A power module with outputs at every position 0..31, those listed in scrolling mode.
std::unique_ptr<TModPui> Module(std::initializer_list<int> defilantes, std::initializer_list<int> absentes = {})
{
    // The caller owns the module through the returned pointer. Each output is created against
    // m.get() with its position given twice and named "S" plus the number, so position 17 gives
    // "S17".
    auto m = std::make_unique<TModPui>(nullptr, "Modul_1");
    for (int p = 0; p < 32; ++p) {
        // A position listed in absentes gets no output at all. MissingChannelOutputIsNeverUsed
        // uses this to leave channel 9 without its output.
        if (std::find(absentes.begin(), absentes.end(), p) != absentes.end())
            continue;
        TSortie* s = CreeSortie(TIoInit{m.get(), p, p, "S" + std::to_string(p)});
        // Only the listed positions are switched to ModeDef. The dialog takes exactly these as its
        // grid columns: Module({2, 17, 25}) gives Colonnes() {2, 17, 25}.
        if (std::find(defilantes.begin(), defilantes.end(), p) != defilantes.end())
            s->SetMode(ModeDef);
    }
    return m;
}

// There are six channel positions, passed with the count 6 to both ChargeDefilements and
// SauveDefilements. The first sequence is saved on output 8 and the next ones follow in order.
const unsigned char kCanaux[] = {8, 9, 10, 11, 12, 13};

} // namespace

TEST(NoyauDefil, PatternPlacesEachColumnAtItsOutputsCharacter)
{
    // The pattern is 24 characters, and the core chooses each column's character. The expectations
    // below put output 2 at index 2, output 17 at index 9 and output 25 at index 23.
    TNoyauDefil n({2, 17, 25});
    // AjouteEtape reports whether a step was added; it refuses once 64 steps exist.
    ASSERT_TRUE(n.AjouteEtape());
    n.SetAllume(0, 1, true); // output 17
    EXPECT_EQ(n.Motif(0), "000000000100000000000000");
    n.SetAllume(0, 2, true); // output 25, last character
    n.SetAllume(0, 0, true); // output 2
    EXPECT_EQ(n.Motif(0), "001000000100000000000001");
}

TEST(NoyauDefil, EndMarkerEndsTheSavedStepsAndTheStartTimes)
{
    TNoyauDefil n({0});
    for (int k = 0; k < 4; ++k)
        n.AjouteEtape();
    // A duration of 0 is the end marker. With durations 3, 2, 0, 5, the start times are the
    // running sums before the marker: Debuts()[1] = 3, Debuts()[2] = 3 + 2 = 5. Everything from
    // the marker on reads 0.
    n.SetDuree(0, 3);
    n.SetDuree(1, 2);
    n.SetDuree(2, 0); // "Fin"
    n.SetDuree(3, 5);
    EXPECT_EQ(n.NbEtapesUtiles(), 2);
    EXPECT_EQ(n.Debuts()[1], 3);
    EXPECT_EQ(n.Debuts()[2], 5);
    EXPECT_EQ(n.Debuts()[3], 0);
    EXPECT_EQ(n.Debuts()[4], 0); // never a stale start time after the marker
    EXPECT_TRUE(n.ApresFin(3));

    TDefilement d(nullptr, "Defil_8");
    // Sauve writes only the steps before the marker, here two, so GetEtape(2) stays null.
    n.Sauve(&d);
    EXPECT_EQ(d.GetNbEtapes(), 2);
    ASSERT_NE(d.GetEtape(1), nullptr);
    EXPECT_EQ(d.GetEtape(1)->GetTiming(), 2);
    EXPECT_EQ(d.GetEtape(2), nullptr);

    // Choosing a duration again brings the later steps back with theirs.
    n.SetDuree(2, 1);
    EXPECT_EQ(n.NbEtapesUtiles(), 4);
    // With durations 3, 2, 1, 5, the start after the fourth step is 3 + 2 + 1 + 5 = 11.
    EXPECT_EQ(n.Debuts()[4], 11);
}

TEST(NoyauDefil, LoadTakesStepsPresentInOrderAndBoundsDurations)
{
    TDefilement d(nullptr, "Defil_8");
    d.AjouteEtape(0, "100000000000000000000000", 2);
    d.AjouteEtape(2, "010000000000000000000000", 300); // gap at 1, duration past the maximum
    d.AjouteEtape(3, "1", 0);                          // short pattern, stored duration 0
    TNoyauDefil n({0, 1});
    // Charge keeps the stored steps in index order and closes the gap: stored index 2 becomes step
    // 1 and index 3 becomes step 2. A stored 300 is clamped to 128. The short pattern "1" lights
    // only its first character.
    n.Charge(&d);
    ASSERT_EQ(n.NbEtapes(), 3);
    EXPECT_TRUE(n.Allume(0, 0));
    EXPECT_FALSE(n.Allume(0, 1));
    EXPECT_TRUE(n.Allume(1, 1));
    EXPECT_EQ(n.Duree(1), 128);
    EXPECT_EQ(n.Duree(2), 0);
    // The stored 0 on step 2 acts as the end marker, so only two steps are useful.
    EXPECT_EQ(n.NbEtapesUtiles(), 2);
}

TEST(NoyauDefil, StepsReadAreSavedWholeUntilADurationIsChosen)
{
    TDefilement d(nullptr, "Defil_8");
    d.AjouteEtape(0, "100000000000000000000000", 3);
    d.AjouteEtape(1, "010000000000000000000000", 0);
    d.AjouteEtape(2, "110000000000000000000000", 5);
    TNoyauDefil n({0, 1});
    n.Charge(&d);
    EXPECT_EQ(n.Duree(1), 0); // shown as "Fin"
    // Loaded durations are kept as read, so the stored 0 on step 1 already cuts the simulation to
    // one step.
    EXPECT_EQ(n.NbEtapesUtiles(), 1) << "the simulation stops at the stored 0";
    // Sauve still writes all three loaded steps, with their patterns and timings unchanged, as the
    // loop below checks.
    EXPECT_EQ(n.NbEtapesSauvees(), 3);
    TDefilement copie(nullptr, "Defil_8");
    n.Sauve(&copie);
    ASSERT_EQ(copie.GetNbEtapes(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(copie.GetEtape(k)->GetSequence(), d.GetEtape(k)->GetSequence()) << k;
        EXPECT_EQ(copie.GetEtape(k)->GetTiming(), d.GetEtape(k)->GetTiming()) << k;
    }
    // Once a duration is chosen, "Fin" ends the saved steps as it does for the user's own.
    n.SetDuree(2, 5);
    EXPECT_EQ(n.NbEtapesSauvees(), 1);
    TNoyauDefil ajout({0});
    ajout.Charge(&d);
    // Adding a step counts as a change in the same way: the stored 0 on step 1 then limits the
    // saved steps to one.
    ajout.AjouteEtape();
    EXPECT_EQ(ajout.NbEtapesSauvees(), 1);
}

TEST(NoyauDefil, AtMostSixtyFourSteps)
{
    TDefilement d(nullptr, "Defil_8");
    for (int k = 0; k < 70; ++k)
        d.AjouteEtape(k, std::string(24, '0'), 1);
    TNoyauDefil n({0});
    // Of the 70 stored steps only the first 64 are loaded, and AjouteEtape then refuses a 65th.
    n.Charge(&d);
    EXPECT_EQ(n.NbEtapes(), 64);
    EXPECT_FALSE(n.AjouteEtape());
}

TEST(NoyauDefil, SimulationShowsEachStepForItsDurationThenLoops)
{
    TNoyauDefil n({0});
    n.AjouteEtape();
    n.AjouteEtape();
    n.SetDuree(0, 2);
    n.SetDuree(1, 1);
    n.DemarreSimulation();
    std::vector<int> vus;
    // Each tic returns the index of a step that starts on it, or -1 while the current step goes
    // on. With durations 2 and 1 the tics give 0, -1, 1, then loop back to 0.
    for (int t = 0; t < 7; ++t)
        vus.push_back(n.TicSimulation());
    EXPECT_EQ(vus, (std::vector<int>{0, -1, 1, 0, -1, 1, 0}));

    TNoyauDefil vide({0});
    vide.DemarreSimulation();
    // A core with no steps answers 0 on every tic.
    EXPECT_EQ(vide.TicSimulation(), 0);
    EXPECT_EQ(vide.TicSimulation(), 0);
}

class ConfigDefil : public ::testing::Test {
protected:
    template <class T>
    T* Trouve(QObject* parent, const QString& nom)
    {
        // When the child is missing, a non-fatal failure naming the object is recorded and null is
        // returned.
        T* w = parent->findChild<T*>(nom);
        EXPECT_NE(w, nullptr) << nom.toStdString();
        return w;
    }
    void Clique(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    void ChoisitDuree(TAPP_Defil* d, int k, int item)
    {
        auto* combo = Trouve<QComboBox>(d->Grille(), QStringLiteral("Combo_%1").arg(k));
        // setCurrentIndex by itself does not emit activated, so the signal is emitted here to run
        // the dialog's handler as a user's choice would.
        combo->setCurrentIndex(item);
        emit combo->activated(item);
    }
};

// The name label asks for a double-click: a double-click opens the rename dialog once and
// leaves it open, wherever the dialog comes up (the second click must not land in it); a
// single click opens it as well.
TEST_F(ConfigDefil, DoubleClickOnTheNameOpensTheRenameDialogAndLeavesItOpen)
{
    auto m = Module({0, 1, 2, 3, 4});
    TAPP_ConfigDefil dlg(nullptr);
    dlg.InitDialogue(0);
    ASSERT_TRUE(dlg.ChargeDefilements(m.get(), kCanaux, 6));
    // A sequence must exist before the name label can be renamed.
    Clique(dlg.BtnAddDefil);
    ASSERT_EQ(dlg.LabelCurrentDefil->toolTip(), QStringLiteral("Double-cliquer pour personnaliser le nom"));
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // One global point is computed once, so all four button events aim at the same screen spot
    // whichever window is on top.
    const QPoint ecran = dlg.LabelCurrentDefil->mapToGlobal(dlg.LabelCurrentDefil->rect().center());

    // The rename dialogs that came up; any after the first is one too many, closed at once.
    std::vector<QPointer<TAPP_Dlg_Rename>> ouverts;
    // Polling every millisecond catches each rename dialog that becomes the active modal widget.
    // QPointer entries turn null if a dialog is destroyed.
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] {
        auto* r = qobject_cast<TAPP_Dlg_Rename*>(QApplication::activeModalWidget());
        if (r != nullptr && std::find(ouverts.begin(), ouverts.end(), r) == ouverts.end()) {
            ouverts.emplace_back(r);
            if (ouverts.size() > 1)
                r->reject();
        }
    });
    guet.start(1);

    // Each button event goes where the window system sends it: to the window under the
    // pointer, the rename dialog once it is there.
    auto envoie = [&](QEvent::Type type, Qt::MouseButtons boutons, int instant) {
        QWidget* cible = &dlg;
        if (auto* r = qobject_cast<TAPP_Dlg_Rename*>(QApplication::activeModalWidget());
            r != nullptr && r->isVisible() && r->geometry().contains(ecran))
            cible = r;
        // The timestamps are passed explicitly: the second press comes 90 ms after the first,
        // which Qt measures against its double-click interval.
        qt_handleMouseEvent(cible->windowHandle(), cible->mapFromGlobal(ecran), ecran, boutons, Qt::LeftButton, type,
                            Qt::NoModifier, instant);
    };
    // A fixed, large base instant keeps the four events in order.
    const int t0 = 1000000;
    bool relache = false;
    std::vector<std::function<void()>> pas = {
        [&] { envoie(QEvent::MouseButtonPress, Qt::LeftButton, t0); },
        [&] { envoie(QEvent::MouseButtonRelease, Qt::NoButton, t0 + 40); },
        [&] { envoie(QEvent::MouseButtonPress, Qt::LeftButton, t0 + 90); },
        [&] {
            envoie(QEvent::MouseButtonRelease, Qt::NoButton, t0 + 130);
            relache = true;
        },
    };
    // The dialog the double-click opened is left alone until the last button is released;
    // then whether it is still open is noted, and it is closed.
    bool ouvertApres = false;
    PiloteModal renomme({[&](QWidget* w) {
        auto* r = qobject_cast<TAPP_Dlg_Rename*>(w);
        ASSERT_NE(r, nullptr) << w->metaObject()->className();
        // This handler runs inside the dialog's modal loop, so waiting here lets the remaining
        // steps fire from their timers with the dialog shown.
        ASSERT_TRUE(QTest::qWaitFor([&] { return relache; }, 5000)) << "the clicks stopped with the dialog up";
        ouvertApres = r->isVisible();
        r->reject();
    }});
    // One timer per step, the next one set before the step runs: a step may wait in a
    // dialog's event loop, where a running timer does not fire again.
    size_t prochain = 0;
    std::function<void()> lance = [&] {
        if (prochain >= pas.size())
            return;
        // The index is taken and advanced before the step runs, so a lance called again from a
        // nested event loop moves on to the next step instead of repeating this one.
        const size_t i = prochain++;
        QTimer::singleShot(5, lance);
        pas[i]();
    };
    QTimer::singleShot(5, lance);
    ASSERT_TRUE(QTest::qWaitFor([&] { return relache; }, 5000));
    // Faits counts the dialogs the driver handled; exactly one means the double-click opened the
    // dialog once.
    EXPECT_EQ(renomme.Faits(), 1u);
    EXPECT_TRUE(ouvertApres);
    // Waiting past the double-click interval gives any late second dialog time to appear and be
    // counted by guet.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    EXPECT_EQ(ouverts.size(), 1u);
    guet.stop();

    // A single click opens it too; a name given there shows on the label.
    PiloteModal pilote({[](QWidget* w) {
        auto* r = qobject_cast<TAPP_Dlg_Rename*>(w);
        ASSERT_NE(r, nullptr);
        r->findChild<QLineEdit*>(QStringLiteral("Edit"))->setText(QStringLiteral("FEUX"));
        // BtnOkClick takes the text typed in "Edit" and closes the dialog; the label then shows
        // the new name.
        r->BtnOkClick();
        EXPECT_FALSE(r->isVisible());
    }});
    QTest::mouseClick(dlg.LabelCurrentDefil, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pilote.Faits() == 1u; }, 5000)) << "no rename dialog";
    EXPECT_EQ(dlg.DefilActuel()->Nom, QStringLiteral("FEUX"));
}

TEST_F(ConfigDefil, ColumnsWidthAndTheSavedSequence)
{
    auto m = Module({2, 17, 25});
    // Clearing the user label of output 8 lets the test check that saving writes the sequence's
    // name there.
    m->GetSortie(8)->SetUserLabel("");
    TAPP_ConfigDefil dlg(nullptr);
    dlg.InitDialogue(0);
    ASSERT_TRUE(dlg.ChargeDefilements(m.get(), kCanaux, 6));
    EXPECT_EQ(dlg.Colonnes(), (std::vector<unsigned char>{2, 17, 25}));
    EXPECT_EQ(dlg.width(), 363);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("QTR 2009 - Configuration des défilements"));
    // Simulation stays disabled while no sequence exists.
    EXPECT_FALSE(dlg.ChkBoxSimulation->isEnabled());

    Clique(dlg.BtnAddDefil);
    ASSERT_EQ(dlg.NbDefils(), 1);
    TAPP_Defil* d = dlg.DefilActuel();
    EXPECT_EQ(d->Nom, QStringLiteral("NoName"));
    // The label shows the name, the output the sequence is saved on, and its rank over the count.
    EXPECT_EQ(dlg.LabelCurrentDefil->text(), QStringLiteral("NoName\n[S8] [1/1]"));
    auto* ajout = Trouve<QPushButton>(d->Grille(), QStringLiteral("BtnAddEtape"));
    Clique(ajout);
    Clique(ajout);
    Clique(Trouve<TImage>(d->Grille(), QStringLiteral("Img_0_1")));
    // Item 3 on step 0 gives the saved timing of 3. Step 1 keeps "Fin", so only step 0 is saved.
    ChoisitDuree(d, 0, 3);
    EXPECT_EQ(Trouve<QComboBox>(d->Grille(), QStringLiteral("Combo_1"))->currentText(), QStringLiteral("Fin"));
    EXPECT_EQ(Trouve<TShape>(d->Grille(), QStringLiteral("Shape_0_1"))->BrushColor(), QColor(255, 128, 0));

    // Saving packs the sequences onto the channels in order. Output 8 is marked used, in ModeCde,
    // and labelled with the name. The unused channels 9 to 13 go back to unused, ModePerm and an
    // empty label.
    dlg.SauveDefilements(m.get(), kCanaux, 6);
    TDefilement* seq = m->GetDefilement(8);
    ASSERT_NE(seq, nullptr);
    EXPECT_EQ(seq->GetPosition(), 8);
    ASSERT_NE(seq->GetEtape(0), nullptr);
    EXPECT_EQ(seq->GetEtape(0)->GetSequence(), "000000000100000000000000");
    EXPECT_EQ(seq->GetEtape(0)->GetTiming(), 3);
    EXPECT_EQ(seq->GetEtape(1), nullptr);
    const TSortie* s8 = m->GetSortie(8);
    EXPECT_EQ(s8->GetUsed(), 1);
    EXPECT_EQ(s8->GetMode(), ModeCde);
    EXPECT_EQ(s8->GetUserLabel(), "NoName");
    for (int p = 9; p <= 13; ++p) {
        EXPECT_EQ(m->GetSortie(p)->GetUsed(), 0) << p;
        EXPECT_EQ(m->GetSortie(p)->GetMode(), ModePerm) << p;
        EXPECT_EQ(m->GetSortie(p)->GetUserLabel(), "") << p;
    }
}

TEST_F(ConfigDefil, SequencesMoveToTheFirstChannelsAndFollowTheirPlace)
{
    auto m = Module({0, 1});
    for (int canal : {8, 10}) {
        TDefilement* d = m->AjouteDefilement(static_cast<unsigned char>(canal));
        d->AjouteEtape(0, "110000000000000000000000", 4);
        m->GetSortie(static_cast<unsigned char>(canal))->SetUserLabel(canal == 8 ? "HUIT" : "DIX");
        m->GetSortie(static_cast<unsigned char>(canal))->SetMode(ModeCde);
    }
    TAPP_ConfigDefil dlg(nullptr);
    dlg.InitDialogue(0);
    dlg.ChargeDefilements(m.get(), kCanaux, 6);
    // Sequences are loaded in channel order: channel 8 becomes Defils[0] and channel 10 becomes
    // Defils[1], taking their names from the output labels.
    ASSERT_EQ(dlg.NbDefils(), 2);
    EXPECT_EQ(dlg.Defils[1]->Nom, QStringLiteral("DIX"));

    // Moving the second up puts it on channel 8.
    dlg.DefilCourant = 1;
    Clique(dlg.BtnDefilUp);
    EXPECT_EQ(dlg.DefilCourant, 0);
    EXPECT_EQ(dlg.LabelCurrentDefil->text(), QStringLiteral("DIX\n[S8] [1/2]"));
    // Saving fills the first channels in list order, so DIX goes to 8, HUIT to 9, and channel 10
    // is reset.
    dlg.SauveDefilements(m.get(), kCanaux, 6);
    EXPECT_EQ(m->GetSortie(8)->GetUserLabel(), "DIX");
    EXPECT_EQ(m->GetSortie(9)->GetUserLabel(), "HUIT");
    ASSERT_NE(m->GetDefilement(9), nullptr);
    EXPECT_EQ(m->GetDefilement(10), nullptr);
    EXPECT_EQ(m->GetSortie(10)->GetUsed(), 0);
    EXPECT_EQ(m->GetSortie(10)->GetMode(), ModePerm);
    EXPECT_EQ(m->GetSortie(10)->GetUserLabel(), "");
}

TEST_F(ConfigDefil, EndMarkerGreysTheLaterStepsAndAddStopsAtSixSequences)
{
    auto m = Module({3});
    TAPP_ConfigDefil dlg(nullptr);
    dlg.InitDialogue(0);
    dlg.ChargeDefilements(m.get(), kCanaux, 6);
    for (int i = 0; i < 6; ++i)
        Clique(dlg.BtnAddDefil);
    EXPECT_EQ(dlg.NbDefils(), 6);
    // Six sequences is the limit: the add button hides at six and shows again after a delete.
    EXPECT_TRUE(dlg.BtnAddDefil->isHidden());
    Clique(dlg.BtnDeleteDefil);
    EXPECT_EQ(dlg.NbDefils(), 5);
    EXPECT_FALSE(dlg.BtnAddDefil->isHidden());

    TAPP_Defil* d = dlg.DefilActuel();
    auto* ajout = Trouve<QPushButton>(d->Grille(), QStringLiteral("BtnAddEtape"));
    for (int i = 0; i < 3; ++i)
        Clique(ajout);
    // Item 0 is "Fin". Choosing it for step 1 disables the combo of step 2 and leaves one useful
    // step; giving step 1 a duration again re-enables step 2 and brings the count back to three.
    ChoisitDuree(d, 0, 1);
    ChoisitDuree(d, 1, 0);
    ChoisitDuree(d, 2, 2);
    EXPECT_TRUE(Trouve<QComboBox>(d->Grille(), QStringLiteral("Combo_1"))->isEnabled());
    EXPECT_FALSE(Trouve<QComboBox>(d->Grille(), QStringLiteral("Combo_2"))->isEnabled());
    EXPECT_EQ(d->Noyau().NbEtapesUtiles(), 1);
    ChoisitDuree(d, 1, 5);
    EXPECT_TRUE(Trouve<QComboBox>(d->Grille(), QStringLiteral("Combo_2"))->isEnabled());
    EXPECT_EQ(d->Noyau().NbEtapesUtiles(), 3);
}

TEST_F(ConfigDefil, MissingChannelOutputIsNeverUsed)
{
    auto m = Module({0}, {9});
    m->AjouteDefilement(9)->AjouteEtape(0, std::string(24, '1'), 2);
    TAPP_ConfigDefil dlg(nullptr);
    dlg.InitDialogue(0);
    dlg.ChargeDefilements(m.get(), kCanaux, 6);
    // The sequence stored on channel 9 is ignored because that output is absent.
    EXPECT_EQ(dlg.NbDefils(), 0);
    for (int i = 0; i < 6; ++i)
        Clique(dlg.BtnAddDefil);
    // With channel 9 unusable, only five channels remain, so the sixth click adds nothing.
    EXPECT_EQ(dlg.NbDefils(), 5);
    // Saving skips channel 9, so the five sequences land from 8 up to 13.
    dlg.SauveDefilements(m.get(), kCanaux, 6);
    EXPECT_EQ(m->GetDefilement(9), nullptr);
    EXPECT_NE(m->GetDefilement(8), nullptr);
    EXPECT_NE(m->GetDefilement(13), nullptr);
}
