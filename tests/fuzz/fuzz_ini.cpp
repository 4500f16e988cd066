// The INI reader and the maker-origin seal: what the tool seals passes the check.
#include "FuzzCommon.h"
#include "IniFile.h"
#include "OriginCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view texte = fuzz::Octets(data, size);
    TIniFile ini;
    ini.Parse(texte);
    for (const std::string& s : ini.Sections())
        for (const std::string& k : ini.Keys(s)) {
            if (!ini.ValueExists(s, k))
                fuzz::Echec("a listed key cannot be found");
            (void)ini.ReadInteger(s, k, 0);
        }
    (void)TOriginCheck::IsKorvaneText(texte);
    if (!TOriginCheck::IsKorvaneText(TOriginCheck::LockText(texte)))
        fuzz::Echec("a text sealed by the tool fails the check");
    return 0;
}
