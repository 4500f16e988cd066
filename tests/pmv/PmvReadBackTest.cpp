// The message-panel tool's round trip through the keypad: messages saved with the keypad's
// image, written into the simulated keypad and read back into a new tool window, over
// pseudo-terminals; and a read-back of a keypad whose texts were left blank.
#include "App_Dlg_ExportConfig.h"
#include "App_dlg_pmv_mess.h"
#include "FinTransfert.h"
#include "Hwi_gestionhex.h"
#include "Pl_hexfile.h"
#include "PmvFixture.h"
#include "RestoreEnv.h"
#include "ShortTimeouts.h"
#include "Simulator.h"

#include <QDir>
#include <QRadioButton>
#include <QToolButton>

#include <array>
#include <map>
#include <optional>

namespace {

struct Ligne {
    QString mode;
    std::array<QString, 3> textes;
    TLignesPmv::Etat etat;
};

class RelecturePmv : public PmvTest {
protected:
    void SetUp() override
    {
        PmvTest::SetUp();
        ASSERT_TRUE(sim.Start()) << sim.Error();
        ports.emplace("QTRSETUP_PORTS");
        qputenv("QTRSETUP_PORTS", QByteArray::fromStdString(sim.PortList()));
    }
    void TearDown() override
    {
        ports.reset();
        sim.Stop();
        PmvTest::TearDown();
    }

    static std::vector<Ligne> Lignes(const TAPP_PMV_Mess& w)
    {
        std::vector<Ligne> v;
        for (int i = 0; i < TLignesPmv::NbMessages; ++i)
            v.push_back({w.Lignes->Mode(i)->currentText(),
                         {w.Lignes->Texte(i, 1)->text(), w.Lignes->Texte(i, 2)->text(), w.Lignes->Texte(i, 3)->text()},
                         w.Lignes->EtatMessage(i)});
        return v;
    }

    qtrsim::ModuleSimulator sim{1};
    ScopedLinkTimeouts rapides{ShortTimeouts()};
    std::optional<RestoreEnv> ports;
};

// A text of `longueur` characters the keypad can show (0x20 to 0x7D but "\"), spaces inside
// but not at either end, cut from its end until it is no wider than `colonnes`.
std::string TexteEssai(int graine, int longueur, int colonnes)
{
    std::string t;
    for (int j = 0; j < longueur; ++j) {
        char c = static_cast<char>(0x20 + (graine * 37 + j * 11) % 94);
        if (c == '\\' || ((j == 0 || j == longueur - 1) && c == ' '))
            c = static_cast<char>('A' + (graine + j) % 26);
        t += c;
    }
    while (t.size() > 1 && TLignesPmv::Largeur(QString::fromLatin1(t), false) > colonnes) {
        t.pop_back();
        if (t.back() == ' ')
            t.back() = 'x';
    }
    return t;
}

// 128 messages of every kind on a 12-card continuous panel (60 columns): empty, fixed,
// flashing, chained on two texts and chained on three, with texts of 1 to 16 characters.
std::vector<Message> MessagesEssai(std::vector<std::string>& stock)
{
    stock.reserve(3 * TLignesPmv::NbMessages);
    std::vector<Message> messages;
    auto texte = [&](int graine, int longueur) -> const char* {
        stock.push_back(TexteEssai(graine, longueur, 60));
        return stock.back().c_str();
    };
    for (int i = 0; i < TLignesPmv::NbMessages; ++i) {
        const int l = 1 + (i * 7) % 16;
        switch (i % 5) {
        case 0: messages.push_back({i, MessPmvFixe, "", "", ""}); break;
        case 1: messages.push_back({i, MessPmvFixe, texte(i, l), "", ""}); break;
        case 2: messages.push_back({i, MessPmvClignotant, texte(i, l), "", ""}); break;
        case 3: messages.push_back({i, MessPmvChainage, texte(i, l), texte(i + 1, 17 - l), ""}); break;
        default:
            messages.push_back({i, MessPmvChainage, texte(i, l), texte(i + 2, 1 + i % 16), texte(i + 3, 16)});
            break;
        }
    }
    // Sixteen characters fill a text's place with nothing behind; inner spaces stay.
    messages[1] = {1, MessPmvFixe, "!.,:;|'!.,:;|'!.", "", ""};
    messages[2] = {2, MessPmvClignotant, "A  B", "", ""};
    return messages;
}

TEST_F(RelecturePmv, MessagesWrittenToTheKeypadComeBackAsTheyWere)
{
    std::vector<std::string> stock;
    const std::vector<Message> messages = MessagesEssai(stock);
    const QString depart = FichierMessages(QStringLiteral("depart.qmf"), 12, 0, messages);

    // Saved as a message file with the keypad's image.
    TAPP_PMV_Mess avant;
    ASSERT_TRUE(avant.InitFenetre(0, 2));
    prompt.fileAnswers = {depart.toStdString()};
    avant.BtnLoadMessClick();
    ASSERT_TRUE(avant.MessagesCharges);
    ASSERT_FALSE(avant.TropLong);
    const std::vector<Ligne> ecrites = Lignes(avant);
    for (const Message& m : messages)
        ASSERT_EQ(ecrites[m.numero].textes[0].toStdString(), m.t1) << m.numero;
    std::map<TLignesPmv::Etat, int> etats;
    for (const Ligne& l : ecrites)
        ++etats[l.etat];
    // The rows show every judgement but too long (which offers no save).
    EXPECT_GT(etats[TLignesPmv::Etat::Cache], 0);
    EXPECT_GT(etats[TLignesPmv::Etat::Conforme], 0);
    EXPECT_GT(etats[TLignesPmv::Etat::NonConforme], 0);

    prompt.fileAnswers = {dir.filePath(QStringLiteral("panneau")).toStdString()};
    {
        PiloteModal export_({[](QWidget* w) {
            auto* d = qobject_cast<TAPP_Dlg_ExportConfig*>(w);
            ASSERT_NE(d, nullptr);
            d->BtnCreateFilesClick();
            if (d->isVisible())
                d->BtnCancelClick();
        }});
        avant.BtnSaveAsClick();
    }
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("panneau.qmf"))));
    const QStringList images = QDir(dir.path()).entryList({QStringLiteral("*.cfg")});
    ASSERT_EQ(images.size(), 1) << images.join(QLatin1Char(',')).toStdString();
    ASSERT_FALSE(avant.BtnExport->isHidden());

    // Written into the keypad.
    std::vector<QString> resultats;
    PiloteModal fermeture({FermeTransfert(&resultats), FermeTransfert(&resultats)});
    prompt.fileAnswers = {dir.filePath(images[0]).toStdString()};
    avant.BtnExportClick();
    ASSERT_EQ(resultats, std::vector<QString>{QStringLiteral("Programmation réalisée avec SUCCES")});

    // Read back into a new window.
    TAPP_PMV_Mess apres;
    ASSERT_TRUE(apres.InitFenetre(0, 2));
    apres.BtnImportClick();
    ASSERT_EQ(resultats.size(), 2u);
    EXPECT_EQ(resultats[1], QStringLiteral("Lecture réalisée avec SUCCES"));
    ASSERT_TRUE(apres.MessagesCharges) << (prompt.Messages().empty() ? "" : prompt.Messages()[0]);
    EXPECT_EQ(apres.EditChoixNbCarte->text(), QStringLiteral("12"));
    EXPECT_TRUE(apres.RdBtnMatriceContinue->isChecked());
    const std::vector<Ligne> relues = Lignes(apres);
    for (int i = 0; i < TLignesPmv::NbMessages; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(relues[i].mode, ecrites[i].mode);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(relues[i].textes[k], ecrites[i].textes[k]) << "text " << k + 1;
        EXPECT_EQ(relues[i].etat, ecrites[i].etat);
    }
    // No message too long: the read-back can be saved, under a name of its own.
    EXPECT_FALSE(apres.TropLong);
    EXPECT_FALSE(apres.BtnSaveAs->isHidden());
    EXPECT_TRUE(apres.BtnSave->isHidden());
}

TEST_F(RelecturePmv, BlankTextsOfAKeypadReadAsEmptyRows)
{
    // A keypad whose tables say "fixed" for every message but whose texts were left blank
    // (FF), but for message 0, "ARRET", and message 7, chained on three texts.
    auto adresse = [&](const char* nom) { return map.GetParamOrb(nom)->GetAdresse(); };
    const unsigned char fixe = map.GetParamOrb2("APP_Info_msg_fixe")->GetOctets()[0];
    const unsigned char troisTextes = map.GetParamOrb2("APP_Info_msg_defil_1_3")->GetOctets()[0];
    std::vector<std::uint8_t> info(4 * TLignesPmv::NbMessages, 0xFF);
    for (int m = 0; m < TLignesPmv::NbMessages; ++m)
        info[4 * m] = fixe;
    info[4 * 7] = troisTextes;
    sim.SetBytes(qtrsim::Memory::Panel, adresse("APP_Tableau_info_message_pmv_1"), info);
    sim.SetBytes(qtrsim::Memory::Panel, adresse("APP_INFO_NB_CAR_PMV"), {12});
    sim.SetBytes(qtrsim::Memory::Panel, adresse("APP_INFO_MATRICE_PMV_TYPE"), {0});
    sim.SetText(qtrsim::Memory::Panel, adresse("APP_Tableau_message_pmv_1"), "ARRET");
    sim.SetText(qtrsim::Memory::Panel, adresse("APP_Tableau_message_pmv_1") + 16 * 7, "Feu");
    sim.SetText(qtrsim::Memory::Panel, adresse("APP_Tableau_message_pmv_2") + 16 * 7, "arriere");
    sim.SetText(qtrsim::Memory::Panel, adresse("APP_Tableau_message_pmv_3") + 16 * 7, "ON");

    PiloteModal fermeture({FermeTransfert()});
    TAPP_PMV_Mess w;
    ASSERT_TRUE(w.InitFenetre(0, 2));
    w.BtnImportClick();
    ASSERT_TRUE(w.MessagesCharges) << (prompt.Messages().empty() ? "" : prompt.Messages()[0]);
    EXPECT_EQ(w.Lignes->Texte(0, 1)->text(), QStringLiteral("ARRET"));
    EXPECT_EQ(w.Lignes->EtatMessage(0), TLignesPmv::Etat::Conforme);
    EXPECT_EQ(w.Lignes->Mode(7)->currentText(), QStringLiteral("Chainé"));
    EXPECT_EQ(w.Lignes->Texte(7, 1)->text(), QStringLiteral("Feu"));
    EXPECT_EQ(w.Lignes->Texte(7, 2)->text(), QStringLiteral("arriere"));
    EXPECT_EQ(w.Lignes->Texte(7, 3)->text(), QStringLiteral("ON"));
    for (int i = 1; i < TLignesPmv::NbMessages; ++i) {
        if (i == 7)
            continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(w.Lignes->Mode(i)->currentText(), QStringLiteral("Fixe"));
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(w.Lignes->Texte(i, k)->text(), QString());
        EXPECT_EQ(w.Lignes->EtatMessage(i), TLignesPmv::Etat::Cache);
        EXPECT_TRUE(w.Lignes->Conformite(i)->isHidden());
    }
    EXPECT_FALSE(w.TropLong);
    EXPECT_FALSE(w.BtnSaveAs->isHidden());
}

// A message chained on three texts whose third text is all blanks: the keypad cannot tell
// that text from its fill, but the message's kind comes from its info byte, and the next
// export writes it as it was read.
TEST_F(RelecturePmv, AThreeTextChainWithABlankThirdTextStaysOneOnThreeTexts)
{
    auto adresse = [&](const char* nom) { return map.GetParamOrb(nom)->GetAdresse(); };
    auto octets = [&](const char* nom) {
        const TParamOrb_2* l = map.GetParamOrb2(nom);
        return std::vector<unsigned char>(l->GetOctets(), l->GetOctets() + l->GetNbOctets());
    };
    std::vector<std::uint8_t> info(4 * TLignesPmv::NbMessages, 0xFF);
    for (int m = 0; m < TLignesPmv::NbMessages; ++m)
        info[4 * m] = octets("APP_Info_msg_fixe")[0];
    info[4 * 7] = octets("APP_Info_msg_defil_1_3")[0];
    info[4 * 9] = octets("APP_Info_msg_defil_1_2")[0];
    sim.SetBytes(qtrsim::Memory::Panel, adresse("APP_Tableau_info_message_pmv_1"), info);
    sim.SetBytes(qtrsim::Memory::Panel, adresse("APP_INFO_NB_CAR_PMV"), {12});
    sim.SetBytes(qtrsim::Memory::Panel, adresse("APP_INFO_MATRICE_PMV_TYPE"), {0});
    const std::string blancs(16, ' ');
    const int t1 = adresse("APP_Tableau_message_pmv_1"), t2 = adresse("APP_Tableau_message_pmv_2"),
              t3 = adresse("APP_Tableau_message_pmv_3");
    sim.SetText(qtrsim::Memory::Panel, t1 + 16 * 7, "VOIE 1");
    sim.SetText(qtrsim::Memory::Panel, t2 + 16 * 7, "FERMEE");
    sim.SetText(qtrsim::Memory::Panel, t3 + 16 * 7, blancs);
    // A chain on two texts stays one on two, whatever its third place holds.
    sim.SetText(qtrsim::Memory::Panel, t1 + 16 * 9, "SORTIE");
    sim.SetText(qtrsim::Memory::Panel, t2 + 16 * 9, blancs);
    sim.SetText(qtrsim::Memory::Panel, t3 + 16 * 9, "RESTE");

    PiloteModal fermeture({FermeTransfert()});
    TAPP_PMV_Mess w;
    ASSERT_TRUE(w.InitFenetre(0, 2));
    w.BtnImportClick();
    ASSERT_TRUE(w.MessagesCharges) << (prompt.Messages().empty() ? "" : prompt.Messages()[0]);
    EXPECT_EQ(w.Lignes->Mode(7)->currentText(), QStringLiteral("Chainé"));
    EXPECT_EQ(w.Lignes->Texte(7, 1)->text(), QStringLiteral("VOIE 1"));
    EXPECT_EQ(w.Lignes->Texte(7, 2)->text(), QStringLiteral("FERMEE"));
    EXPECT_TRUE(w.Lignes->Texte(7, 3)->text().trimmed().isEmpty()) << w.Lignes->Texte(7, 3)->text().toStdString();
    EXPECT_EQ(w.Lignes->Mode(9)->currentText(), QStringLiteral("Chainé"));
    EXPECT_EQ(w.Lignes->Texte(9, 1)->text(), QStringLiteral("SORTIE"));
    EXPECT_EQ(w.Lignes->Texte(9, 3)->text(), QString());

    prompt.fileAnswers = {dir.filePath(QStringLiteral("relu")).toStdString()};
    {
        PiloteModal export_({[](QWidget* d) {
            auto* e = qobject_cast<TAPP_Dlg_ExportConfig*>(d);
            ASSERT_NE(e, nullptr);
            e->BtnCreateFilesClick();
            if (e->isVisible())
                e->BtnCancelClick();
        }});
        w.BtnSaveAsClick();
    }
    const QStringList images = QDir(dir.path()).entryList({QStringLiteral("*.cfg")});
    ASSERT_EQ(images.size(), 1) << images.join(QLatin1Char(',')).toStdString();
    TPL_HexFile image(nullptr);
    ASSERT_EQ(image.ChargeFichier(dir.filePath(images[0]).toStdString()), 0);
    // The kind's bytes at the message's place in an info table.
    auto genre = [&](const char* table, int m, const char* liste) {
        const auto debut = image.ImageProgramme.begin() + adresse(table) + 4 * m;
        return std::vector<unsigned char>(debut, debut + static_cast<long>(octets(liste).size()));
    };
    EXPECT_EQ(genre("APP_Tableau_info_message_pmv_1", 7, "APP_Info_msg_defil_1_3"), octets("APP_Info_msg_defil_1_3"));
    EXPECT_EQ(genre("APP_Tableau_info_message_pmv_2", 7, "APP_Info_msg_defil_2_3"), octets("APP_Info_msg_defil_2_3"));
    EXPECT_EQ(genre("APP_Tableau_info_message_pmv_3", 7, "APP_Info_msg_defil_3_3"), octets("APP_Info_msg_defil_3_3"));
    EXPECT_EQ(genre("APP_Tableau_info_message_pmv_1", 9, "APP_Info_msg_defil_1_2"), octets("APP_Info_msg_defil_1_2"));
    // The blank third text is written as blanks, as it was read.
    EXPECT_EQ(std::string(image.ImageProgramme.begin() + t3 + 16 * 7, image.ImageProgramme.begin() + t3 + 16 * 8),
              blancs);
}

} // namespace
