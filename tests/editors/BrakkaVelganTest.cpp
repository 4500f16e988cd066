// Brakka and Velgan frames: rows, the scrolling link into the sequence editor, the coupled
// day/night boxes, the lifting drive, and what reaches the saved configuration file.
#include "App_dlg_brakka.h"
#include "App_dlg_configdefil.h"
#include "App_dlg_velgan.h"
#include "PowerFixture.h"
#include "PowerStageEdit.h"
#include "Widgets.h"

#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Builds power modules through PowerFixture and opens the editing frame registered for each module
// type inside a panel it keeps alive. It then writes the configuration to a temporary file whose
// text the tests match with regular expressions.
class DefilFrames : public PowerFixture {
protected:
    // Looks up the frame registered for power modules of this module's type, gives it the
    // fixture's configuration and parameter map, and creates it inside a new panel. The panel
    // stays in panels_, so the frame lives until the fixture ends. Returns null, after a failed
    // expectation, when no frame is registered, and also null when the created widget is not an F.
    template <class F>
    F* Cree(TModPui* module)
    {
        const TFrameModule* f = FrameModule(TClasseModule::ModPui, module->GetTypeModul());
        EXPECT_NE(f, nullptr);
        if (f == nullptr)
            return nullptr;
        TContexteFrames c;
        c.config = cfg_.get();
        c.parametres = &map_;
        panels_.push_back(std::make_unique<QWidget>());
        return qobject_cast<F*>(f->cree(panels_.back().get(), module, c));
    }
    QString Pse(int ligne) const { return PowerStageEdit::Partage()->Texte(ligne, 0); }
    // Saves to essai.qcf in the temporary directory and returns the file's text; the Velgan reload
    // test rereads that same path.
    std::string SauveFichier(TConfig_Etendu* cfg)
    {
        const std::string chemin = dir_.filePath(QStringLiteral("essai.qcf")).toStdString();
        cfg->SetGenerateur("essai"); // a file without its generator is refused on reading
        EXPECT_EQ(cfg->SauveConfigQcf(chemin), 1);
        return LitFichier(chemin);
    }
    // The pattern is a regular expression searched anywhere in the text, so the caller must escape
    // literal brackets and plus signs in expected labels.
    static bool Contient(const std::string& texte, const std::string& motif)
    {
        return std::regex_search(texte, std::regex(motif));
    }
    // Builds the start of a pattern for one output element, with the position as two upper-case
    // hex digits and any generic label: 8 gives "08" and 14 gives "0E".
    static std::string Sortie(int position, const std::string& reste)
    {
        char p[3];
        std::snprintf(p, sizeof p, "%02X", position);
        return "<Sortie GenericLabel=\"[^\"]*\" Position=\"" + std::string(p) + "\" " + reste;
    }

    // The directory and the file saved in it are removed when the fixture is destroyed.
    QTemporaryDir dir_;
    std::vector<std::unique_ptr<QWidget>> panels_;
};

// The text of a mode row in the shared editor's list, which the tests look up in the frame's mode
// boxes to pick a mode by name.
QString NomMode(int ligne) { return PowerStageEdit::Partage()->Texte(ligne, 0); }

} // namespace

TEST_F(DefilFrames, BrakkaSequenceFromTheFrameReachesTheFile)
{
    ASSERT_TRUE(Construit(Compte(24, {{NbMod_Brakka, 1}}), TypeBrakka));
    TModPui* m = Pui(0);
    ASSERT_NE(m, nullptr);
    // Outputs 8 to 13 start with empty user labels, so the saved file shows how an empty label is
    // written.
    for (int p = 8; p <= 13; ++p)
        m->GetSortie(static_cast<unsigned char>(p))->SetUserLabel("");
    auto* f = Cree<TFrameBrakka>(m);
    ASSERT_NE(f, nullptr);
    auto* lien = Trouve<TLabelLien>(f, "LabelFct2");
    // The link to the sequence editor stays inactive while no row is in scrolling mode.
    EXPECT_FALSE(f->LienDefilActif);
    // Only outputs 2, 17 and 25 scroll (rows 3, 6 and 14).
    for (const char* row : {"ComboPow3Mode", "ComboPow6Mode", "ComboPow14Mode"})
        Choisit(Trouve<QComboBox>(f, row), NomMode(PowerStageEdit::LigneModeDefilement));
    EXPECT_TRUE(f->LienDefilActif);
    EXPECT_TRUE(lien->EstLien());

    // The driver runs the lambda on the modal dialog the link opens. It records the dialog's width
    // and columns, adds a sequence with two steps and clicks the image at 0_1. It then gives step
    // 0 a duration of 192 ms and confirms.
    int largeur = 0;
    std::vector<unsigned char> colonnes;
    PiloteModal pilote({[&](QWidget* w) {
        auto* dlg = qobject_cast<TAPP_ConfigDefil*>(w);
        ASSERT_NE(dlg, nullptr);
        largeur = dlg->width();
        colonnes = dlg->Colonnes();
        QTest::mouseClick(dlg->BtnAddDefil, Qt::LeftButton);
        TAPP_Defil* d = dlg->DefilActuel();
        auto* ajout = d->Grille()->findChild<QPushButton*>(QStringLiteral("BtnAddEtape"));
        QTest::mouseClick(ajout, Qt::LeftButton);
        QTest::mouseClick(ajout, Qt::LeftButton);
        QTest::mouseClick(d->Grille()->findChild<TImage*>(QStringLiteral("Img_0_1")), Qt::LeftButton);
        Choisit(d->Grille()->findChild<QComboBox*>(QStringLiteral("Combo_0")), QStringLiteral("192 ms"));
        QTest::mouseClick(dlg->BtnOk, Qt::LeftButton);
    }});
    QTest::mouseClick(lien, Qt::LeftButton);
    // Exactly one modal dialog was opened and handled.
    EXPECT_EQ(pilote.Faits(), 1u);
    EXPECT_EQ(largeur, 363);
    // The dialog's columns are the scrolling outputs 2, 17 and 25, in that order.
    EXPECT_EQ(colonnes, (std::vector<unsigned char>{2, 17, 25}));

    Sauve(f, m);
    const std::string xml = SauveFichier(cfg_.get());
    // 192 ms is saved as timing 3, one unit per 64 ms, as 256 ms for 4 and 320 ms for 5 in the
    // next test confirm; the pattern requires step 0 to be the only step before the closing tag.
    EXPECT_TRUE(Contient(xml, "<Defilement Position=\"08\">\\s*<Step Num=\"0\" Sequence=\"000000000100000000000000\" "
                              "Timing=\"3\"/>\\s*</Defilement>"))
        << xml;
    // Output 8, now driven by the sequence, is used in command mode, and its empty label is
    // written as "NoName".
    EXPECT_TRUE(Contient(xml, Sortie(8, "Used=\"Yes\" UserLabel=\"NoName\" Mode=\"Cde\"")));
    // Outputs 9 to 13 stay unused and permanent, with an empty label.
    for (int p = 9; p <= 13; ++p)
        EXPECT_TRUE(Contient(xml, Sortie(p, "Used=\"No\" UserLabel=\"\" Mode=\"Perm\""))) << p;
}

TEST_F(DefilFrames, StoredSequencesWithAZeroTimingComeBackWholeWhenConfirmedUntouched)
{
    ASSERT_TRUE(Construit(Compte(24, {{NbMod_Brakka, 1}}), TypeBrakka));
    TModPui* m = Pui(0);
    ASSERT_NE(m, nullptr);
    // Outputs 2 and 17 are put in scrolling mode so that the frame opens with its link active.
    for (unsigned char p : {2, 17}) {
        m->GetSortie(p)->SetUsed();
        m->GetSortie(p)->SetMode(ModeDef);
    }
    // Channel 8: a 0 between timed steps; channel 9: a 0 on its first step.
    const std::string a = "001000000000000000000000", b = "000000000100000000000000", ab = "001000000100000000000000";
    const std::vector<std::pair<std::string, int>> huit = {{a, 3}, {b, 0}, {ab, 5}}, neuf = {{b, 0}, {a, 4}};
    for (auto [canal, etapes] : {std::pair{8, &huit}, std::pair{9, &neuf}}) {
        TDefilement* d = m->AjouteDefilement(static_cast<unsigned char>(canal));
        for (std::size_t k = 0; k < etapes->size(); ++k)
            d->AjouteEtape(static_cast<int>(k), (*etapes)[k].first, (*etapes)[k].second);
        m->GetSortie(static_cast<unsigned char>(canal))->SetUsed();
        m->GetSortie(static_cast<unsigned char>(canal))->SetMode(ModeCde);
        m->GetSortie(static_cast<unsigned char>(canal))->SetUserLabel(canal == 8 ? "HUIT" : "NEUF");
    }
    auto* f = Cree<TFrameBrakka>(m);
    ASSERT_TRUE(f->LienDefilActif);

    // For each of the two sequences: the duration text and enabled state of every step's box,
    // indexed by step number.
    std::vector<QString> durees[2];
    std::vector<bool> actives[2];
    PiloteModal pilote({[&](QWidget* w) {
        auto* dlg = qobject_cast<TAPP_ConfigDefil*>(w);
        ASSERT_NE(dlg, nullptr);
        ASSERT_EQ(dlg->NbDefils(), 2);
        for (int j = 0; j < 2; ++j)
            for (auto* c : dlg->Defils[j]->Grille()->findChildren<QComboBox*>()) {
                // The boxes are named "Combo_" followed by the step number; mid(6) skips those six
                // characters, so "Combo_2" gives 2.
                const int k = c->objectName().mid(6).toInt();
                // Boxes may be found in any order, so the vectors grow to the highest step seen so
                // far.
                durees[j].resize(std::max<std::size_t>(durees[j].size(), k + 1));
                actives[j].resize(durees[j].size());
                durees[j][k] = c->currentText();
                actives[j][k] = c->isEnabled();
            }
        QTest::mouseClick(dlg->BtnOk, Qt::LeftButton);
    }});
    QTest::mouseClick(Trouve<TLabelLien>(f, "LabelFct2"), Qt::LeftButton);
    ASSERT_EQ(pilote.Faits(), 1u);
    // A stored 0 shows as the end marker; the steps after it are shown as they are.
    EXPECT_EQ(durees[0], (std::vector<QString>{QStringLiteral("192 ms"), QStringLiteral("Fin"), QStringLiteral("320 ms")}));
    EXPECT_EQ(durees[1], (std::vector<QString>{QStringLiteral("Fin"), QStringLiteral("256 ms")}));
    EXPECT_EQ(actives[0], (std::vector<bool>{true, true, true}));
    EXPECT_EQ(actives[1], (std::vector<bool>{true, true}));

    // Confirming without edits must leave every step's sequence and timing as stored, the zero
    // timings and the steps after them included.
    for (auto [canal, etapes] : {std::pair{8, &huit}, std::pair{9, &neuf}}) {
        const TDefilement* d = m->GetDefilement(static_cast<unsigned char>(canal));
        ASSERT_NE(d, nullptr) << canal;
        ASSERT_EQ(d->GetNbEtapes(), etapes->size()) << canal;
        for (std::size_t k = 0; k < etapes->size(); ++k) {
            const TEtapeDefil* e = d->GetEtape(static_cast<unsigned char>(k));
            ASSERT_NE(e, nullptr) << canal << ":" << k;
            EXPECT_EQ(e->GetSequence(), (*etapes)[k].first) << canal << ":" << k;
            EXPECT_EQ(e->GetTiming(), (*etapes)[k].second) << canal << ":" << k;
        }
    }
    // Confirming the dialog leaves the user label of the commanded channel 9 as it was set.
    EXPECT_EQ(m->GetSortie(9)->GetUserLabel(), "NEUF");
}

TEST_F(DefilFrames, BrakkaWithoutRatiosAndUnusedBatteryInputsIsMended)
{
    ASSERT_TRUE(Construit(Compte(24, {{NbMod_Brakka, 2}}), TypeBrakka));
    for (int n : {0, 1}) {
        TModPui* m = Pui(n);
        ASSERT_NE(m, nullptr);
        // Deleting the day/night component and clearing inputs 4 to 6 leaves a module without
        // ratios and with its battery inputs unused.
        delete m->Find<Component>("MPow_JourNuit");
        for (unsigned char p : {4, 5, 6})
            if (auto* e = m->GetEntLog(p))
                e->ClrUsed();
        unsigned char j = 0, nt = 0;
        // Without the component the module reports no ratio at all.
        ASSERT_FALSE(m->GetRatioMPower(j, nt));
        // Creating the frame and saving it mends the module: the inputs are used again and the
        // ratios come back.
        Sauve(Cree<TFrameBrakka>(m), m);
        for (unsigned char p : {4, 5, 6})
            EXPECT_EQ(m->GetEntLog(p)->GetUsed(), 1) << n << ":" << int(p);
        ASSERT_TRUE(m->GetRatioMPower(j, nt));
        // Module 0 takes its defaults from the APP_ parameters, module 1 from the PBRAKKA_ ones.
        const char* jour = n == 0 ? "APP_VALEUR_LED_MODE_JOUR" : "PBRAKKA_VALEUR_LED_MODE_JOUR";
        const char* nuit = n == 0 ? "APP_VALEUR_LED_MODE_NUIT" : "PBRAKKA_VALEUR_LED_MODE_NUIT";
        EXPECT_EQ(j, map_.GetParamOrb(jour)->GetDefaut()) << n;
        EXPECT_EQ(nt, map_.GetParamOrb(nuit)->GetDefaut()) << n;
        // The defaults are non-zero, so a ratio left at zero could not pass the two checks above.
        EXPECT_NE(j, 0);
    }
}

TEST_F(DefilFrames, BrakkaVariantsByModuleNumber)
{
    ASSERT_TRUE(Construit(Compte(24, {{NbMod_Brakka, 2}}), TypeBrakka));
    auto* maitre = Cree<TFrameBrakka>(Pui(0));
    auto* autre = Cree<TFrameBrakka>(Pui(1));
    EXPECT_TRUE(maitre->findChild<QWidget*>(QStringLiteral("Photo"))->isHidden());
    EXPECT_FALSE(maitre->findChild<QWidget*>(QStringLiteral("GroupBoxAnalog"))->isHidden());
    EXPECT_FALSE(autre->findChild<QWidget*>(QStringLiteral("Photo"))->isHidden());
    EXPECT_TRUE(autre->findChild<QWidget*>(QStringLiteral("GroupBoxAnalog"))->isHidden());
    // The first module's rows count outputs from 0 and the second's from 16: row 4 maps to 0 and
    // to 16, and row 11 of the second module to 23.
    EXPECT_EQ(maitre->Sorties()[4].NumSortiePse, 0);
    EXPECT_EQ(autre->Sorties()[4].NumSortiePse, 16);
    EXPECT_EQ(autre->Sorties()[11].NumSortiePse, 23);
    // Lamp rows of another module offer only the scrolling mode besides not used.
    auto* combo = Trouve<QComboBox>(autre, "ComboPow5Mode");
    // findText returns -1 when the entry is absent from the box.
    EXPECT_EQ(combo->findText(NomMode(PowerStageEdit::LigneModeCommande)), -1);
    EXPECT_GE(combo->findText(NomMode(PowerStageEdit::LigneModeDefilement)), 0);
    EXPECT_GE(Trouve<QComboBox>(maitre, "ComboPow5Mode")->findText(NomMode(PowerStageEdit::LigneModeCommande)), 0);
    // The ground rows never offer the open-circuit box.
    Choisit(Trouve<QComboBox>(maitre, "ComboPow13Mode"), NomMode(PowerStageEdit::LigneModeCommande));
    EXPECT_FALSE(Trouve<QCheckBox>(maitre, "ChkPow13CO")->isEnabled());
}

TEST_F(DefilFrames, BrakkaDayNightBoxesFollowTheScrollingLamps)
{
    ASSERT_TRUE(Construit(Compte(24, {{NbMod_Brakka, 1}}), TypeBrakka));
    TModPui* m = Pui(0);
    // Lamps 16 and 18 scroll with JN stored, 17 is commanded with JN stored.
    for (unsigned char p : {16, 18}) {
        m->GetSortie(p)->SetUsed();
        m->GetSortie(p)->SetMode(ModeDef);
        m->GetSortie(p)->SetJN();
    }
    m->GetSortie(17)->SetUsed();
    m->GetSortie(17)->SetMode(ModeCde);
    m->GetSortie(17)->SetJN();
    auto* f = Cree<TFrameBrakka>(m);
    // The stored flags on the scrolling lamps set the frame-wide flag on opening; box 6 stays
    // unticked even though the commanded lamp 17 stores the flag too.
    EXPECT_TRUE(f->JNDefilement);
    EXPECT_TRUE(Trouve<QCheckBox>(f, "ChkPow5JN")->isChecked());
    EXPECT_FALSE(Trouve<QCheckBox>(f, "ChkPow6JN")->isChecked());
    EXPECT_TRUE(Trouve<QCheckBox>(f, "ChkPow7JN")->isChecked());

    // A scrolling row leaving that mode unticks itself, clearing the flag for all.
    Choisit(Trouve<QComboBox>(f, "ComboPow5Mode"), NomMode(PowerStageEdit::LigneModeCommande));
    EXPECT_FALSE(f->JNDefilement);
    EXPECT_FALSE(Trouve<QCheckBox>(f, "ChkPow7JN")->isChecked());

    // Ticking a commanded lamp's box ticks every scrolling lamp.
    Trouve<QCheckBox>(f, "ChkPow6JN")->setChecked(true);
    // The shared flag comes back on together with every scrolling lamp's box.
    EXPECT_TRUE(f->JNDefilement);
    EXPECT_TRUE(Trouve<QCheckBox>(f, "ChkPow7JN")->isChecked());
    EXPECT_TRUE(Trouve<QCheckBox>(f, "ChkPow6JN")->isChecked());
}

TEST_F(DefilFrames, NewVelganSavesTheLiftingPairAndReopensItsAlias)
{
    ASSERT_TRUE(Construit(Compte(24, {{NbMod_Velgan, 1}}), TypeVelgan));
    TModPui* m = Pui(0);
    auto* f = Cree<TFrameVelgan>(m);
    ASSERT_NE(f, nullptr);
    Sauve(f, m);
    // A fresh Velgan frame saves the lifting pair 14 and 15 with bare "(+)" and "(-)" labels while
    // the alias is empty.
    EXPECT_EQ(m->GetSortie(14)->GetUserLabel(), "(+)");
    EXPECT_EQ(m->GetSortie(15)->GetUserLabel(), "(-)");
    for (unsigned char p : {4, 5, 6})
        EXPECT_EQ(m->GetEntLog(p)->GetUsed(), 1) << int(p);

    auto* alias = Trouve<QLineEdit>(f, "AliasPowRev");
    alias->setText(QStringLiteral("LIFT"));
    // Only the pair's single mode box is changed; saving copies the alias and the mode to both
    // outputs.
    Choisit(Trouve<QComboBox>(f, "ComboPowRevMode"), NomMode(PowerStageEdit::LigneModeCommande));
    Sauve(f, m);
    // Each output's label is the alias followed by its polarity suffix.
    EXPECT_EQ(m->GetSortie(14)->GetUserLabel(), "LIFT(+)");
    EXPECT_EQ(m->GetSortie(15)->GetUserLabel(), "LIFT(-)");
    EXPECT_EQ(m->GetSortie(14)->GetMode(), ModeCde);
    EXPECT_EQ(m->GetSortie(15)->GetUsed(), 1);
    EXPECT_EQ(alias->text(), QStringLiteral("LIFT"));

    const std::string xml = SauveFichier(cfg_.get());
    // The parentheses and the plus sign are escaped because the pattern is a regular expression.
    EXPECT_TRUE(Contient(xml, Sortie(14, "Used=\"Yes\" UserLabel=\"LIFT\\(\\+\\)\"")));
    // Reads the saved file into a second configuration built on the same parameter map.
    TConfig_Etendu relu(&map_);
    ASSERT_TRUE(relu.ChargeConfigQcf(dir_.filePath(QStringLiteral("essai.qcf")).toStdString()));
    auto* g = Cree<TFrameVelgan>(relu.ArchiHard->GetModPui("Modul_0"));
    // The reopened frame shows the alias with the polarity suffix stripped from the stored label.
    EXPECT_EQ(Trouve<QLineEdit>(g, "AliasPowRev")->text(), QStringLiteral("LIFT"));
}

TEST_F(DefilFrames, VelganCouplesEveryLampRowInUse)
{
    ASSERT_TRUE(Construit(Compte(24, {{NbMod_Velgan, 1}}), TypeVelgan));
    auto* f = Cree<TFrameVelgan>(Pui(0));
    Choisit(Trouve<QComboBox>(f, "ComboPow10Mode"), NomMode(PowerStageEdit::LigneModeCommande));
    Choisit(Trouve<QComboBox>(f, "ComboPow17Mode"), NomMode(PowerStageEdit::LigneModeDefilement));
    Choisit(Trouve<QComboBox>(f, "ComboPow1Mode"), NomMode(PowerStageEdit::LigneModeCommande));
    Trouve<QCheckBox>(f, "ChkPow1JN")->setChecked(false);
    // Ticking box 9 sets the shared flag and ticks every lamp row in use. Unlike the Brakka, this
    // includes the commanded row 10 as well as the scrolling row 17.
    Trouve<QCheckBox>(f, "ChkPow9JN")->setChecked(true);
    EXPECT_TRUE(f->JNDefilement);
    EXPECT_TRUE(Trouve<QCheckBox>(f, "ChkPow10JN")->isChecked());
    EXPECT_TRUE(Trouve<QCheckBox>(f, "ChkPow17JN")->isChecked());
    EXPECT_FALSE(Trouve<QCheckBox>(f, "ChkPow11JN")->isChecked()); // not used
    EXPECT_FALSE(Trouve<QCheckBox>(f, "ChkPow1JN")->isChecked());  // not a lamp row

    // A row put into use afterwards takes the flag; one taken out of use unticks only itself.
    Choisit(Trouve<QComboBox>(f, "ComboPow11Mode"), NomMode(PowerStageEdit::LigneModeCommande));
    EXPECT_TRUE(Trouve<QCheckBox>(f, "ChkPow11JN")->isChecked());
    Choisit(Trouve<QComboBox>(f, "ComboPow10Mode"), NomMode(PowerStageEdit::LigneNonUtilisee));
    EXPECT_FALSE(Trouve<QCheckBox>(f, "ChkPow10JN")->isChecked());
    // The shared flag stays set while other rows in use still carry it.
    EXPECT_TRUE(f->JNDefilement);
    EXPECT_TRUE(Trouve<QCheckBox>(f, "ChkPow17JN")->isChecked());

    // The scrolling link follows the output rows.
    EXPECT_TRUE(f->LienDefilActif);
    Choisit(Trouve<QComboBox>(f, "ComboPow17Mode"), NomMode(PowerStageEdit::LigneNonUtilisee));
    // With no scrolling row left, the link to the sequence editor is turned off.
    EXPECT_FALSE(f->LienDefilActif);
}
