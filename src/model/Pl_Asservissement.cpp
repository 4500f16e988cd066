/*
 * Loads and checks interlock definition files and compiles their equations into bytes. A
 * definition is read as raw bytes, kept only when its origin seal holds, and parsed into a
 * TIniFile. TClesControle then collects the CONTROLE keys family by family ("Int_0", "Int_1", ...)
 * into vectors, and maps a key name back to its value. TEquation splits equation text on ';',
 * checks each token against those keys while counting the bytes it will compile to, and later
 * writes those bytes using its interlock's bindings. TPl_Asservissement checks a whole definition
 * before Charge builds the binding children, jumps, equations and tables from it; Assign
 * duplicates all of that.
 */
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

// Section and key names used by the definition file. kErreur is passed as the default to
// ReadString, so a key that is absent comes back as kErreur; Lue treats that value as unread.
const char kControle[] = "CONTROLE";
const char kInfo[] = "INFO_CONTROLE";
const char kErreur[] = "READING_ERROR";
const char kCreation[] = "Date de cr\xE9" "ation";
const char kHeure[] = "Heure de cr\xE9" "ation";
const char kCreateur[] = "Cr\xE9" "ateur";

// rfind starting at position 0 can only match at the start, so this is a prefix test. Unlike
// Component names, the comparison is case-sensitive.
bool Commence(const std::string& s, const char* prefixe)
{
    return s.rfind(prefixe, 0) == 0;
}

// Delphi-style trim: every control character and blank.
std::string TrimGauche(const std::string& s)
{
    // Bytes are compared as unsigned, so characters above 127 are kept rather than being read as
    // negative and trimmed away.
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
    // The length guard means the parser is called only when something follows the first n
    // characters: "Int_12" with n = 4 gives 12, while "Int_" alone answers false.
    return s.size() > n && TIniFile::StrToInt(std::string_view(s).substr(n), k);
}

bool LitOctets(const std::string& path, std::string* bytes)
{
    // Binary mode keeps the bytes exactly as stored, so the seal check and the parser see
    // identical input.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching end of file sets eof and fail but not bad, so only a real read error makes this
    // false.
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
    // Parsing happens only after the seal check, so a rejected file never reaches the ini object.
    ini->Parse(bytes);
    return true;
}

// Copies the bindings "<prefixe>0" .. of `depuis` into new children of `vers`.
template <class T>
void CopieLiaisons(TPl_Asservissement* vers, const TPl_Asservissement* depuis,
                   const std::string& prefixe, int nb)
{
    // Bindings are found by name index 0..nb-1 and each copy keeps the source's name, so gaps in
    // the source stay gaps. If vers already has a child of that name, Create refuses and no copy
    // is made for it.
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
    // SetName is refused when a sibling already holds the name; its result is ignored, so the
    // fields below are copied either way.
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
// Keys of a definition

namespace {

// A family's key prefix and the most values the model can hold for it.
struct DescFamille {
    std::string_view prefixe;
    int capacite;
};

// In the order of TClesControle::Famille.
constexpr DescFamille kFamilles[TClesControle::NbFamilles] = {
    {"Int_", TPl_Asservissement::MaxLiaisons},  {"Out_", TPl_Asservissement::MaxLiaisons},
    {"Mess_", TPl_Asservissement::MaxLiaisons}, {"Saut_", TPl_Asservissement::MaxSauts},
    {"Equation_", TPl_Asservissement::MaxEquations},
    {"Init_Equation_", TPl_Asservissement::MaxEquations},
    {"Def_", TPl_Asservissement::MaxTable},     {"Led_", TPl_Asservissement::MaxTable},
    {"Activ_", TPl_Asservissement::MaxTable},   {"Bts_", TPl_Asservissement::MaxTable},
    {"Mod_", TPl_Asservissement::MaxTable},     {"Ana_", TPl_Asservissement::MaxTable},
};

// A key value the check may use: present, and not the reader's default for a missing key.
bool Lue(const std::string* valeur)
{
    return valeur != nullptr && *valeur != kErreur;
}

} // namespace

// Each family is read as prefix0, prefix1, ... up to the first missing key, so a gap ends the
// family: with Int_0, Int_1 and Int_3 present, only two values are kept. If a key exists at index
// capacite (one beyond the limit), tropLongue_ is set and the values already read stay capped at
// capacite.
TClesControle::TClesControle(const TIniFile& ini)
{
    for (int f = 0; f < NbFamilles; ++f) {
        const DescFamille& d = kFamilles[f];
        std::string cle(d.prefixe);
        for (int n = 0;; ++n) {
            // Cuts the key back to its prefix before appending the next index, so one string is
            // reused.
            cle.resize(d.prefixe.size());
            cle += std::to_string(n);
            auto v = ini.Value(kControle, cle);
            if (!v)
                break;
            if (n == d.capacite) {
                tropLongue_ = true;
                break;
            }
            valeurs_[static_cast<size_t>(f)].push_back(std::move(*v));
        }
    }
}

// Null for a family out of range, a key of another family, a badly spelled index, or an index past
// the loaded values.
const std::string* TClesControle::Valeur(Famille f, std::string_view cle) const
{
    if (f < 0 || f >= NbFamilles)
        return nullptr;
    const std::string_view prefixe = kFamilles[f].prefixe;
    if (cle.substr(0, prefixe.size()) != prefixe)
        return nullptr;
    // The loader's key names are written with std::to_string: digits only, no sign, no
    // leading zero, so a number spelled any other way names a key it never takes.
    const std::string_view chiffres = cle.substr(prefixe.size());
    // At most three digits bounds n to 999, so it cannot overflow. "Int_", "Int_07" and "Int_+7"
    // are refused, while "Int_0" is accepted.
    if (chiffres.empty() || chiffres.size() > 3 || (chiffres.size() > 1 && chiffres[0] == '0'))
        return nullptr;
    size_t n = 0;
    for (char c : chiffres) {
        if (c < '0' || c > '9')
            return nullptr;
        n = n * 10 + static_cast<size_t>(c - '0');
    }
    const auto& valeurs = valeurs_[static_cast<size_t>(f)];
    // For example, "Int_5" with three loaded values answers null.
    return n < valeurs.size() ? &valeurs[n] : nullptr;
}

// ---------------------------------------------------------------------------------------
// Equations

namespace {

using Sorte = TEquation::Sorte;

struct Prefixe {
    std::string_view texte;
    Sorte sorte;
};

// In the compiler's order; no prefix starts another, so the order decides nothing else.
constexpr Prefixe kPrefixes[] = {
    {"Int_", Sorte::Entree}, {"Out_", Sorte::Sortie}, {"Mess_", Sorte::Message},
    {"Saut_", Sorte::Saut},  {"Def_", Sorte::Def},    {"Led_", Sorte::Led},
    {"Bts_", Sorte::Bts},    {"Mod_", Sorte::Mod},    {"Ana_", Sorte::Ana},
    {"Activ_", Sorte::Activ},
};

// An integer token is tried first, so "12" becomes a constant with numero 12. Otherwise the prefix
// gives the kind and the digits give the index, so "Out_7" gives Sortie 7. If the digits do not
// parse, numero keeps the Lien default.
TEquation::Lien Classe(const std::string& jeton)
{
    TEquation::Lien l;
    if (TIniFile::StrToInt(jeton, &l.numero)) {
        l.sorte = Sorte::Constante;
        return l;
    }
    for (const Prefixe& p : kPrefixes)
        if (jeton.compare(0, p.texte.size(), p.texte) == 0) {
            l.sorte = p.sorte;
            IndiceApres(jeton, p.texte.size(), &l.numero);
            return l;
        }
    // The compiler reads the number after six characters, as for "Activ_".
    IndiceApres(jeton, 6, &l.numero);
    return l;
}

// Table tokens: the table they read, what its entry may name (an input, an output) and
// how many bytes they compile to.
struct JetonTable {
    Sorte sorte;
    TClesControle::Famille table;
    bool entree;
    bool sortie;
    int taille;
};

constexpr JetonTable kJetonsTable[] = {
    {Sorte::Def, TClesControle::Def, false, true, 2},
    {Sorte::Led, TClesControle::Led, true, false, 2},
    {Sorte::Bts, TClesControle::Bts, false, true, 2},
    {Sorte::Activ, TClesControle::Activ, true, false, 2},
    {Sorte::Mod, TClesControle::Mod, true, true, 1},
    {Sorte::Ana, TClesControle::Ana, true, false, 2},
};

const JetonTable* TrouveJetonTable(Sorte sorte)
{
    for (const JetonTable& t : kJetonsTable)
        if (t.sorte == sorte)
            return &t;
    return nullptr;
}

// A table token's entry must name, letter for letter, an input and/or output key that
// gets loaded.
bool EntreeTableValide(const JetonTable& t, const std::string& jeton, const TClesControle& cles)
{
    // The table entry itself is read first. For example, Def_2 may hold "Out_5", and then Out_5
    // must be a loaded key. For Def, an entry "Int_5" leaves liaison null and is refused, because
    // Def allows outputs only.
    const std::string* entree = cles.Valeur(t.table, jeton);
    if (!Lue(entree))
        return false;
    const std::string* liaison = nullptr;
    // Mod accepts both kinds of entry; the other tables accept exactly one.
    if (t.entree && Commence(*entree, "Int_"))
        liaison = cles.Valeur(TClesControle::Int, *entree);
    else if (t.sortie && Commence(*entree, "Out_"))
        liaison = cles.Valeur(TClesControle::Out, *entree);
    return Lue(liaison);
}

// A jump target must exist and be a byte offset.
bool SautValide(const std::string& jeton, const TClesControle& cles)
{
    const std::string* cible = cles.Valeur(TClesControle::Saut, jeton);
    int v = 0;
    // The jump value must parse as an integer between 0 and 255.
    return cible != nullptr && TIniFile::StrToInt(*cible, &v) && v >= 0 && v <= 255;
}

} // namespace

// The check runs at construction, so Jetons, Liens, TailleCompilee and the validity flag are
// already set when the object exists. type chooses which check runs.
TEquation::TEquation(TPl_Asservissement* asservissement, const TClesControle* cles, int type,
                     const std::string& texte)
    : Asservissement(asservissement), Texte(texte)
{
    if (type == InitEquation)
        VerifieInitEquation(cles);
    else
        VerifieEquation(cles);
}

// Trims the whole text, then splits it on ';', left-trimming each remainder. Inner tokens keep
// trailing blanks, so "Int_0 ;3" yields "Int_0 ", which Valeur then refuses. A trailing ';' or an
// empty text yields a final empty token. "Int_0; 3;Saut_1" splits into "Int_0", "3" and "Saut_1".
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
    Liens.clear();
    Liens.reserve(Jetons.size());
    for (const std::string& j : Jetons)
        Liens.push_back(Classe(j));
    // Reset so that JetonValide counts the size afresh for each check.
    TailleCompilee = 0;
}

// Adds the token's places to TailleCompilee; false when the token is refused.
bool TEquation::JetonValide(size_t t, const TClesControle& cles, bool init)
{
    const std::string& j = Jetons[t];
    const Sorte sorte = Liens[t].sorte;
    // A token's size is added before its verdict. An empty token counts one place and is refused,
    // so empty text always fails the check.
    if (j.empty()) {
        TailleCompilee += 1;
        return false;
    }
    // Constants take one byte; CompileEquation keeps only the low byte of the value.
    if (sorte == Sorte::Constante) {
        TailleCompilee += 1;
        return true;
    }
    if (sorte == Sorte::Saut) {
        TailleCompilee += 2;
        return SautValide(j, cles);
    }
    // An init equation holds only constants and jumps; what is left is no integer.
    if (init || sorte == Sorte::Autre) {
        TailleCompilee += 1;
        return false;
    }
    if (sorte == Sorte::Entree || sorte == Sorte::Sortie) {
        TailleCompilee += 2;
        const std::string* v =
            cles.Valeur(sorte == Sorte::Entree ? TClesControle::Int : TClesControle::Out, j);
        int mot = 0;
        // Inputs and outputs need a loaded value that HexVersMot accepts.
        return Lue(v) && HexVersMot(*v, &mot);
    }
    if (sorte == Sorte::Message) {
        TailleCompilee += 1;
        return Lue(cles.Valeur(TClesControle::Mess, j));
    }
    // Only the table kinds reach this point.
    const JetonTable* table = TrouveJetonTable(sorte);
    TailleCompilee += table->taille;
    return EntreeTableValide(*table, j, cles);
}

unsigned char TEquation::VerifieEquation(const TClesControle* cles)
{
    // When no key set is given, tokens are checked against this default-constructed TClesControle.
    static const TClesControle aucune;
    Valide = 0;
    Decoupe();
    // Having more than MaxJetons tokens fails before any token is checked.
    if (NbJetons() > MaxJetons)
        return 0;
    for (size_t t = 0; t < Jetons.size(); ++t)
        if (!JetonValide(t, cles != nullptr ? *cles : aucune, false))
            return 0;
    // The compiled bytes are counted by a one-byte index: a longer equation would wrap.
    if (TailleCompilee > MaxTaille)
        return 0;
    // Valide was zeroed first, so checking text that fails also clears an earlier success.
    Valide = 1;
    return 1;
}

unsigned char TEquation::VerifieInitEquation(const TClesControle* cles)
{
    // Same steps as VerifieEquation, but tokens are checked in init mode and the result goes to
    // InitValide.
    static const TClesControle aucune;
    InitValide = 0;
    Decoupe();
    if (NbJetons() > MaxJetons)
        return 0;
    for (size_t t = 0; t < Jetons.size(); ++t)
        if (!JetonValide(t, cles != nullptr ? *cles : aucune, true))
            return 0;
    if (TailleCompilee > MaxTaille)
        return 0;
    InitValide = 1;
    return 1;
}

// Copies everything except Asservissement, so the copy stays tied to the interlock it was built
// with; Assign relies on this.
void TEquation::Copie(const TEquation& source)
{
    if (&source == this)
        return;
    Valide = source.Valide;
    InitValide = source.InitValide;
    Jetons = source.Jetons;
    Liens = source.Liens;
    Texte = source.Texte;
    TailleCompilee = source.TailleCompilee;
}

unsigned char TEquation::CompileEquation(const TEquation* equation, int base, unsigned char* buffer)
{
    // A null equation compiles to zero bytes.
    return equation != nullptr ? equation->CompileEquation(base, buffer) : 0;
}

// Walks Liens and writes from buffer[0], advancing i by the same sizes that JetonValide counts, so
// a checked equation returns its TailleCompilee. Places whose binding is unset are skipped, not
// written. base is added to every jump target. Example: "Int_0;5" with input 0 on module 3,
// position 4 writes 3, 68, 5 and returns 3.
unsigned char TEquation::CompileEquation(int base, unsigned char* buffer) const
{
    const TPl_Asservissement* a = Asservissement;
    unsigned char i = 0;
    auto ecrit = [&](unsigned char place, int valeur) {
        buffer[place] = static_cast<unsigned char>(valeur & 0xFF);
    };
    // Module at i and (position + decalage) at i + 1, each only when bound.
    auto liaison = [&](const TAssInOut* b, int decalage) {
        // NonLie marks an unbound field. Module and position are written independently of each
        // other.
        if (b != nullptr && b->Module != TAssInOut::NonLie)
            ecrit(i, b->Module);
        if (b != nullptr && b->Position != TAssInOut::NonLie)
            ecrit(static_cast<unsigned char>(i + 1), b->Position + decalage);
        // The two places are always consumed, so later tokens keep their offsets.
        i = static_cast<unsigned char>(i + 2);
    };
    // The binding named by table entry k ("Int_3" / "Out_3"); null when there is none.
    auto parTable = [&](const std::array<std::string, TPl_Asservissement::MaxTable>& table,
                        int k) -> const TAssInOut* {
        // An entry such as "Int_3" resolves to the binding whose Numero is 3. Both prefixes are
        // four characters long, so the digits are read after four.
        if (a == nullptr || k < 0 || k >= TPl_Asservissement::MaxTable)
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

    for (const Lien& l : Liens) {
        const int k = l.numero;
        switch (l.sorte) {
        case Sorte::Constante:
            ecrit(i, k);
            i = static_cast<unsigned char>(i + 1);
            break;
        case Sorte::Entree:
            // Offsets added to the position are 64 for inputs, 0 for outputs and Ana, 32 for Def,
            // 96 for Bts and 128 for Activ. Input position 5 is written as 69.
            liaison(a != nullptr ? a->GetAssInOut(1, k) : nullptr, 64);
            break;
        case Sorte::Sortie:
            liaison(a != nullptr ? a->GetAssInOut(0, k) : nullptr, 0);
            break;
        case Sorte::Message: {
            const TAssMess* m = a != nullptr ? a->GetAssMess(k) : nullptr;
            // 255 marks a message left unset; Charge creates every message with 255.
            if (m != nullptr && m->Mess != 255)
                ecrit(i, m->Mess);
            i = static_cast<unsigned char>(i + 1);
            break;
        }
        case Sorte::Saut: {
            int cible = 0;
            // A jump index outside the table compiles to base alone.
            if (a != nullptr && k >= 0 && k < TPl_Asservissement::MaxSauts)
                cible = a->Sauts[static_cast<size_t>(k)];
            const int valeur = base + cible;
            // High byte first: base 0x0100 with target 0x20 writes 0x01 then 0x20.
            ecrit(i, valeur >> 8);
            ecrit(static_cast<unsigned char>(i + 1), valeur);
            i = static_cast<unsigned char>(i + 2);
            break;
        }
        case Sorte::Def:
            liaison(a != nullptr ? parTable(a->Def, k) : nullptr, 32);
            break;
        case Sorte::Led: {
            const TAssInOut* b = a != nullptr ? parTable(a->Led, k) : nullptr;
            // A lamp is written only when both binding fields are set and PositionVoyantAsserv
            // finds a lamp. The lamp's position is written in place of the binding's position.
            if (b != nullptr && b->Module != TAssInOut::NonLie && b->Position != TAssInOut::NonLie) {
                const int voyant = PositionVoyantAsserv(a, b->Module, b->Position);
                if (voyant >= 0) {
                    ecrit(i, b->Module);
                    ecrit(static_cast<unsigned char>(i + 1), voyant);
                }
            }
            i = static_cast<unsigned char>(i + 2);
            break;
        }
        case Sorte::Bts:
            liaison(a != nullptr ? parTable(a->Bts, k) : nullptr, 96);
            break;
        case Sorte::Mod: {
            const TAssInOut* b = a != nullptr ? parTable(a->Mod, k) : nullptr;
            if (b != nullptr && b->Module != TAssInOut::NonLie)
                ecrit(i, b->Module);
            // Mod writes only the module byte and takes one place.
            i = static_cast<unsigned char>(i + 1);
            break;
        }
        case Sorte::Ana:
            liaison(a != nullptr ? parTable(a->Ana, k) : nullptr, 0);
            break;
        case Sorte::Activ:
        case Sorte::Autre:
            // The check lets nothing else through; an unchecked token reads as "Activ_".
            liaison(a != nullptr ? parTable(a->Activ, k) : nullptr, 128);
            break;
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

TPl_Asservissement::~TPl_Asservissement() = default;

TAssInOut* TPl_Asservissement::AjouteAssInOut(int entree, int numero, int idListe, int module,
                                              int position)
{
    // Children are named "AssInput_n" or "AssOutput_n". If that name is already taken, Create
    // returns null and nothing else is set.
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
    // Searches by name index 0..count-1 and returns the first binding whose Numero matches, so one
    // call may cost up to NbEntrees lookups.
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
    // Like GetAssInOut, this matches on Numero rather than on the name's index.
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
    // Only the main equations are summed, and the count is capped at MaxEquations.
    for (int n = 0; n < NbEquations && n < MaxEquations; ++n)
        if (Equations[static_cast<size_t>(n)] != nullptr)
            total += Equations[static_cast<size_t>(n)]->TailleCompilee;
    return total;
}

bool TPl_Asservissement::EstFichierAssValide(const std::string& path)
{
    TIniFile ini;
    if (!OuvreDefinition(path, &ini))
        return false;
    const TClesControle cles(ini);
    return EstDefinitionValide(ini, cles);
}

bool TPl_Asservissement::EstDefinitionValide(const TIniFile& ini, const TClesControle& cles)
{
    // The checks run in order: CONTROLE section, the five info keys, the Identifiant digits,
    // family lengths, then the equations.
    if (!ini.SectionExists(kControle))
        return false;
    for (const char* cle : {kCreation, kHeure, kCreateur, "Version", "Identifiant"})
        if (ini.ReadString(kInfo, cle, kErreur) == kErreur)
            return false;
    // Only digits and uppercase A-F are allowed, so "1a2F" is refused.
    for (char c : ini.ReadString(kInfo, "Identifiant", kErreur))
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;

    // Families longer than the model holds would be cut short when loaded.
    if (cles.TropLongue())
        return false;

    // Init equation j fills the places equation j leaves unwritten: a missing one reads as
    // empty text, which fails its check.
    const std::vector<std::string>& equations = cles.Valeurs(TClesControle::Equation);
    const std::vector<std::string>& inits = cles.Valeurs(TClesControle::InitEquation);
    // Equation j is paired with init equation j, and both must compile to the same size so they
    // cover the same places. Init equations beyond the count of equations are not checked here.
    for (size_t j = 0; j < equations.size(); ++j) {
        const TEquation equation(this, &cles, TEquation::Equation, equations[j]);
        const TEquation init(this, &cles, TEquation::InitEquation,
                             j < inits.size() ? inits[j] : std::string());
        if (equation.Valide != 1 || init.InitValide != 1
            || equation.TailleCompilee != init.TailleCompilee)
            return false;
    }
    // A definition with no equation is refused.
    return !equations.empty();
}

bool TPl_Asservissement::ChargeFichierAss(const std::string& path, int langue)
{
    TIniFile ini;
    if (!OuvreDefinition(path, &ini))
        return false;
    const TClesControle cles(ini);
    // Charge runs only after the whole definition has passed the check.
    return EstDefinitionValide(ini, cles) && Charge(ini, cles, langue);
}

bool TPl_Asservissement::Charge(const TIniFile& ini, const TClesControle& cles, int langue)
{
    int id = 0;
    // A bad Identifiant answers false before any field changes.
    if (!HexVersMot(ini.ReadString(kInfo, "Identifiant", ""), &id))
        return false;
    Identifiant = static_cast<unsigned int>(id);
    DateCreation = ini.ReadString(kInfo, kCreation, " ");
    HeureCreation = ini.ReadString(kInfo, kHeure, " ");
    Createur = ini.ReadString(kInfo, kCreateur, " ");
    Version = ini.ReadString(kInfo, "Version", " ");

    const char* cleLangue = "French";
    // 1 to 4 pick a language; every other value, 0 included, reads French.
    switch (langue) {
    case 1: cleLangue = "English"; break;
    case 2: cleLangue = "German"; break;
    case 3: cleLangue = "Italian"; break;
    case 4: cleLangue = "Spanish"; break;
    default: break;
    }
    Description = ini.ReadString("DESCRIPTION", cleLangue, "");
    Titre = ini.ReadString("TITRE", cleLangue, "No Title");

    using F = TClesControle;
    // Inputs are created first, then outputs, with module and position 255. The hex list ID is not
    // checked; the count grows after each creation, so a failure leaves the count at the bindings
    // already made.
    for (int entree : {1, 0}) {
        const std::vector<std::string>& listes = cles.Valeurs(entree != 0 ? F::Int : F::Out);
        for (size_t n = 0; n < listes.size(); ++n) {
            int liste = 0;
            HexVersMot(listes[n], &liste);
            if (AjouteAssInOut(entree, static_cast<int>(n), liste, 255, 255) == nullptr)
                return false;
            (entree != 0 ? NbEntrees : NbSorties) = static_cast<int>(n) + 1;
        }
    }
    for (size_t n = 0; n < cles.Valeurs(F::Mess).size(); ++n) {
        if (AjouteAssMess(static_cast<int>(n), 255) == nullptr)
            return false;
        NbMessages = static_cast<int>(n) + 1;
    }
    const std::vector<std::string>& sauts = cles.Valeurs(F::Saut);
    for (size_t n = 0; n < sauts.size(); ++n) {
        int v = 0;
        // A non-integer jump becomes 0. n stays below MaxSauts because TClesControle keeps at most
        // capacite values per family.
        Sauts[n] = TIniFile::StrToInt(sauts[n], &v) ? v : 0;
        NbSauts = static_cast<int>(n) + 1;
    }
    const std::vector<std::string>& equations = cles.Valeurs(F::Equation);
    for (size_t n = 0; n < equations.size(); ++n) {
        // Equations are built again with this interlock as owner, so a later CompileEquation uses
        // this interlock's bindings.
        Equations[n] = std::make_unique<TEquation>(this, &cles, TEquation::Equation, equations[n]);
        NbEquations = static_cast<int>(n) + 1;
    }
    const std::vector<std::string>& inits = cles.Valeurs(F::InitEquation);
    for (size_t n = 0; n < inits.size(); ++n) {
        InitEquations[n] = std::make_unique<TEquation>(this, &cles, TEquation::InitEquation, inits[n]);
        NbInitEquations = static_cast<int>(n) + 1;
    }
    struct Table {
        F::Famille famille;
        int* nombre;
        std::array<std::string, MaxTable>* entrees;
    };
    const Table tables[] = {
        {F::Def, &NbDef, &Def}, {F::Led, &NbLed, &Led}, {F::Activ, &NbActiv, &Activ},
        {F::Bts, &NbBts, &Bts}, {F::Mod, &NbMod, &Mod}, {F::Ana, &NbAna, &Ana},
    };
    // Table entries are stored as text; parTable resolves them only when an equation compiles.
    for (const Table& t : tables) {
        const std::vector<std::string>& valeurs = cles.Valeurs(t.famille);
        for (size_t n = 0; n < valeurs.size(); ++n)
            (*t.entrees)[n] = valeurs[n];
        *t.nombre = static_cast<int>(valeurs.size());
    }
    return true;
}

void TPl_Asservissement::Assign(const Component* source)
{
    const auto* s = dynamic_cast<const TPl_Asservissement*>(source);
    if (s == nullptr || s == this)
        return;
    // Header fields are copied first, then bindings, equations, file data, jumps and tables.
    // Children and equations this interlock already holds beyond the copied counts are not
    // removed.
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

    using TableEquations = std::array<std::unique_ptr<TEquation>, MaxEquations>;
    auto copieEquations = [&](const TableEquations& depuis, TableEquations& vers, int nb, int type) {
        for (int n = 0; n < nb && n < MaxEquations; ++n) {
            const TEquation* e = depuis[static_cast<size_t>(n)].get();
            if (e == nullptr)
                continue;
            // The copy is built from empty text with no keys, which fails its check; Copie then
            // overwrites the flags, tokens and size with the source's, while the copy keeps this
            // interlock as owner.
            auto copie = std::make_unique<TEquation>(this, nullptr, type, "");
            copie->Copie(*e);
            vers[static_cast<size_t>(n)] = std::move(copie);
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
    // Only the first NbSauts jumps are copied.
    for (int n = 0; n < NbSauts && n < MaxSauts; ++n)
        Sauts[static_cast<size_t>(n)] = s->Sauts[static_cast<size_t>(n)];

    NbDef = s->NbDef;
    // Assigning the std::array copies all MaxTable entries, not only the first NbDef.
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
