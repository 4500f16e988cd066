// Read-only INI files as the maker's tools wrote them: "[section]" headers, "key=value"
// lines, ';' comment lines. Text stays in Windows-1252 bytes, so keys such as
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
#include <vector>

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
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    const Section* FindSection(std::string_view name) const;

    std::vector<Section> sections_;
};
