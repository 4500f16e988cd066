#include "ImpressionConnexions.h"

#include "App_dlg_prnconn.h"

// The printing form is the default: the app library is static, so a form that registered
// itself from its own unit would be dropped by the linker.
TFabriqueImpression& FabriqueImpressionConnexions()
{
    static TFabriqueImpression fabrique = [](QWidget* owner) {
        return std::unique_ptr<IImpressionConnexions>(new TDlg_PrintConn(owner));
    };
    return fabrique;
}
