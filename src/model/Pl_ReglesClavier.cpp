// The rules of the keypad-bus and interface modules.
#include "Pl_ReglesModules.h"

#include "Pl_ModCde.h"

void AppliqueReglesModule(TModCde* module, const TContexteRegles&)
{
    if (module == nullptr)
        return;
}

void AppliqueReglesModule(TModInt* module, const TContexteRegles&)
{
    if (module == nullptr)
        return;
}
