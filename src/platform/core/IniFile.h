// Read-only INI files as the maker's tools wrote them: "[section]" headers, "key=value"
// lines, ';' comment lines (cut into lines by TIniLignes below). Text stays in Windows-1252 bytes, so keys such as
// "Date de création" are matched as written. Section and key names compare without regard
// to letter case; when a key appears twice in a section the first one wins. Values are
// trimmed, and a value wrapped in one pair of quotes loses them.
//
// A key present with an empty value is not the same as a missing key: numbered families
// ("Int_0", "Int_1" ...) end at the first missing key only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One line of an INI text, cut and classified by the one rule that the reader and the
// maker-origin check share, so that no line can be one thing to the seal and another to
// the reader. A line ends at '\n'; one '\r' before it (or at the very end of the text)
// belongs to the line end. Names and values lose the blanks around them (space, tab, CR,
// LF, FF and VT). A text that starts with the UTF-8 byte order mark is classified as if
// the mark were not there.
struct TIniLigne {
    enum Genre : unsigned char {
        Autre,       // blank, or without '=' and not a header: ignored by the reader
        Commentaire, // first non-blank character ';'
        EnTete,      // first non-blank character '[': `nom` up to ']' (or the line's end)
        Entree,      // "key=value" with a key that is not empty
    };
    Genre genre = Autre;
    std::string_view texte;  // the line without its end
    std::string_view brute;  // the line as in the text, its end included
    std::string_view nom;    // EnTete: the section name; Entree: the key
    std::string_view valeur; // Entree: the value, one pair of enclosing quotes removed
};

// Walks the lines of a text in order.
class TIniLignes {
public:
    explicit TIniLignes(std::string_view bytes);
    // False after the last line.
    bool Suivante(TIniLigne* ligne);
    // True when the text starts with the UTF-8 byte order mark.
    bool Utf8() const { return utf8_; }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
    bool utf8_ = false;
};

class TIniFile {
public:
    TIniFile() = default;

    // Reads the file's bytes; false (and an empty file) when it cannot be read.
    // A file that starts with the UTF-8 byte order mark is converted to Windows-1252.
    bool Load(const std::string& path);

    // Parses text already in memory (same rules as Load).
    void Parse(std::string_view bytes);

    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;

    // The value when the key exists (possibly empty), nothing when it does not.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    // The value, or `defaut` when the key is missing. An empty value is answered as is.
    std::string ReadString(std::string_view section, std::string_view key,
                           const std::string& defaut) const;

    // The value as an integer (see StrToInt);
    // `defaut` when the key is missing or its value is not a whole integer.
    int ReadInteger(std::string_view section, std::string_view key, int defaut) const;

    // Section names in file order (first spelling kept), and a section's keys in order.
    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(std::string_view section) const;

    // Case-insensitive comparison over Windows-1252 letters (accented capitals included).
    static bool SameText(std::string_view a, std::string_view b);

    // The class library's string-to-integer conversion: an optional sign, then decimal
    // digits, or '$' and up to eight hexadecimal digits (either case); no blanks. A decimal
    // value must fit a signed 32-bit integer; hexadecimal wraps into one as it did there.
    static bool StrToInt(std::string_view text, int* value);

private:
    struct Entry {
        std::string key;
        std::string value;
    };
    // Names are found through their lower-case form, so reading stays linear in the size
    // of the file however many keys a section holds.
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        std::unordered_map<std::string, size_t> index;
    };
    const Section* FindSection(std::string_view name) const;
    static std::string Cle(std::string_view name);

    std::vector<Section> sections_;
    std::unordered_map<std::string, size_t> index_;
};
