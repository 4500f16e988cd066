/*
 * Copies tones and their steps, and adds and looks up steps, which are TSeqTonal children named
 * "Seq_" plus their number. A tone's copy checks every source step name against its own children
 * before it changes anything, then takes the fields and builds one step per source step, each
 * renamed by the step's own copy. Lookup, count and creation all name steps through the same
 * ModelFamily helpers and the same "Seq_" prefix, so a step added here is the one found and
 * counted later.
 */
#include "Pl_Tonalite.h"

#include "ModelFamily.h"

#include <vector>

TSeqTonal::TSeqTonal(Component* owner, const std::string& name) : Component(owner, name) {}

bool TSeqTonal::Copie(const TSeqTonal* source)
{
    if (source == nullptr)
        return false;
    // The name is taken before any field, so a refused name leaves this step exactly as it was.
    if (!SetName(source->Name()))
        return false;
    Num = source->Num;
    Signal = source->Signal;
    Traitement = source->Traitement;
    Freq = source->Freq;
    Timing = source->Timing;
    return true;
}

TTonalite::TTonalite(Component* owner, const std::string& name) : Component(owner, name) {}

TTonalite::TTonalite(const std::string& nom, Component* owner, const std::string& name)
    : Component(owner, name), NameTon(nom)
{
}

bool TTonalite::Copie(const TTonalite* source)
{
    // A tone copied onto itself is refused before any of its steps is looked at.
    if (source == nullptr || source == this)
        return false;
    std::vector<const TSeqTonal*> etapes;
    // First pass only checks: children that are not steps are skipped, and one clashing name stops
    // the copy before the name, Id or Position change, so this tone stays whole.
    for (Component* c : source->Children())
        if (auto* s = dynamic_cast<const TSeqTonal*>(c)) {
            if (FindChild(s->Name()) != nullptr)
                return false;
            etapes.push_back(s);
        }
    NameTon = source->NameTon;
    Id = source->Id;
    Position = source->Position;
    for (const TSeqTonal* s : etapes) {
        // Unnamed first, then named by Copie, as the source's names are all free here.
        auto* e = Component::Create<TSeqTonal>(this, std::string());
        e->Copie(s);
    }
    return true;
}

TSeqTonal* TTonalite::GetSeqTonal(unsigned char n) const
{
    return ModelFamily::Enfant<TSeqTonal>(this, "Seq_", n);
}

unsigned char TTonalite::GetNbSeqTonal() const
{
    // Counts only numbers below MaxEtapes, the same bound that step creation keeps, so the count
    // (at most 136) fits the unsigned char returned.
    return ModelFamily::Compte<TSeqTonal>(this, "Seq_", MaxEtapes);
}

TSeqTonal* TTonalite::AjouteSeqTonal(unsigned char num, int signal, int traitement, int freq, int timing)
{
    // Past the last slot the step would be held but never shown nor saved.
    if (num >= MaxEtapes)
        return nullptr;
    // A null from Create is passed straight back, with no field set.
    auto* s = Component::Create<TSeqTonal>(this, ModelFamily::Nom("Seq_", num));
    if (s == nullptr)
        return nullptr;
    s->SetNum(num);
    s->SetSignal(signal);
    s->SetTraitement(traitement);
    s->SetFreq(freq);
    s->SetTiming(timing);
    return s;
}
