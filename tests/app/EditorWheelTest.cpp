// The mouse wheel scrolls the page under the pointer; it changes a choice list, a number
// box or a slider only once the user has clicked into it. Before, a user scrolling down the
// Velgan's outputs with the pointer resting on a row's mode choice stepped that choice and
// saved it, and the list never moved. The wheel is tried both as a test sends an event and
// as the window system delivers one (spontaneous: Qt then hands focus to a control under
// the wheel and passes an ignored wheel up to the parents).
#include "EditorSessions.h"

#include "App_dlg_puissance.h"
#include "App_dlg_valmo.h"
#include "CliqueControle.h"
#include "Dlg_ParaGene.h"
#include "QtrApplication.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <functional>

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

// A wheel as the window system delivers it to `cible`, the pointer over its middle: in a
// phase of a gesture, or a notch (NoScrollPhase), stamped `instant` (ms). Deltas down the page
// when `bas`, none for a gesture's beginning and end.
void Roue(QWidget* cible, Qt::ScrollPhase phase, quint64 instant, bool bas = true)
{
    const QPointF ici = QRectF(cible->rect()).center();
    const bool delta = phase != Qt::ScrollBegin && phase != Qt::ScrollEnd;
    const int sens = bas ? -1 : 1;
    QWheelEvent e(ici, cible->mapToGlobal(ici), delta ? QPoint(0, 40 * sens) : QPoint(),
                  delta ? QPoint(0, 120 * sens) : QPoint(), Qt::NoButton, Qt::NoModifier, phase, false);
    e.setTimestamp(instant);
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(cible, &e);
}

// A notch down the page with the pointer resting at `global` on `fenetre`, delivered to the
// widget under it then, as the window system does; that widget is returned.
QWidget* CranA(QWidget* fenetre, QPoint global, quint64 instant)
{
    QWidget* sous = fenetre->childAt(fenetre->mapFromGlobal(global));
    if (sous == nullptr)
        sous = fenetre;
    const QPointF ici = sous->mapFromGlobal(QPointF(global));
    QWheelEvent e(ici, QPointF(global), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    e.setTimestamp(instant);
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(sous, &e);
    return sous;
}

// The pointer moved to `global` on `fenetre`, as the window system reports it.
void Bouge(QWidget* fenetre, QPoint global)
{
    QWidget* sous = fenetre->childAt(fenetre->mapFromGlobal(global));
    if (sous == nullptr)
        sous = fenetre;
    QMouseEvent e(QEvent::MouseMove, sous->mapFromGlobal(QPointF(global)), QPointF(global), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(sous, &e);
}

// The key pressed and released as the window system reports it (QTest has no text for some
// of the modifiers).
void Appuie(QWidget* cible, Qt::Key touche)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(type, touche, Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(cible, &e);
    }
}

// Counts the wheels a widget receives.
class Temoin : public QObject {
public:
    explicit Temoin(QWidget* w) { w->installEventFilter(this); }
    int n = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        n += e->type() == QEvent::Wheel;
        return false;
    }
};

QPoint Centre(const QWidget* w) { return w->mapToGlobal(w->rect().center()); }

bool Dans(const QWidget* w, const QWidget* parent)
{
    for (; w != nullptr; w = w->parentWidget())
        if (w == parent)
            return true;
    return false;
}

// The outputs of the Velgan's rows 6 and 20, the only ones not in use.
constexpr int kLigne6 = 5;
constexpr int kLigne20 = 19;

std::string Texte(const QComboBox* c) { return c->currentText().toStdString(); }

// The editor open on a file, shown and active as a user finds it; closed without saving.
struct EditeurActif : Sessions {
    std::unique_ptr<TAPP_Dlg_Parametrage> w;

    void OuvreActif(const QString& qcf)
    {
        w = std::make_unique<TAPP_Dlg_Parametrage>();
        ASSERT_NO_FATAL_FAILURE(Ouvre(*w, qcf));
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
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
};

struct Molette : EditeurActif {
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
        ASSERT_NO_FATAL_FAILURE(OuvreActif(qcf));
        int place = -1;
        for (int i = 0; i < w->PagePuissance.count; ++i)
            if (w->PagePuissance.places[i].nomComposant == nomVelgan)
                place = i;
        ASSERT_GE(place, 0);
        velgan = MontrePuissance(*w, place);
        ASSERT_NE(velgan, nullptr);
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
    ASSERT_NO_FATAL_FAILURE(cliquecontrole::CliqueDedans(mode));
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

// A touchpad gesture that begins over a row's caption and ends over its unfocused choice
// scrolls the page and leaves the choice; once it ended, the next gesture goes where the
// pointer is, not to the page it began on, now hidden.
TEST_F(Molette, AGestureEndedOverAChoiceLeavesTheNextOneWhereThePointerIs)
{
    QComboBox* mode = Choix("ComboPow5Mode");
    auto* legende = velgan->findChild<QWidget*>(QStringLiteral("TextPow5"));
    QScrollBar* barre = Defilement();
    ASSERT_TRUE(mode != nullptr && legende != nullptr && barre != nullptr);
    barre->setValue(0);
    const std::string avant = Texte(mode);
    quint64 t = 1000;
    Roue(legende, Qt::ScrollBegin, t);
    Roue(legende, Qt::ScrollUpdate, t += 10);
    Roue(mode, Qt::ScrollUpdate, t += 10);
    Roue(mode, Qt::ScrollEnd, t += 10);
    EXPECT_GT(barre->value(), 0);
    EXPECT_LT(barre->value(), barre->maximum());
    EXPECT_EQ(Texte(mode), avant);
    EXPECT_FALSE(mode->hasFocus()) << "the gesture gave the choice the focus";

    // A gesture that begins over the unfocused choice itself leaves it too.
    const int apres = barre->value();
    Roue(mode, Qt::ScrollBegin, t += 10);
    Roue(mode, Qt::ScrollUpdate, t += 10);
    Roue(mode, Qt::ScrollEnd, t += 10);
    EXPECT_GT(barre->value(), apres);
    EXPECT_EQ(Texte(mode), avant);
    EXPECT_FALSE(mode->hasFocus());

    // Another page shown: the next gesture scrolls it, and the hidden page stays.
    int brakka = -1;
    for (int i = 0; i < w->PagePuissance.count; ++i)
        if (w->PagePuissance.places[i].nomComposant != nomVelgan)
            brakka = i;
    ASSERT_GE(brakka, 0);
    QWidget* page = MontrePuissance(*w, brakka);
    ASSERT_NE(page, nullptr);
    ASSERT_FALSE(velgan->isVisible());
    auto* sous = page->findChild<QWidget*>(QStringLiteral("TextPow3"));
    ASSERT_NE(sous, nullptr);
    Temoin recu(sous);
    const int velganAvant = barre->value();
    Roue(sous, Qt::ScrollBegin, t += 1000);
    Roue(sous, Qt::ScrollUpdate, t += 10);
    Roue(sous, Qt::ScrollEnd, t += 10);
    EXPECT_EQ(barre->value(), velganAvant) << "the hidden page scrolled";
    EXPECT_EQ(recu.n, 3) << "the gesture did not go to the widget under the pointer";
}

// Notches that follow one another closely keep scrolling the page where the scroll began,
// over a choice the user went into too; a notch that starts over that choice steps it, and
// so does one after the pointer moved.
TEST_F(Molette, AScrollInProgressPassesOverAChoiceTheUserWentInto)
{
    QComboBox* ligne6 = Choix("ComboPow6Mode");
    QComboBox* ligne3 = Choix("ComboPow3Mode");
    QScrollBar* barre = Defilement();
    ASSERT_TRUE(ligne6 != nullptr && ligne3 != nullptr && barre != nullptr);
    // Row 6 set through its list, as a user does: it keeps the focus.
    barre->setValue(0);
    QTest::mouseClick(ligne6, Qt::LeftButton);
    ASSERT_TRUE(ligne6->view()->isVisible());
    QTest::keyClick(ligne6->view(), Qt::Key_Down);
    QTest::keyClick(ligne6->view(), Qt::Key_Return);
    ASSERT_FALSE(ligne6->view()->isVisible());
    ASSERT_TRUE(ligne6->hasFocus());
    const int choisi = ligne6->currentIndex();
    ASSERT_GT(choisi, 0);

    // Six notches 100 ms apart, the pointer resting over row 3's choice.
    const QPoint ici = Centre(ligne3);
    quint64 t = 5000;
    bool passee = false;
    for (int k = 0; k < 6; ++k, t += 100)
        passee = Dans(CranA(w.get(), ici, t), ligne6) || passee;
    ASSERT_TRUE(passee) << "row 6 never came under the pointer";
    EXPECT_EQ(barre->value(), barre->maximum());
    EXPECT_EQ(ligne6->currentIndex(), choisi);
    EXPECT_TRUE(ligne6->hasFocus());

    // Past the half second, a notch over the focused choice steps it; the page stays.
    barre->setValue(0);
    constexpr quint64 kPause = QtrApplication::kSuiteDeDefilementMs + 100;
    CranA(w.get(), Centre(ligne6), t += kPause);
    EXPECT_EQ(ligne6->currentIndex(), choisi + 1);
    EXPECT_EQ(barre->value(), 0);

    // A notch over row 3 brings row 6 under the pointer; the pointer moves away and back:
    // the next notch, however close, steps the choice.
    ligne6->setCurrentIndex(choisi);
    CranA(w.get(), ici, t += kPause);
    ASSERT_TRUE(Dans(w->childAt(w->mapFromGlobal(ici)), ligne6)) << "row 6 is not under the pointer";
    const int defile = barre->value();
    Bouge(w.get(), ici + QPoint(0, 40));
    Bouge(w.get(), ici);
    CranA(w.get(), ici, t += 100);
    EXPECT_EQ(ligne6->currentIndex(), choisi + 1);
    EXPECT_EQ(barre->value(), defile);
}

// A key pressed alone to hold a modifier is no aim at what has the focus: the scroll goes on
// over the choice the user went into. Any other key ends it, and the next notch over the
// choice steps it. Before, Shift pressed and released between two notches ended the scroll.
TEST_F(Molette, AModifierKeyPressedAloneLeavesTheScrollGoingOn)
{
    QComboBox* ligne7 = Choix("ComboPow7Mode");
    QComboBox* ligne4 = Choix("ComboPow4Mode");
    QScrollBar* barre = Defilement();
    ASSERT_TRUE(ligne7 != nullptr && ligne4 != nullptr && barre != nullptr);
    barre->setValue(0);
    ASSERT_NO_FATAL_FAILURE(cliquecontrole::CliqueDedans(ligne7));
    ASSERT_TRUE(ligne7->hasFocus());
    const int choisi = ligne7->currentIndex();
    const QPoint ici = Centre(ligne4);
    const struct {
        Qt::Key touche;
        const char* nom;
        bool finit;
    } cas[] = {
        {Qt::Key_Shift, "Shift", false},   {Qt::Key_Control, "Ctrl", false}, {Qt::Key_Alt, "Alt", false},
        {Qt::Key_AltGr, "AltGr", false},   {Qt::Key_Meta, "Meta", false},    {Qt::Key_Super_L, "Super", false},
        {Qt::Key_F5, "F5", true},
    };
    quint64 t = 20000;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ligne7->setCurrentIndex(choisi);
        barre->setValue(0);
        t += QtrApplication::kSuiteDeDefilementMs + 100;
        // Notches 100 ms apart over row 4 until row 7 comes under the pointer.
        bool dessous = false;
        for (int k = 0; k < 12 && !dessous; ++k, t += 100) {
            CranA(w.get(), ici, t);
            dessous = Dans(w->childAt(w->mapFromGlobal(ici)), ligne7);
        }
        ASSERT_TRUE(dessous) << "row 7 never came under the pointer";
        ASSERT_EQ(ligne7->currentIndex(), choisi);
        ASSERT_TRUE(ligne7->hasFocus());
        Appuie(QApplication::focusWidget(), c.touche);
        const int defile = barre->value();
        CranA(w.get(), ici, t += 100);
        if (c.finit) {
            EXPECT_EQ(ligne7->currentIndex(), choisi + 1) << "the key left the scroll going on";
            EXPECT_EQ(barre->value(), defile);
        } else {
            EXPECT_EQ(ligne7->currentIndex(), choisi) << "the key ended the scroll";
            EXPECT_TRUE(barre->value() > defile || barre->value() == barre->maximum());
        }
    }
}

// ---- the dialogs that open with a control focused ----

// The editor on a Velgan and a Drenik, whose pages open the flashing-signal and display
// message dialogs.
struct MoletteDialogues : EditeurActif {
    void SetUp() override
    {
        Sessions::SetUp();
        const QString qcf = Travail(QStringLiteral("dialogues.qcf"));
        {
            Configuration c({{NbMod_Velgan, 1}, {NbMod_Drenik, 1}}, TypeVelgan);
            c.Sauve(qcf);
        }
        ASSERT_NO_FATAL_FAILURE(OuvreActif(qcf));
    }
};

// What a control shows.
QString Valeur(QWidget* c)
{
    if (auto* combo = qobject_cast<QComboBox*>(c))
        return combo->currentText();
    if (auto* curseur = qobject_cast<QAbstractSlider*>(c))
        return QString::number(curseur->value());
    if (auto* nombre = qobject_cast<QAbstractSpinBox*>(c))
        return nombre->text();
    return QStringLiteral("not a control");
}

// The control that holds the focus once the dialog `d` is active: the one the dialog gave it.
QWidget* PremierControle(QWidget* d)
{
    EXPECT_TRUE(QTest::qWaitForWindowActive(d));
    QWidget* c = QApplication::focusWidget();
    while (c != nullptr && c != d && Valeur(c) == QStringLiteral("not a control"))
        c = c->parentWidget();
    EXPECT_TRUE(c != nullptr && c != d) << "the dialog opened without a control focused";
    return c == d ? nullptr : c;
}

// One notch over `c`, either way as a control at an end of its range moves one way only:
// whether it stepped.
bool UnCranLeFaitChanger(QWidget* c)
{
    const QString avant = Valeur(c);
    Crans(c, 1, true);
    if (Valeur(c) == avant)
        Crans(c, -1, true);
    return Valeur(c) != avant;
}

// The dialog's first control holds the focus the dialog gave it: the wheel leaves its value;
// gone into with the keyboard (Tab away and back), it steps.
void PremierControleSousLaMolette(QWidget* d)
{
    QWidget* c = PremierControle(d);
    ASSERT_NE(c, nullptr);
    const QString avant = Valeur(c);
    // Both ways, as a control at an end of its range moves one way only.
    for (bool systeme : {false, true})
        for (int n : {2, -2}) {
            SCOPED_TRACE(Livraison(systeme));
            Crans(c, n, systeme);
            EXPECT_EQ(Valeur(c), avant) << c->objectName().toStdString() << ", " << n << " notches";
            EXPECT_TRUE(c->hasFocus());
        }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_FALSE(c->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_TRUE(c->hasFocus());
    EXPECT_TRUE(UnCranLeFaitChanger(c)) << c->objectName().toStdString();
}

// The dialog's first control, clicked as a user goes into it though it held the focus
// already: the next notch steps it.
void PremierControleCliqueSousLaMolette(QWidget* d)
{
    QWidget* c = PremierControle(d);
    ASSERT_NE(c, nullptr);
    SCOPED_TRACE(c->objectName().toStdString());
    ASSERT_NO_FATAL_FAILURE(cliquecontrole::CliqueDedans(c));
    ASSERT_TRUE(c->hasFocus());
    EXPECT_TRUE(UnCranLeFaitChanger(c));
}

// Opens, through the editor, the general parameters, flashing signals and display messages
// dialogs, each of which opens with a control focused; `etape` runs in each, which is then
// cancelled.
void ChaqueDialogue(TAPP_Dlg_Parametrage& w, const std::function<void(QWidget*)>& etape)
{
    auto annule = [](QWidget* d) {
        for (const char* nom : {"BtnCancel", "BtnAnnuler"})
            if (auto* b = d->findChild<QAbstractButton*>(QString::fromLatin1(nom))) {
                b->click();
                return;
            }
        d->hide();
    };
    auto pas = [&etape, annule](QWidget* d) {
        etape(d);
        annule(d);
    };
    {
        SCOPED_TRACE("general parameters");
        PiloteModal pilote({pas});
        Clique(&w, "BtnParaGeneraux");
        EXPECT_EQ(pilote.Faits(), 1u);
    }
    {
        SCOPED_TRACE("flashing signals");
        auto* f = dynamic_cast<TFramePuissance*>(MontrePuissance(w, 0));
        ASSERT_NE(f, nullptr);
        PiloteModal pilote({pas});
        f->LabelClignotClick();
        EXPECT_EQ(pilote.Faits(), 1u);
    }
    {
        SCOPED_TRACE("display messages");
        auto* f = dynamic_cast<TFrameDrenik*>(MontrePlace(w.BtnParaModCde, w.CtrlBC, w.PageCommande, 0));
        ASSERT_NE(f, nullptr);
        PiloteModal pilote({pas});
        f->Label1Click();
        EXPECT_EQ(pilote.Faits(), 1u);
    }
}

TEST_F(MoletteDialogues, TheControlADialogFocusesWhenItOpensKeepsItsValue)
{
    ChaqueDialogue(*w, PremierControleSousLaMolette);
}

// A click on a control that holds the focus brings no focus-in; the user aimed at it all the
// same. Before, the general parameters' first slider, clicked on its handle, stayed deaf to
// the wheel until Tab went away and back.
TEST_F(MoletteDialogues, TheControlADialogFocusesWhenItOpensStepsOnceClicked)
{
    ChaqueDialogue(*w, PremierControleCliqueSousLaMolette);
}

} // namespace
