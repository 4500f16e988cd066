// A program folder of its own for each keypad-page test (pictures, pad list), a new
// configuration built from the catalogue, and a reader of the saved configuration file.
#pragma once

#include "PiloteModal.h"
#include "RestoreEnv.h"

#include "OriginCheck.h"
#include "Pl_Catalogue.h"
#include "Pl_Config.h"
#include "Pl_ModCde.h"
#include "Pl_Listes.h"
#include "Prompt.h"
#include "TypingFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <vector>
#include <memory>
#include <string>

namespace keypadtest {

inline void EcritFichier(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// A one-colour BMP written under any extension.
inline void EcritImage(const QString& path, QSize taille, QColor couleur)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage img(taille, QImage::Format_RGB32);
    img.fill(couleur);
    ASSERT_TRUE(img.save(path, "BMP")) << path.toStdString();
}

struct Clavier : ::testing::Test {
    RestoreEnv envHome{"QTRSETUP_HOME"};
    RestoreEnv envSettings{"QTRSETUP_SETTINGS"};
    QTemporaryDir home;
    RecordingPrompt prompt;
    std::unique_ptr<ScopedPrompt> guard;
    std::unique_ptr<TConfig_Etendu> config;
    TListesElement listes;
    QWidget owner;
    QList<QPixmap> images;
    QStringList noms;

    QString Home(const QString& rel) const { return home.path() + QLatin1Char('/') + rel; }

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        setenv("QTRSETUP_HOME", home.path().toUtf8().constData(), 1);
        setenv("QTRSETUP_SETTINGS", Home(QStringLiteral("settings.ini")).toUtf8().constData(), 1);
        guard = std::make_unique<ScopedPrompt>(&prompt);
        owner.resize(800, 800);
    }
    void TearDown() override { guard.reset(); }

    // A configuration with one module of the given catalogue kind (NbMod_...).
    void Nouvelle(int kind, int nb = 1)
    {
        config = std::make_unique<TConfig_Etendu>(nullptr);
        TNbModules n{};
        n[kind] = static_cast<unsigned char>(nb);
        ASSERT_TRUE(config->CreeConfiguration(n, 0));
    }
    // The keypad-side module with the given type code (the n-th one).
    TModCde* ModCde(unsigned char type, int rang = 0) const
    {
        for (int i = 0; i < TArchiHard::NbModules; ++i)
            if (auto* m = dynamic_cast<TModCde*>(config->ArchiHard->FindChild("Modul_" + std::to_string(i))))
                if (m->GetTypeModul() == type && rang-- == 0)
                    return m;
        return nullptr;
    }
    TModInt* ModInt() const
    {
        for (int j = 10; j < 13; ++j)
            if (TModInt* m = config->ArchiHard->GetModInt("ModInt_" + std::to_string(j)))
                return m;
        return nullptr;
    }

    // Pictograms: pictures in the list and names in the array, as the editor hands them over.
    void Pictos(std::initializer_list<const char*> fichiers, QSize taille)
    {
        images.clear();
        noms.clear();
        int i = 0;
        for (const char* f : fichiers) {
            QPixmap p(taille);
            p.fill(QColor::fromHsv((i++ * 40) % 360, 200, 200));
            images.append(p);
            noms.append(QString::fromLatin1(f));
        }
        while (noms.size() < 200)
            noms.append(QStringLiteral("000"));
    }

    // Saves the configuration and answers the file's text.
    QString Sauve()
    {
        const QString path = Home(QStringLiteral("essai.qcf"));
        EXPECT_EQ(config->SauveConfigQcf(path.toStdString()), 1);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll());
    }
};

// The attribute of the element `element` whose Position is `position` ("04"), in a saved
// text; a null string when there is none.
inline QString Attribut(const QString& texte, const QString& element, const QString& position, const QString& attribut)
{
    const QRegularExpression re(QStringLiteral("<") + element + QStringLiteral("\\b[^>]*\\bPosition=\"") + position
                                + QStringLiteral("\"[^>]*>"));
    const QRegularExpressionMatch m = re.match(texte);
    if (!m.hasMatch())
        return QString();
    const QRegularExpression ra(QStringLiteral("\\b") + attribut + QStringLiteral("=\"([^\"]*)\""));
    const QRegularExpressionMatch a = ra.match(m.captured(0));
    return a.hasMatch() ? a.captured(1) : QString();
}

// The attribute of the first element of that name.
inline QString AttributPremier(const QString& texte, const QString& element, const QString& attribut)
{
    const QRegularExpression re(QStringLiteral("<") + element + QStringLiteral("\\b[^>]*>"));
    const QRegularExpressionMatch m = re.match(texte);
    if (!m.hasMatch())
        return QString();
    const QRegularExpression ra(QStringLiteral("\\b") + attribut + QStringLiteral("=\"([^\"]*)\""));
    const QRegularExpressionMatch a = ra.match(m.captured(0));
    return a.hasMatch() ? a.captured(1) : QString();
}

// Types the characters one key press each, accented ones included (QTest knows only ASCII).
inline void Tape(QWidget* w, const QString& texte)
{
    for (QChar c : texte) {
        int cle = Qt::Key_unknown;
        if (c == QLatin1Char('\t'))
            cle = Qt::Key_Tab;
        else if (c == QChar(0x7f))
            cle = Qt::Key_Delete;
        else if (c.unicode() < 128 && c.isLetterOrNumber())
            cle = c.toUpper().unicode();
        QKeyEvent appui(QEvent::KeyPress, cle, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &appui);
        QKeyEvent relache(QEvent::KeyRelease, cle, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &relache);
    }
}

using typingtest::EffaceDernier;
using typingtest::kLabelEdite;
using typingtest::kLabelLu;

} // namespace keypadtest
