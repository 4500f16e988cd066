// Frame contract of the diagnostic window: what every module frame offers and how the
// window finds the frame of a module. Each frame family registers one entry per model in
// DiagFrameList.cpp; a module whose entry does not exist gets no frame.
//
// The window, for each bus module of the configuration, in this order:
//   1. frame = entry.cree(window, language, state): builds the frame with the window as
//      parent and runs its InitFrame with the language and the members of `state` that its
//      class takes (request arrays, coding byte); the frame keeps those pointers;
//   2. names it entry.prefixe + the module's identifier in decimal, hides it, places it at
//      (0, 0), calls ChargeModule with the module (a TModPui or a TModCde), which keeps it
//      and draws the reset display (InitAffichage);
//   3. stores it in the identifier's slot and sets MasquePages[identifier] = entry.masquePages.
// At each refresh in the network view the selected frame gets InitAffichage and is hidden;
// at each refresh in the module view it gets MajAffichageEtat and is shown.
//
// Threads: everything here runs in the window thread. MajAffichageEtat is called with
// `state.Verrou` held, so it reads the decoded arrays whole; a frame writes 1 into
// DemandesMarche[i] or DemandesArret[i] (atomic bytes) when the user forces output or lamp
// i, and never waits for the polling thread.
#pragma once

#include "EditorFrames.h" // TClasseModule
#include "Pl_etatdiagnostic.h"

#include <QFrame>

#include <functional>
#include <string>

class Component;

class TFrameDiagModule : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;

    // Keeps `module` (not owned; a TModPui or TModCde as the entry's class says) and runs
    // InitAffichage. A module of the wrong class draws as unassigned.
    virtual void ChargeModule(Component* module) = 0;
    // Identity and names from the configuration, every state "not available".
    virtual void InitAffichage() = 0;
    // One refresh: the frame reads the members its documented MajAffichage takes (link,
    // presence, decoded arrays) and draws them; reset display when the link is down or its
    // module absent.
    virtual void MajAffichageEtat(const TEtatDiagnostic& etat) = 0;
};

struct TFrameDiagEntree {
    std::string prefixe;           // e.g. "FrameDiagMorwen_"
    unsigned char masquePages = 0; // state pages polled for the module
    std::function<TFrameDiagModule*(QWidget* fenetre, int langue, TEtatDiagnostic& etat)> cree;
};

// Registers (or replaces) the diagnostic frame of a model class and type code.
void EnregistreFrameDiag(TClasseModule classe, unsigned char type, TFrameDiagEntree entree);
void RetireFrameDiag(TClasseModule classe, unsigned char type);
// The registered entry, or null.
const TFrameDiagEntree* FrameDiag(TClasseModule classe, unsigned char type);

// The frames the program ships with, registered on first use of the table (DiagFrameList.cpp).
void EnregistreFramesDiagProgramme();
