// The rules of the keypad-bus and interface modules. Most of their pages show and write back
// their keys, lamps and inputs as they are; what a page does change is here: the Drenik's
// mounting, the Quarnel's back-light byte and the pictures of its pad keys.
#include "Pl_ReglesModules.h"

#include "Pl_Catalogue.h"
#include "Pl_ModCde.h"

#include <algorithm>

namespace {

// The name a pad key keeps: a listed pad found by that name keeps it, any other name gives
// way to the first pad listed. Without a list the page has nothing to choose from and the
// name stays.
std::string PadRetenu(const std::string& nom, const TPadsQuarnel* pads)
{
    if (pads == nullptr || pads->fichiers.empty())
        return nom;
    if (std::find(pads->reconnus.begin(), pads->reconnus.end(), nom) != pads->reconnus.end())
        return nom;
    return pads->fichiers.front();
}

void RegleQuarnel(TModCde* m, const TContexteRegles& contexte)
{
    RegleRetroQuarnel(m);
    const TTouche* t6 = m->GetTouche(QuarnelPositionPad6);
    const TTouche* t10 = m->GetTouche(QuarnelPositionPad10);
    EcritClesPadsQuarnel(m, PadRetenu(t6 != nullptr ? t6->GetImageFile() : std::string(), contexte.pads6),
                         PadRetenu(t10 != nullptr ? t10->GetImageFile() : std::string(), contexte.pads10));
}

} // namespace

void RegleRetroQuarnel(TModCde* module)
{
    if (module == nullptr)
        return;
    unsigned char v = 255;
    module->GetParamQuarnel(v);
    module->SetParamQuarnel(v == 255 ? 255 : 0);
}

void EcritClesPadsQuarnel(TModCde* module, const std::string& pad6, const std::string& pad10)
{
    if (module == nullptr)
        return;
    // Keys T1 to T6 are the pads' keys and carry no pictogram. An empty name is the one the
    // page writes (and the file keeps), though the file reader takes it for "000".
    for (unsigned char p = 0; p <= 5; ++p)
        if (TTouche* t = module->GetTouche(p))
            t->SetImageFile(p == QuarnelPositionPad6 ? pad6 : p == QuarnelPositionPad10 ? pad10 : std::string());
}

void AppliqueReglesModule(TModCde* module, const TContexteRegles& contexte)
{
    if (module == nullptr)
        return;
    switch (module->GetTypeModul()) {
    case TypeDrenik:
        // Mounted in a panel (3) or, for any other value, in its housing (2).
        module->SetTypeHW(module->GetTypeHW() == 3 ? 3 : 2);
        break;
    case TypeQuarnel: RegleQuarnel(module, contexte); break;
    default: break;
    }
}
