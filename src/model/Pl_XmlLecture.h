// Small owners of libxml2 objects for the data-file readers, so that every document, XPath
// context and query result is released on every road out of a reader.
#pragma once

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <string>

namespace XmlLecture {

// Parses a file with blank text nodes dropped. No network access, no entity substitution
// and no document type: the data files are plain documents and nothing in them should
// reach out or expand. Null when the file cannot be parsed or declares a DOCTYPE.
xmlDocPtr LitDocument(const std::string& chemin);

class Document {
public:
    explicit Document(xmlDocPtr doc) : doc_(doc) {}
    ~Document() { if (doc_ != nullptr) xmlFreeDoc(doc_); }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    xmlDocPtr get() const { return doc_; }
private:
    xmlDocPtr doc_;
};

class Contexte {
public:
    explicit Contexte(xmlDocPtr doc) : ctx_(doc != nullptr ? xmlXPathNewContext(doc) : nullptr) {}
    ~Contexte() { if (ctx_ != nullptr) xmlXPathFreeContext(ctx_); }
    Contexte(const Contexte&) = delete;
    Contexte& operator=(const Contexte&) = delete;
    xmlXPathContextPtr get() const { return ctx_; }
private:
    xmlXPathContextPtr ctx_;
};

// The result of one XPath query, freed with the object.
class Requete {
public:
    Requete(xmlXPathContextPtr ctx, const std::string& chemin);
    ~Requete() { if (obj_ != nullptr) xmlXPathFreeObject(obj_); }
    Requete(const Requete&) = delete;
    Requete& operator=(const Requete&) = delete;

    bool Evaluee() const { return obj_ != nullptr; }
    bool EstEnsemble() const { return obj_ != nullptr && obj_->type == XPATH_NODESET; }
    int Nombre() const;                 // nodes in the set; 0 when not a node set
    xmlNodePtr Noeud(int i) const;
private:
    xmlXPathObjectPtr obj_ = nullptr;
};

// The attribute's value as UTF-8 text; empty when the attribute is missing.
std::string Attribut(xmlNodePtr noeud, const char* nom);

} // namespace XmlLecture
