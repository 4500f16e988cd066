/*
 * Reads and writes the program's settings through QSettings, opening a new QSettings object on
 * each call instead of keeping one, and also gives the session's login name. Each reader checks
 * contains() first, so an absent value yields its default. Every setter goes through Write, which
 * syncs at once, but only SetPathAsservissement passes the result on.
 */
#include "Settings.h"

#include <QSettings>

#include <cstdlib>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace QtrSettings {

namespace {
const char* const kLanguage = "Language";
const char* const kComPortSpeed = "ComPortSpeed";
const char* const kPathConfig = "PathConfig";
const char* const kPathAsservissement = "PathAsservissement";

// False when the value could not be stored (a read-only or unreachable file).
bool Write(const QString& name, const QVariant& value)
{
    auto s = Open();
    s->setValue(name, value);
    // Syncing now makes status() reflect whether the file was really written, not a change still
    // pending in memory.
    s->sync();
    return s->status() == QSettings::NoError;
}
} // namespace

std::unique_ptr<QSettings> Open()
{
    const QByteArray file = qgetenv("QTRSETUP_SETTINGS");
    if (!file.isEmpty())
        return std::make_unique<QSettings>(QString::fromLocal8Bit(file), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Korvane"), QStringLiteral("Zevu QTR2009"));
}

QString FilePath()
{
    return Open()->fileName();
}

bool Contains(const QString& name)
{
    return Open()->contains(name);
}

int Language()
{
    auto s = Open();
    if (!s->contains(kLanguage))
        return 0;
    bool ok = false;
    // The text is trimmed first, so a value edited by hand as " 2 " still reads as 2.
    const int v = s->value(kLanguage).toString().trimmed().toInt(&ok);
    return (ok && v >= 0 && v <= 4) ? v : 0;
}

void SetLanguage(int language)
{
    Write(kLanguage, language);
}

QString ComPortSpeed()
{
    auto s = Open();
    if (!s->contains(kComPortSpeed))
        return QStringLiteral("9 600");
    return s->value(kComPortSpeed).toString();
}

void SetComPortSpeed(const QString& speed)
{
    Write(kComPortSpeed, speed);
}

QString PathConfig(const QString& fallback)
{
    auto s = Open();
    return s->contains(kPathConfig) ? s->value(kPathConfig).toString() : fallback;
}

void SetPathConfig(const QString& folder)
{
    Write(kPathConfig, folder);
}

QString PathAsservissement(const QString& fallback)
{
    auto s = Open();
    return s->contains(kPathAsservissement) ? s->value(kPathAsservissement).toString() : fallback;
}

bool SetPathAsservissement(const QString& folder)
{
    return Write(kPathAsservissement, folder);
}

} // namespace QtrSettings

std::string NomUtilisateurSession()
{
    // getpwuid_r writes the entry's strings into this buffer. If the buffer is too small, the call
    // fails and the environment variables are used instead.
    std::vector<char> tampon(16384);
    passwd pw{};
    passwd* trouve = nullptr;
    if (getpwuid_r(geteuid(), &pw, tampon.data(), tampon.size(), &trouve) == 0 && trouve != nullptr
        && trouve->pw_name != nullptr && *trouve->pw_name != '\0')
        return trouve->pw_name;
    // USER is tried before LOGNAME, and an empty variable is skipped.
    for (const char* variable : {"USER", "LOGNAME"})
        if (const char* v = std::getenv(variable); v != nullptr && *v != '\0')
            return v;
    return {};
}
