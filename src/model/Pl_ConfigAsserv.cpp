// The configuration root's interlocks, and what the equation compiler needs from the
// configuration's keypad modules.
#include "Pl_Asservissement.h"
#include "Pl_Config.h"
#include "Pl_Listes.h"

#include <map>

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

namespace {

// The entries the configuration offers for each selection list, expanded once per list.
class TOffres {
public:
    TOffres(const TConfig_Etendu* config, const TListesElement* listes) : config_(config), listes_(listes) {}

    bool Offerte(const TAssInOut& b)
    {
        TListe*& choix = offertes_[b.GetIdListe()];
        if (choix == nullptr) {
            choix = Component::Create<TListe>(&proprio_, "Offertes_" + std::to_string(offertes_.size()));
            const TListe* modele = listes_ != nullptr ? listes_->GetListeParId(b.GetIdListe()) : nullptr;
            TListe::RemplitListeChoix(modele, config_, choix, std::string());
        }
        return choix->NumeroElement(b.GetModule(), b.GetPosition()) >= 0;
    }

    void Retire(TPl_Asservissement* a)
    {
        if (a == nullptr)
            return;
        for (int entree : {1, 0}) {
            const int nb = entree != 0 ? a->NbEntrees : a->NbSorties;
            for (int n = 0; n < nb; ++n)
                if (TAssInOut* b = a->GetAssInOut(entree, n); b != nullptr && !Offerte(*b)) {
                    b->SetModule(255);
                    b->SetPosition(255);
                }
        }
        const TMessages* messages = config_ != nullptr ? config_->Messages : nullptr;
        for (int n = 0; n < a->NbMessages; ++n)
            if (TAssMess* b = a->GetAssMess(n);
                b != nullptr && (messages == nullptr || !messages->OffertAuxAsservissements(b->GetMess())))
                b->SetMess(255);
    }

private:
    const TConfig_Etendu* config_;
    const TListesElement* listes_;
    Component proprio_;
    std::map<int, TListe*> offertes_;
};

} // namespace

void TConfig_Etendu::RetireLiaisonsNonOffertes(TPl_Asservissement* a, const TConfig_Etendu* config,
                                               const TListesElement* listes)
{
    TOffres(config, listes).Retire(a);
}

void TConfig_Etendu::RetireLiaisonsNonOffertes(const TListesElement* listes)
{
    TOffres offres(this, listes);
    for (int n = 0; n < MaxAsservissements; ++n)
        offres.Retire(Find<TPl_Asservissement>(NomAsserv(n)));
}

TConfig_Etendu::TRemplissageAsservissements TConfig_Etendu::RemplissageAsservissements(const TGestionParam* param) const
{
    TRemplissageAsservissements r;
    // The image holds the interlocks numbered without a gap from 0, as the editor keeps them.
    for (int n = 0; n < MaxAsservissements; ++n) {
        const auto* a = Find<TPl_Asservissement>(NomAsserv(n));
        if (a == nullptr)
            break;
        r.equations += a->NbEquations;
        r.octets += a->GetTailleEquations();
    }
    if (param != nullptr) {
        if (const TParamOrb* p = param->GetParamOrb("APP_Tableau_adresse_start"))
            r.placesEquations = p->GetLongueur() / 2;
        if (const TParamOrb* p = param->GetParamOrb("APP_Tableau_equation1"))
            r.placesOctets = p->GetLongueur();
    }
    return r;
}
