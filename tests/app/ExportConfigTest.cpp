// Export dialog: rows and names, the overwrite question, per-file results, the answer of
// the dialog, refused characters, the folder and its opening.
#include "App_Dlg_ExportConfig.h"

#include "App_Dlg_Start.h"
#include "CmdsFixture.h"
#include "PiloteModal.h"
#include "Pl_hexfile.h"
#include "QtPrompt.h"
#include "RestoreEnv.h"
#include "Settings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <optional>

#include <signal.h>
#include <sys/types.h>

namespace {

struct ExportConfig : CmdsFixture {
    std::unique_ptr<TConfig_Etendu> config;
    std::vector<std::string> gen, user;
    TAPP_Dlg_ExportConfig dlg;

    void Init(const QString& nom = QStringLiteral("truck"), const QString& dossierFichier = QString())
    {
        config = ConfigQuatreModules();
        ASSERT_EQ(config->ListeModulesACharger("QCF", gen, user), 3);
        dlg.InitExport(0, gen, user, config.get(), &carte, nom, QStringLiteral("QCF"), dossierFichier);
    }
    QLabel* L(const QString& nom) { return dlg.findChild<QLabel*>(nom); }
    QString Fichier(int i) { return L(QStringLiteral("LBL_FICHIER_%1").arg(i))->text(); }
    QLabel* Etat(int i) { return L(QStringLiteral("LBL_ETAT_%1").arg(i)); }
    void Clique(const char* nom) { QTest::mouseClick(dlg.findChild<QToolButton*>(nom), Qt::LeftButton); }
};

TEST_F(ExportConfig, RowsNamesAndOverwriteQuestion)
{
    const QString d = Dossier(QStringLiteral("export"));
    QtrSettings::SetPathConfig(d);
    Init();

    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("QTR 2009 - Exportation"));
    EXPECT_EQ(dlg.height(), 345);
    EXPECT_EQ(dlg.Repertoire, d);
    EXPECT_EQ(dlg.findChild<QLineEdit*>("EditNomFichier")->text(), QStringLiteral("truck"));
    const char* const attendus[] = {"[Quarnel] - truck.cfg", "[Velgan] - truck.cfg", "[Brakka] - truck.cfg"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Fichier(i).toStdString(), attendus[i]);
        EXPECT_EQ(dlg.NomsFichiers[i].toStdString(), attendus[i]);
        EXPECT_EQ(L(QStringLiteral("LBL_BLOC_%1").arg(i))->text(),
                  QString::fromStdString(user[i]) + QStringLiteral(" :"));
        EXPECT_EQ(L(QStringLiteral("LBL_FICHIER_%1").arg(i))->y(), 126 + 20 * i);
        EXPECT_FALSE(Etat(i)->isVisibleTo(&dlg));
    }
    // The line and the buttons stay below the last row, inside the window.
    auto* bevel = dlg.findChild<QFrame*>("Bevel1");
    auto* fermer = dlg.findChild<QLabel*>("LblBtnCancel");
    EXPECT_GT(bevel->y(), L("LBL_FICHIER_2")->geometry().bottom());
    EXPECT_LE(fermer->geometry().bottom(), dlg.height());

    // Two of the three files exist: both are listed; No writes nothing.
    Ecrit(d + QStringLiteral("[Quarnel] - truck.cfg"), "old");
    Ecrit(d + QStringLiteral("[Brakka] - truck.cfg"), "old");
    prompt.answers = {PromptAnswer::No};
    Clique("BtnCreateFiles");
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "Le(s) fichier(s) suivant(s) existe(nt) déjà !!\n\n"
                                    "   - [Quarnel] - truck.cfg\n"
                                    "   - [Brakka] - truck.cfg\n"
                                    "\nVoulez-vous le(s) écraser ??");
    EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(Lit(d + QStringLiteral("[Quarnel] - truck.cfg")), QByteArray("old"));
    EXPECT_FALSE(QFileInfo::exists(d + QStringLiteral("[Velgan] - truck.cfg")));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(Etat(i)->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.FichiersCrees);

    // Yes writes all three; each loads as a device image.
    prompt.answers = {PromptAnswer::Yes};
    Clique("BtnCreateFiles");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Etat(i)->isVisibleTo(&dlg));
        EXPECT_EQ(Etat(i)->text(), QString::fromUtf8("--> Fichier créé"));
        EXPECT_EQ(Etat(i)->x(), dlg.LargeurMax + 120);
        TPL_HexFile hex;
        EXPECT_EQ(hex.ChargeFichier((d + QString::fromUtf8(attendus[i])).toStdString()), 0) << attendus[i];
    }
    EXPECT_TRUE(dlg.FichiersCrees);

    // A change of the base name hides the results again. The proposed name is selected from
    // its start: the user goes to its end to add to it.
    auto* nom = dlg.findChild<QLineEdit*>("EditNomFichier");
    EXPECT_EQ(nom->cursorPosition(), 0);
    QTest::keyClick(nom, Qt::Key_End);
    QTest::keyClicks(nom, "2");
    EXPECT_EQ(Fichier(0), QStringLiteral("[Quarnel] - truck2.cfg"));
    EXPECT_FALSE(Etat(0)->isVisibleTo(&dlg));

    Clique("BtnCancel");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

// The dialog opens with the name box focused: once the window is active the proposed name
// shows from its start, selected, though wider than the box. Typing replaces it; End or Home
// then typing adds to it.
TEST_F(ExportConfig, TheProposedNameOpensSelectedFromItsStart)
{
    QtrSettings::SetPathConfig(Dossier(QStringLiteral("export")));
    Init();
    const QString propose = QStringLiteral("Camion_pompier_de_la_caserne_nord");
    const struct {
        Qt::Key touche; // pressed before typing "X"; Qt::Key_unknown: none
        const char* nomTouche;
        const char* attendu; // %1: the proposed name
    } frappes[] = {{Qt::Key_unknown, "none", "X"}, {Qt::Key_End, "End", "%1X"}, {Qt::Key_Home, "Home", "X%1"}};
    for (const auto& f : frappes) {
        SCOPED_TRACE(f.nomTouche);
        TAPP_Dlg_ExportConfig d;
        d.InitExport(0, gen, user, config.get(), &carte, propose, QStringLiteral("QCF"), QString());
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        auto* nom = d.findChild<QLineEdit*>("EditNomFichier");
        ASSERT_TRUE(nom->hasFocus());
        ASSERT_GT(nom->fontMetrics().horizontalAdvance(propose), nom->width());
        EXPECT_EQ(nom->selectedText(), propose);
        EXPECT_EQ(nom->cursorPosition(), 0) << "the start shows";
        if (f.touche != Qt::Key_unknown)
            QTest::keyClick(nom, f.touche);
        QTest::keyClicks(nom, "X");
        const QString attendu = QString::fromLatin1(f.attendu).arg(propose);
        EXPECT_EQ(nom->text(), attendu);
        EXPECT_EQ(d.NomsFichiers.value(0), QStringLiteral("[Quarnel] - ") + attendu + QStringLiteral(".cfg"));
    }
}

TEST_F(ExportConfig, ClosingWithoutExportOrAfterAFailedOneAnswersCancel)
{
    QtrSettings::SetPathConfig(Dossier() + QStringLiteral("absent/"));
    Init();
    Clique("BtnCancel");
    EXPECT_EQ(dlg.result(), QDialog::Rejected);

    Clique("BtnCreateFiles"); // the folder does not exist: nothing can be written
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Etat(i)->isVisibleTo(&dlg));
        EXPECT_EQ(Etat(i)->text(), QStringLiteral("--> Erreur de sauvegarde"));
    }
    EXPECT_FALSE(dlg.FichiersCrees);
    Clique("BtnCancel");
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST_F(ExportConfig, OneFileNotWrittenShowsItsOwnResultAndAnswersCancel)
{
    const QString d = Dossier(QStringLiteral("export"));
    QtrSettings::SetPathConfig(d);
    Init();
    // A folder in the place of the second file: that file alone cannot be written.
    QDir().mkpath(d + QStringLiteral("[Velgan] - truck.cfg"));
    prompt.answers = {PromptAnswer::Yes};
    Clique("BtnCreateFiles");
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(Etat(0)->text(), QString::fromUtf8("--> Fichier créé"));
    EXPECT_EQ(Etat(1)->text(), QStringLiteral("--> Erreur de sauvegarde"));
    EXPECT_EQ(Etat(2)->text(), QString::fromUtf8("--> Fichier créé"));
    EXPECT_NE(Etat(0)->palette().color(QPalette::WindowText), Etat(1)->palette().color(QPalette::WindowText));
    EXPECT_TRUE(QFileInfo(d + QStringLiteral("[Brakka] - truck.cfg")).isFile());
    EXPECT_FALSE(dlg.FichiersCrees);
    Clique("BtnCancel");
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST_F(ExportConfig, NamesNeverLeaveTheExportFolder)
{
    const QString d = Dossier(QStringLiteral("a/b"));
    QtrSettings::SetPathConfig(d);
    Init(QStringLiteral("x/../../../evil")); // kept whole as set by code
    Clique("BtnCreateFiles");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Etat(i)->text(), QStringLiteral("--> Erreur de sauvegarde"));
    EXPECT_FALSE(dlg.FichiersCrees);
    EXPECT_TRUE(QDir(Dossier()).entryList({QStringLiteral("*evil*")}).isEmpty());
    EXPECT_TRUE(QDir(d).entryList(QDir::Files).isEmpty());
}

TEST_F(ExportConfig, RefusedCharactersAreDroppedWithAHint)
{
    QtrSettings::SetPathConfig(Dossier());
    Init(QStringLiteral("NULL"));
    auto* edit = dlg.findChild<QLineEdit*>("EditNomFichier");
    EXPECT_EQ(edit->text(), QStringLiteral("truck")); // the description stands in for "NULL"
    edit->clear();
    QTest::keyClicks(edit, "a:b/c\\d*e?f\"g<h>i|j");
    EXPECT_EQ(edit->text(), QStringLiteral("abcdefghij"));
    EXPECT_TRUE(dlg.FenetreAide->isVisible());
    EXPECT_EQ(dlg.FenetreAide->text(),
              QString::fromUtf8("Un nom de fichier ne peut contenir aucun des cartères suivants :\n"
                                "      / \\ : * ? \" < > |"));
    EXPECT_EQ(Fichier(2), QStringLiteral("[Brakka] - abcdefghij.cfg"));
    // The hint goes on the third tick.
    dlg.Timer1Timer();
    dlg.Timer1Timer();
    EXPECT_TRUE(dlg.FenetreAide->isVisible());
    dlg.Timer1Timer();
    EXPECT_FALSE(dlg.FenetreAide->isVisible());
    EXPECT_FALSE(dlg.Timer1->isActive());
}

TEST_F(ExportConfig, FolderDefaultsAndOpening)
{
    // No stored folder: the folder of the saved file.
    const QString sauve = Dossier(QStringLiteral("sauve"));
    Init(QStringLiteral("truck"), sauve);
    EXPECT_EQ(dlg.Repertoire, sauve);

    QList<QUrl> ouverts;
    auto ancien = OuvreDossierExport();
    OuvreDossierExport() = [&](const QUrl& u, std::function<void()>) { ouverts.append(u); };
    Clique("BtnShowRep");
    ASSERT_EQ(ouverts.size(), 1);
    EXPECT_TRUE(ouverts[0].isLocalFile());
    EXPECT_EQ(QDir(ouverts[0].toLocalFile()), QDir(sauve));

    // An empty stored folder counts as none; a folder that does not exist is not opened.
    QtrSettings::SetPathConfig(QString());
    TAPP_Dlg_ExportConfig autre;
    autre.InitExport(0, gen, user, config.get(), &carte, QStringLiteral("t"), QStringLiteral("QCF"),
                     Dossier() + QStringLiteral("parti"));
    EXPECT_EQ(autre.Repertoire, Dossier() + QStringLiteral("parti/"));
    QTest::mouseClick(autre.findChild<QToolButton*>("BtnShowRep"), Qt::LeftButton);
    EXPECT_EQ(ouverts.size(), 1);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0], "Impossible d'ouvrir le répertoire :\n" + (Dossier() + QStringLiteral("parti/")).toStdString());
    OuvreDossierExport() = ancien;
}

// Nothing on the machine opens folders: the user is told, with the folder's name.
TEST_F(ExportConfig, FolderThatNothingCanOpenIsReported)
{
    const QString sauve = Dossier(QStringLiteral("sauve"));
    Init(QStringLiteral("truck"), sauve);
    auto ancien = OuvreDossierExport();
    OuvreDossierExport() = [](const QUrl&, std::function<void()> echec) { echec(); };
    Clique("BtnShowRep");
    OuvreDossierExport() = ancien;
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0], "Impossible d'ouvrir le répertoire :\n" + sauve.toStdString());
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].caption, "QTR 2009 - Exportation");
}

// A stand-in for the desktop's opener, first on the path: it notes the folder it was given,
// then runs until the test puts its exit status in `go` (or, left alone, for about
// `secondes`, then ends with `statut`), and notes its end in `fin` just before it exits.
struct OuvreurEssai {
    QString bin;
    RestoreEnv path{"PATH"};

    OuvreurEssai(const QString& dossier, double secondes, int statut) : bin(dossier)
    {
        qputenv("PATH", QFile::encodeName(bin) + ":/usr/bin:/bin");
        const int tours = static_cast<int>(secondes * 20);
        CmdsFixture::Ecrit(bin + QStringLiteral("xdg-open"),
                           "#!/bin/sh\n"
                           "d=${0%/*}\n"
                           "printf '%s' \"$1\" > \"$d/recu\"\n"
                           "n=0\n"
                           "while [ ! -e \"$d/go\" ] && [ $n -lt "
                               + QByteArray::number(tours) + " ]; do sleep 0.05; n=$((n+1)); done\n"
                           "s=" + QByteArray::number(statut) + "\n"
                           "[ -e \"$d/go\" ] && s=$(cat \"$d/go\")\n"
                           ": > \"$d/fin\"\n"
                           "exit $s\n");
        QFile::setPermissions(bin + QStringLiteral("xdg-open"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    bool ADemarre() const { return QFileInfo::exists(bin + QStringLiteral("recu")); }
    bool AFini() const { return QFileInfo::exists(bin + QStringLiteral("fin")); }
    void Finit(int statut) const { CmdsFixture::Ecrit(bin + QStringLiteral("go"), QByteArray::number(statut)); }
    // Lets a stand-in still running end, so none outlives its test.
    ~OuvreurEssai()
    {
        if (ADemarre() && !AFini()) {
            Finit(0);
            (void)QTest::qWaitFor([this] { return AFini(); }, 10000);
        }
    }
};

// The folder goes to the desktop's opener, which answers by its exit status whether a
// program showed it: anything but 0, or no opener at all, is told to the user.
TEST_F(ExportConfig, TheFolderOpenerIsJudgedByItsExitStatus)
{
    const QString sauve = Dossier(QStringLiteral("sauve"));
    const QString bin = Dossier(QStringLiteral("bin"));
    Init(QStringLiteral("truck"), sauve);
    // The desktop's own opener, watched so the test knows when it has ended.
    QPointer<QProcess> ouvreur;
    auto ancien = OuvreDossierExport();
    OuvreDossierExport() = [&](const QUrl& u, std::function<void()> echec) {
        ouvreur = LanceOuvreurDossier(u, std::move(echec));
    };
    const struct {
        int statut; // exit status of the stand-in opener, or -1 for none on the path
        bool signale;
    } cas[] = {{0, false}, {3, true}, {4, true}, {-1, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.statut);
        QDir(bin).removeRecursively();
        QDir().mkpath(bin);
        std::optional<OuvreurEssai> essai;
        RestoreEnv path("PATH");
        if (c.statut >= 0) {
            essai.emplace(bin, 0, c.statut);
        } else {
            qputenv("PATH", QFile::encodeName(bin));
        }
        prompt.asked.clear();
        Clique("BtnShowRep");
        ASSERT_TRUE(QTest::qWaitFor([&] { return ouvreur.isNull(); }, 10000)) << "the opener never ended";
        if (essai) {
            EXPECT_EQ(QDir(QString::fromUtf8(Lit(bin + QStringLiteral("recu")))).absolutePath(),
                      QDir(sauve).absolutePath());
        }
        if (c.signale) {
            ASSERT_EQ(prompt.Messages().size(), 1u);
            EXPECT_EQ(prompt.Messages()[0], "Impossible d'ouvrir le répertoire :\n" + sauve.toStdString());
        } else {
            EXPECT_TRUE(prompt.Messages().empty()) << prompt.Messages()[0];
        }
    }
    OuvreDossierExport() = ancien;
}

// An opener that stays (a file browser in the foreground) does not hold the window: the
// click returns while the opener runs, and the window takes the next input at once.
TEST_F(ExportConfig, TheWindowAnswersWhileTheOpenerRuns)
{
    const QString d = Dossier(QStringLiteral("export"));
    QtrSettings::SetPathConfig(d);
    Init();
    // Left alone, the stand-in ends by itself, well within the time a window used to wait.
    OuvreurEssai ouvreur(Dossier(QStringLiteral("bin")), 2, 0);
    Clique("BtnShowRep");
    EXPECT_FALSE(ouvreur.AFini()) << "the click waited for the opener";
    ASSERT_TRUE(QTest::qWaitFor([&] { return ouvreur.ADemarre(); }, 10000));

    auto* nom = dlg.findChild<QLineEdit*>("EditNomFichier");
    QTest::keyClick(nom, Qt::Key_End);
    QTest::keyClicks(nom, "2");
    Clique("BtnCreateFiles");
    EXPECT_FALSE(ouvreur.AFini()) << "the window's input waited for the opener";
    EXPECT_TRUE(QFileInfo(d + QStringLiteral("[Quarnel] - truck2.cfg")).isFile());
    EXPECT_EQ(Etat(0)->text(), QString::fromUtf8("--> Fichier créé"));

    ouvreur.Finit(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ouvreur.AFini(); }, 10000));
    EXPECT_TRUE(prompt.Messages().empty()) << prompt.Messages()[0];
}

// The program may end while the opener still runs. The application owns it and deletes it
// then, as it deletes whatever it owns: the opener is stopped and reaped, and the user is
// told of no failure, as nobody waits for its answer any more.
TEST_F(ExportConfig, AnOpenerStillRunningWhenTheProgramEndsGoesWithTheApplication)
{
    const QString bin = Dossier(QStringLiteral("bin"));
    RestoreEnv path("PATH");
    qputenv("PATH", QFile::encodeName(bin) + ":/usr/bin:/bin");
    Ecrit(bin + QStringLiteral("xdg-open"), "#!/bin/sh\nexec sleep 60\n");
    QFile::setPermissions(bin + QStringLiteral("xdg-open"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    int echecs = 0;
    QPointer<QProcess> ouvreur = LanceOuvreurDossier(QUrl::fromLocalFile(bin), [&echecs] { ++echecs; });
    ASSERT_TRUE(ouvreur->waitForStarted(10000));
    const auto pid = static_cast<pid_t>(ouvreur->processId());
    const bool possede = ouvreur->parent() == QCoreApplication::instance();

    delete ouvreur.data(); // what the application does to its children when it goes
    EXPECT_TRUE(possede) << "the opener belongs to nothing that goes with the program";
    EXPECT_EQ(echecs, 0) << "the user was told of a failure of an opener the program stopped";
    // Reaped: a zombie would still answer.
    EXPECT_EQ(::kill(pid, 0), -1) << "the opener was left running or unreaped";
}

// An opener that fails long after the click is still told to the user, also when the dialog
// was closed meanwhile.
TEST_F(ExportConfig, AnOpenerThatFailsLateIsReported)
{
    const QString sauve = Dossier(QStringLiteral("sauve"));
    Init(QStringLiteral("truck"), sauve);
    for (const bool ferme : {false, true}) {
        SCOPED_TRACE(ferme ? "dialog closed first" : "dialog open");
        prompt.asked.clear();
        const QString bin = Dossier(ferme ? QStringLiteral("bin2") : QStringLiteral("bin1"));
        // Left alone, it would fail after 4 s; the test ends it once the click is done.
        OuvreurEssai ouvreur(bin, 4, 3);
        auto autre = std::make_unique<TAPP_Dlg_ExportConfig>();
        autre->InitExport(0, gen, user, config.get(), &carte, QStringLiteral("truck"), QStringLiteral("QCF"), sauve);
        QTest::mouseClick(autre->findChild<QToolButton*>("BtnShowRep"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ouvreur.ADemarre(); }, 10000));
        EXPECT_TRUE(prompt.Messages().empty());
        if (ferme)
            autre.reset();
        ouvreur.Finit(3);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !prompt.Messages().empty(); }, 10000)) << "the failure was not told";
        ASSERT_EQ(prompt.Messages().size(), 1u);
        EXPECT_EQ(prompt.Messages()[0], "Impossible d'ouvrir le répertoire :\n" + sauve.toStdString());
        EXPECT_EQ(prompt.asked[0].caption, "QTR 2009 - Exportation");
    }
}

// The message box showing, among all the windows, whose text starts with `debut`.
QMessageBox* Boite(const QString& debut)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* b = qobject_cast<QMessageBox*>(w);
        if (b != nullptr && b->isVisible() && b->text().startsWith(debut))
            return b;
    }
    return nullptr;
}

// The export under the program's own message boxes, with an opener that keeps its failure
// for the test to call when it chooses.
struct ExportTardif : ExportConfig {
    QtPrompt boites;
    std::optional<ScopedPrompt> vraies;
    QString sauve;
    std::function<void()> echec;
    TOuvreDossier ancien;

    void SetUp() override
    {
        ExportConfig::SetUp();
        vraies.emplace(&boites);
        sauve = Dossier(QStringLiteral("sauve"));
        QtrSettings::SetPathConfig(sauve);
        config = ConfigQuatreModules();
        ASSERT_EQ(config->ListeModulesACharger("QCF", gen, user), 3);
        ancien = OuvreDossierExport();
        OuvreDossierExport() = [this](const QUrl&, std::function<void()> e) { echec = std::move(e); };
    }
    void TearDown() override
    {
        OuvreDossierExport() = ancien;
        vraies.reset();
        ExportConfig::TearDown();
    }
    // "Ouvrir le répertoire" in `d`; the opener's failure waits in `echec`.
    void DemandeOuverture(TAPP_Dlg_ExportConfig& d)
    {
        d.InitExport(0, gen, user, config.get(), &carte, QStringLiteral("truck"), QStringLiteral("QCF"));
        echec = nullptr;
        QTest::mouseClick(d.findChild<QToolButton*>("BtnShowRep"), Qt::LeftButton);
        ASSERT_TRUE(echec);
    }
};

// A failure told late goes over a window the export belongs to, the editor or, once the
// editor is gone, the home window (shown, or hidden under another tool); never over a
// question up at that moment (the export's overwrite question, or any other), which would
// take it along when it closes.
TEST_F(ExportTardif, ALateFailureOutlivesTheQuestionUpWhenItCame)
{
    enum class Apres { EditeurLa, AccueilRevenu, AutreOutil };
    for (const Apres apres : {Apres::EditeurLa, Apres::AccueilRevenu, Apres::AutreOutil}) {
        SCOPED_TRACE(static_cast<int>(apres));
        QWidget accueil; // hidden while the editor shows
        auto editeur = std::make_unique<QDialog>(&accueil);
        editeur->show();
        auto exportation = std::make_unique<TAPP_Dlg_ExportConfig>(editeur.get());
        exportation->show();
        DemandeOuverture(*exportation);
        ASSERT_TRUE(echec);

        QWidget* attendu = editeur.get();
        std::function<void()> question;
        QDialog outil(&accueil);
        if (apres != Apres::EditeurLa) {
            exportation.reset();
            editeur.reset();
            if (apres == Apres::AccueilRevenu)
                accueil.show();
            else
                outil.show();
            attendu = &accueil;
            question = [] { Prompt().Message("Continuer ?", "Essai", PromptButtons::YesNo, PromptIcon::Question); };
        } else {
            Ecrit(sauve + QStringLiteral("[Quarnel] - truck.cfg"), "old");
            question = [&] { QTest::mouseClick(exportation->findChild<QToolButton*>("BtnCreateFiles"), Qt::LeftButton); };
        }
        QPointer<QMessageBox> avis;
        PiloteModal pilote({[&](QWidget* d) {
            auto* q = qobject_cast<QMessageBox*>(d);
            ASSERT_NE(q, nullptr) << d->metaObject()->className();
            echec(); // the opener answers while the question waits
            avis = Boite(QStringLiteral("Impossible d'ouvrir le répertoire"));
            q->button(QMessageBox::No)->click();
            EXPECT_FALSE(q->isVisible());
        }});
        question();
        ASSERT_EQ(pilote.Faits(), 1u) << "no question came up";
        ASSERT_FALSE(avis.isNull()) << "the warning went with the question";
        EXPECT_TRUE(avis->isVisible());
        EXPECT_EQ(avis->parentWidget(), attendu);
        EXPECT_EQ(avis->text().toStdString(), "Impossible d'ouvrir le répertoire :\n" + sauve.toStdString());
        delete avis;
    }
}

// "Quitter le logiciel" ends the program even when the opener fails as the home window
// closes: a warning shown then would call the quit off and hold the program open.
TEST_F(ExportTardif, QuittingEndsTheProgramWithALateFailurePending)
{
    TAPP_Dlg_Start accueil;
    {
        QDialog editeur(&accueil);
        editeur.show();
        TAPP_Dlg_ExportConfig exportation(&editeur);
        DemandeOuverture(exportation);
    }
    ASSERT_TRUE(echec);
    accueil.show();
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(accueil.findChild<QToolButton*>("BtnExit"), Qt::LeftButton);
        echec(); // the opener's answer comes before the quit is through
    });
    QTimer gardeFou;
    gardeFou.setSingleShot(true);
    QObject::connect(&gardeFou, &QTimer::timeout, [] { QApplication::exit(1); });
    gardeFou.start(10000);
    EXPECT_EQ(QApplication::exec(), 0) << "the program still ran 10 s after its home window closed";
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(w) != nullptr) {
            EXPECT_FALSE(w->isVisible()) << qobject_cast<QMessageBox*>(w)->text().toStdString();
            delete w;
        }
    }
}

// A long result widens the dialog; the logo keeps its place at the top right, and comes
// back with the dialog's own width.
TEST_F(ExportConfig, TheLogoStaysAtTheTopRightWhenTheDialogWidens)
{
    QtrSettings::SetPathConfig(Dossier(QStringLiteral("export")));
    Init(QStringLiteral("un_nom_de_fichiers_bien_plus_long_que_la_fenetre"));
    QLabel* logo = L(QStringLiteral("ImgLogoKorvane"));
    const QRect avant = logo->geometry();
    const int largeur = dlg.width();
    EXPECT_EQ(avant, QRect(290, 20, 146, 76));

    Clique("BtnCreateFiles");
    ASSERT_GT(dlg.width(), largeur) << "the results fit: nothing to show";
    EXPECT_EQ(logo->geometry(), avant.translated(dlg.width() - largeur, 0));
    EXPECT_GT(logo->x(), dlg.width() / 2);
    EXPECT_LE(Etat(0)->geometry().right(), dlg.width());

    auto* edit = dlg.findChild<QLineEdit*>("EditNomFichier");
    edit->clear();
    QTest::keyClicks(edit, "b");
    Clique("BtnCreateFiles");
    EXPECT_EQ(dlg.width(), largeur);
    EXPECT_EQ(logo->geometry(), avant);
}

TEST_F(ExportConfig, TwoRowsAndNoRows)
{
    QtrSettings::SetPathConfig(Dossier());
    config = ConfigQuatreModules();
    dlg.InitExport(1, {"Quarnel", "Brakka"}, {"Clavier", "Maitre", "extra"}, config.get(), &carte,
                   QStringLiteral("b"), QStringLiteral("QCF"));
    EXPECT_EQ(dlg.NbFichiers, 2);
    EXPECT_EQ(dlg.height(), 325);
    EXPECT_EQ(dlg.findChild<QLabel*>("LBL_BLOC_2"), nullptr);
    EXPECT_GT(dlg.findChild<QFrame*>("Bevel1")->y(), dlg.findChild<QLabel*>("LBL_FICHIER_1")->geometry().bottom());

    TAPP_Dlg_ExportConfig vide;
    vide.InitExport(0, {}, {}, config.get(), &carte, QStringLiteral("b"), QStringLiteral("QMF"));
    EXPECT_EQ(vide.height(), 285);
    QTest::mouseClick(vide.findChild<QToolButton*>("BtnCreateFiles"), Qt::LeftButton);
    EXPECT_FALSE(vide.FichiersCrees); // nothing to write is not a written export
}

} // namespace
