// The editor builds a module's frame and an interlock's page when its place is first shown.
// Built with every frame and page made at opening instead, it is the reference: after any
// sequence of the user's actions, both must save the same file (date and seal aside), export
// the same device images, print the same sheets, show the same messages and ask the same
// question on closing. Each row of the tables below runs on both editors.
#include "EditorSessions.h"

using namespace editortest;

namespace {

using Actions = std::function<void(TAPP_Dlg_Parametrage&)>;

struct Ligne {
    const char* nom;
    Actions actions;
};

Sessions::Fabrique Reference()
{
    return [] { return std::make_unique<TAPP_Dlg_Parametrage>(nullptr, TConstructionPages::ALOuverture); };
}

// Shows every place of a page, from its first to its last.
void Parcourt(QToolButton* bouton, QToolButton* suivant, const TPageSlots& page)
{
    if (page.count == 0)
        return;
    QTest::mouseClick(bouton, Qt::LeftButton);
    while (suivant->isEnabled())
        QTest::mouseClick(suivant, Qt::LeftButton);
}

// ---- the rows every configuration goes through ----

void RienMontre(TAPP_Dlg_Parametrage&) {}

void ToutesLesPages(TAPP_Dlg_Parametrage& w) { MontreChaquePage(w, true); }

void PagesALEnvers(TAPP_Dlg_Parametrage& w)
{
    Parcourt(w.BtnParaAsserv, w.BtnAsserSuivant, w.PageAsserv);
    Parcourt(w.BtnParaModInt, w.CtrlInt.suivant, w.PageInterface);
    Parcourt(w.BtnParaModPui, w.CtrlBP.suivant, w.PagePuissance);
    Parcourt(w.BtnParaModCde, w.CtrlBC.suivant, w.PageCommande);
}

// The first output of the master, taken out of use with the interlock page shown, then put
// back in its mode.
void SortieRetireeEtRemise(TAPP_Dlg_Parametrage& w)
{
    QTest::mouseClick(w.BtnParaAsserv, Qt::LeftButton);
    QWidget* frame = MontrePuissance(w, 0);
    ASSERT_NE(frame, nullptr);
    auto* mode = frame->findChild<QComboBox*>(QStringLiteral("ComboPow1Mode"));
    ASSERT_NE(mode, nullptr);
    const QString avant = mode->currentText();
    Choisit(frame, "ComboPow1Mode", TexteMode(PowerStageEdit::LigneNonUtilisee));
    QTest::mouseClick(w.BtnParaAsserv, Qt::LeftButton);
    Choisit(MontrePuissance(w, 0), "ComboPow1Mode", avant);
}

// Message 5 deleted with the interlock page shown, another added under its number after a
// page change.
void MessageRemplace(TAPP_Dlg_Parametrage& w)
{
    QTest::mouseClick(w.BtnParaAsserv, Qt::LeftButton);
    ASSERT_NE(w.Config->Messages->GetMess(5), nullptr);
    ASSERT_TRUE(w.Config->Messages->DeleteChild(w.Config->Messages->GetMess(5)));
    QTest::mouseClick(w.BtnParaModPui, Qt::LeftButton);
    AjouteMessage(*w.Config, 5, "Remplace");
    QTest::mouseClick(w.BtnParaAsserv, Qt::LeftButton);
}

// Two interlocks added, the second bound, moved up twice, the one before it deleted.
void AsservissementsAjoutesSupprimesDeplaces(TAPP_Dlg_Parametrage& w)
{
    ChoixAsservissementEditeur() = [](QWidget*, TListeAsservissements* biblio, int) {
        return biblio->GetAsservissementParId(0x0301);
    };
    QTest::mouseClick(w.BtnParaAsserv, Qt::LeftButton);
    QTest::mouseClick(w.BtnAddAsser, Qt::LeftButton);
    QTest::mouseClick(w.BtnAddAsser, Qt::LeftButton);
    QWidget* page = w.PageAsserv.places[w.PageAsserv.index].frame;
    ASSERT_NE(page, nullptr);
    // A full page takes no further interlock: the shown one is bound instead.
    for (const char* nom : {"COMBO_O_0", "COMBO_I_0", "COMBO_M_0"})
        if (auto* combo = page->findChild<QComboBox*>(QString::fromLatin1(nom)))
            combo->setCurrentIndex(combo->count() - 1);
    for (int i = 0; i < 2 && w.BtnAsserUp->isEnabled(); ++i)
        QTest::mouseClick(w.BtnAsserUp, Qt::LeftButton);
    if (w.BtnAsserPrecedent->isEnabled())
        QTest::mouseClick(w.BtnAsserPrecedent, Qt::LeftButton);
    QTest::mouseClick(w.BtnDeleteAsser, Qt::LeftButton);
    QTest::mouseClick(w.BtnParaModPui, Qt::LeftButton);
}

// The shown power module and the shown interlock renamed.
void ModulesRenommes(TAPP_Dlg_Parametrage& w)
{
    QTest::mouseClick(w.BtnParaModPui, Qt::LeftButton);
    Renomme(w.CtrlBP.label, QStringLiteral("Pompe"));
    QTest::mouseClick(w.BtnParaAsserv, Qt::LeftButton);
    if (w.PageAsserv.count > 0)
        Renomme(w.LabelCurrentAsser, QStringLiteral("Cycle"));
    QTest::mouseClick(w.BtnParaModCde, Qt::LeftButton);
}

const std::vector<Ligne>& LignesCommunes()
{
    static const std::vector<Ligne> lignes = {
        {"nothing shown", RienMontre},
        {"every page, in order", ToutesLesPages},
        {"every page, interlocks first and modules backwards", PagesALEnvers},
        {"an output taken out of use and put back", SortieRetireeEtRemise},
        {"a message deleted and another added at its number", MessageRemplace},
        {"interlocks added, deleted and moved", AsservissementsAjoutesSupprimesDeplaces},
        {"modules and an interlock renamed", ModulesRenommes},
    };
    return lignes;
}



struct ConstruitAOuverture : Sessions {
    // Runs every row on both editors and compares what they produced.
    void Compare(const QString& qcf, const std::vector<Ligne>& lignes, FinSession fin = {})
    {
        for (const Ligne& l : lignes) {
            SCOPED_TRACE(l.nom);
            const Resultat usuel = Session(qcf, Travail(QStringLiteral("usuel")), Usuel(), l.actions, fin);
            const Resultat reference = Session(qcf, Travail(QStringLiteral("reference")), Reference(), l.actions, fin);
            EXPECT_EQ(usuel.offerts, reference.offerts);
            if (!fin.sauvegarde) {
                EXPECT_FALSE(reference.imprime.isEmpty());
                EXPECT_TRUE(usuel.imprime == reference.imprime)
                    << PremiereDifference(usuel.imprime.toUtf8(), reference.imprime.toUtf8(), "usual", "reference");
                EXPECT_EQ(usuel.messages, reference.messages);
                continue;
            }
            EXPECT_FALSE(reference.qcf.isEmpty());
            EXPECT_TRUE(usuel.qcf == reference.qcf) << PremiereDifference(usuel.qcf, reference.qcf, "usual", "reference");
            EXPECT_EQ(usuel.images.size(), reference.images.size());
            EXPECT_FALSE(reference.images.empty());
            for (const auto& [nom, octets] : reference.images) {
                auto it = usuel.images.find(nom);
                ASSERT_NE(it, usuel.images.end()) << nom.toStdString();
                EXPECT_TRUE(it->second == octets)
                    << nom.toStdString() << ": " << PremiereDifference(it->second, octets, "usual", "reference");
            }
            EXPECT_EQ(reference.imprime.isEmpty(), !fin.impression);
            EXPECT_TRUE(usuel.imprime == reference.imprime)
                << PremiereDifference(usuel.imprime.toUtf8(), reference.imprime.toUtf8(), "usual", "reference");
            EXPECT_EQ(usuel.messages, reference.messages);
            EXPECT_EQ(usuel.questionFermeture, reference.questionFermeture);
        }
    }
};

} // namespace

// ---- the wizard sets ----

TEST_F(ConstruitAOuverture, MorwenAndNerith)
{
    Compare(ConstruitJeu(travail.path(), JeuNomme("morwen")), LignesCommunes());
}

TEST_F(ConstruitAOuverture, NerithMorwenKesta)
{
    Compare(ConstruitJeu(travail.path(), JeuNomme("nerith")), LignesCommunes());
}

TEST_F(ConstruitAOuverture, VelganBrakkaValmo)
{
    Compare(ConstruitJeu(travail.path(), JeuNomme("velgan")), LignesCommunes());
}

TEST_F(ConstruitAOuverture, BrakkasVelganQuarnelAnemometer)
{
    Compare(ConstruitJeu(travail.path(), JeuNomme("brakka")), LignesCommunes());
}

TEST_F(ConstruitAOuverture, HalvekPanelDrenik)
{
    Compare(ConstruitJeu(travail.path(), JeuNomme("halvek")), LignesCommunes());
}

TEST_F(ConstruitAOuverture, EveryModel)
{
    Compare(ConstruitJeu(travail.path(), JeuNomme("every model")), LignesCommunes());
}

TEST_F(ConstruitAOuverture, TheOtherKeypads)
{
    Compare(ConstruitJeu(travail.path(), JeuNomme("the other keypads")), LignesCommunes());
}

// The largest configuration the wizard allows, as the opening benchmark builds it: five
// power modules with every output used, the message panel with its 128 messages, two
// keypads, the heater and the anemometer, 255 interlocks each bound to entries offered.
TEST_F(ConstruitAOuverture, TheLargestConfiguration)
{
    const QString qcf = Travail(QStringLiteral("grande.qcf"));
    ConstruitLaPlusGrande(qcf);
    Compare(qcf, LignesCommunes());
}

// ---- the ways a binding went astray, and the print road ----

TEST_F(ConstruitAOuverture, AnOutputTakenOutOfUseAndPutBack)
{
    Configuration c({{NbMod_Morwen, 1}, {NbMod_Brakka, 1}}, TypeBrakka);
    TModPui* morwen = TroisAsservissementsSurSortieMorwen(c);
    ASSERT_NE(morwen, nullptr);
    AjouteMessage(*c.config, 5, "Alerte");
    for (int n = 0; n < 3; ++n)
        c.Ajoute(0x0301, "M" + std::to_string(n))->GetAssMess(0)->SetMess(5);
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    c.Sauve(qcf);
    Compare(qcf, {{"the Morwen's output taken out of use and put back",
                   [](TAPP_Dlg_Parametrage& w) {
                       QTest::mouseClick(w.BtnParaAsserv, Qt::LeftButton);
                       QWidget* frame = MontrePuissance(w, 1);
                       Choisit(frame, "ComboPow3Mode", TexteMode(PowerStageEdit::LigneNonUtilisee));
                       QTest::mouseClick(w.BtnParaAsserv, Qt::LeftButton);
                       Choisit(MontrePuissance(w, 1), "ComboPow3Mode", TexteMode(PowerStageEdit::LigneModeCommande));
                   }},
                  {"a message deleted and another added at its number", MessageRemplace}});
}

TEST_F(ConstruitAOuverture, ABindingToAnEntryAFramePutsInUse)
{
    for (auto [nom, type, index, entree] : {std::tuple{"Nerith output 4", TypeNerith, NbMod_Nerith, 0},
                                            std::tuple{"Brakka battery input 4", TypeBrakka, NbMod_Brakka, 1}}) {
        SCOPED_TRACE(nom);
        Configuration c({{NbMod_Morwen, 1}, {index, 1}}, TypeMorwen);
        TModPui* m = ModuleDeType(*c.config, type);
        ASSERT_NE(m, nullptr);
        if (entree != 0)
            m->GetEntLog(4)->ClrUsed();
        else
            m->GetSortie(4)->ClrUsed();
        Configuration::Lie(c.Ajoute(0x0007, "A"), entree, 0, m, 4);
        const QString qcf = Travail(QStringLiteral("truck.qcf"));
        c.Sauve(qcf);
        Compare(qcf, {{"nothing shown", RienMontre},
                      {"the interlock page shown",
                       [](TAPP_Dlg_Parametrage& w) { QTest::mouseClick(w.BtnParaAsserv, Qt::LeftButton); }},
                      {"every page shown", ToutesLesPages}});
    }
}

TEST_F(ConstruitAOuverture, AFramesOpeningMessageAndAnUntouchedClose)
{
    Configuration c({{NbMod_Morwen, 2}, {NbMod_Nerith, 1}}, TypeMorwen);
    TModPui* nerith = ModuleDeType(*c.config, TypeNerith);
    ASSERT_NE(nerith, nullptr);
    ASSERT_TRUE(nerith->DeleteChild(nerith->FindChild("Puiss_JourNuitTonal")));
    TModPui* second = c.config->ArchiHard->GetModPui("Modul_1");
    ASSERT_NE(second, nullptr);
    second->GetSortie(7)->ClrUsed();
    Configuration::Lie(c.Ajoute(0x0007, "A"), 0, 0, second, 7);
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    c.Sauve(qcf);
    Compare(qcf, {{"nothing shown", RienMontre}, {"every page shown", ToutesLesPages}});
}

TEST_F(ConstruitAOuverture, ThePrintRoad)
{
    Configuration c({{NbMod_Morwen, 1}, {NbMod_Nerith, 1}}, TypeMorwen);
    TModPui* nerith = ModuleDeType(*c.config, TypeNerith);
    ASSERT_NE(nerith, nullptr);
    nerith->SetTypeHW(1);
    nerith->GetEntLog(2)->SetUsed();
    nerith->GetEntLog(2)->SetUserLabel("Klaxon");
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    c.Sauve(qcf);
    Compare(qcf, {{"nothing shown", RienMontre},
                  {"the power page shown", [](TAPP_Dlg_Parametrage& w) { MontrePuissance(w, 1); }}});
}

// ---- entries the modules' rules change, repaired by the user ----

namespace {

QWidget* Montre(TAPP_Dlg_Parametrage& w, int place) { return MontrePuissance(w, place); }

void ReparationBipolaire(TAPP_Dlg_Parametrage& w)
{
    Choisit(Montre(w, 1), "ComboEnt2Mode", TexteMode(PowerStageEdit::LigneUtilisee));
}

void ReparationSlots(TAPP_Dlg_Parametrage& w)
{
    QWidget* frame = Montre(w, 1);
    for (const char* slot : {"ComboTonal1Mode", "ComboTonal2Mode"}) {
        auto* c = frame->findChild<QComboBox*>(QString::fromLatin1(slot));
        ASSERT_NE(c, nullptr);
        ASSERT_GT(c->count(), 1);
        c->setCurrentIndex(1);
        emit c->activated(1);
    }
}

void ReparationBoitier(TAPP_Dlg_Parametrage& w)
{
    QWidget* frame = Montre(w, 1);
    auto* profile = frame->findChild<QAbstractButton*>(QStringLiteral("RdBtn_TypeProfile"));
    ASSERT_NE(profile, nullptr);
    QTest::mouseClick(profile, Qt::LeftButton);
    Choisit(frame, "ComboEnt2Mode", TexteMode(PowerStageEdit::LigneUtilisee));
}

void ReparationRelevage(TAPP_Dlg_Parametrage& w)
{
    Choisit(Montre(w, 1), "ComboPowRevMode", TexteMode(PowerStageEdit::LigneModeCommande));
}

struct Reparation {
    const char* nom;
    TFichierRegle fichier;
    Actions reparation;
};

const std::vector<Reparation>& Reparations()
{
    static const std::vector<Reparation> r = {
        {"two-pole input put back in use", TFichierRegle::BipolaireMoinsSeul, ReparationBipolaire},
        {"tone slots 1 and 2 chosen", TFichierRegle::TonaliteSansSlot1, ReparationSlots},
        {"case set to profile, input 2 used", TFichierRegle::BoitierResine, ReparationBoitier},
        {"lifting row set to command", TFichierRegle::RelevageDemiUtilise, ReparationRelevage},
    };
    return r;
}

} // namespace

// Each repair, done straight or with the interlock page shown first, then ended by the
// usual close, print and save, by a print alone and by a save alone, neither after a close:
// both editors write, export and print the same, and offer the same entries.
TEST_F(ConstruitAOuverture, EntriesTheRulesChangedRepairedByTheUser)
{
    for (const Reparation& r : Reparations()) {
        SCOPED_TRACE(r.nom);
        const QString qcf = ConstruitFichierRegle(travail.path(), r.fichier);
        const Actions repare = r.reparation;
        const std::vector<Ligne> lignes = {
            {"repaired", repare},
            {"repaired after the interlock page was shown",
             [repare](TAPP_Dlg_Parametrage& w) {
                 QTest::mouseClick(w.BtnParaAsserv, Qt::LeftButton);
                 repare(w);
                 QTest::mouseClick(w.BtnParaAsserv, Qt::LeftButton);
             }},
        };
        Compare(qcf, lignes, {.offerts = true});
        Compare(qcf, lignes, {.fermeture = false, .impression = true, .sauvegarde = false});
        Compare(qcf, lignes, {.fermeture = false, .impression = false, .sauvegarde = true});
    }
}

// What the interlock lists offer once the power page and then the interlock page were
// shown, for every file whose entries the rules change, untouched.
TEST_F(ConstruitAOuverture, TheEntriesEveryInterlockListOffers)
{
    for (auto [nom, f] : FichiersRegles()) {
        SCOPED_TRACE(nom);
        Compare(ConstruitFichierRegle(travail.path(), f),
                {{"the power page, then the interlock page",
                  [](TAPP_Dlg_Parametrage& w) {
                      MontreChaquePage(w, false);
                      QTest::mouseClick(w.BtnParaAsserv, Qt::LeftButton);
                  }},
                 {"nothing shown", RienMontre}},
                {.offerts = true});
    }
}
