// What the Valmo, Drenik and Quarnel pages add to the family: the bar graph, the analog
// input, the mounting type, the back-light and the pads chosen from the maker's pad list.
#include "App_dlg_quarnel.h"
#include "App_dlg_valmo.h"
#include "KeypadFixture.h"
#include "Pictures.h"
#include "Pl_gestionpads.h"
#include "PowerStageEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace keypadtest;

namespace {

TEST_F(Clavier, ValmoBarGraphLocksTheSixLampsButSavesThem)
{
    Nouvelle(NbMod_Valmo);
    TModCde* module = ModCde(TypeValmo);
    // The bar graph is set in the module before loading, so the page must open with the box
    // checked.
    module->SetBarGraph();
    // Lamp position 11 is V3 on the Valmo page.
    module->GetVoyant(11)->SetUserLabel("TROIS");
    auto* frame = new TFrameValmo(&owner);
    frame->InitFrame(0, &images, &noms);
    frame->ChargeModule(module);
    EXPECT_TRUE(frame->ChlBoxBarGraph->isChecked());
    EXPECT_EQ(frame->ChlBoxBarGraph->text(), QString::fromUtf8("Graphe de température"));
    // With the bar graph on, V1 to V6 are disabled and painted with the disabled base colour (216,
    // 218, 224).
    for (int n = 1; n <= 6; ++n) {
        EXPECT_FALSE(frame->AliasVoyant(n)->isEnabled()) << n;
        EXPECT_EQ(frame->AliasVoyant(n)->palette().color(QPalette::Disabled, QPalette::Base), QColor(216, 218, 224));
    }
    // A locked alias still shows its stored text.
    EXPECT_EQ(frame->AliasVoyant(3)->text(), QStringLiteral("TROIS"));
    frame->ChlBoxBarGraph->setChecked(false);
    EXPECT_TRUE(frame->AliasVoyant(3)->isEnabled());
    // V3 is edited while unlocked and then locked again. The save below still writes "3", so
    // locked lamps are saved, not skipped.
    SetTextKept(frame->AliasVoyant(3), QStringLiteral("3"));
    frame->ChlBoxBarGraph->setChecked(true);
    frame->SauveModule(module);
    EXPECT_EQ(module->GetBarGraph(), 1);
    EXPECT_EQ(module->GetVoyant(11)->GetUserLabel(), "3");
    EXPECT_EQ(module->GetVoyant(11)->GetGenericLabel(), "Led_3");
    // T1 edits key position 6, whose generic label is BP1.
    EXPECT_EQ(module->GetTouche(6)->GetGenericLabel(), "BP1"); // T1 edits Position 6
    frame->ChlBoxBarGraph->setChecked(false);
    frame->SauveModule(module);
    // Unchecking the box saves bar graph 0.
    EXPECT_EQ(module->GetBarGraph(), 0);
}

TEST_F(Clavier, AnalogInputFollowsItsUsedChoice)
{
    Nouvelle(NbMod_Valmo);
    TModCde* module = ModCde(TypeValmo);
    // Analog input 0 is the page's first analog row (ComboAnalog1Mode, AliasAnalog1).
    TEntreeAnalog* e = module->GetEntAnalog(0);
    ASSERT_NE(e, nullptr);
    e->SetUsed();
    e->SetUserLabel("Cabine");
    auto* frame = new TFrameValmo(&owner);
    frame->InitFrame(0, &images, &noms);
    frame->ChargeModule(module);
    auto stage = PowerStageEdit::Partage();
    QComboBox* combo = frame->findChild<QComboBox*>(QStringLiteral("ComboAnalog1Mode"));
    QLineEdit* alias = frame->findChild<QLineEdit*>(QStringLiteral("AliasAnalog1"));
    ASSERT_TRUE(combo && alias);
    EXPECT_EQ(combo->currentText(), stage->Texte(PowerStageEdit::LigneUtilisee, 0));
    EXPECT_EQ(alias->text(), QStringLiteral("Cabine"));
    EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("TxtAnalog1"))->text(),
              QString::fromUtf8("Mesure de température :"));
    // Choosing the unused text clears the used flag but keeps the alias "Cabine".
    combo->setCurrentIndex(combo->findText(stage->Texte(PowerStageEdit::LigneNonUtilisee, 0)));
    frame->SauveModule(module);
    EXPECT_EQ(e->GetUsed(), 0);
    EXPECT_EQ(e->GetUserLabel(), "Cabine");
}

TEST_F(Clavier, ValmoAliasEditsKeepStoredCharactersTheFilterRefuses)
{
    Nouvelle(NbMod_Valmo);
    TModCde* module = ModCde(TypeValmo);
    // Positions up to 63 are tried. A position may have no key or no lamp, hence the null checks.
    for (int p = 0; p < 64; ++p) {
        if (TTouche* t = module->GetTouche(p))
            t->SetUserLabel(kLabelLu);
        if (TVoyant* v = module->GetVoyant(p))
            v->SetUserLabel(kLabelLu);
    }
    module->GetEntAnalog(0)->SetUserLabel(kLabelLu);
    auto* frame = new TFrameValmo(&owner);
    frame->InitFrame(0, &images, &noms);
    frame->ChargeModule(module);
    const auto edits = frame->findChildren<QLineEdit*>();
    // At least 13 edits are expected, covering the keys, the lamps and the analog input.
    ASSERT_GE(edits.size(), 13); // keys, lamps and the analog input
    for (QLineEdit* e : edits) {
        e->setEnabled(true); // the bar graph and an unused input lock theirs; the filter is the same
        EXPECT_EQ(e->text(), QString::fromUtf8("Feu arrière X")) << e->objectName().toStdString();
        // EffaceDernier removes the last character, turning "Feu arrière X" into kLabelEdite.
        EffaceDernier(e);
    }
    frame->SauveModule(module);
    // Every label the page shows was shortened by its last character, and by nothing else.
    int edites = 0;
    for (int p = 0; p < 64; ++p) {
        for (const TBorne* io : {static_cast<const TBorne*>(module->GetTouche(p)),
                                 static_cast<const TBorne*>(module->GetVoyant(p))}) {
            if (io == nullptr)
                continue;
            edites += io->GetUserLabel() == kLabelEdite;
            EXPECT_TRUE(io->GetUserLabel() == kLabelEdite || io->GetUserLabel() == kLabelLu) << p;
        }
    }
    // One of the edits is the analog alias, which is neither a key nor a lamp, so the keys and
    // lamps edited number one less than the edits.
    EXPECT_EQ(edites, static_cast<int>(edits.size()) - 1);
    EXPECT_EQ(module->GetEntAnalog(0)->GetUserLabel(), kLabelEdite);
}

// Fixture for the Drenik page, whose frame constructor also takes the configuration, the lists and
// the module.
struct Drenik : Clavier {
    TFrameDrenik* frame = nullptr;
    TModCde* module = nullptr;
    void Ouvre()
    {
        Nouvelle(NbMod_Drenik);
        module = ModCde(TypeDrenik);
        ASSERT_NE(module, nullptr);
        frame = new TFrameDrenik(&owner, config.get(), &listes, module);
        frame->InitFrame(0, &images, &noms);
        frame->ChargeModule(module);
    }
};

TEST_F(Drenik, NewModuleOpensInHousingAndPanelMountingLocksV6ToV10)
{
    // The product photo is written before the frame is built, so the page can show it.
    EcritImage(Home(QStringLiteral("Images/Products/ModCde_Drenikb.bmp")), QSize(460, 300), Qt::gray);
    Ouvre();
    // A new module has hardware type 255. The page opens it with housing mounting checked and V1
    // locked, and saves the type as "02".
    EXPECT_EQ(module->GetTypeHW(), 255);
    EXPECT_TRUE(frame->RdBtn_TypeBoitier->isChecked());
    EXPECT_TRUE(frame->Photo()->HasPicture());
    EXPECT_FALSE(frame->AliasVoyant(1)->isEnabled());
    frame->SauveModule(module);
    EXPECT_EQ(AttributPremier(Sauve(), QStringLiteral("Module_CD"), QStringLiteral("Type_HW")), QStringLiteral("02"));

    // Position 2 is V7, which panel mounting locks.
    module->GetVoyant(2)->SetUserLabel("SIX");
    frame->ChargeModule(module);
    // Panel mounting locks V6 to V10 only and saves type "03".
    frame->RdBtn_TypeFacade->setChecked(true); // "En façade"
    for (int n = 6; n <= 10; ++n)
        EXPECT_FALSE(frame->AliasVoyant(n)->isEnabled()) << n;
    EXPECT_TRUE(frame->AliasVoyant(1)->isEnabled());
    EXPECT_TRUE(frame->AliasVoyant(11)->isEnabled());
    frame->SauveModule(module);
    EXPECT_EQ(AttributPremier(Sauve(), QStringLiteral("Module_CD"), QStringLiteral("Type_HW")), QStringLiteral("03"));
    EXPECT_EQ(module->GetVoyant(2)->GetUserLabel(), "SIX"); // V7, disabled, saved as it stands

    // A stored panel mounting opens as such.
    auto* autre = new TFrameDrenik(&owner, config.get(), &listes, module);
    autre->InitFrame(0, &images, &noms);
    autre->ChargeModule(module);
    EXPECT_TRUE(autre->RdBtn_TypeFacade->isChecked());
    EXPECT_FALSE(autre->AliasVoyant(6)->isEnabled());
}

TEST_F(Drenik, LampsMapToTheirDocumentedPositions)
{
    Ouvre();
    // Index 0 is unused so that attendus[n] names the lamp for Vn.
    const char* attendus[12] = {nullptr, "Led_1", "Led_2", "Led_3", "Led_4", "Led_5", "Led_6",
                                "Led_7", "Led_8", "Led_9", "Led_10", "Led_11"};
    for (int n = 1; n <= 11; ++n)
        SetTextKept(frame->AliasVoyant(n), QStringLiteral("V") + QString::number(n));
    frame->SauveModule(module);
    for (int n = 1; n <= 11; ++n) {
        // GetVoyantParNom finds the lamp by its generic label, so the check does not depend on
        // positions.
        TVoyant* v = module->GetVoyantParNom(attendus[n]);
        ASSERT_NE(v, nullptr) << n;
        EXPECT_EQ(v->GetUserLabel(), "V" + std::to_string(n));
    }
    EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("TextV11"))->text(), QStringLiteral("Voyant 11 :"));
}

// ---- Quarnel ----

struct Quarnel : Clavier {
    TFrameQuarnel* frame = nullptr;
    TModCde* module = nullptr;

    // Pads writes Pads.ini under Images/Touches. With scelle it locks the file through
    // TOriginCheck, and an unsealed file is refused when the list is loaded.
    void Pads(const QByteArray& texte, bool scelle = true)
    {
        const QString path = Home(QStringLiteral("Images/Touches/Pads.ini"));
        EcritFichier(path, texte);
        if (scelle) {
            TOriginCheck o;
            ASSERT_TRUE(o.Lock_KorvaneFile(path.toStdString()));
        }
    }
    // Ouvre(false) leaves the frame unbuilt, so a test can change the module before calling
    // Construit.
    void Ouvre(bool charge = true)
    {
        Nouvelle(NbMod_Quarnel);
        module = ModCde(TypeQuarnel);
        ASSERT_NE(module, nullptr);
        if (charge)
            Construit();
    }
    // Construit replaces frame with a new page loaded from the current module state.
    void Construit()
    {
        frame = new TFrameQuarnel(&owner, config.get(), &listes, module);
        frame->InitFrame(0, &images, &noms);
        frame->ChargeModule(module);
    }
    // Copies the page back as the editor does: its SauveModule, then the module's rules.
    void Copie() { FrameModule(TClasseModule::ModCde, TypeQuarnel)->sauve(frame, module); }
    // Items returns the combo's texts in order, for comparison with an expected list.
    static QStringList Items(QComboBox* c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    }
};

// PAD6_2 is missing, so PAD6_3 comes after a gap. Only PAD6_1 has an English name, and there is
// one 10-key pad.
const QByteArray kPads = "[PAD6_0]\r\nFRENCH=Pad A\r\nFILENAME=padA\r\n"
                         "[PAD6_1]\r\nFRENCH=Pad B\r\nENGLISH=Pad B en\r\nFILENAME=padB\r\n"
                         "[PAD6_3]\r\nFRENCH=Pad D\r\nFILENAME=padD\r\n"
                         "[PAD10_0]\r\nFRENCH=Num\r\nFILENAME=num10\r\n";

TEST_F(Quarnel, BackLightByteExistsAtOnceAndFollowsTheBox)
{
    Ouvre();
    unsigned char v = 0;
    // The back-light byte exists as soon as the module is created, holds 255 and is written as
    // "FF".
    ASSERT_TRUE(module->GetParamQuarnel(v));
    EXPECT_EQ(v, 255);
    EXPECT_EQ(AttributPremier(Sauve(), QStringLiteral("Voyant_RetroEclairage"), QStringLiteral("Value")),
              QStringLiteral("FF"));
    EXPECT_EQ(frame->ChkRetro->text(), QString::fromUtf8("Voyant en rétro-eclairage"));

    // Checking the box locks V6 to V15 and saves 00. It also fills the ten lamp positions 0x1F to
    // 0x28, one per locked lamp, with "RetroEclaire".
    frame->ChkRetro->setChecked(true);
    for (int n = 6; n <= 15; ++n)
        EXPECT_FALSE(frame->AliasVoyant(n)->isEnabled());
    frame->SauveModule(module);
    QString qcf = Sauve();
    EXPECT_EQ(AttributPremier(qcf, QStringLiteral("Voyant_RetroEclairage"), QStringLiteral("Value")), QStringLiteral("00"));
    for (int p = 0x1F; p <= 0x28; ++p)
        EXPECT_EQ(Attribut(qcf, QStringLiteral("Led_Indic"), QString::number(p, 16).toUpper(), QStringLiteral("UserLabel")),
                  QStringLiteral("RetroEclaire"))
            << p;
    // Position 0x1E, just before that range, stays empty.
    EXPECT_EQ(Attribut(qcf, QStringLiteral("Led_Indic"), QStringLiteral("1E"), QStringLiteral("UserLabel")), QString());

    // Unchecking restores "FF" and empties the ten lamp labels again.
    frame->ChkRetro->setChecked(false);
    frame->SauveModule(module);
    qcf = Sauve();
    EXPECT_EQ(AttributPremier(qcf, QStringLiteral("Voyant_RetroEclairage"), QStringLiteral("Value")), QStringLiteral("FF"));
    for (int p = 0x1F; p <= 0x28; ++p)
        EXPECT_EQ(Attribut(qcf, QStringLiteral("Led_Indic"), QString::number(p, 16).toUpper(), QStringLiteral("UserLabel")),
                  QString());
}

TEST_F(Quarnel, StoredBackLightOtherThanZeroOrOffBecomesOn)
{
    Ouvre(false);
    // Stored value 1 is neither 0 nor 255. After loading it reads back as 0, with the box checked
    // and ValeurRetro 0.
    module->SetParamQuarnel(1);
    Construit();
    unsigned char v = 9;
    ASSERT_TRUE(module->GetParamQuarnel(v));
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(frame->ChkRetro->isChecked());
    EXPECT_EQ(frame->ValeurRetro, 0);
}

TEST_F(Quarnel, PadListKeepsItemsMatchedToTheirSections)
{
    // Only padB has a picture file. The 6-key list stops at the gap, so it holds Pad A and Pad B
    // but not Pad D.
    Pads(kPads);
    EcritImage(Home(QStringLiteral("Images/Touches/padB.pd6")), QSize(131, 69), Qt::green);
    Ouvre();
    EXPECT_EQ(Items(frame->Combo_ChoixPad6), QStringList({QStringLiteral("Pad A"), QStringLiteral("Pad B")}));
    EXPECT_EQ(Items(frame->Combo_ChoixPad10), QStringList({QStringLiteral("Num")}));
    frame->Combo_ChoixPad6->setCurrentIndex(1);
    // The change handler is called right after setting the index. It loads padB.pd6 where it is,
    // and no .bmp copy appears.
    frame->Combo_ChoixPad6Change();
    EXPECT_TRUE(frame->ImgPad6->HasPicture());
    EXPECT_FALSE(QFile::exists(Home(QStringLiteral("Images/Touches/padB.bmp"))));
    Copie();
    const QString qcf = Sauve();
    // The 6-key pad name is saved at key position 00 and the 10-key pad at 03, while the other
    // positions stay empty.
    EXPECT_EQ(Attribut(qcf, QStringLiteral("Touche"), QStringLiteral("00"), QStringLiteral("ImageFile")), QStringLiteral("padB"));
    EXPECT_EQ(Attribut(qcf, QStringLiteral("Touche"), QStringLiteral("03"), QStringLiteral("ImageFile")), QStringLiteral("num10"));
    for (const char* p : {"01", "02", "04", "05"})
        EXPECT_EQ(Attribut(qcf, QStringLiteral("Touche"), QLatin1String(p), QStringLiteral("ImageFile")), QString()) << p;

    // Reopened, the stored pad is selected again.
    Construit();
    EXPECT_EQ(frame->Combo_ChoixPad6->currentIndex(), 1);
}

TEST_F(Quarnel, SectionWithoutTheLanguageShiftsNothing)
{
    // English: PAD6_0 has no English name, so the one item is PAD6_1.
    Pads(kPads);
    // The frame is built by hand to pass language 1 and to set the stored pad before loading.
    Ouvre(false);
    frame = new TFrameQuarnel(&owner, config.get(), &listes, module);
    frame->InitFrame(1, &images, &noms);
    module->GetTouche(0)->SetImageFile("padB");
    frame->ChargeModule(module);
    // PAD6_0 has no English name. The one English item is still PAD6_1, so row 0 maps to "padB"
    // rather than to PAD6_0.
    EXPECT_EQ(Items(frame->Combo_ChoixPad6), QStringList({QStringLiteral("Pad B en")}));
    EXPECT_EQ(frame->Combo_ChoixPad6->currentIndex(), 0);
    EXPECT_EQ(frame->NomPad6, QStringLiteral("padB"));
    frame->Combo_ChoixPad6Change();
    frame->SauveModule(module);
    EXPECT_EQ(module->GetTouche(0)->GetImageFile(), "padB");
}

TEST_F(Quarnel, UnknownPadFallsBackToTheFirstAndRefusedListKeepsTheModulesPads)
{
    Pads(kPads);
    Ouvre(false);
    // "ancien" is in no section, so row 0 is selected and the save writes "padA".
    module->GetTouche(0)->SetImageFile("ancien");
    Construit();
    EXPECT_EQ(frame->Combo_ChoixPad6->currentIndex(), 0);
    frame->SauveModule(module);
    EXPECT_EQ(module->GetTouche(0)->GetImageFile(), "padA");

    // An edited pad file is refused: no pads listed, the module's names stay.
    Pads(kPads + "[PAD6_4]\r\nFRENCH=Ajout\r\nFILENAME=ajout\r\n", false);
    module->GetTouche(0)->SetImageFile("ancien");
    module->GetTouche(3)->SetImageFile("ancien10");
    Construit();
    EXPECT_EQ(frame->Combo_ChoixPad6->count(), 0);
    // With no list the save keeps the module's pad names, and position 1 stays empty.
    Copie();
    EXPECT_EQ(module->GetTouche(0)->GetImageFile(), "ancien");
    EXPECT_EQ(module->GetTouche(3)->GetImageFile(), "ancien10");
    EXPECT_EQ(module->GetTouche(1)->GetImageFile(), "");
}

// The configuration's pad rule makes of a module what the page saves of it, in every
// language's list, for names listed, found only through a section the list lacks, or unknown.
TEST_F(Quarnel, ThePadRuleIsWhatThePageSaves)
{
    // "padX" is found by PAD6_0, which has no English name: in English it is unknown although
    // PAD6_2, listed, names it again. PAD6_3 names no picture; the 10-key pad is English only.
    Pads("[PAD6_0]\r\nFRENCH=X\r\nFILENAME=padX\r\n"
         "[PAD6_1]\r\nFRENCH=Y\r\nENGLISH=Y en\r\nFILENAME=padY\r\n"
         "[PAD6_2]\r\nFRENCH=X2\r\nENGLISH=X2 en\r\nFILENAME=padX\r\n"
         "[PAD6_3]\r\nFRENCH=Sans\r\nENGLISH=Sans en\r\n"
         "[PAD10_0]\r\nENGLISH=Num en\r\nFILENAME=num10\r\n");
    // Each case sets both pad positions to one name and computes the rule's result. It then resets
    // the names and checks that loading and saving the page give the same result.
    Ouvre(false);
    auto image = [this](unsigned char p) { return module->GetTouche(p)->GetImageFile(); };
    auto nomme = [this](const char* nom) {
        module->GetTouche(QuarnelPositionPad6)->SetImageFile(nom);
        module->GetTouche(QuarnelPositionPad10)->SetImageFile(nom);
    };
    for (int langue : {0, 1}) {
        TPL_GestionPads g;
        // ChargePadsProgramme returns 1 when the program's pad list for that language is accepted.
        ASSERT_EQ(g.ChargePadsProgramme(langue), 1);
        // PourRegles(0) gives the 6-key pads and PourRegles(1) the 10-key pads to the rule.
        const TPadsQuarnel pads6 = g.PourRegles(0), pads10 = g.PourRegles(1);
        TContexteRegles regles;
        regles.pads6 = &pads6;
        regles.pads10 = &pads10;
        for (const char* nom : {"padX", "padY", "", "000", "autre", "num10"}) {
            SCOPED_TRACE(std::to_string(langue) + " " + nom);
            nomme(nom);
            AppliqueReglesModule(module, regles);
            const std::string regle6 = image(QuarnelPositionPad6), regle10 = image(QuarnelPositionPad10);
            // The rule may have changed the names, so they are set again before the page loads.
            nomme(nom);
            frame = new TFrameQuarnel(&owner, config.get(), &listes, module);
            frame->InitFrame(langue, &images, &noms);
            frame->ChargeModule(module);
            frame->SauveModule(module);
            EXPECT_EQ(image(QuarnelPositionPad6), regle6);
            EXPECT_EQ(image(QuarnelPositionPad10), regle10);
        }
    }
}

TEST_F(Quarnel, PictogramKeysAreT7ToT26)
{
    Pictos({"Phare.tcm"}, QSize(70, 50));
    Ouvre();
    // Pictogram keys start at T7, so T6 has no picture widget. The 70×50 pictograms are shown at
    // 44×31.
    EXPECT_EQ(frame->ImageTouche(6), nullptr);
    ASSERT_NE(frame->ImageTouche(7), nullptr);
    EXPECT_EQ(frame->ImageTouche(7)->size(), QSize(44, 31));
    frame->DrawGridMouseDown(0);
    frame->ImageDragDrop(frame->ImageTouche(26), frame->Grille());
    SetTextKept(frame->AliasTouche(26), QStringLiteral("Dernier"));
    SetTextKept(frame->AliasVoyant(1), QStringLiteral("Premier"));
    frame->SauveModule(module);
    // T26 is key position 25 and V1 is lamp position 26.
    EXPECT_EQ(module->GetTouche(25)->GetImageFile(), "Phare");
    EXPECT_EQ(module->GetTouche(25)->GetUserLabel(), "Dernier");
    EXPECT_EQ(module->GetVoyant(26)->GetUserLabel(), "Premier");
}

TEST_F(Quarnel, PadKeyMarkersT3AndT6StayWhereTheFormPlacesThem)
{
    Ouvre();
    owner.show();
    frame->show();
    QApplication::setActiveWindow(&owner);
    QWidget* m3 = frame->findChild<QWidget*>(QStringLiteral("MarqueurTouche_3"));
    QWidget* m2 = frame->findChild<QWidget*>(QStringLiteral("MarqueurTouche_2"));
    frame->AliasTouche(3)->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(m3->isVisible());
    // The T3 marker is placed at (454, 49), 43×35, and hides when T5 takes focus.
    EXPECT_EQ(m3->geometry(), QRect(454, 49, 43, 35));
    frame->AliasTouche(5)->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(m3->isVisible());
    // The T2 marker keeps its own rectangle (405, 88, 38×32) while hidden.
    EXPECT_EQ(m2->geometry(), QRect(405, 88, 38, 32));
    frame->AliasVoyant(9)->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(m2->isVisible());
    QWidget* v2 = frame->findChild<QWidget*>(QStringLiteral("MarqueurVoyant_2"));
    // The V2 lamp marker is 59×29 at (438, 186).
    EXPECT_EQ(v2->geometry(), QRect(438, 186, 59, 29));
}

TEST(GestionPads, IndexIsExactAndLanguagesFallBackToFrench)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Pads.ini");
    EcritFichier(path, kPads);
    TPL_GestionPads pads;
    // Before any list is accepted every lookup gives -1, and ChargePads returns 0 for the unsealed
    // file.
    EXPECT_EQ(pads.GetIndexPad("padA", 0), -1); // nothing accepted yet
    EXPECT_EQ(pads.ChargePads(path.toStdString(), 0), 0);
    TOriginCheck o;
    ASSERT_TRUE(o.Lock_KorvaneFile(path.toStdString()));
    // Once the file is sealed, language 0, the unknown language 7 and -1 each list the two French
    // 6-key pads, so missing names fall back to French.
    for (int langue : {0, 7, -1}) {
        ASSERT_EQ(pads.ChargePads(path.toStdString(), langue), 1);
        EXPECT_EQ(pads.GetListePads(0).size(), 2) << langue;
    }
    EXPECT_EQ(pads.GetIndexPad("padB", 0), 1);
    // The file name match is case-sensitive. padD lies after the gap and is not found.
    EXPECT_EQ(pads.GetIndexPad("PADB", 0), -1);
    EXPECT_EQ(pads.GetIndexPad("padD", 0), -1); // after the gap
    EXPECT_EQ(pads.GetIndexPad("num10", 1), 0);
    EXPECT_EQ(pads.GetFichierPad(0, 1), "num10");
    // Section 2 is missing, so its file name is empty.
    EXPECT_EQ(pads.GetFichierPad(2, 0), "");
}

} // namespace

namespace {

TEST(GestionPads, ShippedPadListIsAcceptedWithItsPictures)
{
    TPL_GestionPads pads;
    // QTR_BINARY_DIR locates the pad list copied with the build.
    const std::string dossier = QTR_BINARY_DIR "/Images/Touches/";
    ASSERT_EQ(pads.ChargePads(dossier + "Pads.ini", 0), 1);
    ASSERT_GE(pads.GetListePads(0).size(), 1);
    ASSERT_GE(pads.GetListePads(1).size(), 1);
    for (int genre : {0, 1})
        for (int i = 0; i < pads.GetListePads(genre).size(); ++i) {
            // SectionDeLigne turns a list row into its section number. Each listed pad's picture
            // must load with the .pd6 extension for 6-key pads and .pd10 for 10-key pads.
            const std::string f = pads.GetFichierPad(pads.SectionDeLigne(i, genre), genre);
            EXPECT_FALSE(LoadPictureFile(QString::fromStdString(dossier + f + (genre ? ".pd10" : ".pd6"))).isNull()) << f;
        }
}

} // namespace
