// Model text is 8-bit Windows-1252 because the devices and the tag stream count one byte
// per character. These convert at the edges (libxml2 and Qt speak UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace TextCodec {

// Windows-1252 bytes to UTF-8. Bytes with no character in the code page (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the C1 control of the same value, so nothing is lost.
std::string Cp1252ToUtf8(std::string_view cp1252);

// UTF-8 to Windows-1252. A character the code page cannot hold becomes '?'; malformed
// UTF-8 bytes (overlong forms and surrogates included) are taken one by one as Latin-1, so
// a damaged file never aborts a conversion and never yields an ASCII character it did not
// spell in one byte.
std::string Utf8ToCp1252(std::string_view utf8);

// True when every character of the UTF-8 text exists in Windows-1252.
bool FitsCp1252(std::string_view utf8);

} // namespace TextCodec
