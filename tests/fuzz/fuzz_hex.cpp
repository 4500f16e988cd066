// The Intel HEX reader (firmware ".hex" and device image ".cfg").
#include "FuzzCommon.h"
#include "Pl_hexfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string chemin = fuzz::Ecrit("image.cfg", fuzz::Octets(data, size));
    TPL_HexFile fichier;
    if (fichier.ChargeFichier(chemin) == 0)
        (void)fichier.SommeTotale();
    return 0;
}
