// Shared pieces of the editor-command tests: a temporary folder, a settings file of its
// own, the shipped parameter map and a prompt that records what was asked.
#pragma once

#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "ProgramFolder.h"
#include "Prompt.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <string>

// Each test gets its own folder, its own settings file and the parameter map read from the shipped
// Parameters.xml. `garde` is a pointer so the recording prompt is installed only after that map
// has loaded, and removed before anything else in TearDown.
struct CmdsFixture : ::testing::Test {
    QTemporaryDir tmp;
    QByteArray ancienSettings;
    bool avaitSettings = false;
    TGestionParam carte;
    RecordingPrompt prompt;
    std::unique_ptr<ScopedPrompt> garde;

    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // Whether the variable existed is kept apart from its value, so TearDown can unset a
        // variable that was absent instead of leaving it set to an empty string.
        avaitSettings = qEnvironmentVariableIsSet("QTRSETUP_SETTINGS");
        ancienSettings = qgetenv("QTRSETUP_SETTINGS");
        qputenv("QTRSETUP_SETTINGS", (tmp.path() + QStringLiteral("/settings.ini")).toLocal8Bit());
        // A fatal failure here ends SetUp, and gtest then skips the test body.
        ASSERT_TRUE(carte.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        garde = std::make_unique<ScopedPrompt>(&prompt);
    }

    void TearDown() override
    {
        garde.reset();
        if (avaitSettings)
            qputenv("QTRSETUP_SETTINGS", ancienSettings);
        else
            qunsetenv("QTRSETUP_SETTINGS");
    }

    // A folder inside the temporary one, with its trailing separator.
    QString Dossier(const QString& sous = QString()) const
    {
        // For example, Dossier("out") creates <tmp>/out and returns "<tmp>/out/", while Dossier()
        // returns "<tmp>/" and creates nothing.
        QString d = tmp.path() + QLatin1Char('/');
        if (!sous.isEmpty()) {
            QDir().mkpath(d + sous);
            d += sous + QLatin1Char('/');
        }
        return d;
    }

    // Brakka master, Morwen 1, Velgan 2, Quarnel 5.
    std::unique_ptr<TConfig_Etendu> ConfigQuatreModules(const char* description = "truck")
    {
        auto c = std::make_unique<TConfig_Etendu>(&carte);
        // The braces zero every count, so only the kinds set below exist, along with the 24 set
        // for NbMod_Tension.
        TNbModules nb{};
        nb[NbMod_Tension] = 24;
        nb[NbMod_Morwen] = 1;
        nb[NbMod_Brakka] = 1;
        nb[NbMod_Velgan] = 1;
        nb[NbMod_Quarnel] = 1;
        // EXPECT_TRUE does not stop the test, so a failed creation still hands back the
        // configuration.
        EXPECT_TRUE(c->CreeConfiguration(nb, TypeBrakka));
        c->SetDescription(description);
        return c;
    }

    static void Ecrit(const QString& chemin, const QByteArray& contenu)
    {
        QFile f(chemin);
        // An ASSERT inside a void helper only returns from the helper, so the calling test carries
        // on without the file.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    static QByteArray Lit(const QString& chemin)
    {
        QFile f(chemin);
        // A file that cannot be opened reads as empty, the same as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};
