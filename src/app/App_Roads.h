// The roads of the home window to the tools it opens. Each road has one hook here: it
// creates its tool window with the home window as owner and runs the tool's initialisation,
// answering the window ready to be shown modally, or null when it must not be shown (its
// initialisation answered false, having shown its own message). The home window hides
// itself while the tool is shown and frees it afterwards.
//
// A hook whose tool is not built yet answers null and shows nothing; the tool's own work
// replaces the body of its hook in App_Roads.cpp.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TPL_HexFile;

using ToolWindow = std::unique_ptr<QDialog>;

// Configuration editor `TAPP_Dlg_Parametrage`, `InitParametrage` with the mode: 0 new
// configuration, 1 open a file chosen by the user, 2 import from the connected system,
// 3 open `fichierLigneCommande` (the editor's command-line file).
ToolWindow RoadConfigurationEditor(QWidget* home, int langue, int mode, const QString& fichierLigneCommande);

// Diagnostic window `TAPP_Dlg_Diagnostic`, `InitDiagnostic` with the language and the
// source: 0 a configuration file, 2 the configuration read back from the connected system.
ToolWindow RoadDiagnostic(QWidget* home, int langue, int source);

// Serial console `TAPP_Dlg_RS232`, `InitFenetre` with the language and the frame-entry flag.
ToolWindow RoadSerialConsole(QWidget* home, int langue, unsigned char saisieTrame);

// Message-panel tool `TAPP_PMV_Mess`, `InitFenetre` with the language and the speed index.
ToolWindow RoadMessagePanel(QWidget* home, int langue, unsigned char indiceVitesse);

// Programming dialog `TAPP_Flashage`: `InitFenetre` with the language, then
// `LanceProgrammation` with the merged image, the speed index (1 to 4) and the
// configuration-write flag, which shows the dialog modally over the home window and returns
// when it closes. The image stays alive until the call returns.
void RoadProgramming(QWidget* home, int langue, TPL_HexFile& image, unsigned char indiceVitesse,
                     unsigned char writeConfigData);

// The roads the home window takes. They start as the hooks above; tests put recorders in
// their place.
struct HomeRoads {
    std::function<ToolWindow(QWidget*, int, int, const QString&)> configurationEditor = RoadConfigurationEditor;
    std::function<ToolWindow(QWidget*, int, int)> diagnostic = RoadDiagnostic;
    std::function<ToolWindow(QWidget*, int, unsigned char)> serialConsole = RoadSerialConsole;
    std::function<ToolWindow(QWidget*, int, unsigned char)> messagePanel = RoadMessagePanel;
    std::function<void(QWidget*, int, TPL_HexFile&, unsigned char, unsigned char)> programming = RoadProgramming;
};

HomeRoads& RoadsInForce();
