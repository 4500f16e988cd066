// Where and how a measured value is written into a display message: its position, the
// digits before the separator, the separator and the digits after it, shown on a picture
// of the display with coloured frames over the characters the value covers. A value that
// would run past the end of the message cannot be confirmed.
#pragma once

#include "TextTable.h"

#include <QDialog>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class TShape;

// The working copy of one sequence of a keypad's display loop (the fields of its TMessBlc).
struct TSequenceBoucle {
    unsigned char NumMess = 255;
    unsigned char Module_ID = 255;
    unsigned char Position_ID = 255;
    int CoefMultiplicateur = 0;
    int CoefResolution = 0;
    int CoefOffset = 0;
    unsigned char PositionVarIns = 0;
    unsigned char NbCarAff = 1;
    unsigned char NbCarApSep = 0;
    QString Separateur = QStringLiteral(" ");
};

// The message with a value written over it from character `position` (from 1): `avant`
// digits, then, when `apres` > 0, the separator and `apres` digits; digit k of each group
// shows k mod 10. Characters the value covers are replaced, not pushed aside.
QString ApercuValeur(const QString& message, int position, int avant, const QString& separateur, int apres);

// The font of the display previews: fixed-width, 24 pixels high, one character every 27
// pixels.
QFont PoliceAfficheur();

class TDlg_ConfigVarMess : public QDialog {
    Q_OBJECT
public:
    explicit TDlg_ConfigVarMess(QWidget* owner);

    // Works on sequences[numero] (not owned); it changes only on OK.
    void InitFenetre(int langue, const QString& message, TSequenceBoucle* sequences, int numero);

    void EditChange();
    void EditNbExit();
    void TimerClignoteTimer();
    void BtnOkClick();
    void BtnCancelClick();

    TextTable Textes{31};
    QString TexteMessage;
    unsigned char PosMax = 1;

    QLabel* LblParam = nullptr;
    QLabel* LblPos = nullptr;
    QLabel* LblNbAvant = nullptr;
    QLabel* LblSeparateur = nullptr;
    QLabel* LblNbApres = nullptr;
    QLineEdit* EditPos = nullptr;
    QLineEdit* EditNbAvant = nullptr;
    QLineEdit* EditSeparateur = nullptr;
    QLineEdit* EditNbApres = nullptr;
    TShape* Shape1 = nullptr;
    QLabel* Lbl_Message = nullptr;
    TShape* ShpCadreAv = nullptr;
    TShape* ShpCadreSep = nullptr;
    TShape* ShpCadreAp = nullptr;
    TShape* ShpVertAv = nullptr;
    TShape* ShpHorAv = nullptr;
    TShape* ShpVertAv2 = nullptr;
    TShape* ShpVertSep = nullptr;
    TShape* ShpHorSep = nullptr;
    TShape* ShpVertSep2 = nullptr;
    TShape* ShpVertAp = nullptr;
    TShape* ShpHorAp = nullptr;
    TShape* ShpVertAp2 = nullptr;
    QLabel* LblMsgNonConforme = nullptr;
    QGroupBox* GrpLegende = nullptr;
    QToolButton* BtnOk = nullptr;
    QToolButton* BtnCancel = nullptr;
    QTimer* TimerClignote = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChargeLibelles();
    void InitAffichage();
    void AfficheParametres(const QString& message, int position, int avant, const QString& separateur, int apres);
    void MajApercu(int position, int avant, const QString& separateur, int apres);
    // A frame's leaders: vertical from its centre, horizontal to the fixed vertical at x.
    void PlaceLeaders(TShape* vert, TShape* hor, TShape* vert2, int centre, int xFixe, bool haut);

    int langue_ = 0;
    TSequenceBoucle* sequences_ = nullptr;
    int numero_ = 0;
};
