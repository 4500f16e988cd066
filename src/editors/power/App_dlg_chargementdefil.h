// The progress window shown while the sequence editor builds its grids.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QMovie;
class QProgressBar;

class TAPP_Dlg_Dwld_Defil : public QDialog {
    Q_OBJECT
public:
    explicit TAPP_Dlg_Dwld_Defil(QWidget* owner);

    void InitDialogue(int langue, int nbDefils);

    QLabel* GifAnimation = nullptr;
    QLabel* LblEtape = nullptr;
    QProgressBar* PgssBarEtape = nullptr;
    QLabel* LblGlobale = nullptr;
    QProgressBar* PgssBarTotale = nullptr;
    QString PrefixeEtape;

private:
    QMovie* animation_ = nullptr;
};
