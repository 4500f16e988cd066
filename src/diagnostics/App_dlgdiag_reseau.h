// Network view of the diagnostic window: the bus with one picture per configured module
// (keypad-bus and interface modules on the top row, power modules on the bottom row, all
// hanging from one trunk), each module's name, a blinking "missing" overlay on every module
// that does not answer and a blinking text while the link is down. A click on a keypad-bus
// or power picture selects that module and switches the window to its frame.
#pragma once

#include "Pl_etatdiagnostic.h"
#include "TextTable.h"

#include <QFrame>

#include <functional>
#include <string>

class QLabel;
class QTimer;
class TConfig_Etendu;
class TImage;
class TShape;

class TFrameDiag_Reseau : public QFrame {
    Q_OBJECT
public:
    // Slots of the view, in the order of `CligneAbsent`.
    enum Slot { ModCde0, ModCde1, ModPui0, ModPui1, ModPui2, ModPui3, ModPui4, IntChauff, IntAnemo, NbSlots };

    explicit TFrameDiag_Reseau(QWidget* parent = nullptr);

    void InitReseau(int langue, TEtatDiagnostic::Octet* vueReseau, TEtatDiagnostic::Octet* vueModule,
                    TEtatDiagnostic::Octet* moduleSelectionne);
    void ConstruitReseau(TConfig_Etendu* config);
    void MajAffichage(const TEtatDiagnostic::Octet* liaisonOk, const TEtatDiagnostic::Octet* presence);

    // Answers whether the window has a frame for a bus identifier; a click on a slot
    // without one does nothing. Unset: every slot can be selected.
    std::function<bool(int identifiant)> ModuleDisponible;
    // Called once a click has switched the view to a module's frame.
    std::function<void()> VueChangee;

    TextTable Textes{15};
    int Langue = 0;
    bool CligneIndisponible = true;
    bool CligneAbsent[NbSlots] = {};
    bool PhaseCligno = false;

    QLabel* LblTitre = nullptr;
    QLabel* LblDiagNonDispo = nullptr;
    TShape* Shp_TroncI2C = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    QTimer* TimerCligno = nullptr;

public slots:
    void TimerClignoTimer();
    void Img_Click();

private:
    struct Controles {
        TImage* image = nullptr;
        TShape* stub = nullptr;
        QLabel* nom = nullptr;
        TImage* absent = nullptr;
    };
    void InitTextes();
    void AppliqueTextes();
    void AfficheModule(TImage* image, const std::string& fichier, TShape* stub, QLabel* nom,
                       const QString& texte);
    TShape* Stub(const char* nom) const;

    Controles slots_[NbSlots];
    TEtatDiagnostic::Octet* pVueReseau_ = nullptr;
    TEtatDiagnostic::Octet* pVueModule_ = nullptr;
    TEtatDiagnostic::Octet* pModuleSelectionne_ = nullptr;
};
