// The mouse wheel scrolls the page under the pointer; it changes a choice list, a number
// box or a slider only once the user has clicked into it. Before, a user scrolling down the
// Velgan's outputs with the pointer resting on a row's mode choice stepped that choice and
// saved it, and the list never moved. The wheel is tried both as a test sends an event and
// as the window system delivers one (spontaneous: Qt then hands focus to a control under
// the wheel and passes an ignored wheel up to the parents).
#include "EditorSessions.h"

#include "Dlg_ParaGene.h"

#include <QAbstractItemView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

using namespace editortest;

namespace {

// `n` notches of the wheel over the middle of `cible`, which receives them as the widget
// under the pointer does: turned towards the user (down the page), or away when `n` < 0.
void Crans(QWidget* cible, int n, bool systeme)
{
    const QPointF ici = QRectF(cible->rect()).center();
    for (int k = 0; k < std::abs(n); ++k) {
        QWheelEvent e(ici, cible->mapToGlobal(ici), QPoint(), QPoint(0, n > 0 ? -120 : 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        if (systeme) {
            // Handed to notify() as QTest hands its mouse events: sendEvent() would clear the mark.
            QSpontaneKeyEvent::setSpontaneous(&e);
            qApp->notify(cible, &e);
        } else {
            QApplication::sendEvent(cible, &e);
        }
    }
}

const char* Livraison(bool systeme) { return systeme ? "delivered by the window system" : "sent"; }

// The outputs of the Velgan's rows 6 and 20, the only ones not in use.
constexpr int kLigne6 = 5;
constexpr int kLigne20 = 19;

std::string Texte(const QComboBox* c) { return c->currentText().toStdString(); }

struct Molette : Sessions {
    std::unique_ptr<TAPP_Dlg_Parametrage> w;
    QWidget* velgan = nullptr;
    std::string nomVelgan;

    // The editor on a Velgan master, the Velgan's page shown and the window active, as a
    // user finds it. The outputs in use, the Velgan's and two Brakkas', are what an
    // interlock output may be bound to: more than its open list shows at once.
    void SetUp() override
    {
        Sessions::SetUp();
        const QString qcf = Travail(QStringLiteral("truck.qcf"));
        {
            Configuration c({{NbMod_Velgan, 1}, {NbMod_Brakka, 2}}, TypeVelgan);
            for (int i = 0; i < TArchiHard::NbModules; ++i) {
                TModPui* m = c.config->ArchiHard->GetModPui("Modul_" + std::to_string(i));
                if (m == nullptr)
                    continue;
                const bool velgan = m->GetTypeModul() == TypeVelgan;
                if (velgan)
                    nomVelgan = m->Name();
                for (int s = 0; s < 64; ++s) {
                    TSortie* o = m->GetSortie(static_cast<unsigned char>(s));
                    if (o == nullptr || (velgan && (s == kLigne6 || s == kLigne20)))
                        continue;
                    o->SetUsed();
                    o->SetMode(ModeCde);
                }
            }
            ASSERT_NE(c.Ajoute(7, "Feux"), nullptr);
            c.Sauve(qcf);
        }
        w = std::make_unique<TAPP_Dlg_Parametrage>();
        ASSERT_NO_FATAL_FAILURE(Ouvre(*w, qcf));
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        int place = -1;
        for (int i = 0; i < w->PagePuissance.count; ++i)
            if (w->PagePuissance.places[i].nomComposant == nomVelgan)
                place = i;
        ASSERT_GE(place, 0);
        velgan = MontrePuissance(*w, place);
        ASSERT_NE(velgan, nullptr);
    }
    void TearDown() override
    {
        if (w != nullptr) {
            prompt.answers = {PromptAnswer::No};
            w->close();
            w.reset();
        }
        Sessions::TearDown();
    }

    QComboBox* Choix(const char* nom) const
    {
        auto* c = velgan->findChild<QComboBox*>(QString::fromLatin1(nom));
        EXPECT_NE(c, nullptr) << nom;
        return c;
    }
    QScrollBar* Defilement() const
    {
        auto* s = velgan->findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
        EXPECT_NE(s, nullptr);
        return s != nullptr ? s->verticalScrollBar() : nullptr;
    }
};

TEST_F(Molette, OverAnUnfocusedChoiceTheWheelScrollsTheOutputsAndKeepsTheChoice)
{
    QComboBox* mode = Choix("ComboPow6Mode");
    QScrollBar* barre = Defilement();
    ASSERT_TRUE(mode != nullptr && barre != nullptr);
    ASSERT_GT(barre->maximum(), 0);
    const std::string avant = Texte(mode);
    ASSERT_EQ(avant, "Non utilisée");
    int fin = -1;
    for (bool systeme : {false, true}) {
        SCOPED_TRACE(Livraison(systeme));
        barre->setValue(0);
        ASSERT_FALSE(mode->hasFocus());

        Crans(mode, 1, systeme);
        EXPECT_EQ(Texte(mode), avant);
        EXPECT_GT(barre->value(), 0) << "one notch";
        Crans(mode, 5, systeme);
        EXPECT_EQ(Texte(mode), avant);
        EXPECT_FALSE(mode->hasFocus()) << "the wheel gave the choice the focus";
        EXPECT_EQ(barre->value(), barre->maximum()) << "six notches reach the last output";
        if (fin >= 0) {
            EXPECT_EQ(barre->value(), fin) << "both deliveries scroll alike";
        }
        fin = barre->value();
        // Back up again over a choice further down.
        Crans(Choix("ComboPow20Mode"), -6, systeme);
        EXPECT_EQ(barre->value(), 0);
        EXPECT_EQ(Texte(Choix("ComboPow20Mode")), avant);
    }
    // Nothing the wheel went over reaches the file.
    Enregistre(*w);
    std::unique_ptr<TConfig_Etendu> relu = Relit(Travail(QStringLiteral("truck.qcf")));
    const TModPui* m = ModuleDeType(*relu, TypeVelgan);
    ASSERT_NE(m, nullptr);
    for (int s : {kLigne6, kLigne20}) {
        const TSortie* o = m->GetSortie(static_cast<unsigned char>(s));
        ASSERT_NE(o, nullptr) << "output " << s;
        EXPECT_NE(o->GetUsed(), 1) << "output " << s;
    }
}

TEST_F(Molette, AChoiceTheUserClickedIntoStepsWithTheWheel)
{
    QComboBox* mode = Choix("ComboPow6Mode");
    QScrollBar* barre = Defilement();
    ASSERT_TRUE(mode != nullptr && barre != nullptr);
    // Clicked into as a user does: the click opens the list, Escape closes it.
    QTest::mouseClick(mode, Qt::LeftButton);
    ASSERT_TRUE(mode->view()->isVisible());
    QTest::keyClick(mode->view(), Qt::Key_Escape);
    ASSERT_FALSE(mode->view()->isVisible());
    ASSERT_TRUE(mode->hasFocus());
    ASSERT_EQ(mode->currentIndex(), 0);
    barre->setValue(0);
    int attendu = 0;
    for (bool systeme : {false, true}) {
        SCOPED_TRACE(Livraison(systeme));
        Crans(mode, 1, systeme);
        EXPECT_EQ(mode->currentIndex(), ++attendu);
        EXPECT_EQ(barre->value(), 0);
    }
    // The step is a user's choice: the row follows it.
    EXPECT_TRUE(Choix("ComboPow6Clign")->isEnabled());
}

// A choice's open list is a window of its own, the choice its parent: the list scrolls under
// the wheel while its choice stays as it was.
TEST_F(Molette, TheOpenListOfAChoiceScrolls)
{
    QTest::mouseClick(w->BtnParaAsserv, Qt::LeftButton);
    ASSERT_GT(w->PageAsserv.count, 0);
    QWidget* page = w->PageAsserv.places[0].frame;
    ASSERT_NE(page, nullptr);
    auto* sortie = page->findChild<QComboBox*>(QStringLiteral("COMBO_O_0"));
    ASSERT_NE(sortie, nullptr);
    const int choisi = sortie->currentIndex();
    QAbstractItemView* liste = sortie->view();
    QScrollBar* barre = liste->verticalScrollBar();
    for (bool systeme : {false, true})
        for (QWidget* cible : {liste->viewport(), static_cast<QWidget*>(barre)}) {
            SCOPED_TRACE(Livraison(systeme));
            SCOPED_TRACE(cible == barre ? "over the scroll bar" : "over the entries");
            QTest::mouseClick(sortie, Qt::LeftButton);
            ASSERT_TRUE(liste->isVisible());
            barre->setValue(0);
            ASSERT_GT(barre->maximum(), 0) << "an open list too short to scroll";
            Crans(cible, 2, systeme);
            EXPECT_GT(barre->value(), 0);
            EXPECT_TRUE(liste->isVisible());
            QTest::keyClick(liste, Qt::Key_Escape);
            ASSERT_FALSE(liste->isVisible());
            EXPECT_EQ(sortie->currentIndex(), choisi);
        }
}

// The general parameters dialog has no scroll box: over an unfocused slider the wheel does
// nothing at all; a slider the user went into steps.
TEST_F(Molette, AnUnfocusedSliderOfADialogKeepsItsValue)
{
    PiloteModal pilote({[](QWidget* d) {
        ASSERT_NE(qobject_cast<TDlg_ParaGene*>(d), nullptr);
        auto* curseur = d->findChild<QSlider*>(QStringLiteral("SliderNbPbTherm"));
        ASSERT_NE(curseur, nullptr);
        ASSERT_FALSE(curseur->hasFocus());
        curseur->setValue(100);
        for (bool systeme : {false, true}) {
            SCOPED_TRACE(Livraison(systeme));
            Crans(curseur, 3, systeme);
            EXPECT_EQ(curseur->value(), 100);
            EXPECT_FALSE(curseur->hasFocus());
        }
        curseur->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(curseur->hasFocus());
        Crans(curseur, 1, false);
        EXPECT_NE(curseur->value(), 100);
        Clique(d, "BtnCancel");
    }});
    Clique(w.get(), "BtnParaGeneraux");
    EXPECT_EQ(pilote.Faits(), 1u);
}

} // namespace
