// A program folder and settings file of its own for each editor test, so a test can take
// a data file away, bring its own interlock library or key pictures, and never touches the
// shipped copies or the user's settings.
#pragma once

#include "PiloteModal.h"
#include "RestoreEnv.h"

#include "App_Dlg_ExportConfig.h"
#include "App_dlg_asservgenerique.h"
#include "EditorFrameList.h"
#include "EditorFrames.h"
#include "OriginCheck.h"
#include "Prompt.h"
#include "TAPP_Dlg_Parametrage.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace editortest {

inline void EcritFichier(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// A definition of the test library: one input, `sorties` outputs.
inline QByteArray Definition(const char* id, int sorties, const char* titre)
{
    QByteArray t = "[INFO_CONTROLE]\r\nIdentifiant=";
    t += id;
    t += "\r\nDate de cr\xe9" "ation=14/12/2026\r\nHeure de cr\xe9" "ation=09:00:00\r\nCr\xe9" "ateur=Essai\r\n";
    t += "Version=1.0\r\n\r\n[DESCRIPTION]\r\nFrench=Essai ";
    t += titre;
    t += "\r\n\r\n[TITRE]\r\nFrench=";
    t += titre;
    t += "\r\n\r\n[CONTROLE]\r\nInt_0=0001\r\n";
    for (int o = 0; o < sorties; ++o)
        t += "Out_" + QByteArray::number(o) + "=0003\r\n";
    for (int o = 0; o < sorties; ++o) {
        t += "Equation_" + QByteArray::number(o) + "=1;Int_0;2;Out_" + QByteArray::number(o) + ";255\r\n";
        t += "Init_Equation_" + QByteArray::number(o) + "=1;0;0;2;0;0;255\r\n";
    }
    return t;
}

// Closes the export dialog that follows a save, after `verifie` looked at it.
inline std::function<void(QWidget*)> FermeExport(std::function<void(TAPP_Dlg_ExportConfig&)> verifie = {})
{
    return [verifie](QWidget* w) {
        auto* d = qobject_cast<TAPP_Dlg_ExportConfig*>(w);
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        if (verifie)
            verifie(*d);
        auto* b = d->findChild<QAbstractButton*>("BtnCancel");
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible()) << "Cancel left the export dialog up";
    };
}

// A saved configuration file without the lines that change with the day of the save.
inline QByteArray SansDate(QByteArray t)
{
    // The save stamps the date, and the lock and the encrypted copy carry it.
    QList<QByteArray> lignes = t.split('\n');
    lignes.removeIf([](const QByteArray& l) {
        return l.contains("<InfoGenerales") || l.contains("<KorvaneLock") || l.contains("<DataEncrypt");
    });
    return lignes.join('\n');
}

inline QByteArray Lit(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

inline void Clique(QWidget* w, const char* nom)
{
    auto* b = w->findChild<QAbstractButton*>(nom);
    ASSERT_NE(b, nullptr) << nom;
    QTest::mouseClick(b, Qt::LeftButton);
}

// Shows every module of the keypad, power and interface pages once, then, when asked,
// every interlock: each place is built when first shown.
inline void MontreChaquePage(TAPP_Dlg_Parametrage& w, bool asservissements)
{
    struct Page {
        QToolButton* bouton;
        QToolButton* suivant;
        TPageSlots& places;
    };
    for (Page p : {Page{w.BtnParaModCde, w.CtrlBC.suivant, w.PageCommande},
                   Page{w.BtnParaModPui, w.CtrlBP.suivant, w.PagePuissance},
                   Page{w.BtnParaModInt, w.CtrlInt.suivant, w.PageInterface},
                   Page{w.BtnParaAsserv, w.BtnAsserSuivant, w.PageAsserv}}) {
        if (p.places.count == 0 || (&p.places == &w.PageAsserv && !asservissements))
            continue;
        QTest::mouseClick(p.bouton, Qt::LeftButton);
        for (int i = 1; i < p.places.count; ++i)
            QTest::mouseClick(p.suivant, Qt::LeftButton);
        for (int i = 0; i < p.places.count; ++i)
            EXPECT_NE(p.places.places[i].frame, nullptr) << i;
    }
}

// The first line where two texts part, and how many lines differ, rather than two whole files.
inline std::string PremiereDifference(const QByteArray& x, const QByteArray& y, const char* nomX, const char* nomY)
{
    const QList<QByteArray> a = x.split('\n'), b = y.split('\n');
    int k = 0;
    while (k < a.size() && k < b.size() && a[k] == b[k])
        ++k;
    int n = 0;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        n += (i < a.size() ? a[i] : QByteArray()) != (i < b.size() ? b[i] : QByteArray());
    return "line " + std::to_string(k + 1) + " (" + std::to_string(n) + " lines differ)\n " + nomX + ": "
           + (k < a.size() ? a[k].toStdString() : "(end)") + "\n " + nomY + ": "
           + (k < b.size() ? b[k].toStdString() : "(end)");
}

struct Editeur : ::testing::Test {
    RestoreEnv envHome{"QTRSETUP_HOME"};
    RestoreEnv envSettings{"QTRSETUP_SETTINGS"};
    QTemporaryDir home;
    QTemporaryDir travail;
    RecordingPrompt prompt;
    std::unique_ptr<ScopedPrompt> guard;

    QString Home(const QString& rel) const { return home.path() + QLatin1Char('/') + rel; }
    QString Travail(const QString& rel) const { return travail.path() + QLatin1Char('/') + rel; }

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid() && travail.isValid());
        setenv("QTRSETUP_HOME", home.path().toUtf8().constData(), 1);
        setenv("QTRSETUP_SETTINGS", Travail(QStringLiteral("settings.ini")).toUtf8().constData(), 1);
        guard = std::make_unique<ScopedPrompt>(&prompt);
        QDir().mkpath(Home(QStringLiteral("datas")));
        for (const char* f : {"InOut.xml", "Parameters.xml", "Std_Tones.xml"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(QTR_BINARY_DIR "/datas/") + QLatin1String(f),
                                    Home(QStringLiteral("datas/")) + QLatin1String(f)))
                << f;
        EcritFichier(Home(QStringLiteral("datas/iso_xml.pbm")), "GIF89a");
        // The test library: 0007 with two outputs, 0101 with one.
        EcritFichier(Home(QStringLiteral("Asserv/Essais/korvane.dga")), "");
        AjouteDefinition(QStringLiteral("Asserv/Essais/Double.ass"), "0007", 2, "Double");
        AjouteDefinition(QStringLiteral("Asserv/Essais/Simple.ass"), "0101", 1, "Simple");
    }

    void TearDown() override { guard.reset(); }

    // Opens `path` as from the command line.
    void Ouvre(TAPP_Dlg_Parametrage& w, const QString& path)
    {
        w.FichierLigneCommande = path;
        ASSERT_TRUE(w.InitParametrage(3)) << (prompt.Messages().empty() ? "" : prompt.Messages()[0]);
    }
    // Saves, and closes the export dialog the save brings up.
    void Enregistre(TAPP_Dlg_Parametrage& w)
    {
        PiloteModal pilote({FermeExport()});
        w.BtnSaveClick();
        EXPECT_EQ(pilote.Faits(), 1u);
        EXPECT_FALSE(w.SauvegardeEchec);
    }

    void AjouteDefinition(const QString& rel, const char* id, int sorties, const char* titre)
    {
        EcritFichier(Home(rel), Definition(id, sorties, titre));
        TOriginCheck origine;
        ASSERT_TRUE(origine.Lock_KorvaneFile(Home(rel).toStdString()));
    }
};

// A stand-in module frame that remembers which module it was loaded from and saved into.
class FrameEssai : public QWidget {
public:
    using QWidget::QWidget;
    Component* charge = nullptr;
    Component* sauve = nullptr;
};

// Registers stand-in frames for the duration of a test.
class FramesEssai {
public:
    FramesEssai()
    {
        Ajoute(TClasseModule::ModPui, 10, "Morwen_", TPageEditeur::Puissance);
        Ajoute(TClasseModule::ModPui, 12, "BlocBrakka_", TPageEditeur::Puissance);
        Ajoute(TClasseModule::ModPui, 15, "BlocHalv_", TPageEditeur::Puissance);
        Ajoute(TClasseModule::ModCde, 1, "Kesta_", TPageEditeur::Commande);
        Ajoute(TClasseModule::ModCde, 6, "Ostrel_", TPageEditeur::Interface);
        Ajoute(TClasseModule::ModInt, 31, "Anemo_", TPageEditeur::Interface);
    }
    ~FramesEssai()
    {
        for (auto [c, t] : cles_)
            RetireFrameModule(c, t);
    }

private:
    void Ajoute(TClasseModule c, unsigned char type, const char* prefixe, TPageEditeur page)
    {
        TFrameModule f;
        f.prefixe = prefixe;
        f.page = page;
        f.cree = [](QWidget* panel, Component* module, const TContexteFrames&) {
            auto* frame = new FrameEssai(panel);
            frame->charge = module;
            return frame;
        };
        f.sauve = [](QWidget* frame, Component* module) { static_cast<FrameEssai*>(frame)->sauve = module; };
        EnregistreFrameModule(c, type, f);
        cles_.push_back({c, type});
    }
    std::vector<std::pair<TClasseModule, unsigned char>> cles_;
};

} // namespace editortest
