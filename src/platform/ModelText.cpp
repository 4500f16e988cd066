/*
 * Each direction goes through UTF-8, the encoding QString::fromStdString and toStdString use.
 */
#include "ModelText.h"

#include "TextCodec.h"

QString DepuisModele(const std::string& cp1252)
{
    return QString::fromStdString(TextCodec::Cp1252ToUtf8(cp1252));
}

std::string VersModele(const QString& texte)
{
    return TextCodec::Utf8ToCp1252(texte.toStdString());
}
