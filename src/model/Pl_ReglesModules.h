// The rules by which a module's entries settle: what every editing frame of a model would
// make of its module when it loads it and copies it back (used states, modes its rows
// cannot show, two-pole pairs and paired outputs, the boxes a row lacks, tone slots, the
// case format's inputs, pictures, default children). They belong to the configuration,
// not to the frames: the editor applies them to every module when a configuration is
// opened, built or not, and each frame calls the same function after its copy-back, so a
// module whose frame is loaded and copied back without an edit does not change.
#pragma once

#include <string>
#include <vector>

class TConfig_Etendu;
class TGestionParam;
class TModCde;
class TModInt;
class TModPui;
class TPl_BiblioTonalites;

// What the rules read beyond the module itself. Any of them may be null: a rule whose
// data is missing leaves its part of the module as it is.
struct TContexteRegles {
    const TPl_BiblioTonalites* tonalites = nullptr;
    const TGestionParam* parametres = nullptr;
    // The key pictures the keypad frames offer, one name per index ("000" where none).
    const std::vector<std::string>* nomsTouchesRondes = nullptr;
    const std::vector<std::string>* nomsTouchesCarrees = nullptr;
};

// A power module's rules (Pl_ReglesPuissance.cpp).
void AppliqueReglesModule(TModPui* module, const TContexteRegles& contexte);
// The message panel's own rules, past the power family's (Pl_ReglesPmv.cpp).
void AppliqueReglesPanneau(TModPui* module, const TContexteRegles& contexte);
// A keypad-bus or interface module's rules (Pl_ReglesClavier.cpp).
void AppliqueReglesModule(TModCde* module, const TContexteRegles& contexte);
void AppliqueReglesModule(TModInt* module, const TContexteRegles& contexte);

// Every module of the configuration: its rules, and a module without a user name takes its
// generic name, as the editor's pages show it.
void AppliqueReglesModules(TConfig_Etendu* config, const TContexteRegles& contexte);
