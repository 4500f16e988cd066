// Prints connection sheets to PDF files in a scratch folder and reads them back with
// poppler-utils (pdfinfo, pdftotext).
#pragma once

#include "App_dlg_prnconn.h"
#include "Pl_Catalogue.h"
#include "Pl_Config.h"
#include "Pl_InOut.h"
#include "Pl_ModCde.h"
#include "Pl_ModPui.h"
#include "PrinterChoice.h"
#include "Prompt.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <memory>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Answers the printer choice with a PDF file, or cancels.
struct PdfChooser : IPrinterChooser {
    QString fichier;
    bool annule = false;
    int appels = 0;
    bool ChoosePrinter(QPrinter& printer, QWidget*) override
    {
        ++appels;
        if (annule)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fichier);
        return true;
    }
};

struct Job {
    QString fichier;
    QString titre;  // pdfinfo's Title: the job's document name
    int pages = 0;
    QString texte;  // pdftotext -layout
};

inline QString Lance(const QString& programme, const QStringList& args)
{
    QProcess p;
    p.start(programme, args);
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

class Impression : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        // QTR_KEEP_PRINTS=1 keeps the printed files to look at them.
        if (qEnvironmentVariableIsSet("QTR_KEEP_PRINTS")) {
            dossier.setAutoRemove(false);
            std::printf("prints in %s\n", qPrintable(dossier.path()));
        }
        choix.fichier = dossier.filePath(QStringLiteral("feuilles.pdf"));
    }

    // The jobs in printing order: the cover's file, then one numbered file per module page.
    std::vector<Job> Jobs(bool avecTexte = true) const
    {
        std::vector<Job> jobs;
        auto lit = [&](const QString& f) {
            Job j;
            j.fichier = f;
            const QString info = Lance(QStringLiteral("pdfinfo"), {f});
            for (const QString& l : info.split(QLatin1Char('\n'))) {
                if (l.startsWith(QStringLiteral("Title:")))
                    j.titre = l.mid(6).trimmed();
                if (l.startsWith(QStringLiteral("Pages:")))
                    j.pages = l.mid(6).trimmed().toInt();
            }
            if (avecTexte)
                j.texte = Lance(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), f, QStringLiteral("-")});
            jobs.push_back(j);
        };
        if (QFile::exists(choix.fichier))
            lit(choix.fichier);
        for (int n = 1; QFile::exists(dossier.filePath(QStringLiteral("feuilles-%1.pdf").arg(n))); ++n)
            lit(dossier.filePath(QStringLiteral("feuilles-%1.pdf").arg(n)));
        return jobs;
    }

    int NombreFichiers() const { return int(QDir(dossier.path()).entryList(QDir::Files).size()); }

    // A configuration built as the new-configuration wizard builds it.
    static std::unique_ptr<TConfig_Etendu> Configuration(std::initializer_list<std::pair<int, int>> nombres,
                                                         unsigned char maitre = PasDeMaitre)
    {
        auto c = std::make_unique<TConfig_Etendu>(nullptr);
        TNbModules n{};
        n[NbMod_Tension] = 24;
        for (auto [index, nombre] : nombres)
            n[index] = static_cast<unsigned char>(nombre);
        EXPECT_TRUE(c->CreeConfiguration(n, maitre));
        c->SetDescription("Camion 12");
        c->SetGenerateur("qtrsetup");
        c->SetDate(46000.5); // 9 December 2025, noon
        return c;
    }

    void Imprime(TConfig_Etendu* config, int langue = 0) { Formulaire(config, langue); }

    // Prints and keeps the form, whose pages hold what their last print put in them.
    std::unique_ptr<TDlg_PrintConn> Formulaire(TConfig_Etendu* config, int langue = 0)
    {
        ScopedPrinterChooser c(&choix);
        ScopedPrompt p(&prompt);
        auto form = std::make_unique<TDlg_PrintConn>();
        form->ImprimeConnexions(langue, config);
        return form;
    }

    // The titles of the module pages in printing order, as read back from the jobs.
    static QStringList TitresImprimes(const std::vector<Job>& jobs, const QStringList& attendus)
    {
        QStringList titres;
        for (std::size_t i = 1; i < jobs.size(); ++i) {
            QString trouve = QStringLiteral("?");
            for (const QString& t : attendus)
                if (jobs[i].texte.contains(QRegularExpression(QStringLiteral("(^|\\n)\\s*")
                                                              + QRegularExpression::escape(t)
                                                              + QStringLiteral("\\s*\\n"))))
                    trouve = t;
            titres << trouve;
        }
        return titres;
    }

    QTemporaryDir dossier;
    PdfChooser choix;
    RecordingPrompt prompt;
};
