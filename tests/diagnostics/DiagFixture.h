// Common ground of the diagnostic tests: a program folder of their own (the shipped data
// files and the pictures a test draws), a settings file, a recording prompt, short serial
// waits and the simulator on one pseudo-terminal, offered as the only serial port.
#pragma once


#include "App_diagnostic.h"
#include "App_dlgdiag_reseau.h"
#include "DiagFrames.h"
#include "LinkTimeouts.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "ProgramFolder.h"
#include "Prompt.h"
#include "ShortTimeouts.h"
#include "Simulator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <utility>

class EnvGarde {
public:
    explicit EnvGarde(const char* nom) : nom_(nom)
    {
        if (const char* v = std::getenv(nom)) {
            avait_ = true;
            valeur_ = v;
        }
    }
    ~EnvGarde()
    {
        if (avait_)
            setenv(nom_, valeur_.c_str(), 1);
        else
            unsetenv(nom_);
    }

private:
    const char* nom_;
    bool avait_ = false;
    std::string valeur_;
};

inline bool Attend(const std::function<bool()>& condition, int ms = 8000)
{
    return QTest::qWaitFor(condition, ms);
}

// A stand-in module frame: counts its calls and offers a force button, as a frame's
// button sets a request.
class FrameEssai : public TFrameDiagModule {
public:
    FrameEssai(QWidget* parent, TEtatDiagnostic& etat) : TFrameDiagModule(parent), etat_(etat)
    {
        setGeometry(0, 0, 910, 655);
    }
    void ChargeModule(Component* m) override
    {
        module = m;
        InitAffichage();
    }
    void InitAffichage() override { ++inits; }
    void MajAffichageEtat(const TEtatDiagnostic& e) override
    {
        ++majs;
        vivant = e.LiaisonOk.load() == 1 && e.PresenceModules[0].load() == 1;
        sortie0 = e.EtatSorties[0];
    }
    void Force(int i) { etat_.DemandesMarche[i] = 1; }

    Component* module = nullptr;
    int inits = 0;
    int majs = 0;
    bool vivant = false;
    int sortie0 = -1;

private:
    TEtatDiagnostic& etat_;
};

struct DiagTest : ::testing::Test {
    EnvGarde envHome{"QTRSETUP_HOME"};
    EnvGarde envSettings{"QTRSETUP_SETTINGS"};
    EnvGarde envPorts{"QTRSETUP_PORTS"};
    QTemporaryDir home;
    QTemporaryDir travail;
    RecordingPrompt prompt;
    std::unique_ptr<ScopedPrompt> garde;
    ScopedLinkTimeouts delais{ShortTimeouts()};
    qtrsim::ModuleSimulator sim{1};

    QString Home(const QString& rel) const { return home.path() + QLatin1Char('/') + rel; }
    QString Travail(const QString& rel) const { return travail.path() + QLatin1Char('/') + rel; }

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid() && travail.isValid());
        setenv("QTRSETUP_HOME", home.path().toUtf8().constData(), 1);
        setenv("QTRSETUP_SETTINGS", Travail(QStringLiteral("settings.ini")).toUtf8().constData(), 1);
        garde = std::make_unique<ScopedPrompt>(&prompt);
        QDir().mkpath(Home(QStringLiteral("datas")));
        for (const char* f : {"InOut.xml", "Parameters.xml", "Std_Tones.xml"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(QTR_BINARY_DIR "/datas/") + QLatin1String(f),
                                    Home(QStringLiteral("datas/")) + QLatin1String(f)))
                << f;
        QDir().mkpath(Home(QStringLiteral("Images/Diag")));
        QDir().mkpath(Home(QStringLiteral("Images/Icons")));
        ASSERT_TRUE(sim.Start()) << sim.Error();
        setenv("QTRSETUP_PORTS", sim.PortList().c_str(), 1);
    }
    void TearDown() override
    {
        fenetre.reset();
        sim.Stop();
        garde.reset();
    }

    // Once the window is open: it keeps ticking at the interval it was opened with while its
    // thread waits far longer for a tick. However slow the machine (or busy the window), no
    // attempt of a request then goes without its tick, and attempts can be counted.
    void TicksSansManque()
    {
        LinkTimeouts t = Delais();
        t.diagPacing = 2000;
        Delais() = t;
    }

    // For the tests that check something else than the silence of the bus: the link is never
    // lost to it, so that no slowness of the machine between two replies drops it under them.
    void LienJamaisPerduParSilence()
    {
        LinkTimeouts t = Delais();
        t.diagLinkLost = std::numeric_limits<int>::max();
        Delais() = t;
    }

    void Image(const QString& rel, int w = 105, int h = 105)
    {
        QImage i(w, h, QImage::Format_RGB32);
        i.fill(Qt::gray);
        ASSERT_TRUE(i.save(Home(rel), "BMP"));
    }

    // A configuration file built by the catalogue, with the given counts.
    QString Configuration(std::initializer_list<std::pair<int, int>> comptes, unsigned char maitre = 255,
                          const std::function<void(TConfig_Etendu&)>& retouche = {})
    {
        TGestionParam param;
        EXPECT_TRUE(param.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        TConfig_Etendu config(&param);
        TNbModules nb{};
        nb[0] = 24;
        for (auto [i, n] : comptes)
            nb[i] = static_cast<unsigned char>(n);
        EXPECT_TRUE(config.CreeConfiguration(nb, maitre));
        config.SetDescription("truck");
        config.SetGenerateur("essai");
        config.SetDate(46005.5);
        if (retouche)
            retouche(config);
        const QString chemin = Travail(QStringLiteral("essai.qcf"));
        EXPECT_EQ(config.SauveConfigQcf(chemin.toStdString()), 1);
        return chemin;
    }

    // Opens the window on `fichier` through the file road (not shown yet).
    bool Ouvre(const QString& fichier)
    {
        prompt.fileAnswers = {fichier.toStdString()};
        fenetre = std::make_unique<TAPP_Dlg_Diagnostic>();
        const bool ok = fenetre->InitDiagnostic(0, 0);
        if (!ok)
            for (const auto& a : prompt.asked)
                ADD_FAILURE() << a.kind << ": " << a.text;
        return ok;
    }
    // Leaves through the home button and waits for the window to close.
    bool Quitte()
    {
        if (!fenetre)
            return true;
        QTest::mouseClick(fenetre->BtnHome, Qt::LeftButton);
        return Attend([this] { return !fenetre->isVisible(); }, 10000);
    }
    std::vector<std::string> Textes()
    {
        std::vector<std::string> t;
        for (const auto& r : sim.Requests())
            if (r.framed)
                t.push_back(r.text);
        return t;
    }
    std::size_t Compte(const std::string& texte)
    {
        const auto t = Textes();
        return static_cast<std::size_t>(std::count(t.begin(), t.end(), texte));
    }

    std::unique_ptr<TAPP_Dlg_Diagnostic> fenetre;
};
