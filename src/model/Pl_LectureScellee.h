// The opening shared by the readers of sealed data files.
#pragma once

#include <string>

#include "Pl_XmlLecture.h"
#include "XmlSeal.h"

namespace XmlLecture {

// Checks the seal, parses the file and hands `lit` an XPath context on it. Answers 0 for a
// file unsealed or unreadable, 1 for a document without root, 2 when no context can be
// made, and otherwise what `lit` answers.
template <class Lecture>
unsigned char LitFichierScelle(const std::string& chemin, Lecture lit)
{
    if (!TGestionSignXml().Is_XML_KorvaneFile(chemin))
        return 0;
    Document doc(LitDocument(chemin));
    if (doc.get() == nullptr)
        return 0;
    if (xmlDocGetRootElement(doc.get()) == nullptr)
        return 1;
    Contexte ctx(doc.get());
    if (ctx.get() == nullptr)
        return 2;
    return lit(ctx.get());
}

} // namespace XmlLecture
