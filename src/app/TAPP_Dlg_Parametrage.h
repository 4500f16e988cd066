// The configuration editor: a side bar of page buttons and four pages (keypad modules,
// power modules, interface modules, interlocks), each showing one frame at a time.
#pragma once

#include "EditorFrames.h"
#include "Pl_ReglesModules.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
class TAsserGenerique;
class TConfig_Etendu;
class TDlg_LoadAppli;
class TGestionParam;
class TListeAsservissements;
class TListesElement;
class TOffresPages;
class TPl_Asservissement;
class TPl_BiblioTonalites;
class Component;

// One place of a page: the frame shown there and the names of what it edits.
struct TSlotPage {
    // Owned by the window through its panel. A module frame that may wait is built when its
    // place is first shown and is null until then; an interlock's page is always there, and
    // holds its controls from its first showing on.
    QWidget* frame = nullptr;
    QString genericName;      // empty for an interlock
    QString userName;         // shown on the page label; written back as the user name
    // The component the frame edits ("Modul_3", "ModInt_11", "ASSERV_0"): the copy-back
    // goes to this module whatever place the slot has on its page.
    std::string nomComposant;
    TClasseModule classe = TClasseModule::ModPui;
    int numeroModule = -1;
    unsigned char type = 0; // the module's type code, which chooses its frame
};

struct TPageSlots {
    explicit TPageSlots(int capacite) : places(capacite) {}
    std::vector<TSlotPage> places;
    int index = 0; // shown slot
    int count = 0; // used places 0 .. count-1
    int Capacite() const { return static_cast<int>(places.size()); }
};

// Widths of the green, orange and red bars of a fill gauge for a fill rate (1.0 = full).
struct TLargeursJauge {
    int vert = 0, orange = 0, rouge = 0;
};
TLargeursJauge LargeursJauge(double taux);

// When the editor builds its module frames and interlock pages: each when its place is
// first shown (the program), or every one when the configuration is opened, which tests
// use as the reference the first must match in all it saves, exports and prints.
enum class TConstructionPages { AuPremierAffichage, ALOuverture };

class TAPP_Dlg_Parametrage : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLignesTextes = 69;
    static constexpr int kNbTouches = 200;

    explicit TAPP_Dlg_Parametrage(QWidget* owner = nullptr,
                                  TConstructionPages construction = TConstructionPages::AuPremierAffichage);
    ~TAPP_Dlg_Parametrage() override;

    // Mode 0 new configuration, 1 open a file chosen by the user, 2 import from the
    // connected system, 3 open FichierLigneCommande. True when the window holds a
    // configuration and may be shown.
    bool InitParametrage(int mode);

    void ChargeLibelles();
    QString Texte(int row) const;

    // ---- fields other windows read or write ----
    QString FichierLigneCommande;  // set by the opener before mode 3
    int ResultatRelecture = 0;     // written by the read-back dialog: 0 none, 1 error, 2 success

    // ---- state, readable by tests and the editor's commands ----
    int Langue = 0;
    QString DossierProgramme;      // with a trailing separator
    QString PathConfig;            // with a trailing separator, or empty
    QString FichierConfig;         // full path of the .qcf; empty for a new configuration
    bool Modifiee = false;
    bool AFichier = false;
    bool SauvegardeEchec = false;
    TPageSlots PageCommande{2};
    TPageSlots PagePuissance{5};
    TPageSlots PageInterface{5};
    TPageSlots PageAsserv{255};
    TConfig_Etendu* Config = nullptr;
    TListesElement* Listes = nullptr;
    TGestionParam* Parametres = nullptr;
    TListeAsservissements* BiblioAsserv = nullptr;
    TPl_BiblioTonalites* Tonalites = nullptr;
    QList<QPixmap> LstTouchesRondes;   // 61 x 61 pictures
    QList<QPixmap> LstTouchesCarrees;  // 70 x 50 pictures
    QStringList NomsTouchesRondes;  // 200 names, "000" where no picture
    QStringList NomsTouchesCarrees;
    TDlg_LoadAppli* Chargement = nullptr; // exists only while InitParametrage runs

    // ---- operations ----
    bool VerifieAsservissements(QString& rapport);
    void ConstruitPages(TConfig_Etendu* config);
    void AffichePage(int n, TPageSlots& page, QWidget* precedent, QLabel* label, QWidget* suivant);
    void AffichePageAsservissements();
    void AjouteFrameAsservissement(int n, int& c, TPl_Asservissement* asserv, TOffresPages* offres = nullptr);
    bool AjouteFrameModule(int numero, const std::string& nomComposant, TClasseModule classe,
                           unsigned char type, Component* module);
    void ChargeTouchesRondes();
    void ChargeTouchesCarrees();

    // ---- handlers ----
    void BtnBcPrecedentClick();
    void BtnBcSuivantClick();
    void BtnBpPrecedentClick();
    void BtnBpSuivantClick();
    void BtnIntPrecedentClick();
    void BtnIntSuivantClick();
    void BtnAsserPrecedentClick();
    void BtnAsserSuivantClick();
    void BtnAsserUpClick();
    void BtnAsserDownClick();
    void ReturnHomeExecute();
    void BanniereGaucheMouseMove();

    // ---- commands and page controls (Parametrage_Commandes.cpp, Parametrage_Controles.cpp) ----
    void SauvePageCommande();
    void SauvePagePuissance();
    void SauvePageInterface();
    void SauvePageAsservissements();
    // What save, export, print and the closing question read: every page copied back into
    // the model, the module frames not built yet built first, and the interlock bindings
    // to what the configuration no longer offers dropped, as if every page had been built
    // at opening. `noms` copies the module and interlock names of the pages too.
    void CopiePagesDansModele(bool noms = true);
    void MarqueModifiee();
    void ExporteConfiguration(const QString& path);
    void BtnSaveClick();
    // The save without the export that follows it: the pages copied back and the file
    // written to FichierConfig; false when there is none or the writer failed.
    bool EnregistreFichier();
    void BtnSaveAsClick();
    void BtnPrintCfgClick();
    void BtnPersoClick();
    void BtnParaGenerauxClick();
    // True when the window may close (asks whether to save unsaved work).
    bool FormClose();
    void BtnParaModCdeMouseMove();
    void BtnParaModPuiMouseMove();
    void BtnParaModIntMouseMove();
    void BtnParaAsservMouseMove();
    void BtnPersoMouseMove();
    void BtnParaGenerauxMouseMove();
    void BtnParaReseauMouseMove();
    void BtnBcHelpClick();
    void BtnBpHelpClick();
    void BtnIntHelpClick();
    void BtnParaModCdeClick();
    void BtnParaModPuiClick();
    void BtnParaModIntClick();
    void BtnParaAsservClick();
    void LabelCurrentBCDblClick();
    void LabelCurrentBPDblClick();
    void LabelCurrentIntDblClick();
    void LabelCurrentAsserDblClick();
    void BtnAddAsserClick();
    void BtnDeleteAsserClick();
    void RechargeChoixAsservissements();
    // The key kept by a name field: digits, letters, underscore and backspace; any other
    // key becomes no key (a null character).
    static QChar AliasKeyPress(QChar key);
    // The model as last opened or saved, to tell unsaved work even where no command
    // marked it; taken once the window holds its configuration.
    void PrendEmpreinte();
    bool ModeleDifferent();
    // What the model's rules read: the tone library, the parameter map, the Quarnel's pads.
    TContexteRegles ContexteRegles() const;

    std::vector<std::string> ExportGeneriques;   // the export dialog's lists
    std::vector<std::string> ExportUtilisateurs;

    // ---- controls ----
    QLabel* BanniereGauche = nullptr;
    QToolButton* BtnPerso = nullptr;
    QLabel* ImgParaPerso = nullptr;
    QLabel* TxtParaPerso = nullptr;
    QToolButton* BtnParaModCde = nullptr;
    QLabel* ImgParaModCde = nullptr;
    QLabel* TxtParaModCde = nullptr;
    QToolButton* BtnParaModPui = nullptr;
    QLabel* ImgParaModPui = nullptr;
    QLabel* TxtParaModPui = nullptr;
    QToolButton* BtnParaModInt = nullptr;
    QLabel* ImgParaModInt = nullptr;
    QLabel* TxtParaModInt = nullptr;
    QToolButton* BtnParaAsserv = nullptr;
    QLabel* ImgParaAsserv = nullptr;
    QLabel* TxtParaAsserv = nullptr;
    QToolButton* BtnParaGeneraux = nullptr;
    QLabel* ImgParaGeneraux = nullptr;
    QLabel* TxtParaGeneraux = nullptr;
    QToolButton* BtnParaReseau = nullptr;
    QLabel* TxtParaReseau = nullptr;
    QToolButton* BtnSaveAs = nullptr;
    QToolButton* BtnSave = nullptr;
    QToolButton* BtnPrintCfg = nullptr;
    QToolButton* BtnGoHome = nullptr;
    QToolButton* BtnExportToCfg = nullptr;

    QWidget* PanelConfigBC = nullptr;
    QWidget* PanelConfigBP = nullptr;
    QWidget* PanelConfigInt = nullptr;
    QWidget* PanelConfigAsserv = nullptr;

    // Module pages (keypad BC, power BP, interface Int).
    struct ControlesPage {
        QLabel* banniere = nullptr;
        QLabel* titre = nullptr;
        QLabel* label = nullptr;
        QToolButton* precedent = nullptr;
        QToolButton* suivant = nullptr;
        QToolButton* aide = nullptr;
        QWidget* boiteAide = nullptr;
        QLabel* aideTitre = nullptr;
        QLabel* aideContenu = nullptr;
    };
    ControlesPage CtrlBC, CtrlBP, CtrlInt;

    // Interlock page.
    QLabel* BanniereHauteAsserv = nullptr;
    QLabel* TitreChoixAsser = nullptr;
    QLabel* LabelCurrentAsser = nullptr;
    QToolButton* BtnAsserPrecedent = nullptr;
    QToolButton* BtnAsserSuivant = nullptr;
    QToolButton* BtnAddAsser = nullptr;
    QToolButton* BtnDeleteAsser = nullptr;
    QToolButton* BtnAsserUp = nullptr;
    QToolButton* BtnAsserDown = nullptr;
    QLabel* LabelAddNewAsser = nullptr;
    QWidget* PanelControlTauxRemplissage = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QWidget* ShpVertQte = nullptr;
    QWidget* ShpOrangeQte = nullptr;
    QWidget* ShpRougeQte = nullptr;
    QWidget* ShpVertVolume = nullptr;
    QWidget* ShpOrangeVolume = nullptr;
    QWidget* ShpRougeVolume = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ConstruitFormulaire();
    void ConstruitPageModule(QWidget* panel, ControlesPage& c, const QString& suffixe, int gaucheLabel,
                             int gauchePrecedent, int gaucheSuivant, int gaucheAide, bool aideVisible,
                             const QString& nomBoite, const QString& nomAideTitre, const QString& nomAideContenu);
    void ConstruitPageAsservissements();
    void AfficheLibelles();
    void InitEditeur();
    void InitEditeurDonnees();
    void InitPage(ControlesPage& c, bool aideClavier);
    void InitPageCommande();
    void InitPagePuissance();
    void InitPageInterface();
    void InitPageAsservissements();
    void ChargeTouches(const QString& extension, const QSize& taille, QList<QPixmap>& images, QStringList& noms);
    void ChargeBibliothequeAsservissements();
    bool ChargeDonneesListes();
    bool ChargeDonneesParametres();
    bool ChargeDonneesTonalites();
    bool NouvelleConfiguration();
    bool OuvreConfiguration();
    bool ImporteConfiguration();
    bool OuvreConfigurationLigneCommande();
    bool OuvreFichier(const QString& chemin);
    void EcritPathConfig(const QString& chemin);
    void ChargeJauge(int valeur, int capacite, QLabel* label, QWidget* vert, QWidget* orange, QWidget* rouge);
    void EchangeAsservissements(int a, int b, const char* tempA, const char* tempB);
    TContexteFrames Contexte() const;
    QWidget* Panneau(const TPageSlots& page) const;
    TPageSlots* PageDuPanneau(const QWidget* panel);
    Component* ModuleDuSlot(const TSlotPage& s) const;
    bool CreeFrame(TPageSlots& page, int n, const TFrameModule& f, Component* module);
    // Builds what place n of `page` lacks to be shown: its module frame, or its
    // interlock page's controls.
    void ConstruitSlot(TPageSlots& page, int n);
    // Builds the frame of place n of a module page, without noting what it writes; true
    // when it was built now.
    bool ConstruitFrame(TPageSlots& page, int n);
    // Copies a built module frame back into its module.
    void SauveFrame(const TSlotPage& s);
    // Builds, out of sight, every module frame not built yet.
    void ConstruitFramesRestantes();
    // Stamps the user and date and copies every page back, before a save.
    void PrepareSauvegarde();
    // What opening a configuration applies before any page is built: the entries the
    // frames always put in use, on every module, then the interlock bindings judged
    // against what the configuration offers.
    void AppliqueReglesOuverture();
    // The checks of every module frame's loading, with their messages, once per module.
    void VerifieModules();
    // Shows the shown place of `page` again, with its label and arrows.
    void AffichePageCourante(TPageSlots& page);
    // True while the model is as last opened or saved and no command marked it.
    bool ModeleCommeEmpreinte();
    void MessageFichierDonnees(const char* nom);

    std::vector<QString> textes_;
    std::unique_ptr<TListesElement> listes_;
    std::unique_ptr<TGestionParam> parametres_;
    std::unique_ptr<TPl_BiblioTonalites> tonalites_;
    std::unique_ptr<TListeAsservissements> biblioAsserv_;
    std::unique_ptr<TConfig_Etendu> config_;

    void ConnecteCommandes();
    QString NomFichierConfig() const;
    void TitreSansModification();
    // Copy-backs without marking the configuration; `noms` also writes the slots' names.
    void SauvePagesModules(TPageSlots& page, bool noms = true);
    void SauvePagesAsservissementsSeules(bool noms = true);
    void RenommeSlot(TPageSlots& page, QLabel* label, QWidget* precedent, QWidget* suivant);
    void MetEnGras(QLabel* label);
    void MontrePage(QWidget* panel);
    QByteArray empreinte_;
    // The Quarnel's pads (6-key, 10-key) by language, read from the pad file when the rules
    // first need them in that language.
    mutable std::map<int, std::array<TPadsQuarnel, 2>> padsModele_;
    bool fermetureAccordee_ = false;
    TConstructionPages construction_ = TConstructionPages::AuPremierAffichage;
};

// The read-back of the connected system that the import road runs: it shows the read-back
// dialog, fills the buffer (the stream's body) and the count, and leaves its result in the
// editor's ResultatRelecture (0 no system found, 1 read error, 2 success). The link layer's
// read-back dialog is installed here; tests put their own in its place.
std::function<void(TAPP_Dlg_Parametrage&, std::vector<char>&, int&)>& RelectureEditeur();
