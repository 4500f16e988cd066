/*
 * Constructs the terminal and running-light types. TDefilement adds and finds its steps by the
 * name "Etape_" plus the step number. The three creation functions pass each record to
 * ModelFamily::CreeIo with their family's prefix.
 */
#include "Pl_InOut.h"

#include "ModelFamily.h"

TEntreeLogique::TEntreeLogique(Component* owner, const std::string& name) : TBorneUtilisee(owner, name) {}
TEntreeAnalog::TEntreeAnalog(Component* owner, const std::string& name) : TBorneUtilisee(owner, name) {}
TSortie::TSortie(Component* owner, const std::string& name) : TBorneUtilisee(owner, name) {}
TEtapeDefil::TEtapeDefil(Component* owner, const std::string& name) : Component(owner, name) {}
TDefilement::TDefilement(Component* owner, const std::string& name) : Component(owner, name) {}

TEtapeDefil* TDefilement::AjouteEtape(int num, const std::string& sequence, int timing)
{
    // A count of 255 cannot take one more: wrapping to 0 would hide every step from the
    // readers, which walk the steps 0 to count minus one.
    if (NbEtapes == 255)
        return nullptr;
    // Name and Num both use the low byte, so num 258 becomes step 2 and clashes with an existing
    // step 2.
    const unsigned char n = ModelFamily::Octet(num);
    auto* etape = Component::Create<TEtapeDefil>(this, ModelFamily::Nom("Etape_", n));
    if (etape == nullptr)
        return nullptr;
    etape->SetNum(n);
    etape->SetSequence(sequence);
    etape->SetTiming(timing);
    // Counted only after creation succeeds, so a refused step leaves the count as it was.
    ++NbEtapes;
    return etape;
}

TEtapeDefil* TDefilement::GetEtape(unsigned char n) const
{
    // Found by step number, not by order of addition.
    return ModelFamily::Enfant<TEtapeDefil>(this, "Etape_", n);
}

TEntreeLogique* CreeEntLog(TIoInit init) { return ModelFamily::CreeIo<TEntreeLogique>(init, "EntLog_"); }
TEntreeAnalog* CreeEntAnalog(TIoInit init) { return ModelFamily::CreeIo<TEntreeAnalog>(init, "EntAnalog_"); }
TSortie* CreeSortie(TIoInit init) { return ModelFamily::CreeIo<TSortie>(init, "Sortie_"); }
