// The 8-bit codec: UTF-8 in, Windows-1252 out, and back.
#include "FuzzCommon.h"
#include "TextCodec.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view entree = fuzz::Octets(data, size);
    const std::string cp1252 = TextCodec::Utf8ToCp1252(entree);
    // No ASCII character appears that the text did not spell in one byte ('?' stands for
    // characters the code page lacks).
    std::array<size_t, 128> avant{}, apres{};
    for (char c : entree)
        if (static_cast<unsigned char>(c) < 0x80)
            ++avant[static_cast<unsigned char>(c)];
    for (char c : cp1252)
        if (static_cast<unsigned char>(c) < 0x80)
            ++apres[static_cast<unsigned char>(c)];
    for (size_t c = 0; c < 128; ++c)
        if (c != '?' && apres[c] > avant[c])
            fuzz::Echec("an ASCII character made out of other bytes");
    // Any 8-bit text survives the way to UTF-8 and back.
    if (TextCodec::Utf8ToCp1252(TextCodec::Cp1252ToUtf8(entree)) != entree)
        fuzz::Echec("8-bit text changed by a round trip");
    (void)TextCodec::FitsCp1252(entree);
    return 0;
}
