#include "AppFixture.h"
#include "App_CreationConfig.h"
#include "App_Dlg_Rename.h"
#include "CliqueControle.h"
#include "NameValidator.h"
#include "PiloteModal.h"
#include "Pictures.h"
#include "PowerStageEdit.h"
#include "QtPrompt.h"
#include "QtrApplication.h"
#include "TextTable.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <stdexcept>

using PlatformTest = AppTest;

TEST_F(PlatformTest, LanguageReadsAsFrenchUnlessZeroToFour)
{
    const struct {
        const char* stored;
        int expected;
    } cases[] = {{nullptr, 0}, {"0", 0}, {"1", 1}, {"2", 2}, {"4", 4}, {"5", 0}, {"7", 0},
                 {"-1", 0}, {"abc", 0}, {"", 0}, {"2x", 0}};
    for (const auto& c : cases) {
        ClearSettings();
        if (c.stored != nullptr)
            WriteSettings(QStringLiteral("[General]\nLanguage=%1\n").arg(QString::fromLatin1(c.stored)));
        EXPECT_EQ(QtrSettings::Language(), c.expected) << (c.stored ? c.stored : "(absent)");
    }
}

TEST_F(PlatformTest, ReadingNeverCreatesTheSettingsFile)
{
    EXPECT_EQ(QtrSettings::Language(), 0);
    EXPECT_EQ(QtrSettings::ComPortSpeed(), QStringLiteral("9 600"));
    EXPECT_EQ(QtrSettings::PathConfig(QStringLiteral("fallback")), QStringLiteral("fallback"));
    EXPECT_EQ(QtrSettings::PathAsservissement(), QString());
    EXPECT_FALSE(QFile::exists(settingsFile));
}

TEST_F(PlatformTest, WrittenValuesReadBackAndKeepTheirNames)
{
    QtrSettings::SetLanguage(3);
    QtrSettings::SetComPortSpeed(QStringLiteral("38 400"));
    QtrSettings::SetPathConfig(QStringLiteral("/tmp/conf/"));
    QtrSettings::SetPathAsservissement(QStringLiteral("/tmp/ass/"));
    EXPECT_EQ(QtrSettings::Language(), 3);
    EXPECT_EQ(QtrSettings::ComPortSpeed(), QStringLiteral("38 400"));
    EXPECT_EQ(Stored(QStringLiteral("Language")).toInt(), 3);
    EXPECT_EQ(Stored(QStringLiteral("ComPortSpeed")).toString(), QStringLiteral("38 400"));
    EXPECT_EQ(Stored(QStringLiteral("PathConfig")).toString(), QStringLiteral("/tmp/conf/"));
    EXPECT_EQ(Stored(QStringLiteral("PathAsservissement")).toString(), QStringLiteral("/tmp/ass/"));
}

TEST(TextTableTest, LanguageOutsideTheColumnsReadsFrench)
{
    TextTable t(2);
    t.Set(0, QStringLiteral("fr"));
    t.Set(0, 1, QStringLiteral("en"));
    t.Set(0, 4, QStringLiteral("sp"));
    EXPECT_EQ(t.Get(0, 1), QStringLiteral("en"));
    EXPECT_EQ(t.Get(0, 4), QStringLiteral("sp"));
    EXPECT_EQ(t.Get(0, 2), QStringLiteral("fr"));
    EXPECT_EQ(t.Get(0, 5), QStringLiteral("fr"));
    EXPECT_EQ(t.Get(0, -1), QStringLiteral("fr"));
    EXPECT_EQ(t.Get(1, 0), QString());
    EXPECT_EQ(t.Get(2, 0), QString()); // past the table: empty, never out of bounds
}

TEST(NameValidatorTest, WholeTextIsJudged)
{
    QLineEdit edit;
    auto* v = new NameValidator(NameValidator::Rule::NameChars, 8, &edit);
    edit.setValidator(v);
    int refusals = 0;
    QObject::connect(v, &NameValidator::refused, [&] { ++refusals; });

    edit.insert(QStringLiteral("ab/c é_1"));
    EXPECT_EQ(edit.text(), QStringLiteral("abc_1"));
    EXPECT_EQ(refusals, 1);
    edit.insert(QStringLiteral("xyz"));
    EXPECT_EQ(edit.text(), QStringLiteral("abc_1xyz"));
    edit.insert(QStringLiteral("Q")); // ninth character: refused by the length, no hint
    EXPECT_EQ(edit.text(), QStringLiteral("abc_1xyz"));
    EXPECT_EQ(refusals, 1);

    SetTextKept(&edit, QStringLiteral("from-a-file-too-long"));
    EXPECT_EQ(edit.text(), QStringLiteral("from-a-file-too-long"));
    // The limit stops typing only: a text longer than it can still be shortened.
    SetTextKept(&edit, QStringLiteral("FromAFileTooLong_12"));
    EXPECT_TRUE(edit.hasAcceptableInput()); // else Enter would not confirm it
    edit.end(false);
    edit.insert(QStringLiteral("x"));
    EXPECT_EQ(edit.text(), QStringLiteral("FromAFileTooLong_12"));
    edit.backspace();
    EXPECT_EQ(edit.text(), QStringLiteral("FromAFileTooLong_1"));
    edit.setSelection(0, 5);
    edit.insert(QStringLiteral("A"));
    EXPECT_EQ(edit.text(), QStringLiteral("AFileTooLong_1"));
    EXPECT_EQ(refusals, 1);
}

TEST(NameValidatorTest, FileNameRuleRefusesTheNineCharacters)
{
    for (QChar c : QStringLiteral("/\\:*?\"<>|"))
        EXPECT_FALSE(NameValidator::IsAllowed(NameValidator::Rule::FileNameChars, c)) << c.toLatin1();
    for (QChar c : QStringLiteral("aZ09_ -.éç[]"))
        EXPECT_TRUE(NameValidator::IsAllowed(NameValidator::Rule::FileNameChars, c));
    EXPECT_EQ(NameValidator::Filtered(NameValidator::Rule::NameChars, QStringLiteral("Mé-dule 1_x")),
              QStringLiteral("Mdule1_x"));
}

// A stored character the alphabet refuses, brought back by an undo, must not leave the field
// open to anything: undo and redo give back the text as it was, and what comes in afterwards
// is judged as before. The fields are the real ones: an alias edit, the rename dialog and the
// configuration-name dialog.
TEST(NameValidatorTest, UndoOfAStoredCharacterKeepsTheFieldJudging)
{
    enum class Champ { Alias, Renommer, NomConfig };
    enum class Annule { Clavier, Menu };
    const struct {
        Champ champ;
        Annule annule;
        const char* stocke;  // UTF-8, shown as stored
        int efface;          // the cursor stands after this character, which is deleted
        const char* colle;   // pasted at the end after the undo: every character refused
        const char* frappe;  // then typed: refused and accepted characters
        const char* attendu; // the text at the end
    } cas[] = {
        {Champ::Alias, Annule::Clavier, "Feu arrière X", 8, "é€§", "éA", "Feu arrière XA"},
        {Champ::Alias, Annule::Menu, "Feu arrière X", 8, "é€§", "§b", "Feu arrière Xb"},
        {Champ::Renommer, Annule::Clavier, "Mé_dule", 1, "#{|}~", "é~1", "Mé_dule1"},
        {Champ::Renommer, Annule::Menu, "Mé_dule", 1, "€é/:*", "-_", "Mé_dule_"},
        {Champ::NomConfig, Annule::Clavier, "Camion-1", 6, "#{|}~", " z", "Camion-1z"},
        {Champ::NomConfig, Annule::Menu, "Camion-1", 6, "€é/:*", "*9", "Camion-19"},
    };
    for (const auto& c : cas) {
        const QString stocke = QString::fromUtf8(c.stocke);
        SCOPED_TRACE(c.stocke);
        SCOPED_TRACE(static_cast<int>(c.champ) * 2 + static_cast<int>(c.annule));
        QLineEdit alias;
        TAPP_Dlg_Rename renommer(nullptr, 8);
        TAPP_CreationConfig nomConfig(nullptr);
        QLineEdit* edit = nullptr;
        switch (c.champ) {
        case Champ::Alias:
            PowerStageEdit::PrepareAlias(&alias);
            SetTextKept(&alias, stocke);
            edit = &alias;
            break;
        case Champ::Renommer:
            renommer.InitTextes(0, stocke);
            edit = renommer.findChild<QLineEdit*>(QStringLiteral("Edit"));
            break;
        case Champ::NomConfig:
            nomConfig.InitFenetre(0, 0);
            nomConfig.SetNomConfig(stocke);
            edit = nomConfig.findChild<QLineEdit*>(QStringLiteral("EditConfigName"));
            break;
        }
        ASSERT_NE(edit, nullptr);
        ASSERT_EQ(edit->text(), stocke);
        auto annule = [&] {
            if (c.annule == Annule::Clavier)
                QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
            else
                edit->undo(); // what the context menu's action calls
        };
        auto retablit = [&] {
            if (c.annule == Annule::Clavier)
                QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            else
                edit->redo();
        };

        edit->setCursorPosition(c.efface + 1);
        QTest::keyClick(edit, Qt::Key_Backspace);
        const QString sans = stocke.left(c.efface) + stocke.mid(c.efface + 1);
        ASSERT_EQ(edit->text(), sans);
        annule();
        EXPECT_EQ(edit->text(), stocke);
        retablit();
        EXPECT_EQ(edit->text(), sans);
        annule();
        EXPECT_EQ(edit->text(), stocke);

        edit->end(false);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.colle));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), stocke);
        TypeText(edit, QString::fromUtf8(c.frappe));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.attendu));
    }
}

TEST_F(PlatformTest, PicturesAreReadByContentAndMissingOnesSkipped)
{
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString trm = dir.filePath(QStringLiteral("key.trm"));
    ASSERT_TRUE(img.save(trm, "BMP"));
    const QPixmap p = LoadPictureFile(trm);
    ASSERT_FALSE(p.isNull());
    EXPECT_EQ(p.size(), QSize(4, 3));
    EXPECT_TRUE(LoadPictureFile(dir.filePath(QStringLiteral("absent.bmp"))).isNull());
    EXPECT_TRUE(LoadPictureFile(File(QStringLiteral("text.bmp"), QStringLiteral("not a picture"))).isNull());
    // The shipped pictures are beside the program.
    EXPECT_FALSE(LoadProgramPicture("Images\\Icons\\Ok.bmp").isNull());
}

TEST(PicturesTest, OnlyPlainFileNames)
{
    EXPECT_TRUE(IsPlainFileName(std::string("Rond_01.trm")));
    EXPECT_TRUE(IsPlainFileName(QStringLiteral("a..b.tcm")));
    for (const char* bad : {"", ".", "..", "../x.trm", "a/b.trm", "a\\b.trm", "/etc/passwd"})
        EXPECT_FALSE(IsPlainFileName(std::string(bad))) << bad;
}

namespace {
class Thrower : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("boom");
        if (e->type() == QEvent::User + 1)
            throw 42;
        return QObject::event(e);
    }
};
} // namespace

TEST_F(PlatformTest, ExceptionsNeverCrossAnEventHandler)
{
    EXPECT_FALSE(QtrApplication::Protect([]() -> bool { throw std::runtime_error("boom"); }));
    EXPECT_FALSE(QtrApplication::Protect([]() -> bool { throw 42; }));
    EXPECT_TRUE(QtrApplication::Protect([] { return true; }));
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[0].text, "boom");
    EXPECT_EQ(prompt.asked[0].caption, "Zevu QTR 2009");
    EXPECT_EQ(prompt.asked[1].text, "");
    prompt.asked.clear();

    // Through the event loop, when the test program runs on the program's application class.
    if (dynamic_cast<QtrApplication*>(QCoreApplication::instance()) == nullptr)
        GTEST_SKIP() << "the test program does not run on QtrApplication";
    Thrower t;
    QEvent e(QEvent::User);
    QApplication::sendEvent(&t, &e);
    QEvent other(static_cast<QEvent::Type>(QEvent::User + 1));
    QApplication::sendEvent(&t, &other);
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[0].text, "boom");
    EXPECT_EQ(prompt.asked[0].caption, "Zevu QTR 2009");
    EXPECT_EQ(prompt.asked[1].text, "");
}

// A message listing more than the screen holds (every interlock of a large configuration
// missing from the library) keeps its buttons on the screen: the text scrolls inside the box,
// its last line included. A short message is shown as it is.
TEST(QtPromptTest, AMessageTallerThanTheScreenScrollsAndKeepsItsButtonsOnIt)
{
    struct Cas {
        int lignes;
        bool defile;
    };
    for (const Cas& cas : {Cas{3, false}, Cas{300, true}}) {
        SCOPED_TRACE(cas.lignes);
        std::string texte = "Les contrôles suivants n'ont pas été trouvés :\n";
        for (int i = 0; i < cas.lignes; ++i)
            texte += "N°" + std::to_string(i) + " : 0101\n";
        texte += "\nBibliothèque consultée : /tmp/autre";
        PiloteModal pilote({[&](QWidget* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            ASSERT_NE(box, nullptr) << d->metaObject()->className();
            const QRect ecran = box->screen()->availableGeometry();
            EXPECT_LE(box->sizeHint().height(), ecran.height());
            auto* defil = box->findChild<QScrollArea*>(QStringLiteral("DefilementMessage"));
            EXPECT_EQ(defil != nullptr, cas.defile);
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->text().endsWith(QStringLiteral("/tmp/autre")));
            box->button(QMessageBox::Ok)->click();
            EXPECT_FALSE(box->isVisible());
        }});
        QtPrompt prompt;
        EXPECT_EQ(prompt.Message(texte, "Essai", PromptButtons::Ok, PromptIcon::Error), PromptAnswer::Ok);
        EXPECT_EQ(pilote.Faits(), 1u);
    }
}

// ---- the wheel over a control the user has not gone into ----

namespace {

// One notch towards the user over the middle of `cible`; true when someone took it.
bool Cran(QWidget* cible, bool systeme)
{
    const QPointF ici = QRectF(cible->rect()).center();
    QWheelEvent e(ici, cible->mapToGlobal(ici), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    if (systeme) {
        // Handed to notify() as QTest hands its mouse events: sendEvent() would clear the mark.
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(cible, &e);
    } else {
        QApplication::sendEvent(cible, &e);
    }
    return e.isAccepted();
}

const char* Livraison(bool systeme) { return systeme ? "delivered by the window system" : "sent"; }

// Where the wheels a widget received stood, in its own coordinates.
class Temoin : public QObject {
public:
    explicit Temoin(QWidget* w) { w->installEventFilter(this); }
    std::vector<QPointF> positions;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Wheel)
            positions.push_back(static_cast<QWheelEvent*>(e)->position());
        return false;
    }
};

// A window whose scrolled page holds a number box, an editable choice list and a slider, a
// box that keeps the wheel from its parents holding a second number box, and a button that
// holds the focus.
struct PageDefilee {
    QWidget fenetre;
    QPushButton* bouton = new QPushButton(QStringLiteral("Ok"), &fenetre);
    QScrollArea* zone = new QScrollArea(&fenetre);
    QWidget* contenu = new QWidget;
    QSpinBox* nombre = new QSpinBox(contenu);
    QComboBox* choix = new QComboBox(contenu);
    QSlider* curseur = new QSlider(Qt::Horizontal, contenu);
    QWidget* bloc = new QWidget(contenu);
    QSpinBox* nombreBloque = new QSpinBox(bloc);

    PageDefilee()
    {
        fenetre.resize(300, 200);
        bouton->setGeometry(0, 0, 80, 24);
        zone->setGeometry(0, 30, 300, 170);
        contenu->setFixedSize(280, 1000);
        nombre->setGeometry(10, 10, 80, 24);
        nombre->setValue(5);
        choix->setGeometry(10, 40, 120, 24);
        choix->setEditable(true);
        choix->addItems({QStringLiteral("un"), QStringLiteral("deux"), QStringLiteral("trois")});
        curseur->setGeometry(10, 70, 120, 24);
        curseur->setValue(50);
        bloc->setGeometry(10, 100, 120, 40);
        bloc->setAttribute(Qt::WA_NoMousePropagation);
        nombreBloque->setGeometry(0, 0, 80, 24);
        zone->setWidget(contenu);
        fenetre.show();
        fenetre.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        bouton->setFocus();
    }
    int Defilement() const { return zone->verticalScrollBar()->value(); }
    // What each control shows.
    std::vector<int> Valeurs() const
    {
        return {nombre->value(), choix->currentIndex(), curseur->value(), nombreBloque->value()};
    }
};

} // namespace

// The widget under the pointer may be a control's own part (a number box's or an editable
// choice list's edit box): the control it belongs to keeps its value and its focus, and the
// page scrolls as over its background.
TEST(WheelTest, OverAnUnfocusedControlOrAPartOfItThePageScrolls)
{
    PageDefilee p;
    ASSERT_TRUE(p.bouton->hasFocus());
    auto* editNombre = p.nombre->findChild<QLineEdit*>();
    ASSERT_NE(editNombre, nullptr);
    const struct {
        const char* nom;
        QWidget* cible;
    } cas[] = {
        {"number box", p.nombre},
        {"number box's edit box", editNombre},
        {"editable choice list's edit box", p.choix->lineEdit()},
        {"choice list", p.choix},
        {"slider", p.curseur},
        {"page itself", p.contenu},
    };
    const std::vector<int> valeurs = p.Valeurs();
    for (const auto& c : cas)
        for (bool systeme : {false, true}) {
            SCOPED_TRACE(c.nom);
            SCOPED_TRACE(Livraison(systeme));
            p.zone->verticalScrollBar()->setValue(0);
            // Over the page itself, a wheel sent by code stays with its receiver, as in Qt.
            if (c.cible == p.contenu && !systeme)
                continue;
            Temoin vue(p.zone->viewport());
            const QPointF ici = c.cible->mapTo(p.zone->viewport(), QRectF(c.cible->rect()).center());
            EXPECT_TRUE(Cran(c.cible, systeme));
            EXPECT_GT(p.Defilement(), 0);
            EXPECT_EQ(p.Valeurs(), valeurs);
            EXPECT_TRUE(p.bouton->hasFocus());
            // The page is told where the pointer was on it; Qt hands a wheel the window system
            // sent on in whole pixels.
            ASSERT_EQ(vue.positions.size(), 1u);
            EXPECT_LE((vue.positions[0] - ici).manhattanLength(), systeme ? 1.0 : 0.0)
                << vue.positions[0].x() << "," << vue.positions[0].y() << " for " << ici.x() << "," << ici.y();
        }
}

// Where Qt stops handing a wheel on, it stops here too; a control the user went into steps,
// through its parts too when the window system delivers the wheel, and the page stays.
TEST(WheelTest, TheWheelStopsWhereQtStopsAndStepsAFocusedControl)
{
    PageDefilee p;
    for (bool systeme : {false, true}) {
        SCOPED_TRACE(Livraison(systeme));
        p.bouton->setFocus();
        p.zone->verticalScrollBar()->setValue(0);
        const std::vector<int> valeurs = p.Valeurs();
        EXPECT_FALSE(Cran(p.nombreBloque, systeme));
        EXPECT_EQ(p.Defilement(), 0) << "past a box that keeps the wheel from its parents";
        EXPECT_EQ(p.Valeurs(), valeurs);

        // The focus a program gives a control is not the user's: the page scrolls.
        QWidget* sous = systeme ? static_cast<QWidget*>(p.nombre->findChild<QLineEdit*>()) : p.nombre;
        p.nombre->setFocus();
        ASSERT_TRUE(p.nombre->hasFocus());
        const int avant = p.nombre->value();
        EXPECT_TRUE(Cran(sous, systeme));
        EXPECT_EQ(p.nombre->value(), avant);
        EXPECT_GT(p.Defilement(), 0);
        EXPECT_TRUE(p.nombre->hasFocus());

        // Clicked into, as a user does, it steps and the page stays.
        p.bouton->setFocus(Qt::TabFocusReason);
        p.zone->verticalScrollBar()->setValue(0);
        QTest::mouseClick(p.nombre->findChild<QLineEdit*>(), Qt::LeftButton);
        ASSERT_TRUE(p.nombre->hasFocus());
        EXPECT_TRUE(Cran(sous, systeme));
        EXPECT_EQ(p.nombre->value(), avant - 1);
        EXPECT_EQ(p.Defilement(), 0);
        p.nombre->setValue(avant);
    }
}

// A control the program gave the focus holds it without the user's aim; a click on it, or on
// its edit box, brings no focus-in since the focus does not move, yet it is the user going
// into it: the next notch steps it and the page stays. So does its list opened from the
// keyboard and closed.
TEST(WheelTest, AControlFocusedByTheProgramStepsOnceClicked)
{
    PageDefilee p;
    const auto liste = [](QWidget* c) {
        QTest::keyClick(c, Qt::Key_F4);
        auto* view = static_cast<QComboBox*>(c)->view();
        ASSERT_TRUE(view->isVisible()) << "F4 did not open the list";
        QTest::keyClick(view, Qt::Key_Escape);
        ASSERT_FALSE(view->isVisible());
    };
    const struct {
        const char* nom;
        QWidget* controle;
        bool editable;
        std::function<void(QWidget*)> entre;
    } cas[] = {
        {"number box", p.nombre, false, cliquecontrole::CliqueDedans},
        {"editable choice list", p.choix, true, cliquecontrole::CliqueDedans},
        {"choice list", p.choix, false, cliquecontrole::CliqueDedans},
        {"slider", p.curseur, false, cliquecontrole::CliqueDedans},
        {"choice list, its list opened with F4", p.choix, false, liste},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        p.choix->setEditable(c.editable);
        p.choix->setCurrentIndex(0);
        p.bouton->setFocus(Qt::TabFocusReason);
        c.controle->setFocus();
        ASSERT_TRUE(c.controle->hasFocus());
        p.zone->verticalScrollBar()->setValue(0);
        const std::vector<int> valeurs = p.Valeurs();
        EXPECT_TRUE(Cran(c.controle, true));
        EXPECT_EQ(p.Valeurs(), valeurs) << "focused by the program, it stepped";
        EXPECT_GT(p.Defilement(), 0);

        p.zone->verticalScrollBar()->setValue(0);
        ASSERT_NO_FATAL_FAILURE(c.entre(c.controle));
        ASSERT_TRUE(c.controle->hasFocus());
        ASSERT_EQ(p.Valeurs(), valeurs) << "going into it changed a value";
        EXPECT_TRUE(Cran(c.controle, true));
        EXPECT_NE(p.Valeurs(), valeurs) << "gone into, it did not step";
        EXPECT_EQ(p.Defilement(), 0);
    }
}

// A dialog whose control the program focused before it opened sends that control a Tab focus
// event of its own while its window is not yet active, as if the user had tabbed there: the
// focus is still the program's, and the wheel leaves the control's value.
TEST(WheelTest, TheFocusADialogGivesBeforeItIsActiveIsNotTheUsers)
{
    QDialog d;
    new QPushButton(QStringLiteral("Ok"), &d);
    auto* nombre = new QSpinBox(&d);
    nombre->move(0, 40);
    nombre->setValue(7);
    nombre->setFocus();
    // What tells the two apart: the Tab focus event comes while another widget holds the focus.
    struct TabAvantActive : QObject {
        bool vu = false;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(e)->reason() == Qt::TabFocusReason
                && QApplication::focusWidget() != o)
                vu = true;
            return false;
        }
    } temoin;
    nombre->installEventFilter(&temoin);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    ASSERT_TRUE(nombre->hasFocus());
    ASSERT_TRUE(temoin.vu) << "the dialog sent no Tab focus event before it was active: nothing is tried";
    for (bool systeme : {false, true}) {
        SCOPED_TRACE(Livraison(systeme));
        Cran(nombre, systeme);
        EXPECT_EQ(nombre->value(), 7);
    }
}

// A dialog without a scroll area: over an unfocused number box the wheel does nothing.
TEST(WheelTest, AnUnfocusedNumberBoxOfADialogKeepsItsValue)
{
    QDialog d;
    auto* bouton = new QPushButton(QStringLiteral("Ok"), &d);
    auto* nombre = new QSpinBox(&d);
    nombre->move(0, 40);
    nombre->setValue(7);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    bouton->setFocus();
    for (bool systeme : {false, true}) {
        SCOPED_TRACE(Livraison(systeme));
        EXPECT_FALSE(Cran(nombre, systeme));
        EXPECT_EQ(nombre->value(), 7);
        EXPECT_TRUE(bouton->hasFocus());
    }
}

// A choice list's open list is a window whose parent is the choice list: the wheel scrolls
// it, over its entries as over its scroll bar.
TEST(WheelTest, AChoiceListsOpenListScrolls)
{
    PageDefilee p;
    QComboBox* choix = p.choix;
    choix->setEditable(false);
    for (int i = 0; i < 100; ++i)
        choix->addItem(QString::number(i));
    QAbstractItemView* liste = choix->view();
    QScrollBar* barre = liste->verticalScrollBar();
    for (bool systeme : {false, true})
        for (QWidget* cible : {liste->viewport(), static_cast<QWidget*>(barre)}) {
            SCOPED_TRACE(Livraison(systeme));
            SCOPED_TRACE(cible == barre ? "over the scroll bar" : "over the entries");
            choix->showPopup();
            ASSERT_TRUE(liste->isVisible());
            ASSERT_FALSE(choix->hasFocus());
            barre->setValue(0);
            EXPECT_TRUE(Cran(cible, systeme));
            EXPECT_GT(barre->value(), 0);
            choix->hidePopup();
            EXPECT_EQ(choix->currentIndex(), 0);
        }
}
