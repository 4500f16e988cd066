// The message panel's rules.
#include "Pl_ReglesModules.h"

#include "Pl_ModPui.h"

void AppliqueReglesPanneau(TModPui* module, const TContexteRegles&)
{
    if (module == nullptr)
        return;
}
