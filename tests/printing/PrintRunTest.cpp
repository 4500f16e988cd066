// The print run: jobs, their names and order, the cover's summary, cancel and failure.
#include "PrintFixture.h"

#include <QRegularExpression>

namespace {

// Kesta "Pupitre", Morwen master "Maitre", Velgan "Relevage", heater "Chauffage".
std::unique_ptr<TConfig_Etendu> Camion()
{
    // CreeConfiguration builds modules from a count per kind and must succeed before ArchiHard
    // holds the modules looked up below by generic name.
    auto c = std::make_unique<TConfig_Etendu>(nullptr);
    TNbModules n{};
    n[NbMod_Tension] = 24;
    n[NbMod_Morwen] = 1;
    n[NbMod_Velgan] = 1;
    n[NbMod_Kesta] = 1;
    n[NbMod_IntChauff] = 1;
    EXPECT_TRUE(c->CreeConfiguration(n, TypeMorwen));
    c->SetDescription("Camion 12");
    c->SetGenerateur("qtrsetup");
    c->SetDate(46000.5);
    TArchiHard* h = c->ArchiHard;
    // These user names are what the page titles and the cover's summary show in the first test.
    h->GetModCde("Modul_5")->SetUserName("Pupitre");
    h->GetModPui("Modul_0")->SetUserName("Maitre");
    h->GetModPui("Modul_1")->SetUserName("Relevage");
    h->GetModInt("ModInt_10")->SetUserName("Chauffage");
    return c;
}

// True when the text has the title on a line of its own.
bool ALigne(const QString& texte, const QString& titre)
{
    // Escapes the title so characters such as the parentheses in "(1/2)" match literally, and
    // requires a line start before it and only blanks up to a newline after it, so a title that
    // merely begins a longer line does not count.
    return texte.contains(QRegularExpression(QStringLiteral("(^|\\n)\\s*") + QRegularExpression::escape(titre)
                                             + QStringLiteral("\\s*\\n")));
}

} // namespace

TEST_F(Impression, OneJobPerPageWithItsNameInOrder)
{
    auto c = Camion();
    TModPui* maitre = c->ArchiHard->GetModPui("Modul_0");
    // Gives the Morwen master one used input with a "(-)" label, an unused output, a used output
    // with an empty label, a labelled output and a deleted output 5, so its electrical page shows
    // every kind of caption checked below.
    maitre->GetEntLog(1)->SetUsed();
    maitre->GetEntLog(1)->SetUserLabel("Klaxon (-)");
    maitre->GetSortie(3)->ClrUsed();
    maitre->GetSortie(0)->SetUsed();
    maitre->GetSortie(0)->SetUserLabel("");
    maitre->GetSortie(7)->SetUsed();
    maitre->GetSortie(7)->SetUserLabel("Rampe avant");
    ASSERT_TRUE(maitre->DeleteChild(maitre->GetSortie(5)));

    // Exactly one printer choice and no message means the whole run went through.
    Imprime(c.get());
    EXPECT_EQ(choix.appels, 1);
    EXPECT_TRUE(prompt.asked.empty());

    const std::vector<Job> jobs = Jobs();
    // The cover plus seven module pages, one file per job; the Relevage electrical sheet takes two
    // pages.
    ASSERT_EQ(jobs.size(), 8u);
    EXPECT_EQ(NombreFichiers(), 8);
    EXPECT_EQ(jobs[0].titre, QStringLiteral("QTR 2008 - Configuration"));
    const QStringList titres = {
        QStringLiteral("Pupitre"),
        QStringLiteral("Caractéristiques mécaniques Maitre"),
        QStringLiteral("Connexions électriques Maitre"),
        QStringLiteral("Caractéristiques mécaniques Relevage"),
        QStringLiteral("Connexions électriques Relevage (1/2)"),
        QStringLiteral("Connexions électriques Relevage (2/2)"),
        QStringLiteral("Connexions électriques Chauffage"),
    };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(jobs[i].pages, 1) << i;
    // The stamp's total of 7 counts module pages only, so job i is stamped "Page  i/7" and the
    // cover has none.
    for (int i = 1; i < 8; ++i) {
        const QString stamp = QStringLiteral("Page  %1/7").arg(i);
        EXPECT_EQ(jobs[i].titre, stamp);
        // pdftotext lays blanks out by position: the stamp's two blanks read as one.
        EXPECT_TRUE(jobs[i].texte.contains(QRegularExpression(QStringLiteral("Page\\s+%1/7").arg(i))));
        EXPECT_TRUE(ALigne(jobs[i].texte, titres[i - 1])) << jobs[i].texte.toStdString();
        EXPECT_TRUE(jobs[i].texte.contains(QStringLiteral("ORBELUNE")));
    }

    // The Morwen electrical page.
    const QString elec = jobs[3].texte;
    // On this page the "(-)" suffix is dropped from the input label, but the word before it is
    // kept whole, not cut short.
    EXPECT_TRUE(elec.contains(QRegularExpression(QStringLiteral("\\bKlaxon\\s*\\n")))) << elec.toStdString();
    EXPECT_FALSE(elec.contains(QStringLiteral("Klaxon (-)")));
    EXPECT_FALSE(elec.contains(QStringLiteral("Klax\n")));
    // "Non utilisée" comes from the cleared output, "Non définie" from the used output with no
    // label, and "Error" from the deleted output 5.
    EXPECT_TRUE(elec.contains(QStringLiteral("Non utilisée")));
    EXPECT_TRUE(elec.contains(QStringLiteral("Non définie")));
    EXPECT_TRUE(elec.contains(QStringLiteral("Error")));
    EXPECT_TRUE(elec.contains(QStringLiteral("Rampe avant")));
    EXPECT_TRUE(elec.contains(QStringLiteral("Embase RJ11 pour BUS 6 voies")));

    // The cover: its title, description, creation lines and summary.
    const QString pdg = jobs[0].texte;
    for (const char* t : {"Affectation des connecteurs", "Camion 12", "SOMMAIRE", "Date de création :",
                          "Heure de création :", "Outil de génération : qtrsetup", "Service clients",
                          "- HOT LINE", "ORBELUNE"})
        EXPECT_TRUE(pdg.contains(QString::fromUtf8(t))) << t << "\n" << pdg.toStdString();
    // Each module is listed as "user name [generic name]"; the counts 2 and 5 add up to the seven
    // module pages.
    for (const char* t : {"Pupitre\\s+\\[Kesta\\]", "Maitre\\s+\\[Morwen\\]", "Relevage\\s+\\[Velgan\\]",
                          "Chauffage\\s+\\[Int_Chauff\\]", "- Caractéristiques mécaniques\\s+2\\n",
                          "- Connexions électriques\\s+5\\n"})
        EXPECT_TRUE(pdg.contains(QRegularExpression(QString::fromUtf8(t)))) << t;
}

TEST_F(Impression, CancelledPrinterChoicePrintsNothingAndSaysNothing)
{
    auto c = Camion();
    // With annule set, the printer choice comes back cancelled: no file and no message may follow.
    choix.annule = true;
    Imprime(c.get());
    EXPECT_EQ(choix.appels, 1);
    EXPECT_EQ(NombreFichiers(), 0);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(Impression, APageThatCannotBePrintedStopsTheRunWithAMessageNamingIt)
{
    auto c = Camion();
    // The cover's file cannot be created: nothing else is tried.
    choix.fichier = dossier.filePath(QStringLiteral("absent/feuilles.pdf"));
    Imprime(c.get());
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_NE(prompt.Messages()[0].find("QTR 2008 - Configuration"), std::string::npos) << prompt.Messages()[0];
    EXPECT_EQ(prompt.asked[0].icon, PromptIcon::Error);
    EXPECT_EQ(NombreFichiers(), 0);

    // A module page's file is taken by a folder: the pages before it are printed, the run
    // stops there and the message names that page.
    prompt.asked.clear();
    choix.fichier = dossier.filePath(QStringLiteral("feuilles.pdf"));
    // A folder named feuilles-3.pdf takes the place of job 3's file, so feuilles-2.pdf is written,
    // the run stops at the Morwen electrical page, and feuilles-4.pdf never appears.
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("feuilles-3.pdf")));
    Imprime(c.get());
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_NE(prompt.Messages()[0].find("Connexions électriques Maitre"), std::string::npos) << prompt.Messages()[0];
    EXPECT_NE(prompt.Messages()[0].find("Page  3/7"), std::string::npos);
    EXPECT_TRUE(QFile::exists(dossier.filePath(QStringLiteral("feuilles-2.pdf"))));
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("feuilles-4.pdf"))));
}

TEST_F(Impression, NoConfigurationAsksNothing)
{
    // With no configuration the printer choice is never shown.
    Imprime(nullptr);
    EXPECT_EQ(choix.appels, 0);
    EXPECT_EQ(NombreFichiers(), 0);
}

TEST_F(Impression, TheEditorsPrintCommandMakesThePrintingForm)
{
    QWidget editeur;
    // The factory returns a callable that builds the print interface for a parent; it must be a
    // TDlg_PrintConn under the editor and still hidden.
    std::unique_ptr<IImpressionConnexions> i = FabriqueImpressionConnexions()(&editeur);
    auto* form = dynamic_cast<TDlg_PrintConn*>(i.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->parentWidget(), &editeur);
    EXPECT_FALSE(form->isVisible());
}
