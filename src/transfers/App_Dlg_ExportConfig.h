// Writes the device images (".cfg" files) of the modules that take one into the
// configuration folder: one row per file, a common base name the user may edit, a
// question before overwriting, and a green or red result per file.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class NameValidator;
class TConfig_Etendu;
class TGestionParam;

class TAPP_Dlg_ExportConfig : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLignesTextes = 18;

    explicit TAPP_Dlg_ExportConfig(QWidget* owner = nullptr);

    // The two lists are those of TConfig_Etendu::ListeModulesACharger for the same kind,
    // in model text (Windows-1252). `nomPropose` "NULL" proposes the configuration's
    // description. `typeFichier` is "QCF" or "QMF". `dossierFichier` is the folder of the
    // file just saved, used when no configuration folder is stored in the settings.
    void InitExport(int langue, const std::vector<std::string>& generiques,
                    const std::vector<std::string>& utilisateurs, TConfig_Etendu* configuration,
                    TGestionParam* carteParametres, const QString& nomPropose, const QString& typeFichier,
                    const QString& dossierFichier = QString());

    QString Texte(int row) const;

    // ---- state ----
    bool FichiersCrees = false; // the last export wrote every file: the dialog answers OK
    int Langue = 0;
    QString TypeFichier;
    int NbFichiers = 0;
    QStringList Prefixes;
    QStringList NomsFichiers;
    QString Repertoire; // ends with a separator
    int LargeurMax = 0;
    TConfig_Etendu* Configuration = nullptr;
    TGestionParam* CarteParametres = nullptr;
    QLabel* FenetreAide = nullptr; // the hint, reused at each refused key
    int CompteurTics = 0;

    // ---- controls ----
    QLabel* LblTitreNomFichier = nullptr;
    QLineEdit* EditNomFichier = nullptr;
    QLabel* LblTitreListeFichiers = nullptr;
    QLabel* ImgLogoKorvane = nullptr;
    QFrame* Bevel1 = nullptr;
    QToolButton* BtnCreateFiles = nullptr;
    QLabel* LblBtnCreateFiles = nullptr;
    QToolButton* BtnShowRep = nullptr;
    QLabel* LblBtnShowRep = nullptr;
    QToolButton* BtnCancel = nullptr;
    QLabel* LblBtnCancel = nullptr;
    QTimer* Timer1 = nullptr;

public slots:
    void EditNomFichierChange();
    void EditNomFichierKeyPress(); // a refused character was taken out
    void BtnCreateFilesClick();
    void BtnShowRepClick();
    void BtnCancelClick();
    void Timer1Timer();

private:
    void PlaceAuxBords();
    // The result shown for a master image that could not be written.
    QString MotifEchecMaitre() const;

    QStringList textes_;
    NameValidator* validator_ = nullptr;
    QList<QLabel*> lignes_; // LBL_BLOC_, LBL_FICHIER_, LBL_ETAT_ of every row
};

// Asks the desktop to show a folder in its file browser and returns without waiting for
// it: `echec` runs, however late, if the desktop answers that it could not. The default runs
// the desktop's opener and goes by its exit status; tests may put their own in its place.
using TOuvreDossier = std::function<void(const QUrl& dossier, std::function<void()> echec)>;
TOuvreDossier& OuvreDossierExport();

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
class QProcess;
// The default of OuvreDossierExport: starts the desktop's opener on the folder and answers
// it. The opener belongs to the application, not to a window, so closing the dialog neither
// stops it nor misses its answer; it frees itself when it ends, after running `echec` if it
// ended with another status than 0 or could not start. One still running when the program
// ends is stopped with it, and `echec` does not run.
QProcess* LanceOuvreurDossier(const QUrl& dossier, std::function<void()> echec);
#endif
