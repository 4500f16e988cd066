// What an interlock is bound to never depends on which pages the user looked at: the model
// holds every binding, a page never shown writes nothing back, the entries the frames always
// put in use are in use before any binding is judged, a frame's loading reports what it
// finds once, when the file is opened, and a file opened and closed untouched asks nothing.
#include "EditorSessions.h"

using namespace editortest;

namespace {

// What the user looks at before the session ends.
enum class Vu { Rien, PageAsservissements, ToutesLesPages };

void Montre(TAPP_Dlg_Parametrage& w, Vu vu)
{
    if (vu == Vu::PageAsservissements)
        QTest::mouseClick(w.BtnParaAsserv, Qt::LeftButton);
    else if (vu == Vu::ToutesLesPages)
        MontreChaquePage(w, true);
}

const char* Nom(Vu vu)
{
    switch (vu) {
    case Vu::Rien: return "no page shown";
    case Vu::PageAsservissements: return "the interlock page shown";
    case Vu::ToutesLesPages: return "every page shown";
    }
    return "";
}

} // namespace

// Three interlocks bound to a Morwen output; interlock 0's page is shown, the output is taken
// out of use, then put back: every interlock lost the binding, shown or not.
TEST_F(Sessions, AnOutputTakenOutOfUseAndPutBackLeavesNoInterlockBoundToIt)
{
    Configuration c({{NbMod_Morwen, 1}, {NbMod_Brakka, 1}}, TypeBrakka);
    TModPui* morwen = TroisAsservissementsSurSortieMorwen(c);
    ASSERT_NE(morwen, nullptr);
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    c.Sauve(qcf);

    const QString dossier = Travail(QStringLiteral("session"));
    Session(qcf, dossier, Usuel(), [](TAPP_Dlg_Parametrage& w) {
        QTest::mouseClick(w.BtnParaAsserv, Qt::LeftButton);
        QWidget* frame = MontrePuissance(w, 1);
        Choisit(frame, "ComboPow3Mode", TexteMode(PowerStageEdit::LigneNonUtilisee));
        QTest::mouseClick(w.BtnParaAsserv, Qt::LeftButton);
        frame = MontrePuissance(w, 1);
        Choisit(frame, "ComboPow3Mode", TexteMode(PowerStageEdit::LigneModeCommande));
    }, {.fermeture = false, .impression = false});

    auto relu = Relit(dossier + QStringLiteral("/config.qcf"));
    EXPECT_EQ(relu->ArchiHard->GetModPui(morwen->Name())->GetSortie(2)->GetUsed(), 1);
    ASSERT_EQ(relu->GetNbAsservissements(), 3);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(relu->GetAsservissement(n)->GetAssInOut(0, 1)->GetModule(), 255) << n;
        EXPECT_EQ(relu->GetAsservissement(n)->GetAssInOut(0, 1)->GetPosition(), 255) << n;
    }
}

// The message three interlocks show is deleted, and another is added under its number: no
// interlock is bound to the newcomer, shown or not.
TEST_F(Sessions, AMessageDeletedAndAnotherAddedAtItsNumberBindsNoInterlock)
{
    Configuration c({{NbMod_Morwen, 1}, {NbMod_Brakka, 1}}, TypeBrakka);
    AjouteMessage(*c.config, 5, "Alerte");
    for (int n = 0; n < 3; ++n)
        c.Ajoute(0x0301, "A" + std::to_string(n))->GetAssMess(0)->SetMess(5);
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    c.Sauve(qcf);

    const QString dossier = Travail(QStringLiteral("session"));
    Session(qcf, dossier, Usuel(), [](TAPP_Dlg_Parametrage& w) {
        QTest::mouseClick(w.BtnParaAsserv, Qt::LeftButton);
        // As the display message editor does on OK.
        ASSERT_TRUE(w.Config->Messages->DeleteChild(w.Config->Messages->GetMess(5)));
        QTest::mouseClick(w.BtnParaModPui, Qt::LeftButton);
        AjouteMessage(*w.Config, 5, "Remplace");
        QTest::mouseClick(w.BtnParaAsserv, Qt::LeftButton);
    }, {.fermeture = false, .impression = false});

    auto relu = Relit(dossier + QStringLiteral("/config.qcf"));
    ASSERT_NE(relu->Messages->GetMess(5), nullptr);
    EXPECT_EQ(relu->Messages->GetMess(5)->GetUserName(), "Remplace");
    ASSERT_EQ(relu->GetNbAsservissements(), 3);
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(relu->GetAsservissement(n)->GetAssMess(0)->GetMess(), 255) << n;
}

// An interlock bound to an entry the file holds as not used, which a frame's copy-back always
// puts in use (the Nerith's output 4, the Brakka's battery input 4), keeps its binding
// whichever pages were shown before the save.
TEST_F(Sessions, ABindingToAnEntryAFramePutsInUseIsKeptWhicheverPagesWereShown)
{
    struct Cas {
        const char* nom;
        unsigned char type;
        int nbIndex;
        int entree; // 1 input, 0 output
        int position;
    };
    for (const Cas& cas : {Cas{"Nerith output 4", TypeNerith, NbMod_Nerith, 0, 4},
                           Cas{"Brakka battery input 4", TypeBrakka, NbMod_Brakka, 1, 4}}) {
        SCOPED_TRACE(cas.nom);
        Configuration c({{NbMod_Morwen, 1}, {cas.nbIndex, 1}}, TypeMorwen);
        TModPui* m = ModuleDeType(*c.config, cas.type);
        ASSERT_NE(m, nullptr);
        if (cas.entree != 0)
            m->GetEntLog(static_cast<unsigned char>(cas.position))->ClrUsed();
        else
            m->GetSortie(static_cast<unsigned char>(cas.position))->ClrUsed();
        Configuration::Lie(c.Ajoute(0x0007, "A"), cas.entree, 0, m, cas.position);
        const QString qcf = Travail(QStringLiteral("truck.qcf"));
        c.Sauve(qcf);

        for (Vu vu : {Vu::Rien, Vu::PageAsservissements, Vu::ToutesLesPages}) {
            SCOPED_TRACE(Nom(vu));
            const QString dossier = Travail(QStringLiteral("session"));
            Session(qcf, dossier, Usuel(), [vu](TAPP_Dlg_Parametrage& w) { Montre(w, vu); },
                    {.fermeture = false, .impression = false});
            auto relu = Relit(dossier + QStringLiteral("/config.qcf"));
            const TAssInOut* b = relu->GetAsservissement(0)->GetAssInOut(cas.entree, 0);
            EXPECT_EQ(b->GetModule(), m->GetIdentifiant());
            EXPECT_EQ(b->GetPosition(), cas.position);
        }
    }
}

// A Nerith whose file lacks its tone levels is reported when the file is opened, once, and
// never again when the untouched file is printed, closed or saved.
TEST_F(Sessions, AFramesOpeningMessageShowsOnceAtOpeningOnly)
{
    Configuration c({{NbMod_Morwen, 1}, {NbMod_Nerith, 1}}, TypeMorwen);
    TModPui* nerith = ModuleDeType(*c.config, TypeNerith);
    ASSERT_NE(nerith, nullptr);
    ASSERT_TRUE(nerith->DeleteChild(nerith->FindChild("Puiss_JourNuitTonal")));
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    c.Sauve(qcf);

    std::size_t aLOuverture = 0;
    const Resultat r = Session(qcf, Travail(QStringLiteral("session")), Usuel(),
                               [&](TAPP_Dlg_Parametrage&) { aLOuverture = prompt.Messages().size(); });
    EXPECT_EQ(aLOuverture, 1u);
    EXPECT_FALSE(r.questionFermeture);
    EXPECT_EQ(r.messages, std::vector<std::string>{"HEIN HEIN!!"});
}

// An interlock bound to an output nobody uses: the file opened and closed untouched asks
// nothing.
TEST_F(Sessions, AnUntouchedFileWithABindingNotOfferedClosesWithoutAQuestion)
{
    Configuration c({{NbMod_Morwen, 2}}, TypeMorwen);
    TModPui* second = c.config->ArchiHard->GetModPui("Modul_1");
    ASSERT_NE(second, nullptr);
    second->GetSortie(7)->ClrUsed();
    Configuration::Lie(c.Ajoute(0x0007, "A"), 0, 0, second, 7);
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    c.Sauve(qcf);

    TAPP_Dlg_Parametrage w;
    Ouvre(w, qcf);
    w.show();
    prompt.answers = {PromptAnswer::Cancel};
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(prompt.asked.empty()) << prompt.Messages()[0];
}

// The print command copies every module frame back, built or not: a Nerith in the resin case
// prints its input unused, as its frame shows it, whether or not its page was shown.
TEST_F(Sessions, PrintingShowsTheModulesAsTheirFramesDoWhicheverPagesWereShown)
{
    Configuration c({{NbMod_Morwen, 1}, {NbMod_Nerith, 1}}, TypeMorwen);
    TModPui* nerith = ModuleDeType(*c.config, TypeNerith);
    ASSERT_NE(nerith, nullptr);
    nerith->SetUserName("Sirene");
    nerith->SetTypeHW(1);
    nerith->GetEntLog(2)->SetUsed();
    nerith->GetEntLog(2)->SetUserLabel("Klaxon");
    const QString qcf = Travail(QStringLiteral("truck.qcf"));
    c.Sauve(qcf);

    const FinSession impression{.fermeture = false, .impression = true, .sauvegarde = false};
    const Resultat droit = Session(qcf, Travail(QStringLiteral("droit")), Usuel(), {}, impression);
    const Resultat montre = Session(qcf, Travail(QStringLiteral("montre")), Usuel(),
                                    [](TAPP_Dlg_Parametrage& w) { Montre(w, Vu::ToutesLesPages); }, impression);
    ASSERT_TRUE(montre.imprime.contains(QStringLiteral("Sirene")));
    EXPECT_FALSE(montre.imprime.contains(QStringLiteral("Klaxon")));
    EXPECT_TRUE(droit.imprime == montre.imprime)
        << PremiereDifference(droit.imprime.toUtf8(), montre.imprime.toUtf8(), "straight", "shown");
}
