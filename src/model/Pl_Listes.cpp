/*
 * Keeps selection lists as component trees. A TListesElement holds lists named "Liste_<place>",
 * each TListe holds entries named "Element_<numero>", and every lookup rebuilds those names.
 * TGestionLis fills the tree from a sealed XML file: LitListes creates each list, then LitElements
 * reads its pairs, and each step hands a status code upward. ChoixOfferts turns one template into
 * the entries a configuration offers, by finding every module of each pair's type in the hardware
 * architecture and keeping the connections that qualify. RemplitListeChoix writes those entries
 * into a list after an entry standing for no choice.
 */
#include "Pl_Listes.h"

#include "KorvaneTools.h"
#include "ModelFamily.h"
#include "Pl_Config.h"
#include "Pl_LectureScellee.h"

#include <algorithm>
#include <memory>

TElement::TElement(Component* owner, const std::string& name) : Component(owner, name) {}

// ---------------------------------------------------------------------------------------
TListe::TListe(Component* owner, const std::string& name) : Component(owner, name) {}

// The number goes into the name, which is how GetElement finds the entry again. The setters narrow
// type and position to a byte, so 300 is kept as 44.
TElement* TListe::AjouteElement(int numero, int typeModule, int position)
{
    TElement* e = Component::Create<TElement>(this, "Element_" + std::to_string(numero));
    if (e == nullptr)
        return nullptr;
    e->SetTypeModule(typeModule);
    e->SetPosition(position);
    return e;
}

// When AjouteElement gives null, nothing else is set and null is returned. RemplitListeChoix
// passes idModule 255 for its no-choice entry, the value GetLibellesElements tests for.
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

// Numbers may have gaps, so elements 0, 1 and 5 count as 3. An empty list returns 0 without
// looking up any name.
int TListe::GetNbElements() const
{
    // Every element is a child: once as many are found as there are children, none is left.
    const int enfants = ChildCount();
    int n = 0;
    for (int i = 0; i < kMaxElements && n < enfants; ++i)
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
        // Entry 0 written by RemplitListeChoix has id 255 and an empty module name, so it shows
        // only the caller's first label.
        if (e->GetIdModule() == 255)
            lignes.push_back(e->GetLibelle());
        else
            lignes.push_back(e->GetLibelle() + "/" + e->GetNomModule());
    }
    return lignes;
}

// The result is the element's number, not its rank: with elements 0 and 2 and the match on 2, it
// returns 2.
int TListe::NumeroElement(unsigned char idModule, unsigned char position) const
{
    const int enfants = ChildCount();
    // vus counts the elements passed over, so the scan stops once every child has been checked
    // instead of trying all 500 names.
    for (int i = 0, vus = 0; i < kMaxElements && vus < enfants; ++i) {
        const TElement* e = GetElement(i);
        if (e == nullptr)
            continue;
        if (e->GetIdModule() == idModule && e->GetPosition() == position)
            return i;
        ++vus;
    }
    return -1;
}

// Every number up to 499 is tried with no early stop; children under other names are left in
// place.
void TListe::VideElements()
{
    for (int i = 0; i < kMaxElements; ++i)
        if (TElement* e = GetElement(i))
            DeleteChild(e);
}

namespace {

// What an entry shows of a connection found on a module.
struct Connexion {
    std::string libelle;
    std::string libelleGenerique;
};

// A connection's label for a pick list: these two placeholder labels carry no name of
// their own, so the generic label stands in for them as for an empty one.
std::string LibelleAffiche(const std::string& utilisateur, const std::string& generique)
{
    if (utilisateur.empty() || utilisateur == " (-)" || utilisateur == " (+)")
        return generique;
    return utilisateur;
}

// One helper serves inputs, outputs, keys and lamps, since any type with GetUserLabel and
// GetGenericLabel fits. Null gives false and leaves out untouched, which lets callers chain it
// after their tests with &&.
template <class T>
bool Prend(const T* c, Connexion& out)
{
    if (c == nullptr)
        return false;
    out.libelle = c->GetUserLabel();
    out.libelleGenerique = c->GetGenericLabel();
    return true;
}

// Type 0 reads logical inputs, type 1 analog inputs, and any other value outputs. Inputs count
// only when their used flag is 1; outputs also need mode ModeCde.
bool ConnexionPuissance(const TModPui* m, unsigned char type, unsigned char position, Connexion& out)
{
    if (type == TListe::kEntreesLogiques) {
        const TEntreeLogique* e = m->GetEntLog(position);
        return e != nullptr && e->GetUsed() == 1 && Prend(e, out);
    }
    if (type == TListe::kEntreesAnalogiques) {
        const TEntreeAnalog* e = m->GetEntAnalog(position);
        return e != nullptr && e->GetUsed() == 1 && Prend(e, out);
    }
    const TSortie* s = m->GetSortie(position);
    return s != nullptr && s->GetUsed() == 1 && s->GetMode() == ModeCde && Prend(s, out);
}

// The split by type matches the one for power modules, but keys and lamps are taken without a used
// test.
bool ConnexionClavier(const TModCde* m, unsigned char type, unsigned char position, Connexion& out)
{
    if (type == TListe::kEntreesLogiques) {
        // A key is always offered; an input only where no key sits at that position.
        if (Prend(m->GetTouche(position), out))
            return true;
        const TEntreeLogique* e = m->GetEntLog(position);
        return e != nullptr && e->GetUsed() == 1 && Prend(e, out);
    }
    if (type == TListe::kEntreesAnalogiques) {
        const TEntreeAnalog* e = m->GetEntAnalog(position);
        return e != nullptr && e->GetUsed() == 1 && Prend(e, out);
    }
    // Any type other than 0 and 1 reads lamps here, with no used test.
    return Prend(m->GetVoyant(position), out);
}

} // namespace

// A null destination does nothing. Entry 0 gets type, position and module id 255 and the caller's
// label, and the offered entries follow from 1. Where a number is already taken in the
// destination, that entry's creation gives null and the entry is left out.
void TListe::RemplitListeChoix(const TListe* modele, const TConfig_Etendu* config,
                               TListe* destination, const std::string& premier)
{
    if (destination == nullptr)
        return;
    destination->AjouteElementComplet(0, 255, 255, 255, "", "", premier, "");
    int numero = 1;
    for (const TChoixOffert& c : ChoixOfferts(modele, config))
        destination->AjouteElementComplet(numero++, c.typeModule, c.position, c.idModule, c.nomModule,
                                          c.nomGeneriqueModule, c.libelle, c.libelleGenerique);
}

// A null template, configuration or architecture gives an empty vector. Entries come in template
// order, and within each pair in the order GetModulesType lists the modules. The same module can
// appear once for each pair it matches.
std::vector<TChoixOffert> TListe::ChoixOfferts(const TListe* modele, const TConfig_Etendu* config)
{
    std::vector<TChoixOffert> offerts;
    if (modele == nullptr || config == nullptr || config->ArchiHard == nullptr)
        return offerts;
    const TArchiHard* archi = config->ArchiHard;
    const unsigned char type = modele->GetType();
    // A template names each module type many times over: its modules are looked up once.
    struct Modules {
        unsigned char type = 0;
        int n = 0;
        std::string noms[TArchiHard::NbModules];
    };
    std::vector<Modules> parType;
    const int nbModele = modele->GetNbElements();
    for (int i = 0; i < nbModele; ++i) {
        const TElement* e = modele->GetElement(i);
        if (e == nullptr)
            continue;
        const unsigned char t = e->GetTypeModule();
        const unsigned char p = e->GetPosition();
        // This is a linear search over the types met so far, so a template with 20 pairs of one
        // type calls GetModulesType once.
        auto trouve = std::find_if(parType.begin(), parType.end(), [t](const Modules& m) { return m.type == t; });
        if (trouve == parType.end()) {
            trouve = parType.emplace(parType.end());
            trouve->type = t;
            trouve->n = archi->GetModulesType(t, trouve->noms);
        }
        // The reference is taken after the only insertion for this pair, and nothing is added to
        // parType inside the inner loop, so vector growth cannot leave it dangling.
        const Modules& modules = *trouve;
        for (int j = 0; j < modules.n; ++j) {
            // Entries past the counted range would never be seen again (the first entry of
            // a pick list stands for no choice).
            if (static_cast<int>(offerts.size()) + 1 >= kMaxElements)
                return offerts;
            const std::string& nom = modules.noms[j];
            Connexion c;
            std::string nomUtilisateur, nomGenerique;
            unsigned char id = 0;
            // A name is tried as a power module first and as a keypad module only if that fails; a
            // name that is neither is passed over.
            if (const TModPui* m = archi->GetModPui(nom)) {
                if (!ConnexionPuissance(m, type, p, c))
                    continue;
                nomUtilisateur = m->GetUserName();
                nomGenerique = m->GetGenericName();
                id = m->GetIdentifiant();
            } else if (const TModCde* m = archi->GetModCde(nom)) {
                if (!ConnexionClavier(m, type, p, c))
                    continue;
                nomUtilisateur = m->GetUserName();
                nomGenerique = m->GetGenericName();
                id = m->GetIdentifiant();
            } else {
                continue;
            }
            TChoixOffert& o = offerts.emplace_back();
            o.typeModule = t;
            o.position = p;
            o.idModule = id;
            // The module shows its user name, or its generic name when none was given; the generic
            // name is kept separately either way.
            o.nomModule = nomUtilisateur.empty() ? nomGenerique : nomUtilisateur;
            o.nomGeneriqueModule = nomGenerique;
            // Only the shown label goes through LibelleAffiche; the generic label is stored as
            // found.
            o.libelle = LibelleAffiche(c.libelle, c.libelleGenerique);
            o.libelleGenerique = c.libelleGenerique;
        }
    }
    return offerts;
}

// ---------------------------------------------------------------------------------------
TListesElement::TListesElement(Component* owner, const std::string& name) : Component(owner, name) {}

// A reader is made for each call and freed on return. Lists read before a failure stay in place.
// Loading again into the same element fails at the file's first list, whose Id is already present.
bool TListesElement::ChargeListes(const std::string& chemin)
{
    auto lecteur = std::make_unique<TGestionLis>();
    return lecteur->ChargeFichierListes(this, chemin) == 255;
}

// The place only names the list; GetListeParId goes by the id stored here. A null from Create is
// passed on with nothing set, and the type is narrowed to a byte.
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
    return ModelFamily::Compte<TListe>(this, "Liste_", kMaxListes);
}

// Tries places 0 to 199 in order and returns the first list holding the id, so an id is found by a
// scan, not by its place.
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
    // Only status 5 from LitListes becomes 255. Statuses 3, 4 and 7 all come back as 4, so the
    // caller cannot tell them apart.
    return XmlLecture::LitFichierScelle(chemin, [&](xmlXPathContextPtr ctx) -> unsigned char {
        return LitListes(ctx, listes) == 5 ? 255 : 4;
    });
}

unsigned char TGestionLis::LitListes(xmlXPathContextPtr ctx, TListesElement* listes)
{
    XmlLecture::Requete r(ctx, "/Listes/Liste");
    // A query result that is not a node set gives 3 before any list is created.
    if (!r.EstEnsemble())
        return 3;
    for (int n = 0; n < r.Nombre(); ++n) {
        xmlNodePtr noeud = r.Noeud(n);
        int id = 0;
        // The Id is read as hex into an int; text that HexVersMot refuses gives 4.
        if (!HexVersMot(XmlLecture::Attribut(noeud, "Id"), &id))
            return 4;
        // Lists are found by their Id and only the first 200 places are ever looked at: a
        // repeated Id or a list past the limit would be silently unreachable, so the file
        // is refused instead.
        if (n >= TListesElement::kMaxListes || listes->GetListeParId(id) != nullptr)
            return 4;
        // Text other than the two known names, a missing attribute included, makes the list type
        // 2: outputs, keys and lamps.
        const unsigned char type = TypeListe(XmlLecture::Attribut(noeud, "Type"));
        if (listes->AjouteListe(n, id, type) == nullptr)
            return 4;
        // The list is looked up again by id rather than through AjouteListe's result. Only status
        // 7 stops the load; 6 (nothing found) keeps the list empty and goes on to the next one.
        if (LitElements(ctx, listes->GetListeParId(id)) == 7)
            return 7;
    }
    return 5;
}

unsigned char TGestionLis::LitElements(xmlXPathContextPtr ctx, TListe* liste)
{
    if (liste == nullptr)
        return 7;
    // Elements are matched by comparing the Id attribute with MotVersHex of the stored id, so this
    // text must equal the Id as written in the file. When it does not, nothing is found and the
    // list stays empty.
    XmlLecture::Requete r(ctx, "/Listes/Liste[@Id='" + MotVersHex(liste->GetId()) + "']/Element");
    if (!r.EstEnsemble())
        return 6;
    // Elements are numbered by their order in the file, and AjouteElement's result is not checked.
    for (int k = 0; k < r.Nombre(); ++k) {
        xmlNodePtr noeud = r.Noeud(k);
        unsigned char type = 0, position = 0;
        // Both attributes must parse as hex bytes. Status 7 goes back through LitListes, and
        // elements already added to this list stay.
        if (!HexVersOctet(XmlLecture::Attribut(noeud, "TypeModule"), &type))
            return 7;
        if (!HexVersOctet(XmlLecture::Attribut(noeud, "Position"), &position))
            return 7;
        liste->AjouteElement(k, type, position);
    }
    return 8;
}

// The match is exact, letter case included; anything else gives kAutres.
unsigned char TGestionLis::TypeListe(const std::string& texte)
{
    if (texte == "Digital_Input")
        return 0;
    if (texte == "Analog_Input")
        return 1;
    return 2;
}
