// The running-light sequence editor of the Brakka and Velgan frames: one sequence shown at a
// time as a grid of steps x outputs, sequences added, deleted, moved and renamed, and the
// current one played on a row of lamps. Nothing reaches the module before OK.
#pragma once

#include "Pl_noyaudefil.h"
#include "TextTable.h"

#include <QDialog>
#include <QObject>
#include <QString>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class QToolButton;
class QWidget;
class TAPP_ConfigDefil;
class TAPP_Dlg_Dwld_Defil;
class TDefilement;
class TImage;
class TModPui;
class TShape;
class TSortie;

// One sequence being edited, with its grid of cells and duration choices.
class TAPP_Defil : public QObject {
    Q_OBJECT
public:
    TAPP_Defil(TAPP_ConfigDefil* editeur, const QString& nom);

    // Builds the grid over the editor's columns and loads the sequence (none: no step).
    void InitDefil(TSortie* sortieCanal, const TDefilement* sequence);
    void SauveDefil(TSortie* sortieCanal, TDefilement* sequence) const;
    QString GetNom() const { return Nom; }
    void SetNom(const QString& nom) { Nom = nom; }
    QString GetNomSortie() const;
    void AjouteEtape(int k);
    void MajEtapes();

    const TNoyauDefil& Noyau() const { return noyau_; }
    TNoyauDefil& Noyau() { return noyau_; }
    QScrollArea* Grille() const { return grille_; }

    QString Nom;
    TSortie* SortieCanal = nullptr;

public slots:
    void BtnAddEtapeClick();
    void ImgEtapeClick();
    void ComboDureeChange();

private:
    void AppliqueApparence(int k, int c);

    TAPP_ConfigDefil* editeur_;
    TNoyauDefil noyau_;
    QScrollArea* grille_ = nullptr;
    QWidget* contenu_ = nullptr;
    QPushButton* btnAddEtape_ = nullptr;
};

class TAPP_ConfigDefil : public QDialog {
    Q_OBJECT
public:
    explicit TAPP_ConfigDefil(QWidget* owner);
    ~TAPP_ConfigDefil() override;

    void InitDialogue(int langue);
    bool ChargeDefilements(TModPui* module, const unsigned char* canaux, int nbCanaux);
    void SauveDefilements(TModPui* module, const unsigned char* canaux, int nbCanaux);

    int Langue() const { return langue_; }
    QString TexteAjoutEtape() const { return texteAjout_; }
    QString TexteFin() const { return texteFin_; }
    // The output position of each column, in column order.
    const std::vector<unsigned char>& Colonnes() const { return colonnes_; }
    int NbColonnes() const { return static_cast<int>(colonnes_.size()); }
    int NbDefils() const { return static_cast<int>(Defils.size()); }
    TAPP_Defil* DefilActuel() const;
    bool SimulationCochee() const;
    // Reruns the simulation from step 0 when it is running (after a change of durations).
    void RedemarreSimulation();

    // Geometry of the grid and of the panels, which widen with the column count.
    static int LargeurGrille(int n) { return 25 * n + 116; }
    static int LargeurFenetre(int n) { return 25 * n + 288; }

    TextTable Textes{15};
    std::vector<TAPP_Defil*> Defils;
    int DefilCourant = 0;

    QLabel* Label1 = nullptr;
    QLabel* LblDureeEtape = nullptr;
    QWidget* PanelSimu = nullptr;
    QCheckBox* ChkBoxSimulation = nullptr;
    QLabel* LblAddRemoveDefil = nullptr;
    QLabel* LblTitreCurrDefil = nullptr;
    QLabel* LblDeplacDefil = nullptr;
    QLabel* LabelCurrentDefil = nullptr;
    TImage* ImgLogoKorvane = nullptr;
    QToolButton* BtnAddDefil = nullptr;
    QToolButton* BtnDeleteDefil = nullptr;
    QToolButton* BtnDefilPrecedent = nullptr;
    QToolButton* BtnDefilSuivant = nullptr;
    QToolButton* BtnDefilUp = nullptr;
    QToolButton* BtnDefilDown = nullptr;
    QToolButton* BtnOk = nullptr;
    QToolButton* BtnCancel = nullptr;
    QTimer* TimerSimu = nullptr;
    std::vector<TShape*> LampesSimu;

public slots:
    void BtnAddDefilClick();
    void BtnDeleteDefilClick();
    void BtnDefilPrecedentClick();
    void BtnDefilSuivantClick();
    void BtnDefilUpClick();
    void BtnDefilDownClick();
    void LabelCurrentDefilClick();
    void ChkBoxSimulationClick(bool coche);
    void TimerSimuTimer();
    void BtnOkClick();
    void BtnCancelClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void ChargeLibelles();
    void InitAffichage();
    void MajAffichage();
    void MajLibelleCourant();
    void PlaceColonneDroite();
    void MajEtapeChargement(int construits);
    void MajProgression();
    TSortie* SortieDuCanal(int j) const;

    int langue_ = 0;
    QString texteAjout_;
    QString texteFin_;
    TModPui* module_ = nullptr;
    std::vector<unsigned char> canaux_;
    std::vector<unsigned char> colonnes_;
    std::vector<QString> nomsColonnes_;
    std::vector<QWidget*> colonneDroite_;
    std::vector<QWidget*> largeurGrille_;

    // Load bookkeeping for the progress dialog.
    TAPP_Dlg_Dwld_Defil* progression_ = nullptr;
    int etapesTotal_ = 0;
    int etapesConstruites_ = 0;
    int etapesDefilActuel_ = 0;
    int etapesDuDefil_ = 0;
    int defilsTrouves_ = 0;
    // A click on the name opens the rename dialog once it cannot be the start of a
    // double-click.
    QTimer* clicNom_ = nullptr;
    friend class TAPP_Defil;
};
