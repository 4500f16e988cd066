// Gives a new name to a module, a running-light sequence or a display message. Only
// "A"-"Z", "a"-"z", "0"-"9" and "_"; a refused character shows a yellow hint for about
// three seconds.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class NameValidator;

class TAPP_Dlg_Rename : public QDialog {
    Q_OBJECT
public:
    TAPP_Dlg_Rename(QWidget* owner, unsigned char longueurMax);

    void InitTextes(int langue, const QString& nom);
    QString GetNouveauNom() const;

    QLabel* Label = nullptr;
    QLineEdit* Edit = nullptr;
    QToolButton* BtnOk = nullptr;
    QToolButton* BtnCancel = nullptr;
    QTimer* Timer1 = nullptr;
    QString TexteAide;
    QLabel* FenetreAide = nullptr; // the hint window, while shown

public slots:
    void BtnOkClick();
    void BtnCancelClick();
    void Timer1Timer();

private:
    void MontreAide();

    NameValidator* validator_ = nullptr;
    int tics_ = 0;
};
