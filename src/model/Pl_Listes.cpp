#include "Pl_Listes.h"

#include "KorvaneTools.h"
#include "Pl_XmlLecture.h"
#include "XmlSeal.h"

#include <memory>

TElement::TElement(Component* owner, const std::string& name) : Component(owner, name) {}

// ---------------------------------------------------------------------------------------
TListe::TListe(Component* owner, const std::string& name) : Component(owner, name) {}

TElement* TListe::AjouteElement(int numero, int typeModule, int position)
{
    TElement* e = Component::Create<TElement>(this, "Element_" + std::to_string(numero));
    if (e == nullptr)
        return nullptr;
    e->SetTypeModule(typeModule);
    e->SetPosition(position);
    return e;
}

TElement* TListe::AjouteElementComplet(int numero, int typeModule, int position, int idModule,
                                       const std::string& nomModule,
                                       const std::string& nomGeneriqueModule,
                                       const std::string& libelle,
                                       const std::string& libelleGenerique)
{
    TElement* e = AjouteElement(numero, typeModule, position);
    if (e == nullptr)
        return nullptr;
    e->SetIdModule(idModule);
    e->SetNomModule(nomModule);
    e->SetNomGeneriqueModule(nomGeneriqueModule);
    e->SetLibelle(libelle);
    e->SetLibelleGenerique(libelleGenerique);
    return e;
}

int TListe::GetNbElements() const
{
    int n = 0;
    for (int i = 0; i < kMaxElements; ++i)
        if (GetElement(i) != nullptr)
            ++n;
    return n;
}

TElement* TListe::GetElement(int numero) const
{
    return Find<TElement>("Element_" + std::to_string(numero));
}

std::vector<std::string> TListe::GetLibellesElements() const
{
    std::vector<std::string> lignes;
    for (int i = 0; i < kMaxElements; ++i) {
        const TElement* e = GetElement(i);
        if (e == nullptr)
            continue;
        if (e->GetIdModule() == 255)
            lignes.push_back(e->GetLibelle());
        else
            lignes.push_back(e->GetLibelle() + "/" + e->GetNomModule());
    }
    return lignes;
}

void TListe::VideElements()
{
    for (int i = 0; i < kMaxElements; ++i)
        if (TElement* e = GetElement(i))
            DeleteChild(e);
}

// ---------------------------------------------------------------------------------------
TListesElement::TListesElement(Component* owner, const std::string& name) : Component(owner, name) {}

bool TListesElement::ChargeListes(const std::string& chemin)
{
    auto lecteur = std::make_unique<TGestionLis>();
    return lecteur->ChargeFichierListes(this, chemin) == 255;
}

TListe* TListesElement::AjouteListe(int place, int id, int type)
{
    TListe* l = Component::Create<TListe>(this, "Liste_" + std::to_string(place));
    if (l == nullptr)
        return nullptr;
    l->SetId(id);
    l->SetType(type);
    return l;
}

int TListesElement::GetNbListes() const
{
    int n = 0;
    for (int i = 0; i < kMaxListes; ++i)
        if (Find<TListe>("Liste_" + std::to_string(i)) != nullptr)
            ++n;
    return n;
}

TListe* TListesElement::GetListeParId(int id) const
{
    for (int i = 0; i < kMaxListes; ++i) {
        TListe* l = Find<TListe>("Liste_" + std::to_string(i));
        if (l != nullptr && l->GetId() == id)
            return l;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------
unsigned char TGestionLis::ChargeFichierListes(TListesElement* listes, const std::string& chemin)
{
    {
        auto sceau = std::make_unique<TGestionSignXml>();
        if (!sceau->Is_XML_KorvaneFile(chemin))
            return 0;
    }
    XmlLecture::Document doc(XmlLecture::LitDocument(chemin));
    if (doc.get() == nullptr)
        return 0;
    if (xmlDocGetRootElement(doc.get()) == nullptr)
        return 1;
    XmlLecture::Contexte ctx(doc.get());
    if (ctx.get() == nullptr)
        return 2;
    return LitListes(ctx.get(), listes) == 5 ? 255 : 4;
}

unsigned char TGestionLis::LitListes(xmlXPathContextPtr ctx, TListesElement* listes)
{
    XmlLecture::Requete r(ctx, "/Listes/Liste");
    if (!r.EstEnsemble())
        return 3;
    for (int n = 0; n < r.Nombre(); ++n) {
        xmlNodePtr noeud = r.Noeud(n);
        int id = 0;
        if (!HexVersMot(XmlLecture::Attribut(noeud, "Id"), &id))
            return 4;
        // Lists are found by their Id and only the first 200 places are ever looked at: a
        // repeated Id or a list past the limit would be silently unreachable, so the file
        // is refused instead.
        if (n >= TListesElement::kMaxListes || listes->GetListeParId(id) != nullptr)
            return 4;
        const unsigned char type = TypeListe(XmlLecture::Attribut(noeud, "Type"));
        if (listes->AjouteListe(n, id, type) == nullptr)
            return 4;
        if (LitElements(ctx, listes->GetListeParId(id)) == 7)
            return 7;
    }
    return 5;
}

unsigned char TGestionLis::LitElements(xmlXPathContextPtr ctx, TListe* liste)
{
    if (liste == nullptr)
        return 7;
    XmlLecture::Requete r(ctx, "/Listes/Liste[@Id='" + MotVersHex(liste->GetId()) + "']/Element");
    if (!r.EstEnsemble())
        return 6;
    for (int k = 0; k < r.Nombre(); ++k) {
        xmlNodePtr noeud = r.Noeud(k);
        unsigned char type = 0, position = 0;
        if (!HexVersOctet(XmlLecture::Attribut(noeud, "TypeModule"), &type))
            return 7;
        if (!HexVersOctet(XmlLecture::Attribut(noeud, "Position"), &position))
            return 7;
        liste->AjouteElement(k, type, position);
    }
    return 8;
}

unsigned char TGestionLis::TypeListe(const std::string& texte)
{
    if (texte == "Digital_Input")
        return 0;
    if (texte == "Analog_Input")
        return 1;
    return 2;
}
