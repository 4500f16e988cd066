// The interlock chooser of the configuration editor: the library as a tree of folders and
// interlocks, a preview and the description of the selected interlock, its identity card,
// and the choice of another library folder.
#pragma once

#include "TextTable.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QMovie;
class QPushButton;
class QScrollArea;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TImage;
class TListeAsservissements;
class TPl_Asservissement;

class TAPP_Dlg_ChoixAsserv : public QDialog {
    Q_OBJECT
public:
    explicit TAPP_Dlg_ChoixAsserv(QWidget* owner = nullptr);
    ~TAPP_Dlg_ChoixAsserv() override;

    // Keeps the library (not owned; the chooser only reads it and asks it to reload) and
    // the language, sets the texts and pictures and copies the library's tree.
    void InitChoixAsserv(TListeAsservissements* bibliotheque, int langue);
    // The chosen interlock of the library; meaningful after OK.
    TPl_Asservissement* GetAsservissement() const { return choisi_; }

    // The node's absolute index in the library's tree; -1 for none.
    static int IndexNoeud(const QTreeWidgetItem* noeud);

    TextTable Textes{7};
    QLabel* LabelTitreChemin = nullptr;
    QLineEdit* PathAsserv = nullptr;
    QPushButton* BtnModifierCheminAsser = nullptr;
    QTreeWidget* TreeViewAsserv = nullptr;
    QScrollArea* TextAsservSelectionne = nullptr;
    QLabel* DscCurrentAsser = nullptr;
    QLabel* GIFAsservSelectionne = nullptr;
    QLabel* LblNoGifFile = nullptr;
    TImage* ImgLogo = nullptr;
    QToolButton* BtnOk = nullptr;
    QToolButton* BtnCancel = nullptr;

public slots:
    void TreeViewAsservChange(QTreeWidgetItem* noeud);
    void TreeViewAsservDblClick();
    void BtnModifierCheminAsserClick();
    void ImgLogoClick();
    void BtnOkClick();
    void BtnCancelClick();

private:
    void AfficheBibliotheque();
    // Nothing chosen: OK off, no preview, no description, no logo.
    void MasqueChoix();
    void ArreteAnimation();

    TListeAsservissements* bibliotheque_ = nullptr;
    int langue_ = 0;
    TPl_Asservissement* choisi_ = nullptr;
    QMovie* animation_ = nullptr;
};
