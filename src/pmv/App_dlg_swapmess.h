// Asks for the numbers of two panel messages to exchange (0 to 127). A small borderless
// dialog on a tiled picture, closed by its confirm and cancel areas.
#pragma once

#include "App_pmv_dialogues.h"

#include <QString>

class QLabel;
class QLineEdit;
class TImage;

class TAPP_SwapMess : public TDlgTuilePmv {
    Q_OBJECT
public:
    explicit TAPP_SwapMess(QWidget* owner = nullptr);

    // The texts are the same for every language and flag.
    void InitLangue(bool flag, int langue);
    // The fields' texts; empty for a field never touched.
    QString GetMessage1() const;
    QString GetMessage2() const;

    QLabel* LblTitre = nullptr;
    QLabel* LblMessage1 = nullptr;
    QLabel* LblMessage2 = nullptr;
    QLineEdit* EdtMessage1 = nullptr;
    QLineEdit* EdtMessage2 = nullptr;

public slots:
    // Change and exit of either field: a number is kept within 0 to 127, anything else
    // becomes "0".
    void EdtMessageChange(QLineEdit* edit);
};
