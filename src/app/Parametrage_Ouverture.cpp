// Opening the editor: data files, loading window, key pictures, interlock library and the
// four roads that give the editor its configuration.
#include "TAPP_Dlg_Parametrage.h"
#include "Parametrage_Chemins.h"

#include "App_CreationConfig.h"
#include "App_LoadAppli.h"
#include "App_dlg_relecturecfg.h"
#include "AppPictures.h"
#include "ModelText.h"
#include "Pl_Asservissement.h"
#include "Pl_Catalogue.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "Pl_GestionTon.h"
#include "Pl_Listes.h"
#include "Pl_ModCde.h"
#include "Pl_ModPui.h"
#include "Pl_ReglesModules.h"
#include "ProgramFolder.h"
#include "Prompt.h"
#include "Settings.h"
#include "TAPP_Dlg_PrepaReseau.h"
#include "TApp_Dlg_ChoixMaitre.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <vector>

using namespace EditeurChemins;

namespace {

std::string Utf8(const QString& s) { return s.toStdString(); }

// The interlock library's folder: the one stored (chosen in the interlock chooser), else
// the program's own.
QString DossierBibliotheque()
{
    if (QtrSettings::Contains(QStringLiteral("PathAsservissement")))
        return QtrSettings::PathAsservissement();
    return QString::fromStdString(ProgramPath("Asserv\\"));
}

} // namespace

// The read-back of the connected system used by the import road. It shows the read-back
// dialog, fills the buffer and the count and leaves its result in ResultatRelecture.
std::function<void(TAPP_Dlg_Parametrage&, std::vector<char>&, int&)>& RelectureEditeur()
{
    static std::function<void(TAPP_Dlg_Parametrage&, std::vector<char>&, int&)> relecture =
        [](TAPP_Dlg_Parametrage& editeur, std::vector<char>& tampon, int& nombre) {
            nombre = 0;
            TAPP_RelectureCfg dialogue(&editeur);
            dialogue.InitFenetreParametrage(editeur.Langue, &editeur, &editeur.ResultatRelecture);
            dialogue.LanceRelecture(reinterpret_cast<unsigned char*>(tampon.data()), &nombre);
        };
    return relecture;
}

void TAPP_Dlg_Parametrage::MessageFichierDonnees(const char* nom)
{
    Prompt().Message(std::string("Fichier \"") + nom
                         + "\" introuvable ou invalide. Merci de contacter le service client KORVANE",
                     Utf8(windowTitle()), PromptButtons::Ok, PromptIcon::None);
}

bool TAPP_Dlg_Parametrage::InitParametrage(int mode)
{
    AFichier = false;
    SauvegardeEchec = false;
    FichierConfig.clear();
    DossierProgramme = QString::fromStdString(ProgramFolder());

    Langue = QtrSettings::Language();
    PathConfig = QtrSettings::PathConfig();

    if (!QFileInfo(QString::fromStdString(ProgramPath("datas\\iso_xml.pbm"))).isFile()) {
        MessageFichierDonnees("datas\\iso_xml.pbm");
        return false;
    }

    Chargement = new TDlg_LoadAppli(this);
    Chargement->InitFenetre(Langue);
    Chargement->show();
    Chargement->AffEtapeChargement(1, 0);
    if (!ChargeDonneesListes()) {
        MessageFichierDonnees("datas\\InOut.xml");
        return false;
    }
    Chargement->AffEtapeChargement(2, 0);
    if (!ChargeDonneesParametres()) {
        MessageFichierDonnees("datas\\Parameters.xml");
        return false;
    }
    Chargement->AffEtapeChargement(3, 0);
    if (!ChargeDonneesTonalites()) {
        MessageFichierDonnees("datas\\Std_Tones.xml");
        return false;
    }
    InitEditeur();
    delete Chargement;
    Chargement = nullptr;

    bool pret = false;
    switch (mode) {
    case 0: pret = NouvelleConfiguration(); break;
    case 1: pret = OuvreConfiguration(); break;
    case 2: pret = ImporteConfiguration(); break;
    case 3: pret = OuvreConfigurationLigneCommande(); break;
    default: pret = false; break;
    }
    if (!pret)
        return false;

    // The checks see the module as the file held it, before the rules settle it.
    VerifieModules();
    AppliqueReglesOuverture();
    ConstruitPages(Config);
    InitPageCommande();
    InitPagePuissance();
    InitPageInterface();
    InitPageAsservissements();
    Label4->hide();
    Label5->hide();
    // The frames built to show the first places copy back what they show, which the rules
    // already settled; the bindings are judged again should a frame write a form of its
    // own. The fingerprint is taken last: a file opened and closed untouched asks nothing,
    // and what the rules changed is written at the next save.
    SauvePagesModules(PageCommande, false);
    SauvePagesModules(PagePuissance, false);
    SauvePagesModules(PageInterface, false);
    Config->RetireLiaisonsNonOffertes(Listes);
    PrendEmpreinte();
    return true;
}

void TAPP_Dlg_Parametrage::AppliqueReglesOuverture()
{
    if (Config == nullptr)
        return;
    // Every module settles as its frame would leave it, built or not; then the bindings
    // are judged against the entries the settled modules offer.
    AppliqueReglesModules(Config, ContexteRegles());
    Config->RetireLiaisonsNonOffertes(Listes);
}

void TAPP_Dlg_Parametrage::VerifieModules()
{
    if (Config == nullptr || Config->ArchiHard == nullptr)
        return;
    TArchiHard* hard = Config->ArchiHard;
    auto verifie = [](TClasseModule classe, unsigned char type, Component* module) {
        if (const TFrameModule* f = FrameModule(classe, type); f != nullptr && f->verifie)
            f->verifie(module);
    };
    for (int i = 0; i < TArchiHard::NbModules; ++i) {
        Component* c = hard->FindChild("Modul_" + std::to_string(i));
        if (auto* p = dynamic_cast<TModPui*>(c))
            verifie(TClasseModule::ModPui, p->GetTypeModul(), p);
        else if (auto* m = dynamic_cast<TModCde*>(c))
            verifie(TClasseModule::ModCde, m->GetTypeModul(), m);
    }
    for (int j = 10; j < 13; ++j)
        if (TModInt* m = hard->GetModInt("ModInt_" + std::to_string(j)))
            verifie(TClasseModule::ModInt, m->GetTypeModul(), m);
}

bool TAPP_Dlg_Parametrage::ChargeDonneesListes()
{
    listes_ = std::make_unique<TListesElement>();
    Listes = listes_.get();
    return Listes->ChargeListes(ProgramPath("datas\\InOut.xml"));
}

bool TAPP_Dlg_Parametrage::ChargeDonneesParametres()
{
    parametres_ = std::make_unique<TGestionParam>();
    Parametres = parametres_.get();
    return Parametres->ChargeParametres(ProgramPath("datas\\Parameters.xml"));
}

bool TAPP_Dlg_Parametrage::ChargeDonneesTonalites()
{
    tonalites_ = std::make_unique<TPl_BiblioTonalites>();
    Tonalites = tonalites_.get();
    return Tonalites->ChargeBibliotheque(ProgramPath("datas\\Std_Tones.xml"));
}

void TAPP_Dlg_Parametrage::InitEditeurDonnees()
{
    if (Chargement != nullptr)
        Chargement->AffEtapeChargement(4, 0);
    ChargeTouchesRondes();
    ChargeTouchesCarrees();
    if (Chargement != nullptr)
        Chargement->AffEtapeChargement(5, 0);
    ChargeBibliothequeAsservissements();
}

void TAPP_Dlg_Parametrage::ChargeTouches(const QString& extension, const QSize& taille, QList<QPixmap>& images,
                                         QStringList& noms)
{
    images.clear();
    noms.clear();
    for (int i = 0; i < kNbTouches; ++i)
        noms.append(QStringLiteral("000"));

    // Plain files with exactly this extension, in name order (byte order, so the index of
    // a picture does not depend on how the file system lists its folder).
    std::vector<std::string> fichiers;
    std::error_code ec;
    const std::filesystem::path dossier(ProgramPath("Images\\Touches\\"));
    for (std::filesystem::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_regular_file(ec2))
            continue;
        const std::string nom = it->path().filename().string();
        if (it->path().extension().string() == extension.toStdString())
            fichiers.push_back(nom);
    }
    std::sort(fichiers.begin(), fichiers.end());

    for (const std::string& nom : fichiers) {
        if (images.size() >= kNbTouches)
            break; // the name tables hold 200 pictures of each kind
        const QPixmap p = apppictures::ChargeFichier(QString::fromStdString((dossier / nom).string()));
        if (p.isNull())
            continue; // an unreadable picture takes no index
        noms[images.size()] = QString::fromStdString(nom);
        // An image list holds pictures of one size.
        images.append(p.size() == taille ? p : p.scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

void TAPP_Dlg_Parametrage::ChargeTouchesRondes()
{
    ChargeTouches(QStringLiteral(".trm"), QSize(61, 61), LstTouchesRondes, NomsTouchesRondes);
}

void TAPP_Dlg_Parametrage::ChargeTouchesCarrees()
{
    ChargeTouches(QStringLiteral(".tcm"), QSize(70, 50), LstTouchesCarrees, NomsTouchesCarrees);
}

void TAPP_Dlg_Parametrage::ChargeBibliothequeAsservissements()
{
    const QString dossier = DossierBibliotheque();
    biblioAsserv_ = std::make_unique<TListeAsservissements>(nullptr, std::string());
    BiblioAsserv = biblioAsserv_.get();
    BiblioAsserv->ChargeBibliotheque(Utf8(dossier), Langue, Chargement, 5);
}

// ---- the four roads ----

bool TAPP_Dlg_Parametrage::NouvelleConfiguration()
{
    TAPP_CreationConfig nom(this);
    nom.InitFenetre(1, Langue);
    if (nom.exec() != QDialog::Accepted)
        return false;

    TAPP_Dlg_PrepaReseau assistant(this);
    assistant.RazCompteurs();
    assistant.InitPrepaReseau(Langue);
    if (assistant.exec() != QDialog::Accepted)
        return false;

    TApp_Dlg_ChoixMaitre maitre(this);
    maitre.InitChoixMaitre(Langue, assistant.NbModules);
    if (maitre.ChoixNecessaire() && maitre.exec() != QDialog::Accepted)
        return false;

    auto config = std::make_unique<TConfig_Etendu>(Parametres);
    // A set of modules the builder refuses opens nothing: an empty configuration would
    // pass for the one the user asked for.
    if (!config->CreeConfiguration(assistant.NbModules, maitre.GetTypeMaitre())) {
        Prompt().Message(Utf8(Texte(42)), Utf8(Texte(0)), PromptButtons::Ok, PromptIcon::Warning);
        return false;
    }
    config->SetDescription(VersModele(nom.GetNomConfig()));
    config->SetGenerateur("123456");
    config->SetDate(Maintenant());
    if (TParameters* p = config->Parameters) {
        p->ChargeNbReinjection();
        p->ChargeNbCourtCircuit();
        p->ChargeNbChargeOuverte();
        p->ChargeTempoVeille();
        p->ChargeTempoArret();
        p->ChargeTimeOutLockArret();
        p->ChargeUserPass();
    }
    config_ = std::move(config);
    Config = config_.get();
    return true;
}

void TAPP_Dlg_Parametrage::EcritPathConfig(const QString& chemin)
{
    PathConfig = DossierDe(chemin);
    QtrSettings::SetPathConfig(PathConfig);
}

bool TAPP_Dlg_Parametrage::OuvreConfiguration()
{
    const QString choisi = QString::fromStdString(
        Prompt().OpenFileName(Utf8(Texte(0)), Utf8(PathConfig), kFiltreQcf));
    if (choisi.isEmpty())
        return false;
    EcritPathConfig(choisi);
    return OuvreFichier(choisi);
}

bool TAPP_Dlg_Parametrage::OuvreConfigurationLigneCommande()
{
    EcritPathConfig(FichierLigneCommande);
    // The file is kept by its full path, so that saving and exporting later still find
    // its folder when it was named without one ("qtrsetup truck.qcf" in its folder).
    if (FichierLigneCommande.isEmpty())
        return OuvreFichier(FichierLigneCommande);
    return OuvreFichier(QFileInfo(FichierLigneCommande).absoluteFilePath());
}

bool TAPP_Dlg_Parametrage::OuvreFichier(const QString& chemin)
{
    auto config = std::make_unique<TConfig_Etendu>(Parametres);
    if (chemin.isEmpty() || !config->ChargeConfigQcf(Utf8(chemin))) {
        Prompt().Message(Utf8(Texte(36)), Utf8(windowTitle()), PromptButtons::Ok, PromptIcon::None);
        return false;
    }
    config_ = std::move(config);
    Config = config_.get();
    FichierConfig = chemin;
    setWindowTitle(Texte(0) + QStringLiteral(" - ") + NomDe(chemin));
    BtnSave->show();

    QString rapport;
    if (!VerifieAsservissements(rapport)) {
        // Where the interlocks were looked for: another library may have been chosen.
        rapport += QStringLiteral("\n\n") + Texte(43) + QLatin1Char(' ')
                   + QDir::toNativeSeparators(DossierBibliotheque());
        Prompt().Message(Utf8(rapport), Utf8(windowTitle()), PromptButtons::Ok, PromptIcon::Error);
        return false;
    }
    return true;
}

bool TAPP_Dlg_Parametrage::ImporteConfiguration()
{
    // The rebuilt file replaces any file of its name: the dialog adds ".qcf" itself, so its
    // overwrite question covers the file really written.
    QString chemin = QString::fromStdString(
        Prompt().SaveFileName(Utf8(Texte(0)), Utf8(PathConfig), kFiltreQcf, "qcf"));
    if (chemin.isEmpty())
        return false;
    if (!chemin.contains(QStringLiteral(".qcf")))
        chemin += QStringLiteral(".qcf");
    FichierConfig = chemin;
    EcritPathConfig(chemin);

    std::vector<char> tampon(65536, 0);
    int nombre = 0;
    ResultatRelecture = 0;
    RelectureEditeur()(*this, tampon, nombre);
    if (ResultatRelecture != 2)
        return false;
    nombre = std::clamp(nombre, 0, static_cast<int>(tampon.size()));
    TConfig_Etendu reconstruction(nullptr);
    if (reconstruction.ReconstruitConfigQcf(Utf8(chemin), tampon.data(), nombre, tampon.size()) != 1)
        return false;
    return OuvreFichier(chemin);
}
