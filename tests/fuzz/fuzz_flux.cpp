// The rebuild of a configuration file from a stream read back from a master module, and
// the reading of what it wrote.
#include "FuzzCommon.h"
#include "Hwi_gestionqcf.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TGestionParam* carte = [] {
        auto* m = new TGestionParam;
        if (!m->ChargeParametres(fuzz::Parametres()))
            fuzz::Echec("cannot read the parameter map");
        return m;
    }();
    if (size > 65531)
        return 0;
    const std::string flux(reinterpret_cast<const char*>(data), size);
    const std::string chemin = fuzz::Ecrit("relu.qcf", "");
    TConfig_Etendu config(carte);
    if (config.ReconstruitConfigQcf(chemin, flux.data(), static_cast<int>(flux.size())) == 1) {
        TConfig_Etendu relue(carte);
        (void)TGestionQcf().ChargeConfigQcf(&relue, chemin);
    }
    return 0;
}
