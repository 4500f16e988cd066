// Maker-origin check of the INI files that only the maker supplies (interlock definitions,
// the pad list). The file carries its own seal as a last section:
//
//     [KorvaneLock]
//     Value=<decimal>
//
// The value is a SHA-256 digest of every other line of the file (line ends aside),
// reduced to a non-negative 32-bit number. An edit anywhere outside the seal section
// changes it, so an edited or hand-made file is refused. Like the XML seal it catches
// edits; it is not a secret and no key is built in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Component;

class TOriginCheck {
public:
    explicit TOriginCheck(Component* owner = nullptr);

    // True for a file sealed by Lock_KorvaneFile and not changed since; false when it is
    // unsealed, edited or unreadable.
    bool IsKorvaneFile(const std::string& path);

    // Seals the file in place, replacing any earlier seal section. False when it could not
    // be read or written; the file is then left as it was (the new text is written beside
    // it and renamed over it).
    bool Lock_KorvaneFile(const std::string& path);

    // The same on text in memory.
    static bool IsKorvaneText(std::string_view bytes);
    static std::string LockText(std::string_view bytes);

    // The seal value of a text, computed over its lines outside the seal section.
    static uint32_t SealValue(std::string_view bytes);
};
