#include "Pl_Asservissement.h"

#include "IniFile.h"
#include "KorvaneTools.h"
#include "OriginCheck.h"

#include <string_view>
#include <fstream>
#include <iterator>

// Lamp position for "Led_" tokens; it needs the configuration's keypad modules, so it
// lives beside the root's interlock operations (Pl_ConfigAsserv.cpp). Answers -1 when the
// binding leads to no lamp.
int PositionVoyantAsserv(const TPl_Asservissement* asservissement, unsigned char module,
                         unsigned char position);

namespace {

const char kControle[] = "CONTROLE";
const char kInfo[] = "INFO_CONTROLE";
const char kErreur[] = "READING_ERROR";
const char kCreation[] = "Date de cr\xE9" "ation";
const char kHeure[] = "Heure de cr\xE9" "ation";
const char kCreateur[] = "Cr\xE9" "ateur";

bool Commence(const std::string& s, const char* prefixe)
{
    return s.rfind(prefixe, 0) == 0;
}

// Delphi-style trim: every control character and blank.
std::string TrimGauche(const std::string& s)
{
    size_t i = 0;
    while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ')
        ++i;
    return s.substr(i);
}

std::string Trim(const std::string& s)
{
    std::string r = TrimGauche(s);
    while (!r.empty() && static_cast<unsigned char>(r.back()) <= ' ')
        r.pop_back();
    return r;
}

// The integer after the first `n` characters; false when there is none.
bool IndiceApres(const std::string& s, size_t n, int* k)
{
    return s.size() > n && TIniFile::StrToInt(std::string_view(s).substr(n), k);
}

bool LitOctets(const std::string& path, std::string* bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Reads a definition file whose origin seal holds; false otherwise (never parsed then).
bool OuvreDefinition(const std::string& path, TIniFile* ini)
{
    std::string bytes;
    if (!LitOctets(path, &bytes))
        return false;
    // The seal is checked on the very bytes that are then parsed.
    if (!TOriginCheck::IsKorvaneText(bytes))
        return false;
    ini->Parse(bytes);
    return true;
}

// True when the numbered family runs past `capacite` entries.
bool FamilleTropLongue(const TIniFile& ini, const std::string& prefixe, int capacite)
{
    for (int n = 0; n <= capacite; ++n)
        if (!ini.ValueExists(kControle, prefixe + std::to_string(n)))
            return false;
    return true;
}

// Copies the bindings "<prefixe>0" .. of `depuis` into new children of `vers`.
template <class T>
void CopieLiaisons(TPl_Asservissement* vers, const TPl_Asservissement* depuis,
                   const std::string& prefixe, int nb)
{
    for (int i = 0; i < nb; ++i) {
        const std::string nom = prefixe + std::to_string(i);
        const T* b = depuis->Find<T>(nom);
        if (b == nullptr)
            continue;
        if (T* copie = Component::Create<T>(vers, nom))
            copie->Assign(b);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------
// Bindings

TAssInOut::TAssInOut(Component* owner, const std::string& name) : Component(owner, name) {}

void TAssInOut::Assign(const Component* source)
{
    const auto* s = dynamic_cast<const TAssInOut*>(source);
    if (s == nullptr || s == this)
        return;
    SetName(s->Name());
    Numero = s->Numero;
    IdListe = s->IdListe;
    Module = s->Module;
    Position = s->Position;
}

TAssMess::TAssMess(Component* owner, const std::string& name) : Component(owner, name) {}

void TAssMess::Assign(const Component* source)
{
    const auto* s = dynamic_cast<const TAssMess*>(source);
    if (s == nullptr || s == this)
        return;
    SetName(s->Name());
    Numero = s->Numero;
    Mess = s->Mess;
}

// ---------------------------------------------------------------------------------------
// Equations

TEquation::TEquation(TPl_Asservissement* asservissement, const TIniFile* fichier, int type,
                     const std::string& texte)
    : Asservissement(asservissement), Texte(texte), Fichier(fichier)
{
    if (type == InitEquation)
        VerifieInitEquation();
    else
        VerifieEquation();
    Fichier = nullptr;
}

void TEquation::Decoupe()
{
    Jetons.clear();
    std::string reste = Trim(Texte);
    for (;;) {
        const size_t pv = reste.find(';');
        if (pv == std::string::npos)
            break;
        Jetons.push_back(reste.substr(0, pv));
        reste = TrimGauche(reste.substr(pv + 1));
    }
    Jetons.push_back(reste);
    NbJetons = static_cast<int>(Jetons.size());
    TailleCompilee = 0;
}

std::string TEquation::ValeurCle(const std::string& cle, bool* existe) const
{
    std::string v = Fichier != nullptr ? Fichier->ReadString(kControle, cle, kErreur) : kErreur;
    *existe = v != kErreur;
    return v;
}

std::string TEquation::CleChargee(const std::string& jeton, size_t prefixe, int capacite) const
{
    // Families are loaded from index 0 up to the first missing key; an index past a gap
    // never gets a binding, a jump target or a table entry, so the compiler would emit
    // nothing (or a jump to the table's base) for it.
    int k = 0;
    if (Fichier == nullptr || !IndiceApres(jeton, prefixe, &k) || k < 0 || k >= capacite)
        return {};
    const std::string famille = jeton.substr(0, prefixe);
    for (int n = 0; n <= k; ++n)
        if (!Fichier->ValueExists(kControle, famille + std::to_string(n)))
            return {};
    return famille + std::to_string(k);
}

bool TEquation::SautValide(const std::string& jeton) const
{
    // The jump table holds MaxSauts targets; a token beyond it could never be loaded.
    const std::string cle = CleChargee(jeton, 5, TPl_Asservissement::MaxSauts);
    if (cle.empty())
        return false;
    const int v = Fichier->ReadInteger(kControle, cle, 256);
    return v >= 0 && v <= 255;
}

// A table token ("Def_3"): its entry must name an input and/or output that gets loaded.
bool TEquation::EntreeTable(const std::string& jeton, size_t prefixe, bool entree, bool sortie) const
{
    const std::string cle = CleChargee(jeton, prefixe, TPl_Asservissement::MaxTable);
    if (cle.empty())
        return false;
    bool existe = false;
    const std::string valeur = ValeurCle(cle, &existe);
    if (!existe)
        return false;
    if (!((entree && Commence(valeur, "Int_")) || (sortie && Commence(valeur, "Out_"))))
        return false;
    const std::string liaison = CleChargee(valeur, 4, TPl_Asservissement::MaxLiaisons);
    bool nommee = false;
    if (!liaison.empty())
        ValeurCle(liaison, &nommee);
    return nommee;
}

namespace {

// Table tokens: what their entry may name (an input, an output) and how many bytes they
// compile to.
struct JetonTable {
    std::string_view prefixe;
    bool entree;
    bool sortie;
    int taille;
};

constexpr JetonTable kJetonsTable[] = {
    {"Def_", false, true, 2},  {"Led_", true, false, 2}, {"Bts_", false, true, 2},
    {"Activ_", true, false, 2}, {"Mod_", true, true, 1},  {"Ana_", true, false, 2},
};

const JetonTable* TrouveJetonTable(const std::string& jeton)
{
    for (const JetonTable& t : kJetonsTable)
        if (jeton.compare(0, t.prefixe.size(), t.prefixe) == 0)
            return &t;
    return nullptr;
}

} // namespace

unsigned char TEquation::VerifieEquation()
{
    Valide = 0;
    Decoupe();
    if (NbJetons > MaxJetons)
        return 0;
    for (const std::string& j : Jetons) {
        bool ok = false;
        if (j.empty()) {
            TailleCompilee += 1;
        } else if (Commence(j, "Int_") || Commence(j, "Out_")) {
            const std::string cle = CleChargee(j, 4, TPl_Asservissement::MaxLiaisons);
            bool existe = false;
            const std::string v = cle.empty() ? std::string() : ValeurCle(cle, &existe);
            int mot = 0;
            ok = existe && HexVersMot(v, &mot);
            TailleCompilee += 2;
        } else if (Commence(j, "Saut_")) {
            ok = SautValide(j);
            TailleCompilee += 2;
        } else if (const JetonTable* t = TrouveJetonTable(j)) {
            ok = EntreeTable(j, t->prefixe.size(), t->entree, t->sortie);
            TailleCompilee += t->taille;
        } else if (Commence(j, "Mess_")) {
            const std::string cle = CleChargee(j, 5, TPl_Asservissement::MaxLiaisons);
            if (!cle.empty())
                ValeurCle(cle, &ok);
            TailleCompilee += 1;
        } else {
            int v = 0;
            ok = TIniFile::StrToInt(j, &v);
            TailleCompilee += 1;
        }
        if (!ok)
            return 0;
    }
    // The compiled bytes are counted by a one-byte index: a longer equation would wrap.
    if (TailleCompilee > MaxTaille)
        return 0;
    Valide = 1;
    return 1;
}

unsigned char TEquation::VerifieInitEquation()
{
    InitValide = 0;
    Decoupe();
    if (NbJetons > MaxJetons)
        return 0;
    for (const std::string& j : Jetons) {
        bool ok = false;
        if (j.empty()) {
            TailleCompilee += 1;
        } else if (Commence(j, "Saut_")) {
            ok = SautValide(j);
            TailleCompilee += 2;
        } else {
            int v = 0;
            ok = TIniFile::StrToInt(j, &v);
            TailleCompilee += 1;
        }
        if (!ok)
            return 0;
    }
    if (TailleCompilee > MaxTaille)
        return 0;
    InitValide = 1;
    return 1;
}

void TEquation::Copie(const TEquation& source)
{
    if (&source == this)
        return;
    Valide = source.Valide;
    InitValide = source.InitValide;
    NbJetons = source.NbJetons;
    Jetons = source.Jetons;
    Texte = source.Texte;
    Fichier = source.Fichier;
    TailleCompilee = source.TailleCompilee;
}

unsigned char TEquation::CompileEquation(const TEquation* equation, int base, unsigned char* buffer)
{
    return equation != nullptr ? equation->CompileEquation(base, buffer) : 0;
}

unsigned char TEquation::CompileEquation(int base, unsigned char* buffer) const
{
    const TPl_Asservissement* a = Asservissement;
    unsigned char i = 0;
    auto ecrit = [&](unsigned char place, int valeur) {
        buffer[place] = static_cast<unsigned char>(valeur & 0xFF);
    };
    // Module at i and (position + decalage) at i + 1, each only when bound.
    auto liaison = [&](const TAssInOut* b, int decalage) {
        if (b != nullptr && b->Module != TAssInOut::NonLie)
            ecrit(i, b->Module);
        if (b != nullptr && b->Position != TAssInOut::NonLie)
            ecrit(static_cast<unsigned char>(i + 1), b->Position + decalage);
        i = static_cast<unsigned char>(i + 2);
    };
    // The binding named by a table entry ("Int_3" / "Out_3"); null when there is none.
    auto parTable = [&](const std::array<std::string, TPl_Asservissement::MaxTable>& table,
                        const std::string& jeton, size_t prefixe) -> const TAssInOut* {
        int k = 0;
        if (a == nullptr || !IndiceApres(jeton, prefixe, &k) || k < 0
            || k >= TPl_Asservissement::MaxTable)
            return nullptr;
        const std::string& entree = table[static_cast<size_t>(k)];
        int j = 0;
        if (!IndiceApres(entree, 4, &j))
            return nullptr;
        if (Commence(entree, "Int_"))
            return a->GetAssInOut(1, j);
        if (Commence(entree, "Out_"))
            return a->GetAssInOut(0, j);
        return nullptr;
    };

    for (int t = 0; t < NbJetons && t < static_cast<int>(Jetons.size()); ++t) {
        const std::string& j = Jetons[static_cast<size_t>(t)];
        int v = 0;
        if (TIniFile::StrToInt(j, &v)) {
            ecrit(i, v);
            i = static_cast<unsigned char>(i + 1);
            continue;
        }
        int k = -1;
        if (Commence(j, "Int_")) {
            IndiceApres(j, 4, &k);
            liaison(a != nullptr ? a->GetAssInOut(1, k) : nullptr, 64);
        } else if (Commence(j, "Out_")) {
            IndiceApres(j, 4, &k);
            liaison(a != nullptr ? a->GetAssInOut(0, k) : nullptr, 0);
        } else if (Commence(j, "Mess_")) {
            IndiceApres(j, 5, &k);
            const TAssMess* m = a != nullptr ? a->GetAssMess(k) : nullptr;
            if (m != nullptr && m->Mess != 255)
                ecrit(i, m->Mess);
            i = static_cast<unsigned char>(i + 1);
        } else if (Commence(j, "Saut_")) {
            int cible = 0;
            if (a != nullptr && IndiceApres(j, 5, &k) && k >= 0 && k < TPl_Asservissement::MaxSauts)
                cible = a->Sauts[static_cast<size_t>(k)];
            const int valeur = base + cible;
            ecrit(i, valeur >> 8);
            ecrit(static_cast<unsigned char>(i + 1), valeur);
            i = static_cast<unsigned char>(i + 2);
        } else if (Commence(j, "Def_")) {
            liaison(a != nullptr ? parTable(a->Def, j, 4) : nullptr, 32);
        } else if (Commence(j, "Led_")) {
            const TAssInOut* b = a != nullptr ? parTable(a->Led, j, 4) : nullptr;
            if (b != nullptr && b->Module != TAssInOut::NonLie && b->Position != TAssInOut::NonLie) {
                const int voyant = PositionVoyantAsserv(a, b->Module, b->Position);
                if (voyant >= 0) {
                    ecrit(i, b->Module);
                    ecrit(static_cast<unsigned char>(i + 1), voyant);
                }
            }
            i = static_cast<unsigned char>(i + 2);
        } else if (Commence(j, "Bts_")) {
            liaison(a != nullptr ? parTable(a->Bts, j, 4) : nullptr, 96);
        } else if (Commence(j, "Mod_")) {
            const TAssInOut* b = a != nullptr ? parTable(a->Mod, j, 4) : nullptr;
            if (b != nullptr && b->Module != TAssInOut::NonLie)
                ecrit(i, b->Module);
            i = static_cast<unsigned char>(i + 1);
        } else if (Commence(j, "Ana_")) {
            liaison(a != nullptr ? parTable(a->Ana, j, 4) : nullptr, 0);
        } else {
            // The check lets nothing else through: what is left is an "Activ_" token.
            liaison(a != nullptr ? parTable(a->Activ, j, 6) : nullptr, 128);
        }
    }
    return i;
}

// ---------------------------------------------------------------------------------------
// Interlock

TPl_Asservissement::TPl_Asservissement(Component* owner, const std::string& name)
    : Component(owner, name)
{
}

TPl_Asservissement::~TPl_Asservissement()
{
    LibereEquations();
}

void TPl_Asservissement::LibereEquations()
{
    for (auto& e : Equations) {
        delete e;
        e = nullptr;
    }
    for (auto& e : InitEquations) {
        delete e;
        e = nullptr;
    }
}

TAssInOut* TPl_Asservissement::AjouteAssInOut(int entree, int numero, int idListe, int module,
                                              int position)
{
    const std::string nom = (entree != 0 ? "AssInput_" : "AssOutput_") + std::to_string(numero);
    auto* b = Component::Create<TAssInOut>(this, nom);
    if (b == nullptr)
        return nullptr;
    b->SetNumero(numero);
    b->SetIdListe(idListe);
    b->SetModule(module);
    b->SetPosition(position);
    return b;
}

TAssInOut* TPl_Asservissement::GetAssInOut(int entree, int numero) const
{
    const int nb = entree != 0 ? NbEntrees : NbSorties;
    const std::string prefixe = entree != 0 ? "AssInput_" : "AssOutput_";
    for (int i = 0; i < nb; ++i) {
        auto* b = Find<TAssInOut>(prefixe + std::to_string(i));
        if (b != nullptr && b->Numero == numero)
            return b;
    }
    return nullptr;
}

TAssMess* TPl_Asservissement::AjouteAssMess(int numero, int mess)
{
    auto* m = Component::Create<TAssMess>(this, "AssMess_" + std::to_string(numero));
    if (m == nullptr)
        return nullptr;
    m->SetNumero(numero);
    m->SetMess(mess);
    return m;
}

TAssMess* TPl_Asservissement::GetAssMess(int numero) const
{
    for (int i = 0; i < NbMessages; ++i) {
        auto* m = Find<TAssMess>("AssMess_" + std::to_string(i));
        if (m != nullptr && m->Numero == numero)
            return m;
    }
    return nullptr;
}

int TPl_Asservissement::GetTailleEquations() const
{
    int total = 0;
    for (int n = 0; n < NbEquations && n < MaxEquations; ++n)
        if (Equations[static_cast<size_t>(n)] != nullptr)
            total += Equations[static_cast<size_t>(n)]->TailleCompilee;
    return total;
}

bool TPl_Asservissement::EstFichierAssValide(const std::string& path)
{
    TIniFile ini;
    return OuvreDefinition(path, &ini) && EstDefinitionValide(ini);
}

bool TPl_Asservissement::EstDefinitionValide(const TIniFile& ini)
{
    if (!ini.SectionExists(kControle))
        return false;
    for (const char* cle : {kCreation, kHeure, kCreateur, "Version", "Identifiant"})
        if (ini.ReadString(kInfo, cle, kErreur) == kErreur)
            return false;
    for (char c : ini.ReadString(kInfo, "Identifiant", kErreur))
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;

    // Families longer than the model holds would be cut short when loaded.
    const std::pair<const char*, int> familles[] = {
        {"Int_", MaxLiaisons}, {"Out_", MaxLiaisons}, {"Mess_", MaxLiaisons},
        {"Saut_", MaxSauts},   {"Equation_", MaxEquations}, {"Init_Equation_", MaxEquations},
        {"Def_", MaxTable},    {"Led_", MaxTable},    {"Activ_", MaxTable},
        {"Bts_", MaxTable},    {"Mod_", MaxTable},    {"Ana_", MaxTable},
    };
    for (const auto& [prefixe, capacite] : familles)
        if (FamilleTropLongue(ini, prefixe, capacite))
            return false;

    int j = 0;
    for (;; ++j) {
        const auto texte = ini.Value(kControle, "Equation_" + std::to_string(j));
        if (!texte)
            break;
        const TEquation equation(this, &ini, TEquation::Equation, *texte);
        const TEquation init(this, &ini, TEquation::InitEquation,
                             ini.ReadString(kControle, "Init_Equation_" + std::to_string(j), ""));
        if (equation.Valide != 1 || init.InitValide != 1
            || equation.TailleCompilee != init.TailleCompilee)
            return false;
    }
    return j > 0;
}

bool TPl_Asservissement::ChargeFichierAss(const std::string& path, int langue)
{
    TIniFile ini;
    if (!OuvreDefinition(path, &ini) || !EstDefinitionValide(ini))
        return false;
    return Charge(ini, langue);
}

bool TPl_Asservissement::Charge(const TIniFile& ini, int langue)
{
    int id = 0;
    if (!HexVersMot(ini.ReadString(kInfo, "Identifiant", ""), &id))
        return false;
    Identifiant = static_cast<unsigned int>(id);
    DateCreation = ini.ReadString(kInfo, kCreation, " ");
    HeureCreation = ini.ReadString(kInfo, kHeure, " ");
    Createur = ini.ReadString(kInfo, kCreateur, " ");
    Version = ini.ReadString(kInfo, "Version", " ");

    const char* cleLangue = "French";
    switch (langue) {
    case 1: cleLangue = "English"; break;
    case 2: cleLangue = "German"; break;
    case 3: cleLangue = "Italian"; break;
    case 4: cleLangue = "Spanish"; break;
    default: break;
    }
    Description = ini.ReadString("DESCRIPTION", cleLangue, "");
    Titre = ini.ReadString("TITRE", cleLangue, "No Title");

    auto cle = [](const char* prefixe, int n) { return std::string(prefixe) + std::to_string(n); };

    for (int n = 0; n < MaxLiaisons; ++n) {
        const auto v = ini.Value(kControle, cle("Int_", n));
        if (!v)
            break;
        int liste = 0;
        HexVersMot(*v, &liste);
        if (AjouteAssInOut(1, n, liste, 255, 255) == nullptr)
            return false;
        NbEntrees = n + 1;
    }
    for (int n = 0; n < MaxLiaisons; ++n) {
        const auto v = ini.Value(kControle, cle("Out_", n));
        if (!v)
            break;
        int liste = 0;
        HexVersMot(*v, &liste);
        if (AjouteAssInOut(0, n, liste, 255, 255) == nullptr)
            return false;
        NbSorties = n + 1;
    }
    for (int n = 0; n < MaxLiaisons; ++n) {
        if (!ini.ValueExists(kControle, cle("Mess_", n)))
            break;
        if (AjouteAssMess(n, 255) == nullptr)
            return false;
        NbMessages = n + 1;
    }
    for (int n = 0; n < MaxSauts; ++n) {
        if (!ini.ValueExists(kControle, cle("Saut_", n)))
            break;
        Sauts[static_cast<size_t>(n)] = ini.ReadInteger(kControle, cle("Saut_", n), 0);
        NbSauts = n + 1;
    }
    for (int n = 0; n < MaxEquations; ++n) {
        const auto v = ini.Value(kControle, cle("Equation_", n));
        if (!v)
            break;
        delete Equations[static_cast<size_t>(n)];
        Equations[static_cast<size_t>(n)] = new TEquation(this, &ini, TEquation::Equation, *v);
        NbEquations = n + 1;
    }
    for (int n = 0; n < MaxEquations; ++n) {
        const auto v = ini.Value(kControle, cle("Init_Equation_", n));
        if (!v)
            break;
        delete InitEquations[static_cast<size_t>(n)];
        InitEquations[static_cast<size_t>(n)] = new TEquation(this, &ini, TEquation::InitEquation, *v);
        NbInitEquations = n + 1;
    }
    struct Table {
        const char* prefixe;
        int* nombre;
        std::array<std::string, MaxTable>* entrees;
    };
    const Table tables[] = {
        {"Def_", &NbDef, &Def}, {"Led_", &NbLed, &Led}, {"Activ_", &NbActiv, &Activ},
        {"Bts_", &NbBts, &Bts}, {"Mod_", &NbMod, &Mod}, {"Ana_", &NbAna, &Ana},
    };
    for (const Table& t : tables)
        for (int n = 0; n < MaxTable; ++n) {
            const auto v = ini.Value(kControle, cle(t.prefixe, n));
            if (!v)
                break;
            (*t.entrees)[static_cast<size_t>(n)] = *v;
            *t.nombre = n + 1;
        }
    return true;
}

void TPl_Asservissement::Assign(const Component* source)
{
    const auto* s = dynamic_cast<const TPl_Asservissement*>(source);
    if (s == nullptr || s == this)
        return;
    Identifiant = s->Identifiant;
    Description = s->Description;
    DateCreation = s->DateCreation;
    HeureCreation = s->HeureCreation;
    Createur = s->Createur;
    Version = s->Version;
    Titre = s->Titre;
    TexteChoix = s->TexteChoix;

    NbEntrees = s->NbEntrees;
    CopieLiaisons<TAssInOut>(this, s, "AssInput_", NbEntrees);
    NbSorties = s->NbSorties;
    CopieLiaisons<TAssInOut>(this, s, "AssOutput_", NbSorties);
    NbMessages = s->NbMessages;
    CopieLiaisons<TAssMess>(this, s, "AssMess_", NbMessages);

    auto copieEquations = [&](const std::array<TEquation*, MaxEquations>& depuis,
                              std::array<TEquation*, MaxEquations>& vers, int nb, int type) {
        for (int n = 0; n < nb && n < MaxEquations; ++n) {
            const TEquation* e = depuis[static_cast<size_t>(n)];
            if (e == nullptr)
                continue;
            auto* copie = new TEquation(this, nullptr, type, "");
            copie->Copie(*e);
            delete vers[static_cast<size_t>(n)];
            vers[static_cast<size_t>(n)] = copie;
        }
    };
    NbEquations = s->NbEquations;
    copieEquations(s->Equations, Equations, NbEquations, TEquation::Equation);
    NbInitEquations = s->NbInitEquations;
    copieEquations(s->InitEquations, InitEquations, NbInitEquations, TEquation::InitEquation);

    NomFichier = s->NomFichier;
    IndexArbre = s->IndexArbre;
    UserName = s->UserName;

    NbSauts = s->NbSauts;
    for (int n = 0; n < NbSauts && n < MaxSauts; ++n)
        Sauts[static_cast<size_t>(n)] = s->Sauts[static_cast<size_t>(n)];

    NbDef = s->NbDef;
    Def = s->Def;
    NbLed = s->NbLed;
    Led = s->Led;
    NbActiv = s->NbActiv;
    Activ = s->Activ;
    NbBts = s->NbBts;
    Bts = s->Bts;
    NbMod = s->NbMod;
    Mod = s->Mod;
    NbAna = s->NbAna;
    Ana = s->Ana;
}
