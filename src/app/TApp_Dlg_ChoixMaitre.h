// Master-module choice: asked after the wizard when two or more master-capable models are
// on the bus.
#pragma once

#include "TAPP_Dlg_PrepaReseau.h"

#include <QDialog>
#include <QString>

#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;

class TApp_Dlg_ChoixMaitre : public QDialog {
    Q_OBJECT
public:
    explicit TApp_Dlg_ChoixMaitre(QWidget* owner = nullptr);

    void InitChoixMaitre(int langue, TNbModules nbModules);
    // The chosen module type code; 255 when no choice was needed.
    unsigned char GetTypeMaitre() const { return typeMaitre_; }
    // Read by the editor: when false the dialog is not shown.
    bool ChoixNecessaire() const { return choixNecessaire_; }

    void BtnValidClick();
    void ChoixLigneClick(QObject* sender);
    void ImageLigneClick(QObject* sender);

    QString Texte(int row) const;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitTableTextes();
    void AfficheTextes();
    void AjouteLigne(int n, unsigned char type, const QString& image, const QString& nom,
                     const QString& siMaitre, const QString& siEsclave);

    int langue_ = 0;
    std::vector<QString> textes_;
    std::vector<unsigned char> typesLignes_;
    unsigned char typeMaitre_ = 255;
    bool choixNecessaire_ = false;

    QLabel* ImgLogoKorvane = nullptr;
    QLabel* Lbl_ChoixMaster = nullptr;
    QLabel* Lbl_TitreTableau = nullptr;
    QLabel* Lbl_TitreMaitre = nullptr;
    QLabel* Lbl_TitreEsclave = nullptr;
    QWidget* Separateur = nullptr;
    QPushButton* BtnValid = nullptr;
};
