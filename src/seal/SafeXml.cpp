/*
 * Reads an XML file with libxml2, without network access and dropping blank text nodes, and
 * refuses any document with a DOCTYPE by stopping the parser at the declaration and freeing what
 * was read. The caller owns a returned document and frees it with xmlFreeDoc.
 */
#include "SafeXml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace SafeXml {

namespace {

constexpr int kOptions = XML_PARSE_NOBLANKS | XML_PARSE_NONET;

// Called by the parser at "<!DOCTYPE name ...", before the internal subset is read.
void RefuseDocType(void* userData, const xmlChar*, const xmlChar*, const xmlChar*)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(userData);
    if (ctxt->_private != nullptr)
        *static_cast<bool*>(ctxt->_private) = true;
    xmlStopParser(ctxt);
}

struct Contexte {
    xmlParserCtxtPtr p = xmlNewParserCtxt();
    ~Contexte() { if (p != nullptr) xmlFreeParserCtxt(p); }
};

} // namespace

xmlDoc* ReadFile(const std::string& path)
{
    Contexte ctxt;
    if (ctxt.p == nullptr || ctxt.p->sax == nullptr)
        return nullptr;
    bool docType = false;
    // The flag lives on this stack frame; _private is cleared again before the context is freed.
    ctxt.p->_private = &docType;
    ctxt.p->sax->internalSubset = RefuseDocType;
    xmlDoc* doc = xmlCtxtReadFile(ctxt.p, path.c_str(), nullptr, kOptions);
    // A stopped parse, a malformed document or any subset left on it rejects the document.
    const bool sain = doc != nullptr && !docType && ctxt.p->wellFormed
        && doc->intSubset == nullptr && doc->extSubset == nullptr;
    ctxt.p->_private = nullptr;
    if (!sain && doc != nullptr) {
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    return doc;
}

} // namespace SafeXml
