/*
 * Applies each module's rules across a configuration's hardware, then names any module without a
 * user name after its generic name. Each slot "Modul_i" is looked up first as a power module, then
 * as a keypad-bus module; of the interface modules "ModInt_10" to "ModInt_12", only the anemometer
 * is named.
 */
#include "Pl_ReglesModules.h"

#include "Pl_Catalogue.h"
#include "Pl_Config.h"
#include "Pl_ModCde.h"
#include "Pl_ModPui.h"

#include <string>

namespace {

// The heater interface has no editing page: the editor never shows, and so never names, it.
bool APage(const TModInt* m) { return m->GetTypeModul() == TypeIntAnemo; }

template <class Module>
void NommeSiSansNom(Module* m)
{
    if (m->GetUserName().empty())
        m->SetUserName(m->GetGenericName());
}

} // namespace

void AppliqueReglesModules(TConfig_Etendu* config, const TContexteRegles& contexte)
{
    // Without a configuration or its hardware there is nothing to settle.
    if (config == nullptr || config->ArchiHard == nullptr)
        return;
    TArchiHard* hard = config->ArchiHard;
    for (int i = 0; i < TArchiHard::NbModules; ++i) {
        const std::string nom = "Modul_" + std::to_string(i);
        // Rules run before naming, so a name is set only on a module whose rules have already
        // settled.
        if (TModPui* p = hard->GetModPui(nom)) {
            AppliqueReglesModule(p, contexte);
            NommeSiSansNom(p);
        } else if (TModCde* c = hard->GetModCde(nom)) {
            AppliqueReglesModule(c, contexte);
            NommeSiSansNom(c);
        }
    }
    for (int j = 10; j < 13; ++j)
        if (TModInt* m = hard->GetModInt("ModInt_" + std::to_string(j)); m != nullptr && APage(m))
            NommeSiSansNom(m);
}
