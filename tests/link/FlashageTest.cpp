#include "Hwi_comrs232.h"
#include "KorvaneTools.h"
#include "Pl_hexfile.h"
#include "Pl_threadflashage.h"
#include "TransferFixture.h"

#include <QTemporaryDir>

#include <fstream>

using qtrsim::Fault;
using qtrsim::Memory;
using qtrsim::ModuleMode;

namespace {

const std::string kLigne0120 = ":10012000000102030405060708090A0B0C0D0E0F57";

// Loads `lignes` as a firmware file, as the update panel does.
void Charge(TPL_HexFile& image, const std::vector<std::string>& lignes)
{
    QTemporaryDir dir;
    const std::string chemin = dir.filePath("image.hex").toStdString();
    {
        std::ofstream f(chemin, std::ios::binary);
        for (const auto& l : lignes)
            f << l << "\r\n";
    }
    ASSERT_EQ(image.ChargeFichier(chemin), 0);
}

std::vector<std::string> Sans(const std::vector<std::string>& textes, const std::string& enleve)
{
    std::vector<std::string> r;
    for (const auto& t : textes)
        if (t != enleve)
            r.push_back(t);
    return r;
}

std::vector<std::string> Suite(std::initializer_list<std::string> debut)
{
    return debut;
}

} // namespace

class Flashage : public TransferTest {
protected:
    explicit Flashage(int ports = 1) : TransferTest(ports) {}
    int Lance(int vitesse = 1, int config = 0)
    {
        ParametresFlashage p;
        p.ports = Ports();
        p.image = &image;
        p.choixVitesse = vitesse;
        p.ecritureConfig = config;
        ProgrammationModule travail(p, obs);
        const int code = travail.Execute();
        EXPECT_EQ(obs.results, std::vector<int>{code});
        EXPECT_TRUE(obs.BarsInRange());
        return code;
    }
    TPL_HexFile image;
    RecordingObserver obs{&sim};
};

TEST_F(Flashage, LoaderAlreadyRunningGetsExactlyTheRecords)
{
    sim.SetMode(0, ModuleMode::BootLoader);
    Charge(image, {kLigne0120, ":00000001FF"});
    ASSERT_EQ(image.Zones[0], 1);
    OpenedPorts opened;

    EXPECT_EQ(Lance(ChoixVitesseDepuisTexte("115 000")), FlashSucces);

    std::vector<std::string> attendu = {":010000020BF2", ":020000030100FA", kLigne0120, ":00000001FF"};
    for (int i = 0; i < 6; ++i)
        attendu.push_back(":020000030400F7");
    attendu.push_back(":030000030601FCF7");
    attendu.push_back(":02000005800178");
    // "U" until the loader is found and its speed detected, then the records and nothing else.
    const auto textes = sim.Texts(0);
    const auto premierEnregistrement = std::find_if(textes.begin(), textes.end(),
                                                    [](const std::string& t) { return t != "U"; });
    EXPECT_GE(premierEnregistrement - textes.begin(), 2);
    EXPECT_EQ(std::vector<std::string>(premierEnregistrement, textes.end()), attendu);
    for (const auto& r : sim.Requests(0)) {
        EXPECT_FALSE(r.framed) << r.text;
        EXPECT_EQ(r.baud, 115200) << r.text;
    }
    for (const auto& o : opened.opened) {
        EXPECT_EQ(o.settings, PortSettings::BootLoader(115200));
    }
    EXPECT_TRUE(obs.prompts.empty());
    EXPECT_STREQ(TexteFlashage(LigneResultatFlashage(FlashSucces), 0), "Programmation réalisée avec SUCCES");
    EXPECT_TRUE(ResultatFlashageReussi(FlashSucces));
    // The module holds the line and has restarted into its application.
    EXPECT_EQ(sim.Bytes(Memory::Program, 0x0120, 16),
              (std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(sim.Mode(0), ModuleMode::Application);
    // The overall bar ends at its maximum, the search and erase shares at 9 % and 19 %.
    ASSERT_FALSE(obs.progress.empty());
    EXPECT_EQ(obs.progress.back().phase, 3);
    EXPECT_EQ(obs.progress.back().barreEtape, kBarreMax);
    EXPECT_EQ(obs.progress.back().barreGenerale, kBarreMax);
}

TEST_F(Flashage, ErasesOnlyUsedRegionsAndSkipsBlankLines)
{
    sim.SetMode(0, ModuleMode::BootLoader);
    const std::string ligneC000 = ":10C00000" + std::string(32, '0') + "30";
    Charge(image, {kLigne0120, ligneC000, ":00000001FF"});
    ASSERT_EQ(image.Zones[4], 1);
    EXPECT_EQ(Lance(), FlashSucces);
    const auto textes = Sans(sim.Texts(0), "U");
    const std::vector<std::string> attendu = {
        ":010000020BF2", ":020000030100FA", ":0200000301C03A", kLigne0120, ":00000001FF",
        ligneC000, ":00000001FF"};
    ASSERT_GE(textes.size(), attendu.size());
    EXPECT_EQ(std::vector<std::string>(textes.begin(), textes.begin() + attendu.size()), attendu);
    EXPECT_EQ(std::count_if(textes.begin(), textes.end(),
                            [](const std::string& t) { return t.rfind(":10", 0) == 0; }),
              2);

    // Progress as (phase, step bar, overall bar, title row), in integer arithmetic.
    auto vu = [&](int phase, int etape, int generale, int titre) {
        return std::any_of(obs.progress.begin(), obs.progress.end(), [&](const TransferProgress& p) {
            return p.phase == phase && p.barreEtape == etape && p.barreGenerale == generale
                   && p.ligneTitre == titre;
        });
    };
    // One port: search total 10, the loader search starts at step 7.
    EXPECT_EQ(obs.progress.front().barreEtape, 7 * 376 / 10);
    EXPECT_EQ(obs.progress.front().barreGenerale, 7 * 3384 / 10 / 100);
    EXPECT_EQ(obs.progress.front().ligneTitre, 12);
    EXPECT_TRUE(vu(2, 188, (3384 / 2 + 3760) / 100, 13));
    EXPECT_TRUE(vu(2, 376, (3384 + 3760) / 100, 13));
    EXPECT_TRUE(vu(3, 188, (30080 / 2 + 7520) / 100, 14));
    EXPECT_TRUE(vu(3, 376, 376, 14));
}

TEST_F(Flashage, OnlyTheTopRegionSkipsTheLowPass)
{
    sim.SetMode(0, ModuleMode::BootLoader);
    const std::string ligneFFE0 = ":10FFE000" + std::string(30, 'F') + "00" + "20";
    Charge(image, {ligneFFE0, ":00000001FF"});
    ASSERT_EQ(image.Zones[4], 1);
    ASSERT_EQ(image.Zones[0], 0);
    EXPECT_EQ(Lance(), FlashSucces);
    const auto textes = Sans(sim.Texts(0), "U");
    ASSERT_GE(textes.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(textes.begin(), textes.begin() + 4),
              Suite({":010000020BF2", ":0200000301C03A", ligneFFE0, ":00000001FF"}));
    EXPECT_EQ(std::count(textes.begin(), textes.end(), ":00000001FF"), 1);
    EXPECT_EQ(sim.Byte(Memory::Program, 0xFFEF), 0x00);
}

TEST_F(Flashage, WritesTheConfigurationAfterThePrompt)
{
    sim.SetMode(0, ModuleMode::BootLoader);
    Charge(image, {kLigne0120, ":00000001FF"});
    image.NbOctetsConfig = 20;
    for (int i = 0; i < 32; ++i)
        image.ImageConfig[0x1000 + i] = static_cast<unsigned char>(0x30 + i);
    OpenedPorts opened;

    EXPECT_EQ(Lance(1, 1), FlashSucces);

    ASSERT_EQ(obs.prompts, std::vector<int>{16});
    const auto log = sim.Requests(0);
    std::vector<std::string> cw;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].text.rfind("CW", 0) != 0)
            continue;
        EXPECT_GE(i, obs.requestsAtPrompt[0]); // only after the user closed the prompt
        EXPECT_TRUE(log[i].framed);
        EXPECT_TRUE(log[i].checkOk);
        EXPECT_EQ(log[i].baud, 9600);
        cw.push_back(log[i].text);
    }
    EXPECT_EQ(cw, (std::vector<std::string>{
                      "CW100010303132333435363738393A3B3C3D3E3F",
                      "CW101010404142434445464748494A4B4C4D4E4F"}));
    EXPECT_EQ(sim.Byte(Memory::Configuration, 0x1013), 0x43);
    ASSERT_FALSE(opened.opened.empty());
    EXPECT_EQ(opened.opened.back().settings, PortSettings::Application()); // 9600 7E1
    EXPECT_EQ(obs.progress.back().phase, 4);
    EXPECT_EQ(obs.progress.back().barreEtape, kBarreMax);
}

TEST_F(Flashage, RefusedConfigurationLineGetsThreeAttempts)
{
    sim.SetMode(0, ModuleMode::BootLoader);
    Charge(image, {kLigne0120, ":00000001FF"});
    image.NbOctetsConfig = 20;
    sim.InjectFault(Fault::Refusal, 0, "CW1010", 3);
    EXPECT_EQ(Lance(1, 1), FlashErreurConfiguration);
    const auto textes = sim.Texts(0);
    EXPECT_EQ(std::count(textes.begin(), textes.end(), "CW1000" "10" + std::string(32, '0')), 1);
    EXPECT_EQ(std::count_if(textes.begin(), textes.end(),
                            [](const std::string& t) { return t.rfind("CW1010", 0) == 0; }),
              3);
    EXPECT_STREQ(TexteFlashage(LigneResultatFlashage(FlashErreurConfiguration), 0),
                 "Erreur lors de la vérification de la configuration");
    EXPECT_FALSE(ResultatFlashageReussi(FlashErreurConfiguration));
}

TEST_F(Flashage, NoConfigurationStepWithoutTheFlagOrTheBytes)
{
    sim.SetMode(0, ModuleMode::BootLoader);
    Charge(image, {kLigne0120, ":00000001FF"});
    image.NbOctetsConfig = 20;
    EXPECT_EQ(Lance(1, 0), FlashSucces); // the message-panel editor's call
    EXPECT_TRUE(obs.prompts.empty());
    for (const auto& t : sim.Texts(0))
        EXPECT_NE(t.rfind("CW", 0), 0u);

    // Asked for, but no configuration bytes: nothing to write.
    sim.SetMode(0, ModuleMode::BootLoader);
    sim.ClearRequests();
    obs.results.clear();
    image.NbOctetsConfig = 0;
    EXPECT_EQ(Lance(1, 1), FlashSucces);
    EXPECT_TRUE(obs.prompts.empty());
    for (const auto& t : sim.Texts(0))
        EXPECT_NE(t.rfind("CW", 0), 0u);
}

TEST_F(Flashage, FailuresOfEachLoaderStepGiveTheirCode)
{
    struct Cas {
        std::string prefixe;
        int code;
        int ligne;
    };
    const Cas cas[] = {
        {":0100", FlashNonTrouve, 3},
        {":020000030100", FlashErreurEffacement, 5},
        {":1001", FlashErreurProgrammation, 6},
        {":00000001", FlashErreurProgrammation, 6},
        {":020000030400", FlashErreurVerification, 7},
        {":030000", FlashErreurVerification, 7},
        {":020000058", FlashErreurRedemarrage, 8},
    };
    Charge(image, {kLigne0120, ":00000001FF"});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.prefixe);
        sim.SetMode(0, ModuleMode::BootLoader);
        sim.ClearFaults();
        sim.ClearRequests();
        sim.InjectFault(Fault::Silence, 0, c.prefixe);
        obs.results.clear();
        EXPECT_EQ(Lance(), c.code);
        EXPECT_EQ(LigneResultatFlashage(c.code), c.ligne);
        // Three attempts of the failing record (erase: three record sendings, each followed
        // by a wait for the terminator alone). The last may reach the simulator after the
        // programming stopped waiting for its reply.
        const auto essais = [&] {
            const auto textes = sim.Texts(0);
            return std::count_if(textes.begin(), textes.end(),
                                 [&](const std::string& t) { return t.rfind(c.prefixe, 0) == 0; });
        };
        EXPECT_TRUE(WaitUntil([&] { return essais() >= 3; }));
        EXPECT_EQ(essais(), 3);
    }
    EXPECT_STREQ(TexteFlashage(LigneResultatFlashage(42), 0), "Erreur inconnue");
}

TEST_F(Flashage, LateEraseTerminatorIsAccepted)
{
    // The erase record's echo is lost but its terminator comes within the second wait.
    sim.SetMode(0, ModuleMode::BootLoader);
    Charge(image, {kLigne0120, ":00000001FF"});
    LinkTimeouts t = Delais();
    t.completionWindow = 250;
    t.erase = 500;
    ScopedLinkTimeouts lents(t);
    // The echo comes at once, the terminator 450 ms later: after the first wait, within the
    // second.
    sim.InjectFault(Fault::SplitReply, 0, ":020000030100", 1, 450);
    EXPECT_EQ(Lance(), FlashSucces);
    const auto textes = sim.Texts(0);
    EXPECT_EQ(std::count(textes.begin(), textes.end(), ":020000030100FA"), 1);
}

TEST_F(Flashage, UnpluggedPortEndsWithTheStepCode)
{
    sim.SetMode(0, ModuleMode::BootLoader);
    std::vector<std::string> lignes;
    for (int a = 0; a < 0x2000; a += 16) {
        std::string l = ":10" + MotVersHex(a) + "00";
        unsigned s = 0x10 + (a >> 8) + (a & 0xFF);
        for (int i = 0; i < 16; ++i)
            l += "11", s += 0x11;
        lignes.push_back(l + OctetVersHex(static_cast<unsigned char>(-s)));
    }
    lignes.push_back(":00000001FF");
    Charge(image, lignes);
    // Unplugged by the simulator at that request: a thread told of it may run only once
    // a loaded machine has let the programming echo all 512 lines.
    ASSERT_TRUE(sim.UnplugAtRequest(0, 20));
    EXPECT_EQ(Lance(), FlashErreurProgrammation);
    const auto textes = sim.Texts(0);
    ASSERT_EQ(textes.size(), 20u);
    EXPECT_EQ(textes.back().substr(0, 3), ":10"); // a data record
}

class FlashageTroisPorts : public Flashage {
protected:
    FlashageTroisPorts() : Flashage(3) {}
    void SetUp() override
    {
        Flashage::SetUp();
        sim.SetMode(0, ModuleMode::Absent);
        sim.SetMode(1, ModuleMode::Absent);
        sim.SetMode(2, ModuleMode::Application);
        Charge(image, {kLigne0120, ":00000001FF"});
    }
};

TEST_F(FlashageTroisPorts, ApplicationOnTheThirdPortIsSwitchedToItsLoader)
{
    EXPECT_EQ(Lance(), FlashSucces);
    ASSERT_EQ(obs.prompts, std::vector<int>{16});
    for (int port : {0, 1}) {
        // Loader search, application search, then the loader search after the prompt.
        EXPECT_EQ(sim.Texts(port), Suite({"U", "U", "U", "U", "X", "X", "X", "U", "U", "U", "U"}));
        const auto log = sim.Requests(port);
        ASSERT_EQ(log.size(), 11u);
        for (int i = 0; i < 11; ++i) {
            EXPECT_EQ(log[i].framed, log[i].text == "X");
            EXPECT_EQ(log[i].baud, log[i].text == "X" ? 9600 : 115200);
        }
    }
    const auto log = sim.Requests(2);
    ASSERT_GE(log.size(), 6u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(log[i].text, "U");
    EXPECT_EQ(log[4].text, "X");
    EXPECT_EQ(log[5].text, "Y");
    EXPECT_TRUE(log[5].framed && log[5].checkOk);
    EXPECT_EQ(ConstruitTrame("Y"), std::string("\x02\x59\x03\x35\x39"));
    // The prompt came right after the switch was accepted, before anything else was sent.
    const auto all = sim.Requests();
    ASSERT_EQ(obs.requestsAtPrompt.size(), 1u);
    ASSERT_LE(obs.requestsAtPrompt[0], all.size());
    EXPECT_EQ(all[obs.requestsAtPrompt[0] - 1].text, "Y");
    // Search steps (total 7n + 3 = 24): loader search from 3n + 4, application search from
    // 0, switch request from 3n + 1, the second loader search, then the total once found.
    std::vector<int> etapes = {13};
    for (int e = 14; e <= 25; ++e)
        etapes.push_back(e);
    for (int e = 0; e <= 7; ++e)
        etapes.push_back(e);
    etapes.insert(etapes.end(), {10, 11, 13});
    for (int e = 14; e <= 22; ++e)
        etapes.push_back(e);
    etapes.push_back(24);
    std::vector<std::pair<int, int>> vus, attendus;
    for (const auto& p : obs.progress)
        if (p.phase == 1)
            vus.push_back({p.barreEtape, p.barreGenerale});
    for (int e : etapes)
        attendus.push_back({std::min(e * 376 / 24, kBarreMax), e * 3384 / 24 / 100});
    EXPECT_EQ(vus, attendus);
    // After the prompt, the loader answers on the third port.
    EXPECT_EQ(sim.Mode(2), ModuleMode::Application); // restarted at the end
    EXPECT_EQ(sim.Bytes(Memory::Program, 0x0120, 1), std::vector<std::uint8_t>{0});
}

TEST_F(FlashageTroisPorts, RefusedSwitchEndsWithSystemNotFound)
{
    sim.InjectFault(Fault::Refusal, 2, "Y", 3);
    EXPECT_EQ(Lance(), FlashNonTrouve);
    EXPECT_TRUE(obs.prompts.empty());
    // Three "Y", each answered "YN": the module stays in its application.
    EXPECT_EQ(sim.Texts(2), Suite({"U", "U", "U", "U", "X", "Y", "Y", "Y"}));
    EXPECT_EQ(sim.Mode(2), ModuleMode::Application);
    EXPECT_STREQ(TexteFlashage(LigneResultatFlashage(FlashNonTrouve), 0),
                 "Système non trouvé, vérifier les connexions");
}

TEST_F(FlashageTroisPorts, ModuleThatDoesNotComeBackAsALoaderIsNotFound)
{
    sim.SetSwitchGoesToLoader(false);
    EXPECT_EQ(Lance(), FlashNonTrouve);
    ASSERT_EQ(obs.prompts, std::vector<int>{16});
    // After the prompt every port is searched for its loader again, and nothing else is sent.
    // The simulator may read the last request after the search stopped waiting for its reply.
    ASSERT_TRUE(sim.WaitForRequests(obs.requestsAtPrompt[0] + 12, 5000));
    const auto all = sim.Requests();
    ASSERT_EQ(all.size(), obs.requestsAtPrompt[0] + 12);
    for (std::size_t i = obs.requestsAtPrompt[0]; i < all.size(); ++i) {
        EXPECT_EQ(all[i].text, "U");
        EXPECT_EQ(all[i].port, static_cast<int>((i - obs.requestsAtPrompt[0]) / 4));
    }
}

TEST_F(FlashageTroisPorts, NoPortAnswersAndUnopenablePortsAreSkipped)
{
    sim.SetMode(2, ModuleMode::Absent);
    ParametresFlashage p;
    p.ports = QStringList{"/dev/qtrsetup-missing"} + Ports();
    p.image = &image;
    p.choixVitesse = 2;
    ProgrammationModule travail(p, obs);
    EXPECT_EQ(travail.Execute(), FlashNonTrouve);
    // On a loaded machine the simulator may read the last request after the search has
    // stopped waiting for its reply.
    ASSERT_TRUE(sim.WaitForRequests(3 * 7, 5000));
    for (int port = 0; port < 3; ++port) {
        const auto t = sim.Texts(port);
        EXPECT_EQ(t, Suite({"U", "U", "U", "U", "X", "X", "X"}));
        EXPECT_EQ(sim.Requests(port)[0].baud, 38400);
    }
    EXPECT_TRUE(obs.BarsInRange());
}

TEST(FlashageTextes, SpeedChoiceAndTexts)
{
    EXPECT_EQ(ChoixVitesseDepuisTexte("115 000"), 1);
    EXPECT_EQ(ChoixVitesseDepuisTexte("38 400"), 2);
    EXPECT_EQ(ChoixVitesseDepuisTexte("19 200"), 3);
    EXPECT_EQ(ChoixVitesseDepuisTexte("9 600"), 4);
    EXPECT_EQ(ChoixVitesseDepuisTexte("115200"), 4);
    EXPECT_EQ(VitesseDuChoix(1), 115200);
    EXPECT_EQ(VitesseDuChoix(2), 38400);
    EXPECT_EQ(VitesseDuChoix(3), 19200);
    EXPECT_EQ(VitesseDuChoix(7), 9600);
    for (int langue = 0; langue < 5; ++langue)
        EXPECT_STREQ(TexteFlashage(16, langue),
                     "Veuillez débrancher le module, attendre quelques secondes, le rebrancher "
                     "(en le maintenant réveillé) puis cliquer sur Ok");
    EXPECT_STREQ(TexteFlashage(19, 0), "");
    EXPECT_EQ(PourcentageBarre(188), 50);
    EXPECT_EQ(PourcentageBarre(376), 100);
    EXPECT_EQ(PourcentageBarre(500), 100);
}
