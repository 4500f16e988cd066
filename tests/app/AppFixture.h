// Common ground of the window tests: a settings file of their own, a recording prompt and
// the home window's roads put back after each test.
#pragma once

#include "App_Roads.h"
#include "Prompt.h"
#include "Settings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

// Types text key by key, accented characters included (QTest::keyClicks takes ASCII only).
inline void TypeText(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        const int key = c.isLetterOrNumber() && c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

class AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settingsFile = dir.filePath(QStringLiteral("settings.ini"));
        previousSettings = qgetenv("QTRSETUP_SETTINGS");
        qputenv("QTRSETUP_SETTINGS", QFile::encodeName(settingsFile));
        savedRoads = RoadsInForce();
        QCoreApplication::setApplicationName(QStringLiteral("Zevu QTR 2009"));
    }
    void TearDown() override
    {
        RoadsInForce() = savedRoads;
        qputenv("QTRSETUP_SETTINGS", previousSettings);
    }

    // Stores values as a user or an older version may have left them ("Name=value" lines;
    // every earlier value is dropped). Written through QSettings, whose cache of the file
    // would not notice a quick rewrite by hand.
    void WriteSettings(const QString& iniText)
    {
        QSettings s(settingsFile, QSettings::IniFormat);
        s.clear();
        for (const QString& line : iniText.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const int eq = line.indexOf(QLatin1Char('='));
            if (eq > 0)
                s.setValue(line.left(eq).trimmed(), line.mid(eq + 1));
        }
        s.sync();
    }
    void ClearSettings()
    {
        QSettings s(settingsFile, QSettings::IniFormat);
        s.clear();
        s.sync();
    }
    QString File(const QString& name, const QString& text)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        return path;
    }
    QVariant Stored(const QString& name) const
    {
        QSettings s(settingsFile, QSettings::IniFormat);
        return s.value(name);
    }

    QTemporaryDir dir;
    QString settingsFile;
    QByteArray previousSettings;
    HomeRoads savedRoads;
    RecordingPrompt prompt;
    ScopedPrompt guard{&prompt};
};
