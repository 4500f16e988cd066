// Text between the windows and the model. The model keeps 8-bit Windows-1252 text, one byte a
// character as the devices and the tag stream count it; Qt keeps Unicode. Every window
// converts through this one pair, so a character the code page lacks is handled alike
// everywhere.
#pragma once

#include <QString>

#include <string>

QString DepuisModele(const std::string& cp1252);
std::string VersModele(const QString& texte);
