// The Nerith's rules: its case format, and its three tone slots, each set only when the one
// above is, with their day and night power levels.
#include "Pl_ReglesPuissance.h"

#include "Pl_GestionTon.h"
#include "Pl_InOut.h"
#include "Pl_ModPui.h"
#include "Pl_Tonalite.h"

const TCodeNerith NerithPuissances[11] = {
    {"Min", 5}, {"10%", 7}, {"20%", 9}, {"30%", 11}, {"40%", 13}, {"50%", 15},
    {"60%", 18}, {"70%", 20}, {"80%", 22}, {"90%", 24}, {"Max", 28},
};

const TCodeNerith NerithTonalitesStd[10] = {
    {"Police (FR)", 1}, {"Gendarmerie (FR)", 2}, {"Sapeur Pompiers (FR)", 3}, {"UMH (FR)", 4},
    {"ASA (FR)", 11}, {"High-Low (US)", 5}, {"Wail (US)", 6}, {"Yelp (US)", 7},
    {"Country (DE)", 12}, {"City (DE)", 13},
};

int NerithChercheCode(unsigned char code, const TCodeNerith* table, int nombre)
{
    for (int i = 0; i < nombre; ++i)
        if (table[i].code == code)
            return i;
    return 255;
}

unsigned char NerithCodeParIndex(int index, const TCodeNerith* table, int nombre)
{
    if (index < 0 || index >= nombre)
        return 255;
    return table[index].code;
}

bool NerithTonPersonnalise(const TTonalite* tonalite, const TPl_BiblioTonalites* bibliotheque)
{
    if (tonalite == nullptr)
        return false;
    const TTonalite* lib = bibliotheque != nullptr ? bibliotheque->GetTonaliteParId(tonalite->GetId()) : nullptr;
    return lib != nullptr ? lib->GetNom() == NerithNomPersonnalisee : tonalite->GetId() == NerithIdPersonnalisee;
}

namespace {

// What a tone slot holds: nothing, the custom tone, a library tone (master), a standard
// tone (slave), or a code no choice shows.
struct TSlot {
    enum Genre { NonUtilise, Personnalise, Bibliotheque, Standard, Inconnu } genre = NonUtilise;
    const TTonalite* tonalite = nullptr; // Bibliotheque
    int index = 0;                       // Standard: index in NerithTonalitesStd
    int jour = NerithIndexJourDefaut, nuit = NerithIndexNuitDefaut; // level indexes, -1: none
};

TSlot SlotMaitre(const TModPui* m, unsigned char sortie, const TPl_BiblioTonalites* bibliotheque)
{
    TSlot s;
    const TSortie* o = m->GetSortie(sortie);
    const TTonalite* t = m->GetTonalite(sortie);
    if (o == nullptr || t == nullptr || o->GetUsed() != 1 || o->GetMode() != ModeCde)
        return s;
    // The slot shows the library's name for the tone's id; the library lists the custom tone
    // too, under the name that keeps the module's own steps. Without a library entry the
    // custom tone is still offered, so its steps are never lost.
    const TTonalite* lib = bibliotheque != nullptr ? bibliotheque->GetTonaliteParId(t->GetId()) : nullptr;
    if (NerithTonPersonnalise(t, bibliotheque)) {
        s.genre = TSlot::Personnalise;
    } else if (lib != nullptr) {
        // Chosen by name: the first tone of the library with that name.
        s.genre = TSlot::Bibliotheque;
        s.tonalite = bibliotheque->GetTonaliteParNom(lib->GetNom());
    }
    return s;
}

TSlot SlotEsclave(const TModPui* m, unsigned char sortie, unsigned char numero)
{
    TSlot s;
    const TSortie* o = m->GetSortie(sortie);
    if (o == nullptr || o->GetUsed() != 1)
        return s;
    const int i = NerithChercheCode(numero, NerithTonalitesStd, 10);
    if (i < 10) {
        s.genre = TSlot::Standard;
        s.index = i;
    } else {
        s.genre = TSlot::Inconnu;
    }
    return s;
}

void EcritSlotEsclave(TModPui* m, unsigned char sortie, const TSlot& s, unsigned char& numero)
{
    TSortie* o = m->GetSortie(sortie);
    if (s.genre == TSlot::NonUtilise) {
        if (o != nullptr)
            o->ClrUsed();
        numero = 0;
        return;
    }
    if (o != nullptr) {
        o->SetUsed();
        o->SetMode(ModeCde);
    }
    numero = s.genre == TSlot::Standard ? NerithTonalitesStd[s.index].code : 255;
}

void EcritSlotMaitre(TModPui* m, unsigned char sortie, const TSlot& s)
{
    TSortie* o = m->GetSortie(sortie);
    // A module without this output says nothing of its tone: the slot's tone stays.
    if (o == nullptr || s.genre == TSlot::Personnalise)
        return;
    if (TTonalite* t = m->GetTonalite(sortie))
        m->DeleteChild(t);
    if (s.genre != TSlot::Bibliotheque || s.tonalite == nullptr) {
        o->ClrUsed();
        o->SetUserLabel("");
        o->SetMode(ModePerm);
        return;
    }
    if (TTonalite* t = m->AjouteTonalite(sortie)) {
        t->Copie(s.tonalite);
        t->SetPosition(sortie);
    }
    o->SetUsed();
    o->SetMode(ModeCde);
}

} // namespace

void AppliqueReglesNerith(TModPui* m, const TContexteRegles& contexte)
{
    const bool maitre = m->GetIdentifiant() == 0;
    m->SetTypeHW(m->GetTypeHW() == 1 ? 1 : 0);
    // Without the library the master's tones cannot be told: they stay as they are.
    if (maitre && contexte.tonalites == nullptr)
        return;
    TSlot slots[3];
    unsigned char numeros[3] = {0, 0, 0};
    if (!maitre)
        m->GetZandorTones(numeros[0], numeros[1], numeros[2]);
    for (int k = 0; k < 3; ++k) {
        slots[k] = maitre ? SlotMaitre(m, NerithSortieSlot[k], contexte.tonalites)
                          : SlotEsclave(m, NerithSortieSlot[k], numeros[k]);
        unsigned char jour = NerithPuissances[NerithIndexJourDefaut].code;
        unsigned char nuit = NerithPuissances[NerithIndexNuitDefaut].code;
        m->GetTonesLevel(k + 1, jour, nuit);
        const int ij = NerithChercheCode(jour, NerithPuissances, 11), in = NerithChercheCode(nuit, NerithPuissances, 11);
        slots[k].jour = ij < 11 ? ij : -1;
        slots[k].nuit = in < 11 ? in : -1;
    }
    // The chain: a slot below an unused one is unused, and an unused slot keeps the
    // default levels.
    for (int k = 0; k < 3; ++k) {
        if (k > 0 && slots[k - 1].genre == TSlot::NonUtilise) {
            slots[k].genre = TSlot::NonUtilise;
            slots[k].tonalite = nullptr;
        }
        if (slots[k].genre == TSlot::NonUtilise) {
            slots[k].jour = NerithIndexJourDefaut;
            slots[k].nuit = NerithIndexNuitDefaut;
        }
    }
    for (int k = 0; k < 3; ++k)
        m->SetTonesLevel(k + 1, NerithCodeParIndex(slots[k].jour, NerithPuissances, 11),
                         NerithCodeParIndex(slots[k].nuit, NerithPuissances, 11));
    if (maitre) {
        for (int k = 0; k < 3; ++k)
            EcritSlotMaitre(m, NerithSortieSlot[k], slots[k]);
        return;
    }
    for (int k = 0; k < 3; ++k)
        EcritSlotEsclave(m, NerithSortieSlot[k], slots[k], numeros[k]);
    m->SetZandorTones(numeros[0], numeros[1], numeros[2]);
}
