// A configuration built from the shipped parameter map, the power frames built through the
// editor's registry as the editor builds them, and a pilot for the modal dialogs they open.
#pragma once

#include "PiloteModal.h"

#include "App_dlg_puissance.h"
#include "EditorFrameList.h"
#include "EditorFrames.h"
#include "Pl_Catalogue.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "Pl_GestionTon.h"
#include "Pl_ModPui.h"
#include "Prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

inline std::string DonneeLivree(const std::string& nom)
{
    const char* home = std::getenv("QTRSETUP_HOME");
    return std::string(home != nullptr && *home != '\0' ? home : QTR_BINARY_DIR) + "/datas/" + nom;
}

inline TNbModules Compte(unsigned char tension, std::initializer_list<std::pair<int, unsigned char>> comptes)
{
    TNbModules nb{};
    nb[NbMod_Tension] = tension;
    for (auto [i, n] : comptes)
        nb[i] = n;
    return nb;
}

// Types each character as a key press carrying that text (QTest's helpers only know ASCII).
inline void Tape(QWidget* w, const QString& texte)
{
    for (QChar c : texte) {
        const int key = c == QLatin1Char('\t') ? int(Qt::Key_Tab)
                                               : (c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// Chooses a combo item as the user does: the selection changes and `activated` runs.
inline void Choisit(QComboBox* c, const QString& texte)
{
    ASSERT_NE(c, nullptr);
    const int i = c->findText(texte);
    ASSERT_GE(i, 0) << texte.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

inline std::string LitFichier(const std::string& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The seal and the stream's seal field aside.
inline std::string SansSceau(std::string texte)
{
    texte = std::regex_replace(texte, std::regex("<KorvaneLock Value=\"[0-9]+\"/>"), "<KorvaneLock/>");
    return std::regex_replace(texte, std::regex("H0[0-9A-F]{2}[0-9]+\"/>"), "H\"/>");
}

class PowerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        guard_ = std::make_unique<ScopedPrompt>(&prompt);
        ASSERT_TRUE(map_.ChargeParametres(DonneeLivree("Parameters.xml")));
        cfg_ = std::make_unique<TConfig_Etendu>(&map_);
        EnregistreFramesProgramme();
    }
    void TearDown() override
    {
        frames_.clear();
        guard_.reset();
    }

    bool Construit(TNbModules nb, unsigned char maitre) { return cfg_->CreeConfiguration(nb, maitre); }
    TModPui* Pui(int n) const { return cfg_->ArchiHard->GetModPui("Modul_" + std::to_string(n)); }

    // The frame of the module, built as the editor builds it.
    template <class F = TFramePuissance>
    F* Frame(TModPui* module, TPl_BiblioTonalites* tonalites = nullptr)
    {
        const TFrameModule* f = FrameModule(TClasseModule::ModPui, module->GetTypeModul());
        EXPECT_NE(f, nullptr);
        if (f == nullptr)
            return nullptr;
        TContexteFrames c;
        c.config = cfg_.get();
        c.tonalites = tonalites;
        auto panel = std::make_unique<QWidget>();
        QWidget* w = f->cree(panel.get(), module, c);
        frames_.push_back(std::move(panel));
        return qobject_cast<F*>(w);
    }
    void Sauve(QWidget* frame, TModPui* module)
    {
        FrameModule(TClasseModule::ModPui, module->GetTypeModul())->sauve(frame, module);
    }

    template <class W>
    static W* Trouve(QWidget* frame, const char* nom)
    {
        W* w = frame->findChild<W*>(QString::fromLatin1(nom));
        EXPECT_NE(w, nullptr) << nom;
        return w;
    }

    RecordingPrompt prompt;
    TGestionParam map_;
    std::unique_ptr<TConfig_Etendu> cfg_;

private:
    std::unique_ptr<ScopedPrompt> guard_;
    std::vector<std::unique_ptr<QWidget>> frames_;
};
