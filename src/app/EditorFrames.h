// The module frames of the configuration editor, found by the model class and type code
// of the module they edit. Each frame family registers one entry; a module whose entry
// does not exist gets no frame and no page slot.
#pragma once

#include <QList>

class Component;
#include <QPixmap>
#include <QStringList>

#include <functional>
#include <string>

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
    // Copies the frame back into the module it edits (its SauveModule).
    std::function<void(QWidget* frame, Component* module)> sauve;
    // The editor may build the frame when its module's place is first shown instead of at
    // opening. Only a frame whose copy-back of an untouched module leaves what the module
    // held may wait: until it is built, its module is saved as the file held it.
    bool differe = false;
};

// Registers (or replaces) the frame of a model class and type code.
void EnregistreFrameModule(TClasseModule classe, unsigned char type, TFrameModule frame);
void RetireFrameModule(TClasseModule classe, unsigned char type);
// The registered frame, or null.
const TFrameModule* FrameModule(TClasseModule classe, unsigned char type);

// The frames the program ships with, registered on first use of the table. Each frame
// family adds its entry in EditorFrameList.cpp.
void EnregistreFramesProgramme();
