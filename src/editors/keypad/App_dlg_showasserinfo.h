// The identity card of an interlock, opened from the chooser's logo: identifier, creation
// date and time, author and version, on a tiled background. Any click or key closes it.
#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class TPl_Asservissement;

class TAsserInfo : public QDialog {
    Q_OBJECT
public:
    explicit TAsserInfo(QWidget* owner = nullptr);

    // Fills the card and shows it modally; returns when it closes.
    void AfficheInfos(const TPl_Asservissement* asservissement, int langue);
    // Fills the card without showing it.
    void Remplit(const TPl_Asservissement* asservissement);

    QLabel* TitreIdentifiant = nullptr;
    QLabel* ValeurIdentifiant = nullptr;
    QLabel* TitreDate = nullptr;
    QLabel* ValeurDate = nullptr;
    QLabel* TitreHeure = nullptr;
    QLabel* ValeurHeure = nullptr;
    QLabel* TitreAuteur = nullptr;
    QLabel* ValeurAuteur = nullptr;
    QLabel* TitreVersion = nullptr;
    QLabel* ValeurVersion = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;            // FormPaint
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;     // FormClick
    void keyPressEvent(QKeyEvent* event) override;           // FormKeyPress

private:
    QPixmap fond_;
};
