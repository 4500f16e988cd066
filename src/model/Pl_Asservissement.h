// Interlocks: the maker's definition (".ass" INI file) of a small program that ties inputs
// to outputs, the user's bindings of its items to real module inputs, outputs and
// messages, and the compiler that turns its equations into the master module's bytes.
#pragma once

#include "Component.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ILoadProgress;
class TIniFile;
class TPl_Asservissement;

// One input or output binding, "AssInput_<n>" or "AssOutput_<n>".
class TAssInOut : public Component {
public:
    TAssInOut(Component* owner, const std::string& name);

    // Copies the component name, Numero, IdListe, Module and Position of another
    // TAssInOut; any other source changes nothing.
    void Assign(const Component* source);

    void SetNumero(int v) { Numero = static_cast<unsigned char>(v); }
    unsigned char GetNumero() const { return Numero; }
    void SetIdListe(int v) { IdListe = v; }
    int GetIdListe() const { return IdListe; }
    void SetModule(int v) { Module = static_cast<unsigned char>(v); }
    unsigned char GetModule() const { return Module; }
    void SetPosition(int v) { Position = static_cast<unsigned char>(v); }
    unsigned char GetPosition() const { return Position; }

    static constexpr unsigned char NonLie = 255; // not bound

    unsigned char Numero = 0;
    int IdListe = 0;            // selection list whose elements may be bound here
    unsigned char Module = 255; // bus identifier of the bound module
    unsigned char Position = 255;
};

// One message binding, "AssMess_<n>".
class TAssMess : public Component {
public:
    TAssMess(Component* owner, const std::string& name);

    void Assign(const Component* source);

    void SetNumero(int v) { Numero = static_cast<unsigned char>(v); }
    unsigned char GetNumero() const { return Numero; }
    void SetMess(int v) { Mess = static_cast<unsigned char>(v); }
    unsigned char GetMess() const { return Mess; }

    unsigned char Numero = 0;
    unsigned char Mess = 255; // 255 = none
};

// What a definition's loader takes from its "CONTROLE" section, read once: each numbered
// family ("Int_0", "Int_1" ...) from 0 up to its first missing key, values as written. The
// check works from the same record as the loader, so it accepts a token only when the key
// the token spells is one that gets loaded.
class TClesControle {
public:
    enum Famille {
        Int, Out, Mess, Saut, Equation, InitEquation, Def, Led, Activ, Bts, Mod, Ana, NbFamilles
    };

    TClesControle() = default; // nothing loaded: every token naming a key is refused
    explicit TClesControle(const TIniFile& ini);

    // The family's values in key order, at most its capacity.
    const std::vector<std::string>& Valeurs(Famille f) const { return valeurs_[f]; }
    // True when a family runs past what the model holds, so the definition would be cut.
    bool TropLongue() const { return tropLongue_; }
    // The value of the key spelled by `cle` ("Out_1", never "Out_01" nor "Out_+1") when the
    // loader takes that key; null otherwise or when `cle` is not of that family.
    const std::string* Valeur(Famille f, std::string_view cle) const;

private:
    std::array<std::vector<std::string>, NbFamilles> valeurs_;
    bool tropLongue_ = false;
};

// One equation or init equation of an interlock: its tokens, what each of them names, its
// check and its compiled length. Owned by its interlock.
class TEquation {
public:
    static constexpr int Equation = 0;
    static constexpr int InitEquation = 1;
    static constexpr int MaxJetons = 255;
    static constexpr int MaxTaille = 255; // the compiler's output index is one byte

    // What a token names, as the compiler reads it; `numero` is the number after the
    // prefix (-1 when there is none), or the value of a constant. Anything the compiler
    // does not recognise it reads as an "Activ_" token (`Autre`); the check refuses it.
    enum class Sorte : unsigned char {
        Constante, Entree, Sortie, Message, Saut, Def, Led, Bts, Mod, Ana, Activ, Autre
    };
    struct Lien {
        Sorte sorte = Sorte::Autre;
        int numero = -1;
    };

    // Splits the text and runs the check of the kind at once, against the keys of the
    // definition being read (null: none, so only constants pass).
    TEquation(TPl_Asservissement* asservissement, const TClesControle* cles, int type,
              const std::string& texte);

    TEquation(const TEquation&) = delete;
    TEquation& operator=(const TEquation&) = delete;

    unsigned char VerifieEquation(const TClesControle* cles);
    unsigned char VerifieInitEquation(const TClesControle* cles);
    int GetTailleCompilee() const { return TailleCompilee; }
    int NbJetons() const { return static_cast<int>(Jetons.size()); }

    // Copies everything but the owning interlock.
    void Copie(const TEquation& source);

    // Writes the equation's bytes into `buffer` (256 bytes) for an equation table whose
    // first byte of this equation sits at `base`; places of unbound items keep their
    // previous contents. Answers the number of places taken.
    unsigned char CompileEquation(int base, unsigned char* buffer) const;
    static unsigned char CompileEquation(const TEquation* equation, int base, unsigned char* buffer);

    unsigned char Valide = 0;
    unsigned char InitValide = 0;
    TPl_Asservissement* Asservissement = nullptr;
    std::vector<std::string> Jetons;
    std::vector<Lien> Liens; // one per token
    std::string Texte;
    int TailleCompilee = 0;

private:
    void Decoupe();
    bool JetonValide(size_t t, const TClesControle& cles, bool init);
};

class TPl_Asservissement : public Component {
public:
    static constexpr int MaxEquations = 255;
    static constexpr int MaxSauts = 300;
    static constexpr int MaxTable = 30;
    static constexpr int MaxLiaisons = 256; // a binding's number is one byte

    TPl_Asservissement(Component* owner, const std::string& name);
    ~TPl_Asservissement() override;

    // True when the file comes from the maker (origin seal) and is a usable definition.
    bool EstFichierAssValide(const std::string& path);

    // Fills this (empty) interlock from a definition file; language 1 English, 2 German,
    // 3 Italian, 4 Spanish, anything else French. False leaves a partly filled interlock
    // that the caller frees.
    bool ChargeFichierAss(const std::string& path, int langue);

    // Copies another interlock into this new one (bindings, equations re-pointed at this
    // interlock, tables); a source of another class changes nothing. The component name
    // is not copied.
    void Assign(const Component* source);

    const std::string& GetNomFichier() const { return NomFichier; }
    void SetNomFichier(const std::string& v) { NomFichier = v; }
    const std::string& GetUserName() const { return UserName; }
    void SetUserName(const std::string& v) { UserName = v; }
    int GetIndexArbre() const { return IndexArbre; }
    void SetIndexArbre(int v) { IndexArbre = v; }

    // Sum of the compiled lengths of the equations (init equations not counted).
    int GetTailleEquations() const;

    // Binding children; the counts NbEntrees, NbSorties, NbMessages are the caller's.
    // Null when the name is already taken.
    TAssInOut* AjouteAssInOut(int entree, int numero, int idListe, int module, int position);
    TAssInOut* GetAssInOut(int entree, int numero) const;
    TAssMess* AjouteAssMess(int numero, int mess);
    TAssMess* GetAssMess(int numero) const;

    unsigned int Identifiant = 0;
    std::string Description;
    std::string DateCreation;
    std::string HeureCreation;
    std::string Createur;
    std::string Version;
    int NbEntrees = 0;
    int NbSorties = 0;
    int NbMessages = 0;
    int NbEquations = 0;
    std::array<std::unique_ptr<TEquation>, MaxEquations> Equations;
    int NbInitEquations = 0;
    std::array<std::unique_ptr<TEquation>, MaxEquations> InitEquations;
    int NbSauts = 0;
    std::array<int, MaxSauts> Sauts{};
    int NbDef = 0;
    std::array<std::string, MaxTable> Def;
    int NbLed = 0;
    std::array<std::string, MaxTable> Led;
    int NbActiv = 0;
    std::array<std::string, MaxTable> Activ;
    int NbBts = 0;
    std::array<std::string, MaxTable> Bts;
    int NbMod = 0;
    std::array<std::string, MaxTable> Mod;
    int NbAna = 0;
    std::array<std::string, MaxTable> Ana;
    std::string Titre;
    std::string TexteChoix;

private:
    bool EstDefinitionValide(const TIniFile& ini, const TClesControle& cles);
    bool Charge(const TIniFile& ini, const TClesControle& cles, int langue);

    int IndexArbre = 0;
    std::string NomFichier;
    std::string UserName;
};

// One node of the interlock library's tree: a marked folder or a loaded definition. Nodes
// are kept in display (depth-first) order, so a node's place in the list is its absolute
// index and a parent always comes before its children.
struct TNoeudAsserv {
    std::string Libelle;  // folder name, or the definition's Titre
    int Parent = -1;      // absolute index of the parent node, -1 at the top level
    bool Dossier = false; // true for a folder node
};

// The interlock library: every usable definition found under a folder, as children
// "ASSERV_0" ... in loading order, and the tree shown by the interlock chooser.
class TListeAsservissements : public Component {
public:
    static constexpr const char* Marqueur = "korvane.dga";

    TListeAsservissements(Component* owner, const std::string& name);

    // (Re)loads the library from `repertoire`. Only its sub-folders holding the marker
    // file count (at any depth, an unmarked folder hides everything below it); folders
    // whose name has a dot are skipped; in a marked folder sub-folders come first, then
    // its "*.ass" files, each level in sorted name order. After each definition loaded,
    // `fenetre` (when given) is told `etape` and the number loaded so far.
    void ChargeBibliotheque(const std::string& repertoire, int langue,
                            ILoadProgress* fenetre, int etape);

    const std::string& GetRepertoire() const { return Repertoire; }
    TPl_Asservissement* GetAsservissementParId(int identifiant) const;
    TPl_Asservissement* GetAsservissementParIndex(int index) const;

    // Frees every definition, highest number first.
    void Vide();

    std::string Repertoire;
    unsigned int NbAsservissements = 0;
    unsigned char Langue = 0;
    ILoadProgress* FenetreProgression = nullptr;
    unsigned char EtapeProgression = 0;
    std::vector<TNoeudAsserv> Noeuds; // the tree after the last scan

private:
    // The folders and definition files met so far in a scan, by device and inode.
    struct Parcours;
    // Adds the marked sub-folders of `chemin` under `noeud` (-1: top level), each scanned
    // in turn, then, when `definitions`, the folder's own definitions.
    void ScanneDossier(int noeud, const std::string& chemin, Parcours& parcours, bool definitions);
};
