// Selection lists: the templates of "datas\InOut.xml" (which module types and positions an
// editor may offer) and the pick lists expanded from them against a configuration.
#pragma once

#include "Component.h"

#include <libxml/xpath.h>

#include <string>
#include <vector>

class TConfig_Etendu;

// One entry: a template pair (module type, position), or a pick-list entry that also names
// the module and the connection.
class TElement : public Component {
public:
    TElement(Component* owner, const std::string& name);

    void SetTypeModule(int v) { TypeModule = static_cast<unsigned char>(v); }
    unsigned char GetTypeModule() const { return TypeModule; }
    void SetPosition(int v) { Position = static_cast<unsigned char>(v); }
    unsigned char GetPosition() const { return Position; }
    void SetIdModule(int v) { IdModule = static_cast<unsigned char>(v); }
    unsigned char GetIdModule() const { return IdModule; }
    void SetNomModule(const std::string& v) { NomModule = v; }
    std::string GetNomModule() const { return NomModule; }
    void SetNomGeneriqueModule(const std::string& v) { NomGeneriqueModule = v; }
    std::string GetNomGeneriqueModule() const { return NomGeneriqueModule; }
    void SetLibelle(const std::string& v) { Libelle = v; }
    std::string GetLibelle() const { return Libelle; }
    void SetLibelleGenerique(const std::string& v) { LibelleGenerique = v; }
    std::string GetLibelleGenerique() const { return LibelleGenerique; }

private:
    unsigned char TypeModule = 0;
    unsigned char Position = 0;
    unsigned char IdModule = 0;
    std::string NomModule;
    std::string NomGeneriqueModule;
    std::string Libelle;
    std::string LibelleGenerique;
};

// An entry a configuration offers for a template pair: the connection and what it shows.
struct TChoixOffert {
    unsigned char typeModule = 0;
    unsigned char position = 0;
    unsigned char idModule = 0;
    std::string nomModule;
    std::string nomGeneriqueModule;
    std::string libelle;
    std::string libelleGenerique;
};

// A list: a template read from the file, or a pick list an editor fills.
class TListe : public Component {
public:
    static constexpr int kMaxElements = 500;   // "Element_" 0 to 499 are counted

    // Kinds of list.
    static constexpr unsigned char kEntreesLogiques = 0;
    static constexpr unsigned char kEntreesAnalogiques = 1;
    static constexpr unsigned char kAutres = 2;     // outputs, keys and lamps

    explicit TListe(Component* owner, const std::string& name = {});

    void SetId(int v) { Id = v; }
    int GetId() const { return Id; }
    void SetType(int v) { Type = static_cast<unsigned char>(v); }
    unsigned char GetType() const { return Type; }

    // Creates "Element_<numero>"; null when that number is already taken.
    TElement* AjouteElement(int numero, int typeModule, int position);
    TElement* AjouteElementComplet(int numero, int typeModule, int position, int idModule,
                                   const std::string& nomModule,
                                   const std::string& nomGeneriqueModule,
                                   const std::string& libelle,
                                   const std::string& libelleGenerique);
    int GetNbElements() const;
    TElement* GetElement(int numero) const;

    // One line per element in number order: the label alone for the no-choice entry
    // (IdModule 255), otherwise label "/" module name.
    std::vector<std::string> GetLibellesElements() const;

    void VideElements();

    // Number of the first element standing for this module and position; -1 when none does.
    int NumeroElement(unsigned char idModule, unsigned char position) const;

    // Expands the template against the configuration into the destination, which must be
    // empty: first an entry standing for no choice, then one entry per connection of the
    // configuration that matches a template pair and is in use (keys and lamps always).
    static void RemplitListeChoix(const TListe* modele, const TConfig_Etendu* config,
                                  TListe* destination, const std::string& premier);
    // The entries RemplitListeChoix writes after the one standing for no choice, in its
    // order, without building a list: for callers that expand one template for many rows.
    static std::vector<TChoixOffert> ChoixOfferts(const TListe* modele, const TConfig_Etendu* config);

private:
    int Id = 0;
    unsigned char Type = 0;
};

// The templates of the selection-list file, "Liste_0", "Liste_1", ... in file order.
class TListesElement : public Component {
public:
    static constexpr int kMaxListes = 200;

    explicit TListesElement(Component* owner = nullptr, const std::string& name = {});

    // True when the file was read whole (reader status 255).
    bool ChargeListes(const std::string& chemin);

    TListe* AjouteListe(int place, int id, int type);
    int GetNbListes() const;
    TListe* GetListeParId(int id) const;
};

// Reader of the selection-list file; no state, made for one load.
class TGestionLis {
public:
    // 255 read; 0 seal refused or file not parsed; 1 no root element; 2 no XPath context;
    // 4 reading a list failed.
    unsigned char ChargeFichierListes(TListesElement* listes, const std::string& chemin);

    // 5 read; 3 the query failed; 4 a list's Id is malformed, repeated or one list too many;
    // 7 reading the elements of a list failed.
    unsigned char LitListes(xmlXPathContextPtr ctx, TListesElement* listes);

    // 8 read; 6 nothing found; 7 an element is malformed.
    unsigned char LitElements(xmlXPathContextPtr ctx, TListe* liste);

    static unsigned char TypeListe(const std::string& texte);
};
