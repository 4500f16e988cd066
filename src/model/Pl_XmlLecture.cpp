/*
 * Wraps libxml2 for the readers. Parsing goes through SafeXml. A query is evaluated once, when it
 * is built, and its node set is then read by index until the Requete is destroyed.
 */
#include "Pl_XmlLecture.h"

#include "SafeXml.h"

namespace XmlLecture {

xmlDocPtr LitDocument(const std::string& chemin)
{
    return SafeXml::ReadFile(chemin);
}

Requete::Requete(xmlXPathContextPtr ctx, const std::string& chemin)
{
    // A null context leaves obj_ null, so Evaluee is false and Nombre gives 0.
    if (ctx != nullptr)
        obj_ = xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(chemin.c_str()), ctx);
}

int Requete::Nombre() const
{
    if (!EstEnsemble() || obj_->nodesetval == nullptr)
        return 0;
    return obj_->nodesetval->nodeNr;
}

xmlNodePtr Requete::Noeud(int i) const
{
    // Any index outside the set gives null, and so does any index when the result is not a node
    // set.
    if (i < 0 || i >= Nombre())
        return nullptr;
    return obj_->nodesetval->nodeTab[i];
}

std::string Attribut(xmlNodePtr noeud, const char* nom)
{
    if (noeud == nullptr)
        return {};
    xmlChar* valeur = xmlGetProp(noeud, reinterpret_cast<const xmlChar*>(nom));
    if (valeur == nullptr)
        return {};
    std::string texte(reinterpret_cast<const char*>(valeur));
    // xmlGetProp hands back a copy the caller owns; it is freed once its text is in the
    // std::string.
    xmlFree(valeur);
    return texte;
}

} // namespace XmlLecture
