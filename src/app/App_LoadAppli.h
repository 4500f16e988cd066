// The loading window the configuration editor shows while it loads its data files: five
// steps with a disc each (done green, current amber and blinking, pending white).
#pragma once

#include "LoadProgress.h"
#include "TextTable.h"

#include <QDialog>

class QLabel;
class QMovie;
class QTimer;
class TImage;
class TShape;

class TDlg_LoadAppli : public QDialog, public ILoadProgress {
    Q_OBJECT
public:
    explicit TDlg_LoadAppli(QWidget* owner = nullptr);
    ~TDlg_LoadAppli() override;

    void InitFenetre(int langue);

    // ILoadProgress: step 1 to 5; the count is shown by step 5 only.
    void AffEtapeChargement(unsigned char etape, short nombre) override;
    // Waits, once, until the window system shows the window, so that it can be painted.
    void AttendAffichage();

    static QColor CouleurFaite() { return QColor(0, 128, 0); }
    static QColor CouleurEnCours() { return QColor(254, 200, 31); }

    int Langue = 0;
    TextTable Textes{8};
    TShape* ShapeClignotante = nullptr;

    QLabel* ImgPub = nullptr;
    TImage* ImgLogo = nullptr;
    QTimer* TimerCligno = nullptr;

public slots:
    void TimerClignoTimer();

protected:
    // The window only shows progress: neither Escape nor the window manager closes it;
    // its opener frees it.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QMovie* animation_ = nullptr;
    bool expose_ = false;
};

// Reports a step on a loading window found through its controls' names ("Shp_Step_" and
// "Lbl_Step_" followed by the step); a step whose controls are missing is skipped.
void AffEtapeChargement(QWidget* fenetre, unsigned char etape, short nombre);
