// The configuration editor's page for the message panel (power module of type 18): its two
// logical inputs, its analog input and five outputs as a member of the power frame family,
// and below them the panel's card count, matrix and 128 message rows. The panel's output 3
// has no row: saving always marks it used in mode 1.
#pragma once

#include "App_dlg_puissance.h"
#include "App_pmv_lignes.h"

#include <QString>

#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollArea;
class TImage;

class TFramePmv : public TFramePuissance {
    Q_OBJECT
public:
    static const TModelePuissance Modele;
    static constexpr int kLignesTextes = 32;

    explicit TFramePmv(QWidget* parent = nullptr);

    // Prepares the page, builds its message rows and loads its logo; called once.
    void InitFrame(int langue);
    void ChargeModule(TModPui* module) override;
    void SauveModule(TModPui* module) override;
    // Asks for the card count in a text box, then checks every message again.
    void SaisieNbCartes();
    // The default card count, given by the editor after loading; a field without a number
    // takes it.
    void SetNbCartesDefaut(unsigned char n);
    // From the editor, once the module is loaded: the default card count of the parameter map.
    void ApresChargement(const TContexteFrames& c);
    unsigned char NbCartesDefaut = NbCartesPmvSansParametres;
    // Model output position of output row n (1 to 5); 0 before a module is loaded.
    unsigned char PositionSortie(int n) const;

    // Message rows.
    void ConstruitMessages();
    void MajMessageMode(QObject* sender) { Lignes->MajMessageMode(sender); }
    void MajMessageTexte(QObject* sender) { Lignes->MajMessageTexte(sender); }
    bool VerifieMessage(QObject* edit) { return Lignes->VerifieMessage(edit); }
    void VerifieTousMessages() { Lignes->VerifieTousMessages(); }
    static bool MsgKeyPress(QChar c) { return TLignesPmv::MsgKeyPress(c); }

    // The text input box (caption, prompt, proposed value) → the answer, nothing when
    // cancelled; tests put their own in place.
    std::function<std::optional<QString>(QWidget*, const QString&, const QString&, const QString&)> DemandeTexte;

    TLignesPmv* Lignes = nullptr;
    QGroupBox* GrpBoxParamMsg = nullptr;
    QLabel* LblChoixNbCarte = nullptr;
    QLineEdit* EditChoixNbCarte = nullptr;
    QLabel* LblChoixTypeMatrice = nullptr;
    QRadioButton* RdBtnMatriceContinue = nullptr;
    QRadioButton* RdBtnMatriceStd = nullptr;
    TImage* ImgLogo = nullptr;
    QLabel* LblTypeMsg = nullptr;
    QLabel* Lbl_Msg_Seq1 = nullptr;
    QLabel* Lbl_Msg_Seq2 = nullptr;
    QLabel* Lbl_Msg_Seq3 = nullptr;
    QScrollArea* ScrollBoxMsg = nullptr;

public slots:
    void EditChoixNbCarteExit();
    void RdBtnMatriceClick();

protected:
    void ChargeLibelles() override;
    void InitAffichage() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConstruitPanneau();
};

