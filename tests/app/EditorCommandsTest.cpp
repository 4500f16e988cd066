// Editor commands and page controls: save and save as with the export that follows, the
// question on closing, print, renaming, the general parameters, adding and deleting
// interlocks, hover and help.
#include "EditorFixture.h"

#include "App_Dlg_ExportConfig.h"
#include "Dlg_ParaGene.h"
#include "ImpressionConnexions.h"
#include "Parametrage_Commandes.h"
#include "Pl_Asservissement.h"
#include "Pl_Catalogue.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "Pl_hexfile.h"
#include "ProgramFolder.h"
#include "Settings.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>
#include <QToolButton>

using namespace editortest;

namespace {

// Every window-title check is built from this prefix, then " - " and the file name, then " *" when
// there are unsaved changes; a configuration never saved has an empty name, which gives kTitre + "
// -  *" with two spaces.
const QString kTitre = QString::fromUtf8("QTR 2009 - Paramétrage");

// A configuration file made outside the editor.
struct Fichier {
    // Declared before config, so it outlives it: members are destroyed in reverse order, and
    // config keeps the address of param.
    TGestionParam param;
    // Filled in the constructor; Ajoute looks interlock definitions up in it by id.
    TListeAsservissements biblio{nullptr, ""};
    std::unique_ptr<TConfig_Etendu> config;

    // Each pair is an index into TNbModules and the count at that index. The count is narrowed to
    // unsigned char, so it must fit 0..255. maitre is passed to CreeConfiguration as given.
    explicit Fichier(std::initializer_list<std::pair<int, int>> comptes, unsigned char maitre = 255)
    {
        // EXPECT rather than ASSERT: a failed load is recorded, but construction goes on, and
        // later checks fail instead.
        EXPECT_TRUE(param.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        biblio.ChargeBibliotheque(ProgramPath("Asserv\\"), 0, nullptr, 5);
        config = std::make_unique<TConfig_Etendu>(&param);
        // Value-initialised, so every index not listed stays zero; slot 0 is set first, so a pair
        // with index 0 would replace it.
        TNbModules nb{};
        nb[0] = 24;
        for (auto [i, n] : comptes)
            nb[i] = static_cast<unsigned char>(n);
        EXPECT_TRUE(config->CreeConfiguration(nb, maitre));
        // Known description, generator and date, so the tests can tell a real save (generator
        // replaced by the session user, date set to today) from no save (generator still "essai").
        config->SetDescription("truck");
        config->SetGenerateur("essai");
        config->SetDate(46005.5);
    }
    // If the id is not in the library, ASSERT_NE fails the test and returns from Ajoute only; the
    // caller goes on without that interlock.
    void Ajoute(int id, const std::string& nom)
    {
        TPl_Asservissement* d = biblio.GetAsservissementParId(id);
        ASSERT_NE(d, nullptr) << id;
        config->AjouteAsservissement(d)->SetUserName(nom);
    }
    // SauveConfigQcf reports success with 1; any other value stops the test here.
    void Sauve(const QString& path) { ASSERT_EQ(config->SauveConfigQcf(path.toStdString()), 1); }
};

struct Commandes : Editeur {
    FramesEssai frames;

    // Opens `path` as from the command line.
    void Ouvre(TAPP_Dlg_Parametrage& w, const QString& path)
    {
        // InitParametrage(3) reads the file from FichierLigneCommande. On failure, the first
        // prompt message is shown if there is one; the ternary keeps an empty list from being
        // indexed.
        w.FichierLigneCommande = path;
        ASSERT_TRUE(w.InitParametrage(3)) << (prompt.Messages().empty() ? "" : prompt.Messages()[0]);
    }
    // The caller gives param because the returned model keeps its address; each test declares
    // param before the model it gets back, so param outlives that model.
    std::unique_ptr<TConfig_Etendu> Relit(const QString& path, TGestionParam& param)
    {
        EXPECT_TRUE(param.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        auto c = std::make_unique<TConfig_Etendu>(&param);
        EXPECT_TRUE(c->ChargeConfigQcf(path.toStdString())) << path.toStdString();
        return c;
    }
};

// The three handlers answer, in order, the name dialog and the module-count dialog raised by
// InitParametrage(0), then the export dialog after the save.
TEST_F(Commandes, NewConfigurationSavedAsTruck)
{
    QString baseProposee;
    PiloteModal pilote({[](QWidget* w) {
                            w->findChild<QLineEdit*>("EditConfigName")->setText(QStringLiteral("camion"));
                            static_cast<QDialog*>(w)->accept();
                        },
                        [](QWidget* w) {
                            Clique(w, "BtnMoreMorwen");
                            Clique(w, "BtnValid");
                        },
                        FermeExport([&](TAPP_Dlg_ExportConfig& d) { baseProposee = d.EditNomFichier->text(); })});
    TAPP_Dlg_Parametrage w;
    ASSERT_TRUE(w.InitParametrage(0));
    const QString dossier = Travail(QStringLiteral("sorties"));
    QDir().mkpath(dossier);
    // The path is given without a suffix; the saved file is expected as "truck.qcf", so the editor
    // appends ".qcf".
    prompt.fileAnswers = {(dossier + QStringLiteral("/truck")).toStdString()};
    Clique(&w, "BtnSaveAs");

    EXPECT_EQ(pilote.Faits(), 3u);
    // The export proposes the file's base name "truck", not the description "camion" typed in the
    // name dialog.
    EXPECT_EQ(baseProposee, QStringLiteral("truck"));
    const QString fichier = dossier + QStringLiteral("/truck.qcf");
    ASSERT_TRUE(QFileInfo::exists(fichier));
    TGestionParam param;
    auto relu = Relit(fichier, param);
    EXPECT_EQ(relu->GetDescription(), "camion");
    EXPECT_EQ(relu->GetGenerateur(), NomUtilisateurSession());
    // Both the stored setting and the window keep the folder with a trailing slash.
    EXPECT_EQ(QtrSettings::PathConfig(), dossier + QLatin1Char('/'));
    EXPECT_EQ(w.PathConfig, dossier + QLatin1Char('/'));
    EXPECT_EQ(w.FichierConfig, fichier);
    EXPECT_EQ(w.windowTitle(), kTitre + QStringLiteral(" - truck.qcf"));
    EXPECT_FALSE(w.Modifiee);
    EXPECT_FALSE(w.SauvegardeEchec);
    EXPECT_TRUE(w.BtnSave->isVisibleTo(&w));
    EXPECT_TRUE(prompt.Messages().empty());

    // Closing right after a successful save asks nothing.
    w.show();
    EXPECT_TRUE(w.close());
    // The one entry is the save-file dialog itself; closing after the save adds no question.
    EXPECT_TRUE(prompt.asked.size() == 1u); // the save dialog only
}

// "qtrsetup truck.qcf" typed in the file's folder: the images go beside the file.
TEST_F(Commandes, FileOpenedByARelativePathExportsBesideIt)
{
    Fichier f({{NbMod_Brakka, 1}}, TypeBrakka);
    f.Sauve(Travail(QStringLiteral("truck.qcf")));
    // A home folder of the test's own, so that a wrong export lands nowhere real.
    const QByteArray maison = qgetenv("HOME");
    const QString maisonEssai = Travail(QStringLiteral("maison"));
    QDir().mkpath(maisonEssai);
    qputenv("HOME", maisonEssai.toLocal8Bit());
    struct RendMaison {
        QByteArray valeur;
        ~RendMaison() { qputenv("HOME", valeur); }
    } rend{maison};
    // The working folder is changed only for the opening and restored before the ASSERT, so a
    // failed opening cannot leave it changed. The later export must still land beside the file, so
    // the folder must be fixed when the file is opened.
    const QString avant = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(travail.path()));
    TAPP_Dlg_Parametrage w;
    w.FichierLigneCommande = QStringLiteral("truck.qcf");
    const bool ouvert = w.InitParametrage(3);
    QDir::setCurrent(avant);
    ASSERT_TRUE(ouvert);
    QString repertoire;
    PiloteModal pilote({FermeExport([&](TAPP_Dlg_ExportConfig& d) {
        repertoire = d.Repertoire;
        Clique(&d, "BtnCreateFiles");
    })});
    Clique(&w, "BtnSave");
    EXPECT_EQ(pilote.Faits(), 1u);
    // Canonical paths, so a relative or linked form of the same folder still compares equal.
    EXPECT_EQ(QFileInfo(repertoire).canonicalFilePath(), QFileInfo(travail.path()).canonicalFilePath());
    EXPECT_TRUE(QFileInfo::exists(Travail(QStringLiteral("[Brakka] - truck.cfg"))));
    EXPECT_FALSE(QFileInfo::exists(maisonEssai + QStringLiteral("/[Brakka] - truck.cfg")));
}

TEST_F(Commandes, SaveExportsTheImagesOfTheFourModuleConfiguration)
{
    Fichier f({{NbMod_Morwen, 1}, {NbMod_Brakka, 1}, {NbMod_Velgan, 1}, {NbMod_Quarnel, 1}}, TypeBrakka);
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    f.Sauve(qcf);
    // Two exports already exist, so the export dialog must ask before overwriting them.
    EcritFichier(Travail(QStringLiteral("[Quarnel] - truck.cfg")), "old");
    EcritFichier(Travail(QStringLiteral("[Brakka] - truck.cfg")), "old");

    TAPP_Dlg_Parametrage w;
    Ouvre(w, qcf);
    QStringList noms;
    int hauteur = 0;
    PiloteModal pilote({FermeExport([&](TAPP_Dlg_ExportConfig& d) {
        hauteur = d.height();
        noms = d.NomsFichiers;
        // The first click is refused with No and must create nothing; the second, answered Yes,
        // creates the files.
        prompt.answers = {PromptAnswer::No};
        Clique(&d, "BtnCreateFiles");
        EXPECT_FALSE(d.FichiersCrees);
        prompt.answers = {PromptAnswer::Yes};
        Clique(&d, "BtnCreateFiles");
        EXPECT_TRUE(d.FichiersCrees);
    })});
    Clique(&w, "BtnSave");
    EXPECT_EQ(pilote.Faits(), 1u);
    EXPECT_EQ(hauteur, 345);
    EXPECT_EQ(noms, QStringList({QStringLiteral("[Quarnel] - truck.cfg"), QStringLiteral("[Velgan] - truck.cfg"),
                                 QStringLiteral("[Brakka] - truck.cfg")}));
    // Each click asks once. The question lists only the files that already exist, in the order of
    // the export list.
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[0].text, "Le(s) fichier(s) suivant(s) existe(nt) déjà !!\n\n"
                                    "   - [Quarnel] - truck.cfg\n"
                                    "   - [Brakka] - truck.cfg\n"
                                    "\nVoulez-vous le(s) écraser ??");
    // Each exported image must load as a hex file; ChargeFichier returns 0 on success.
    for (const QString& n : noms) {
        TPL_HexFile hex;
        EXPECT_EQ(hex.ChargeFichier(Travail(n).toStdString()), 0) << n.toStdString();
    }
    EXPECT_EQ(w.windowTitle(), kTitre + QStringLiteral(" - truck.qcf"));
    EXPECT_FALSE(w.Modifiee);
    // The saved file names the session's user and the time of the save.
    TGestionParam param;
    auto relu = Relit(qcf, param);
    EXPECT_EQ(relu->GetGenerateur(), NomUtilisateurSession());
    const QDateTime maintenant = QDateTime::currentDateTime();
    // The file's date is compared as a count of days from the base QDate in this line. The one-day
    // margin on each side covers a save made across midnight: a saved value of jour + 0.5 passes,
    // and jour + 2 fails.
    const double jour = QDate(1899, 12, 30).daysTo(maintenant.date());
    EXPECT_GE(relu->GetDate(), jour - 1);
    EXPECT_LE(relu->GetDate(), jour + 1);
}

TEST_F(Commandes, ClosingAfterAPageChangeAsksAndCancelKeepsTheWindow)
{
    Fichier f({{NbMod_Morwen, 1}, {NbMod_Brakka, 1}}, TypeBrakka);
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    f.Sauve(qcf);
    TAPP_Dlg_Parametrage w;
    Ouvre(w, qcf);
    w.show();
    EXPECT_EQ(w.windowTitle(), kTitre + QStringLiteral(" - truck.qcf"));

    Clique(&w, "BtnParaModPui");
    // A page change alone marks the window, because it copies the frames back into the model.
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" *")));
    EXPECT_EQ(w.windowTitle(), kTitre + QStringLiteral(" - truck.qcf *"));
    EXPECT_TRUE(w.PanelConfigBP->isVisible());

    // Cancel makes close() return false and keeps the window shown; the question is recorded with
    // its text, its buttons and its icon.
    prompt.answers = {PromptAnswer::Cancel};
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, "Voulez-vous enregistrer les modifications apportées à \"truck\"?");
    EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::YesNoCancel);
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Warning);

    // Escape goes the same way.
    prompt.answers = {PromptAnswer::Cancel};
    // Escape must raise the same question; the second entry in asked shows that it did.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(prompt.asked.size(), 2u);

    // No closes the dialog as Rejected without saving.
    prompt.answers = {PromptAnswer::No};
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    TGestionParam param;
    // The generator is still "essai", which shows that No wrote nothing: a save would have
    // replaced it with the session user.
    EXPECT_EQ(Relit(qcf, param)->GetGenerateur(), "essai"); // No saved nothing
}

TEST_F(Commandes, ClosingAsksWheneverTheModelDiffersFromTheFile)
{
    Fichier f({{NbMod_Morwen, 1}});
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    f.Sauve(qcf);
    TAPP_Dlg_Parametrage w;
    Ouvre(w, qcf);
    w.show();
    // A change no command marked (as a frame edit not yet copied back would be).
    w.Config->Parameters->SetTempoVeille(77);
    prompt.answers = {PromptAnswer::Cancel};
    EXPECT_FALSE(w.close());
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_TRUE(w.Modifiee);

    // Yes saves to the opened file without a dialog, then closes.
    PiloteModal pilote({FermeExport()});
    prompt.answers = {PromptAnswer::Yes};
    EXPECT_TRUE(w.close());
    EXPECT_EQ(pilote.Faits(), 1u);
    TGestionParam param;
    EXPECT_EQ(Relit(qcf, param)->Parameters->GetTempoVeille(), 77);

    // The same file opened again and closed at once asks nothing.
    TAPP_Dlg_Parametrage w2;
    // The count of questions is taken before the reopening, so any question asked by the new
    // window would show as growth.
    const size_t avant = prompt.asked.size();
    Ouvre(w2, qcf);
    w2.show();
    EXPECT_TRUE(w2.close());
    EXPECT_EQ(prompt.asked.size(), avant);
}

TEST_F(Commandes, TheCloseCheckNeverShowsTheWritersRefusal)
{
    Fichier f({{NbMod_Morwen, 1}});
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    f.Sauve(qcf);
    TAPP_Dlg_Parametrage w;
    Ouvre(w, qcf);
    w.show();
    // A text the writer refuses: the model cannot be compared with the file, which counts
    // as unsaved work; only the question on closing is asked.
    w.Config->SetDescription(std::string(300, 'x'));
    prompt.answers = {PromptAnswer::Cancel};
    EXPECT_FALSE(w.close());
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].buttons, PromptButtons::YesNoCancel);

    // Saving it does tell the user.
    prompt.answers = {PromptAnswer::Yes};
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.SauvegardeEchec);
    EXPECT_EQ(prompt.Messages().back(), "Erreur de sauvegarde !! Veuillez réessayer.");
    EXPECT_NE(prompt.Messages()[prompt.Messages().size() - 2].find("Sauvegarde impossible"), std::string::npos);
    // No still closes after a failed save.
    prompt.answers = {PromptAnswer::No};
    EXPECT_TRUE(w.close());
}

TEST_F(Commandes, ClosingAsksForAnEditStillInAFrame)
{
    Fichier f({{NbMod_Morwen, 1}});
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    f.Sauve(qcf);
    // A Morwen frame holding an edit its module has not received yet.
    TFrameModule edite = *FrameModule(TClasseModule::ModPui, 10);
    bool modifie = false;
    // At opening modifie is false, so the copy-back changes nothing and the file matches the
    // model; once it is true, the copy-back run by the close check writes SetModeNuit(9, 9), and
    // the model then differs from the file.
    edite.sauve = [&](QWidget*, Component* m) {
        if (modifie)
            static_cast<TModPui*>(m)->SetModeNuit(9, 9);
    };
    EnregistreFrameModule(TClasseModule::ModPui, 10, edite);
    TAPP_Dlg_Parametrage w;
    Ouvre(w, qcf);
    w.show();
    modifie = true;
    prompt.answers = {PromptAnswer::Cancel};
    EXPECT_FALSE(w.close());
    EXPECT_EQ(prompt.asked.size(), 1u);
    // The close check also marks the title.
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" *")));
    prompt.answers = {PromptAnswer::No};
    EXPECT_TRUE(w.close());
}

TEST_F(Commandes, FailedOrCancelledSavesKeepTheWindowOpen)
{
    PiloteModal pilote({[](QWidget* w) {
                            w->findChild<QLineEdit*>("EditConfigName")->setText(QStringLiteral("neuf"));
                            static_cast<QDialog*>(w)->accept();
                        },
                        [](QWidget* w) {
                            Clique(w, "BtnMoreMorwen");
                            Clique(w, "BtnValid");
                        }});
    TAPP_Dlg_Parametrage w;
    ASSERT_TRUE(w.InitParametrage(0));
    w.show();
    // A known folder, so the test can show that a failed save leaves the stored folder unchanged.
    QtrSettings::SetPathConfig(QStringLiteral("/avant/"));

    // Never saved: Yes opens the save dialog; cancelling it is a failed save.
    w.MarqueModifiee();
    EXPECT_EQ(w.windowTitle(), kTitre + QStringLiteral(" -  *"));
    // The configuration has never been saved, so Yes opens the save-file dialog. No file answer is
    // queued, so it returns no path and the save counts as failed.
    prompt.answers = {PromptAnswer::Yes};
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.SauvegardeEchec);
    // Three entries: the close question, the save-file dialog, then the retry message.
    ASSERT_EQ(prompt.asked.size(), 3u);
    EXPECT_EQ(prompt.asked[1].kind, "save");
    EXPECT_EQ(prompt.asked[1].suffix, "qcf");
    EXPECT_EQ(prompt.asked[2].text, "Erreur de sauvegarde !! Veuillez réessayer.");
    EXPECT_EQ(QtrSettings::PathConfig(), QStringLiteral("/avant/"));
    // A failed save sets no file name.
    EXPECT_TRUE(w.FichierConfig.isEmpty());

    // A file that cannot be written: the message, and the window stays.
    prompt.fileAnswers = {Travail(QStringLiteral("absent/truck")).toStdString()};
    Clique(&w, "BtnSaveAs");
    EXPECT_EQ(prompt.Messages().back(), "Erreur de sauvegarde !! Veuillez réessayer.");
    EXPECT_TRUE(w.SauvegardeEchec);
    EXPECT_TRUE(w.Modifiee);
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" *")));
    prompt.answers = {PromptAnswer::Yes};
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());

    prompt.answers = {PromptAnswer::No};
    EXPECT_TRUE(w.close());
}

// Two handlers build a fresh configuration. Closing it at once asks nothing, because a new model
// counts as unmodified.
TEST_F(Commandes, NewConfigurationClosedAtOnceAsksNothing)
{
    PiloteModal pilote({[](QWidget* w) {
                            w->findChild<QLineEdit*>("EditConfigName")->setText(QStringLiteral("neuf"));
                            static_cast<QDialog*>(w)->accept();
                        },
                        [](QWidget* w) {
                            Clique(w, "BtnMoreMorwen");
                            Clique(w, "BtnMoreKesta");
                            Clique(w, "BtnValid");
                        }});
    TAPP_Dlg_Parametrage w;
    ASSERT_TRUE(w.InitParametrage(0));
    w.show();
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(Commandes, SaveAsNameRulesAndTheProposedBaseName)
{
    Fichier f({{NbMod_Morwen, 1}});
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    f.Sauve(qcf);
    TAPP_Dlg_Parametrage w;
    Ouvre(w, qcf);

    struct Cas {
        const char* tape;
        const char* fichier;
        const char* base;
    };
    // The folder is created so that the file without a suffix inside it can be written.
    QDir().mkpath(Travail(QStringLiteral("lot.qcf.d")));
    const Cas cas[] = {
        {"TRUCK.QCF", "TRUCK.QCF.qcf", "TRUCK.QCF"},
        {"camion.qcf", "camion.qcf", "camion"},
        {"lot.qcf.d/sans", "lot.qcf.d/sans", "sans"}, // the folder's ".qcf" passes the test
    };
    for (const Cas& c : cas) {
        QString base;
        // A new driver for each case, so each save-as must raise exactly one export dialog.
        PiloteModal pilote({FermeExport([&](TAPP_Dlg_ExportConfig& d) { base = d.EditNomFichier->text(); })});
        prompt.fileAnswers = {Travail(QString::fromLatin1(c.tape)).toStdString()};
        Clique(&w, "BtnSaveAs");
        EXPECT_EQ(pilote.Faits(), 1u) << c.tape;
        EXPECT_TRUE(QFileInfo::exists(Travail(QString::fromLatin1(c.fichier)))) << c.tape;
        EXPECT_EQ(base.toStdString(), c.base) << c.tape;
    }
}

TEST_F(Commandes, DeletingTheSecondOfThreeInterlocks)
{
    Fichier f({{NbMod_Morwen, 1}});
    f.Ajoute(0x0007, "Un");
    f.Ajoute(0x0101, "Deux");
    f.Ajoute(0x0007, "Trois");
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    f.Sauve(qcf);
    TAPP_Dlg_Parametrage w;
    Ouvre(w, qcf);
    ASSERT_EQ(w.PageAsserv.count, 3);
    // Moves to the second interlock, at index 1, which the delete removes.
    Clique(&w, "BtnAsserSuivant");
    ASSERT_EQ(w.PageAsserv.index, 1);
    // Kept to show that the third frame is moved and renamed, not rebuilt.
    QWidget* troisieme = w.PageAsserv.places[2].frame;

    Clique(&w, "BtnDeleteAsser");
    // Deleting an interlock asks for no confirmation.
    EXPECT_TRUE(prompt.asked.empty()); // no question
    EXPECT_EQ(w.PageAsserv.count, 2);
    EXPECT_EQ(w.PageAsserv.index, 1);
    // The shown place stays at index 1, which now holds "Trois"; the label is the name, a line
    // break, then [place / count].
    EXPECT_EQ(w.LabelCurrentAsser->text(), QStringLiteral("Trois\n[2 / 2]"));
    EXPECT_EQ(w.PageAsserv.places[1].frame, troisieme);
    EXPECT_EQ(troisieme->objectName(), QStringLiteral("Asserv_1"));
    // After the renaming there is exactly one "Asserv_1" and no "Asserv_2".
    EXPECT_EQ(w.findChildren<QWidget*>(QStringLiteral("Asserv_1")).size(), 1);
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("Asserv_2")), nullptr);
    EXPECT_EQ(w.Config->GetNbAsservissements(), 2);
    // No model child named "Ass_TEMP" is left behind by the delete.
    EXPECT_EQ(w.Config->Find<TPl_Asservissement>("Ass_TEMP"), nullptr);
    EXPECT_TRUE(w.Modifiee);

    PiloteModal pilote({FermeExport()});
    Clique(&w, "BtnSave");
    TGestionParam param;
    auto relu = Relit(qcf, param);
    ASSERT_EQ(relu->GetNbAsservissements(), 2);
    EXPECT_EQ(relu->GetAsservissement(0)->GetUserName(), "Un");
    EXPECT_EQ(relu->GetAsservissement(1)->GetUserName(), "Trois");

    // Deleting the last shows the new last; deleting the only one invites to add one.
    Clique(&w, "BtnDeleteAsser");
    EXPECT_EQ(w.LabelCurrentAsser->text(), QStringLiteral("Un\n[1 / 1]"));
    Clique(&w, "BtnDeleteAsser");
    // With no interlock left, the page shows the invitation to add one in place of the current
    // label.
    EXPECT_EQ(w.PageAsserv.count, 0);
    EXPECT_TRUE(w.LabelAddNewAsser->isVisibleTo(w.PanelConfigAsserv));
    EXPECT_FALSE(w.LabelCurrentAsser->isVisibleTo(w.PanelConfigAsserv));
}

TEST_F(Commandes, AddingAnInterlockShowsItAndMovingOneMarksTheConfiguration)
{
    Fichier f({{NbMod_Morwen, 1}});
    f.Ajoute(0x0007, "Un");
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    f.Sauve(qcf);
    TAPP_Dlg_Parametrage w;
    Ouvre(w, qcf);

    // The chooser cancelled: nothing is added.
    PiloteModal annule({[](QWidget* d) {
        EXPECT_EQ(d->objectName(), QStringLiteral("TAPP_Dlg_ChoixAsserv"));
        QTest::mouseClick(d->findChild<QAbstractButton*>(QStringLiteral("BtnCancel")), Qt::LeftButton);
    }});
    Clique(&w, "BtnAddAsser");
    EXPECT_EQ(annule.Faits(), 1u);
    EXPECT_EQ(w.PageAsserv.count, 1);
    EXPECT_FALSE(w.Modifiee);

    auto ancien = ChoixAsservissementEditeur();
    TListeAsservissements* vue = nullptr;
    // The chooser is replaced by a function that returns the 0x0101 definition. It is put back
    // right after the click, before any ASSERT could end the test, so later tests get the real
    // dialog.
    ChoixAsservissementEditeur() = [&](QWidget* owner, TListeAsservissements* b, int) {
        EXPECT_EQ(owner, &w);
        vue = b;
        return b->GetAsservissementParId(0x0101);
    };
    Clique(&w, "BtnAddAsser");
    ChoixAsservissementEditeur() = ancien;
    // The chooser is given the window's own library.
    EXPECT_EQ(vue, w.BiblioAsserv);
    EXPECT_EQ(w.PageAsserv.count, 2);
    // The new interlock goes at the end and is shown: model name "ASSERV_1", frame "Asserv_1".
    EXPECT_EQ(w.PageAsserv.index, 1);
    ASSERT_NE(w.Config->Find<TPl_Asservissement>("ASSERV_1"), nullptr);
    EXPECT_EQ(w.Config->Find<TPl_Asservissement>("ASSERV_1")->Identifiant, 0x0101u);
    EXPECT_TRUE(w.LabelCurrentAsser->text().endsWith(QStringLiteral("[2 / 2]")));
    EXPECT_NE(w.findChild<QWidget*>(QStringLiteral("Asserv_1")), nullptr);
    EXPECT_TRUE(w.Modifiee);

    // The mark is cleared first, so only the move can set it again.
    w.Modifiee = false;
    Clique(&w, "BtnAsserUp");
    // Moving up swaps it with the first one, which now has the id 0x0101.
    EXPECT_EQ(w.Config->Find<TPl_Asservissement>("ASSERV_0")->Identifiant, 0x0101u);
    EXPECT_TRUE(w.Modifiee);
}

TEST_F(Commandes, RenamingByDoubleClickKeepsEightCharacters)
{
    Fichier f({{NbMod_Morwen, 1}, {NbMod_Brakka, 1}}, TypeBrakka);
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    f.Sauve(qcf);
    TAPP_Dlg_Parametrage w;
    Ouvre(w, qcf);
    QLabel* label = w.CtrlBP.label;
    const QString generique = w.PagePuissance.places[0].genericName;

    PiloteModal pilote({[](QWidget* d) {
        auto* e = d->findChild<QLineEdit*>("Edit");
        ASSERT_NE(e, nullptr);
        e->clear();
        // Twelve characters are typed and the edit keeps the first eight: "Avant_123456" becomes
        // "Avant_12".
        QTest::keyClicks(e, "Avant_123456");
        EXPECT_EQ(e->text(), QStringLiteral("Avant_12"));
        static_cast<QDialog*>(d)->accept();
    }});
    QTest::mouseDClick(label, Qt::LeftButton);
    EXPECT_EQ(pilote.Faits(), 1u);
    // The label shows the new name, a line break, then the place's generic name in brackets.
    EXPECT_EQ(label->text(), QStringLiteral("Avant_12\n[") + generique + QLatin1Char(']'));
    EXPECT_TRUE(w.Modifiee);

    // The next copy-back gives the module its new name.
    Clique(&w, "BtnParaModCde");
    const std::string nom = w.PagePuissance.places[0].nomComposant;
    EXPECT_EQ(w.Config->ArchiHard->GetModPui(nom)->GetUserName(), "Avant_12");
}

TEST_F(Commandes, RenamingAnInterlockMarksAndReachesTheSavedFile)
{
    Fichier f({{NbMod_Morwen, 1}});
    f.Ajoute(0x0007, "Un");
    f.Ajoute(0x0101, "Deux");
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    f.Sauve(qcf);
    TAPP_Dlg_Parametrage w;
    Ouvre(w, qcf);
    Clique(&w, "BtnAsserSuivant");
    // The mark left by the page change is cleared, so only the rename can set it again.
    w.Modifiee = false;

    PiloteModal pilote({[](QWidget* d) {
        auto* e = d->findChild<QLineEdit*>("Edit");
        ASSERT_NE(e, nullptr);
        // The dialog opens with the current name.
        EXPECT_EQ(e->text(), QStringLiteral("Deux"));
        e->setText(QStringLiteral("Frein"));
        static_cast<QDialog*>(d)->accept();
    }});
    QTest::mouseDClick(w.LabelCurrentAsser, Qt::LeftButton);
    EXPECT_EQ(pilote.Faits(), 1u);
    EXPECT_EQ(w.LabelCurrentAsser->text(), QStringLiteral("Frein\n[2 / 2]"));
    EXPECT_TRUE(w.Modifiee);

    PiloteModal export_({FermeExport()});
    Clique(&w, "BtnSave");
    TGestionParam param;
    auto relu = Relit(qcf, param);
    ASSERT_EQ(relu->GetNbAsservissements(), 2);
    EXPECT_EQ(relu->GetAsservissement(0)->GetUserName(), "Un");
    EXPECT_EQ(relu->GetAsservissement(1)->GetUserName(), "Frein");
}

TEST_F(Commandes, GeneralParametersCancelLeavesTheModel)
{
    Fichier f({{NbMod_Morwen, 1}});
    f.config->Parameters->SetTempoVeille(1501);
    f.config->SetTensionAlim("24V");
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    f.Sauve(qcf);
    TAPP_Dlg_Parametrage w;
    Ouvre(w, qcf);

    // Shared by both passes. The Ok answer is queued before Rb12V is clicked, so any question that
    // click raises is answered at once.
    auto change = [this](QWidget* d) {
        ASSERT_NE(qobject_cast<TDlg_ParaGene*>(d), nullptr);
        d->findChild<QSlider*>("SliderTempoVeille")->setValue(10);
        prompt.answers = {PromptAnswer::Ok};
        Clique(d, "Rb12V");
    };
    {
        PiloteModal pilote({[&](QWidget* d) {
            change(d);
            Clique(d, "BtnCancel");
        }});
        Clique(&w, "BtnParaGeneraux");
        EXPECT_EQ(pilote.Faits(), 1u);
    }
    // Cancel throws away both the slider and the voltage, and the window stays unmarked.
    EXPECT_EQ(w.Config->Parameters->GetTempoVeille(), 1501);
    EXPECT_EQ(w.Config->GetTensionAlim(), "24V");
    EXPECT_FALSE(w.Modifiee);
    {
        PiloteModal pilote({[&](QWidget* d) {
            change(d);
            Clique(d, "BtnOk");
        }});
        Clique(&w, "BtnParaGeneraux");
    }
    // Ok applies both and marks the window.
    EXPECT_EQ(w.Config->Parameters->GetTempoVeille(), 10);
    EXPECT_EQ(w.Config->GetTensionAlim(), "12V");
    EXPECT_TRUE(w.Modifiee);
}

TEST_F(Commandes, RenamingTheConfiguration)
{
    Fichier f({{NbMod_Morwen, 1}});
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    f.Sauve(qcf);
    TAPP_Dlg_Parametrage w;
    Ouvre(w, qcf);
    QString montre;
    PiloteModal pilote({[&](QWidget* d) {
        auto* e = d->findChild<QLineEdit*>("EditConfigName");
        montre = e->text();
        e->setText(QStringLiteral("benne"));
        static_cast<QDialog*>(d)->accept();
    }});
    Clique(&w, "BtnPerso");
    // The dialog opens with the description, which Fichier set to "truck".
    EXPECT_EQ(montre, QStringLiteral("truck"));
    EXPECT_EQ(w.Config->GetDescription(), "benne");
    // Only the description changes: the title keeps the file name and gains " *".
    EXPECT_EQ(w.windowTitle(), kTitre + QStringLiteral(" - truck.qcf *"));
}

struct ImpressionEssai : IImpressionConnexions {
    // The fields are static because the factory's instance is destroyed after the print, and the
    // test reads what it recorded afterwards.
    static inline int appels = 0;
    static inline int langue = -1;
    static inline TConfig_Etendu* config = nullptr;
    void ImprimeConnexions(int l, TConfig_Etendu* c) override
    {
        ++appels;
        langue = l;
        config = c;
    }
};

TEST_F(Commandes, PrintCopiesBackMarksAndCallsThePrintingForm)
{
    Fichier f({{NbMod_Morwen, 1}});
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    f.Sauve(qcf);
    TAPP_Dlg_Parametrage w;
    Ouvre(w, qcf);

    // Printing copies the frames back and marks the window, even though nothing is printed.
    Clique(&w, "BtnPrintCfg"); // no printer chosen in tests: nothing printed
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" *")));

    auto ancienne = FabriqueImpressionConnexions();
    QWidget* proprietaire = nullptr;
    // The factory is replaced for one click and put back before the checks. The form must get the
    // window as owner, the window's language, and the window's model.
    FabriqueImpressionConnexions() = [&](QWidget* owner) {
        proprietaire = owner;
        return std::unique_ptr<IImpressionConnexions>(new ImpressionEssai);
    };
    w.Langue = 2;
    Clique(&w, "BtnPrintCfg");
    FabriqueImpressionConnexions() = ancienne;
    EXPECT_EQ(proprietaire, &w);
    EXPECT_EQ(ImpressionEssai::appels, 1);
    EXPECT_EQ(ImpressionEssai::langue, 2);
    EXPECT_EQ(ImpressionEssai::config, w.Config);
}

TEST_F(Commandes, PrintLeavesTheInterlockPageWhereAPageChangeCopiesIt)
{
    Fichier f({{NbMod_Morwen, 1}});
    f.Ajoute(0x0007, "Un");
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    f.Sauve(qcf);
    TAPP_Dlg_Parametrage w;
    Ouvre(w, qcf);
    // The model holds a binding the interlock frame does not show.
    TAssInOut* sortie = w.Config->GetAsservissement(0)->GetAssInOut(0, 0);
    ASSERT_NE(sortie, nullptr);
    // 77 is a marker: a copy-back from the frame overwrites it, and a pass that skips the frame
    // leaves it.
    sortie->SetModule(77);
    w.PageAsserv.places[0].userName = QStringLiteral("Autre");

    // Printing leaves the interlock page alone: the marker and the name "Un" survive.
    Clique(&w, "BtnPrintCfg");
    EXPECT_EQ(sortie->GetModule(), 77);
    EXPECT_EQ(w.Config->GetAsservissement(0)->GetUserName(), "Un");

    // A page change does copy the interlock page back: the marker is overwritten, and the place's
    // "Autre" becomes the model's name.
    Clique(&w, "BtnParaModPui");
    EXPECT_NE(sortie->GetModule(), 77);
    EXPECT_EQ(w.Config->GetAsservissement(0)->GetUserName(), "Autre");
}

TEST_F(Commandes, HoverAndHelp)
{
    Fichier f({{NbMod_Morwen, 1}, {NbMod_Kesta, 1}});
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    f.Sauve(qcf);
    TAPP_Dlg_Parametrage w;
    Ouvre(w, qcf);

    // The move is sent straight to each button; only the label of the hovered button must be bold.
    QMouseEvent bouge(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.BtnParaModPui, &bouge);
    for (QLabel* l : {w.TxtParaModCde, w.TxtParaModPui, w.TxtParaModInt, w.TxtParaAsserv, w.TxtParaPerso,
                      w.TxtParaGeneraux, w.TxtParaReseau})
        EXPECT_EQ(l->font().bold(), l == w.TxtParaModPui) << l->objectName().toStdString();
    QApplication::sendEvent(w.BtnParaGeneraux, &bouge);
    EXPECT_TRUE(w.TxtParaGeneraux->font().bold());
    EXPECT_FALSE(w.TxtParaModPui->font().bold());

    QWidget* aide = w.findChild<QWidget*>("ScrollBoxHelpBC");
    EXPECT_FALSE(aide->isVisibleTo(&w));
    // Each click flips the help between shown and hidden.
    Clique(&w, "BtnBcHelp");
    EXPECT_TRUE(aide->isVisibleTo(w.PanelConfigBC));
    Clique(&w, "BtnBcHelp");
    EXPECT_FALSE(aide->isVisibleTo(w.PanelConfigBC));
}

TEST(EditeurAlias, KeepsNameCharactersAndBackspace)
{
    // Letters, digits, underscore and backspace come back unchanged.
    for (QChar c : {QChar(u'a'), QChar(u'Z'), QChar(u'0'), QChar(u'9'), QChar(u'_'), QChar(u'\b')})
        EXPECT_EQ(TAPP_Dlg_Parametrage::AliasKeyPress(c), c);
    // Any other character tested, here space, dash, slash, dot and a letter with an accent, gives
    // a null QChar, which drops the key.
    for (QChar c : {QChar(u' '), QChar(u'-'), QChar(u'/'), QChar(u'.'), QChar(u'\u00e9')})
        EXPECT_TRUE(TAPP_Dlg_Parametrage::AliasKeyPress(c).isNull()) << int(c.unicode());
}

} // namespace
