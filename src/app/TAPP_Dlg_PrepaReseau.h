// New-configuration wizard: supply voltage and the number of modules of each model.
#pragma once

#include "Pl_Catalogue.h"

#include <QDialog>
#include <QString>

#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;

class TAPP_Dlg_PrepaReseau : public QDialog {
    Q_OBJECT
public:
    explicit TAPP_Dlg_PrepaReseau(QWidget* owner = nullptr);

    // Voltage 12, every count 0.
    void RazCompteurs();
    void InitPrepaReseau(int langue);

    // The answer: [0] the supply voltage (12 or 24), [1..17] one count per model.
    TNbModules NbModules{};

    // Handlers. The sender of BtnChangeNbElementClick is the clicked plus or minus button,
    // or null for a plain refresh.
    void BtnChangeNbElementClick(QObject* sender);
    void Btn12VClick();
    void Btn24VClick();
    void BtnValidClick();
    void BtnCancelClick();

    QString Texte(int row) const;

private:
    struct Ligne {
        int index;          // in NbModules
        const char* mot;    // names the row's controls
        int rowTexte;       // first part of the label
        unsigned char max;
        const char* image;  // product picture
        QLabel* img = nullptr;
        QLabel* txt = nullptr;
        QPushButton* more = nullptr;
        QPushButton* less = nullptr;
    };

    void ConstruitFormulaire();
    void ConstruitLigne(Ligne& l, int x, int y, int fin);
    void InitTableTextes();
    void AfficheTextes();
    void ChargeImages();
    void ChangeCompteur(QObject* sender, Ligne& l);
    Ligne& LigneIndex(int index);
    void MontreLigne(Ligne& l, bool visible);
    int Somme(int from, int to) const;

    int langue_ = 0;
    std::vector<QString> textes_;
    std::vector<Ligne> lignes_;
    QLabel* TxtTensionAlim = nullptr;
    QLabel* ImgBatterie = nullptr;
    QRadioButton* Btn12V = nullptr;
    QRadioButton* Btn24V = nullptr;
    QLabel* TxtModulesReseau = nullptr;
    QLabel* TxtModPui = nullptr;
    QLabel* TxtModCde = nullptr;
    QLabel* TxtModInt = nullptr;
    QPushButton* BtnValid = nullptr;
    QPushButton* BtnCancel = nullptr;
};
