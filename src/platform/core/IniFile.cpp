/*
 * Reads INI text into memory for case-insensitive lookups. TIniLignes cuts the bytes into
 * classified lines. Parse walks those lines, grouping entries under the last header and keeping
 * sections and keys in file order in vectors. The lower-case forms made by Cle map names to their
 * positions in those vectors. Load reads a whole file and hands it to Parse. Every lookup lowers
 * the requested name the same way before searching.
 */
#include "IniFile.h"

#include "TextCodec.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>

namespace {

// Windows-1252 lower case of one byte: ASCII, the Latin-1 capitals (but the multiplication
// sign) and the three pairs the code page adds in 0x80-0x9F.
unsigned char Minuscule(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: return 0x9A; // Š
    case 0x8C: return 0x9C; // Œ
    case 0x8E: return 0x9E; // Ž
    case 0x9F: return 0xFF; // Ÿ
    default: return c;
    }
}

bool Blanc(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && Blanc(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && Blanc(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace

bool TIniFile::SameText(std::string_view a, std::string_view b)
{
    // The mapping is byte for byte, so texts of different lengths can never match.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Minuscule(static_cast<unsigned char>(a[i])) != Minuscule(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool TIniFile::StrToInt(std::string_view text, int* value)
{
    if (text.empty())
        return false;
    bool negatif = false;
    size_t i = 0;
    if (text[0] == '+' || text[0] == '-') {
        negatif = text[0] == '-';
        ++i;
    }
    // The hexadecimal form may follow a sign, as in "-$1A".
    if (i < text.size() && text[i] == '$') {
        ++i;
        const size_t debut = i;
        uint32_t v = 0;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else
                return false;
            // This check runs before the digit is added, so a ninth digit is refused. "$FFFFFFFF"
            // is accepted.
            if (i - debut >= 8)
                return false;
            v = v * 16 + static_cast<uint32_t>(d);
        }
        // A bare "$" or "-$" has no digits and fails.
        if (i == debut)
            return false;
        // Negation and the cast wrap modulo 2^32. "-$1" gives 0xFFFFFFFF, which is -1, and
        // "$FFFFFFFF" is also -1.
        if (negatif)
            v = 0u - v;
        *value = static_cast<int>(v);
        return true;
    }
    const size_t debut = i;
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
        // The cap is one above INT_MAX, so "-2147483648" still parses and the int64 cannot
        // overflow. The range test after negation then refuses "2147483648".
        if (v > int64_t(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (i == debut)
        return false;
    if (negatif)
        v = -v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return false;
    *value = static_cast<int>(v);
    return true;
}

bool TIniFile::Load(const std::string& path)
{
    // Clearing first means a failed read leaves no sections behind.
    sections_.clear();
    index_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return false;
    Parse(bytes);
    return true;
}

TIniLignes::TIniLignes(std::string_view bytes) : bytes_(bytes)
{
    utf8_ = bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF";
}

bool TIniLignes::Suivante(TIniLigne* ligne)
{
    if (pos_ >= bytes_.size())
        return false;
    const size_t debut = pos_;
    size_t fin = bytes_.find('\n', pos_);
    // The next line starts after the '\n'. A text without a final '\n' still yields its last line.
    pos_ = fin == std::string_view::npos ? bytes_.size() : fin + 1;
    if (fin == std::string_view::npos)
        fin = bytes_.size();
    std::string_view texte = bytes_.substr(debut, fin - debut);
    // For example, "a=1\r\nb" yields texte "a=1" and brute "a=1\r\n", then "b" with an empty end.
    if (!texte.empty() && texte.back() == '\r')
        texte.remove_suffix(1);
    *ligne = TIniLigne{};
    ligne->texte = texte;
    ligne->brute = bytes_.substr(debut, pos_ - debut);

    std::string_view t = texte;
    // The byte order mark can only precede the first line.
    if (debut == 0 && utf8_)
        t.remove_prefix(3);
    t = Trim(t);
    if (t.empty())
        return true;
    if (t.front() == ';') {
        ligne->genre = TIniLigne::Commentaire;
        return true;
    }
    if (t.front() == '[') {
        const size_t ferme = t.find(']');
        ligne->genre = TIniLigne::EnTete;
        // The name stops before the first ']', or at the line's end when there is none. Text after
        // ']' is ignored, so "[ Pads ] x" names "Pads".
        ligne->nom = Trim(t.substr(1, ferme == std::string_view::npos ? std::string_view::npos : ferme - 1));
        return true;
    }
    const size_t egal = t.find('=');
    if (egal == std::string_view::npos)
        return true;
    const std::string_view cle = Trim(t.substr(0, egal));
    if (cle.empty())
        return true;
    std::string_view valeur = Trim(t.substr(egal + 1));
    // Only a matching pair is stripped: "'x'" gives x. A single '"' and "\"a'" are kept as they
    // are.
    if (valeur.size() >= 2 && (valeur.front() == '"' || valeur.front() == '\'')
        && valeur.back() == valeur.front())
        valeur = valeur.substr(1, valeur.size() - 2);
    ligne->genre = TIniLigne::Entree;
    ligne->nom = cle;
    ligne->valeur = valeur;
    return true;
}

std::string TIniFile::Cle(std::string_view name)
{
    std::string r(name);
    for (char& c : r)
        c = static_cast<char>(Minuscule(static_cast<unsigned char>(c)));
    return r;
}

void TIniFile::Parse(std::string_view bytes)
{
    sections_.clear();
    index_.clear();
    TIniLignes lignes(bytes);
    // Text after a byte order mark is UTF-8: names and values are converted one by one,
    // after the lines are cut, so the lines are the ones the origin check saw.
    auto texte = [&](std::string_view s) {
        return lignes.Utf8() ? TextCodec::Utf8ToCp1252(s) : std::string(s);
    };
    Section* courante = nullptr; // only ever points at the last header's section
    TIniLigne ligne;
    while (lignes.Suivante(&ligne)) {
        if (ligne.genre == TIniLigne::EnTete) {
            // A section written twice is one section: its later keys join the first.
            std::string nom = texte(ligne.nom);
            // The section's name is converted before it is lowered, so UTF-8 and Windows-1252
            // spellings of one name meet in one section.
            auto [it, nouvelle] = index_.try_emplace(Cle(nom), sections_.size());
            if (nouvelle)
                sections_.push_back(Section{std::move(nom), {}, {}});
            // The pointer is taken again after every push_back, so it never points at storage that
            // the vector has reallocated.
            courante = &sections_[it->second];
            continue;
        }
        // Entries before the first header belong to no section and are dropped.
        if (ligne.genre != TIniLigne::Entree || courante == nullptr)
            continue;
        std::string cle = texte(ligne.nom);
        // The first spelling of a key wins.
        if (courante->index.try_emplace(Cle(cle), courante->entries.size()).second)
            courante->entries.push_back(Entry{std::move(cle), texte(ligne.valeur)});
    }
}

const TIniFile::Section* TIniFile::FindSection(std::string_view name) const
{
    const auto it = index_.find(Cle(name));
    // The pointer stays valid until the next Parse or Load rebuilds sections_.
    return it == index_.end() ? nullptr : &sections_[it->second];
}

bool TIniFile::SectionExists(std::string_view section) const
{
    return FindSection(section) != nullptr;
}

bool TIniFile::ValueExists(std::string_view section, std::string_view key) const
{
    return Value(section, key).has_value();
}

std::optional<std::string> TIniFile::Value(std::string_view section, std::string_view key) const
{
    const Section* s = FindSection(section);
    if (s == nullptr)
        return std::nullopt;
    const auto it = s->index.find(Cle(key));
    if (it == s->index.end())
        return std::nullopt;
    return s->entries[it->second].value;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 const std::string& defaut) const
{
    auto v = Value(section, key);
    return v ? *v : defaut;
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int defaut) const
{
    auto v = Value(section, key);
    int n = 0;
    // The value is already trimmed, so " 12" cannot reach StrToInt. "$10" reads as 16, while
    // "0x10" or "1.5" give the default.
    if (!v || !StrToInt(*v, &n))
        return defaut;
    return n;
}

std::vector<std::string> TIniFile::Sections() const
{
    std::vector<std::string> r;
    for (const Section& s : sections_)
        r.push_back(s.name);
    return r;
}

std::vector<std::string> TIniFile::Keys(std::string_view section) const
{
    std::vector<std::string> r;
    if (const Section* s = FindSection(section))
        for (const Entry& e : s->entries)
            r.push_back(e.key);
    return r;
}
