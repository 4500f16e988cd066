// Small helpers shared by the configuration-file units: owners for libxml2 objects and
// attribute access with the code-page conversion.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <libxml/tree.h>
#include <libxml/xpath.h>

namespace qcf {

struct LibereDoc { void operator()(xmlDocPtr d) const { if (d) xmlFreeDoc(d); } };
struct LibereContexte { void operator()(xmlXPathContextPtr c) const { if (c) xmlXPathFreeContext(c); } };
struct LibereObjet { void operator()(xmlXPathObjectPtr o) const { if (o) xmlXPathFreeObject(o); } };

using Doc = std::unique_ptr<xmlDoc, LibereDoc>;
using Contexte = std::unique_ptr<xmlXPathContext, LibereContexte>;
using Objet = std::unique_ptr<xmlXPathObject, LibereObjet>;

// Parses without blank text nodes, without network access and without substituting
// entities. Null when the file does not parse or declares a DOCTYPE.
Doc OuvreDocument(const std::string& path);

// A fresh document whose root is an empty `Config`.
Doc NouveauDocument(xmlNodePtr* racine);

// Formatted save in "iso-8859-15"; false when libxml2 could not write the file.
bool EnregistreDocument(xmlDoc* doc, const std::string& path);

// Adds a child element.
xmlNodePtr Element(xmlNodePtr parent, const char* nom);
// Sets an attribute from model text (Windows-1252); bytes XML cannot hold are left out.
void Attribut(xmlNodePtr noeud, const char* nom, std::string_view cp1252);

// An attribute as model text (Windows-1252); nothing when the attribute is missing.
std::optional<std::string> LitAttribut(xmlNodePtr noeud, const char* nom);
// An attribute as model text, the empty text when missing.
std::string LitTexte(xmlNodePtr noeud, const char* nom);

// Evaluates an absolute XPath expression. The nodes of the answer, or none.
class Requete {
public:
    Requete(xmlXPathContextPtr ctx, const std::string& expression);
    // False when the evaluation failed or gave no node set.
    bool Valide() const { return valide_; }
    int Nombre() const;
    xmlNodePtr Noeud(int i) const;

private:
    Objet objet_;
    bool valide_ = false;
};

// Decimal text of an unsigned number without sign or leading zeros; false for anything else
// or a value above `maximum`.
bool TexteVersEntier(std::string_view texte, long maximum, long* valeur);

} // namespace qcf
