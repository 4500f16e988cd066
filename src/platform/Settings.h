// The program's stored settings, in place of the registry key of the original tool. One INI
// file: the per-user default for "Korvane" / "Zevu QTR2009", or the file named by the
// environment variable QTRSETUP_SETTINGS (tests always set it). Reading never writes.
#pragma once

#include <QString>

#include <memory>
#include <string>

class QSettings;

namespace QtrSettings {

// The settings file in force, opened fresh (so a change of QTRSETUP_SETTINGS is seen).
std::unique_ptr<QSettings> Open();
// Path of that file.
QString FilePath();

// Value `Language`: 0 French, 1 English, 2 German, 3 Italian, 4 Spanish. A missing value,
// a text that is not a number or a number outside 0..4 reads as 0, since every text table
// has five columns only.
int Language();
void SetLanguage(int language);

// Value `ComPortSpeed`: the text of the update panel's speed box, "9 600" when absent.
QString ComPortSpeed();
void SetComPortSpeed(const QString& speed);

// Value `PathConfig`: the configuration folder. `fallback` when absent.
QString PathConfig(const QString& fallback = QString());
void SetPathConfig(const QString& folder);

// Value `PathAsservissement`: the interlock library folder. `fallback` when absent.
// Setting it answers false when the value could not be stored.
QString PathAsservissement(const QString& fallback = QString());
bool SetPathAsservissement(const QString& folder);

// True when the named value is stored.
bool Contains(const QString& name);

} // namespace QtrSettings

// Login name of the user running the program (UTF-8), which a save records as the file's
// generator; empty when it cannot be read.
std::string NomUtilisateurSession();
