// Interlock definitions (".ass"), sealed first so the reader goes past the origin check.
#include "FuzzCommon.h"
#include "OriginCheck.h"
#include "Pl_Asservissement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view texte = fuzz::Octets(data, size);
    const std::string brut = fuzz::Ecrit("brut.ass", texte);
    const std::string scelle = fuzz::Ecrit("scelle.ass", TOriginCheck::LockText(texte));
    for (int langue = 0; langue < 2; ++langue) {
        TPl_Asservissement a(nullptr, "ASSERV_0");
        (void)a.ChargeFichierAss(brut, langue);
        TPl_Asservissement b(nullptr, "ASSERV_0");
        (void)b.ChargeFichierAss(scelle, langue);
    }
    return 0;
}
