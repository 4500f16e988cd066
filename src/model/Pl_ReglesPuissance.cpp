// The rules of the power-module family: what its frames' rows make of the entries they
// show, for every model, then each model's own (the Nerith's case and tone slots, the
// panel's messages).
#include "Pl_ReglesPuissance.h"

#include "Pl_Catalogue.h"
#include "Pl_GestionParam.h"
#include "Pl_InOut.h"
#include "Pl_ModPui.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr int C = TGenreSortie::Commande, D = TGenreSortie::Defilement, P = TGenreSortie::Permanent;

// An ordinary output row: every box, the same modes on every module.
constexpr TRegleLigneSortie Sortie(unsigned char position, int genre)
{
    return {.position = position, .genre = genre, .genreEsclave = genre};
}

// ---- the models' rows, in the order their frames load them ----

constexpr TRegleLigneEntree kMorwenEntrees[] = {
    {.position = 0},
    {.position = 1, .positionPlus = 2},
    {.analog = true, .position = 0},
    {.analog = true, .position = 1},
};
constexpr TRegleLigneSortie kMorwenSorties[] = {
    Sortie(0, C | P), Sortie(1, C | P), Sortie(2, C | P), Sortie(3, C | P), Sortie(4, C | P),
    Sortie(5, C | P), Sortie(6, C | P), Sortie(7, C | P), Sortie(8, C),
};

constexpr TRegleLigneEntree kTessalEntrees[] = {
    {.position = 0, .positionPlus = 1}, {.position = 2, .positionPlus = 3},
    {.position = 4, .positionPlus = 5}, {.position = 6, .positionPlus = 7},
    {.analog = true, .position = 0},    {.analog = true, .position = 1},
    {.analog = true, .position = 2},
};
constexpr TRegleLigneSortie kTessalSorties[] = {
    Sortie(0, C | P), Sortie(1, C | P), Sortie(2, C | P), Sortie(3, C | P), Sortie(4, C | P),
    Sortie(5, C | P), Sortie(6, C | P), Sortie(7, C | P), Sortie(8, C),
};

constexpr TRegleLigneEntree kBrakkaEntrees[] = {
    {.position = 0},
    {.analog = true, .position = 0},
};
// A lamp row: scrolling only on the other modules; its day/night box goes with the others'.
constexpr TRegleLigneSortie Lampe(unsigned char position, int genre)
{
    return {.position = position, .genre = genre, .genreEsclave = D, .lampeCouplee = true};
}
constexpr TRegleLigneSortie kBrakkaSorties[] = {
    Sortie(0, C | D | P), Sortie(1, C | D | P), Sortie(2, C | D | P), Sortie(3, C | D | P),
    Lampe(16, C | D), Lampe(17, C | D), Lampe(18, C | D), Lampe(19, C | D),
    Lampe(20, C | D), Lampe(21, C | D), Lampe(22, C | D), Lampe(23, C | D),
    {.position = 24, .genre = C | D, .genreEsclave = D, .sansCircuitOuvert = true},
    {.position = 25, .genre = C | D, .genreEsclave = D, .sansCircuitOuvert = true},
};

constexpr TRegleLigneEntree kVelganEntrees[] = {
    {.position = 0},
    {.analog = true, .position = 0},
    {.position = 1},
    {.position = 2},
    {.position = 3},
};
constexpr TRegleLigneSortie kVelganSorties[] = {
    Sortie(0, C | D | P), Sortie(1, C | D | P), Sortie(2, C | D | P), Sortie(3, C | D | P),
    Sortie(4, C | D | P), Sortie(5, C | D | P), Sortie(6, C | D | P), Sortie(7, C | D | P),
    Lampe(16, C | D), Lampe(17, C | D), Lampe(18, C | D), Lampe(19, C | D),
    Lampe(20, C | D), Lampe(21, C | D), Lampe(22, C | D), Lampe(23, C | D),
    Lampe(26, D), Lampe(27, D), Lampe(28, D), Lampe(29, D), Lampe(30, D), Lampe(31, D),
    {.position = 24, .genre = C | D, .genreEsclave = D},
    {.position = 25, .genre = C | D, .genreEsclave = D},
    // The lifting drive: outputs 14 (up) and 15 (down) on one row, commanded only.
    {.position = 14, .genre = C, .genreEsclave = C, .clign = false, .inv = false, .veille = false, .jn = false,
     .positionPaire = 15},
};

constexpr TRegleLigneEntree kNerithEntrees[] = {
    {.position = 0, .positionPlus = 1, .filaire = true},
    {.position = 2, .filaire = true},
    {.analog = true, .position = 0},
};
constexpr TRegleLigneSortie kNerithSorties[] = {
    Sortie(0, C | P), Sortie(1, C | P), Sortie(2, C | P), Sortie(3, C | P),
};

constexpr TRegleLigneEntree kHalvekEntrees[] = {
    {.position = 0},
    {.position = 1, .positionPlus = 2},
    {.analog = true, .position = 0},
};
// The PC and radio supply rows have mode, alias and standby only.
constexpr TRegleLigneSortie Alimentation(unsigned char position)
{
    return {.position = position, .genre = C | P, .genreEsclave = C | P, .clign = false, .inv = false, .co = false,
            .jn = false};
}
constexpr TRegleLigneSortie kHalvekSorties[] = {
    Sortie(0, C | P), Sortie(1, C | P), Sortie(2, C | P), Sortie(3, C | P), Sortie(6, C | P),
    Alimentation(4), Alimentation(5),
};

constexpr TRegleLigneEntree kCavroEntrees[] = {
    {.position = 0},
    {.position = 1},
    {.position = 2},
    {.analog = true, .position = 0},
    {.analog = true, .position = 1},
    {.analog = true, .position = 2},
};
constexpr TRegleLigneSortie kCavroSorties[] = {Sortie(0, C | P), Sortie(1, C | P)};

// The upper input row edits input 1 (the day/night cell), the lower one input 0.
constexpr TRegleLigneEntree kPmvEntrees[] = {
    {.position = 1},
    {.position = 0},
    {.analog = true, .position = 0},
};
// Mode and alias only; the modes are the not-used item, mode 1 and mode 2, so no used output
// is lost on save.
constexpr TRegleLigneSortie Panneau(unsigned char position)
{
    return {.position = position, .genre = C | P, .genreEsclave = C | P, .clign = false, .inv = false,
            .veille = false, .co = false, .jn = false};
}
constexpr TRegleLigneSortie kPmvSorties[] = {Panneau(0), Panneau(1), Panneau(2), Panneau(4), Panneau(6)};

const TReglesPuissance kModeles[] = {
    {.type = TypeMorwen, .entrees = kMorwenEntrees, .sorties = kMorwenSorties, .nuit = TNuit::LienMaitre},
    {.type = TypeTessal, .entrees = kTessalEntrees, .sorties = kTessalSorties},
    {.type = TypeBrakka, .entrees = kBrakkaEntrees, .sorties = kBrakkaSorties, .nuit = TNuit::Avancee,
     .defilement = true, .couplage = TCouplageJN::Defilement},
    {.type = TypeVelgan, .entrees = kVelganEntrees, .sorties = kVelganSorties, .nuit = TNuit::Avancee,
     .defilement = true, .couplage = TCouplageJN::EnUsage},
    {.type = TypeNerith, .entrees = kNerithEntrees, .sorties = kNerithSorties, .nuit = TNuit::LienMaitre},
    {.type = TypeHalvek, .entrees = kHalvekEntrees, .sorties = kHalvekSorties, .nuit = TNuit::LienMaitre},
    {.type = TypeCavro, .entrees = kCavroEntrees, .sorties = kCavroSorties},
    {.type = TypePmv, .entrees = kPmvEntrees, .sorties = kPmvSorties},
};

// ---- the family's rows ----

TBorneUtilisee* Entree(TModPui* m, bool analog, int position)
{
    const auto p = static_cast<unsigned char>(position);
    return analog ? static_cast<TBorneUtilisee*>(m->GetEntAnalog(p)) : m->GetEntLog(p);
}

// A label without its last n characters, as a row shows the label a pair was saved with.
std::string SansFin(const std::string& t, std::size_t n) { return t.size() > n ? t.substr(0, t.size() - n) : std::string(); }

void RegleEntree(TModPui* m, const TRegleLigneEntree& r, bool boitierResine)
{
    TBorneUtilisee* moins = Entree(m, r.analog, r.position);
    if (r.positionPlus < 0) {
        if (moins != nullptr && r.filaire && boitierResine)
            moins->ClrUsed();
        return;
    }
    // Two-pole input: both sides take the plus side's state and its label, marked by side.
    TBorneUtilisee* plus = Entree(m, r.analog, r.positionPlus);
    TBorneUtilisee* montre = plus != nullptr ? plus : moins;
    if (montre == nullptr)
        return;
    const bool utilise = montre->GetUsed() == 1 && !(r.filaire && boitierResine);
    const std::string base = SansFin(montre->GetUserLabel(), 4);
    for (auto [b, fin] : {std::pair{moins, " (-)"}, std::pair{plus, " (+)"}}) {
        if (b == nullptr)
            continue;
        if (utilise)
            b->SetUsed();
        else
            b->ClrUsed();
        b->SetUserLabel(base + fin);
    }
}

// The mode a row shows for an output: 0 for not used, else the mode, when its row offers it.
unsigned char ModeMontre(const TSortie* s, int genre, bool defilement)
{
    if (s->GetUsed() != 1)
        return 0;
    switch (s->GetMode()) {
    case ModeCde: return (genre & TGenreSortie::Commande) != 0 ? ModeCde : 0;
    case ModePerm: return (genre & TGenreSortie::Permanent) != 0 ? ModePerm : 0;
    case ModeDef: return defilement && (genre & TGenreSortie::Defilement) != 0 ? ModeDef : 0;
    default: return 0;
    }
}

void EcritMode(TSortie* s, unsigned char mode, bool defilement)
{
    if (mode != 0) {
        s->SetMode(mode);
        s->SetUsed();
        return;
    }
    // The models with scrolling channels return an unused output to its new state.
    if (defilement)
        s->SetMode(ModePerm);
    s->ClrUsed();
}

// One output row. `jn` is what its day/night box ends with (the lamps' coupling decides it).
void RegleSortie(TModPui* m, const TRegleLigneSortie& r, int genre, bool defilement, std::optional<bool> jn)
{
    if (r.positionPaire >= 0) {
        // One row for two outputs: both take the second's mode, label and open-circuit flag.
        TSortie* premiere = m->GetSortie(r.position);
        TSortie* seconde = m->GetSortie(static_cast<unsigned char>(r.positionPaire));
        TSortie* montre = seconde != nullptr ? seconde : premiere;
        if (montre == nullptr)
            return;
        const unsigned char mode = ModeMontre(montre, genre, defilement);
        const std::string base = SansFin(montre->GetUserLabel(), 3);
        const bool co = r.co && montre->GetChouv() == 1;
        for (auto [s, fin] : {std::pair{premiere, "(+)"}, std::pair{seconde, "(-)"}}) {
            if (s == nullptr)
                continue;
            EcritMode(s, mode, defilement);
            s->SetUserLabel(base + fin);
            if (!r.co)
                continue;
            if (co)
                s->SetChouv();
            else
                s->ClrChouv();
        }
        return;
    }
    TSortie* s = m->GetSortie(r.position);
    if (s == nullptr)
        return;
    EcritMode(s, ModeMontre(s, genre, defilement), defilement);
    // A row without a box clears its flag: the flashing choice and its inversion are read
    // together.
    const bool clignote = r.clign && r.inv;
    const int cligno = clignote && (s->GetCligno() == ClignoS0 || s->GetCligno() == ClignoS1) ? int{s->GetCligno()} : int{ClignoNo};
    s->SetCligno(cligno);
    auto drapeau = [](bool garde, auto set, auto clr) {
        if (garde)
            set();
        else
            clr();
    };
    drapeau(clignote && s->GetClignoInv() == 1, [s] { s->SetClignoInv(); }, [s] { s->ClrClignoInv(); });
    drapeau(r.veille && s->GetMaintVeille() == 1, [s] { s->SetMaintVeille(); }, [s] { s->ClrMaintVeille(); });
    drapeau(r.co && s->GetChouv() == 1, [s] { s->SetChouv(); }, [s] { s->ClrChouv(); });
    const bool j = jn.has_value() ? *jn : (r.jn && s->GetJN() == 1);
    drapeau(j, [s] { s->SetJN(); }, [s] { s->ClrJN(); });
}

// The lamps' day/night boxes go together: the boxes of the lamps in the coupling (in
// scrolling mode on a Brakka, in use on a Velgan) share one flag, the others are clear. On a
// Brakka the flag is set when any scrolling lamp holds it, so a commanded lamp's tick, which
// ticked the scrolling ones, comes back on them alone. On a Velgan the flag is what the
// frame's loading leaves it: each row's box is loaded in turn, a box that changes carries the
// lamps already loaded with it, and a row then takes the shared flag.
std::array<std::optional<bool>, TModPui::MaxSorties> JourNuitLampes(TModPui* m, const TReglesPuissance& t, bool maitre)
{
    std::array<std::optional<bool>, TModPui::MaxSorties> resultat;
    if (t.couplage == TCouplageJN::Aucun)
        return resultat;
    const int n = static_cast<int>(t.sorties.size());
    std::vector<const TSortie*> sortie(n, nullptr);
    std::vector<bool> boite(n, false), couple(n, false);
    for (int k = 0; k < n; ++k) {
        const TRegleLigneSortie& r = t.sorties[k];
        sortie[k] = r.lampeCouplee && r.jn && r.positionPaire < 0 ? m->GetSortie(r.position) : nullptr;
        if (sortie[k] == nullptr)
            continue;
        const unsigned char mode = ModeMontre(sortie[k], maitre ? r.genre : r.genreEsclave, t.defilement);
        couple[k] = t.couplage == TCouplageJN::Defilement ? mode == ModeDef : mode != 0;
    }
    bool partage = false;
    if (t.couplage == TCouplageJN::Defilement) {
        partage = JourNuitDefilement(m, t, maitre);
        for (int k = 0; k < n; ++k)
            boite[k] = couple[k] && partage;
    } else {
        std::vector<bool> charge(n, false);
        auto dansLeCouplage = [&](int k) { return charge[k] && couple[k]; };
        // A box changed while its handler runs: it gives the flag to the lamps in the coupling.
        std::function<void(int, bool)> change = [&](int k, bool coche) {
            partage = coche;
            for (int o = 0; o < n; ++o)
                if (o != k && dansLeCouplage(o) && boite[o] != coche) {
                    boite[o] = coche;
                    change(o, coche);
                }
        };
        for (int k = 0; k < n; ++k) {
            if (sortie[k] == nullptr)
                continue;
            charge[k] = true;
            const bool lu = sortie[k]->GetJN() == 1;
            if (boite[k] != lu) {
                boite[k] = lu;
                change(k, lu);
            }
            // The row's own change to the shared flag is not passed on.
            boite[k] = dansLeCouplage(k) && partage;
        }
    }
    for (int k = 0; k < n; ++k)
        if (sortie[k] != nullptr)
            resultat[t.sorties[k].position] = boite[k];
    return resultat;
}

void RegleReglages(TModPui* m, const TReglesPuissance& t, const TContexteRegles& contexte)
{
    if (t.nuit != TNuit::Avancee)
        return;
    unsigned char jour = 0, nuit = 0;
    if (m->GetRatioMPower(jour, nuit))
        return;
    RatiosMPowerParDefaut(m, contexte.parametres, jour, nuit);
    m->SetRatioMPower(jour, nuit);
}

} // namespace

bool JourNuitDefilement(const TModPui* m, const TReglesPuissance& t, bool maitre)
{
    if (t.couplage != TCouplageJN::Defilement)
        return false;
    for (const TRegleLigneSortie& r : t.sorties) {
        const TSortie* s = r.lampeCouplee && r.jn && r.positionPaire < 0 ? m->GetSortie(r.position) : nullptr;
        if (s != nullptr && s->GetJN() == 1 && ModeMontre(s, maitre ? r.genre : r.genreEsclave, t.defilement) == ModeDef)
            return true;
    }
    return false;
}

void RatiosMPowerParDefaut(const TModPui* module, const TGestionParam* parametres, unsigned char& jour,
                           unsigned char& nuit)
{
    // The ones its device image would fall back on, never 0, which the lamps do not take.
    if (parametres == nullptr)
        return;
    const bool maitre = module->GetIdentifiant() == 0;
    const TParamOrb* j = parametres->GetParamOrb(maitre ? "APP_VALEUR_LED_MODE_JOUR" : "PBRAKKA_VALEUR_LED_MODE_JOUR");
    const TParamOrb* n = parametres->GetParamOrb(maitre ? "APP_VALEUR_LED_MODE_NUIT" : "PBRAKKA_VALEUR_LED_MODE_NUIT");
    if (j != nullptr && n != nullptr) {
        jour = static_cast<unsigned char>(j->GetDefaut());
        nuit = static_cast<unsigned char>(n->GetDefaut());
    }
}

const TReglesPuissance* ReglesPuissance(unsigned char typeModul)
{
    for (const TReglesPuissance& t : kModeles)
        if (t.type == typeModul)
            return &t;
    return nullptr;
}

void AppliqueReglesModule(TModPui* module, const TContexteRegles& contexte)
{
    if (module == nullptr)
        return;
    module->MetEnUsageBornesFixes();
    const TReglesPuissance* t = ReglesPuissance(module->GetTypeModul());
    if (t == nullptr)
        return;
    const bool maitre = module->GetIdentifiant() == 0;
    const bool resine = t->type == TypeNerith && module->GetTypeHW() == 1;
    for (const TRegleLigneEntree& r : t->entrees)
        RegleEntree(module, r, resine);
    const auto jn = JourNuitLampes(module, *t, maitre);
    for (const TRegleLigneSortie& r : t->sorties)
        RegleSortie(module, r, maitre ? r.genre : r.genreEsclave, t->defilement,
                    r.lampeCouplee ? jn[r.position] : std::nullopt);
    RegleReglages(module, *t, contexte);
    if (t->type == TypeNerith)
        AppliqueReglesNerith(module, contexte);
    else if (t->type == TypePmv)
        AppliqueReglesPanneau(module, contexte);
}
