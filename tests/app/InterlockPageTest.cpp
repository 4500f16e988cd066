// The interlock binding page: its rows, pick lists, message choices, preview and what it
// writes back into the interlock.
#include "CmdsFixture.h"

#include "App_dlg_asservgenerique.h"
#include "OriginCheck.h"
#include "Pl_Asservissement.h"
#include "Pl_Config.h"
#include "Pl_Listes.h"

#include <QComboBox>
#include <QLabel>
#include <QMovie>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The system messages as the message editor creates them: number, name, text.
struct MessSysteme {
    int numero;
    const char* nom;
    const char* texte;
};
constexpr MessSysteme kSysteme[] = {
    {0, "Reference", "KORVANE         "},
    {1, "PC Connecte", "LIAISON PC ACTIVE "},
    {2, "Consigne", "CONSIGNE = xx,xC"},
    {3, "Arret system", "ARRET EN COURS  "},
    {4, "Menu OK ANUL", "VALIDATION ANNULATION "},
};

void AjouteMessage(TConfig_Etendu& config, int n, const std::string& nom, const std::string& texte)
{
    auto* m = Component::Create<TMess>(config.Messages, "Mess_" + std::to_string(n));
    ASSERT_NE(m, nullptr) << n;
    m->SetGenName(nom);
    m->SetUserName(nom);
    m->SetClassement(n);
    m->SetMessage(texte);
}

QStringList Textes(const QComboBox* c)
{
    QStringList t;
    for (int i = 0; i < c->count(); ++i)
        t << c->itemText(i);
    return t;
}

const QString kNonUtilisee = QStringLiteral("Non utilisée");

struct Page : CmdsFixture {
    std::unique_ptr<TConfig_Etendu> config;
    TListesElement listes;
    Component proprio;

    void SetUp() override
    {
        CmdsFixture::SetUp();
        config = ConfigQuatreModules();
        ASSERT_TRUE(listes.ChargeListes(ProgramPath("datas\\InOut.xml")));
        for (const MessSysteme& m : kSysteme)
            AjouteMessage(*config, m.numero, m.nom, m.texte);
    }

    // Loads a definition with the given CONTROLE lines and adds a copy to the configuration.
    TPl_Asservissement* Ajoute(const QByteArray& controle)
    {
        const QString f = Dossier() + QStringLiteral("def.ass");
        Ecrit(f, "[INFO_CONTROLE]\r\nIdentifiant=0A01\r\nDate de cr\xe9" "ation=1\r\nHeure de cr\xe9" "ation=2\r\n"
                 "Cr\xe9" "ateur=3\r\nVersion=4\r\n[DESCRIPTION]\r\nFrench=Une description\r\n"
                 "[CONTROLE]\r\n" + controle);
        TOriginCheck origine;
        EXPECT_TRUE(origine.Lock_KorvaneFile(f.toStdString()));
        auto* modele = Component::Create<TPl_Asservissement>(&proprio, "");
        EXPECT_TRUE(modele->ChargeFichierAss(f.toStdString(), 0));
        return config->AjouteAsservissement(modele);
    }

    std::unique_ptr<TAsserGenerique> Affiche(TPl_Asservissement* a, int langue = 0)
    {
        auto page = std::make_unique<TAsserGenerique>();
        page->InitTextes(langue, config.get(), &listes);
        page->AfficheAsservissement(a);
        return page;
    }

    static QComboBox* Combo(TAsserGenerique& p, const char* nom) { return p.findChild<QComboBox*>(nom); }
};

const QByteArray kTroisDeuxUn = "Int_0=0001\r\nInt_1=0001\r\nInt_2=0001\r\nOut_0=0003\r\nOut_1=0003\r\nMess_0=\r\n"
                                "Equation_0=Int_0;Out_0;Mess_0\r\nInit_Equation_0=1;2;3;4;5\r\n";

TEST_F(Page, RowsListsAndWhatIsSaved)
{
    TPl_Asservissement* a = Ajoute(kTroisDeuxUn);
    ASSERT_NE(a, nullptr);
    auto page = Affiche(a);
    EXPECT_EQ(page->size(), QSize(765, 668));

    struct Ligne {
        const char* boite;
        const char* label;
        const char* texte;
        const char* combo;
        QRect place;
    };
    const Ligne lignes[] = {
        {"ScrollBoxIn", "I_0", "I.0", "COMBO_I_0", QRect(25, 5, 140, 21)},
        {"ScrollBoxIn", "I_1", "I.1", "COMBO_I_1", QRect(25, 30, 140, 21)},
        {"ScrollBoxIn", "I_2", "I.2", "COMBO_I_2", QRect(25, 55, 140, 21)},
        {"ScrollBoxOut", "O_0", "O.0", "COMBO_O_0", QRect(25, 5, 140, 21)},
        {"ScrollBoxOut", "O_1", "O.1", "COMBO_O_1", QRect(25, 30, 140, 21)},
        {"ScrollBoxMess", "M_0", "M.0", "COMBO_M_0", QRect(25, 5, 160, 21)},
    };
    for (const Ligne& l : lignes) {
        auto* boite = page->findChild<QWidget*>(l.boite);
        ASSERT_NE(boite, nullptr) << l.boite;
        auto* label = boite->findChild<QLabel*>(l.label);
        ASSERT_NE(label, nullptr) << l.label;
        EXPECT_EQ(label->text(), QString::fromLatin1(l.texte));
        auto* combo = boite->findChild<QComboBox*>(l.combo);
        ASSERT_NE(combo, nullptr) << l.combo;
        EXPECT_EQ(combo->geometry(), l.place) << l.combo;
        EXPECT_FALSE(combo->isEditable());
    }
    EXPECT_EQ(page->findChildren<QComboBox*>().size(), 6);

    // Only messages of at most 16 characters are offered.
    QComboBox* m0 = Combo(*page, "COMBO_M_0");
    EXPECT_EQ(Textes(m0), (QStringList{kNonUtilisee, QStringLiteral("Reference"), QStringLiteral("Consigne"),
                                       QStringLiteral("Arret system")}));
    EXPECT_EQ(m0->currentIndex(), 0);

    // An input of the list is chosen and saved, then shown again by a fresh page.
    QComboBox* i0 = Combo(*page, "COMBO_I_0");
    ASSERT_GT(i0->count(), 1) << "the configuration offers digital inputs";
    EXPECT_EQ(i0->itemText(0), kNonUtilisee);
    EXPECT_EQ(i0->currentIndex(), 0);
    i0->setCurrentIndex(1);
    m0->setCurrentIndex(m0->findText(QStringLiteral("Consigne")));
    page->SauveAsservissement(a);
    const TAssInOut* b = a->GetAssInOut(1, 0);
    EXPECT_NE(b->GetModule(), 255);
    EXPECT_EQ(a->GetAssMess(0)->GetMess(), 2);
    const unsigned char module = b->GetModule(), position = b->GetPosition();

    auto encore = Affiche(a);
    EXPECT_EQ(Combo(*encore, "COMBO_I_0")->currentIndex(), 1);
    EXPECT_EQ(Combo(*encore, "COMBO_M_0")->currentText(), QStringLiteral("Consigne"));
    encore->SauveAsservissement(a);
    EXPECT_EQ(b->GetModule(), module) << "saved unchanged";
    EXPECT_EQ(b->GetPosition(), position);

    // "Non utilisée" for I.0, "Consigne" for M.0: what the configuration file keeps.
    Combo(*encore, "COMBO_I_0")->setCurrentIndex(0);
    encore->SauveAsservissement(a);
    const QString qcf = Dossier() + QStringLiteral("truck.qcf");
    ASSERT_EQ(config->SauveConfigQcf(qcf.toStdString()), 1);
    const QByteArray xml = Lit(qcf);
    EXPECT_TRUE(xml.contains(R"(<Entree Num="0" Module="FF" Position="FF"/>)")) << xml.constData();
    EXPECT_TRUE(xml.contains(R"(<Message Num="0" Mess="02"/>)")) << xml.constData();
}

// Messages are kept by number: two messages of one name never swap a binding.
TEST_F(Page, MessageBindingsAreKeptByNumber)
{
    AjouteMessage(*config, 5, "Alarme", "ALARME PORTE    ");
    AjouteMessage(*config, 6, "Alarme", "ALARME TOIT     ");
    AjouteMessage(*config, 7, "Long", "UN TEXTE DE VINGT CA");
    TPl_Asservissement* a = Ajoute(kTroisDeuxUn);
    ASSERT_NE(a, nullptr);

    struct Cas {
        int lie;         // the binding's message before the page shows it
        int index;       // the entry the page selects
        int sauve;       // what saving unchanged writes
    };
    const Cas cas[] = {
        {6, 5, 6},     // Non utilisée, Reference, Consigne, Arret system, Alarme (5), Alarme (6)
        {5, 4, 5},
        {255, 0, 255},
        {9, 0, 255},   // no such message
        {7, 0, 255},   // too long to be offered
        {1, 0, 255},   // "PC Connecte": 18 characters
    };
    for (const Cas& c : cas) {
        a->GetAssMess(0)->SetMess(c.lie);
        auto page = Affiche(a);
        QComboBox* m0 = Combo(*page, "COMBO_M_0");
        EXPECT_EQ(m0->count(), 6);
        EXPECT_EQ(m0->currentIndex(), c.index) << c.lie;
        page->SauveAsservissement(a);
        EXPECT_EQ(a->GetAssMess(0)->GetMess(), c.sauve) << c.lie;
    }

    // Choosing the second "Alarme" writes its own number.
    a->GetAssMess(0)->SetMess(255);
    auto page = Affiche(a);
    Combo(*page, "COMBO_M_0")->setCurrentIndex(5);
    page->SauveAsservissement(a);
    EXPECT_EQ(a->GetAssMess(0)->GetMess(), 6);

    // A message deleted after the lists were filled is no binding any more.
    Combo(*page, "COMBO_M_0")->setCurrentIndex(4);
    config->Messages->DeleteChild(config->Messages->GetMess(5));
    page->SauveAsservissement(a);
    EXPECT_EQ(a->GetAssMess(0)->GetMess(), 255);
}

TEST_F(Page, AMissingSelectionListOffersOnlyNonUtilisee)
{
    TPl_Asservissement* a = Ajoute("Int_0=7777\r\nEquation_0=Int_0\r\nInit_Equation_0=1;2\r\n");
    ASSERT_NE(a, nullptr);
    a->GetAssInOut(1, 0)->SetModule(2);
    a->GetAssInOut(1, 0)->SetPosition(3);
    auto page = Affiche(a);
    QComboBox* i0 = Combo(*page, "COMBO_I_0");
    EXPECT_EQ(Textes(i0), QStringList{kNonUtilisee});
    EXPECT_EQ(i0->currentIndex(), 0);
    page->SauveAsservissement(a);
    EXPECT_EQ(a->GetAssInOut(1, 0)->GetModule(), 255);
    EXPECT_EQ(a->GetAssInOut(1, 0)->GetPosition(), 255);
}

// An interlock read from a file may lack a binding number: rows follow the numbers made.
TEST_F(Page, RowsFollowTheBindingNumbersThatExist)
{
    auto* a = Component::Create<TPl_Asservissement>(config.get(), "ASSERV_0");
    a->AjouteAssInOut(1, 0, 1, 255, 255);
    a->AjouteAssInOut(1, 2, 1, 255, 255);
    a->NbEntrees = 3;
    a->AjouteAssMess(1, 255);
    a->NbMessages = 2;
    auto page = Affiche(a);
    EXPECT_NE(Combo(*page, "COMBO_I_0"), nullptr);
    EXPECT_EQ(Combo(*page, "COMBO_I_1"), nullptr);
    EXPECT_EQ(Combo(*page, "COMBO_M_0"), nullptr);
    QComboBox* i2 = Combo(*page, "COMBO_I_2");
    ASSERT_NE(i2, nullptr);
    EXPECT_EQ(i2->y(), 55);
    ASSERT_GT(i2->count(), 1);
    i2->setCurrentIndex(1);
    Combo(*page, "COMBO_M_1")->setCurrentIndex(1);
    page->SauveAsservissement(a);
    EXPECT_NE(a->GetAssInOut(1, 2)->GetModule(), 255);
    EXPECT_EQ(a->GetAssMess(1)->GetMess(), 0);
}

// Pages refilled in turn share one expansion of the lists, and a list already showing its
// entries is left as it is: whatever the configuration did meanwhile, each page then shows
// what a page built afresh shows, and saves the binding its list shows.
TEST_F(Page, ARefilledPageShowsWhatAFreshPageShows)
{
    TPl_Asservissement* a = Ajoute(kTroisDeuxUn);
    TPl_Asservissement* b = Ajoute(kTroisDeuxUn);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // a's input 0 on the first input a power module offers, b's on the next one of that module.
    for (int i = 0; i < TArchiHard::NbModPui; ++i)
        if (TModPui* m = config->ArchiHard->GetModPui("Modul_" + std::to_string(i)))
            for (int p = 0; p < TModPui::MaxEntrees; ++p)
                if (TEntreeLogique* e = m->GetEntLog(static_cast<unsigned char>(p)))
                    e->SetUsed();
    const std::vector<TChoixOffert> offerts
        = TListe::ChoixOfferts(listes.GetListeParId(a->GetAssInOut(1, 0)->GetIdListe()), config.get());
    auto surModule = [&](auto debut, unsigned char id) {
        return std::find_if(debut, offerts.end(), [&](const TChoixOffert& e) {
            return config->ArchiHard->GetModPui("Modul_" + std::to_string(e.idModule)) != nullptr
                   && (id == 255 || e.idModule == id);
        });
    };
    const auto premier = surModule(offerts.begin(), 255);
    ASSERT_NE(premier, offerts.end());
    const auto second = surModule(premier + 1, premier->idModule);
    ASSERT_NE(second, offerts.end());
    for (auto [x, e] : {std::pair{a, premier}, std::pair{b, second}}) {
        x->GetAssInOut(1, 0)->SetModule(e->idModule);
        x->GetAssInOut(1, 0)->SetPosition(e->position);
    }
    auto pa = Affiche(a);
    auto pb = Affiche(b);

    auto commeNeuves = [&](const char* etape) {
        SCOPED_TRACE(etape);
        TOffresPages offres(config.get(), &listes);
        for (auto [page, x] : {std::pair{pa.get(), a}, std::pair{pb.get(), b}}) {
            page->ChargeChoix(&offres);
            auto neuve = Affiche(x);
            for (const char* nom : {"COMBO_I_0", "COMBO_I_1", "COMBO_I_2", "COMBO_O_0", "COMBO_O_1", "COMBO_M_0"}) {
                EXPECT_EQ(Textes(Combo(*page, nom)), Textes(Combo(*neuve, nom))) << nom;
                EXPECT_EQ(Combo(*page, nom)->currentIndex(), Combo(*neuve, nom)->currentIndex()) << nom;
            }
        }
    };
    // A choice left unsaved goes back to the binding.
    Combo(*pa, "COMBO_I_0")->setCurrentIndex(0);
    Combo(*pb, "COMBO_M_0")->setCurrentIndex(2);
    commeNeuves("nothing changed");
    // a's input goes out of use, its module is renamed, a message is added.
    TModPui* module = config->ArchiHard->GetModPui("Modul_" + std::to_string(premier->idModule));
    module->GetEntLog(premier->position)->ClrUsed();
    module->SetUserName("Pompe");
    AjouteMessage(*config, 5, "Alarme", "ALARME PORTE    ");
    commeNeuves("the configuration changed");
    EXPECT_EQ(Combo(*pa, "COMBO_I_0")->currentText(), kNonUtilisee);
    EXPECT_TRUE(Combo(*pb, "COMBO_I_0")->currentText().endsWith(QStringLiteral("/Pompe")));
    EXPECT_EQ(Combo(*pb, "COMBO_M_0")->findText(QStringLiteral("Alarme")), 4);

    pa->SauveAsservissement(a);
    pb->SauveAsservissement(b);
    EXPECT_EQ(a->GetAssInOut(1, 0)->GetModule(), 255);
    EXPECT_EQ(a->GetAssInOut(1, 0)->GetPosition(), 255);
    EXPECT_EQ(b->GetAssInOut(1, 0)->GetModule(), second->idModule);
    EXPECT_EQ(b->GetAssInOut(1, 0)->GetPosition(), second->position);
}

TEST_F(Page, PreviewAndTextsFollowTheLanguage)
{
    TPl_Asservissement* a = Ajoute(kTroisDeuxUn);
    ASSERT_NE(a, nullptr);
    for (int langue = 0; langue < 5; ++langue) {
        auto page = Affiche(a, langue);
        page->show();
        EXPECT_EQ(page->LblNoGifFile->text(), langue == 0 ? QStringLiteral("Aucune image n'est associée à ce contrôle")
                                                          : QStringLiteral("Pas d'image associée"));
        EXPECT_TRUE(page->LblNoGifFile->isVisible());
        EXPECT_EQ(page->LblNoGifFile->geometry(), QRect(222, 45, 306, 76));
        EXPECT_EQ(page->GifAnimation->geometry(), QRect(193, 40, 371, 382));
        ASSERT_NE(page->GifAnimation->movie(), nullptr);
        EXPECT_EQ(page->GifAnimation->movie()->state(), QMovie::Running);
        page->hide();
        EXPECT_EQ(page->GifAnimation->movie()->state(), QMovie::NotRunning) << "a hidden page is still";
        EXPECT_EQ(page->findChild<QLabel*>("TxtDescGraphique")->text(), QStringLiteral("Représentation graphique"));
        EXPECT_EQ(page->findChild<QLabel*>("AssDescription")->text(), QStringLiteral("Une description"));
        EXPECT_EQ(Combo(*page, "COMBO_O_0")->itemText(0), kNonUtilisee);
    }
}

} // namespace
