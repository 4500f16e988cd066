// The configuration (.qcf) and message-panel (.qmf) readers, on the file once sealed; a
// configuration that loads is saved again.
#include "FuzzCommon.h"
#include "Hwi_gestionqcf.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "XmlSeal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Loaded on the first input and kept, never freed, for all later inputs.
    static TGestionParam* carte = [] {
        auto* m = new TGestionParam;
        if (!m->ChargeParametres(fuzz::Parametres()))
            fuzz::Echec("cannot read the parameter map");
        return m;
    }();
    const std::string chemin = fuzz::Ecrit("entree.qcf", fuzz::Octets(data, size));
    // Sealed first so the readers get past the origin check; an input the seal refuses is skipped.
    if (TGestionSignXml().Lock_XML_KorvaneFile(chemin) != 1)
        return 0;
    {
        // Each reader gets its own fresh configuration, so what the .qcf load leaves behind cannot
        // feed the .qmf load.
        TConfig_Etendu config(carte);
        if (TGestionQcf().ChargeConfigQcf(&config, chemin) == TGestionQcf::kSucces)
            (void)config.SauveConfigQcf(fuzz::Ecrit("sortie.qcf", ""));
    }
    {
        TConfig_Etendu config(carte);
        if (TGestionQcf().ChargeMessagesQmf(&config, chemin) == TGestionQcf::kSucces)
            (void)config.SauveMessagesQmf(fuzz::Ecrit("sortie.qmf", ""));
    }
    return 0;
}
