// The editor's commands on the whole configuration: copying the pages back into the
// model, save and save as, the export of the device images, print, renaming the
// configuration, the general parameters and the question on closing.
#include <cstdlib>
#include "Parametrage_Chemins.h"
#include "Parametrage_Commandes.h"

#include "App_CreationConfig.h"
#include "App_Dlg_ExportConfig.h"
#include "App_choixasserv.h"
#include "App_dlg_asservgenerique.h"
#include "Dlg_ParaGene.h"
#include "Hwi_gestionqcf.h"
#include "ImpressionConnexions.h"
#include "ModelText.h"
#include "Pl_Asservissement.h"
#include "Pl_Config.h"
#include "Prompt.h"
#include "Settings.h"
#include "TAPP_Dlg_Parametrage.h"
#include "TextCodec.h"

#include <QCloseEvent>
#include <QDate>
#include <QDateTime>
#include <QToolButton>

#include <algorithm>
#include <vector>

using namespace EditeurChemins;

TChoixAsservissement& ChoixAsservissementEditeur()
{
    static TChoixAsservissement choix = [](QWidget* owner, TListeAsservissements* bibliotheque,
                                           int langue) -> TPl_Asservissement* {
        TAPP_Dlg_ChoixAsserv dialogue(owner);
        dialogue.InitChoixAsserv(bibliotheque, langue);
        return dialogue.exec() == QDialog::Accepted ? dialogue.GetAsservissement() : nullptr;
    };
    return choix;
}

std::function<double()>& HorlogeEditeur()
{
    static std::function<double()> horloge = [] { return Maintenant(); };
    return horloge;
}

namespace {

// The reader refuses a file whose generator is empty, so a session without a user name
// keeps the configuration's previous generator rather than writing a file that will not open.
void NoteGenerateur(TConfig_Etendu* config)
{
    const std::string nom = TextCodec::Utf8ToCp1252(NomUtilisateurSession());
    if (!nom.empty())
        config->SetGenerateur(nom);
    else if (config->GetGenerateur().empty())
        config->SetGenerateur("123456");
}

} // namespace

// ---- copying the pages back ----

void TAPP_Dlg_Parametrage::SauvePagesModules(TPageSlots& page, bool noms)
{
    // Each slot knows the component its frame edits, so a gap in the module numbers never
    // sends a frame into another module. A frame not built yet leaves its module as it is:
    // nothing was edited there.
    for (int i = 0; i < page.count; ++i) {
        const TSlotPage& s = page.places[i];
        Component* module = ModuleDuSlot(s);
        if (module == nullptr)
            continue;
        const TFrameModule* f = FrameModule(s.classe, s.type);
        if (f == nullptr || !f->sauve)
            continue;
        SauveFrame(s);
        if (!noms)
            continue;
        const std::string nom = VersModele(s.userName);
        if (auto* p = dynamic_cast<TModPui*>(module))
            p->SetUserName(nom);
        else if (auto* c = dynamic_cast<TModCde*>(module))
            c->SetUserName(nom);
        else if (auto* m = dynamic_cast<TModInt*>(module))
            m->SetUserName(nom);
    }
}

void TAPP_Dlg_Parametrage::SauvePageCommande()
{
    SauvePagesModules(PageCommande);
    MarqueModifiee();
}

void TAPP_Dlg_Parametrage::SauvePagePuissance()
{
    SauvePagesModules(PagePuissance);
    MarqueModifiee();
}

void TAPP_Dlg_Parametrage::SauvePageInterface()
{
    SauvePagesModules(PageInterface);
    MarqueModifiee();
}

void TAPP_Dlg_Parametrage::SauvePagesAsservissementsSeules(bool noms)
{
    if (Config == nullptr)
        return;
    for (int i = 0; i < PageAsserv.count; ++i) {
        const TSlotPage& s = PageAsserv.places[i];
        auto* a = Config->Find<TPl_Asservissement>("ASSERV_" + std::to_string(i));
        auto* frame = dynamic_cast<TAsserGenerique*>(s.frame);
        if (a == nullptr || frame == nullptr)
            continue;
        frame->SauveAsservissement(a);
        if (noms)
            a->SetUserName(VersModele(s.userName));
    }
    // A page built before an input or output went out of use still shows its binding:
    // the binding goes on every interlock, built or not, and the built pages show it gone.
    Config->RetireLiaisonsNonOffertes(Listes);
    TOffresPages offres(Config, Listes);
    for (int i = 0; i < PageAsserv.count; ++i)
        if (auto* frame = dynamic_cast<TAsserGenerique*>(PageAsserv.places[i].frame); frame != nullptr && frame->Construite())
            frame->ChargeChoix(&offres);
}

void TAPP_Dlg_Parametrage::CopiePagesDansModele(bool noms)
{
    ConstruitFramesRestantes();
    SauvePagesModules(PageCommande, noms);
    SauvePagesModules(PageInterface, noms);
    SauvePagesModules(PagePuissance, noms);
    SauvePagesAsservissementsSeules(noms);
}

void TAPP_Dlg_Parametrage::SauvePageAsservissements()
{
    SauvePagesAsservissementsSeules();
    MarqueModifiee();
}

QString TAPP_Dlg_Parametrage::NomFichierConfig() const
{
    return FichierConfig.mid(DernierSeparateur(FichierConfig) + 1);
}

void TAPP_Dlg_Parametrage::MarqueModifiee()
{
    if (!Modifiee)
        setWindowTitle(Texte(0) + QStringLiteral(" - ") + NomFichierConfig() + QStringLiteral(" *"));
    Modifiee = true;
}

void TAPP_Dlg_Parametrage::TitreSansModification()
{
    setWindowTitle(Texte(0) + QStringLiteral(" - ") + NomFichierConfig());
}

// ---- what was last opened or saved ----

namespace {
// The model as the configuration writer puts it, to compare two states of the model. Every
// value the writer puts in the file goes to the device stream as well, in the file's order
// and with the file's sections marked: the stream stands for the file, without sealing,
// writing and reading one back. Empty when the writer would refuse the model.
QByteArray Empreinte(TConfig_Etendu* config)
{
    if (config == nullptr || config->ArchiHard == nullptr)
        return {};
    const std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(xmlNewDoc(BAD_CAST "1.0"), xmlFreeDoc);
    if (doc == nullptr)
        return {};
    xmlNodePtr racine = xmlNewNode(nullptr, BAD_CAST "Empreinte");
    xmlDocSetRootElement(doc.get(), racine);
    TFluxQcf flux;
    TGestionQcf().EcritConfig(racine, config, flux);
    if (flux.EnErreur())
        return {};
    const std::string valeurs = flux.AvecLongueur();
    return QByteArray(valeurs.data(), static_cast<qsizetype>(valeurs.size()));
}
} // namespace

void TAPP_Dlg_Parametrage::PrendEmpreinte()
{
    empreinte_ = Empreinte(Config);
}

bool TAPP_Dlg_Parametrage::ModeleDifferent()
{
    if (Config == nullptr)
        return false;
    const QByteArray maintenant = Empreinte(Config);
    // A model that cannot be written cannot be shown to be saved: treat it as changed.
    return maintenant.isEmpty() || empreinte_.isEmpty() || maintenant != empreinte_;
}

// ---- save, save as, export ----

void TAPP_Dlg_Parametrage::BtnSaveClick()
{
    if (FichierConfig.isEmpty()) {
        BtnSaveAsClick(); // nothing to save to yet
        return;
    }
    if (Config == nullptr)
        return;
    if (EnregistreFichier()) {
        ExporteConfiguration(FichierConfig);
        Modifiee = false;
        SauvegardeEchec = false;
        TitreSansModification();
    } else {
        Prompt().Message(Texte(35).toStdString(), Texte(0).toStdString(), PromptButtons::Ok, PromptIcon::None);
        SauvegardeEchec = true;
    }
}

void TAPP_Dlg_Parametrage::PrepareSauvegarde()
{
    NoteGenerateur(Config);
    Config->SetDate(HorlogeEditeur()());
    CopiePagesDansModele();
    MarqueModifiee();
}

bool TAPP_Dlg_Parametrage::EnregistreFichier()
{
    if (Config == nullptr || FichierConfig.isEmpty())
        return false;
    PrepareSauvegarde();
    if (Config->SauveConfigQcf(FichierConfig.toStdString()) != 1)
        return false;
    Modifiee = false;
    SauvegardeEchec = false;
    PrendEmpreinte();
    return true;
}

void TAPP_Dlg_Parametrage::BtnSaveAsClick()
{
    if (Config == nullptr)
        return;
    PrepareSauvegarde();

    // The dialog adds ".qcf" itself, so its overwrite question covers the file really written.
    QString chemin = QString::fromStdString(
        Prompt().SaveFileName(Texte(61).toStdString(), PathConfig.toStdString(), kFiltreQcf, "qcf"));
    if (chemin.isEmpty()) {
        SauvegardeEchec = true;
        Prompt().Message(Texte(35).toStdString(), Texte(0).toStdString(), PromptButtons::Ok, PromptIcon::None);
        return;
    }
    if (!chemin.contains(QStringLiteral(".qcf")))
        chemin += QStringLiteral(".qcf");
    FichierConfig = chemin;
    EcritPathConfig(chemin);
    AFichier = true;

    if (Config->SauveConfigQcf(FichierConfig.toStdString()) == 1) {
        PrendEmpreinte();
        ExporteConfiguration(FichierConfig);
        Modifiee = false;
        SauvegardeEchec = false;
        AFichier = true;
        BtnSave->show();
        TitreSansModification();
    } else {
        Prompt().Message(Texte(35).toStdString(), Texte(0).toStdString(), PromptButtons::Ok, PromptIcon::None);
        SauvegardeEchec = true;
    }
}

void TAPP_Dlg_Parametrage::ExporteConfiguration(const QString& path)
{
    CopiePagesDansModele();
    MarqueModifiee();

    // The base name is the file's own name without its ".qcf", whatever folder it is in.
    QString base = path.mid(DernierSeparateur(path) + 1);
    if (base.endsWith(QStringLiteral(".qcf")))
        base.chop(4);

    if (Config != nullptr)
        Config->ListeModulesACharger("QCF", ExportGeneriques, ExportUtilisateurs);
    TAPP_Dlg_ExportConfig dialogue(this);
    dialogue.InitExport(Langue, ExportGeneriques, ExportUtilisateurs, Config, Parametres, base, QStringLiteral("QCF"),
                        DossierDe(path));
    dialogue.exec(); // the editor goes on whatever the dialog answers
}

// ---- print, rename, general parameters ----

void TAPP_Dlg_Parametrage::BtnPrintCfgClick()
{
    // The sheets show modules only: the interlock pages stay as they are until a page
    // change or a save copies them.
    ConstruitFramesRestantes();
    SauvePagesModules(PageCommande);
    SauvePagesModules(PagePuissance);
    SauvePagesModules(PageInterface);
    MarqueModifiee();
    if (std::unique_ptr<IImpressionConnexions> impression = FabriqueImpressionConnexions()(this))
        impression->ImprimeConnexions(Langue, Config);
}

void TAPP_Dlg_Parametrage::BtnPersoClick()
{
    if (Config == nullptr)
        return;
    TAPP_CreationConfig dialogue(this);
    dialogue.InitFenetre(0, Langue);
    dialogue.SetNomConfig(DepuisModele(Config->GetDescription()));
    if (dialogue.exec() == QDialog::Accepted) {
        Config->SetDescription(VersModele(dialogue.GetNomConfig()));
        MarqueModifiee();
    }
}

void TAPP_Dlg_Parametrage::BtnParaGenerauxClick()
{
    if (Config == nullptr)
        return;
    TDlg_ParaGene dialogue(this);
    dialogue.InitTextes(Langue);
    dialogue.ChargeParametres(Config->Parameters, Config);
    if (dialogue.exec() == QDialog::Accepted) {
        dialogue.SauveParametres(Config->Parameters, Config);
        MarqueModifiee();
    }
}

// ---- closing ----

bool TAPP_Dlg_Parametrage::FormClose()
{
    if (!Modifiee) {
        // Edits still in the frames, or changes no command marked, count as unsaved work
        // too: the frames are copied back and the model compared with the last saved
        // one. The page names are left out: a rename marks the configuration itself, and
        // a name shown in place of an empty one is no edit.
        CopiePagesDansModele(false);
        if (!ModeleDifferent())
            return true;
        MarqueModifiee();
    }
    const QString question = Texte(62) + DepuisModele(Config != nullptr ? Config->GetDescription() : std::string())
                             + QStringLiteral("\"?");
    switch (Prompt().Message(question.toStdString(), Texte(0).toStdString(), PromptButtons::YesNoCancel,
                             PromptIcon::Warning)) {
    case PromptAnswer::Yes:
        // A configuration opened from a file has one to save to, as one saved here has.
        if (AFichier || !FichierConfig.isEmpty())
            BtnSaveClick();
        else
            BtnSaveAsClick();
        return !SauvegardeEchec;
    case PromptAnswer::No:
        return true;
    default:
        return false;
    }
}

void TAPP_Dlg_Parametrage::closeEvent(QCloseEvent* event)
{
    if (fermetureAccordee_ || Config == nullptr) {
        QDialog::closeEvent(event);
        return;
    }
    if (!FormClose()) {
        event->ignore();
        return;
    }
    fermetureAccordee_ = true;
    setResult(QDialog::Rejected);
    QDialog::closeEvent(event);
    fermetureAccordee_ = false;
}
