// Small hostile inputs, built by the tests that need them.
#pragma once

#include "XmlSeal.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <chrono>
#include <string>

namespace hostile {

// A document of about 18 KB under `racine`: an internal DTD whose entity grows to a
// million characters, referenced once in content and then from `attributs` attributes, and
// a seal element so that a seal check walks the whole tree. Expanding every reference
// costs about a gigabyte of text; a reader that refuses the DOCTYPE answers at once.
inline std::string EntityFan(const std::string& racine, int attributs = 1000)
{
    const std::string x(1000, 'x');
    std::string e1;
    for (int i = 0; i < 1000; ++i)
        e1 += "&e0;";
    std::string t = "<?xml version=\"1.0\"?>\n<!DOCTYPE " + racine + " [\n<!ENTITY e0 \"" + x
        + "\">\n<!ENTITY e1 \"" + e1 + "\">\n]>\n<" + racine + "><T>&e1;</T>";
    for (int i = 0; i < attributs; ++i)
        t += "<M A=\"&e1;\"/>";
    return t + "<KorvaneLock Value=\"1\"/></" + racine + ">\n";
}

// Writes `texte` to `chemin` sealed as it is, DOCTYPE included: parsed without the readers'
// guard and sealed in memory, as a tool of our own would have done before DOCTYPEs were
// refused. False when it does not parse.
inline bool EcritScelleTelQuel(const std::string& chemin, const std::string& texte)
{
    xmlDoc* doc = xmlReadMemory(texte.data(), static_cast<int>(texte.size()), chemin.c_str(), nullptr,
                                XML_PARSE_NOBLANKS | XML_PARSE_NONET);
    if (doc == nullptr)
        return false;
    const bool ok = TGestionSignXml().Lock_XML_KorvaneDoc(doc) == 1
        && xmlSaveFormatFileEnc(chemin.c_str(), doc, "UTF-8", 1) >= 0;
    xmlFreeDoc(doc);
    return ok;
}

// Seconds spent in `f`.
template <class F>
double Secondes(F&& f)
{
    const auto debut = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

} // namespace hostile
