/*
 * Converts text between Windows-1252 bytes and UTF-8. Both directions share kHaut, the table for
 * the 0x80..0x9F range: decoding looks a byte up in it, and encoding searches it for a code point.
 * Utf8ToCp1252 and FitsCp1252 walk their input with DecodeUtf8, which checks each sequence
 * strictly.
 */
#include "TextCodec.h"

#include <cstdint>

namespace {

// Code points of 0x80..0x9F in Windows-1252; 0 where the code page has none.
constexpr char32_t kHaut[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// Writes cp in the fewest bytes its size allows: U+20AC is below 0x10000, so it becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int ToCp1252(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    // A code point found in the table maps back to its byte: U+20AC sits at index 0 and gives
    // 0x80.
    for (int i = 0; i < 32; ++i)
        if (kHaut[i] == cp && cp != 0)
            return 0x80 + i;
    // A C1 control with no character in the code page stands for itself, which undoes how
    // Cp1252ToUtf8 maps 0x81 and the like.
    if (cp >= 0x80 && cp <= 0x9F && kHaut[cp - 0x80] == 0)
        return static_cast<int>(cp);
    return -1;
}

// Decodes one UTF-8 character at s[i]; returns its length, or 0 when malformed. Overlong
// forms, surrogates and values past U+10FFFF are malformed: "C0 AF" must never pass for a
// '/' nor "C0 80" for a NUL once the text is in one byte per character.
size_t DecodeUtf8(std::string_view s, size_t i, char32_t& cp)
{
    static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 110xxxxx gives two, 1110xxxx three and 11110xxx
    // four. A stray continuation byte, or 0xF8 and above, gives 0.
    size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size())
        return 0;
    if (len == 1) {
        cp = b0;
        return 1;
    }
    // 0x7F >> len keeps the lead byte's payload bits: five for two bytes, four for three, three
    // for four.
    cp = b0 & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Example: ED A0 80 decodes to 0xD800, a surrogate, so it is refused.
    if (cp < kMinimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

} // namespace

namespace TextCodec {

std::string Cp1252ToUtf8(std::string_view cp1252)
{
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 4);
    for (char c : cp1252) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F && kHaut[b - 0x80] != 0)
            AppendUtf8(out, kHaut[b - 0x80]);
        else
            AppendUtf8(out, b);
    }
    return out;
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        size_t len = DecodeUtf8(utf8, i, cp);
        // A malformed byte is copied as is and the walk moves on by a single byte, so the next
        // byte can still start a character.
        if (len == 0) {
            out += utf8[i];
            ++i;
            continue;
        }
        const int b = ToCp1252(cp);
        out += b < 0 ? '?' : static_cast<char>(b);
        i += len;
    }
    return out;
}

bool FitsCp1252(std::string_view utf8)
{
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        size_t len = DecodeUtf8(utf8, i, cp);
        if (len == 0 || ToCp1252(cp) < 0)
            return false;
        i += len;
    }
    return true;
}

} // namespace TextCodec
