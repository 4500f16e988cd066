// What the tests on interlock bindings and on the pages built or not share: small
// configurations that show each way a binding can go astray, the user's actions on the
// editor's pages, and a session that ends the way a user ends one (closing, which may ask,
// printing, saving with every device image) and keeps what each step produced.
#pragma once

#include "EditorFixture.h"

#include "App_Dlg_ExportConfig.h"
#include "App_Dlg_Rename.h"
#include "App_dlg_prnconn.h"
#include "ImpressionConnexions.h"
#include "Parametrage_Commandes.h"
#include "Pl_Asservissement.h"
#include "Pl_Catalogue.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "Pl_Listes.h"
#include "Pl_ModPui.h"
#include "Pl_Tonalite.h"
#include "PowerStageEdit.h"
#include "PrinterChoice.h"
#include "OriginCheck.h"
#include "ProgramFolder.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace editortest {

// A definition of the test library with one input, one output and one message.
inline QByteArray DefinitionAvecMessage(const char* id, const char* titre)
{
    QByteArray t = Definition(id, 1, titre);
    t.replace("Int_0=0001\r\n", "Int_0=0001\r\nMess_0=Alerte\r\n");
    return t;
}

// A message an interlock may show: 16 characters, the display line's length.
inline TMess* AjouteMessage(TConfig_Etendu& config, int n, const std::string& nom)
{
    auto* m = Component::Create<TMess>(config.Messages, "Mess_" + std::to_string(n));
    EXPECT_NE(m, nullptr);
    if (m == nullptr)
        return nullptr;
    m->SetGenName("Mess_" + std::to_string(n));
    m->SetUserName(nom);
    m->SetClassement(n);
    std::string texte = nom;
    texte.resize(TMessages::MaxLongueurAsservissement, '.');
    m->SetMessage(texte);
    return m;
}

// The first power module of that model.
inline TModPui* ModuleDeType(TConfig_Etendu& config, unsigned char type)
{
    for (int i = 0; i < TArchiHard::NbModules; ++i)
        if (TModPui* m = config.ArchiHard->GetModPui("Modul_" + std::to_string(i)); m != nullptr && m->GetTypeModul() == type)
            return m;
    ADD_FAILURE() << "no module of type " << int(type);
    return nullptr;
}

// A configuration built as the wizard builds it, with the test library at hand.
struct Configuration {
    TGestionParam param;
    TListeAsservissements biblio{nullptr, ""};
    std::unique_ptr<TConfig_Etendu> config;

    Configuration(std::initializer_list<std::pair<int, int>> comptes, unsigned char maitre)
        : Configuration(std::vector<std::pair<int, int>>(comptes), maitre)
    {
    }
    Configuration(const std::vector<std::pair<int, int>>& comptes, unsigned char maitre)
    {
        EXPECT_TRUE(param.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        biblio.ChargeBibliotheque(ProgramPath("Asserv\\"), 0, nullptr, 5);
        config = std::make_unique<TConfig_Etendu>(&param);
        TNbModules nb{};
        nb[NbMod_Tension] = 24;
        for (auto [i, c] : comptes)
            nb[i] = static_cast<unsigned char>(c);
        EXPECT_TRUE(config->CreeConfiguration(nb, maitre));
        config->SetDescription("truck");
        config->SetGenerateur("essai");
        config->SetDate(46005.5);
    }
    TPl_Asservissement* Ajoute(int id, const std::string& nom)
    {
        TPl_Asservissement* d = biblio.GetAsservissementParId(id);
        EXPECT_NE(d, nullptr) << id;
        if (d == nullptr)
            return nullptr;
        TPl_Asservissement* a = config->AjouteAsservissement(d);
        EXPECT_NE(a, nullptr);
        if (a != nullptr)
            a->SetUserName(nom);
        return a;
    }
    // Binds input (entree 1) or output (0) n of the interlock.
    static void Lie(TPl_Asservissement* a, int entree, int n, const TModPui* module, int position)
    {
        ASSERT_NE(a, nullptr);
        ASSERT_NE(module, nullptr);
        a->GetAssInOut(entree, n)->SetModule(module->GetIdentifiant());
        a->GetAssInOut(entree, n)->SetPosition(position);
    }
    void Sauve(const QString& path) const { ASSERT_EQ(config->SauveConfigQcf(path.toStdString()), 1); }
};

// A Brakka master and a Morwen whose output 2 is used in command mode, with three interlocks
// of library id 0007 whose output 1 is bound to it: the Morwen.
inline TModPui* TroisAsservissementsSurSortieMorwen(Configuration& c)
{
    TModPui* morwen = ModuleDeType(*c.config, TypeMorwen);
    EXPECT_NE(morwen, nullptr);
    if (morwen == nullptr)
        return nullptr;
    morwen->GetSortie(2)->SetUsed();
    morwen->GetSortie(2)->SetMode(ModeCde);
    for (int n = 0; n < 3; ++n)
        Configuration::Lie(c.Ajoute(0x0007, "A" + std::to_string(n)), 0, 1, morwen, 2);
    return morwen;
}

// ---- the configurations the editor tests open ----

struct Jeu {
    const char* nom;
    std::vector<std::pair<int, int>> comptes;
    unsigned char maitre;
    int asservissements = 6;
};

// The sets of modules the new-configuration wizard builds that the editor tests open.
inline const std::vector<Jeu>& JeuxAssistant()
{
    static const std::vector<Jeu> jeux = {
        {"morwen", {{NbMod_Morwen, 1}, {NbMod_Nerith, 1}}, TypeMorwen},
        {"nerith", {{NbMod_Nerith, 1}, {NbMod_Morwen, 1}, {NbMod_Kesta, 1}}, TypeNerith},
        {"velgan", {{NbMod_Velgan, 1}, {NbMod_Brakka, 1}, {NbMod_Valmo, 1}}, TypeVelgan},
        {"brakka", {{NbMod_Brakka, 2}, {NbMod_Velgan, 1}, {NbMod_Quarnel, 1}, {NbMod_IntAnemo, 1}}, TypeBrakka},
        {"halvek", {{NbMod_Halvek, 1}, {NbMod_Pmv, 1}, {NbMod_Drenik, 1}}, TypeHalvek},
        {"every model",
         {{NbMod_Morwen, 1}, {NbMod_Cavro, 1}, {NbMod_Tessal, 1}, {NbMod_Nerith, 1}, {NbMod_Pmv, 1},
          {NbMod_Sorvel, 1}, {NbMod_Ostrel, 1}, {NbMod_IntChauff, 1}, {NbMod_IntAnemo, 1}},
         TypeMorwen, 40},
        {"the other keypads", {{NbMod_Brakka, 1}, {NbMod_Halvek, 1}, {NbMod_Drenik, 1}, {NbMod_Quarnel, 1}},
         TypeBrakka, 12},
    };
    return jeux;
}

inline const Jeu& JeuNomme(const char* nom)
{
    for (const Jeu& j : JeuxAssistant())
        if (std::string(j.nom) == nom)
            return j;
    ADD_FAILURE() << nom;
    return JeuxAssistant().front();
}

// A wizard set with system message 5 and interlocks bound to inputs, outputs and that
// message, in use or not, on modules there or not.
inline QString ConstruitJeu(const QString& dossier, const Jeu& jeu)
{
    Configuration c(jeu.comptes, jeu.maitre);
    c.config->SetDescription(jeu.nom);
    AjouteMessage(*c.config, 5, "Alerte");
    static const int ids[] = {0x0101, 0x0007, 0x0301};
    for (int n = 0; n < jeu.asservissements; ++n) {
        TPl_Asservissement* a = c.Ajoute(ids[n % 3], "A" + std::to_string(n));
        if (a == nullptr)
            return {};
        for (int entree : {1, 0})
            for (int k = 0; k < (entree != 0 ? a->NbEntrees : a->NbSorties); ++k) {
                a->GetAssInOut(entree, k)->SetModule(n % 4 == 3 ? 255 : (n + k) % 3);
                a->GetAssInOut(entree, k)->SetPosition((n * 3 + k) % 9);
            }
        for (int k = 0; k < a->NbMessages; ++k)
            a->GetAssMess(k)->SetMess(n % 2 == 0 ? 5 : 3);
    }
    for (int k = 0; k < 6; ++k)
        if (TPl_Asservissement* a = c.config->GetAsservissement(static_cast<unsigned char>(k)))
            if (auto* o = c.config->ArchiHard->GetModPui("Modul_" + std::to_string(a->GetAssInOut(0, 0)->GetModule())))
                if (TSortie* sortie = o->GetSortie(a->GetAssInOut(0, 0)->GetPosition())) {
                    sortie->SetUsed();
                    sortie->SetMode(ModeCde);
                }
    const QString qcf = dossier + QLatin1Char('/') + QString::fromLatin1(jeu.nom) + QStringLiteral(".qcf");
    c.Sauve(qcf);
    return qcf;
}

// The largest configuration the wizard allows, as the opening benchmark builds it: five
// power modules with every output used, the message panel with its 128 messages, two
// keypads, the heater and the anemometer, 255 interlocks each bound to entries offered.
inline void ConstruitLaPlusGrande(const QString& qcf)
{
    Configuration c({{NbMod_Morwen, 1}, {NbMod_Brakka, 1}, {NbMod_Velgan, 1}, {NbMod_Nerith, 1}, {NbMod_Pmv, 1},
                     {NbMod_Drenik, 1}, {NbMod_Quarnel, 1}, {NbMod_IntChauff, 1}, {NbMod_IntAnemo, 1}},
                    TypeMorwen);
    AjouteMessage(*c.config, 5, "Alerte");
    for (int i = 0; i < TArchiHard::NbModules; ++i) {
        TModPui* p = c.config->ArchiHard->GetModPui("Modul_" + std::to_string(i));
        if (p == nullptr)
            continue;
        for (int s = 0; s < TModPui::MaxSorties; ++s)
            if (TSortie* sortie = p->GetSortie(static_cast<unsigned char>(s)))
                sortie->SetUsed();
        if (TParamPmv* pmv = p->GetObjetParamPmv())
            for (int k = 0; k < TParamPmv::MaxMessages; ++k)
                if (pmv->GetMessPmv(static_cast<unsigned char>(k)) == nullptr)
                    pmv->AjouteMessPmv(k, static_cast<unsigned char>(k % 2), "L1_" + std::to_string(k),
                                       "L2_" + std::to_string(k), "");
    }
    TListesElement listes;
    ASSERT_TRUE(listes.ChargeListes(ProgramPath("datas\\InOut.xml")));
    Component proprio;
    // One equation each, so that the master's image holds all of them.
    static const int ids[] = {0x0101, 0x0301};
    for (int n = 0; n < TConfig_Etendu::MaxAsservissements; ++n) {
        TPl_Asservissement* a = c.Ajoute(ids[n % 2], "A" + std::to_string(n));
        ASSERT_NE(a, nullptr) << n;
        for (int entree : {1, 0})
            for (int j = 0; j < (entree != 0 ? a->NbEntrees : a->NbSorties); ++j) {
                TAssInOut* b = a->GetAssInOut(entree, j);
                TListe choix(&proprio, "Choix");
                TListe::RemplitListeChoix(listes.GetListeParId(b->GetIdListe()), c.config.get(), &choix, "-");
                const int offerts = choix.GetNbElements() - 1;
                if (offerts <= 0)
                    continue;
                const TElement* e = choix.GetElement(1 + (n + j) % offerts);
                b->SetModule(e->GetIdModule());
                b->SetPosition(e->GetPosition());
            }
        for (int j = 0; j < a->NbMessages; ++j)
            a->GetAssMess(j)->SetMess(n % 2 == 0 ? 5 : n % 5);
    }
    c.Sauve(qcf);
}

// Files whose entries the modules' rules change at opening, each with interlock 0 (library
// 0007) bound to the entry the rules concern, as a configuration read back from a system or
// written by another tool may hold them.
enum class TFichierRegle {
    BipolaireMoinsSeul,  // Brakka master + Morwen: the two-pole input's minus side (1) used, the plus side (2) not
    BipolairePlusSeul,   // Morwen master: the plus side (2) used, the minus side (1) not
    TonaliteSansSlot1,   // Morwen master + slave Nerith: tone output 9 used, output 8 (slot 1) not
    BoitierResine,       // Morwen master + slave Nerith in the resin case, input 2 used
    RelevageDemiUtilise, // Morwen master + slave Velgan: lifting output 14 used, 15 not
    TonalitePerdue,      // Nerith master, output 8 in command mode with tone 200, not in the library
};

inline QString ConstruitFichierRegle(const QString& dossier, TFichierRegle f)
{
    auto comptes = [f]() -> std::vector<std::pair<int, int>> {
        switch (f) {
        case TFichierRegle::BipolaireMoinsSeul: return {{NbMod_Brakka, 1}, {NbMod_Morwen, 1}};
        case TFichierRegle::BipolairePlusSeul: return {{NbMod_Morwen, 1}};
        case TFichierRegle::TonaliteSansSlot1:
        case TFichierRegle::BoitierResine: return {{NbMod_Morwen, 1}, {NbMod_Nerith, 1}};
        case TFichierRegle::RelevageDemiUtilise: return {{NbMod_Morwen, 1}, {NbMod_Velgan, 1}};
        case TFichierRegle::TonalitePerdue: return {{NbMod_Nerith, 1}};
        }
        return {};
    }();
    const unsigned char maitre = f == TFichierRegle::BipolaireMoinsSeul ? TypeBrakka
                                 : f == TFichierRegle::TonalitePerdue   ? TypeNerith
                                                                        : TypeMorwen;
    Configuration c(comptes, maitre);
    TPl_Asservissement* a = c.Ajoute(0x0007, "A");
    switch (f) {
    case TFichierRegle::BipolaireMoinsSeul:
    case TFichierRegle::BipolairePlusSeul: {
        TModPui* m = ModuleDeType(*c.config, TypeMorwen);
        const bool moins = f == TFichierRegle::BipolaireMoinsSeul;
        m->GetEntLog(1)->SetUserLabel("Pompe (-)");
        m->GetEntLog(2)->SetUserLabel("Pompe (+)");
        if (moins) {
            m->GetEntLog(1)->SetUsed();
            m->GetEntLog(2)->ClrUsed();
        } else {
            m->GetEntLog(1)->ClrUsed();
            m->GetEntLog(2)->SetUsed();
        }
        Configuration::Lie(a, 1, 0, m, moins ? 1 : 2);
        break;
    }
    case TFichierRegle::TonaliteSansSlot1: {
        TModPui* m = ModuleDeType(*c.config, TypeNerith);
        m->GetSortie(8)->ClrUsed();
        m->GetSortie(9)->SetUsed();
        m->GetSortie(9)->SetMode(ModeCde);
        m->SetZandorTones(0, 2, 0);
        Configuration::Lie(a, 0, 0, m, 9);
        break;
    }
    case TFichierRegle::BoitierResine: {
        TModPui* m = ModuleDeType(*c.config, TypeNerith);
        m->SetTypeHW(1);
        m->GetEntLog(2)->SetUsed();
        Configuration::Lie(a, 1, 0, m, 2);
        break;
    }
    case TFichierRegle::RelevageDemiUtilise: {
        TModPui* m = ModuleDeType(*c.config, TypeVelgan);
        m->GetSortie(14)->SetUsed();
        m->GetSortie(14)->SetMode(ModeCde);
        m->GetSortie(15)->ClrUsed();
        Configuration::Lie(a, 0, 0, m, 14);
        break;
    }
    case TFichierRegle::TonalitePerdue: {
        TModPui* m = ModuleDeType(*c.config, TypeNerith);
        m->GetSortie(8)->SetUsed();
        m->GetSortie(8)->SetMode(ModeCde);
        if (m->GetTonalite(8) == nullptr) {
            EXPECT_NE(m->AjouteTonaliteId(8, 200), nullptr);
        } else {
            m->GetTonalite(8)->SetId(200);
        }
        Configuration::Lie(a, 0, 0, m, 8);
        break;
    }
    }
    const QString qcf = dossier + QStringLiteral("/regle%1.qcf").arg(static_cast<int>(f));
    c.Sauve(qcf);
    return qcf;
}

inline const std::vector<std::pair<const char*, TFichierRegle>>& FichiersRegles()
{
    static const std::vector<std::pair<const char*, TFichierRegle>> f = {
        {"two-pole minus side alone", TFichierRegle::BipolaireMoinsSeul},
        {"two-pole plus side alone", TFichierRegle::BipolairePlusSeul},
        {"tone slot 2 without slot 1", TFichierRegle::TonaliteSansSlot1},
        {"resin case with an input", TFichierRegle::BoitierResine},
        {"lifting pair half used", TFichierRegle::RelevageDemiUtilise},
        {"a tone the library lost", TFichierRegle::TonalitePerdue},
    };
    return f;
}

// Every connection sheet the print command prints, as text: the sheets go to PDF files in a
// scratch folder, read back with pdftotext.
class ImpressionEnTexte : public IImpressionConnexions, public IPrinterChooser {
public:
    ImpressionEnTexte(QWidget* owner, QString* texte) : owner_(owner), texte_(texte) {}
    bool ChoosePrinter(QPrinter& printer, QWidget*) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dossier_.filePath(QStringLiteral("feuilles.pdf")));
        return true;
    }
    void ImprimeConnexions(int langue, TConfig_Etendu* config) override
    {
        ScopedPrinterChooser choix(this);
        TDlg_PrintConn form(owner_);
        form.ImprimeConnexions(langue, config);
        QStringList fichiers = {dossier_.filePath(QStringLiteral("feuilles.pdf"))};
        for (int n = 1; QFile::exists(dossier_.filePath(QStringLiteral("feuilles-%1.pdf").arg(n))); ++n)
            fichiers << dossier_.filePath(QStringLiteral("feuilles-%1.pdf").arg(n));
        // The readers start together: each spends most of its time starting up, not reading.
        std::vector<std::unique_ptr<QProcess>> lecteurs;
        for (const QString& f : fichiers) {
            lecteurs.push_back(std::make_unique<QProcess>());
            lecteurs.back()->start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), f, QStringLiteral("-")});
        }
        for (std::size_t i = 0; i < lecteurs.size(); ++i) {
            QProcess& p = *lecteurs[i];
            EXPECT_TRUE(p.waitForFinished(20000) && p.exitCode() == 0) << fichiers[static_cast<qsizetype>(i)].toStdString();
            *texte_ += QString::fromUtf8(p.readAllStandardOutput());
        }
    }

private:
    QWidget* owner_;
    QString* texte_;
    QTemporaryDir dossier_;
};

// Prints into `texte` while it lives.
class ImprimeEnTexte {
public:
    explicit ImprimeEnTexte(QString* texte) : ancienne_(FabriqueImpressionConnexions())
    {
        FabriqueImpressionConnexions() = [texte](QWidget* owner) {
            return std::unique_ptr<IImpressionConnexions>(new ImpressionEnTexte(owner, texte));
        };
    }
    ~ImprimeEnTexte() { FabriqueImpressionConnexions() = ancienne_; }

private:
    TFabriqueImpression ancienne_;
};

// ---- the user's actions ----

inline QString TexteMode(PowerStageEdit::Ligne ligne) { return PowerStageEdit::Partage()->Texte(ligne, 0); }

// Chooses an item of a combo of the frame shown on a page, as the user does.
inline void Choisit(QWidget* frame, const char* combo, const QString& texte)
{
    ASSERT_NE(frame, nullptr);
    auto* c = frame->findChild<QComboBox*>(QString::fromLatin1(combo));
    ASSERT_NE(c, nullptr) << combo;
    const int i = c->findText(texte);
    ASSERT_GE(i, 0) << combo << ": " << texte.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// Shows place n of a module page, through its side bar button and its arrows.
inline QWidget* MontrePlace(QToolButton* bouton, TAPP_Dlg_Parametrage::ControlesPage& ctrl, TPageSlots& places, int n)
{
    QTest::mouseClick(bouton, Qt::LeftButton);
    while (places.index < n && ctrl.suivant->isEnabled())
        QTest::mouseClick(ctrl.suivant, Qt::LeftButton);
    while (places.index > n && ctrl.precedent->isEnabled())
        QTest::mouseClick(ctrl.precedent, Qt::LeftButton);
    return places.places[places.index].frame;
}

// Shows place n of the power page.
inline QWidget* MontrePuissance(TAPP_Dlg_Parametrage& w, int n)
{
    return MontrePlace(w.BtnParaModPui, w.CtrlBP, w.PagePuissance, n);
}

// Renames what the page label shows, through the rename dialog its double-click opens.
inline void Renomme(QLabel* label, const QString& nom)
{
    PiloteModal pilote({[nom](QWidget* d) {
        auto* edit = d->findChild<QLineEdit*>(QStringLiteral("Edit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(nom);
        auto* ok = d->findChild<QAbstractButton*>(QStringLiteral("BtnOk"));
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    }});
    QTest::mouseDClick(label, Qt::LeftButton);
    EXPECT_EQ(pilote.Faits(), 1u);
}

// ---- a session on one editor ----

// What a session produced: the saved file (date and seal aside), the device images, the
// printed sheets, the messages shown, and whether closing asked to save.
struct Resultat {
    QByteArray qcf;
    std::map<QString, QByteArray> images;
    QString imprime;
    std::vector<std::string> messages;
    bool questionFermeture = false;
    // Every item of every choice list of every interlock page, when the session asks.
    std::vector<std::string> offerts;
};

// Shows every interlock in turn and notes what each of its choice lists offers.
inline std::vector<std::string> ListesOffertes(TAPP_Dlg_Parametrage& w)
{
    std::vector<std::string> r;
    if (w.PageAsserv.count == 0)
        return r;
    QTest::mouseClick(w.BtnParaAsserv, Qt::LeftButton);
    while (w.BtnAsserPrecedent->isEnabled())
        QTest::mouseClick(w.BtnAsserPrecedent, Qt::LeftButton);
    for (int i = 0; i < w.PageAsserv.count; ++i) {
        if (i > 0)
            QTest::mouseClick(w.BtnAsserSuivant, Qt::LeftButton);
        QWidget* page = w.PageAsserv.places[w.PageAsserv.index].frame;
        if (page == nullptr)
            continue;
        QList<QComboBox*> listes = page->findChildren<QComboBox*>();
        std::sort(listes.begin(), listes.end(),
                  [](QComboBox* a, QComboBox* b) { return a->objectName() < b->objectName(); });
        for (QComboBox* c : listes) {
            if (!c->objectName().startsWith(QStringLiteral("COMBO_")))
                continue;
            std::string l = std::to_string(i) + " " + c->objectName().toStdString() + ":";
            for (int k = 0; k < c->count(); ++k)
                l += " [" + c->itemText(k).toStdString() + "]";
            r.push_back(l + " = " + c->currentText().toStdString());
        }
    }
    return r;
}

// How a session ends: closing (answered Cancel when it asks), printing, saving with every
// device image, and closing again.
struct FinSession {
    bool fermeture = true;
    bool impression = true;
    bool sauvegarde = true;
    // Notes what the interlock pages offer once the actions are done.
    bool offerts = false;
};

// The editor tests on bindings: the program's frames, a fixed clock so that two saves can be
// compared byte for byte, and a definition with a message in the test library.
struct Sessions : Editeur {
    void SetUp() override
    {
        Editeur::SetUp();
        EnregistreFramesProgramme();
        AjouteDefinitionTexte(QStringLiteral("Asserv/Essais/Message.ass"), DefinitionAvecMessage("0301", "Message"));
        horloge_ = HorlogeEditeur();
        HorlogeEditeur() = [] { return 46006.25; };
        choix_ = ChoixAsservissementEditeur();
    }
    void TearDown() override
    {
        HorlogeEditeur() = horloge_;
        ChoixAsservissementEditeur() = choix_;
        Editeur::TearDown();
    }
    void AjouteDefinitionTexte(const QString& rel, const QByteArray& texte)
    {
        EcritFichier(Home(rel), texte);
        TOriginCheck origine;
        ASSERT_TRUE(origine.Lock_KorvaneFile(Home(rel).toStdString()));
    }

    using Fabrique = std::function<std::unique_ptr<TAPP_Dlg_Parametrage>()>;
    static Fabrique Usuel()
    {
        return [] { return std::make_unique<TAPP_Dlg_Parametrage>(); };
    }

    // Opens a copy of `qcf` in `dossier` on the editor `fabrique` makes, runs `actions`, then
    // ends the session as `fin` says, keeping what each step produced.
    Resultat Session(const QString& qcf, const QString& dossier, const Fabrique& fabrique,
                     const std::function<void(TAPP_Dlg_Parametrage&)>& actions, FinSession fin = {})
    {
        Resultat r;
        QDir(dossier).removeRecursively();
        QDir().mkpath(dossier);
        const QString copie = dossier + QStringLiteral("/config.qcf");
        EXPECT_TRUE(QFile::copy(qcf, copie));
        prompt.asked.clear();
        prompt.answers.clear();
        {
            std::unique_ptr<TAPP_Dlg_Parametrage> w = fabrique();
            Ouvre(*w, copie);
            w->show();
            if (actions)
                actions(*w);
            if (fin.offerts)
                r.offerts = ListesOffertes(*w);
            if (fin.fermeture) {
                const std::size_t avant = prompt.asked.size();
                prompt.answers = {PromptAnswer::Cancel};
                w->close();
                r.questionFermeture = prompt.asked.size() > avant;
                EXPECT_EQ(w->isVisible(), r.questionFermeture);
                if (!w->isVisible())
                    w->show();
            }
            if (fin.impression) {
                ImprimeEnTexte impression(&r.imprime);
                Clique(w.get(), "BtnPrintCfg");
            }
            if (fin.sauvegarde) {
                PiloteModal pilote({FermeExport([](TAPP_Dlg_ExportConfig& d) {
                    QTest::mouseClick(d.BtnCreateFiles, Qt::LeftButton);
                    EXPECT_TRUE(d.FichiersCrees);
                })});
                prompt.answers.clear();
                w->BtnSaveClick();
                EXPECT_EQ(pilote.Faits(), 1u);
                EXPECT_FALSE(w->SauvegardeEchec);
            }
            prompt.answers = {PromptAnswer::No};
            w->close();
        }
        for (const std::string& m : prompt.Messages())
            r.messages.push_back(m);
        for (const QFileInfo& i : QDir(dossier).entryInfoList(QDir::Files)) {
            if (i.fileName() == QStringLiteral("config.qcf"))
                r.qcf = SansDate(Lit(i.filePath()));
            else
                r.images[i.fileName()] = Lit(i.filePath());
        }
        return r;
    }
    // The interlocks of a saved file, read back.
    std::unique_ptr<TConfig_Etendu> Relit(const QString& path)
    {
        TGestionParam& param = *relecture_.emplace_back(std::make_unique<TGestionParam>());
        EXPECT_TRUE(param.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        auto c = std::make_unique<TConfig_Etendu>(&param);
        EXPECT_TRUE(c->ChargeConfigQcf(path.toStdString())) << path.toStdString();
        return c;
    }

    std::function<double()> horloge_;
    TChoixAsservissement choix_;
    std::vector<std::unique_ptr<TGestionParam>> relecture_; // one per file read back, which keeps it
};

} // namespace editortest
