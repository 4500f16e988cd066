/*
 * Wraps libxml2 for the configuration files. Documents are opened through SafeXml or created with
 * a `Config` root, and saved formatted in ISO-8859-15. Attribute text is converted between the
 * model's Windows-1252 and the UTF-8 that libxml2 stores. Requete keeps the result of one XPath
 * evaluation and hands out its nodes by index.
 */
#include "Hwi_xmloutils.h"


#include <libxml/parser.h>
#include <libxml/xpathInternals.h>

#include "Hwi_gestionqcf.h"
#include "SafeXml.h"
#include "TextCodec.h"

namespace qcf {

namespace {
// Only reinterprets the pointer, since libxml2's xmlChar is an unsigned char, so the bytes pass
// through unchanged.
const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }
} // namespace

Doc OuvreDocument(const std::string& path)
{
    // Every reader of the system drops blank text nodes; keep the process-wide default in
    // line for the few libxml2 calls that do not take options.
    xmlKeepBlanksDefault(0);
    return Doc(SafeXml::ReadFile(path));
}

Doc NouveauDocument(xmlNodePtr* racine)
{
    Doc doc(xmlNewDoc(X("1.0")));
    if (!doc)
        return doc;
    xmlNodePtr r = xmlNewDocNode(doc.get(), nullptr, X("Config"), nullptr);
    xmlDocSetRootElement(doc.get(), r);
    if (racine)
        *racine = r;
    return doc;
}

bool EnregistreDocument(xmlDoc* doc, const std::string& path)
{
    return xmlSaveFormatFileEnc(path.c_str(), doc, "iso-8859-15", 1) >= 0;
}

xmlNodePtr Element(xmlNodePtr parent, const char* nom)
{
    return xmlNewChild(parent, nullptr, X(nom), nullptr);
}

void Attribut(xmlNodePtr noeud, const char* nom, std::string_view cp1252)
{
    // The text first goes through TGestionQcf::TexteXml and is then converted to the UTF-8 that
    // libxml2 keeps.
    const std::string utf8 = TextCodec::Cp1252ToUtf8(TGestionQcf::TexteXml(cp1252));
    xmlNewProp(noeud, X(nom), X(utf8.c_str()));
}

std::optional<std::string> LitAttribut(xmlNodePtr noeud, const char* nom)
{
    if (noeud == nullptr)
        return std::nullopt;
    xmlChar* v = xmlGetProp(noeud, X(nom));
    if (v == nullptr)
        return std::nullopt;
    std::string texte = TextCodec::Utf8ToCp1252(reinterpret_cast<const char*>(v));
    // xmlGetProp returns a copy that the caller owns, so it is freed here once it has been
    // converted.
    xmlFree(v);
    return texte;
}

std::string LitTexte(xmlNodePtr noeud, const char* nom)
{
    return LitAttribut(noeud, nom).value_or(std::string());
}

Requete::Requete(xmlXPathContextPtr ctx, const std::string& expression)
{
    if (ctx == nullptr)
        return;
    objet_.reset(xmlXPathEvalExpression(X(expression.c_str()), ctx));
    // Only a node-set answer counts. A number, string or boolean result leaves the query invalid,
    // with Nombre at 0.
    valide_ = objet_ && objet_->type == XPATH_NODESET && objet_->nodesetval != nullptr;
}

int Requete::Nombre() const
{
    return valide_ ? objet_->nodesetval->nodeNr : 0;
}

xmlNodePtr Requete::Noeud(int i) const
{
    // An index out of range, including any index on an invalid query, gives null instead of
    // reading nodeTab.
    return (i >= 0 && i < Nombre()) ? objet_->nodesetval->nodeTab[i] : nullptr;
}

bool TexteVersEntier(std::string_view texte, long maximum, long* valeur)
{
    // More than 10 characters is refused before any arithmetic. For example, "123" with maximum
    // 100 passes the digit test, reaches 123 and is then refused.
    if (texte.empty() || texte.size() > 10)
        return false;
    long v = 0;
    for (char c : texte) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    if (v > maximum)
        return false;
    *valeur = v;
    return true;
}

} // namespace qcf
