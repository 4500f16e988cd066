// The configuration editor's message-panel page, built through the editor's registry.
#include "App_dlg_pmv.h"
#include "EditorFrameList.h"
#include "EditorFrames.h"
#include "Pl_InOut.h"
#include "PmvFixture.h"
#include "PowerStageEdit.h"
#include "Pl_ModCde.h"
#include "TAPP_Dlg_Parametrage.h"

#include <QGroupBox>
#include <QRadioButton>

namespace {

// Builds the editor page for the panel module of a one-card, matrix-0 configuration with no
// messages of its own.
class Page : public PmvTest {
protected:
    void SetUp() override
    {
        PmvTest::SetUp();
        // The frames must be registered before Construit looks one up with FrameModule.
        EnregistreFramesProgramme();
        cfg = Configuration(1, 0, {});
        module = cfg->ArchiHard->GetModPui("Modul_1");
        ASSERT_NE(module, nullptr);
    }
    TFramePmv* Construit(int langue = 0)
    {
        // The page is fetched from the registry the way the editor fetches it, and the prefix and
        // editor page are checked, so a wrong registry entry fails here.
        const TFrameModule* f = FrameModule(TClasseModule::ModPui, 18);
        EXPECT_NE(f, nullptr);
        if (f == nullptr)
            return nullptr;
        EXPECT_EQ(f->prefixe, "BlocPmv_");
        EXPECT_EQ(f->page, TPageEditeur::Puissance);
        TContexteFrames c;
        c.langue = langue;
        c.config = cfg.get();
        c.parametres = &map;
        // qobject_cast gives null if the registry built some other widget, and the EXPECT below
        // reports that.
        auto* frame = qobject_cast<TFramePmv*>(f->cree(&panel, module, c));
        EXPECT_NE(frame, nullptr);
        return frame;
    }
    // Saving goes through the same registry entry, writing the page back into module.
    void Sauve(TFramePmv* p) { FrameModule(TClasseModule::ModPui, 18)->sauve(p, module); }
    // The shared PowerStageEdit's label for a row, in column 0; tests find combo entries by this
    // text rather than by index.
    QString Pse(int ligne) const { return PowerStageEdit::Partage()->Texte(ligne, 0); }

    std::unique_ptr<TConfig_Etendu> cfg;
    TModPui* module = nullptr;
    // Declared after cfg, so it is destroyed before the configuration the page points into.
    QWidget panel;
};

TEST_F(Page, RowsCaptionsAndTheDefaultCardCount)
{
    TFramePmv* p = Construit();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->size(), QSize(751, 646));
    EXPECT_EQ(p->GrpBoxParamMsg->geometry(), QRect(15, 215, 721, 426));
    EXPECT_EQ(p->findChild<QLabel*>("TextEnt1")->text(), QStringLiteral("Entrée \"Cellule Jour/Nuit\" :"));
    EXPECT_EQ(p->findChild<QLabel*>("TextEnt2")->text(), QStringLiteral("Détection de pixels défectueux :"));
    EXPECT_EQ(p->findChild<QLabel*>("TxtAnalog1")->text(), QStringLiteral("Mesure de Tension (interne):"));
    EXPECT_EQ(p->findChild<QLabel*>("TextPow3")->text(), QStringLiteral("Chevrons gauches ( << ) :"));
    EXPECT_EQ(p->RdBtnMatriceStd->text(), QStringLiteral("Discontinue"));
    EXPECT_EQ(p->Libelles.Get(2, 1), QStringLiteral("Chevrons gauches ( << ):"));
    EXPECT_EQ(p->Libelles.Get(2, 4), QStringLiteral("Chevrons gauches ( << ):"));
    EXPECT_EQ(p->Libelles.Get(7, 3), QStringLiteral("Mesure de Tension (interne):"));
    // Only the low byte of the parameter's default is the card count: & 0xFF keeps bits 0 to 7.
    EXPECT_EQ(p->NbCartesDefaut, map.GetParamOrb("APP_INFO_NB_CAR_PMV")->GetDefaut() & 0xFF);
    EXPECT_EQ(p->findChild<QLineEdit*>("TXT_MSG_1_127")->parentWidget()->height(), 3200);
    // The outputs offer not used, mode 1 and mode 2.
    QComboBox* mode = p->findChild<QComboBox*>("ComboPow1Mode");
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->count(), 3);
    EXPECT_GE(mode->findText(Pse(PowerStageEdit::LigneModeCommande)), 0);
    EXPECT_GE(mode->findText(Pse(PowerStageEdit::LigneModePermanent)), 0);
    // The page's output rows 1 to 5 are the module's outputs 0, 1, 2, 4 and 6; outputs 3 and 5
    // have no row.
    const int positions[] = {0, 1, 2, 4, 6};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(p->PositionSortie(n), positions[n - 1]) << n;
}

TEST_F(Page, TypingPastOneCardKeepsWhatFits)
{
    TFramePmv* p = Construit();
    QLineEdit* t = p->Lignes->Texte(0, 1);
    // With one card, only "A" fits, so the second key is dropped, yet row 0 is still judged
    // non-compliant and its label turns pure red.
    Tape(t, QStringLiteral("AT"));
    EXPECT_EQ(t->text(), QStringLiteral("A"));
    EXPECT_EQ(p->Lignes->Conformite(0)->text(), QStringLiteral("!! Message NON conforme !!"));
    EXPECT_EQ(p->Lignes->Conformite(0)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(Page, LoadingKeepsStoredTextsAndASettingChangeFitsThem)
{
    // Three cards on matrix 1, which the page shows as "Discontinue" (RdBtnMatriceStd).
    module->SetParamPmv(3, 1);
    module->GetObjetParamPmv()->GetMessPmv(0)->SetTexte(1, "ABCD");
    // The text is stored before the page is built, so loading has to show all of "ABCD" even
    // though it judges it too long.
    TFramePmv* p = Construit();
    QLineEdit* t = p->Lignes->Texte(0, 1);
    EXPECT_TRUE(p->RdBtnMatriceStd->isChecked());
    EXPECT_EQ(p->EditChoixNbCarte->text(), QStringLiteral("3"));
    EXPECT_EQ(t->text(), QStringLiteral("ABCD"));
    EXPECT_EQ(p->Lignes->EtatMessage(0), TLignesPmv::Etat::TropLong);
    // Opened and saved with no edit: nothing lost.
    Sauve(p);
    std::string texte;
    module->GetObjetParamPmv()->GetMessPmv(0)->GetTexte(1, texte);
    EXPECT_EQ(texte, "ABCD");
    // The matrix clicked: the page keeps what the panel shows.
    p->RdBtnMatriceContinue->setChecked(true);
    p->RdBtnMatriceStd->setChecked(true);
    EXPECT_EQ(t->text(), QStringLiteral("ABC"));
    EXPECT_EQ(p->Lignes->EtatMessage(0), TLignesPmv::Etat::Conforme);
}

TEST_F(Page, CardCountComesFromTheInputBox)
{
    TFramePmv* p = Construit();
    std::optional<QString> reponse;
    QString titre, invite;
    int demandes = 0;
    // Stands in for the input dialog, so no window opens. It records the title and prompt, checks
    // that no default text is offered, counts the calls and returns whatever reponse holds.
    p->DemandeTexte = [&](QWidget*, const QString& t, const QString& i, const QString& v) {
        titre = t;
        invite = i;
        EXPECT_TRUE(v.isEmpty());
        ++demandes;
        return reponse;
    };
    // Cutting is switched off while "Hello" is set, so the whole word is stored; it is switched
    // back on so the answers below cut it.
    p->Lignes->SetCoupe(false);
    p->Lignes->Texte(0, 1)->setText(QStringLiteral("Hello")); // 22 columns
    p->Lignes->SetCoupe(true);
    struct {
        std::optional<QString> reponse;
        const char* champ;
    } const cas[] = {{QStringLiteral("7"), "7"},  {QStringLiteral("0"), "1"},   {QStringLiteral("13"), "12"},
                     {std::nullopt, "12"},        {QStringLiteral("x"), "12"}};
    for (const auto& c : cas) {
        reponse = c.reponse;
        // Five calls here, so demandes is 5 before the typing below.
        p->SaisieNbCartes();
        EXPECT_EQ(p->EditChoixNbCarte->text(), QString::fromLatin1(c.champ));
    }
    EXPECT_EQ(titre, QStringLiteral("Nombre de cartes PMV"));
    EXPECT_EQ(invite, QStringLiteral("Nombre de cartes (1-12) :"));
    // Every answer checked every message: one card kept "H" of "Hello".
    EXPECT_EQ(p->Lignes->Texte(0, 1)->text(), QStringLiteral("H"));
    EXPECT_EQ(p->Lignes->EtatMessage(0), TLignesPmv::Etat::Conforme);
    // A click or a key in the field asks too; the field itself takes no typing.
    Tape(p->EditChoixNbCarte, QStringLiteral("5"));
    // The typed "5" raised one more question, answered "x", so the field still shows 12.
    EXPECT_EQ(demandes, 6);
    Touche(p->EditChoixNbCarte, Qt::Key_Tab); // moving on asks nothing
    Touche(p->EditChoixNbCarte, Qt::Key_Left);
    EXPECT_EQ(demandes, 6);
    EXPECT_EQ(p->EditChoixNbCarte->text(), QStringLiteral("12"));
    // Cards go down: the text is cut to the 10 columns of 2 cards.
    p->Lignes->Texte(0, 1)->setText(QStringLiteral("Hello"));
    EXPECT_EQ(p->Lignes->Texte(0, 1)->text(), QStringLiteral("Hello"));
    reponse = QStringLiteral("2");
    p->SaisieNbCartes();
    EXPECT_EQ(p->Lignes->Texte(0, 1)->text(), QStringLiteral("He"));
}

TEST_F(Page, SaveWritesRowsOutputThreePanelAndAllMessages)
{
    TSortie* s4 = module->GetSortie(4);
    ASSERT_NE(s4, nullptr);
    s4->SetUsed();
    s4->SetMode(ModeDef); // a mode the page does not offer
    // Output 3 has no row on the page; starting it unused in ModePerm shows that the save makes it
    // used in ModeCde by itself.
    TSortie* s3 = module->GetSortie(3);
    ASSERT_NE(s3, nullptr);
    s3->ClrUsed();
    s3->SetMode(ModePerm);
    // Used outputs in mode 1 and mode 2, saved with no edit, keep their modes.
    TSortie* s6 = module->GetSortie(6);
    ASSERT_NE(s6, nullptr);
    s6->SetUsed();
    s6->SetMode(ModePerm);
    TSortie* s0 = module->GetSortie(0);
    ASSERT_NE(s0, nullptr);
    s0->SetUsed();
    s0->SetMode(ModeCde);
    TFramePmv* p = Construit();
    // Output 4 is in ModeDef, which the combo does not offer, so its row shows not used.
    EXPECT_EQ(p->findChild<QComboBox*>("ComboPow4Mode")->currentText(), Pse(PowerStageEdit::LigneNonUtilisee));
    EXPECT_EQ(p->findChild<QComboBox*>("ComboPow5Mode")->currentText(), Pse(PowerStageEdit::LigneModePermanent));
    EXPECT_EQ(p->findChild<QComboBox*>("ComboPow1Mode")->currentText(), Pse(PowerStageEdit::LigneModeCommande));

    // setCurrentIndex alone does not emit activated, which Qt sends only on user choice, so the
    // signal is emitted by hand for the page to react.
    auto choisit = [](QComboBox* c, const QString& texte) {
        c->setCurrentIndex(c->findText(texte));
        emit c->activated(c->currentIndex());
    };
    choisit(p->findChild<QComboBox*>("ComboPow2Mode"), Pse(PowerStageEdit::LigneModePermanent));
    p->findChild<QLineEdit*>("AliasPow2")->setText(QStringLiteral("Droite"));
    choisit(p->findChild<QComboBox*>("ComboEnt1Mode"), Pse(PowerStageEdit::LigneUtilisee));
    p->findChild<QLineEdit*>("AliasEntLog1")->setText(QStringLiteral("Cellule"));
    p->RdBtnMatriceStd->setChecked(true);
    p->Lignes->Texte(9, 1)->setText(QStringLiteral("X"));

    // Changed in the module after the page was built, so no row holds this text.
    module->GetObjetParamPmv()->GetMessPmv(100)->SetTexte(1, "effacé");
    Sauve(p);
    EXPECT_EQ(s3->GetUsed(), 1);
    EXPECT_EQ(s3->GetMode(), ModeCde);
    EXPECT_EQ(s4->GetUsed(), 0);
    EXPECT_EQ(s4->GetMode(), ModeDef); // not used, its mode left as it was
    EXPECT_EQ(s6->GetUsed(), 1);
    EXPECT_EQ(s6->GetMode(), ModePerm);
    EXPECT_EQ(s0->GetUsed(), 1);
    EXPECT_EQ(s0->GetMode(), ModeCde);
    // Row 2 is output 1, so ComboPow2Mode and AliasPow2 land here.
    EXPECT_EQ(module->GetSortie(1)->GetUsed(), 1);
    EXPECT_EQ(module->GetSortie(1)->GetMode(), ModePerm);
    EXPECT_EQ(module->GetSortie(1)->GetUserLabel(), "Droite");
    // The upper input row is input 1.
    EXPECT_EQ(module->GetEntLog(1)->GetUsed(), 1);
    EXPECT_EQ(module->GetEntLog(1)->GetUserLabel(), "Cellule");
    EXPECT_EQ(module->GetEntLog(0)->GetUsed(), 0);
    unsigned char cartes = 0, matrice = 0;
    // Fills both values through the references and gives true when the module has panel settings.
    ASSERT_TRUE(module->GetParamPmv(cartes, matrice));
    EXPECT_EQ(matrice, 1);
    EXPECT_EQ(cartes, 1);
    const TParamPmv* panneau = module->GetObjetParamPmv();
    EXPECT_EQ(panneau->GetNbMessPmv(), 128);
    std::string t;
    panneau->GetMessPmv(9)->GetTexte(1, t);
    EXPECT_EQ(t, "X");
    panneau->GetMessPmv(100)->GetTexte(1, t);
    EXPECT_EQ(t, ""); // the rows are what is saved
    // "Continue" saves matrix 0.
    p->RdBtnMatriceContinue->setChecked(true);
    Sauve(p);
    module->GetParamPmv(cartes, matrice);
    EXPECT_EQ(matrice, 0);
}

TEST_F(Page, ModuleWithoutPanelParametersGetsThemOnSave)
{
    // A configuration of its own, with no keypad and no anemometer.
    auto c = std::make_unique<TConfig_Etendu>(&map);
    TNbModules nb{};
    nb[NbMod_Tension] = 12;
    nb[NbMod_Morwen] = 1;
    nb[NbMod_Pmv] = 1;
    ASSERT_TRUE(c->CreeConfiguration(nb, 10));
    TModPui* m = c->ArchiHard->GetModPui("Modul_1");
    ASSERT_NE(m, nullptr);
    // A module read from a file that lacked them.
    delete m->GetObjetParamPmv();
    ASSERT_EQ(m->GetObjetParamPmv(), nullptr);
    // Construit and Sauve work on module, so it is pointed at this one.
    module = m;
    TFramePmv* p = Construit();
    EXPECT_EQ(p->EditChoixNbCarte->text(), QString::number(p->NbCartesDefaut));
    Sauve(p);
    ASSERT_NE(m->GetObjetParamPmv(), nullptr);
    EXPECT_EQ(m->GetObjetParamPmv()->GetNbMessPmv(), 128);
    EXPECT_EQ(m->GetObjetParamPmv()->GetNbCartes(), p->NbCartesDefaut);
}

TEST_F(Page, AliasEditsDropWhatTheModuleCannotStore)
{
    TFramePmv* p = Construit();
    QComboBox* c = p->findChild<QComboBox*>("ComboEnt1Mode");
    c->setCurrentIndex(c->findText(Pse(PowerStageEdit::LigneUtilisee)));
    emit c->activated(c->currentIndex());
    QLineEdit* alias = p->findChild<QLineEdit*>("AliasEntLog1");
    Tape(alias, QStringLiteral("aé~b"));
    // The alias keeps '~' but drops 'é'.
    EXPECT_EQ(alias->text(), QStringLiteral("a~b"));
    QLineEdit* message = p->Lignes->Texte(0, 1);
    // With cutting off, no width limit applies, so only the character filter acts: message texts
    // drop both 'é' and '~'.
    p->Lignes->SetCoupe(false);
    Tape(message, QStringLiteral("aé~b"));
    EXPECT_EQ(message->text(), QStringLiteral("ab"));
}

TEST_F(Page, AConfigurationTheEditorSavedClosesWithoutAQuestion)
{
    // As the editor writes a keypad: no picture on the Quarnel's pad keys but 0 and 3,
    // which the reader turns back into the model's "000".
    TModCde* quarnel = nullptr;
    // The keypad is searched under the names Modul_0 to Modul_6, stopping at the first match.
    for (int i = 0; i < 7 && quarnel == nullptr; ++i)
        quarnel = cfg->ArchiHard->GetModCde("Modul_" + std::to_string(i));
    ASSERT_NE(quarnel, nullptr);
    for (unsigned char k : {1, 2, 4, 5})
        if (TTouche* t = quarnel->GetTouche(k))
            t->SetImageFile(std::string());
    // The panel's stop output as the page saves it.
    module->GetSortie(3)->SetUsed();
    module->GetSortie(3)->SetMode(ModeCde);
    const QString qcf = dir.filePath(QStringLiteral("camion.qcf"));
    // A return value of 1 means the configuration file was written.
    ASSERT_EQ(cfg->SauveConfigQcf(qcf.toStdString()), 1);

    // The dialog opens the file named in FichierLigneCommande.
    TAPP_Dlg_Parametrage w;
    w.FichierLigneCommande = qcf;
    ASSERT_TRUE(w.InitParametrage(3));
    w.show();
    // "No" is queued in case a save question comes; the test expects the window to close with no
    // question asked, meaning the reloaded configuration counts as unchanged.
    prompt.answers = {PromptAnswer::No};
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(prompt.asked.empty());
}

} // namespace
