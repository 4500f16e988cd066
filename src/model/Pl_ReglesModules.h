// The rules by which a module's entries settle: what every editing frame of a model would
// make of its module when it loads it and copies it back (used states, modes its rows
// cannot show, two-pole pairs and paired outputs, the boxes a row lacks, tone slots, the
// case format's inputs, pictures, default children). The editor applies them to every
// module when a configuration is opened, built or not, so a module whose frame is loaded
// and copied back without an edit does not change. They replay a load: they never run
// after a copy-back, which writes what the page shows, edits included.
#pragma once

#include <optional>
#include <string>
#include <vector>

class TConfig_Etendu;
class TGestionParam;
class TModCde;
class TModPui;
class TPl_BiblioTonalites;

// The pads of one kind that the Quarnel's page lists, as the maker's pad file gives them in
// the editor's language.
struct TPadsQuarnel {
    // The picture name of each listed pad, in list order ("" for a pad that names none).
    std::vector<std::string> fichiers;
    // The names the page finds a listed pad by: the picture name of a listed pad that no
    // section before it names.
    std::vector<std::string> reconnus;
};

// What the rules read beyond the module itself. Any of them may be null: a rule whose
// data is missing leaves its part of the module as it is.
struct TContexteRegles {
    const TPl_BiblioTonalites* tonalites = nullptr;
    const TGestionParam* parametres = nullptr;
    // The Quarnel's 6-key and 10-key pads.
    const TPadsQuarnel* pads6 = nullptr;
    const TPadsQuarnel* pads10 = nullptr;
};

// A power module's rules (Pl_ReglesPuissance.cpp).
void AppliqueReglesModule(TModPui* module, const TContexteRegles& contexte);
// The message panel's own rules, past the power family's (Pl_ReglesPmv.cpp).
void AppliqueReglesPanneau(TModPui* module, const TContexteRegles& contexte);
// A keypad-bus module's rules (Pl_ReglesClavier.cpp). The interface modules have none:
// the anemometer's page writes its bytes back as they were.
void AppliqueReglesModule(TModCde* module, const TContexteRegles& contexte);

// The Quarnel's keys at these positions hold the names of its two pads.
constexpr unsigned char QuarnelPositionPad6 = 0;
constexpr unsigned char QuarnelPositionPad10 = 3;
// The Quarnel's back-light byte: 255 (lamps) when the module has none, 0 (back-lit) for any
// value but 255. Its page settles it as soon as it is built.
void RegleRetroQuarnel(TModCde* module);
// The Quarnel's keys T1 to T6 as every save of its page writes them: the keys at the two
// pads' positions name the pads, the four others hold no picture.
void EcritClesPadsQuarnel(TModCde* module, const std::string& pad6, const std::string& pad10);

// The message panel's card count where its field holds none: the parameter map's default,
// or the fixed one without the map's entry.
std::optional<unsigned char> NbCartesPmvParametres(const TGestionParam* parametres);
constexpr unsigned char NbCartesPmvSansParametres = 1;

// Every module of the configuration: its rules, and a module without a user name takes its
// generic name, as the editor's pages show it.
void AppliqueReglesModules(TConfig_Etendu* config, const TContexteRegles& contexte);
