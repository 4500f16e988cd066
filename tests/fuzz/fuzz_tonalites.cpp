// A data-file reader, on the file as given and once sealed.
#include "FuzzCommon.h"
#include "Pl_GestionTon.h"
#include "XmlSeal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string chemin = fuzz::Ecrit("tonalites.xml", fuzz::Octets(data, size));
    for (int passe = 0; passe < 2; ++passe) {
        TPl_BiblioTonalites b;
        (void)b.ChargeBibliotheque(chemin);
        if (passe == 0 && TGestionSignXml().Lock_XML_KorvaneFile(chemin) != 1)
            break;
    }
    return 0;
}
