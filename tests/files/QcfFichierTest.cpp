// Configuration (.qcf) and message-panel (.qmf) files: layout, stream, round trips, and the
// loads and saves that must fail without losing anything.
#include "Hwi_gestionhex.h"
#include "Hwi_gestionqcf.h"
#include "Hostile.h"
#include "Pl_Asservissement.h"
#include "Pl_Config.h"
#include "ProgramFolder.h"
#include "Prompt.h"
#include "WriteLimit.h"
#include "XmlSeal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Reads a whole file in binary mode. A missing file gives an empty string.
std::string Lit(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Ecrit(const fs::path& p, const std::string& texte)
{
    // The unnamed stream closes at the end of the statement, so the file is complete when this
    // returns.
    std::ofstream(p, std::ios::binary) << texte;
}

// A text as libxml2 writes it in an attribute.
std::string Echappe(const std::string& texte)
{
    // Escapes the four characters &, <, > and ", so the stream can be searched for inside its
    // attribute. An apostrophe is left as it is.
    std::string r;
    for (char c : texte) {
        switch (c) {
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '&': r += "&amp;"; break;
        case '"': r += "&quot;"; break;
        default: r += c;
        }
    }
    return r;
}

// The seal and the stream's seal field aside.
std::string SansSceau(std::string texte)
{
    // Blanks the number of the file's seal element, so two saves of one model compare equal even
    // when their seals differ.
    texte = std::regex_replace(texte, std::regex("<KorvaneLock Value=\"[0-9]+\"/>"), "<KorvaneLock/>");
    // Cuts the seal field at the end of the stream: H0, two hex digits and a run of decimal digits
    // just before the attribute closes.
    return std::regex_replace(texte, std::regex("H0[0-9A-F]{2}[0-9]+\"/>"), "H\"/>");
}

// Gives every test an empty folder and a parameter map loaded from the program's datas folder.
// Every configuration from Nouvelle points at map_, which lives as long as the test.
class QcfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::temp_directory_path() / ("qtrqcf-" + std::to_string(::getpid()) + "-"
            + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // If the shipped map cannot be loaded, SetUp stops and the test fails before its body
        // runs.
        ASSERT_TRUE(map_.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Chemin(const char* nom) const { return (dir_ / nom).string(); }
    int NombreFichiers() const
    {
        int n = 0;
        for ([[maybe_unused]] auto& e : fs::directory_iterator(dir_))
            ++n;
        return n;
    }

    std::unique_ptr<TConfig_Etendu> Nouvelle() { return std::make_unique<TConfig_Etendu>(&map_); }

    // Edits a saved file and seals it again, as if the program had written it that way.
    static void Modifie(const std::string& chemin, const std::string& de, const std::string& vers)
    {
        std::string texte = Lit(chemin);
        const auto at = texte.find(de);
        ASSERT_NE(at, std::string::npos) << de;
        texte.replace(at, de.size(), vers);
        Ecrit(chemin, texte);
        ASSERT_EQ(TGestionSignXml().Lock_XML_KorvaneFile(chemin), 1);
    }

    // Loads into a new configuration and returns the status. In these tests 255 means the file
    // loaded. The caller may take the configuration through sortie.
    int Charge(const std::string& chemin, std::unique_ptr<TConfig_Etendu>* sortie = nullptr)
    {
        auto c = Nouvelle();
        const int statut = TGestionQcf().ChargeConfigQcf(c.get(), chemin);
        if (sortie)
            *sortie = std::move(c);
        return statut;
    }

    // A configuration touching every element of the file.
    std::unique_ptr<TConfig_Etendu> Complete()
    {
        auto c = Nouvelle();
        c->SetDescription("Essai");
        c->SetGenerateur("123456");
        // The half day of this day number shows as 12:00:00 in the saved file.
        c->SetDate(45323.5);
        c->SetTensionAlim("24V");
        TArchiHard* archi = c->ArchiHard;

        auto* p = Component::Create<TModPui>(archi, "Modul_0");
        // Numbers are saved as hex digits: type 18 appears as "12" in the file.
        p->SetTypeModul(18);
        p->SetGenericName("Bloc_0");
        p->SetUserName("Maitre");
        p->SetIdentifiant(0);
        p->SetAdresseI2C(0x20);
        p->SetTypeHW(1);
        auto* el = CreeEntLog({p, 0, 1, "E1"});
        el->SetUsed();
        auto* ea = CreeEntAnalog({p, 0, 2, "A1"});
        ea->SetUsed();
        ea->SetUserLabel("Temp");
        auto* s4 = CreeSortie({p, 0, 3, "S4"});
        s4->SetUsed();
        s4->SetMode(3);
        s4->SetCligno(2);
        s4->SetClignoInv();
        s4->SetJN();
        auto* s5 = CreeSortie({p, 1, 4, "S5"});
        s5->SetMode(0);
        // The file is expected to keep only the low byte of each base time: 300 (0x12C) is written
        // 002C and 0x1234 is written 0034.
        p->SetClignotement(300, 5, 6, 0x1234, 7, 8);
        p->SetModeNuit(8, 4);
        TDefilement* d = p->AjouteDefilement(3);
        d->AjouteEtape(0, "101010101010101010101010", 300);
        // 65535 is the largest step timing. A later test expects 65536 to be refused.
        d->AjouteEtape(1, "010101010101010101010101", 65535);
        TTonalite* t = p->AjouteTonaliteId(5, 0xFF);
        t->AjouteSeqTonal(0, 1, 2, 0x1F40, 100);
        t->AjouteSeqTonal(1, 2, 3, 0x0FA0, 200);
        TTonalite* lib = p->AjouteTonaliteId(6, 7);
        lib->AjouteSeqTonal(0, 0, 0, 1, 1); // a library tone travels without its steps
        p->SetZandorTones(1, 2, 3);
        p->SetRatioMPower(0x64, 0x1E);
        p->SetTonesLevel(1, 10, 11);
        p->SetTonesLevel(2, 20, 21);
        p->SetTonesLevel(3, 30, 31);
        p->SetParamPmv(4, 2);
        p->GetObjetParamPmv()->AjouteMessPmv(0, 1, "BONJOUR", "", "NULL");
        p->GetObjetParamPmv()->AjouteMessPmv(1, 2, "A", "B", "C");

        auto* k = Component::Create<TModCde>(archi, "Modul_5");
        k->SetTypeModul(5);
        k->SetGenericName("Quarnel_5");
        k->SetIdentifiant(5);
        k->SetAdresseI2C(0x40);
        k->SetBarGraph();
        k->SetTypeHW(2);
        auto* touche = CreeTouche({k, 0, 1, "T1"});
        touche->SetImageFile("fleche.trm");
        CreeEntLog({k, 0, 7, "K1"});
        CreeEntAnalog({k, 0, 8, "KA"});
        CreeVoyant({k, 0, 1, "Led_T1"});
        auto* b = Component::Create<TMessBlc>(k, "MessBlc_0");
        b->SetNumMess(2);
        // 70000 is 0x11170. Only the low 16 bits survive, so the file shows "1170" and the reload
        // gives 0x1170.
        b->SetCoefMultiplicateur(70000);
        b->SetCoefResolution(10);
        b->SetCoefOffset(0);
        b->SetSeparateur(",");
        k->SetParamQuarnel(0x80);

        auto* m = Component::Create<TModInt>(archi, "ModInt_10");
        m->SetTypeModul(31);
        m->SetGenericName("Int_Anemo");
        m->SetIdentifiant(10);
        // Val[i] = 3i, so the last value, Val_19, is 57, written "39" in hex.
        for (int i = 0; i < TModInt::NbVal; ++i)
            m->Val[i] = static_cast<unsigned char>(i * 3);

        auto* a = Component::Create<TPl_Asservissement>(c.get(), "ASSERV_0");
        // Only the low 16 bits of 0x12345 are kept: the file shows Id="2345", and the reload gives
        // 0x2345.
        a->Identifiant = 0x12345;
        a->SetUserName("Feux");
        a->AjouteAssInOut(1, 0, 0x10, 0, 1);
        a->AjouteAssInOut(1, 1, 0x10, 5, 7);
        // The counts are set by hand after the entries are added, and the reload is expected to
        // give the same counts back.
        a->NbEntrees = 2;
        a->AjouteAssInOut(0, 0, 0x20, 0, 3);
        a->NbSorties = 1;
        a->AjouteAssMess(0, 4);
        a->NbMessages = 1;

        c->Parameters->SetNbReinjection(3);
        c->Parameters->SetNbChargeOuverte(5);
        c->Parameters->SetNbCourtCircuit(5);
        c->Parameters->SetTempoVeille(3000);
        c->Parameters->SetTempoArret(6000);
        c->Parameters->SetTimeOutLockArret(100);

        auto* mess = Component::Create<TMess>(c->Messages, "Mess_2");
        mess->SetUserName("Alarme");
        mess->SetGenName("Mess_2");
        // 0xE9 is an 8-bit character. It has to pass through the file's iso-8859-15 encoding
        // unchanged.
        mess->SetMessage("D\xE9" "faut");
        return c;
    }

    fs::path dir_;
    TGestionParam map_;
};

} // namespace

TEST_F(QcfTest, OutputAndAnalogInputInStreamAndFile)
{
    auto c = Complete();
    const std::string chemin = Chemin("essai.qcf");
    ASSERT_EQ(TGestionQcf().SauveConfigQcf(c.get(), chemin), 1);
    // The stream is rebuilt during the save and can be read from DataE2prom afterwards.
    const std::string flux = c->DataE2prom->GetData();
    EXPECT_NE(flux.find("9002S4102032011300401360105013701180109011"), std::string::npos) << flux;
    EXPECT_NE(flux.find("8002A1102023011204Temp"), std::string::npos) << flux;
    char prefixe[5];
    // The first four characters hold the stream's own length in upper-case hex, and AB follows
    // them.
    std::snprintf(prefixe, sizeof prefixe, "%04X", static_cast<unsigned>(flux.size()));
    EXPECT_EQ(flux.substr(0, 4), prefixe);
    EXPECT_EQ(flux.substr(4, 2), "AB");
    const std::string texte = Lit(chemin);
    EXPECT_NE(texte.find("<Sortie GenericLabel=\"S4\" Position=\"03\" Used=\"Yes\" UserLabel=\"\" Mode=\"Def\" "
                         "MaintVeille=\"No\" Cligno=\"S1\" ClignoInv=\"Yes\" Chouv=\"No\" JN=\"Yes\"/>"),
              std::string::npos) << texte;
    // rfind at position 0 checks that the file starts with the declaration, then the root, then
    // the general information.
    EXPECT_EQ(texte.rfind("<?xml version=\"1.0\" encoding=\"iso-8859-15\"?>\n<Config>\n  <InfoGenerales", 0), 0u);
    // The stream is the file's last element and equals the model's.
    EXPECT_NE(texte.find("<DataEncrypt Value=\"" + Echappe(flux) + "\"/>\n</Config>"), std::string::npos);
    EXPECT_TRUE(TGestionSignXml().Is_XML_KorvaneFile(chemin));
    // Only the saved file remains in the folder, so no temporary file was left behind.
    EXPECT_EQ(NombreFichiers(), 1);
}

TEST_F(QcfTest, LayoutOfModulesAndValueForms)
{
    auto c = Complete();
    const std::string chemin = Chemin("essai.qcf");
    ASSERT_EQ(TGestionQcf().SauveConfigQcf(c.get(), chemin), 1);
    const std::string texte = Lit(chemin);
    const char* attendus[] = {
        "<InfoGenerales Description=\"Essai\" Generateur=\"123456\" Date=\"01/02/2024 12:00:00\"/>",
        "<Archi_Hardware TensionAlim=\"24V\">",
        "<Module_BP TypeModul=\"12\" GenericName=\"Bloc_0\" UserName=\"Maitre\" Identifiant=\"00\" Adresse_I2C=\"20\" Type_HW=\"01\">",
        "<Sortie GenericLabel=\"S5\" Position=\"04\" Used=\"No\" UserLabel=\"\" Mode=\"Perm\"",
        "<Clignotement S0_Tb=\"002C\" S0_TOn=\"05\" S0_TOff=\"06\" S1_Tb=\"0034\" S1_TOn=\"07\" S1_TOff=\"08\"/>",
        "<Step Num=\"1\" Sequence=\"010101010101010101010101\" Timing=\"65535\"/>",
        "<StepTonal Num=\"0\" Signal=\"Type_2\" Traitement=\"Increment\" Freq=\"1F40\" Timing=\"0064\"/>",
        "<Tonalite Position=\"06\" Id=\"07\"/>",
        "<Tones_Level J1=\"0A\" N1=\"0B\" J2=\"14\" N2=\"15\" J3=\"1E\" N3=\"1F\"/>",
        "<Param NbCartes=\"04\" Matrice=\"Discontinue\">",
        "<Message Num=\"00\" Type=\"Clignotant\" Text_1=\"BONJOUR\" Text_2=\"\" Text_3=\"NULL\"/>",
        "<Module_CD TypeModul=\"05\" GenericName=\"Quarnel_5\" UserName=\"\" Identifiant=\"05\" BarGraph=\"Yes\" Type_HW=\"02\" Adresse_I2C=\"40\">",
        "<Touche GenericLabel=\"T1\" Position=\"01\" ImageFile=\"fleche.trm\" UserLabel=\"\"/>",
        "<MessBlc_Indic SEQ=\"01\" NumMess=\"02\" Module_ID=\"FF\" Position_ID=\"FF\" CoefMultiplicateur=\"1170\"",
        "<Voyant_RetroEclairage Value=\"80\"/>",
        "<Module_Int TypeModul=\"1F\" GenericName=\"Int_Anemo\" UserName=\"\" Identifiant=\"0A\">",
        "Val_19=\"39\"/>",
        "<Asservissement Classement=\"0\" Id=\"2345\" UserName=\"Feux\">",
        "<Entree Num=\"1\" Module=\"05\" Position=\"07\"/>",
        "<Sortie Num=\"0\" Module=\"00\" Position=\"03\"/>",
        "<Message Num=\"0\" Mess=\"04\"/>",
        "<Nb_Reinjection Value=\"03\"/>",
        "<TimeOut_LockArret Value=\"0064\"/>",
        "<Message_systeme Classement=\"2\" UserName=\"Alarme\" GenName=\"Mess_2\" Message=\"D\xE9" "faut\"/>",
        "<KorvaneLock Value=\"",
        "<DataEncrypt Value=\""};
    // Each piece is searched for from the place where the previous piece was found, so the pieces
    // must appear in this order.
    std::size_t pos = 0;
    for (const char* a : attendus) {
        const auto trouve = texte.find(a, pos);
        ASSERT_NE(trouve, std::string::npos) << a << "\n" << texte;
        // pos moves to the start of the match, not past it, so the next piece may begin inside the
        // current one.
        pos = trouve;
    }
    // The library tone 6 was given one step, but no step of it reaches the file.
    EXPECT_EQ(texte.find("Num=\"0\" Signal=\"Type_1\""), std::string::npos); // library tone: no steps
}

TEST_F(QcfTest, SaveReloadSaveGivesTheSameFile)
{
    auto c = Complete();
    const std::string premier = Chemin("premier.qcf"), second = Chemin("second.qcf");
    ASSERT_EQ(c->SauveConfigQcf(premier), 1);
    std::unique_ptr<TConfig_Etendu> relu;
    ASSERT_EQ(Charge(premier, &relu), 255);
    // A load leaves the stream empty, because each save builds it again.
    EXPECT_EQ(relu->DataE2prom->GetData(), ""); // made again at each save
    ASSERT_EQ(relu->SauveConfigQcf(second), 1);
    // With the seals blanked, a reloaded configuration saves to the same bytes as the original.
    EXPECT_EQ(SansSceau(Lit(premier)), SansSceau(Lit(second)));

    // What came back, beyond the file's words.
    TModPui* p = relu->ArchiHard->GetModPui("Modul_0");
    ASSERT_NE(p, nullptr);
    // The model value 0 was saved as "Perm", which reads back as 2. The file text stays the same
    // even though the model value changes.
    EXPECT_EQ(p->GetSortie(4)->GetMode(), 2);               // Mode 0 saved "Perm"
    EXPECT_EQ(p->GetObjetParamPmv()->GetMatrice(), 1);      // Matrice 2 saved "Discontinue"
    EXPECT_EQ(p->GetTonalite(5)->GetNbSeqTonal(), 2);
    // The library tone comes back without steps, as it was saved.
    EXPECT_EQ(p->GetTonalite(6)->GetNbSeqTonal(), 0);
    EXPECT_EQ(p->GetDefilement(3)->GetEtape(1)->GetTiming(), 65535);
    std::string t3;
    p->GetObjetParamPmv()->GetMessPmv(0)->GetTexte(3, t3);
    EXPECT_EQ(t3, "NULL");
    TModCde* k = relu->ArchiHard->GetModCde("Modul_5");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GetMessBlc(0)->GetCoefMultiplicateur(), 0x1170);
    EXPECT_EQ(k->GetTouche(1)->GetImageFile(), "fleche.trm");
    EXPECT_EQ(relu->ArchiHard->GetModInt("ModInt_10")->Val[19], 57);
    TPl_Asservissement* a = relu->GetAsservissement(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Identifiant, 0x2345u);
    EXPECT_EQ(a->NbEntrees, 2);
    EXPECT_EQ(a->NbSorties, 1);
    EXPECT_EQ(a->NbMessages, 1);
    EXPECT_EQ(a->GetAssInOut(1, 1)->GetModule(), 5);
    EXPECT_EQ(relu->Messages->GetMess(2)->GetMessage(), "D\xE9" "faut");
    EXPECT_DOUBLE_EQ(relu->GetDate(), 45323.5);
    std::string p1, p2, p3, p4;
    // User codes are never written to a .qcf, so the reload takes them from the shipped map.
    relu->Parameters->GetUserPass(p1, p2, p3, p4); // never in a .qcf: from the map
    EXPECT_EQ(p1 + p2 + p3 + p4, "1234");
}

TEST_F(QcfTest, RebuildOfTheStoredStreamLoadsIntoTheSameConfiguration)
{
    RecordingPrompt prompt;
    ScopedPrompt garde(&prompt);
    auto c = Complete();
    const std::string original = Chemin("original.qcf"), relu = Chemin("relu.qcf");
    ASSERT_EQ(c->SauveConfigQcf(original), 1);
    const std::string flux = c->DataE2prom->GetData();
    // The rebuild takes the stream without its four-character length prefix. If it fails, the
    // first recorded prompt message is shown.
    ASSERT_EQ(c->ReconstruitConfigQcf(relu, flux.data() + 4, static_cast<int>(flux.size() - 4)), 1)
        << (prompt.Messages().empty() ? "" : prompt.Messages()[0]);
    // The rebuilt file carries the same stream, prefix included.
    EXPECT_NE(Lit(relu).find("<DataEncrypt Value=\"" + Echappe(flux) + "\"/>"), std::string::npos);
    std::unique_ptr<TConfig_Etendu> charge;
    ASSERT_EQ(Charge(relu, &charge), 255);
    const std::string resauve = Chemin("resauve.qcf");
    ASSERT_EQ(charge->SauveConfigQcf(resauve), 1);
    // The file loaded from the rebuild saves to the same bytes as the original, seals aside.
    EXPECT_EQ(SansSceau(Lit(original)), SansSceau(Lit(resauve)));
    // A count that the prefix could not have given is refused.
    EXPECT_EQ(c->ReconstruitConfigQcf(Chemin("x.qcf"), flux.data() + 4, -2), 0);
    EXPECT_EQ(c->ReconstruitConfigQcf(Chemin("x.qcf"), flux.data() + 4, static_cast<int>(flux.size()), 10), 0);
    EXPECT_FALSE(fs::exists(Chemin("x.qcf")));
}

TEST_F(QcfTest, ChangedOrBadFilesAreRefused)
{
    auto c = Complete();
    const std::string chemin = Chemin("essai.qcf");
    ASSERT_EQ(c->SauveConfigQcf(chemin), 1);
    const std::string bon = Lit(chemin);

    // One byte changed after sealing.
    std::string change = bon;
    // One changed letter without resealing gives status 0, which is the seal check failing before
    // any element is read.
    change[change.find("Essai")] = 'F';
    Ecrit(chemin, change);
    EXPECT_EQ(Charge(chemin), 0);

    struct Cas { const char* de; const char* vers; int statut; };
    const Cas cas[] = {
        {"Identifiant=\"00\" Adresse_I2C=\"20\"", "Identifiant=\"0a\" Adresse_I2C=\"20\"", 6},
        {"Generateur=\"123456\"", "Generateur=\"\"", 4},
        {"Date=\"01/02/2024 12:00:00\"", "Date=\"hier\"", 4},
        {"TensionAlim=\"24V\"", "TensionAlim=\"\"", 6},
        {"Identifiant=\"05\"", "Identifiant=\"00\"", 6},       // two modules named Modul_0
        {"Classement=\"0\" Id=\"2345\"", "Classement=\"x\" Id=\"2345\"", 38},
        {"Id=\"2345\"", "Id=\"23\"", 38},
        {"<Clignotement", "<Clignotement_", 20},               // a module that would lose data
        {"J2=\"14\" N2=\"15\"", "J2=\"G4\" N2=\"15\"", 61}, // missing levels take defaults; a bad one is refused
        {"GenericLabel=\"S5\"", "GenericLabel=\"\"", 17},
        {"Mess=\"04\"", "Mess=\"G0\"", 85},
        {"<Tonalite Position=\"06\"", "<Tonalite Position=\"05\"", 55}, // two tones at one position
        {"<Step Num=\"1\"", "<Step Num=\"0\"", 23},            // two steps with one number
        {"<Message Num=\"01\"", "<Message Num=\"00\"", 70},    // two panel messages with one number
        {"Timing=\"65535\"", "Timing=\"65536\"", 23},
        {"Classement=\"2\"", "Classement=\"deux\"", 76},
    };
    for (const Cas& k : cas) {
        Ecrit(chemin, bon);
        Modifie(chemin, k.de, k.vers);
        EXPECT_EQ(Charge(chemin), k.statut) << k.de << " -> " << k.vers;
    }
    // Two interlocks and two system messages with one Classement.
    Ecrit(chemin, bon);
    Modifie(chemin, "</Asservissements>",
            "<Asservissement Classement=\"0\" Id=\"0001\" UserName=\"\"/></Asservissements>");
    EXPECT_EQ(Charge(chemin), 38);
    Ecrit(chemin, bon);
    // Appends a second system message with Classement 2 the same way.
    Modifie(chemin, "</Messages_systeme>",
            "<Message_systeme Classement=\"2\" UserName=\"\" GenName=\"\" Message=\"\"/></Messages_systeme>");
    EXPECT_EQ(Charge(chemin), 76);
}

// A DOCTYPE is refused with the reader's usual status, before any entity is expanded:
// the entity fan, and a saved file sealed again with a DOCTYPE in front of its root.
TEST_F(QcfTest, DocumentTypesAreRefusedAtOnce)
{
    auto c = Complete();
    const std::string qcf = Chemin("essai.qcf");
    const std::string qmf = Chemin("essai.qmf");
    ASSERT_EQ(c->SauveConfigQcf(qcf), 1);
    ASSERT_EQ(TGestionQcf().SauveMessagesQmf(c.get(), qmf), 1);
    for (const std::string& chemin : {qcf, qmf}) {
        std::string texte = Lit(chemin);
        // Puts a DOCTYPE right in front of the root element.
        texte.insert(texte.find("<Config"), "<!DOCTYPE Config>\n");
        // Writes the text as it is and seals it, so the DOCTYPE is the only thing the loader can
        // object to.
        ASSERT_TRUE(hostile::EcritScelleTelQuel(chemin, texte));
    }
    auto relue = Nouvelle();
    EXPECT_EQ(TGestionQcf().ChargeConfigQcf(relue.get(), qcf), TGestionQcf::kRefuse);
    EXPECT_EQ(TGestionQcf().ChargeMessagesQmf(relue.get(), qmf), TGestionQcf::kRefuse);

    const std::string fan = Chemin("fan.qcf");
    // A file whose DOCTYPE declares nested entities around a Config root.
    Ecrit(fan, hostile::EntityFan("Config"));
    int statut = -1;
    // Loading must come back with kRefuse in under a second for both readers, which shows the
    // entities were not expanded before the refusal.
    EXPECT_LT(hostile::Secondes([&] { statut = TGestionQcf().ChargeConfigQcf(relue.get(), fan); }), 1.0);
    EXPECT_EQ(statut, TGestionQcf::kRefuse);
    EXPECT_LT(hostile::Secondes([&] { statut = TGestionQcf().ChargeMessagesQmf(relue.get(), fan); }), 1.0);
    EXPECT_EQ(statut, TGestionQcf::kRefuse);
}

// Every save through a symbolic link replaces the file the link points to and keeps the
// link, and a name of 250 bytes saves (its temporary files must stay within 255).
TEST_F(QcfTest, EverySaveWritesThroughALinkAndTakesALongName)
{
    RecordingPrompt prompt;
    ScopedPrompt garde(&prompt);
    auto c = Complete();
    ASSERT_EQ(c->SauveConfigQcf(Chemin("depart.qcf")), 1);
    const std::string flux = c->DataE2prom->GetData();
    // 246 characters leave enough room for 250 minus the shortest extension (4).
    const std::string longue(246, 'L');
    fs::create_directories(dir_ / "vrai");

    struct Sauvegarde {
        const char* extension;
        std::function<bool(const std::string&)> sauve;
        std::function<bool(const std::string&)> relit;
    };
    // The four saves that write files: configuration, panel messages, cfg images and a rebuild
    // from the stream. Each comes with the check that reads its file back.
    const Sauvegarde sauvegardes[] = {
        {".qcf", [&](const std::string& p) { return c->SauveConfigQcf(p) == 1; },
         [&](const std::string& p) { return Charge(p) == 255; }},
        {".qmf", [&](const std::string& p) { return c->SauveMessagesQmf(p) == 1; },
         [&](const std::string& p) { return TGestionSignXml().Is_XML_KorvaneFile(p); }},
        {".cfg", [&](const std::string& p) { TMemory64 prog, e2prom; return prog.SauveFichierCfg(p, e2prom); },
         [&](const std::string& p) { return Lit(p).find(":00000001FF") != std::string::npos; }},
        {"-relu.qcf",
         [&](const std::string& p) {
             return c->ReconstruitConfigQcf(p, flux.data() + 4, static_cast<int>(flux.size() - 4)) == 1;
         },
         [&](const std::string& p) { return Charge(p) == 255; }},
    };
    for (const Sauvegarde& s : sauvegardes) {
        const std::string vrai = (dir_ / "vrai" / (std::string("cible") + s.extension)).string();
        const std::string lien = Chemin((std::string("lien") + s.extension).c_str());
        Ecrit(vrai, "ancien");
        // The link and its target are in different folders, so a save that replaced the link
        // itself would leave the target unread.
        fs::create_symlink(vrai, lien);
        ASSERT_TRUE(s.sauve(lien)) << s.extension;
        // The link still exists after the save, and the file it points to holds the new content.
        EXPECT_TRUE(fs::is_symlink(lien)) << s.extension;
        EXPECT_TRUE(s.relit(vrai)) << s.extension;

        // The stem is cut so that stem plus extension comes to 250 bytes, for example 241
        // characters for "-relu.qcf".
        const std::string nom = Chemin((longue.substr(0, 250 - std::strlen(s.extension)) + s.extension).c_str());
        ASSERT_EQ(fs::path(nom).filename().string().size(), 250u);
        EXPECT_TRUE(s.sauve(nom)) << s.extension;
        EXPECT_TRUE(s.relit(nom)) << s.extension;
    }
    // The test expects no name starting with a dot anywhere under the test folder once all eight
    // saves are done.
    for (const auto& e : fs::recursive_directory_iterator(dir_))
        EXPECT_NE(e.path().filename().string().front(), '.') << "temporary left: " << e.path();
}

TEST_F(QcfTest, LenientReadsThatLoseNothing)
{
    auto c = Complete();
    const std::string chemin = Chemin("essai.qcf");
    ASSERT_EQ(c->SauveConfigQcf(chemin), 1);
    const std::string bon = Lit(chemin);
    std::unique_ptr<TConfig_Etendu> relu;

    // An empty separator reads as the blank a new slot holds.
    Modifie(chemin, "Separateur=\",\"", "Separateur=\"\"");
    ASSERT_EQ(Charge(chemin, &relu), 255);
    EXPECT_EQ(relu->ArchiHard->GetModCde("Modul_5")->GetMessBlc(0)->GetSeparateur(), " ");

    // Dates of other workstations.
    for (const char* date : {"2024-02-01T12:00:00", "1/2/2024 12:00"}) {
        Ecrit(chemin, bon);
        Modifie(chemin, "Date=\"01/02/2024 12:00:00\"", std::string("Date=\"") + date + "\"");
        ASSERT_EQ(Charge(chemin, &relu), 255) << date;
        EXPECT_DOUBLE_EQ(relu->GetDate(), 45323.5) << date;
    }

    // Words outside the tables take the row's default; a bad Type_HW reads as 255.
    Ecrit(chemin, bon);
    // Modifie edits only first occurrences. Mode="Perm" first appears on S5 (position 4) and
    // Cligno="S1" first appears on S4 (position 3).
    Modifie(chemin, "Mode=\"Perm\"", "Mode=\"perm\"");
    Modifie(chemin, "Cligno=\"S1\"", "Cligno=\"s0\"");
    Modifie(chemin, "Type_HW=\"01\"", "Type_HW=\"XY\"");
    ASSERT_EQ(Charge(chemin, &relu), 255);
    TModPui* p = relu->ArchiHard->GetModPui("Modul_0");
    // Unknown words fall back to defaults: the mode reads 2 and the flash reads 0. The two-letter
    // Type_HW that is not hex reads as 255.
    EXPECT_EQ(p->GetSortie(4)->GetMode(), 2);
    EXPECT_EQ(p->GetSortie(3)->GetCligno(), 0);
    EXPECT_EQ(p->GetTypeHW(), 255);

    // Without general parameters the map gives them.
    Ecrit(chemin, bon);
    std::string texte = Lit(chemin);
    // [\s\S]* matches across line ends and is greedy, so the whole element, children included,
    // becomes an empty element.
    texte = std::regex_replace(texte, std::regex("<Parametres_Generaux>[\\s\\S]*</Parametres_Generaux>"),
                               "<Parametres_Generaux/>");
    Ecrit(chemin, texte);
    ASSERT_EQ(TGestionSignXml().Lock_XML_KorvaneFile(chemin), 1);
    ASSERT_EQ(Charge(chemin, &relu), 255);
    // Without general parameters in the file, the standby delay takes the map's default value.
    EXPECT_EQ(relu->Parameters->GetTempoVeille(), map_.GetParamOrb("APP_TEMPO_VEILLE_SYSTEME")->GetDefaut());
}

TEST_F(QcfTest, BacklightGivenTwiceIsNotGuessedAndToneStepsKeepTheirNumbers)
{
    auto c = Complete();
    const std::string chemin = Chemin("essai.qcf");
    ASSERT_EQ(c->SauveConfigQcf(chemin), 1);
    // The backlight element appears twice with different values.
    Modifie(chemin, "<Voyant_RetroEclairage Value=\"80\"/>",
            "<Voyant_RetroEclairage Value=\"80\"/><Voyant_RetroEclairage Value=\"81\"/>");
    Modifie(chemin, "<StepTonal Num=\"1\"", "<StepTonal Num=\"12\"");
    std::unique_ptr<TConfig_Etendu> relu;
    ASSERT_EQ(Charge(chemin, &relu), 255);
    unsigned char retro = 0;
    // With two backlight values the loader keeps neither, so GetParamQuarnel reports that none is
    // set.
    EXPECT_FALSE(relu->ArchiHard->GetModCde("Modul_5")->GetParamQuarnel(retro));
    TTonalite* t = relu->ArchiHard->GetModPui("Modul_0")->GetTonalite(5);
    ASSERT_NE(t, nullptr);
    // The tone step keeps the number 12 written in the file and is not renumbered to follow step
    // 0.
    ASSERT_NE(t->GetSeqTonal(12), nullptr);
    EXPECT_EQ(t->GetSeqTonal(12)->GetNum(), 12);
    EXPECT_EQ(t->GetSeqTonal(12)->GetFreq(), 0x0FA0);
}

TEST_F(QcfTest, TextsThatTheFileOrTheStreamCouldMisread)
{
    auto c = Complete();
    c->ArchiHard->GetModPui("Modul_0")->SetUserName("NULL");
    // The explicit length keeps the control bytes 0x01 and 0x1F in the description. Both are
    // expected to be missing from the stream and from the file.
    c->SetDescription(std::string("Ligne\x01" "A\x1F", 8));
    const std::string chemin = Chemin("essai.qcf");
    ASSERT_EQ(c->SauveConfigQcf(chemin), 1);
    const std::string flux = c->DataE2prom->GetData();
    EXPECT_NE(flux.find("c00212106Bloc_0204NULL302"), std::string::npos);
    EXPECT_NE(flux.find("B006LigneA"), std::string::npos);
    const std::string texte = Lit(chemin);
    EXPECT_EQ(texte.find('\x01'), std::string::npos);
    EXPECT_EQ(texte.find('\x1F'), std::string::npos);
    std::unique_ptr<TConfig_Etendu> relu;
    ASSERT_EQ(Charge(chemin, &relu), 255);
    // A user name spelled NULL comes back as that text, not as an empty name.
    EXPECT_EQ(relu->ArchiHard->GetModPui("Modul_0")->GetUserName(), "NULL");
    EXPECT_EQ(relu->GetDescription(), "LigneA");
    // Non-ASCII text goes through the file's encoding and back unchanged.
    EXPECT_NE(texte.find("D\xE9" "faut"), std::string::npos);
    EXPECT_EQ(relu->Messages->GetMess(2)->GetMessage(), "D\xE9" "faut");
}

TEST_F(QcfTest, AFailedSaveLeavesThePreviousFileAndTheModel)
{
    RecordingPrompt prompt;
    ScopedPrompt garde(&prompt);
    const std::string chemin = Chemin("essai.qcf");
    Ecrit(chemin, "ancien");
    auto c = Complete();
    c->DataE2prom->SetData("avant");

    // A 256-character name is one over the limit of 255 named in the single prompt message.
    c->ArchiHard->GetModPui("Modul_0")->SetUserName(std::string(256, 'x'));
    EXPECT_EQ(c->SauveConfigQcf(chemin), 0);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_NE(prompt.Messages()[0].find("255"), std::string::npos);
    // The failed save leaves the old file, the stream held in the model, and the number of files
    // all unchanged.
    EXPECT_EQ(Lit(chemin), "ancien");
    EXPECT_EQ(c->DataE2prom->GetData(), "avant");
    EXPECT_EQ(NombreFichiers(), 1);

    // A stream beyond four prefix digits.
    c->ArchiHard->GetModPui("Modul_0")->SetUserName("Maitre");
    for (int n = 0; n < 40; ++n) {
        auto* m = Component::Create<TMess>(c->Messages, "Mess_" + std::to_string(n));
        // The guard skips any name for which Create returns no message.
        if (m)
            m->SetMessage(std::string(250, 'm'));
    }
    // 254 further interlocks with long names make the stream longer than four hex digits can
    // count, so the prompt names 65535.
    for (int n = 1; n < 255; ++n) {
        auto* a = Component::Create<TPl_Asservissement>(c.get(), "ASSERV_" + std::to_string(n));
        a->SetUserName(std::string(250, 'a'));
    }
    EXPECT_EQ(c->SauveConfigQcf(chemin), 0);
    ASSERT_EQ(prompt.Messages().size(), 2u);
    EXPECT_NE(prompt.Messages()[1].find("65535"), std::string::npos);
    EXPECT_EQ(Lit(chemin), "ancien");
    EXPECT_EQ(c->DataE2prom->GetData(), "avant");
    EXPECT_EQ(NombreFichiers(), 1);

    // A folder that does not exist.
    EXPECT_EQ(Complete()->SauveConfigQcf(Chemin("absent/essai.qcf")), 0);

    // A disk that fills up while writing: the previous file stays whole, nothing is left.
    auto complete = Complete();
    // Both saves run out of space partway through writing. The earlier file survives whole, and
    // only it remains.
    EXPECT_FALSE(SaveWithFileSizeLimit([&] { return complete->SauveConfigQcf(chemin) == 1; }, 4096));
    EXPECT_FALSE(SaveWithFileSizeLimit([&] { return complete->SauveMessagesQmf(chemin) == 1; }, 200));
    EXPECT_EQ(Lit(chemin), "ancien");
    EXPECT_EQ(NombreFichiers(), 1);
    // Without a limit the same model saves and loads, so the failures came from the limit alone.
    ASSERT_EQ(complete->SauveConfigQcf(chemin), 1);
    EXPECT_EQ(Charge(chemin), 255);
}

TEST_F(QcfTest, MessagePanelFileRoundTrip)
{
    auto c = Complete();
    // A power module of type 10 is not a panel block and should not appear in the panel file.
    auto* autre = Component::Create<TModPui>(c->ArchiHard, "Modul_1"); // not a panel block
    autre->SetTypeModul(10);
    autre->SetGenericName("Morwen_1");
    autre->SetIdentifiant(1);
    c->Parameters->SetUserPass("9", "8", "7", "6");
    const std::string chemin = Chemin("panneau.qmf");
    ASSERT_EQ(c->SauveMessagesQmf(chemin), 1);
    const std::string texte = Lit(chemin);
    // The panel file keeps the hardware element but drops the supply voltage, the outputs, the
    // keys and the stream.
    EXPECT_NE(texte.find("<Archi_Hardware>"), std::string::npos);
    EXPECT_EQ(texte.find("Morwen_1"), std::string::npos);
    EXPECT_EQ(texte.find("Sortie"), std::string::npos);
    EXPECT_EQ(texte.find("DataEncrypt"), std::string::npos);
    const char* ordre[] = {
        "<InfoGenerales Description=\"Essai\" Generateur=\"123456\" Date=\"01/02/2024 12:00:00\"/>",
        "<Archi_Hardware>",
        "<Module_BP TypeModul=\"12\" GenericName=\"Bloc_0\" UserName=\"Maitre\" Identifiant=\"00\" Adresse_I2C=\"20\" Type_HW=\"01\">",
        "<Param NbCartes=\"04\" Matrice=\"Discontinue\">",
        "<Message Num=\"01\" Type=\"Chainage\" Text_1=\"A\" Text_2=\"B\" Text_3=\"C\"/>",
        "<Module_CD TypeModul=\"05\" GenericName=\"Quarnel_5\" UserName=\"\" Identifiant=\"05\" BarGraph=\"Yes\" Type_HW=\"02\" Adresse_I2C=\"40\">",
        "<Voyant_RetroEclairage Value=\"80\"/>",
        "<Module_Int TypeModul=\"1F\" GenericName=\"Int_Anemo\" UserName=\"\" Identifiant=\"0A\">",
        "<Param Val_0=\"00\" Val_1=\"03\"",
        "<Parametres_Generaux>",
        "<UserPass Pass1=\"9\" Pass2=\"8\" Pass3=\"7\" Pass4=\"6\"/>",
        "<KorvaneLock Value=\"",
        "</Config>"};
    std::size_t pos = 0;
    for (const char* morceau : ordre) {
        const auto trouve = texte.find(morceau, pos);
        ASSERT_NE(trouve, std::string::npos) << morceau << "\n" << texte;
        pos = trouve;
    }
    EXPECT_EQ(texte.find("Touche"), std::string::npos);

    auto relu = Nouvelle();
    ASSERT_EQ(TGestionQcf().ChargeMessagesQmf(relu.get(), chemin), 255);
    // The supply voltage is not in the file, so the reload gives "0".
    EXPECT_EQ(relu->GetTensionAlim(), "0");
    TModPui* p = relu->ArchiHard->GetModPui("Modul_0");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetObjetParamPmv()->GetNbMessPmv(), 2);
    EXPECT_EQ(p->GetNbSorties(), 0);
    unsigned char retro = 0;
    EXPECT_TRUE(relu->ArchiHard->GetModCde("Modul_5")->GetParamQuarnel(retro));
    EXPECT_EQ(retro, 0x80);
    EXPECT_EQ(relu->ArchiHard->GetModInt("ModInt_10")->Val[1], 3);
    std::string p1, p2, p3, p4;
    relu->Parameters->GetUserPass(p1, p2, p3, p4);
    EXPECT_EQ(p1 + p2 + p3 + p4, "9876");
    // The reinjection count is not in a panel file, so it comes from the map.
    EXPECT_EQ(relu->Parameters->GetNbReinjection(), 3); // from the map

    // A configuration file read as a panel file keeps only the modules' panel parts.
    const std::string qcf = Chemin("essai.qcf");
    ASSERT_EQ(c->SauveConfigQcf(qcf), 1);
    auto commeQmf = Nouvelle();
    // Reading a configuration file as a panel file succeeds. Outputs are dropped, while interlocks
    // are kept.
    ASSERT_EQ(TGestionQcf().ChargeMessagesQmf(commeQmf.get(), qcf), 255);
    EXPECT_EQ(commeQmf->ArchiHard->GetModPui("Modul_0")->GetNbSorties(), 0);
    EXPECT_NE(commeQmf->GetAsservissement(0), nullptr);

    // A map without a numeric general parameter fails every load.
    TGestionParam incomplet;
    // A map with only NBPBCOM lacks the other numeric general parameters, and the load is expected
    // to stop with status 46.
    incomplet.AjouteParamOrb("NBPBCOM", 0x7000, 1, 3);
    TConfig_Etendu sansMap(&incomplet);
    EXPECT_EQ(TGestionQcf().ChargeMessagesQmf(&sansMap, chemin), 46);
}

TEST_F(QcfTest, MessagePanelFileOfAConfigurationWithoutPanelParts)
{
    // A root without a parameter map, holding a panel-block type that has no panel parameters.
    TConfig_Etendu c(nullptr); // no general parameters either
    c.SetGenerateur("123456");
    c.SetDate(45323.0);
    auto* p = Component::Create<TModPui>(c.ArchiHard, "Modul_0");
    p->SetTypeModul(18); // a panel block without its parameters
    p->SetGenericName("Bloc_0");
    const std::string chemin = Chemin("vide.qmf");
    ASSERT_EQ(c.SauveMessagesQmf(chemin), 1);
    const std::string texte = Lit(chemin);
    // The module is written as an empty element with zero address and hardware type, and the
    // general parameters become an empty element just before the seal.
    EXPECT_NE(texte.find("Identifiant=\"00\" Adresse_I2C=\"00\" Type_HW=\"00\"/>\n  </Archi_Hardware>\n"
                         "  <Parametres_Generaux/>\n  <KorvaneLock"),
              std::string::npos) << texte;
    auto relu = Nouvelle();
    ASSERT_EQ(TGestionQcf().ChargeMessagesQmf(relu.get(), chemin), 255);
    ASSERT_NE(relu->ArchiHard->GetModPui("Modul_0"), nullptr);
    // The reloaded module has no panel parameter object, just like the one that was saved.
    EXPECT_EQ(relu->ArchiHard->GetModPui("Modul_0")->GetObjetParamPmv(), nullptr);
}

TEST(ShippedParameters, HoldTheGeneralParametersAndUserCodes)
{
    TGestionParam map;
    ASSERT_TRUE(map.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
    // These names are the general parameters and user codes that loading and saving look up in the
    // map.
    for (const char* nom : {"NBPBCOM", "APP_NBCHOUV", "APP_NBCC", "APP_TEMPO_VEILLE_SYSTEME",
                            "APP_TEMPO_ARRET_SYSTEME", "APP_TIMEOUT_LOCK_ARRET", "APP_INFO_USER_MOT_DE_PASSE1",
                            "APP_INFO_USER_MOT_DE_PASSE2", "APP_INFO_USER_MOT_DE_PASSE3",
                            "APP_INFO_USER_MOT_DE_PASSE4"})
        EXPECT_NE(map.GetParamOrb(nom), nullptr) << nom;
}

TEST_F(QcfTest, EmptyConfigurationWithoutGeneralParameters)
{
    TConfig_Etendu vide(nullptr);
    vide.SetGenerateur("123456");
    vide.SetDate(45323.0);
    vide.SetTensionAlim("12V");
    const std::string chemin = Chemin("vide.qcf");
    ASSERT_EQ(vide.SauveConfigQcf(chemin), 1);
    const std::string flux = vide.DataE2prom->GetData();
    // The start of the stream body for a configuration with nothing but a generator, a date and a
    // voltage.
    const std::string corps = "AB0001061234562" "0A01/02/2024C00312VDEFH0";
    ASSERT_EQ(flux.substr(4, corps.size()), corps) << flux;
    EXPECT_NE(Lit(chemin).find("<Parametres_Generaux/>"), std::string::npos);
    // A root built without the parameter map cannot take the general parameters.
    EXPECT_FALSE(TConfig_Etendu(nullptr).ChargeConfigQcf(chemin));
    EXPECT_TRUE(Nouvelle()->ChargeConfigQcf(chemin));
}

TEST_F(QcfTest, SavedFilesAreWellFormedForAnotherParser)
{
    if (std::system("xmllint --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xmllint is not installed";
    auto c = Complete();
    // Markup characters, a quote, an apostrophe, control bytes and 8-bit bytes, with the length
    // given so that no byte is lost.
    c->SetDescription(std::string("<&>\"'\x01\x7F\x81\x80\xFF", 10));
    const std::string qcf = Chemin("essai.qcf"), qmf = Chemin("essai.qmf");
    ASSERT_EQ(c->SauveConfigQcf(qcf), 1);
    ASSERT_EQ(c->SauveMessagesQmf(qmf), 1);
    // xmllint has to accept both saved files as well-formed XML.
    for (const std::string& f : {qcf, qmf})
        EXPECT_EQ(std::system(("xmllint --noout '" + f + "'").c_str()), 0) << Lit(f);
    std::unique_ptr<TConfig_Etendu> relu;
    ASSERT_EQ(Charge(qcf, &relu), 255);
    // Only 0x01 is dropped on the way through. 0x7F and the bytes above 0x7F come back unchanged.
    EXPECT_EQ(relu->GetDescription(), std::string("<&>\"'\x7F\x81\x80\xFF", 9));
}

// An older master stored the levels of its first tone only. What the rebuild makes of its
// stream must open whole: the missing levels take the factory values, and the next save
// writes all six.
TEST_F(QcfTest, OlderMasterStreamWithFirstToneLevelsOnlyOpensWithAllItsModules)
{
    RecordingPrompt prompt;
    ScopedPrompt garde(&prompt);
    auto c = Complete();
    auto* suivant = Component::Create<TModPui>(c->ArchiHard, "Modul_1");
    suivant->SetTypeModul(14);
    suivant->SetGenericName("Bloc_Nerith");
    suivant->SetIdentifiant(1);
    suivant->SetAdresseI2C(40);
    // A second power module after the master means the rebuilt stream holds more modules after the
    // shortened part.
    suivant->SetClignotement(8, 52, 82, 8, 250, 250);
    ASSERT_EQ(c->SauveConfigQcf(Chemin("original.qcf")), 1);
    std::string corps = c->DataE2prom->GetData().substr(4);
    // The part of the stream holding all six tone levels. The replacement keeps only its first
    // part, with the first tone's levels 0A and 0B.
    const std::string tous = "?0020A3020B10214402152021E5021F";
    const auto at = corps.find(tous);
    ASSERT_NE(at, std::string::npos) << corps;
    corps.replace(at, tous.size(), "?0020A3020B");

    const std::string relu = Chemin("relu.qcf");
    ASSERT_EQ(c->ReconstruitConfigQcf(relu, corps.data(), static_cast<int>(corps.size())), 1);
    std::unique_ptr<TConfig_Etendu> charge;
    ASSERT_EQ(Charge(relu, &charge), 255);
    TModPui* maitre = charge->ArchiHard->GetModPui("Modul_0");
    ASSERT_NE(maitre, nullptr);
    // Every module and the interlock that follow the shortened part still load.
    EXPECT_NE(charge->ArchiHard->GetModPui("Modul_1"), nullptr);
    EXPECT_NE(charge->ArchiHard->GetModCde("Modul_5"), nullptr);
    EXPECT_NE(charge->ArchiHard->GetModInt("ModInt_10"), nullptr);
    EXPECT_NE(charge->GetAsservissement(0), nullptr);
    unsigned char jour = 0, nuit = 0;
    ASSERT_TRUE(maitre->GetTonesLevel(1, jour, nuit));
    EXPECT_EQ(jour, 0x0A);
    EXPECT_EQ(nuit, 0x0B);
    // The missing levels of tones 2 and 3 take the map's default day and night values.
    const int jourDefaut = map_.GetParamOrb("APP_PUISSANCE_JOUR_TONALITE")->GetDefaut();
    const int nuitDefaut = map_.GetParamOrb("APP_PUISSANCE_NUIT_TONALITE")->GetDefaut();
    for (int t : {2, 3}) {
        ASSERT_TRUE(maitre->GetTonesLevel(t, jour, nuit));
        EXPECT_EQ(jour, jourDefaut) << t;
        EXPECT_EQ(nuit, nuitDefaut) << t;
    }
    ASSERT_EQ(charge->SauveConfigQcf(Chemin("resauve.qcf")), 1);
    char attendu[80];
    // After the next save all six levels are written, the defaults as two upper-case hex digits.
    std::snprintf(attendu, sizeof attendu, "<Tones_Level J1=\"0A\" N1=\"0B\" J2=\"%02X\" N2=\"%02X\" J3=\"%02X\" N3=\"%02X\"/>",
                  jourDefaut, nuitDefaut, jourDefaut, nuitDefaut);
    EXPECT_NE(Lit(Chemin("resauve.qcf")).find(attendu), std::string::npos) << attendu;

    // A level that is there but unreadable is still refused.
    Modifie(relu, "<Tones_Level J1=\"0A\" N1=\"0B\"", "<Tones_Level J1=\"0A\" N1=\"0B\" J3=\"ZZ\"");
    EXPECT_EQ(Charge(relu), 61);
}

// Panel messages are numbered, not counted: a file whose numbers have a gap keeps every
// message through a save, in both files and in the keypad's image.
TEST_F(QcfTest, PanelMessagesAfterAGapInTheirNumbersAreKept)
{
    auto c = Complete();
    TParamPmv* pp = c->ArchiHard->GetModPui("Modul_0")->GetObjetParamPmv();
    ASSERT_NE(pp, nullptr);
    // Number 9 leaves a gap after 0 and 1. Each message is looked up by its number, not by its
    // place in the list.
    ASSERT_NE(pp->AjouteMessPmv(9, 0, "APRES", "", ""), nullptr); // 0, 1, then 9
    for (const char* nom : {"trou.qcf", "trou.qmf"}) {
        const std::string chemin = Chemin(nom);
        // The same round trip runs through the panel file and the configuration file, chosen by
        // extension.
        const bool qmf = std::string(nom).ends_with(".qmf");
        ASSERT_EQ(qmf ? c->SauveMessagesQmf(chemin) : c->SauveConfigQcf(chemin), 1) << nom;
        EXPECT_NE(Lit(chemin).find("<Message Num=\"09\" Type=\"Fixe\" Text_1=\"APRES\""), std::string::npos) << nom;
        auto relu = Nouvelle();
        ASSERT_EQ(qmf ? TGestionQcf().ChargeMessagesQmf(relu.get(), chemin)
                      : TGestionQcf().ChargeConfigQcf(relu.get(), chemin),
                  255)
            << nom;
        const TMessPmv* m = relu->ArchiHard->GetModPui("Modul_0")->GetObjetParamPmv()->GetMessPmv(9);
        ASSERT_NE(m, nullptr) << nom;
        std::string t;
        m->GetTexte(1, t);
        EXPECT_EQ(t, "APRES") << nom;
    }
}

// A number or a count past the family's last slot is refused on reading: the model would
// hold an element that no window shows and that the next save silently leaves out.
TEST_F(QcfTest, NumbersAndCountsPastTheFamilyLimitAreRefused)
{
    auto c = Complete();
    const std::string original = Chemin("original.qcf");
    ASSERT_EQ(c->SauveConfigQcf(original), 1);
    ASSERT_EQ(Charge(original), 255);
    const std::string texte = Lit(original);
    // Returns the element found from debut up to its first '>', together with n copies of it.
    // Modifie then replaces the single element with the copies. If debut is missing, the element
    // is empty and Modifie fails the test.
    auto fois = [&](const char* debut, int n) {
        const auto at = texte.find(debut);
        const std::string ligne = at == std::string::npos ? "" : texte.substr(at, texte.find('>', at) + 1 - at);
        std::string r;
        for (int k = 0; k < n; ++k)
            r += ligne;
        return std::pair<std::string, std::string>{ligne, r};
    };
    const std::vector<std::pair<std::string, std::string>> cas = {
        {"<Message Num=\"01\"", "<Message Num=\"80\""},
        {"<Defilement Position=\"03\"", "<Defilement Position=\"20\""},
        {"<Tonalite Position=\"06\"", "<Tonalite Position=\"20\""},
        {"Identifiant=\"00\" Adresse_I2C", "Identifiant=\"09\" Adresse_I2C"},
        {"Identifiant=\"05\" BarGraph", "Identifiant=\"02\" BarGraph"},
        {"Identifiant=\"0A\">", "Identifiant=\"0D\">"},
        {"<Asservissement Classement=\"0\"", "<Asservissement Classement=\"255\""},
        {"<Messages_systeme>", "<Messages_systeme><Message_systeme Classement=\"40\" UserName=\"\" GenName=\"M\" Message=\"M\"/>"},
        fois("<Sortie GenericLabel=\"S5\"", 32),
        fois("<Entree_Logique GenericLabel=\"E1\"", 33),
        fois("<Touche GenericLabel=\"T1\"", 43),
        fois("<Led_Indic GenericLabel=\"Led_T1\"", 43),
        fois("<MessBlc_Indic SEQ=\"01\"", 43),
    };
    for (const auto& [de, vers] : cas) {
        const std::string chemin = Chemin("hors.qcf");
        Ecrit(chemin, texte);
        Modifie(chemin, de, vers);
        // Any status other than 255 counts as a refusal here.
        EXPECT_NE(Charge(chemin), 255) << vers.substr(0, 60);
    }
}

// Sequence and tone steps are kept by their own numbers through a save, gaps included; a
// tone step past the tone's last slot is refused.
TEST_F(QcfTest, StepsAfterAGapInTheirNumbersAreKept)
{
    auto c = Complete();
    const std::string original = Chemin("original.qcf");
    ASSERT_EQ(c->SauveConfigQcf(original), 1);
    const std::string texte = Lit(original);
    const struct {
        const char* de;
        const char* vers;
    } cas[] = {
        {"<Step Num=\"1\" Sequence=\"010101010101010101010101\"", "<Step Num=\"7\" Sequence=\"010101010101010101010101\""},
        {"<StepTonal Num=\"1\"", "<StepTonal Num=\"9\""},
    };
    for (const auto& k : cas) {
        const std::string chemin = Chemin("trou.qcf"), resauve = Chemin("resauve.qcf");
        Ecrit(chemin, texte);
        Modifie(chemin, k.de, k.vers);
        std::unique_ptr<TConfig_Etendu> relu;
        ASSERT_EQ(Charge(chemin, &relu), 255) << k.vers;
        ASSERT_EQ(relu->SauveConfigQcf(resauve), 1) << k.vers;
        // The resaved file still carries the changed number, so steps 7 and 9 were kept as
        // numbered and not packed after the steps before them.
        EXPECT_NE(Lit(resauve).find(k.vers), std::string::npos) << k.vers;
    }
    const std::string chemin = Chemin("hors.qcf");
    Ecrit(chemin, texte);
    // 136 is past the tone's last step slot, so the load must not succeed.
    Modifie(chemin, "<StepTonal Num=\"1\"", "<StepTonal Num=\"136\"");
    EXPECT_NE(Charge(chemin), 255);
}
