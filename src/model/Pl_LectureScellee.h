// The opening shared by the readers of sealed data files.
#pragma once

#include <string>

#include "Pl_XmlLecture.h"
#include "XmlSeal.h"

namespace XmlLecture {

// Parses the file once, checks the seal on that very document and hands `lit` an XPath
// context on it, so that what is read is what was checked. Answers 0 for a file unsealed
// or unreadable, 1 for a document without root, 2 when no context can be made, and
// otherwise what `lit` answers.
template <class Lecture>
unsigned char LitFichierScelle(const std::string& chemin, Lecture lit)
{
    Document doc(LitDocument(chemin));
    if (doc.get() == nullptr)
        return 0;
    if (!TGestionSignXml().Is_XML_KorvaneDoc(doc.get()))
        return 0;
    if (xmlDocGetRootElement(doc.get()) == nullptr)
        return 1;
    Contexte ctx(doc.get());
    if (ctx.get() == nullptr)
        return 2;
    return lit(ctx.get());
}

} // namespace XmlLecture
