// The stand-alone message-panel editor: opening, the refresh and its buttons, the card
// count, saving with its export, exchanging messages, the operating parameters and the
// keypad transfers.
#include "App_CreationConfig.h"
#include "App_Dlg_ExportConfig.h"
#include "App_Roads.h"
#include "App_dlg_parammess.h"
#include "App_dlg_pmv_mess.h"
#include "App_dlg_swapmess.h"
#include "Hwi_gestionhex.h"
#include "Pl_ModCde.h"
#include "Pl_hexfile.h"
#include "PmvFixture.h"
#include "Settings.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <fstream>

namespace {

// Closes the export dialog that follows a save, writing the files (OK) or not (cancel).
std::function<void(QWidget*)> Export(bool ecrit)
{
    // Used as a PiloteModal handler; ASSERT_NE can only return from this void lambda, so a wrong
    // dialog type fails the test without reaching the calls below.
    return [ecrit](QWidget* w) {
        auto* d = qobject_cast<TAPP_Dlg_ExportConfig*>(w);
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        if (ecrit)
            d->BtnCreateFilesClick();
        // Cancels only if the dialog is still shown, so the modal loop ends whether or not the
        // files were created.
        if (d->isVisible())
            d->BtnCancelClick();
    };
}

// Counts the focus-out events of a widget.
class CompteSorties : public QObject {
public:
    // Installs itself as the widget's event filter; the base eventFilter result is returned, so
    // each event still reaches the widget.
    explicit CompteSorties(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut)
            ++n;
        return QObject::eventFilter(o, e);
    }
    int n = 0;
};

// PmvTest::SetUp runs before the editor is built, and InitFenetre(0, 2) must succeed or the test
// stops here.
class Editeur : public PmvTest {
protected:
    void SetUp() override
    {
        PmvTest::SetUp();
        w = std::make_unique<TAPP_PMV_Mess>();
        ASSERT_TRUE(w->InitFenetre(0, 2));
    }
    // The path is queued as the answer to the next file question, which the load button then asks.
    void Ouvre(const QString& path)
    {
        prompt.fileAnswers.push_back(path.toStdString());
        w->BtnLoadMessClick();
    }
    // isHidden is used rather than isVisible, so a button counts as shown even while the window
    // itself has never been shown.
    bool Visible(QWidget* c) const { return !c->isHidden(); }
    QLineEdit* Texte(int i, int k) const { return w->Lignes->Texte(i, k); }
    // Names are collected in a fixed order, so tests can compare them with a literal list.
    std::vector<QString> BoutonsVisibles() const
    {
        std::vector<QString> v;
        for (QToolButton* b : {w->BtnExit, w->BtnLoadMess, w->BtnSaveAs, w->BtnImport, w->BtnSave, w->BtnSwap,
                               w->BtnPerso, w->BtnParam, w->BtnExport})
            if (Visible(b))
                v.push_back(b->objectName());
        return v;
    }
    void Cartes(const QString& n)
    {
        w->EditChoixNbCarte->clear();
        w->EditChoixNbCarte->setText(n);
    }

    std::unique_ptr<TAPP_PMV_Mess> w;
};

// Before any file is loaded, only Exit, Load and Import are shown. The card count starts at the
// low byte of the APP_INFO_NB_CAR_PMV default, and the Save As label drops the "\r" held in text
// 23/3.
TEST_F(Editeur, StartsSmallWithLeaveOpenAndReadFromTheKeypad)
{
    EXPECT_EQ(w->size(), QSize(302, 160));
    EXPECT_EQ(BoutonsVisibles(), (std::vector<QString>{"BtnExit", "BtnLoadMess", "BtnImport"}));
    EXPECT_TRUE(w->GrpBoxParamMsg->isHidden());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Paramétrage messages PMV"));
    EXPECT_EQ(w->EditChoixNbCarte->text().toInt(), map.GetParamOrb("APP_INFO_NB_CAR_PMV")->GetDefaut() & 0xFF);
    EXPECT_EQ(w->LblSaveAs->text(), QStringLiteral("Enregistrer \n    Sous"));
    EXPECT_EQ(w->Textes.Get(23, 3), QStringLiteral("Enregistrer \n\r    Sous"));
    EXPECT_FALSE(w->BtnExit->icon().isNull());
    EXPECT_FALSE(w->BtnSwap->icon().isNull());
    EXPECT_TRUE(prompt.asked.empty());
}

// QTRSETUP_HOME is pointed at an empty folder, so the editor finds no parameter map. It is
// restored before any assertion, so a failing ASSERT cannot leave it changed for later tests.
TEST_F(Editeur, WithoutItsParameterMapTheWindowIsNotShown)
{
    QTemporaryDir vide;
    const QByteArray avant = qgetenv("QTRSETUP_HOME");
    qputenv("QTRSETUP_HOME", QFile::encodeName(vide.path()));
    TAPP_PMV_Mess autre;
    const bool ok = autre.InitFenetre(0, 1);
    qputenv("QTRSETUP_HOME", avant);
    EXPECT_FALSE(ok);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0], "Fichier \"datas\\Parameters.xml\" introuvable ou invalide. Merci de contacter le "
                                    "service client KORVANE");
}

// "Hello" has five characters. At 4 cards it is too long: red, with only Exit shown. At 5 it is
// non-conforming: blue, and the editing buttons return. At 6 it conforms and shows green.
TEST_F(Editeur, FitOfHelloAtFourFiveAndSixCards)
{
    Ouvre(FichierMessages(QStringLiteral("hello.qmf"), 4, 0, {{0, MessPmvFixe, "Hello", "", ""}}));
    ASSERT_TRUE(w->MessagesCharges);
    EXPECT_EQ(w->size(), QSize(755, 600));
    QLabel* l = w->Lignes->Conformite(0);
    EXPECT_EQ(l->text(), QStringLiteral("!! Message trop LONG !!"));
    EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(BoutonsVisibles(), (std::vector<QString>{"BtnExit"}));
    EXPECT_TRUE(w->LblSaveAs->isHidden());
    EXPECT_FALSE(w->GrpBoxParamMsg->isHidden());

    Cartes(QStringLiteral("5"));
    EXPECT_EQ(l->text(), QStringLiteral("!! Message NON conforme !!"));
    EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(BoutonsVisibles(), (std::vector<QString>{"BtnExit", "BtnSaveAs", "BtnSave", "BtnSwap", "BtnPerso",
                                                       "BtnParam"})); // unsaved: no write to the keypad
    Cartes(QStringLiteral("6"));
    EXPECT_EQ(l->text(), QStringLiteral("Message conforme"));
    EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(Texte(0, 1)->text(), QStringLiteral("Hello"));
}

// First a file with text in row 5 is loaded. Then a configuration is loaded whose panel has had
// all its messages deleted. Row 5 must come back empty and fixed, and it must be saved empty in
// b.qmf.
TEST_F(Editeur, ASecondFileOpenedTakesNoMessageOfTheFirst)
{
    Ouvre(FichierMessages(QStringLiteral("a.qmf"), 6, 0, {{5, MessPmvChainage, "Feu", "Rouge", ""}}));
    ASSERT_EQ(Texte(5, 1)->text(), QStringLiteral("Feu"));
    // A configuration whose panel holds no message yet, as a new configuration has it.
    auto c = Configuration(6, 0, {});
    TParamPmv* vide = c->ArchiHard->GetModPui("Modul_1")->GetObjetParamPmv();
    for (int i = 0; i < TLignesPmv::NbMessages; ++i)
        delete vide->GetMessPmv(static_cast<unsigned char>(i));
    ASSERT_EQ(vide->GetNbMessPmv(), 0);
    const QString qcf = dir.filePath(QStringLiteral("b.qcf"));
    ASSERT_EQ(c->SauveConfigQcf(qcf.toStdString()), 1);
    Ouvre(qcf);
    ASSERT_TRUE(w->MessagesCharges);
    EXPECT_EQ(Texte(5, 1)->text(), QString());
    EXPECT_EQ(Texte(5, 2)->text(), QString());
    EXPECT_EQ(w->Lignes->TypeLigne(5), MessPmvFixe);

    PiloteModal export_({Export(false)});
    w->BtnSaveClick();
    auto relu = Relit(dir.filePath(QStringLiteral("b.qmf")));
    // t starts as "?", so an empty result shows that GetTexte did write it.
    std::string t = "?";
    relu->ArchiHard->GetModPui("Modul_1")->GetObjetParamPmv()->GetMessPmv(5)->GetTexte(1, t);
    EXPECT_EQ(t, "");
}

// Matrix value 1 selects the standard matrix. There "ABCD" is kept whole and marked too long at 3
// cards; shortened to "ABC" it conforms.
TEST_F(Editeur, StandardMatrixKeepsTooLongTexts)
{
    Ouvre(FichierMessages(QStringLiteral("abcd.qmf"), 3, 1, {{0, MessPmvFixe, "ABCD", "", ""}}));
    EXPECT_TRUE(w->RdBtnMatriceStd->isChecked());
    EXPECT_EQ(Texte(0, 1)->text(), QStringLiteral("ABCD"));
    EXPECT_EQ(w->Lignes->EtatMessage(0), TLignesPmv::Etat::TropLong);
    // Shortening it brings the buttons back.
    Texte(0, 1)->setText(QStringLiteral("ABC"));
    EXPECT_EQ(w->Lignes->EtatMessage(0), TLignesPmv::Etat::Conforme);
    EXPECT_TRUE(Visible(w->BtnSaveAs));
}

// Opening a .qcf names the messages file x.qmf in the same folder, marked unsaved, and sets
// PathConfig to that folder. A save with the export confirmed writes x.qmf, clears NonSauve and
// shows BtnExport.
TEST_F(Editeur, OpeningAConfigurationFileSavesItsMessagesBeside)
{
    const QString qcf = dir.filePath(QStringLiteral("x.qcf"));
    auto c = Configuration(12, 0, {{2, MessPmvClignotant, "Feu", "", ""}});
    ASSERT_EQ(c->SauveConfigQcf(qcf.toStdString()), 1);
    Ouvre(qcf);
    ASSERT_TRUE(w->MessagesCharges);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Paramétrage messages PMV - x.qmf *"));
    EXPECT_EQ(w->EdtNomConfig->text(), QStringLiteral("Camion"));
    EXPECT_EQ(w->Lignes->Mode(2)->currentText(), QStringLiteral("Clignotant"));
    EXPECT_EQ(QtrSettings::PathConfig(), dir.path() + QLatin1Char('/'));

    PiloteModal pilote({Export(true)});
    w->BtnSaveClick();
    EXPECT_EQ(pilote.Faits(), 1u);
    const QString qmf = dir.filePath(QStringLiteral("x.qmf"));
    ASSERT_TRUE(QFile::exists(qmf));
    auto relu = Relit(qmf);
    const TMessPmv* m = relu->ArchiHard->GetModPui("Modul_1")->GetObjetParamPmv()->GetMessPmv(2);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetType(), MessPmvClignotant);
    // The export wrote the keypad's image: the window is saved and may write it.
    EXPECT_FALSE(w->NonSauve);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Paramétrage messages PMV - x.qmf"));
    EXPECT_TRUE(Visible(w->BtnExport));
}

// An unreadable file and a configuration with no message panel each give one message, and they
// leave MessagesCharges false and the window at its starting size.
TEST_F(Editeur, UnreadableFileLeavesTheWindowAsItWas)
{
    const QString faux = dir.filePath(QStringLiteral("faux.qmf"));
    {
        std::ofstream(faux.toStdString()) << "<pas un fichier";
    }
    Ouvre(faux);
    EXPECT_EQ(prompt.Messages(), (std::vector<std::string>{"Impossible d'ouvrir ce fichier"}));
    EXPECT_FALSE(w->MessagesCharges);
    EXPECT_EQ(w->size(), QSize(302, 160));
    EXPECT_TRUE(w->BtnSave->isHidden());
    // A file without a message panel says the same.
    auto c = std::make_unique<TConfig_Etendu>(&map);
    TNbModules nb{};
    nb[NbMod_Tension] = 12;
    nb[NbMod_Morwen] = 1;
    ASSERT_TRUE(c->CreeConfiguration(nb, 10));
    const QString sans = dir.filePath(QStringLiteral("sans.qmf"));
    ASSERT_EQ(c->SauveConfigQcf(sans.toStdString()), 1);
    Ouvre(sans);
    EXPECT_EQ(prompt.Messages().size(), 2u);
    EXPECT_FALSE(w->MessagesCharges);
}

// The field may be emptied; "0" becomes "1" and "15" becomes "12", while a letter and Backspace
// leave "12". Leaving an emptied field puts back NbCartesDefaut.
TEST_F(Editeur, CardCountFieldKeepsOneToTwelve)
{
    Ouvre(FichierMessages(QStringLiteral("n.qmf"), 12, 0, {}));
    QLineEdit* e = w->EditChoixNbCarte;
    e->selectAll();
    Touche(e, Qt::Key_Delete);
    EXPECT_EQ(e->text(), QString());
    Tape(e, QStringLiteral("0"));
    EXPECT_EQ(e->text(), QStringLiteral("1"));
    e->selectAll();
    Tape(e, QStringLiteral("15"));
    EXPECT_EQ(e->text(), QStringLiteral("12"));
    Tape(e, QStringLiteral("x"));
    EXPECT_EQ(e->text(), QStringLiteral("12"));
    Touche(e, Qt::Key_Backspace);
    EXPECT_EQ(e->text(), QStringLiteral("12"));
    e->selectAll();
    Touche(e, Qt::Key_Delete);
    w->EditChoixNbCarteExitMess();
    EXPECT_EQ(e->text(), QString::number(w->NbCartesDefaut));
}

// A save with the export written starts the test saved. The window is shown and activated, so the
// focus moves for real. Four ways of leaving or keeping the field must not mark the messages
// unsaved; only typing a new count does.
TEST_F(Editeur, OnlyAnEditOfTheCardCountMarksTheMessagesUnsaved)
{
    Ouvre(FichierMessages(QStringLiteral("f.qmf"), 12, 0, {{0, MessPmvFixe, "A", "", ""}}));
    {
        PiloteModal export_({Export(true)});
        w->BtnSaveClick();
    }
    ASSERT_FALSE(w->NonSauve);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QLineEdit* e = w->EditChoixNbCarte;
    const QString titre = QStringLiteral("Paramétrage messages PMV - f.qmf");

    QWidget autre;
    struct Cas {
        const char* quoi;
        bool quitte; // focus leaves the field
        std::function<void()> fait;
    };
    const Cas cas[] = {
        {"a click into the field", false, [&] { QTest::mouseClick(e, Qt::LeftButton); }},
        {"a dialog opening (cancelled)", true,
         [&] {
             PiloteModal pilote({[](QWidget* d) {
                 auto* s = qobject_cast<TAPP_SwapMess*>(d);
                 ASSERT_NE(s, nullptr);
                 s->ImgClick(s->ImgCancel);
             }});
             QTest::mouseClick(w->BtnSwap, Qt::LeftButton);
             EXPECT_EQ(pilote.Faits(), 1u);
         }},
        {"the window losing focus", true,
         [&] {
             autre.show();
             autre.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&autre));
             autre.hide();
         }},
        {"a row's text taking the focus", true, [&] { Texte(5, 1)->setFocus(); }},
    };
    CompteSorties sorties(e);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Each case starts saved, the field holding the focus in the active window.
        w->NonSauve = false;
        w->MajAffichage();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        e->setFocus();
        ASSERT_TRUE(e->hasFocus());
        const int avant = sorties.n;
        c.fait();
        // Comparing the focus-out count with quitte proves each case really did, or did not, take
        // the focus away, so an unchanged state means something.
        EXPECT_EQ(sorties.n > avant, c.quitte);
        EXPECT_EQ(e->text(), QStringLiteral("12"));
        EXPECT_FALSE(w->NonSauve);
        EXPECT_EQ(w->windowTitle(), titre);
        EXPECT_TRUE(Visible(w->BtnExport));
    }

    // An edit marks them.
    e->setFocus();
    e->selectAll();
    Tape(e, QStringLiteral("6"));
    EXPECT_TRUE(w->NonSauve);
    EXPECT_EQ(w->windowTitle(), titre + QStringLiteral(" *"));
    // Once unsaved, BtnExport hides, because the keypad image would no longer match the file.
    EXPECT_FALSE(Visible(w->BtnExport));
}

// An empty answer to the save question gives the error message. Then "panel" is written as
// panel.qmf, and "panel.qmf.old" is written as given.
TEST_F(Editeur, SaveAsNamesTheFileAndAskedCancelShowsTheError)
{
    Ouvre(FichierMessages(QStringLiteral("a.qmf"), 12, 0, {{0, MessPmvFixe, "A", "", ""}}));
    prompt.fileAnswers = {""};
    w->BtnSaveAsClick();
    EXPECT_EQ(prompt.Messages().back(), "Erreur de sauvegarde !! Veuillez réessayer.");

    struct {
        const char* nom;
        const char* ecrit;
    } const cas[] = {{"panel", "panel.qmf"}, {"panel.qmf.old", "panel.qmf.old"}};
    for (const auto& c : cas) {
        prompt.fileAnswers = {dir.filePath(QString::fromLatin1(c.nom)).toStdString()};
        PiloteModal pilote({Export(false)});
        prompt.asked.clear();
        w->BtnSaveAsClick();
        // The dialog adds ".qmf" itself, so its overwrite question is about the file written.
        ASSERT_FALSE(prompt.asked.empty());
        EXPECT_EQ(prompt.asked.front().kind, "save");
        EXPECT_EQ(prompt.asked.front().suffix, "qmf");
        EXPECT_TRUE(QFile::exists(dir.filePath(QString::fromLatin1(c.ecrit)))) << c.ecrit;
        EXPECT_EQ(w->FichierMessages, dir.filePath(QString::fromLatin1(c.ecrit)));
        // Export cancelled: still unsaved.
        EXPECT_TRUE(w->NonSauve);
        EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral(" *")));
    }
}

// Exchanging rows 3 and 9 moves both the mode and the three texts. The fixed row has its second
// and third fields emptied and disabled. After saving, the file holds the same, and the panel
// counts 128 messages.
TEST_F(Editeur, ExchangeSwapsModesAndTextsAndTheSavedFileAgrees)
{
    Ouvre(FichierMessages(QStringLiteral("s.qmf"), 12, 0,
                          {{3, MessPmvChainage, "A", "B", "C"}, {9, MessPmvFixe, "D", "", ""}}));
    PiloteModal pilote({[](QWidget* d) {
        auto* s = qobject_cast<TAPP_SwapMess*>(d);
        ASSERT_NE(s, nullptr);
        Tape(s->EdtMessage1, QStringLiteral("3"));
        Tape(s->EdtMessage2, QStringLiteral("9"));
        s->ImgClick(s->ImgValid);
    }});
    w->BtnSwapClick();
    ASSERT_EQ(pilote.Faits(), 1u);
    // isEnabledTo(w) reads the enabled state relative to the editor, which holds whether or not
    // the window is shown.
    auto actif = [&](int i, int k) { return Texte(i, k)->isEnabledTo(w.get()); };
    EXPECT_EQ(w->Lignes->Mode(3)->currentText(), QStringLiteral("Fixe"));
    EXPECT_EQ(Texte(3, 1)->text(), QStringLiteral("D"));
    EXPECT_EQ(Texte(3, 2)->text(), QString());
    EXPECT_EQ(Texte(3, 3)->text(), QString());
    EXPECT_FALSE(actif(3, 2));
    EXPECT_FALSE(actif(3, 3));
    EXPECT_EQ(w->Lignes->Mode(9)->currentText(), QStringLiteral("Chainé"));
    EXPECT_EQ(Texte(9, 1)->text(), QStringLiteral("A"));
    EXPECT_EQ(Texte(9, 2)->text(), QStringLiteral("B"));
    EXPECT_EQ(Texte(9, 3)->text(), QStringLiteral("C"));
    EXPECT_TRUE(actif(9, 2));
    EXPECT_TRUE(actif(9, 3));

    PiloteModal export_({Export(false)});
    w->BtnSaveClick();
    auto relu = Relit(dir.filePath(QStringLiteral("s.qmf")));
    const TParamPmv* p = relu->ArchiHard->GetModPui("Modul_1")->GetObjetParamPmv();
    std::string t;
    EXPECT_EQ(p->GetMessPmv(3)->GetType(), MessPmvFixe);
    p->GetMessPmv(3)->GetTexte(1, t);
    EXPECT_EQ(t, "D");
    EXPECT_EQ(p->GetMessPmv(9)->GetType(), MessPmvChainage);
    p->GetMessPmv(9)->GetTexte(3, t);
    EXPECT_EQ(t, "C");
    EXPECT_EQ(p->GetNbMessPmv(), 128);
}

TEST_F(Editeur, TextsWiderThanTheirFieldShowTheirStartWhenOpenedAndExchanged)
{
    Ouvre(FichierMessages(QStringLiteral("l.qmf"), 12, 0,
                          {{2, MessPmvFixe, "VOIE.1.FERME.!!!", "", ""},
                           {6, MessPmvChainage, "ACCES.INTERDIT.!", "RALENTIR.SVP.!!!", "DEVIATION.A.300M"}}));
    // The width check makes sure each text overflows its field, so cursor position 0 really means
    // the start is what is shown.
    auto debut = [&](int i, int k) {
        QLineEdit* t = Texte(i, k);
        EXPECT_GT(t->fontMetrics().horizontalAdvance(t->text()), t->width()) << i << "/" << k;
        return t->cursorPosition() == 0;
    };
    EXPECT_TRUE(debut(2, 1));
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(debut(6, k)) << k;

    PiloteModal pilote({[](QWidget* d) {
        auto* s = qobject_cast<TAPP_SwapMess*>(d);
        ASSERT_NE(s, nullptr);
        Tape(s->EdtMessage1, QStringLiteral("2"));
        Tape(s->EdtMessage2, QStringLiteral("6"));
        s->ImgClick(s->ImgValid);
    }});
    w->BtnSwapClick();
    ASSERT_EQ(pilote.Faits(), 1u);
    ASSERT_EQ(Texte(6, 1)->text(), QStringLiteral("VOIE.1.FERME.!!!"));
    EXPECT_TRUE(debut(6, 1));
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(debut(2, k)) << k;
}

// With the first number left untouched, the exchange does nothing: row 0 keeps "X" and row 5 stays
// empty.
TEST_F(Editeur, ExchangeWithAnUntouchedFieldChangesNothing)
{
    Ouvre(FichierMessages(QStringLiteral("u.qmf"), 12, 0, {{0, MessPmvFixe, "X", "", ""}}));
    PiloteModal pilote({[](QWidget* d) {
        auto* s = qobject_cast<TAPP_SwapMess*>(d);
        Tape(s->EdtMessage2, QStringLiteral("5"));
        s->ImgClick(s->ImgValid);
    }});
    w->BtnSwapClick();
    EXPECT_EQ(Texte(0, 1)->text(), QStringLiteral("X"));
    EXPECT_EQ(Texte(5, 1)->text(), QString());
}

// The anemometer module ModInt_10 starts at 7, and the dialog shows it as the pulse count. Typed
// as 300, it is stored as 255 in Val[0], and code "Z" goes to the editor and to the
// configuration's user password. A second, cancelled dialog leaves Val[1] as it was, although a
// threshold was typed.
TEST_F(Editeur, OperatingParametersGoToTheCodeAndTheAnemometer)
{
    Ouvre(FichierMessages(QStringLiteral("p.qmf"), 12, 0, {}));
    TModInt* anemo = w->Configuration->ArchiHard->GetModInt("ModInt_10");
    ASSERT_NE(anemo, nullptr);
    anemo->Val[0] = 7;
    QString pulseMontre;
    PiloteModal pilote({[&](QWidget* d) {
                            auto* p = qobject_cast<TAPP_ParamMess*>(d);
                            ASSERT_NE(p, nullptr);
                            pulseMontre = p->EdtNbPulse->text();
                            p->EdtPass1->clear();
                            Tape(p->EdtPass1, QStringLiteral("Z"));
                            p->EdtNbPulse->clear();
                            Tape(p->EdtNbPulse, QStringLiteral("300"));
                            p->ImgClick(p->ImgValid);
                        },
                        [](QWidget* d) {
                            auto* p = qobject_cast<TAPP_ParamMess*>(d);
                            Tape(p->EdtSeuil1, QStringLiteral("9"));
                            p->ImgClick(p->ImgCancel);
                        }});
    w->BtnParamClick();
    EXPECT_EQ(pulseMontre, QStringLiteral("7"));
    EXPECT_EQ(anemo->Val[0], 255);
    EXPECT_EQ(w->CodeUtilisateur[0], QStringLiteral("Z"));
    std::string c1, c2, c3, c4;
    w->Configuration->Parameters->GetUserPass(c1, c2, c3, c4);
    EXPECT_EQ(c1, "Z");
    const unsigned char bas = anemo->Val[1];
    w->BtnParamClick();
    EXPECT_EQ(pilote.Faits(), 2u);
    EXPECT_EQ(anemo->Val[1], bas); // cancelled
}

// LectureFacade replaces the keypad read. With the result 1 nothing loads and no file is asked
// for. With 2 the image is zero-filled except for 'Q' at the first password's address, and the
// panel is built without a file name, so only Save As can be offered.
TEST_F(Editeur, ReadFromTheKeypadNeedsSaveAs)
{
    // An incomplete read changes nothing.
    w->LectureFacade = [](TAPP_PMV_Mess*, TMemory64&) { return 1; };
    w->BtnImportClick();
    EXPECT_FALSE(w->MessagesCharges);
    EXPECT_TRUE(prompt.asked.empty());

    // A complete one rebuilds the panel from the keypad's memory.
    const TParamOrb* code = map.GetParamOrb("APP_INFO_USER_MOT_DE_PASSE1");
    ASSERT_NE(code, nullptr);
    w->LectureFacade = [&](TAPP_PMV_Mess*, TMemory64& image) {
        image.Remplit(0);
        image.SetOctet('Q', code->GetAdresse());
        return 2;
    };
    w->BtnImportClick();
    ASSERT_TRUE(w->MessagesCharges) << (prompt.Messages().empty() ? "" : prompt.Messages()[0]);
    EXPECT_TRUE(w->SansNomFichier);
    EXPECT_TRUE(w->BtnSave->isHidden());
    EXPECT_EQ(w->CodeUtilisateur[0], QStringLiteral("Q"));
    // Save As is expected only when no message is too long, since TropLong hides the editing
    // buttons.
    if (!w->TropLong) {
        EXPECT_TRUE(Visible(w->BtnSaveAs));
    }
}

// The file is in Intel HEX: one record of two bytes, AB and CD, at C000, then the end record. The
// image sent holds CD at C001 and FF at address 0, where the file put nothing, with only the fifth
// zone flag set. A file that does not parse sends nothing and gives the error.
TEST_F(Editeur, WriteToTheKeypadSendsOnlyTheFileRegions)
{
    const QString cfg = dir.filePath(QStringLiteral("k.cfg"));
    {
        std::ofstream f(cfg.toStdString());
        f << ":02C00000ABCDC6\n:00000001FF\n";
    }
    const TPL_HexFile* envoye = nullptr;
    std::array<unsigned char, 5> zones{};
    unsigned char octet = 0, ailleurs = 0;
    w->EcritureFacade = [&](TAPP_PMV_Mess*, const TPL_HexFile& image) {
        envoye = &image;
        zones = image.Zones;
        octet = image.ImageProgramme[0xC001];
        ailleurs = image.ImageProgramme[0x0000];
    };
    prompt.fileAnswers = {cfg.toStdString()};
    w->BtnExportClick();
    ASSERT_NE(envoye, nullptr) << (prompt.Messages().empty() ? "" : prompt.Messages()[0]);
    EXPECT_EQ(zones, (std::array<unsigned char, 5>{0, 0, 0, 0, 1}));
    EXPECT_EQ(octet, 0xCD);
    EXPECT_EQ(ailleurs, 0xFF);

    envoye = nullptr;
    {
        std::ofstream f(cfg.toStdString());
        f << "garbage\n";
    }
    prompt.fileAnswers = {cfg.toStdString()};
    w->BtnExportClick();
    EXPECT_EQ(envoye, nullptr);
    EXPECT_EQ(prompt.Messages().back(), "Ficher Incorrect !!\nIl ne sera pas chargé.");
}

// The name dialog proposes the current name, "Camion". Accepting "Benne_2" sets the field and the
// configuration description and marks the messages unsaved. A click on the name field opens the
// same dialog, and cancelling it keeps "Benne_2".
TEST_F(Editeur, RenameThroughTheNameDialog)
{
    Ouvre(FichierMessages(QStringLiteral("r.qmf"), 12, 0, {}));
    w->NonSauve = false;
    QString propose;
    PiloteModal pilote({[&](QWidget* d) {
                            auto* n = qobject_cast<TAPP_CreationConfig*>(d);
                            ASSERT_NE(n, nullptr);
                            propose = n->EditConfigName->text();
                            n->EditConfigName->setText(QStringLiteral("Benne_2"));
                            n->ImgClick(n->ImgValid);
                        },
                        [](QWidget* d) {
                            auto* n = qobject_cast<TAPP_CreationConfig*>(d);
                            n->EditConfigName->setText(QStringLiteral("Autre"));
                            n->ImgClick(n->ImgCancel);
                        }});
    w->BtnPersoClick();
    EXPECT_EQ(propose, QStringLiteral("Camion"));
    EXPECT_EQ(w->EdtNomConfig->text(), QStringLiteral("Benne_2"));
    EXPECT_EQ(w->Configuration->GetDescription(), "Benne_2");
    EXPECT_TRUE(w->NonSauve);
    // A click on the name field asks the same; cancelled, the name stays.
    QTest::mouseClick(w->EdtNomConfig, Qt::LeftButton);
    EXPECT_EQ(pilote.Faits(), 2u);
    EXPECT_EQ(w->EdtNomConfig->text(), QStringLiteral("Benne_2"));
}

// RoadMessagePanel builds the editor under the home widget and passes on the speed index, 3 here.
TEST(PmvRoute, HomeRoadOpensTheEditorReadyToShow)
{
    RecordingPrompt prompt;
    ScopedPrompt guard(&prompt);
    QWidget home;
    ToolWindow outil = RoadMessagePanel(&home, 0, 3);
    ASSERT_NE(outil, nullptr);
    auto* editeur = qobject_cast<TAPP_PMV_Mess*>(outil.get());
    ASSERT_NE(editeur, nullptr);
    EXPECT_EQ(editeur->IndiceVitesse, 3);
    EXPECT_EQ(editeur->parentWidget(), &home);
}

} // namespace
