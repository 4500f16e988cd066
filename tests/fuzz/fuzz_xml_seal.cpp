// The XML seal: the check on any file, and whatever the seal operation seals passes it.
#include "FuzzCommon.h"
#include "XmlSeal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string chemin = fuzz::Ecrit("seal.xml", fuzz::Octets(data, size));
    TGestionSignXml sceau;
    (void)sceau.Is_XML_KorvaneFile(chemin);
    if (sceau.Lock_XML_KorvaneFile(chemin) == 1 && !sceau.Is_XML_KorvaneFile(chemin))
        fuzz::Echec("a sealed file fails the check");
    return 0;
}
