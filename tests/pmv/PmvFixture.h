// A private settings file and program-side prompt, the shipped parameter map, and a message
// file with a message panel built from it.
#pragma once

#include "PiloteModal.h"

#include "App_pmv_lignes.h"
#include "Pl_Catalogue.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "Pl_ModPui.h"
#include "ProgramFolder.h"
#include "Prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

// This sits inside Qt's namespace so gtest finds it by argument-dependent lookup and prints a
// failing QString as its UTF-8 text in quotes, instead of as raw bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

// Types each character as a key press carrying that text (QTest's helpers only know ASCII).
inline void Tape(QWidget* w, const QString& texte)
{
    for (QChar c : texte) {
        // A character below 128 gets its upper-case code, which matches Qt's key codes for letters
        // and digits: 'a' gives Qt::Key_A. Any other character, such as 'é', gets Key_unknown, so
        // the widget can only go by the event's text.
        const int key = c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        // sendEvent delivers the event at once, so each character is handled before the next one
        // is typed.
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// Sends a key press and release with no text, for keys such as Tab or arrows that move the cursor
// rather than type.
inline void Touche(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// One message in the form AjouteMessPmv takes: its number, its kind and its three texts. The
// pointers are not owned, so the strings must outlive every use of the struct.
struct Message {
    int numero;
    unsigned char type;
    const char* t1;
    const char* t2;
    const char* t3;
};

class PmvTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings variable is pointed at a file inside the temporary directory, so anything
        // the program writes to its settings lands there; the earlier value is kept for TearDown.
        ASSERT_TRUE(dir.isValid());
        previousSettings_ = qgetenv("QTRSETUP_SETTINGS");
        qputenv("QTRSETUP_SETTINGS", QFile::encodeName(dir.filePath(QStringLiteral("settings.ini"))));
        guard_ = std::make_unique<ScopedPrompt>(&prompt);
        // The parameter map is loaded from the shipped Parameters.xml; ASSERT ends the test at
        // once if that fails, since every configuration below is built on this map.
        ASSERT_TRUE(map.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
    }
    void TearDown() override
    {
        // The prompt guard is released before the variable is restored, undoing SetUp in reverse
        // order.
        guard_.reset();
        qputenv("QTRSETUP_SETTINGS", previousSettings_);
    }

    // A Morwen master, the message panel (Modul_1), a Quarnel keypad and an anemometer.
    std::unique_ptr<TConfig_Etendu> Configuration(int cartes, int matrice, const std::vector<Message>& messages)
    {
        auto c = std::make_unique<TConfig_Etendu>(&map);
        // Zero-initialised, so only the counts set below are non-zero.
        TNbModules nb{};
        nb[NbMod_Tension] = 12;
        nb[NbMod_Morwen] = 1;
        nb[NbMod_Pmv] = 1;
        nb[NbMod_Quarnel] = 1;
        nb[NbMod_IntAnemo] = 1;
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that
        // return void.
        EXPECT_TRUE(c->CreeConfiguration(nb, 10));
        c->SetDescription("Camion");
        c->SetGenerateur("Essai");
        TModPui* pmv = c->ArchiHard->GetModPui("Modul_1");
        EXPECT_NE(pmv, nullptr);
        // Without the panel module, the configuration is returned without panel settings, so the
        // test fails on the expectation above rather than crashing.
        if (pmv == nullptr)
            return c;
        pmv->SetParamPmv(cartes, matrice);
        // The files hold the messages 0 to count - 1, as the windows save all 128.
        for (const Message& m : messages)
            pmv->GetObjetParamPmv()->AjouteMessPmv(m.numero, m.type, m.t1, m.t2, m.t3);
        // After the caller's messages, this runs over every number from 0 to NbMessages - 1.
        for (int i = 0; i < TLignesPmv::NbMessages; ++i)
            pmv->GetObjetParamPmv()->AjouteMessPmv(i, MessPmvFixe, "", "", "");
        return c;
    }
    QString FichierMessages(const QString& nom, int cartes, int matrice, const std::vector<Message>& messages)
    {
        const QString path = dir.filePath(nom);
        auto c = Configuration(cartes, matrice, messages);
        // A return value of 1 means the message file was written.
        EXPECT_EQ(c->SauveMessagesQmf(path.toStdString()), 1);
        return path;
    }
    std::unique_ptr<TConfig_Etendu> Relit(const QString& path)
    {
        auto c = std::make_unique<TConfig_Etendu>(&map);
        // The path is added to the failure message, so a failed read names its file.
        EXPECT_TRUE(c->ChargeMessagesQmf(path.toStdString())) << path.toStdString();
        return c;
    }

    // Declared first, so the temporary directory is built before the other members and removed
    // after them.
    QTemporaryDir dir;
    RecordingPrompt prompt;
    TGestionParam map;

private:
    std::unique_ptr<ScopedPrompt> guard_;
    QByteArray previousSettings_;
};
