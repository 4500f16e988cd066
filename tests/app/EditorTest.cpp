// Configuration editor: the window, opening, pages and the interlock check.
#include "EditorFixture.h"

#include "App_LoadAppli.h"

#include "Pl_Asservissement.h"
#include "Pl_Catalogue.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "ProgramFolder.h"
#include "Settings.h"
#include "TAPP_Dlg_PrepaReseau.h"
#include "TApp_Dlg_ChoixMaitre.h"

#include <QBuffer>
#include <QComboBox>
#include <QMouseEvent>
#include "Pl_Listes.h"
#include "Pl_InOut.h"
#include <array>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace editortest;

namespace {

// Builds a configuration with the program's parameter map and the test library, lets the
// caller change it, and saves it.
struct Fichier {
    // Parameter map read from the program's Parameters.xml; the configuration is built against its
    // address. It is declared before `config`, so members are destroyed in reverse order and the
    // configuration goes first.
    TGestionParam param;
    // Interlock library loaded from the program's own Asserv folder; Ajoute looks definitions up
    // here by identifier.
    TListeAsservissements biblio{nullptr, ""};
    // Owned configuration, created in the constructor and saved by Sauve; tests change it through
    // this pointer between those two calls.
    std::unique_ptr<TConfig_Etendu> config;

    // Each pair in `comptes` is (module kind index, count). Kind 0 starts at 12 and every other
    // kind at zero; a pair for index 0 overrides the 12. `maitre` is passed on to
    // CreeConfiguration and defaults to 255.
    Fichier(const Editeur& e, std::initializer_list<std::pair<int, int>> comptes, unsigned char maitre = 255)
    {
        // EXPECT rather than ASSERT: a failed load is reported, but the constructor goes on and
        // builds the configuration anyway.
        EXPECT_TRUE(param.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        biblio.ChargeBibliotheque(ProgramPath("Asserv\\"), 0, nullptr, 5);
        config = std::make_unique<TConfig_Etendu>(&param);
        // Value-initialised, so every kind not named in `comptes` gets zero modules.
        TNbModules nb{};
        nb[0] = 12;
        // Counts are narrowed to unsigned char, so a count above 255 wraps.
        for (auto [i, n] : comptes)
            nb[i] = static_cast<unsigned char>(n);
        config->CreeConfiguration(nb, maitre);
        // Fixed description, generator and date give every file this helper saves the same header
        // values.
        config->SetDescription("truck");
        config->SetGenerateur("essai");
        config->SetDate(46005.5);
        (void)e;
    }
    // Looks the definition up by identifier and adds it to the configuration. It returns the added
    // interlock so a test can rename it, change its identifier or bind its entries before saving.
    TPl_Asservissement* Ajoute(int id, const std::string& nomUtilisateur = {})
    {
        TPl_Asservissement* d = biblio.GetAsservissementParId(id);
        EXPECT_NE(d, nullptr) << id;
        TPl_Asservissement* a = config->AjouteAsservissement(d);
        a->SetUserName(nomUtilisateur);
        return a;
    }
    // A return value of 1 is what counts as success here. ASSERT inside a helper only leaves the
    // helper, so the calling test goes on after a failed save.
    void Sauve(const QString& path) { ASSERT_EQ(config->SauveConfigQcf(path.toStdString()), 1); }
};

// A window built without InitParametrage has no configuration, no file and no labels.
TEST(EditeurFenetre, NewWindowIsEmptyAndHidesItsPages)
{
    TAPP_Dlg_Parametrage w;
    EXPECT_EQ(w.size(), QSize(916, 739));
    EXPECT_EQ(w.Config, nullptr);
    // No file is open, so the interlock page counts no slots.
    EXPECT_EQ(w.PageAsserv.count, 0);
    // Slot capacities of the four pages: command 2, power 5, interface 5, interlocks 255.
    EXPECT_EQ(w.PageCommande.Capacite(), 2);
    EXPECT_EQ(w.PagePuissance.Capacite(), 5);
    EXPECT_EQ(w.PageInterface.Capacite(), 5);
    EXPECT_EQ(w.PageAsserv.Capacite(), 255);
    EXPECT_TRUE(w.FichierConfig.isEmpty());
    // The label table is still empty until ChargeLibelles runs.
    EXPECT_TRUE(w.Texte(0).isEmpty());
    // isVisibleTo(&w) judges visibility relative to the window, so it works although the window is
    // never shown. The panels and the save, network and export buttons wait for an open file.
    for (const char* n : {"PanelConfigBC", "PanelConfigBP", "PanelConfigInt", "PanelConfigAsserv", "BtnSave",
                          "BtnParaReseau", "BtnExportToCfg"})
        EXPECT_FALSE(w.findChild<QWidget*>(n)->isVisibleTo(&w)) << n;
    // Save-as is the one file button offered before any file is open.
    EXPECT_TRUE(w.findChild<QWidget*>("BtnSaveAs")->isVisibleTo(&w));
    EXPECT_EQ(w.findChild<QWidget*>("PanelConfigAsserv")->geometry(), QRect(155, 0, 756, 731));

    // Language 3 is chosen before the labels are loaded; rows 0 and 62 below are then read in that
    // language.
    w.Langue = 3;
    w.ChargeLibelles();
    EXPECT_EQ(w.Texte(0), QStringLiteral("QTR 2009 - Paramétrage"));
    EXPECT_EQ(w.Texte(62), QStringLiteral("Voulez-vous enregistrer les modifications apportées à \""));
    // Row 22 has no text in language 3.
    EXPECT_TRUE(w.Texte(22).isEmpty());
    // After a single load, Texte(41) answers the same text for each value of Langue from 0 to 4,
    // without reloading.
    for (int l = 0; l < 5; ++l) {
        w.Langue = l;
        EXPECT_EQ(w.Texte(41), QStringLiteral("(Nb de sorties)"));
    }
}

// Fill rate to widths: 200 pixels per 100 %. Green holds up to 160 (80 %), orange the next 40 (to
// 100 %), and red takes the overflow.
TEST(EditeurJauges, WidthsFollowTheFillRate)
{
    struct Cas { double taux; int vert, orange, rouge; };
    // Worked cases. 0.5 gives 200 × 0.5 = 100 green. 0.875 gives 175, split 160 green and 15
    // orange. 1.125 gives 225, so 25 red. 1.001 would truncate to 0 red, yet draws 1. Red stops at
    // 41 for 1.5 and for 1e300. A negative rate draws nothing.
    const Cas cas[] = {
        {0.0, 0, 0, 0}, {0.5, 100, 0, 0}, {0.875, 160, 15, 0}, {1.0, 160, 40, 0},
        {1.001, 160, 40, 1},
        {1.125, 160, 40, 25}, {1.5, 160, 40, 41}, {1e300, 160, 40, 41}, {-1.0, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        const TLargeursJauge l = LargeursJauge(c.taux);
        EXPECT_EQ(l.vert, c.vert) << c.taux;
        EXPECT_EQ(l.orange, c.orange) << c.taux;
        EXPECT_EQ(l.rouge, c.rouge) << c.taux;
    }
    // NaN draws nothing; only the sum is checked, so the split between colours is left open.
    const TLargeursJauge nan = LargeursJauge(std::nan(""));
    EXPECT_EQ(nan.vert + nan.orange + nan.rouge, 0);
}

// ---- data files ----

TEST_F(Editeur, MissingDataFileShowsItsMessageAndStops)
{
    // Each data file that InitParametrage needs gets the same refusal text with its own path.
    struct Cas { const char* fichier; const char* message; };
    const Cas cas[] = {
        {"datas/Std_Tones.xml", "Fichier \"datas\\Std_Tones.xml\" introuvable ou invalide. Merci de contacter le service client KORVANE"},
        {"datas/InOut.xml", "Fichier \"datas\\InOut.xml\" introuvable ou invalide. Merci de contacter le service client KORVANE"},
        {"datas/Parameters.xml", "Fichier \"datas\\Parameters.xml\" introuvable ou invalide. Merci de contacter le service client KORVANE"},
        {"datas/iso_xml.pbm", "Fichier \"datas\\iso_xml.pbm\" introuvable ou invalide. Merci de contacter le service client KORVANE"},
    };
    for (const Cas& c : cas) {
        // The file is moved aside for one case and renamed back at the end of the loop body.
        const QString chemin = Home(QString::fromLatin1(c.fichier));
        const QString garde = chemin + QStringLiteral(".garde");
        ASSERT_TRUE(QFile::rename(chemin, garde));
        // Cleared for each case, so each case checks that it showed exactly one message.
        prompt.asked.clear();
        {
            TAPP_Dlg_Parametrage w;
            // The argument 1 is the same one the open-dialog tests pass; here the missing file
            // stops InitParametrage before any configuration exists.
            EXPECT_FALSE(w.InitParametrage(1)) << c.fichier;
            ASSERT_EQ(prompt.asked.size(), 1u) << c.fichier;
            EXPECT_EQ(prompt.asked[0].kind, "message");
            EXPECT_EQ(prompt.asked[0].text, c.message);
            // The refusal is a plain message with no icon.
            EXPECT_EQ(prompt.asked[0].icon, PromptIcon::None);
            EXPECT_EQ(w.Config, nullptr);
            // The loading window stays behind the message until the editor goes; a missing
            // marker file stops before it is made.
            const bool marqueur = QString::fromLatin1(c.fichier).endsWith(QStringLiteral(".pbm"));
            // The loading window exists for every case except the .pbm marker, whose check runs
            // before the window is made.
            EXPECT_EQ(w.Chargement == nullptr, marqueur) << c.fichier;
            if (w.Chargement != nullptr) {
                // The loading window is still shown while the message is up.
                EXPECT_TRUE(w.Chargement->isVisible()) << c.fichier;
            }
        }
        ASSERT_TRUE(QFile::rename(garde, chemin));
    }
}

// A data file changed by a single appended comment is refused with the same text as a missing one,
// so its contents are checked and not just its presence.
TEST_F(Editeur, EditedDataFileIsRefusedLikeAMissingOne)
{
    QFile f(Home(QStringLiteral("datas/Std_Tones.xml")));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("<!-- edited -->\n");
    f.close();
    TAPP_Dlg_Parametrage w;
    // Refused with argument 0 as well.
    EXPECT_FALSE(w.InitParametrage(0));
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0],
              "Fichier \"datas\\Std_Tones.xml\" introuvable ou invalide. Merci de contacter le service client KORVANE");
}

// ---- key pictures ----

QByteArray Bitmap()
{
    // A 4 × 4 red picture encoded as BMP in memory: valid contents for any key picture file the
    // tests write.
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    return b;
}

// Round keys are read from .trm files and square keys from .tcm files in Images/Touches, sorted by
// name.
TEST_F(Editeur, KeyPicturesInNameOrderWithinTheLimit)
{
    const QByteArray bmp = Bitmap();
    // Names in mixed case, written out of order.
    for (const char* n : {"b.trm", "a.trm", "C.trm"})
        EcritFichier(Home(QStringLiteral("Images/Touches/")) + QLatin1String(n), bmp);
    // A .trm file that is not a picture; it must not be listed.
    EcritFichier(Home(QStringLiteral("Images/Touches/casse.trm")), "not a picture");
    // The upper-case extension is not matched.
    EcritFichier(Home(QStringLiteral("Images/Touches/autre.TRM")), bmp);
    EcritFichier(Home(QStringLiteral("Images/Touches/carre.tcm")), bmp);
    // A folder whose name ends in .trm must not be taken for a picture.
    QDir().mkpath(Home(QStringLiteral("Images/Touches/dossier.trm")));

    TAPP_Dlg_Parametrage w;
    w.ChargeTouchesRondes();
    w.ChargeTouchesCarrees();
    // The name list always has 200 entries, padded with "000" after the pictures that loaded. The
    // picture list holds only the three real ones.
    ASSERT_EQ(w.NomsTouchesRondes.size(), 200);
    EXPECT_EQ(w.LstTouchesRondes.size(), 3);
    // Name order is by code, so "C.trm" comes before "a.trm" and "b.trm".
    EXPECT_EQ(w.NomsTouchesRondes[0], QStringLiteral("C.trm"));
    EXPECT_EQ(w.NomsTouchesRondes[1], QStringLiteral("a.trm"));
    EXPECT_EQ(w.NomsTouchesRondes[2], QStringLiteral("b.trm"));
    EXPECT_EQ(w.NomsTouchesRondes[3], QStringLiteral("000"));
    EXPECT_EQ(w.NomsTouchesRondes[199], QStringLiteral("000"));
    // Pictures are scaled from 4 × 4: round keys to 61 × 61, square keys to 70 × 50.
    EXPECT_EQ(w.LstTouchesRondes[0].size(), QSize(61, 61));
    EXPECT_EQ(w.LstTouchesCarrees.size(), 1);
    EXPECT_EQ(w.LstTouchesCarrees[0].size(), QSize(70, 50));
    EXPECT_EQ(w.NomsTouchesCarrees[0], QStringLiteral("carre.tcm"));
}

// 205 square keys are cut to 200.
TEST_F(Editeur, MoreThan200KeyPicturesAreCut)
{
    const QByteArray bmp = Bitmap();
    // Names are zero-padded to three digits, so name order is number order and the first 200 kept
    // run k000 to k199.
    for (int i = 0; i < 205; ++i)
        EcritFichier(Home(QStringLiteral("Images/Touches/k%1.tcm").arg(i, 3, 10, QLatin1Char('0'))), bmp);
    TAPP_Dlg_Parametrage w;
    w.ChargeTouchesCarrees();
    EXPECT_EQ(w.LstTouchesCarrees.size(), 200);
    EXPECT_EQ(w.NomsTouchesCarrees.size(), 200);
    EXPECT_EQ(w.NomsTouchesCarrees[0], QStringLiteral("k000.tcm"));
    EXPECT_EQ(w.NomsTouchesCarrees[199], QStringLiteral("k199.tcm"));
}

// ---- opening a file ----

TEST_F(Editeur, OpenTruckSetsFolderCaptionAndSaveButton)
{
    {
        // One module of kind 1 and one of kind 10. The block's scope ends the builder once it has
        // saved, before the window opens the file.
        Fichier f(*this, {{1, 1}, {10, 1}});
        f.Ajoute(0x0101, "Lampe");
        f.Sauve(Travail(QStringLiteral("truck.qcf")));
    }
    // Queued answer for the open dialog that InitParametrage(1) shows.
    prompt.fileAnswers = {Travail(QStringLiteral("truck.qcf")).toStdString()};
    TAPP_Dlg_Parametrage w;
    // Shows the first message, if any, to explain a failed opening.
    ASSERT_TRUE(w.InitParametrage(1)) << (prompt.Messages().empty() ? "" : prompt.Messages()[0]);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].kind, "open");
    // The file's folder, with a trailing slash, goes both to the window and to the stored
    // settings.
    EXPECT_EQ(w.PathConfig, travail.path() + QLatin1Char('/'));
    EXPECT_EQ(QtrSettings::PathConfig(), travail.path() + QLatin1Char('/'));
    // The caption gains the file name.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("QTR 2009 - Paramétrage - truck.qcf"));
    EXPECT_EQ(w.FichierConfig, Travail(QStringLiteral("truck.qcf")));
    EXPECT_TRUE(w.BtnSave->isVisibleTo(&w));
    // The gauge labels stay hidden while the interlock page is not shown.
    EXPECT_FALSE(w.Label4->isVisibleTo(&w));
    EXPECT_FALSE(w.Label5->isVisibleTo(&w));
    ASSERT_NE(w.Config, nullptr);
    // The interlock was refreshed from the library and kept its name and user name.
    ASSERT_EQ(w.PageAsserv.count, 1);
    // The title "Simple" comes from the library definition, while the user name comes from the
    // file.
    auto* a = w.Config->GetAsservissement(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetUserName(), "Lampe");
    EXPECT_EQ(a->Identifiant, 0x0101u);
    EXPECT_EQ(a->Titre, "Simple");
    // Frames are named Asserv_ followed by their slot number.
    EXPECT_NE(w.findChild<TAsserGenerique*>("Asserv_0"), nullptr);
    // The label reads the user name, then "[current / count]" with the current slot counted from
    // 1.
    EXPECT_EQ(w.LabelCurrentAsser->text(), QStringLiteral("Lampe\n[1 / 1]"));
    EXPECT_EQ(w.Chargement, nullptr); // freed once the data was loaded
    EXPECT_EQ(w.findChild<TDlg_LoadAppli*>(), nullptr);
}

// No file answer is queued, so the open dialog is cancelled; InitParametrage answers false and
// shows no message.
TEST_F(Editeur, CancelledOpenDialogAnswersFalseSilently)
{
    TAPP_Dlg_Parametrage w;
    EXPECT_FALSE(w.InitParametrage(1));
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].kind, "open");
    // The open request's text carries the folder the dialog starts in.
    EXPECT_EQ(prompt.asked[0].text, ""); // no stored folder: the dialog starts nowhere in particular
    // With no stored language, the language is 0.
    EXPECT_EQ(w.Langue, 0);
}

// With argument 3 the file named in FichierLigneCommande is opened without a dialog.
TEST_F(Editeur, CommandLineFileWithoutFolderOpensFromTheCurrentFolder)
{
    {
        Fichier f(*this, {{1, 1}});
        f.Sauve(Travail(QStringLiteral("truck.qcf")));
    }
    const QString avant = QDir::currentPath();
    // The current folder is changed for the opening and restored before any ASSERT, so a failure
    // cannot leave it changed for later tests.
    ASSERT_TRUE(QDir::setCurrent(travail.path()));
    TAPP_Dlg_Parametrage w;
    w.FichierLigneCommande = QStringLiteral("truck.qcf");
    const bool ouvert = w.InitParametrage(3);
    QDir::setCurrent(avant);
    ASSERT_TRUE(ouvert);
    // A bare file name has no folder, so the stored folder is empty.
    EXPECT_TRUE(w.PathConfig.isEmpty());
    EXPECT_TRUE(QtrSettings::Contains(QStringLiteral("PathConfig")));
    // The key exists but holds an empty value, so the fallback "x" is not returned.
    EXPECT_TRUE(QtrSettings::PathConfig(QStringLiteral("x")).isEmpty());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("QTR 2009 - Paramétrage - truck.qcf"));
}

// Both stored values are read before the open dialog: the language into Langue, and the folder as
// the dialog's start.
TEST_F(Editeur, StoredLanguageAndFolderAreRead)
{
    QtrSettings::SetLanguage(2);
    QtrSettings::SetPathConfig(travail.path() + QLatin1Char('/'));
    TAPP_Dlg_Parametrage w;
    EXPECT_FALSE(w.InitParametrage(1));
    EXPECT_EQ(w.Langue, 2);
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, (travail.path() + QLatin1Char('/')).toStdString());
    // No file was opened, so the caption has no file name.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("QTR 2009 - Paramétrage"));
}

// A stored interlock folder replaces the program's own library.
TEST_F(Editeur, StoredInterlockFolderHoldsTheLibrary)
{
    {
        Fichier f(*this, {{1, 1}});
        // Added as 0x0101, then given identifier 0x0200, which only the stored library defines.
        f.Ajoute(0x0101, "Autre")->Identifiant = 0x0200;
        f.Sauve(Travail(QStringLiteral("autre.qcf")));
    }
    // Only the stored folder knows 0200; the program's own "Asserv" does not.
    EcritFichier(Travail(QStringLiteral("Biblio/Autres/korvane.dga")), "");
    const QString definition = Travail(QStringLiteral("Biblio/Autres/Autre.ass"));
    EcritFichier(definition, Definition("0200", 1, "Autre"));
    // The definition file has to pass the origin check's lock call before the editor will read it;
    // the test requires that call to succeed.
    TOriginCheck origine;
    ASSERT_TRUE(origine.Lock_KorvaneFile(definition.toStdString()));
    // Stored with a trailing slash; the library is read from this folder.
    QtrSettings::SetPathAsservissement(Travail(QStringLiteral("Biblio/")));
    TAPP_Dlg_Parametrage w;
    w.FichierLigneCommande = Travail(QStringLiteral("autre.qcf"));
    ASSERT_TRUE(w.InitParametrage(3)) << (prompt.Messages().empty() ? "" : prompt.Messages()[0]);
    ASSERT_NE(w.Config->GetAsservissement(0), nullptr);
    // The title comes from the stored folder's definition.
    EXPECT_EQ(w.Config->GetAsservissement(0)->Titre, "Autre");
    // 0x0101 is missing from the loaded library, so the program's own Asserv folder was not read
    // at all.
    EXPECT_EQ(w.BiblioAsserv->GetAsservissementParId(0x0101), nullptr);
}

// A root element with nothing under it is refused with a plain message.
TEST_F(Editeur, UnreadableFileShowsRow36)
{
    EcritFichier(Travail(QStringLiteral("bad.qcf")), "<Configuration/>");
    TAPP_Dlg_Parametrage w;
    w.FichierLigneCommande = Travail(QStringLiteral("bad.qcf"));
    EXPECT_FALSE(w.InitParametrage(3));
    EXPECT_EQ(prompt.Messages(), std::vector<std::string>{"Impossible d'ouvrir ce fichier"});
    // The folder was stored before the file was read.
    EXPECT_EQ(QtrSettings::PathConfig(), travail.path() + QLatin1Char('/'));
}

// Each interlock that differs from the library blocks the opening.
TEST_F(Editeur, InterlocksMissingOrDifferentAreListedAndTheFileStaysClosed)
{
    {
        Fichier f(*this, {{1, 1}});
        // Its identifier is changed to 0x012A, which the library does not define; it is listed by
        // identifier alone.
        TPl_Asservissement* a0 = f.Ajoute(0x0007);
        a0->Identifiant = 0x012A;
        TPl_Asservissement* a1 = f.Ajoute(0x0007);
        // The output count no longer matches the definition; the listing adds the reason in
        // brackets.
        a1->NbSorties = 1;
        f.Sauve(Travail(QStringLiteral("asserv.qcf")));
    }
    TAPP_Dlg_Parametrage w;
    w.FichierLigneCommande = Travail(QStringLiteral("asserv.qcf"));
    EXPECT_FALSE(w.InitParametrage(3));
    ASSERT_EQ(prompt.asked.size(), 1u);
    // The refusal carries the error icon and ends with the library folder that was consulted.
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Error);
    EXPECT_EQ(prompt.asked[0].text,
              "Les contrôles suivants n'ont pas été trouvées (ou présentent un problème) :\n\n"
              "N°0 : 012A\nN°1 : 0007 (Nb de sorties)\n\n"
              "Merci de contacter le service client Korvane pour de plus amples informations.\n\n"
              "Bibliothèque des contrôles consultée : "
                  + Home(QStringLiteral("Asserv/")).toStdString());
}

// The refusal names the library folder the interlocks were looked for in: the program's own,
// or the one chosen in the interlock chooser and stored.
TEST_F(Editeur, RefusalNamesTheLibraryFolder)
{
    {
        // Identifier 0x0300 is undefined in both libraries, so each case is refused.
        Fichier f(*this, {{1, 1}});
        f.Ajoute(0x0007)->Identifiant = 0x0300;
        f.Sauve(Travail(QStringLiteral("absent.qcf")));
    }
    // Marker file that makes Choisie/ usable as a stored library folder.
    EcritFichier(Travail(QStringLiteral("Choisie/Autres/korvane.dga")), "");
    const struct {
        const char* stocke; // under the work folder, or no stored folder
        QString attendu;
    } cas[] = {{nullptr, Home(QStringLiteral("Asserv/"))}, {"Choisie/", Travail(QStringLiteral("Choisie/"))}};
    // Stored settings carry over between iterations, so the case with no stored folder has to run
    // first.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.attendu.toStdString());
        if (c.stocke != nullptr)
            QtrSettings::SetPathAsservissement(Travail(QString::fromLatin1(c.stocke)));
        prompt.asked.clear();
        TAPP_Dlg_Parametrage w;
        w.FichierLigneCommande = Travail(QStringLiteral("absent.qcf"));
        EXPECT_FALSE(w.InitParametrage(3));
        ASSERT_EQ(prompt.asked.size(), 1u);
        const std::string texte = prompt.asked[0].text;
        // rfind(prefix, 0) == 0 is a starts-with test: the listing begins with the header and the
        // single missing identifier.
        EXPECT_EQ(texte.rfind("Les contrôles suivants n'ont pas été trouvées (ou présentent un problème) :\n\n"
                              "N°0 : 0300\n\n",
                              0),
                  0u)
            << texte;
        // The ending names the folder for this case.
        const std::string fin = "\n\nBibliothèque des contrôles consultée : " + c.attendu.toStdString();
        ASSERT_GE(texte.size(), fin.size());
        EXPECT_EQ(texte.substr(texte.size() - fin.size()), fin) << texte;
    }
}

// Bindings to entries the configuration offers survive the library refresh on opening.
TEST_F(Editeur, MatchingInterlocksKeepTheirBindings)
{
    {
        Fichier f(*this, {{1, 1}});
        // Entries in use: the opening drops a binding to an entry the configuration does
        // not offer.
        TModPui* morwen = f.config->ArchiHard->GetModPui("Modul_0");
        ASSERT_NE(morwen, nullptr);
        // Entry 2 and output 5 are marked used, and output 5 is put in ModeCde, so both can be
        // bound.
        morwen->GetEntLog(2)->SetUsed();
        morwen->GetSortie(5)->SetUsed();
        morwen->GetSortie(5)->SetMode(ModeCde);
        TPl_Asservissement* a = f.Ajoute(0x0007, "Feux");
        // Input row 0 of the interlock is bound to module 0, entry 2; output row 1 to module 0,
        // output 5.
        a->GetAssInOut(1, 0)->SetModule(0);
        a->GetAssInOut(1, 0)->SetPosition(2);
        a->GetAssInOut(0, 1)->SetModule(0);
        a->GetAssInOut(0, 1)->SetPosition(5);
        // A second interlock with no user name.
        f.Ajoute(0x0101);
        f.Sauve(Travail(QStringLiteral("liaisons.qcf")));
    }
    TAPP_Dlg_Parametrage w;
    w.FichierLigneCommande = Travail(QStringLiteral("liaisons.qcf"));
    ASSERT_TRUE(w.InitParametrage(3));
    TPl_Asservissement* a = w.Config->GetAsservissement(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetUserName(), "Feux");
    // The title "Double" comes from the library.
    EXPECT_EQ(a->Titre, "Double");
    EXPECT_EQ(a->GetAssInOut(1, 0)->GetPosition(), 2);
    EXPECT_EQ(a->GetAssInOut(0, 1)->GetModule(), 0);
    EXPECT_EQ(a->GetAssInOut(0, 1)->GetPosition(), 5);
    // Output row 0 was never bound, so its module is 255.
    EXPECT_EQ(a->GetAssInOut(0, 0)->GetModule(), 255);
    EXPECT_EQ(w.Config->GetNbAsservissements(), 2);
    // The second interlock had no user name: its slot is NoName1.
    EXPECT_EQ(w.PageAsserv.places[1].userName, QStringLiteral("NoName1"));
}

// 129 interlocks of two equations need 258 entries of the address table, which holds 256
// (512 bytes): the gauge shows the overflow in red, and the master's export says which
// table is full and by how much.
TEST_F(Editeur, AnOverfullAddressTableShowsInRedAndNamesItselfWhenTheExportFails)
{
    {
        // One module of kind NbMod_Morwen.
        Fichier f(*this, {{NbMod_Morwen, 1}});
        // 129 copies of 0x0007, at two equations each, give 258 equations.
        for (int n = 0; n < 129; ++n)
            f.Ajoute(0x0007, "A" + std::to_string(n));
        f.Sauve(Travail(QStringLiteral("plein.qcf")));
    }
    TAPP_Dlg_Parametrage w;
    // Ouvre opens the file in the window.
    Ouvre(w, Travail(QStringLiteral("plein.qcf")));
    w.show();
    // The gauges and their labels are filled on the interlock page.
    QTest::mouseClick(w.BtnParaAsserv, Qt::LeftButton);
    // Label text is equations / capacity.
    EXPECT_EQ(w.Label4->text(), QStringLiteral("258/256"));
    EXPECT_EQ(w.ShpVertQte->width(), 160);
    EXPECT_EQ(w.ShpOrangeQte->width(), 40);
    EXPECT_EQ(w.ShpRougeQte->width(), 1); // 200 x 258 / 256 - 200, truncated

    QString resultat;
    // Saving leads into the export dialog. The pilot answers it once: it clicks Create, checks
    // that no file was made, and keeps the first result line's text.
    PiloteModal pilote({FermeExport([&](TAPP_Dlg_ExportConfig& d) {
        QTest::mouseClick(d.BtnCreateFiles, Qt::LeftButton);
        EXPECT_FALSE(d.FichiersCrees);
        if (auto* e = d.findChild<QLabel*>(QStringLiteral("LBL_ETAT_0"))) {
            resultat = e->text();
            // The result line has to fit inside the dialog.
            EXPECT_LE(e->geometry().right(), d.width()) << "the result is cut";
        }
    })});
    w.BtnSaveClick();
    // The export dialog came exactly once.
    EXPECT_EQ(pilote.Faits(), 1u);
    EXPECT_EQ(resultat, QStringLiteral("--> Erreur de sauvegarde : table d'adresses des équations pleine "
                                       "(258 équations pour 256 places)"));
    // "No" to the save question lets the window close without writing.
    prompt.answers = {PromptAnswer::No};
    w.close();
}

// Moving between interlocks, and up or down in the order.
TEST_F(Editeur, InterlockPageNavigationAndReordering)
{
    {
        Fichier f(*this, {{1, 1}});
        f.Ajoute(0x0101, "Un");
        f.Ajoute(0x0007, "Deux");
        f.Ajoute(0x0101, "Trois");
        f.Sauve(Travail(QStringLiteral("trois.qcf")));
    }
    TAPP_Dlg_Parametrage w;
    w.FichierLigneCommande = Travail(QStringLiteral("trois.qcf"));
    ASSERT_TRUE(w.InitParametrage(3));
    ASSERT_EQ(w.PageAsserv.count, 3);
    // On the first slot, previous and up are disabled.
    EXPECT_FALSE(w.BtnAsserPrecedent->isEnabled());
    EXPECT_FALSE(w.BtnAsserUp->isEnabled());
    EXPECT_TRUE(w.BtnAsserSuivant->isEnabled());
    // The "add new" invitation is hidden while there are interlocks.
    EXPECT_FALSE(w.LabelAddNewAsser->isVisibleTo(&w));

    QTest::mouseClick(w.BtnAsserSuivant, Qt::LeftButton);
    EXPECT_EQ(w.LabelCurrentAsser->text(), QStringLiteral("Deux\n[2 / 3]"));
    // Slot 1's frame is shown and slot 0's is hidden.
    QWidget* frameDeux = w.PageAsserv.places[1].frame;
    EXPECT_TRUE(frameDeux->isVisibleTo(w.PanelConfigAsserv));
    EXPECT_FALSE(w.PageAsserv.places[0].frame->isVisibleTo(w.PanelConfigAsserv));

    // Up swaps the interlock with the one before it, both in the model and in the page slots, and
    // the current index follows.
    QTest::mouseClick(w.BtnAsserUp, Qt::LeftButton);
    EXPECT_EQ(w.PageAsserv.index, 0);
    EXPECT_EQ(w.LabelCurrentAsser->text(), QStringLiteral("Deux\n[1 / 3]"));
    EXPECT_EQ(w.Config->GetAsservissement(0)->GetUserName(), "Deux");
    EXPECT_EQ(w.Config->GetAsservissement(1)->GetUserName(), "Un");
    EXPECT_EQ(w.PageAsserv.places[0].frame, frameDeux);
    // Frame names stay as built and do not follow the slot.
    EXPECT_EQ(frameDeux->objectName(), QStringLiteral("Asserv_1")); // frames keep their names
    // The moved frame now shows model interlock 0.
    EXPECT_EQ(static_cast<TAsserGenerique*>(frameDeux)->Asservissement(), w.Config->GetAsservissement(0));

    // Down reverses the swap.
    QTest::mouseClick(w.BtnAsserDown, Qt::LeftButton);
    EXPECT_EQ(w.PageAsserv.index, 1);
    EXPECT_EQ(w.Config->GetAsservissement(0)->GetUserName(), "Un");
    EXPECT_EQ(w.Config->GetAsservissement(1)->GetUserName(), "Deux");
    EXPECT_EQ(w.LabelCurrentAsser->text(), QStringLiteral("Deux\n[2 / 3]"));
    // No child named TEMP_Name_Curr is left in the model after the swaps.
    EXPECT_EQ(w.Config->FindChild("TEMP_Name_Curr"), nullptr);

    // On the last slot, next and down are disabled.
    QTest::mouseClick(w.BtnAsserSuivant, Qt::LeftButton);
    EXPECT_FALSE(w.BtnAsserSuivant->isEnabled());
    EXPECT_FALSE(w.BtnAsserDown->isEnabled());
    EXPECT_TRUE(w.BtnAsserUp->isEnabled());
}

// An empty configuration: no current slot, only Add is enabled, and the invitation is shown.
TEST_F(Editeur, NoInterlockShowsTheInvitationAndEmptyGauges)
{
    {
        Fichier f(*this, {{1, 1}});
        f.Sauve(Travail(QStringLiteral("vide.qcf")));
    }
    TAPP_Dlg_Parametrage w;
    w.FichierLigneCommande = Travail(QStringLiteral("vide.qcf"));
    ASSERT_TRUE(w.InitParametrage(3));
    // -1 means no current slot.
    EXPECT_EQ(w.PageAsserv.index, -1);
    for (QWidget* b : {(QWidget*)w.BtnAsserPrecedent, (QWidget*)w.BtnAsserSuivant, (QWidget*)w.BtnDeleteAsser,
                       (QWidget*)w.BtnAsserUp, (QWidget*)w.BtnAsserDown})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w.BtnAddAsser->isEnabled());
    EXPECT_FALSE(w.TitreChoixAsser->isVisibleTo(&w));
    EXPECT_FALSE(w.LabelCurrentAsser->isVisibleTo(&w));
    // Visible relative to the interlock panel, which is not shown itself.
    EXPECT_TRUE(w.LabelAddNewAsser->isVisibleTo(w.PanelConfigAsserv));
    EXPECT_EQ(w.LabelAddNewAsser->text(), QStringLiteral("Cliquer pour ajouter un nouveau contrôle"));
    // All six gauge bars, the quantity ones and the volume ones, have zero width.
    for (QWidget* s : {w.ShpVertQte, w.ShpOrangeQte, w.ShpRougeQte, w.ShpVertVolume, w.ShpOrangeVolume, w.ShpRougeVolume})
        EXPECT_EQ(s->width(), 0);
    // The interlock page's side-bar entry stays even with no interlock.
    EXPECT_TRUE(w.BtnParaAsserv->isVisibleTo(&w));
}

} // namespace

namespace {

// The interlock page on a configuration built in memory: the gauges and the check see
// what the page's slot count covers.
struct PageEnMemoire : Editeur {
    // The parameter map is filled by hand in SetUp; its table sizes set the gauge capacities.
    TGestionParam param;
    TListeAsservissements biblio{nullptr, ""};
    std::unique_ptr<TConfig_Etendu> config;
    // Declared last, so it is destroyed before the configuration and parameters it points at.
    TAPP_Dlg_Parametrage w;

    void SetUp() override
    {
        Editeur::SetUp();
        // Eight entries of two bytes in the address table.
        param.AjouteParamOrb("APP_Tableau_adresse_start", 0x7100, 16, 0);
        // Equation table of 0x40 bytes: the capacity of the volume gauge.
        param.AjouteParamOrb("APP_Tableau_equation1", 0x7200, 0x40, 0);
        biblio.ChargeBibliotheque(ProgramPath("Asserv\\"), 0, nullptr, 5);
        config = std::make_unique<TConfig_Etendu>(&param);
        w.Langue = 0;
        w.ChargeLibelles();
        // The window is pointed at fixture-owned objects, so no file is opened.
        w.Config = config.get();
        w.Parametres = &param;
        w.BiblioAsserv = &biblio;
    }
    void TearDown() override
    {
        // Cleared before the base teardown.
        w.Config = nullptr;
        w.Parametres = nullptr;
        w.BiblioAsserv = nullptr;
        Editeur::TearDown();
    }
    // ASSERT inside this helper only leaves the helper.
    void Ajoute(int id, int fois)
    {
        for (int i = 0; i < fois; ++i)
            ASSERT_NE(config->AjouteAsservissement(biblio.GetAsservissementParId(id)), nullptr);
    }
    // Green, orange and red widths of the quantity gauge.
    std::array<int, 3> Quantite() const
    {
        return {w.ShpVertQte->width(), w.ShpOrangeQte->width(), w.ShpRougeQte->width()};
    }
};

// Each case rebuilds the interlocks from nothing.
TEST_F(PageEnMemoire, QuantityGaugeAtItsFillRates)
{
    // 0007 has two equations, 0101 one; the quantity capacity is 8 entries (16 bytes).
    struct Cas { int doubles, simples; std::array<int, 3> largeurs; };
    // Worked: 3 doubles and 1 simple make 7 of 8, or 87.5 %, giving 160 green and 15 orange. 4
    // doubles and 1 simple make 9 of 8, giving 25 red. 6 doubles make 12 of 8, 150 %, giving the
    // red limit of 41.
    const Cas cas[] = {
        {2, 0, {100, 0, 0}}, {3, 1, {160, 15, 0}}, {4, 0, {160, 40, 0}}, {4, 1, {160, 40, 25}}, {6, 0, {160, 40, 41}},
    };
    for (const Cas& c : cas) {
        // Removes from the last interlock down, so removing one never leaves a gap in the numbers.
        while (config->GetNbAsservissements() > 0)
            config->DeleteChild(config->GetAsservissement(static_cast<unsigned char>(config->GetNbAsservissements() - 1)));
        Ajoute(0x0007, c.doubles);
        Ajoute(0x0101, c.simples);
        // No file was opened, so the slot count and current index are set by hand before the page
        // is drawn.
        w.PageAsserv.count = config->GetNbAsservissements();
        w.PageAsserv.index = 0;
        w.AffichePageAsservissements();
        EXPECT_EQ(Quantite(), c.largeurs) << c.doubles << "+" << c.simples;
        // The label counts two equations per 0007 and one per 0101.
        EXPECT_EQ(w.Label4->text(), QString::number(2 * c.doubles + c.simples) + QStringLiteral("/8"));
    }
}

// The width of 200 pixels per 100 % truncates an overflow of less than half a percent to
// nothing: every count past the capacity still draws red, on both gauges.
TEST_F(PageEnMemoire, AnyCountPastTheCapacityDrawsRed)
{
    // 0007 has two equations, 0101 one. `ecart` is the count minus the capacity, for the
    // equations and for the bytes of the compiled equations alike; the widths are the
    // equations' gauge.
    struct Cas { int doubles, simples, ecart; std::array<int, 3> largeurs; };
    // Worked: 257 for 256 is about 100.4 %. Red would be 0.78 pixel, truncated to 0, yet it draws
    // 1. 255 for 256 gives 199.2 − 160 = 39 orange after truncation.
    const Cas cas[] = {
        {128, 1, 1, {160, 40, 1}},  // 257 for 256
        {255, 0, 1, {160, 40, 1}},  // 510 for 509: the largest count of the page
        {4, 1, 1, {160, 40, 25}},   // 9 for 8: red already
        {128, 0, 0, {160, 40, 0}},  // full is not past
        {127, 1, -1, {160, 39, 0}}, // 255 for 256
        {0, 1, 0, {160, 40, 0}},    // 1 for 1
        {0, 2, 1, {160, 40, 41}},   // 2 for 1
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.doubles) + " doubles, " + std::to_string(c.simples) + " simples, "
                     + std::to_string(c.ecart));
        while (config->GetNbAsservissements() > 0)
            config->DeleteChild(config->GetAsservissement(static_cast<unsigned char>(config->GetNbAsservissements() - 1)));
        Ajoute(0x0007, c.doubles);
        Ajoute(0x0101, c.simples);
        // Counts the equations and the bytes of the compiled equations that the current interlocks
        // need.
        const TConfig_Etendu::TRemplissageAsservissements compte = config->RemplissageAsservissements(nullptr);
        ASSERT_EQ(compte.equations, 2 * c.doubles + c.simples);
        TGestionParam places;
        // Capacity is set to equations − ecart entries at two bytes each, so the count passes it
        // by exactly ecart.
        places.AjouteParamOrb("APP_Tableau_adresse_start", 0x7100, 2 * (compte.equations - c.ecart), 0);
        // The byte capacity is lowered by the same ecart, so both gauges meet the same case.
        places.AjouteParamOrb("APP_Tableau_equation1", 0x7200, compte.octets - c.ecart, 0);
        // `places` ends with each iteration; the window gets the new map before each draw, and the
        // fixture's map is restored after the loop.
        w.Parametres = &places;
        w.PageAsserv.count = config->GetNbAsservissements();
        w.PageAsserv.index = 0;
        w.AffichePageAsservissements();
        EXPECT_EQ(Quantite(), c.largeurs);
        // The bytes' gauge: red exactly when the bytes pass their capacity.
        EXPECT_EQ(w.ShpRougeVolume->width() > 0, c.ecart > 0) << compte.octets << " bytes";
    }
    w.Parametres = &param;
}

// A zero capacity, or no parameter map at all, leaves the gauges empty instead of dividing by
// zero.
TEST_F(PageEnMemoire, MissingOrEmptyCapacityLeavesTheGaugeEmpty)
{
    Ajoute(0x0007, 3);
    w.PageAsserv.count = 3;
    TGestionParam vide;
    // There is no equation table parameter, so the volume gauge has no capacity either.
    vide.AjouteParamOrb("APP_Tableau_adresse_start", 0x7100, 0, 0);
    w.Parametres = &vide;
    w.AffichePageAsservissements();
    EXPECT_EQ(Quantite(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(w.ShpVertVolume->width(), 0);
    // 3 doubles make 6 equations; the label still shows a capacity of 0.
    EXPECT_EQ(w.Label4->text(), QStringLiteral("6/0"));
    w.Parametres = nullptr;
    w.AffichePageAsservissements();
    EXPECT_EQ(Quantite(), (std::array<int, 3>{0, 0, 0}));
}

// The check keeps a binding the file has and restores a binding the file lacks from the
// definition, unbound.
TEST_F(PageEnMemoire, CheckSurvivesAMissingBindingAndAGap)
{
    Ajoute(0x0007, 1);
    TPl_Asservissement* a = config->GetAsservissement(0);
    // Module 3 on input row 0; the check leaves it in place.
    a->GetAssInOut(0, 0)->SetModule(3);
    ASSERT_TRUE(a->DeleteChild(a->GetAssInOut(0, 1)));
    QString rapport;
    EXPECT_TRUE(w.VerifieAsservissements(rapport));
    TPl_Asservissement* r = config->GetAsservissement(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetAssInOut(0, 0)->GetModule(), 3);
    ASSERT_NE(r->GetAssInOut(0, 1), nullptr); // the definition's binding, not bound
    EXPECT_EQ(r->GetAssInOut(0, 1)->GetModule(), 255);

    // A gap in the numbers ends the check at once with its single line.
    Ajoute(0x0101, 1);
    Ajoute(0x0101, 1);
    ASSERT_TRUE(config->DeleteChild(config->GetAsservissement(1)));
    EXPECT_FALSE(w.VerifieAsservissements(rapport));
    // The check stops at the gap and reports the number in four hex digits.
    EXPECT_EQ(rapport, QStringLiteral("Erreur de chargement sur le contrôle 0001 : (NbAsserv -- Position)"));
}

TEST_F(PageEnMemoire, AnInterlockNumberedPastTheCountedRangeIsRefused)
{
    // The reader names interlocks by the file's numbers, up to any size; one numbered 255 or
    // more is never counted, so the editor would neither show nor save it.
    Ajoute(0x0101, 1);
    Ajoute(0x0007, 1);
    // Renamed to number 300, which is 012C in hex. The count stays at 1, so that interlock is
    // outside the counted range.
    ASSERT_TRUE(config->GetAsservissement(1)->SetName("ASSERV_300"));
    ASSERT_EQ(config->GetNbAsservissements(), 1);
    QString rapport;
    EXPECT_FALSE(w.VerifieAsservissements(rapport));
    EXPECT_EQ(rapport, QStringLiteral("Erreur de chargement sur le contrôle 012C : (NbAsserv -- Position)"));
}

TEST_F(PageEnMemoire, DefinitionWithAnotherMessageCountIsListed)
{
    // Its message count is changed to differ from the definition, so it is listed with "(Nb de
    // messages)".
    Ajoute(0x0101, 1);
    config->GetAsservissement(0)->NbMessages = 1;
    Ajoute(0x0101, 1);
    // 0x0BAD is undefined in the library, so it is listed by identifier alone.
    config->GetAsservissement(1)->Identifiant = 0x0BAD;
    QString rapport;
    EXPECT_FALSE(w.VerifieAsservissements(rapport));
    // The check's own report ends before the library folder line that the opening adds.
    EXPECT_EQ(rapport, QStringLiteral("Les contrôles suivants n'ont pas été trouvées (ou présentent un problème) :\n\n"
                                      "N°0 : 0101 (Nb de messages)\nN°1 : 0BAD\n\n"
                                      "Merci de contacter le service client Korvane pour de plus amples informations."));
}

} // namespace

namespace {

// A frame builds one row per binding: a label and a combo. Its combos offer only the entries the
// configuration marks used.
TEST_F(PageEnMemoire, InterlockFrameRowsFollowTheBindings)
{
    TNbModules nb{};
    nb[0] = 12;
    nb[1] = 1;
    // One power module Modul_0 is added beside the 12 of kind 0.
    config->CreeConfiguration(nb, 255);
    TModPui* morwen = config->ArchiHard->GetModPui("Modul_0");
    ASSERT_NE(morwen, nullptr);
    TSortie* s2 = morwen->Find<TSortie>("Sortie_2");
    ASSERT_NE(s2, nullptr);
    s2->SetUsed();
    s2->SetMode(1); // commanded outputs are offered
    Ajoute(0x0007, 1);
    TPl_Asservissement* a = config->GetAsservissement(0);
    // Output row 1 is bound to module 0 at output 2's position.
    a->GetAssInOut(0, 1)->SetModule(0);
    a->GetAssInOut(0, 1)->SetPosition(s2->GetPosition());

    TListesElement listes;
    ASSERT_TRUE(listes.ChargeListes(ProgramPath("datas\\InOut.xml")));
    TAsserGenerique frame;
    // The frame needs the configuration and the InOut lists before it can show an interlock.
    frame.InitTextes(0, config.get(), &listes);
    frame.AfficheAsservissement(a);
    auto combo = [&](const char* n) { return frame.findChild<QComboBox*>(n); };
    ASSERT_NE(combo("COMBO_I_0"), nullptr);
    ASSERT_NE(combo("COMBO_O_0"), nullptr);
    ASSERT_NE(combo("COMBO_O_1"), nullptr);
    // Output row 1 sits 30 pixels down in the frame.
    EXPECT_EQ(combo("COMBO_O_1")->geometry().top(), 30);
    EXPECT_EQ(frame.findChild<QLabel*>("O_1")->text(), QStringLiteral("O.1"));
    // Row 0 is unbound, so its combo shows "Non utilisée".
    EXPECT_EQ(combo("COMBO_O_0")->currentText(), QStringLiteral("Non utilisée"));
    EXPECT_EQ(combo("COMBO_O_1")->currentIndex(), 1); // the used output, bound

    // Saving unchanged writes the same binding back; "Non utilisée" writes 255.
    a->GetAssInOut(0, 1)->SetModule(9);
    frame.SauveAsservissement(a);
    EXPECT_EQ(a->GetAssInOut(0, 1)->GetModule(), 0);
    EXPECT_EQ(a->GetAssInOut(0, 1)->GetPosition(), s2->GetPosition());
    // Choice 0, "Non utilisée", writes 255 to both module and position.
    combo("COMBO_O_1")->setCurrentIndex(0);
    frame.SauveAsservissement(a);
    EXPECT_EQ(a->GetAssInOut(0, 1)->GetModule(), 255);
    EXPECT_EQ(a->GetAssInOut(0, 1)->GetPosition(), 255);
}

// The description keeps the width of its box and grows downwards to the wrapped text, so
// a sentence reads across the box instead of in a narrow column.
TEST_F(PageEnMemoire, InterlockDescriptionFillsTheWidthOfItsBox)
{
    // A long description has to wrap.
    Ajoute(0x0101, 1);
    TPl_Asservissement* a = config->GetAsservissement(0);
    a->Description = "Allume la sortie choisie tant que l'entree est fermee, puis l'eteint des que "
                     "l'entree s'ouvre ; la sortie reste eteinte pendant la veille du systeme.";
    TListesElement listes;
    ASSERT_TRUE(listes.ChargeListes(ProgramPath("datas\\InOut.xml")));
    TAsserGenerique frame;
    frame.InitTextes(0, config.get(), &listes);
    frame.AfficheAsservissement(a);
    auto* texte = frame.findChild<QLabel*>(QStringLiteral("AssDescription"));
    ASSERT_NE(texte, nullptr);
    // The width stays 721 whatever the text, and the height grows to fit at least the wrapped
    // text.
    EXPECT_EQ(texte->width(), 721);
    EXPECT_GE(texte->height(), texte->heightForWidth(721));

    // A short text keeps the same width.
    a->Description = "Court.";
    frame.AfficheAsservissement(a);
    EXPECT_EQ(texte->width(), 721);
}

// Moving the mouse over the left banner clears the bold of the side-bar labels.
TEST(EditeurFenetre, HoverOverTheBannerTakesTheBoldOff)
{
    TAPP_Dlg_Parametrage w;
    QFont gras = w.TxtParaModPui->font();
    gras.setBold(true);
    w.TxtParaModPui->setFont(gras);
    w.TxtParaAsserv->setFont(gras);
    // The event is sent straight to the banner at (5, 5), so the window need not be shown.
    QMouseEvent ev(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.BanniereGauche, &ev);
    EXPECT_FALSE(w.TxtParaModPui->font().bold());
    EXPECT_FALSE(w.TxtParaAsserv->font().bold());
}

} // namespace

// The two dotted lines that mark the ends of the green and orange zones must be drawn
// across both gauges, between the frames where no bar hides them.
TEST(EditeurJauges, ZoneMarksAreDrawn)
{
    // The gauge panel is drawn off-screen and checked pixel by pixel.
    TAPP_Dlg_Parametrage w;
    auto* jauges = w.findChild<QWidget*>(QStringLiteral("PanelControlTauxRemplissage"));
    ASSERT_NE(jauges, nullptr);
    // grab() renders the panel without the window being shown.
    const QImage image = jauges->grab().toImage();
    // Background colour taken from a point where no mark is drawn.
    const QRgb fond = image.pixel(200, 40);
    // The x columns of the two zone marks.
    for (int x : {235, 274}) {
        int marques = 0;
        // Among the 50 rows from y 15 to 64, the column has to hold at least 10 pixels that differ
        // from the background and are darker than grey 200.
        for (int y = 15; y < 65; ++y)
            if (image.pixel(x, y) != fond && qGray(image.pixel(x, y)) < 200)
                ++marques;
        EXPECT_GE(marques, 10) << x;
    }
}
