// What the editor's print command asks of the connection-sheet printing: a form made with
// the editor window as owner, told once to print, then freed. The printing form asks for
// a printer with the print dialog and, when the user confirms it, prints the cover page
// and the pages of every module, each page as its own job; a cancelled print dialog
// prints nothing.
#pragma once

#include <functional>
#include <memory>

class QWidget;
class TConfig_Etendu;

class IImpressionConnexions {
public:
    virtual ~IImpressionConnexions() = default;
    virtual void ImprimeConnexions(int langue, TConfig_Etendu* config) = 0;
};

// Makes the printing form owned by `owner`; null when the program has none, in which case
// the print command prints nothing. The printing form installs itself here.
using TFabriqueImpression = std::function<std::unique_ptr<IImpressionConnexions>(QWidget* owner)>;
TFabriqueImpression& FabriqueImpressionConnexions();
