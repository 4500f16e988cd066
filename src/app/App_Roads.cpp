/*
 * Each hook creates its tool owned by the home window and runs the tool's initialisation. A false
 * answer yields null, so the tool is freed without ever being shown. RoadProgramming instead runs
 * its dialog itself and returns when the dialog closes. RoadsInForce holds the single hook table
 * for the whole program.
 */
#include "App_Roads.h"

#include "App_diagnostic.h"
#include "App_dlg_flashage.h"
#include "App_dlg_pmv_mess.h"
#include "App_rs232.h"
#include "TAPP_Dlg_Parametrage.h"

#include <QDialog>

ToolWindow RoadConfigurationEditor(QWidget* home, int langue, int mode, const QString& fichierLigneCommande)
{
    // The editor reads the language from the settings itself.
    (void)langue;
    auto editeur = std::make_unique<TAPP_Dlg_Parametrage>(home);
    editeur->FichierLigneCommande = fichierLigneCommande;
    // Returning null here destroys the editor through its unique_ptr before it is shown.
    if (!editeur->InitParametrage(mode))
        return nullptr;
    return editeur;
}

ToolWindow RoadDiagnostic(QWidget* home, int langue, int source)
{
    auto fenetre = std::make_unique<TAPP_Dlg_Diagnostic>(home);
    if (!fenetre->InitDiagnostic(langue, source))
        return nullptr;
    return fenetre;
}

ToolWindow RoadSerialConsole(QWidget* home, int langue, unsigned char saisieTrame)
{
    auto console = std::make_unique<TAPP_Dlg_RS232>(home);
    if (!console->InitFenetre(langue, saisieTrame))
        return nullptr;
    return console;
}

ToolWindow RoadMessagePanel(QWidget* home, int langue, unsigned char indiceVitesse)
{
    auto outil = std::make_unique<TAPP_PMV_Mess>(home);
    if (!outil->InitFenetre(langue, indiceVitesse))
        return nullptr;
    return outil;
}

void RoadProgramming(QWidget* home, int langue, TPL_HexFile& image, unsigned char indiceVitesse,
                     unsigned char writeConfigData)
{
    // The dialog lives on the stack for this call only; the image reference must stay valid until
    // it returns.
    TAPP_Flashage dialogue(home);
    dialogue.InitFenetre(langue);
    dialogue.LanceProgrammation(image, indiceVitesse, writeConfigData);
}

HomeRoads& RoadsInForce()
{
    // Built on first use and shared by every caller, so a hook a test replaces stays replaced for
    // all later roads.
    static HomeRoads roads;
    return roads;
}
