// The helper that answers the modal dialogs of the window tests: it acts once the dialog's
// window is active, and a step that fails never leaves its dialog waiting in exec().
#include "PiloteModal.h"

#include <QCloseEvent>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// A dialog that refuses Escape and its close box, as the transfer dialogs do.
class Tetu : public QDialog {
public:
    Tetu() { saisie = new QLineEdit(this); }
    void reject() override {}
    QLineEdit* saisie;

protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

// exec() of `d`, or Rejected with `retenu` set if it has not returned after a long while
// (the helper left it open): the test then fails instead of hanging.
int ExecBorne(QDialog& d, bool& retenu)
{
    retenu = false;
    QTimer::singleShot(30000, &d, [&d, &retenu] {
        retenu = true;
        d.hide();
    });
    return d.exec();
}

// The failures caught, each with its kind and message.
using Releves = std::vector<std::pair<::testing::TestPartResult::Type, std::string>>;

// The failures reported inside a test are caught here instead of failing it, and counted for
// the helper in place of the test's own.
struct EchecsCaptures {
    ::testing::TestPartResultArray echecs;
    ::testing::ScopedFakeTestPartResultReporter capture{
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &echecs};
    PiloteModal::CompteEchecs Compte()
    {
        return [this] { return echecs.size(); };
    }
    // What was caught, to look at once the capture is over.
    Releves Releve() const
    {
        Releves r;
        for (int i = 0; i < echecs.size(); ++i)
            r.emplace_back(echecs.GetTestPartResult(i).type(), echecs.GetTestPartResult(i).message());
        return r;
    }
};

std::string Textes(const Releves& echecs)
{
    std::string t;
    for (const auto& [type, message] : echecs)
        t += message + "\n";
    return t;
}

// What came of a dialog shown modally with the helper answering it.
struct Issue {
    int resultat = -1;
    bool retenu = false;
    std::size_t faits = 0;
    Releves echecs; // reported by the steps, or by `avant`
};

// Shows `d` modally with `etapes` answering, the failures reported meanwhile caught; `avant`
// runs first, its failures caught as well.
Issue Pilote(QDialog& d, std::vector<PiloteModal::Etape> etapes, const std::function<void()>& avant = {})
{
    Issue issue;
    EchecsCaptures e;
    if (avant)
        avant();
    {
        PiloteModal pilote(std::move(etapes), e.Compte());
        issue.resultat = ExecBorne(d, issue.retenu);
        issue.faits = pilote.Faits();
    }
    issue.echecs = e.Releve();
    return issue;
}

// A step finds its dialog's window active, so the focus it gives lands at once, also when
// the window system activates the window late; a window it never activates still gets its
// step.
TEST(PiloteModal, EachStepRunsOnceItsDialogsWindowIsActive)
{
    enum class Activation { AuMontrer, Tardive, Jamais };
    for (const Activation a : {Activation::AuMontrer, Activation::Tardive, Activation::Jamais}) {
        SCOPED_TRACE(a == Activation::AuMontrer ? "active once shown"
                     : a == Activation::Tardive ? "activated late"
                                                : "never active");
        Tetu d;
        // The offscreen window system activates no tool tip by itself.
        if (a != Activation::AuMontrer)
            d.setWindowFlags(Qt::ToolTip);
        // Standing for a window system slow to answer: later than the helper's first look.
        if (a == Activation::Tardive)
            QTimer::singleShot(10 * PiloteModal::kPeriodeMs, &d, [&d] { d.activateWindow(); });
        bool actif = false;
        bool focus = false;
        PiloteModal pilote({[&](QWidget* w) {
            auto* t = static_cast<Tetu*>(w);
            actif = t->isActiveWindow();
            t->saisie->setFocus(Qt::TabFocusReason);
            focus = t->saisie->hasFocus();
            t->accept();
        }});
        bool retenu = false;
        EXPECT_EQ(ExecBorne(d, retenu), QDialog::Accepted);
        EXPECT_FALSE(retenu);
        EXPECT_EQ(pilote.Faits(), 1u);
        EXPECT_EQ(actif, a != Activation::Jamais);
        EXPECT_EQ(focus, a != Activation::Jamais);
    }
}

// A step that fails, by a failed expectation, a failed assertion or an exception, has its
// dialog closed, even one that refuses to be: exec() returns.
TEST(PiloteModal, AFailedStepClosesItsDialogEvenOneThatRefusesToClose)
{
    const struct {
        const char* nom;
        PiloteModal::Etape etape;
        ::testing::TestPartResult::Type type;
        const char* message;
    } cas[] = {
        {"expectation", [](QWidget*) { ADD_FAILURE() << "voulu"; }, ::testing::TestPartResult::kNonFatalFailure,
         "voulu"},
        {"assertion", [](QWidget*) { FAIL() << "voulu"; }, ::testing::TestPartResult::kFatalFailure, "voulu"},
        {"exception", [](QWidget*) { throw std::runtime_error("voulu"); },
         ::testing::TestPartResult::kNonFatalFailure, "step 1 threw: voulu"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Tetu d;
        const Issue i = Pilote(d, {c.etape});
        EXPECT_FALSE(i.retenu) << "the dialog stayed open after its step failed";
        EXPECT_EQ(i.resultat, QDialog::Rejected);
        EXPECT_EQ(i.faits, 1u);
        ASSERT_EQ(i.echecs.size(), 1u) << Textes(i.echecs);
        EXPECT_EQ(i.echecs[0].first, c.type);
        EXPECT_THAT(i.echecs[0].second, ::testing::HasSubstr(c.message));
    }
}

// A step that succeeds is trusted with its dialog still up, as a dialog may close by itself
// later; also when the test had failed before the step.
TEST(PiloteModal, AStepThatSucceedsLeavesItsDialogAsItIs)
{
    for (const bool echecAvant : {false, true}) {
        SCOPED_TRACE(echecAvant ? "after an earlier failure" : "no failure");
        Tetu d;
        const Issue i = Pilote(
            d,
            {[](QWidget* w) {
                QMetaObject::invokeMethod(w, [w] { static_cast<QDialog*>(w)->accept(); }, Qt::QueuedConnection);
            }},
            [echecAvant] {
                if (echecAvant)
                    ADD_FAILURE() << "voulu";
            });
        EXPECT_FALSE(i.retenu);
        EXPECT_EQ(i.resultat, QDialog::Accepted) << "the dialog was closed before it closed by itself";
        EXPECT_EQ(i.echecs.size(), echecAvant ? 1u : 0u) << Textes(i.echecs);
    }
}

// A step may open a dialog of its own and wait in its exec(): the next step answers it. When
// that step fails, both dialogs close.
TEST(PiloteModal, AStepMayOpenADialogTheNextStepAnswers)
{
    for (const bool echec : {false, true}) {
        SCOPED_TRACE(echec ? "inner step fails" : "inner step succeeds");
        Tetu d;
        int interieur = -1;
        const Issue i = Pilote(d, {[&](QWidget* w) {
                                       Tetu dedans;
                                       bool retenuDedans = false;
                                       interieur = ExecBorne(dedans, retenuDedans);
                                       EXPECT_FALSE(retenuDedans);
                                       if (interieur != QDialog::Accepted)
                                           return; // as a failed ASSERT would
                                       static_cast<QDialog*>(w)->accept();
                                   },
                                   [&](QWidget* w) {
                                       EXPECT_NE(w, &d);
                                       EXPECT_TRUE(w->isActiveWindow());
                                       if (echec)
                                           FAIL() << "voulu";
                                       static_cast<QDialog*>(w)->accept();
                                   }});
        EXPECT_FALSE(i.retenu);
        EXPECT_EQ(i.faits, 2u);
        EXPECT_EQ(i.echecs.size(), echec ? 1u : 0u) << Textes(i.echecs);
        EXPECT_EQ(interieur, echec ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_EQ(i.resultat, echec ? QDialog::Rejected : QDialog::Accepted);
    }
}

} // namespace
