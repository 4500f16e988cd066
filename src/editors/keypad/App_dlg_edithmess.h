// The list of the configuration's display messages: 40 slots "Mess_<n>" walked one at a
// time, each text at most 25 characters (shorter than 16: filled with spaces to 16); slots
// from number 5 on can be renamed. It also makes sure the five system messages exist.
#pragma once

#include "TextTable.h"

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QToolButton;
class TConfig_Etendu;

struct TMessEdition {
    QString GenName;
    QString UserName;
    int Classement = 0;
    QString Message; // empty: the slot has no message
};

class TDlg_EdithMess : public QDialog {
    Q_OBJECT
public:
    static constexpr int kNbMessages = 40;

    explicit TDlg_EdithMess(QWidget* owner);

    // Creates the missing system messages 0 to 4 in the configuration (not owned).
    void InitFenetre(int langue, TConfig_Etendu* config);
    void ChargeListeMessages();

    void BtnMessPrecedentClick();
    void BtnMessSuivantClick();
    // Stores the text of the slot shown; false when it is refused.
    bool EditMessExit();
    void BtnOkClick();
    void BtnCancelClick();
    void LblCureentMessClick();

    TextTable Textes{32};
    std::array<TMessEdition, kNbMessages> ListeMessages;
    int MessCourant = 0;

    QLabel* LblCurrentMess = nullptr;
    QLabel* LblCureentMess = nullptr;
    QLabel* LblEtat = nullptr;
    QLabel* LblInfoMess = nullptr;
    QLineEdit* EditMess = nullptr;
    QToolButton* BtnMessPrecedent = nullptr;
    QToolButton* BtnMessSuivant = nullptr;
    QToolButton* BtnOk = nullptr;
    QToolButton* BtnCancel = nullptr;
    QLabel* ImgLogoKorvane = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChargeLibelles();
    void InitAffichage();
    void AfficheMessage();
    void AfficheNom();
    void AfficheEtat(int n);
    void SauveListeMessages();

    int langue_ = 0;
    TConfig_Etendu* config_ = nullptr;
};
