// The Nerith frame: tone slots on the main module (library tones copied with their steps)
// and on the others (built-in tone numbers), the slot chain, the case format.
#include "App_dlg_nerith.h"
#include "PowerFixture.h"
#include "PowerStageEdit.h"
#include "Widgets.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

class NerithFrame : public PowerFixture {
protected:
    void SetUp() override
    {
        PowerFixture::SetUp();
        // A failed library load is fatal here, so gtest skips the test body instead of running the
        // frames against an empty library.
        ASSERT_TRUE(biblio_.ChargeBibliotheque(DonneeLivree("Std_Tones.xml")));
        cfg_->SetDescription("Essai");
        cfg_->SetGenerateur("123456");
        cfg_->SetDate(45323.5);
    }
    // Text of row ligne, column 0, in the shared PowerStageEdit table. The tests use T(3) as the
    // choice a slot or input shows when it is unused.
    QString T(int ligne) const { return pse_->Texte(ligne, 0); }
    // The text the configuration file holds for the model as it stands.
    std::string Fichier()
    {
        // The temporary directory and the saved file are removed when Fichier returns. LitFichier
        // runs inside the return expression, before that happens.
        QTemporaryDir dir;
        const std::string chemin = dir.filePath(QStringLiteral("c.qcf")).toStdString();
        // The save is expected to return 1. This is EXPECT, not ASSERT, so on another result the
        // test still reads whatever the path holds and goes on.
        EXPECT_EQ(cfg_->SauveConfigQcf(chemin), 1);
        return LitFichier(chemin);
    }
    static void Contient(const std::string& texte, const std::string& morceau)
    {
        // The fragment is streamed into the failure message, so a missing attribute shows by its
        // own text.
        EXPECT_NE(texte.find(morceau), std::string::npos) << morceau;
    }

    // Shared editor instance; inside the fixture only T reads from it.
    std::shared_ptr<PowerStageEdit> pse_ = PowerStageEdit::Partage();
    // The library the frames list; SetUp fills it from Std_Tones.xml and tests pass it by address.
    TPl_BiblioTonalites biblio_;
};

TEST_F(NerithFrame, SlaveStoresBuiltInToneNumbers)
{
    // Module 0 is the Morwen main module, so the Nerith sits on module 1. On that module the slots
    // hold built-in tone numbers instead of library copies.
    ASSERT_TRUE(Construit(Compte(12, {{NbMod_Morwen, 1}, {NbMod_Nerith, 1}}), TypeMorwen));
    TModPui* m = Pui(1);
    ASSERT_EQ(m->GetTypeModul(), TypeNerith);
    m->SetTonesLevel(1, 28, 5); // the level child exists: no message
    auto* f = Frame<TFrameNerith>(m, &biblio_);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(prompt.asked.empty());
    // On a non-main module the special-outputs box is 491 wide and the custom-tone button is
    // hidden; the main-module test expects 526 and a shown button.
    EXPECT_EQ(Trouve<QGroupBox>(f, "GroupBoxSortieSpe")->width(), 491);
    EXPECT_TRUE(Trouve<QToolButton>(f, "BtnPersoTonal_1")->isHidden());
    // The built-in list has 11 entries here. On the main module the list is one entry plus the
    // library's tones instead.
    EXPECT_EQ(Trouve<QComboBox>(f, "ComboTonal1Mode")->count(), 11);
    // The day/night header is plain text on this module; on the main module it is a link.
    EXPECT_FALSE(Trouve<TLabelLien>(f, "LabelJN")->EstLien());

    Choisit(Trouve<QComboBox>(f, "ComboTonal1Mode"), QStringLiteral("ASA (FR)"));
    Choisit(Trouve<QComboBox>(f, "ComboTonal2Mode"), QStringLiteral("Country (DE)"));
    // Slot 3 is left as loaded. Its mode combo stays open while its day level combo is off, and it
    // saves as tone 0.
    EXPECT_TRUE(Trouve<QComboBox>(f, "ComboTonal3Mode")->isEnabled());
    EXPECT_FALSE(Trouve<QComboBox>(f, "ComboTonal3Jour")->isEnabled());
    Sauve(f, m);

    // Preset to 9 so the check sees what GetZandorTones wrote, not the starting values.
    unsigned char t1 = 9, t2 = 9, t3 = 9;
    ASSERT_TRUE(m->GetZandorTones(t1, t2, t3));
    // ASA (FR) is stored as 11 and Country (DE) as 12. The file writes each number as two hex
    // digits: 11 becomes 0B, 12 becomes 0C, 0 becomes 00.
    EXPECT_EQ((std::array<int, 3>{t1, t2, t3}), (std::array<int, 3>{11, 12, 0}));
    const std::string texte = Fichier();
    Contient(texte, "<ZandorTones Tonal_1=\"0B\" Tonal_2=\"0C\" Tonal_3=\"00\"/>");
    // 1C is 28 and 05 is 5, in the same two-hex-digit form.
    Contient(texte, "J3=\"1C\"");
    Contient(texte, "N3=\"05\"");
    // After the save, outputs 4, 6, 8 and 9 are expected used in command mode and output 10
    // unused. The file shows Siren_1 at position 08 and Siren_3 at 0A (10).
    for (int p : {4, 6, 8, 9}) {
        EXPECT_EQ(m->GetSortie(p)->GetUsed(), 1) << p;
        EXPECT_EQ(m->GetSortie(p)->GetMode(), ModeCde) << p;
    }
    EXPECT_EQ(m->GetSortie(10)->GetUsed(), 0);
    Contient(texte, "GenericLabel=\"Siren_1\" Position=\"08\" Used=\"Yes\"");
    Contient(texte, "GenericLabel=\"Siren_3\" Position=\"0A\" Used=\"No\"");
}

TEST_F(NerithFrame, SlotChainLocksTheSlotsBelowAnUnusedOne)
{
    ASSERT_TRUE(Construit(Compte(12, {{NbMod_Morwen, 1}, {NbMod_Nerith, 1}}), TypeMorwen));
    TModPui* m = Pui(1);
    m->SetZandorTones(1, 2, 8); // 8 is not a built-in tone
    m->SetTonesLevel(3, 30, 5); // 30 is not a power level
    // Outputs 8, 9 and 10 are the ones the three slots drive; all start used.
    for (int p : {8, 9, 10})
        m->GetSortie(p)->SetUsed();
    auto* f = Frame<TFrameNerith>(m, &biblio_);
    EXPECT_EQ(prompt.Messages(), std::vector<std::string>{}) << "the level child exists";
    // A tone number that is not in the built-in list leaves the combo with no selection (index
    // -1), not the unused choice.
    EXPECT_EQ(Trouve<QComboBox>(f, "ComboTonal3Mode")->currentIndex(), -1);
    EXPECT_TRUE(Trouve<QComboBox>(f, "ComboTonal3Jour")->isEnabled()) << "a slot with no selection counts as set";
    EXPECT_EQ(Trouve<QComboBox>(f, "ComboTonal3Jour")->currentIndex(), -1);

    // Picking the unused choice in slot 1 forces slots 2 and 3 to that same text and disables
    // them. Slot 2's levels show Max and Min.
    Choisit(Trouve<QComboBox>(f, "ComboTonal1Mode"), T(3));
    for (const char* n : {"ComboTonal2Mode", "ComboTonal3Mode"}) {
        EXPECT_FALSE(Trouve<QComboBox>(f, n)->isEnabled()) << n;
        EXPECT_EQ(Trouve<QComboBox>(f, n)->currentText(), T(3)) << n;
    }
    EXPECT_EQ(Trouve<QComboBox>(f, "ComboTonal2Jour")->currentText(), QStringLiteral("Max"));
    EXPECT_EQ(Trouve<QComboBox>(f, "ComboTonal2Nuit")->currentText(), QStringLiteral("Min"));
    Sauve(f, m);
    unsigned char j = 0, n = 0;
    m->GetTonesLevel(3, j, n);
    // After the save slot 3 holds 28 and 5, not the 30 it had before loading.
    EXPECT_EQ(j, 28);
    EXPECT_EQ(n, 5);
}

// The editor runs the check once per module when the file is opened; the frame's own load,
// whenever the editor builds it, stays silent.
TEST_F(NerithFrame, MissingLevelChildIsReportedByTheCheckAndMadeAtSave)
{
    ASSERT_TRUE(Construit(Compte(12, {{NbMod_Morwen, 1}, {NbMod_Nerith, 1}}), TypeMorwen));
    TModPui* m = Pui(1);
    unsigned char j = 0, n = 0;
    // On a module that still has its level child, the check shows nothing.
    TFrameNerith::VerifieModule(m);
    EXPECT_TRUE(prompt.Messages().empty());
    m->DeleteChild(m->FindChild("Puiss_JourNuitTonal")); // a file written without it
    // Without the Puiss_JourNuitTonal child, GetTonesLevel reports failure.
    ASSERT_FALSE(m->GetTonesLevel(1, j, n));
    TFrameNerith::VerifieModule(m);
    EXPECT_EQ(prompt.Messages(), std::vector<std::string>{"HEIN HEIN!!"});
    auto* f = Frame<TFrameNerith>(m, &biblio_);
    // Building the frame adds no second message, and slot 1's day combo falls back to Max.
    EXPECT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(Trouve<QComboBox>(f, "ComboTonal1Jour")->currentText(), QStringLiteral("Max"));
    Sauve(f, m);
    // The save creates the level child again, so reading slot 1 succeeds.
    EXPECT_TRUE(m->GetTonesLevel(1, j, n));
}

TEST_F(NerithFrame, ResinCaseTakesTheInputsAway)
{
    // With only a Nerith in the station, module 0 is the main module.
    ASSERT_TRUE(Construit(Compte(12, {{NbMod_Nerith, 1}}), TypeNerith));
    TModPui* m = Pui(0);
    // Hardware type 1 loads as the resin radio button.
    m->SetTypeHW(1);
    for (int p : {0, 1, 2})
        m->GetEntLog(p)->SetUsed();
    auto* f = Frame<TFrameNerith>(m, &biblio_);
    EXPECT_TRUE(Trouve<QRadioButton>(f, "RdBtn_TypeResine")->isChecked());
    // With the resin case both input combos show the unused choice and are locked, even though
    // inputs 0 to 2 were used. The save then writes all three positions as Used="No".
    for (const char* c : {"ComboEnt1Mode", "ComboEnt2Mode"}) {
        EXPECT_EQ(Trouve<QComboBox>(f, c)->currentText(), T(3)) << c;
        EXPECT_FALSE(Trouve<QComboBox>(f, c)->isEnabled()) << c;
    }
    Sauve(f, m);
    const std::string texte = Fichier();
    for (const char* p : {"00", "01", "02"})
        Contient(texte, std::string("Position=\"") + p + "\" Used=\"No\"");
    Contient(texte, "Type_HW=\"01\"");

    // Switching back to the profile case unlocks the inputs but keeps the unused choice. The next
    // save writes hardware type 0.
    Trouve<QRadioButton>(f, "RdBtn_TypeProfile")->click();
    EXPECT_TRUE(Trouve<QComboBox>(f, "ComboEnt1Mode")->isEnabled());
    EXPECT_EQ(Trouve<QComboBox>(f, "ComboEnt1Mode")->currentText(), T(3));
    Sauve(f, m);
    EXPECT_EQ(m->GetTypeHW(), 0);
}

TEST_F(NerithFrame, MasterCopiesLibraryTonesAndKeepsTheCustomOne)
{
    ASSERT_TRUE(Construit(Compte(12, {{NbMod_Nerith, 1}}), TypeNerith));
    TModPui* m = Pui(0);
    m->SetTonesLevel(1, 28, 5);
    TSortie* s8 = m->GetSortie(8);
    s8->SetUsed();
    s8->SetMode(ModeCde);
    // Tone id 255 on output 8 is the custom tone that slot 1 drives. The test gives it two steps.
    TTonalite* perso = m->AjouteTonaliteId(8, 255);
    ASSERT_NE(perso, nullptr);
    perso->AjouteSeqTonal(0, 1, 2, 1000, 50);
    perso->AjouteSeqTonal(1, 0, 0, 1500, 70);
    // File text before any frame exists, kept to compare the custom tone block after a load and
    // save.
    const std::string avant = Fichier();

    auto* f = Frame<TFrameNerith>(m, &biblio_);
    EXPECT_EQ(Trouve<QGroupBox>(f, "GroupBoxSortieSpe")->width(), 526);
    // On the main module the custom-tone button shows. It is enabled only on the slot that holds
    // the custom tone, so slot 2's stays off.
    EXPECT_FALSE(Trouve<QToolButton>(f, "BtnPersoTonal_1")->isHidden());
    EXPECT_TRUE(Trouve<QToolButton>(f, "BtnPersoTonal_1")->isEnabled());
    EXPECT_FALSE(Trouve<QToolButton>(f, "BtnPersoTonal_2")->isEnabled());
    EXPECT_TRUE(Trouve<TLabelLien>(f, "LabelJN")->EstLien());
    auto* slot1 = Trouve<QComboBox>(f, "ComboTonal1Mode");
    EXPECT_EQ(slot1->currentText(), QStringLiteral("Personnalisée"));
    // The first entry is the custom choice "Personnalisée"; the library tones follow in the
    // library's own order, so entry 1 is "Deux tons".
    EXPECT_EQ(slot1->count(), 1 + biblio_.GetNbTonalites());
    EXPECT_EQ(slot1->itemText(1), QStringLiteral("Deux tons")) << "the library's order";
    Sauve(f, m);
    const std::string apres = Fichier();
    const auto debut = avant.find("<Tonalite"), fin = avant.find("</Tonalite>");
    ASSERT_NE(debut, std::string::npos);
    // Both substrings start at the first <Tonalite and take the length measured in the old file.
    // The custom tone's text must come out of the load and save byte for byte.
    EXPECT_EQ(apres.substr(apres.find("<Tonalite"), fin - debut), avant.substr(debut, fin - debut));

    // A library tone chosen in slot 2 is copied with its steps under its output.
    Choisit(Trouve<QComboBox>(f, "ComboTonal2Mode"), QStringLiteral("Trois tons"));
    Sauve(f, m);
    TTonalite* t9 = m->GetTonalite(9);
    ASSERT_NE(t9, nullptr);
    // Slot 2 drives output 9, so the copy is placed at position 9 and gets as many steps as the
    // library tone.
    EXPECT_EQ(t9->GetPosition(), 9);
    EXPECT_EQ(t9->GetNbSeqTonal(), biblio_.GetTonaliteParNom("Trois tons")->GetNbSeqTonal());
    EXPECT_EQ(m->GetSortie(9)->GetMode(), ModeCde);
    // Taken out again: the copy goes and the output is back to its unused state.
    m->GetSortie(9)->SetUserLabel("x");
    Choisit(Trouve<QComboBox>(f, "ComboTonal2Mode"), T(3));
    Sauve(f, m);
    EXPECT_EQ(m->GetTonalite(9), nullptr);
    EXPECT_EQ(m->GetSortie(9)->GetUsed(), 0);
    EXPECT_EQ(m->GetSortie(9)->GetMode(), ModePerm);
    EXPECT_EQ(m->GetSortie(9)->GetUserLabel(), "");
}

TEST_F(NerithFrame, CustomToneKeptEvenWhenTheLibraryLacksIt)
{
    ASSERT_TRUE(Construit(Compte(12, {{NbMod_Nerith, 1}}), TypeNerith));
    TModPui* m = Pui(0);
    m->SetTonesLevel(1, 28, 5);
    m->GetSortie(10)->SetUsed();
    m->GetSortie(10)->SetMode(ModeCde);
    m->GetSortie(8)->SetUsed();
    m->GetSortie(8)->SetMode(ModeCde);
    m->GetSortie(9)->SetUsed();
    m->GetSortie(9)->SetMode(ModeCde);
    m->AjouteTonaliteId(8, 1)->AjouteSeqTonal(0, 0, 0, 800, 10);
    m->AjouteTonaliteId(9, 2);
    TTonalite* perso = m->AjouteTonaliteId(10, 255);
    perso->AjouteSeqTonal(0, 1, 2, 1000, 50);
    // A two-entry library has no "Personnalisée" entry of its own. Slot 3's tone 255 must still
    // show as custom and keep its id and its one step through the save.
    TPl_BiblioTonalites petite;
    petite.AjouteTonalite("Deux tons", 1);
    petite.AjouteTonalite("Trois tons", 2);

    auto* f = Frame<TFrameNerith>(m, &petite);
    EXPECT_EQ(Trouve<QComboBox>(f, "ComboTonal3Mode")->currentText(), QStringLiteral("Personnalisée"));
    Sauve(f, m);
    ASSERT_NE(m->GetTonalite(10), nullptr);
    EXPECT_EQ(m->GetTonalite(10)->GetNbSeqTonal(), 1);
    EXPECT_EQ(m->GetTonalite(10)->GetId(), 255);
    EXPECT_EQ(m->GetSortie(10)->GetUsed(), 1);
}

TEST_F(NerithFrame, CustomToneOnAnOutputTheModuleLacksIsKept)
{
    ASSERT_TRUE(Construit(Compte(12, {{NbMod_Nerith, 1}}), TypeNerith));
    TModPui* m = Pui(0);
    m->SetTonesLevel(1, 28, 5);
    for (unsigned char p : {8, 9}) {
        m->GetSortie(p)->SetUsed();
        m->GetSortie(p)->SetMode(ModeCde);
    }
    m->AjouteTonaliteId(8, biblio_.GetTonaliteParNom("Deux tons")->GetId());
    m->AjouteTonaliteId(9, biblio_.GetTonaliteParNom("Trois tons")->GetId());
    // Output 10 is removed from the module, yet a custom tone is still added at position 10.
    m->DeleteChild(m->GetSortie(10));
    TTonalite* perso = m->AjouteTonaliteId(10, 255);
    perso->AjouteSeqTonal(0, 1, 2, 1000, 50);
    perso->AjouteSeqTonal(1, 0, 0, 1500, 70);
    // The custom tone as the file holds it, with its steps.
    auto bloc = [](const std::string& texte) {
        // Cuts from the tone at position 0A (10) up to the next </Tonalite>. With no such tone it
        // returns an empty string.
        const auto debut = texte.find("<Tonalite Position=\"0A\"");
        return debut == std::string::npos ? std::string() : texte.substr(debut, texte.find("</Tonalite>", debut) - debut);
    };
    const std::string avant = bloc(Fichier());
    ASSERT_NE(avant.find("StepTonal"), std::string::npos);

    auto* f = Frame<TFrameNerith>(m, &biblio_);
    auto* slot3 = Trouve<QComboBox>(f, "ComboTonal3Mode");
    // A slot whose output is missing shows the unused choice and stays open. The save neither
    // creates output 10 nor touches the tone.
    EXPECT_EQ(slot3->currentText(), T(3)) << "a slot without its output shows the unused choice";
    EXPECT_TRUE(slot3->isEnabled());
    Sauve(f, m);
    ASSERT_EQ(m->GetSortie(10), nullptr);
    TTonalite* t10 = m->GetTonalite(10);
    ASSERT_NE(t10, nullptr);
    EXPECT_EQ(t10->GetId(), 255);
    EXPECT_EQ(t10->GetNbSeqTonal(), 2);
    EXPECT_EQ(bloc(Fichier()), avant);

    // Choosing a library tone there changes nothing either: the module has no output to play it.
    Choisit(slot3, QStringLiteral("Wail"));
    Sauve(f, m);
    ASSERT_NE(m->GetTonalite(10), nullptr);
    EXPECT_EQ(m->GetTonalite(10)->GetId(), 255);
    EXPECT_EQ(m->GetTonalite(10)->GetNbSeqTonal(), 2);
}

} // namespace
