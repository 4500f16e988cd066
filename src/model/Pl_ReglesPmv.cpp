// The message panel's rules: its card count and matrix, and its 128 messages, each one of
// the three types its page offers.
#include "Pl_ReglesModules.h"

#include "Pl_GestionParam.h"
#include "Pl_ModPui.h"

std::optional<unsigned char> NbCartesPmvParametres(const TGestionParam* parametres)
{
    const TParamOrb* p = parametres != nullptr ? parametres->GetParamOrb("APP_INFO_NB_CAR_PMV") : nullptr;
    if (p == nullptr)
        return std::nullopt;
    return static_cast<unsigned char>(p->GetDefaut() & 0xFF);
}

void AppliqueReglesPanneau(TModPui* module, const TContexteRegles& contexte)
{
    if (module == nullptr)
        return;
    // A panel stored without its parameters takes the default card count and the continuous
    // matrix; a matrix other than the discontinuous one (1) is the continuous one (0).
    unsigned char cartes = 0, matrice = 0;
    if (module->GetParamPmv(cartes, matrice))
        module->SetParamPmv(cartes, matrice == 1 ? 1 : 0);
    else
        module->SetParamPmv(NbCartesPmvParametres(contexte.parametres).value_or(NbCartesPmvSansParametres), 0);
    TParamPmv* panneau = module->GetObjetParamPmv();
    if (panneau == nullptr)
        return;
    // Every number has its message, empty and fixed when the file had none; a type the page
    // cannot show is fixed.
    for (int i = 0; i < TParamPmv::MaxMessages; ++i) {
        if (TMessPmv* m = panneau->GetMessPmv(static_cast<unsigned char>(i))) {
            if (m->GetType() > MessPmvChainage)
                m->SetType(MessPmvFixe);
        } else {
            panneau->AjouteMessPmv(i, MessPmvFixe, "", "", "");
        }
    }
}
