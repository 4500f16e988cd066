// The configuration root's interlocks, and what the equation compiler needs from the
// configuration's keypad modules.
#include "Pl_Asservissement.h"
#include "Pl_Config.h"

namespace {

std::string NomAsserv(int n)
{
    return "ASSERV_" + std::to_string(n);
}

} // namespace

int TConfig_Etendu::GetNbAsservissements()
{
    int nb = 0;
    for (int n = 0; n < MaxAsservissements; ++n)
        if (Find<TPl_Asservissement>(NomAsserv(n)) != nullptr)
            ++nb;
    return nb;
}

TPl_Asservissement* TConfig_Etendu::AjouteAsservissement(TPl_Asservissement* modele)
{
    auto* a = Component::Create<TPl_Asservissement>(this, "");
    a->Assign(modele);
    // The count is the next number when the interlocks are numbered without a gap. A file
    // read with a gap in its numbers can make that number taken already: the lowest free
    // number is used then, so no interlock is ever shadowed by another of the same name.
    int numero = GetNbAsservissements();
    if (Find<TPl_Asservissement>(NomAsserv(numero)) != nullptr) {
        numero = 0;
        while (numero < MaxAsservissements && Find<TPl_Asservissement>(NomAsserv(numero)) != nullptr)
            ++numero;
    }
    if (numero >= MaxAsservissements || !a->SetName(NomAsserv(numero))) {
        DeleteChild(a);
        return nullptr;
    }
    return a;
}

TPl_Asservissement* TConfig_Etendu::GetAsservissement(unsigned char n)
{
    return Find<TPl_Asservissement>(NomAsserv(n));
}

int PositionVoyantAsserv(const TPl_Asservissement* asservissement, unsigned char module,
                         unsigned char position)
{
    const auto* config = asservissement != nullptr
                             ? dynamic_cast<const TConfig_Etendu*>(asservissement->Owner())
                             : nullptr;
    if (config == nullptr || config->ArchiHard == nullptr)
        return -1;
    const TModCde* mod = config->ArchiHard->GetModCde("Modul_" + std::to_string(module));
    if (mod == nullptr)
        return -1;
    const TTouche* touche = mod->GetTouche(position);
    if (touche == nullptr)
        return -1;
    const TVoyant* voyant = mod->GetVoyantParNom("Led_" + touche->GetGenericLabel());
    return voyant != nullptr ? voyant->GetPosition() : -1;
}
