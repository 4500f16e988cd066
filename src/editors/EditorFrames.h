// The frame contract of the configuration editor: the module frames, found by the model
// class and type code of the module they edit. A module whose entry does not exist gets no
// frame and no page slot.
//
// The registry holds only what it is given: the program hands it its list of frames when
// it starts, before any editor opens, so nothing here knows which frames exist.
//
// Adding a model's frame: write its table and class in its family (power/ or keypad/, see
// the family base's header), then add one line to the program's list of frames in
// src/app/EditorFrameList.cpp (the one place that sees every frame folder):
// EntreeFrame<TFrameX, TModule>("Prefixe_", page) under the module's
// type code. A frame that needs more of the editor than the language at InitFrame gives
// itself an `InitDepuisEditeur(const TContexteFrames&)`; one that must adjust after loading
// its module, an `ApresChargement(const TContexteFrames&)`; one whose loading checks its
// module and reports what it finds, a static `VerifieModule(const Module*)`, which the
// editor runs once per module at opening.
#pragma once

#include <QList>
#include <QPixmap>
#include <QStringList>

#include <functional>
#include <string>
#include <type_traits>

class Component;
class QWidget;
class TConfig_Etendu;
class TGestionParam;
class TListesElement;
class TPl_BiblioTonalites;

// Pages of module frames, in the order the editor shows the first non-empty one.
enum class TPageEditeur { Commande, Puissance, Interface };

// Model class of the module a frame edits.
enum class TClasseModule { ModPui, ModCde, ModInt };

// What a frame may need from the editor when it is built. Nothing here is owned by the frame.
struct TContexteFrames {
    int langue = 0;
    TConfig_Etendu* config = nullptr;
    TListesElement* listes = nullptr;
    TGestionParam* parametres = nullptr;
    TPl_BiblioTonalites* tonalites = nullptr;
    const QList<QPixmap>* touchesRondes = nullptr;  // image list LstTouchesRondes
    const QStringList* nomsRondes = nullptr;        // 200 names, "000" where no picture
    const QList<QPixmap>* touchesCarrees = nullptr; // image list LstTouchesCarrees
    const QStringList* nomsCarrees = nullptr;
};

struct TFrameModule {
    // Component name of the frame: the prefix followed by the module number.
    std::string prefixe;
    TPageEditeur page = TPageEditeur::Puissance;
    // Builds the frame as a child of `panel`, runs its InitFrame and its ChargeModule with
    // `module` (a TModPui, TModCde or TModInt as the class says); answers the frame.
    std::function<QWidget*(QWidget* panel, Component* module, const TContexteFrames&)> cree;
    // Copies the frame back into the module it edits (its SauveModule): the module then holds
    // what the page shows. The configuration's rules settled the module at opening as this
    // load would, so a copy-back without an edit changes nothing, and none runs over an edit.
    std::function<void(QWidget* frame, Component* module)> sauve;
    // The editor may build the frame when its module's place is first shown instead of at
    // opening; until it is built, its module is saved as the file held it.
    bool differe = false;
    // The checks the frame's loading makes, with their messages: run once for every module
    // when the configuration is opened, built or not (the frame's own loading stays
    // silent). Empty when the frame has none.
    std::function<void(Component* module)> verifie;
};

// Registers (or replaces) the frame of a model class and type code.
void EnregistreFrameModule(TClasseModule classe, unsigned char type, TFrameModule frame);
void RetireFrameModule(TClasseModule classe, unsigned char type);
// The registered frame, or null.
const TFrameModule* FrameModule(TClasseModule classe, unsigned char type);

// The registry entry of a frame class, the same for every family: the frame is made on the
// editor's page panel (with the configuration, the lists and its module when its class keeps
// them for a dialog), initialised, loaded from its module, and copied back with SauveModule.
// The editor builds it when its module is first shown.
template <class Frame, class Module>
TFrameModule EntreeFrame(const char* prefixe, TPageEditeur page)
{
    TFrameModule f;
    f.prefixe = prefixe;
    f.page = page;
    f.differe = true;
    f.cree = [](QWidget* panel, Component* module, const TContexteFrames& c) -> QWidget* {
        auto* m = dynamic_cast<Module*>(module);
        if (m == nullptr)
            return nullptr;
        Frame* frame = nullptr;
        if constexpr (std::is_constructible_v<Frame, QWidget*, TConfig_Etendu*, TListesElement*, Module*>)
            frame = new Frame(panel, c.config, c.listes, m);
        else
            frame = new Frame(panel);
        if constexpr (requires { frame->InitDepuisEditeur(c); })
            frame->InitDepuisEditeur(c);
        else
            frame->InitFrame(c.langue);
        frame->ChargeModule(m);
        if constexpr (requires { frame->ApresChargement(c); })
            frame->ApresChargement(c);
        return frame;
    };
    if constexpr (requires(const Module* m) { Frame::VerifieModule(m); })
        f.verifie = [](Component* module) {
            if (auto* m = dynamic_cast<Module*>(module))
                Frame::VerifieModule(m);
        };
    f.sauve = [](QWidget* frame, Component* module) {
        auto* fr = dynamic_cast<Frame*>(frame);
        auto* m = dynamic_cast<Module*>(module);
        if (fr == nullptr || m == nullptr)
            return;
        fr->SauveModule(m);
    };
    return f;
}
