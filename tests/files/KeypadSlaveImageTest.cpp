// Device images of the Quarnel keypads and of the slave power modules, the choice of the
// modules that get one, the writing of the set of files, and the keypad read-back import.
#include "GenereCfgFixture.h"

#include <cstring>

namespace {

// Looks up a byte list of the map by name, recording a failure when it is absent.
const TParamOrb_2* Liste(const TGestionParam& map, const char* nom)
{
    const TParamOrb_2* l = map.GetParamOrb2(nom);
    EXPECT_NE(l, nullptr) << nom;
    return l;
}

// Copies n image bytes from address a, for comparison with a byte list.
std::vector<unsigned char> Octets(const std::array<unsigned char, TPL_HexFile::Taille>& img, int a, int n)
{
    return {img.begin() + a, img.begin() + a + n};
}

// The byte list's own bytes, so its contents can be compared with bytes read from an image.
std::vector<unsigned char> Octets(const TParamOrb_2* l)
{
    return {l->GetOctets(), l->GetOctets() + l->GetNbOctets()};
}

} // namespace

TEST_F(GenereCfgTest, ModuleListAndFileOrder)
{
    Cde(5, TypeKesta); // a keypad without a memory image
    Cde(6, TypeQuarnel);
    // The Morwen module, Gen1, is expected to be left out of both lists.
    Pui(1, TypeMorwen);
    Pui(2, TypeVelgan);
    Pui(0, TypeBrakka);
    std::vector<std::string> gen = {"old"}, user = {"old"};
    // QCF lists the Quarnel keypad, then Velgan Gen2, then Brakka Gen0. Both vectors are replaced
    // rather than appended to, since "old" is gone. QMF lists the keypad only.
    EXPECT_EQ(cfg_->ListeModulesACharger("QCF", gen, user), 3);
    EXPECT_EQ(gen, (std::vector<std::string>{"Gen6", "Gen2", "Gen0"}));
    EXPECT_EQ(user, (std::vector<std::string>{"User6", "User2", "User0"}));
    EXPECT_EQ(cfg_->ListeModulesACharger("QMF", gen, user), 1);
    EXPECT_EQ(gen, (std::vector<std::string>{"Gen6"}));

    // Each file written by the generator of its module, in the list's order.
    std::array<unsigned char, 7> res{};
    // Slots are pre-filled with 9, so the call is seen to set the three written slots to 1 and to
    // reset every later slot to 0.
    res.fill(9);
    cfg_->CreeFichiersCfg(Dossier(), {"k.cfg", "s.cfg", "m.cfg"}, &map_, 0, res, "QCF");
    EXPECT_EQ(res, (std::array<unsigned char, 7>{1, 1, 1, 0, 0, 0, 0}));
    auto k = Relit(Chemin("k.cfg"));
    auto s = Relit(Chemin("s.cfg"));
    auto m = Relit(Chemin("m.cfg"));
    ASSERT_TRUE(k && s && m);
    EXPECT_EQ(k->ImageProgramme[A("APP_INFO_KORV_MOT_DE_PASSE1")], P("APP_INFO_KORV_MOT_DE_PASSE1")->GetDefaut());
    // The slave image holds 0x41 for a module built at 0x40, one above it. The slave test shows
    // the same, with 0x52 giving 0x53.
    EXPECT_EQ(s->ImageProgramme[A("PBRAKKA_ADRESSE_I2C")], 0x41);
    // The third file holds 0x40, the fixture's default I2C address, two bytes into APP_LISTE_BLOC.
    EXPECT_EQ(m->ImageProgramme[A("APP_LISTE_BLOC") + 2], 0x40);
    // Keypad and slave files carry a blank E2PROM image.
    EXPECT_EQ(Lignes(Chemin("k.cfg")).back(), "!:00000001FF");
    EXPECT_EQ(k->NbOctetsConfig, 0);
    EXPECT_EQ(s->NbOctetsConfig, 0);
}

// With only a Brakka, one module is listed and one file is written: slot 0 is 1 and the rest are
// 0.
TEST_F(GenereCfgTest, NoMasterNoMasterFile)
{
    Pui(3, TypeBrakka);
    std::vector<std::string> gen, user;
    EXPECT_EQ(cfg_->ListeModulesACharger("QCF", gen, user), 1);
    std::array<unsigned char, 7> res{};
    cfg_->CreeFichiersCfg(Dossier(), {"s.cfg"}, &map_, 0, res, "QCF");
    EXPECT_EQ(res, (std::array<unsigned char, 7>{1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(GenereCfgTest, FilesReportEachResultAndStayInTheFolder)
{
    Cde(5, TypeQuarnel);
    Cde(6, TypeQuarnel);
    Pui(1, TypeVelgan);
    Pui(0, TypeBrakka);
    const auto dedans = dir_ / "export";
    std::filesystem::create_directories(dedans);
    std::array<unsigned char, 7> res{};
    // A name that climbs out of the folder, one with a separator, a plain one, and a list
    // one line short: each failing file is reported and the next still written.
    cfg_->CreeFichiersCfg(dedans.string() + "/", {"../dehors.cfg", "sous/k6.cfg", "velgan.cfg"},
                          &map_, 0, res, "QCF");
    // Only the third name succeeds. The name that climbs out and the name with a separator fail,
    // and the fourth module, which has no name left, reports 0. No file appears above the export
    // folder.
    EXPECT_EQ(res, (std::array<unsigned char, 7>{0, 0, 1, 0, 0, 0, 0}));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "dehors.cfg"));
    EXPECT_TRUE(std::filesystem::exists(dedans / "velgan.cfg"));

    // A generator that fails (its map lacks a slave name) does not stop the others; a
    // folder given without its final separator still holds the files.
    map_.DeleteChild(map_.GetParamOrb("PBRAKKA_NBCC"));
    cfg_->CreeFichiersCfg(dedans.string(), {"k5.cfg", "k6.cfg", "velgan2.cfg", "maitre.cfg"},
                          &map_, 0, res, "QCF");
    // With PBRAKKA_NBCC gone, the Velgan slave's file fails and is not written. The two keypads
    // and the master in fourth place still succeed.
    EXPECT_EQ(res, (std::array<unsigned char, 7>{1, 1, 0, 1, 0, 0, 0}));
    EXPECT_TRUE(std::filesystem::exists(dedans / "maitre.cfg"));
    EXPECT_FALSE(std::filesystem::exists(dedans / "velgan2.cfg"));
}

TEST_F(GenereCfgTest, SlaveImage)
{
    TModPui* v = Pui(2, TypeVelgan, 0x52);
    // Outputs 14, 1, 17, 25 and 20 mix modes, chouv and JN; the mask bytes below are the values
    // expected from this set of outputs.
    Sortie(v, 14)->SetChouv();
    TSortie* d0 = Sortie(v, 1);
    d0->SetMode(ModeDef);
    d0->SetJN();
    TSortie* d17 = Sortie(v, 17);
    d17->SetMode(ModeDef);
    d17->SetChouv();
    Sortie(v, 25)->SetMode(ModeDef);
    Sortie(v, 20)->SetJN();
    // Signal 0 takes 0x11 as its high time and 0x12 as its low time, and signal 1 takes 0x13 and
    // 0x14, as the four checks below read them.
    v->SetClignotement(1, 0x11, 0x12, 2, 0x13, 0x14);
    cfg_->SetTensionAlim("12V");
    P("PBRAKKA_VALEUR_LED_MODE_JOUR")->SetDefaut(0x5A);

    ASSERT_TRUE(cfg_->GenereCfgEsclave(Chemin("s.cfg"), &map_, 3, v));
    auto h = Relit(Chemin("s.cfg"));
    ASSERT_NE(h, nullptr);
    const auto& img = h->ImageProgramme;
    // The image holds 0x53 for a module built at 0x52.
    EXPECT_EQ(img[A("PBRAKKA_ADRESSE_I2C")], 0x53);
    EXPECT_EQ(img[A("PBRAKKA_S_MOTEUR_CONF_VELGAN_A")], 0x08);
    EXPECT_EQ(img[A("PBRAKKA_TEMPS_SIGNAL_0_LOW")], 0x12);
    EXPECT_EQ(img[A("PBRAKKA_TEMPS_SIGNAL_0_HIGHT")], 0x11);
    EXPECT_EQ(img[A("PBRAKKA_TEMPS_SIGNAL_1_LOW")], 0x14);
    EXPECT_EQ(img[A("PBRAKKA_TEMPS_SIGNAL_1_HIGHT")], 0x13);
    // The 12V supply set above leaves this byte at 0, whereas the fixture's 24V gives 1 in the
    // sequence test.
    EXPECT_EQ(img[A("PBRAKKA_BATTERIE_24V")], 0);
    EXPECT_EQ(img[A("PBRAKKA_VALEUR_LED_MODE_JOUR")], 0x5A) << "no lamp power set: the map's default";
    // The low byte of the master's day/night mask default is ORed with 0x40 into
    // DEFIL_POWER_MN_CONF.
    const int mn = P("APP_MASQUE_JOUR_NUIT")->GetDefaut() & 0xFF;
    EXPECT_EQ(img[A("PBRAKKA_MASK_POWER_RAMPE_FX")], 0x40);
    EXPECT_EQ(img[A("PBRAKKA_S_DEFIL_POWER_MN_CONF")], mn | 0x40);
    EXPECT_EQ(img[A("PBRAKKA_MASK_LED_RAMPE_FX")], 0x40);
    EXPECT_EQ(img[A("PBRAKKA_S_DEFIL_LED_CO_CONF")], 0x40);
    EXPECT_EQ(img[A("PBRAKKA_MASK_LED_RAMPE_FX") + 1], 0x01); // position 25 is bit 23 - 23
    // Both LED day/night bytes are expected at 0xFF for this module.
    EXPECT_EQ(img[A("PBRAKKA_S_DEFIL_LED_MN_CONF")], 0xFF);
    EXPECT_EQ(img[A("PBRAKKA_S_DEFIL_LED_MN_CONF") + 1], 0xFF);
}

TEST_F(GenereCfgTest, KeypadImagePanelMessages)
{
    TModCde* q = Cde(5, TypeQuarnel);
    TModPui* pmv = Pui(1, TypePmv);
    // SetParamPmv(3, 1) comes out in the keypad image as APP_INFO_NB_CAR_PMV 3 and
    // APP_INFO_MATRICE_PMV_TYPE 1.
    pmv->SetParamPmv(3, 1);
    TParamPmv* pp = pmv->GetObjetParamPmv();
    pp->AjouteMessPmv(0, MessPmvFixe, "ARRET", "", "");
    pp->AjouteMessPmv(1, MessPmvClignotant, "DANGER", "", "");
    pp->AjouteMessPmv(2, MessPmvChainage, "UN", "DEUX", "");
    pp->AjouteMessPmv(3, MessPmvChainage, "UN", "DEUX", "TROIS");
    pp->AjouteMessPmv(4, MessPmvFixe, "ABCDEFGHIJKLMNOPQRST", "", ""); // 20 characters

    ASSERT_TRUE(cfg_->GenereCfgClavier(Chemin("k.cfg"), &map_, 1, q, "QCF"));
    auto h = Relit(Chemin("k.cfg"));
    ASSERT_NE(h, nullptr);
    const auto& img = h->ImageProgramme;
    EXPECT_EQ(img[A("APP_INFO_NB_CAR_PMV")], 3);
    EXPECT_EQ(img[A("APP_INFO_MATRICE_PMV_TYPE")], 1);
    const int i1 = A("APP_Tableau_info_message_pmv_1");
    const int i2 = A("APP_Tableau_info_message_pmv_2");
    const int i3 = A("APP_Tableau_info_message_pmv_3");
    const auto fixe = Octets(Liste(map_, "APP_Info_msg_fixe"));
    // Each message m has a 4-byte entry at offset 4*m in each of the three info tables. A message
    // with one text gets the fixed or flashing list in table 1. A message with two texts fills
    // tables 1 and 2 with the _x_2 lists, and one with three texts fills all three tables with the
    // _x_3 lists.
    EXPECT_EQ(Octets(img, i1, 4), fixe);
    EXPECT_EQ(Octets(img, i1 + 4, 4), Octets(Liste(map_, "APP_Info_msg_clign")));
    EXPECT_EQ(Octets(img, i1 + 8, 4), Octets(Liste(map_, "APP_Info_msg_defil_1_2")));
    EXPECT_EQ(Octets(img, i2 + 8, 4), Octets(Liste(map_, "APP_Info_msg_defil_2_2")));
    EXPECT_EQ(Octets(img, i3 + 8, 4), fixe) << "two texts leave table 3 as filled";
    EXPECT_EQ(Octets(img, i1 + 12, 4), Octets(Liste(map_, "APP_Info_msg_defil_1_3")));
    EXPECT_EQ(Octets(img, i2 + 12, 4), Octets(Liste(map_, "APP_Info_msg_defil_2_3")));
    EXPECT_EQ(Octets(img, i3 + 12, 4), Octets(Liste(map_, "APP_Info_msg_defil_3_3")));
    // Message 127 was never added, yet it still holds the fixed-message entry.
    EXPECT_EQ(Octets(img, i1 + 4 * 127, 4), fixe);
    // The byte lists at their own places too.
    EXPECT_EQ(Octets(img, Liste(map_, "APP_Info_msg_defil_3_3")->GetAdresse(), 4),
              Octets(Liste(map_, "APP_Info_msg_defil_3_3")));

    const int t1 = A("APP_Tableau_message_pmv_1");
    const int t3 = A("APP_Tableau_message_pmv_3");
    const int blanc = P("APP_Tableau_message_pmv_1")->GetDefaut() & 0xFF;
    // Texts lie in 16-byte slots, with message m at offset 16*m of each text table. Bytes after a
    // short text hold the low byte of the table's default.
    EXPECT_EQ(std::string(img.begin() + t1, img.begin() + t1 + 5), "ARRET");
    EXPECT_EQ(img[t1 + 5], blanc);
    // t3 + 48 is message 3's third text, at offset 16 * 3.
    EXPECT_EQ(std::string(img.begin() + t3 + 48, img.begin() + t3 + 53), "TROIS");
    // A 20-character text stays in its 16-byte place.
    EXPECT_EQ(std::string(img.begin() + t1 + 64, img.begin() + t1 + 80), "ABCDEFGHIJKLMNOP");
    // Message 4's slot ends before t1 + 80, so that byte stays blank instead of taking the cut-off
    // QRST.
    EXPECT_EQ(img[t1 + 80], blanc);
    // Message 10 was never added, so its slot stays blank.
    EXPECT_EQ(img[t1 + 16 * 10], blanc);

    // English display texts at their own places; no backlight setting leaves its byte blank.
    const TMessAfficheur* texte = map_.GetMessAfficheur(0);
    ASSERT_NE(texte, nullptr);
    const std::string en = texte->GetTexte(1);
    EXPECT_EQ(std::string(img.begin() + texte->GetAdresse(), img.begin() + texte->GetAdresse() + en.size()), en);
    EXPECT_EQ(img[A("APP_INFO_PAVE_NUM_RETRO")], 0xFF);
}

TEST_F(GenereCfgTest, KeypadCodesBacklightAnemometerAndDefaultPanel)
{
    TModCde* q = Cde(6, TypeQuarnel);
    q->SetParamQuarnel(2);
    // The user codes "7", "", "AB" and "9" reach the QMF image as 0x37, 0x00, 'A' and '9': one
    // byte each, the first character, with an empty code giving 0. The QCF image keeps the map's
    // defaults.
    cfg_->Parameters->SetUserPass("7", "", "AB", "9");
    auto* anemo = Component::Create<TModInt>(cfg_->ArchiHard, "ModInt_11");
    anemo->SetTypeModul(TypeIntAnemo);
    anemo->Val[0] = 0x21;
    anemo->Val[1] = 0x22;
    anemo->Val[2] = 0x23;
    // A panel block without panel parameters: the map's defaults.
    Pui(2, TypePmv);

    ASSERT_TRUE(cfg_->GenereCfgClavier(Chemin("qcf.cfg"), &map_, 0, q, "QCF"));
    ASSERT_TRUE(cfg_->GenereCfgClavier(Chemin("qmf.cfg"), &map_, 0, q, "QMF"));
    auto qcf = Relit(Chemin("qcf.cfg"));
    auto qmf = Relit(Chemin("qmf.cfg"));
    ASSERT_TRUE(qcf && qmf);
    for (int i = 1; i <= 4; ++i) {
        const std::string n = "APP_INFO_USER_MOT_DE_PASSE" + std::to_string(i);
        EXPECT_EQ(qcf->ImageProgramme[A(n.c_str())], P(n.c_str())->GetDefaut() & 0xFF) << n;
    }
    EXPECT_EQ(qmf->ImageProgramme[A("APP_INFO_USER_MOT_DE_PASSE1")], 0x37);
    EXPECT_EQ(qmf->ImageProgramme[A("APP_INFO_USER_MOT_DE_PASSE2")], 0x00);
    EXPECT_EQ(qmf->ImageProgramme[A("APP_INFO_USER_MOT_DE_PASSE3")], 'A');
    EXPECT_EQ(qmf->ImageProgramme[A("APP_INFO_USER_MOT_DE_PASSE4")], '9');
    // SetParamQuarnel(2) gives backlight 2. The anemometer's Val[0] and Val[2] land at
    // APP_PARA_ANEMO_10KM and APP_PARA_ANEMO_SEUIL_HAUT.
    EXPECT_EQ(qcf->ImageProgramme[A("APP_INFO_PAVE_NUM_RETRO")], 2);
    EXPECT_EQ(qcf->ImageProgramme[A("APP_PARA_ANEMO_10KM")], 0x21);
    EXPECT_EQ(qcf->ImageProgramme[A("APP_PARA_ANEMO_SEUIL_HAUT")], 0x23);
    EXPECT_EQ(qcf->ImageProgramme[A("APP_INFO_NB_CAR_PMV")], P("APP_INFO_NB_CAR_PMV")->GetDefaut() & 0xFF);
    EXPECT_EQ(qcf->ImageProgramme[A("APP_INFO_MATRICE_PMV_TYPE")], P("APP_INFO_MATRICE_PMV_TYPE")->GetDefaut() & 0xFF);
    // Everything of a keypad image lies where the read-back sees it.
    for (int a = 0; a < 0xC000; ++a)
        ASSERT_EQ(qcf->ImageProgramme[a], 0xFF) << a;
    // Together with the loop above, this expects every byte below 0xC000 and every byte from
    // 0xFFF0 up to stay 0xFF.
    for (int a = 0xFFF0; a < 0x10000; ++a)
        ASSERT_EQ(qcf->ImageProgramme[a], 0xFF) << a;
}

TEST_F(GenereCfgTest, KeypadAndSlaveRefusals)
{
    TModCde* q = Cde(5, TypeQuarnel);
    TModPui* v = Pui(1, TypeBrakka);
    const std::string k = Chemin("k.cfg");
    const std::string s = Chemin("s.cfg");
    // Both files are written beforehand, so each refused call below can be seen to leave them as
    // they were.
    std::ofstream(k, std::ios::binary) << "ancien";
    std::ofstream(s, std::ios::binary) << "ancien";
    {
        // A display text that would run past FFFF.
        TGestionParam map;
        ASSERT_TRUE(map.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        // A display text starting at 0xFFFA has only six bytes before the end of the 64K image.
        map.GetMessAfficheur(0)->SetAdresse(0xFFFA);
        EXPECT_FALSE(cfg_->GenereCfgClavier(k, &map, 0, q, "QCF"));
    }
    {
        TGestionParam map;
        ASSERT_TRUE(map.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        // Without a byte list that the keypad image needs, keypad generation fails.
        map.DeleteChild(map.GetParamOrb2("APP_Info_msg_defil_3_3"));
        EXPECT_FALSE(cfg_->GenereCfgClavier(k, &map, 0, q, "QCF"));
    }
    {
        TGestionParam map;
        ASSERT_TRUE(map.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        // The slave's sequence table is filled from APP_DEFILEMENT's default, so without that
        // entry slave generation fails.
        map.DeleteChild(map.GetParamOrb("APP_DEFILEMENT"));
        EXPECT_FALSE(cfg_->GenereCfgEsclave(s, &map, 0, v));
    }
    EXPECT_FALSE(cfg_->GenereCfgEsclave(s, &map_, 0, nullptr));
    // The sequence table spans six 256-byte blocks, 0x600 bytes. Starting at 0xFC00, it would end
    // at 0x10200, past 0xFFFF.
    P("PBRAKKA_DEFILEMENT")->SetAdresse(0xFC00);
    EXPECT_FALSE(cfg_->GenereCfgEsclave(s, &map_, 0, v)) << "sequences running past FFFF";
    EXPECT_EQ(Lit(k), "ancien");
    EXPECT_EQ(Lit(s), "ancien");
}

TEST_F(GenereCfgTest, KeypadImageReadBackRebuildsThePanel)
{
    // Build a keypad image from one configuration...
    TModCde* q = Cde(5, TypeQuarnel);
    q->SetParamQuarnel(3);
    TModPui* pmv = Pui(1, TypePmv);
    pmv->SetParamPmv(5, 1);
    TParamPmv* pp = pmv->GetObjetParamPmv();
    pp->AjouteMessPmv(0, MessPmvFixe, "ARRET", "", "");
    pp->AjouteMessPmv(1, MessPmvClignotant, "DANGER", "", "");
    pp->AjouteMessPmv(2, MessPmvChainage, "UN", "DEUX", "");
    pp->AjouteMessPmv(3, MessPmvChainage, "UN", "DEUX", "TROIS");
    auto* anemo = Component::Create<TModInt>(cfg_->ArchiHard, "ModInt_10");
    anemo->SetTypeModul(TypeIntAnemo);
    anemo->Val[0] = 0x0B;
    anemo->Val[1] = 0x0C;
    anemo->Val[2] = 0x0D;
    ASSERT_TRUE(cfg_->GenereCfgClavier(Chemin("k.cfg"), &map_, 0, q, "QMF"));
    auto h = Relit(Chemin("k.cfg"));
    ASSERT_NE(h, nullptr);
    TMemory64 image;
    // The read-back image is copied into a fresh TMemory64, so it can be altered before the
    // import.
    std::memcpy(image.Octets(), h->ImageProgramme.data(), TMemory64::Taille);
    // ... with a message of no known kind, and one whose text runs into blank bytes.
    image.SetOctet(0xEE, A("APP_Tableau_info_message_pmv_1") + 4 * 5);
    // Message 6's first text becomes ARRET followed by eleven 0xFF bytes instead of the table's
    // blanks.
    const int t6 = A("APP_Tableau_message_pmv_1") + 16 * 6;
    image.SetTexte("ARRET", t6);
    for (int i = 5; i < 16; ++i)
        image.SetOctet(0xFF, t6 + i);

    // ... and rebuild the panel in another.
    TConfig_Etendu lu(&map_);
    // Importing into a new configuration over the same map rebuilds the anemometer, the panel
    // module and the keypad from the image.
    ASSERT_TRUE(lu.ImporteImagePmv(&image, &map_));
    // The import sets the supply to "0". The refused second import below leaves the supply at 12V.
    EXPECT_EQ(lu.GetTensionAlim(), "0");
    const TModInt* a = lu.ArchiHard->GetModInt("ModInt_10");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetTypeModul(), TypeIntAnemo);
    EXPECT_EQ(a->GetGenericName(), "Int_Anemo");
    EXPECT_EQ(a->Val[0], 0x0B);
    EXPECT_EQ(a->Val[2], 0x0D);
    EXPECT_EQ(a->Val[3], 0);
    const TModPui* p = lu.ArchiHard->GetModPui("Modul_1");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetTypeModul(), TypePmv);
    EXPECT_EQ(p->GetAdresseI2C(), 66);
    unsigned char nb = 0, matrice = 0;
    ASSERT_TRUE(p->GetParamPmv(nb, matrice));
    EXPECT_EQ(nb, 5);
    EXPECT_EQ(matrice, 1);
    const TParamPmv* lp = p->GetObjetParamPmv();
    ASSERT_NE(lp, nullptr);
    // All 128 message places are rebuilt, not only the four that were added.
    EXPECT_EQ(lp->GetNbMessPmv(), 128);
    auto texte = [&](int m, int k) {
        std::string t;
        lp->GetMessPmv(static_cast<unsigned char>(m))->GetTexte(static_cast<unsigned char>(k), t);
        return t;
    };
    // Short texts come back padded with spaces to 16 characters: for example, ARRET is 5
    // characters plus 11 spaces.
    const std::string onze(11, ' ');
    EXPECT_EQ(lp->GetMessPmv(0)->GetType(), MessPmvFixe);
    EXPECT_EQ(texte(0, 1), "ARRET" + onze);
    EXPECT_EQ(lp->GetMessPmv(1)->GetType(), MessPmvClignotant);
    EXPECT_EQ(lp->GetMessPmv(2)->GetType(), MessPmvChainage);
    EXPECT_EQ(texte(2, 2), "DEUX" + std::string(12, ' '));
    // A message with two texts reads back an empty third text.
    EXPECT_EQ(texte(2, 3), "");
    EXPECT_EQ(texte(3, 3), "TROIS" + onze);
    EXPECT_EQ(lp->GetMessPmv(5)->GetType(), MessPmvFixe);
    // The unknown kind 0xEE written for message 5 reads back as fixed, with an empty text.
    EXPECT_EQ(texte(5, 1), "");
    // 0xFF bytes after a text are kept as they are rather than read as blanks.
    EXPECT_EQ(texte(6, 1), "ARRET" + std::string(11, '\xFF'));
    const TModCde* k = lu.ArchiHard->GetModCde("Modul_5");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GetTypeModul(), TypeQuarnel);
    // 108 is 0x6C, the I2C address the keypad was built with.
    EXPECT_EQ(k->GetAdresseI2C(), 108);
    unsigned char retro = 0;
    ASSERT_TRUE(k->GetParamQuarnel(retro));
    EXPECT_EQ(retro, 3);

    // A second import would clash with the modules now there: refused, nothing changed.
    lu.SetTensionAlim("12V");
    // Modul_1, Modul_5 and ModInt_10 now exist, so a second import is refused and the supply keeps
    // 12V. A null image is refused too.
    EXPECT_FALSE(lu.ImporteImagePmv(&image, &map_));
    EXPECT_EQ(lu.GetTensionAlim(), "12V");
    EXPECT_FALSE(lu.ImporteImagePmv(nullptr, &map_));
}

TEST_F(GenereCfgTest, WriteByteListsOfTheMap)
{
    TMemory64 img;
    const TParamOrb_2* l = Liste(map_, "APP_Info_msg_clign");
    // EcritOctetsParam writes the list at the list's own address. The Adresse variant writes at
    // the address given, so byte 3 of the list lands at 0x100 + 3 = 0x103.
    EXPECT_TRUE(cfg_->EcritOctetsParam(&img, l));
    EXPECT_EQ(img.GetOctet(l->GetAdresse()), l->GetOctets()[0]);
    EXPECT_TRUE(cfg_->EcritOctetsParamAdresse(&img, l, 0x100));
    EXPECT_EQ(img.GetOctet(0x103), l->GetOctets()[3]);
    // Four bytes from 0xFFFE would run past 0xFFFF, so the call is refused. 0xFFFE keeps the blank
    // 0xFF, showing that no part of the list is written.
    EXPECT_FALSE(cfg_->EcritOctetsParamAdresse(&img, l, 0xFFFE));
    EXPECT_EQ(img.GetOctet(0xFFFE), 0xFF);
    EXPECT_EQ(img.GetOctet(0x0000), 0xFF);
    EXPECT_FALSE(cfg_->EcritOctetsParam(nullptr, l));
    EXPECT_FALSE(cfg_->EcritOctetsParam(&img, nullptr));
}

TEST_F(GenereCfgTest, SlaveSequencesPowerMasksAndSettings)
{
    // These defaults are zeroed, so the mask bytes below hold only the bits set from the outputs.
    for (const char* n : {"PBRAKKA_MASK_POWER_RAMPE_FX", "PBRAKKA_S_DEFIL_POWER_CO_CONF",
                          "PBRAKKA_S_POWER_CONF", "PBRAKKA_S_LED_CONF", "PBRAKKA_GESTION_QTR"})
        P(n)->SetDefaut(0x00);
    P("APP_DEFILEMENT")->SetDefaut(0xEE); // the master's default fills the slave's table
    TModPui* b = Pui(3, TypeBrakka, 0x44);
    TSortie* s0 = Sortie(b, 0);
    s0->SetMode(ModeDef);
    s0->SetChouv();
    TSortie* s7 = CreeSortie(TIoInit{b, 7, 7, "S7"}); // running light, but not used: no bit
    ASSERT_NE(s7, nullptr);
    s7->SetMode(ModeDef);
    b->SetModeNuit(0x0C, 0x05);
    b->SetRatioMPower(0x55, 0x66);
    TDefilement* d = b->AjouteDefilement(9);
    ASSERT_NE(d, nullptr);
    // One step on channel 9, with a 24-character pattern and 3 as the last argument.
    d->AjouteEtape(0, "000000000000000011111111", 3);

    ASSERT_TRUE(cfg_->GenereCfgEsclave(Chemin("s.cfg"), &map_, 0, b));
    auto h = Relit(Chemin("s.cfg"));
    ASSERT_NE(h, nullptr);
    const auto& img = h->ImageProgramme;
    // Output 0, in ModeDef with chouv, is expected to give 0x80 in both the ramp mask and the CO
    // conf byte. The unused output 7 adds nothing.
    EXPECT_EQ(img[A("PBRAKKA_MASK_POWER_RAMPE_FX")], 0x80);
    EXPECT_EQ(img[A("PBRAKKA_S_DEFIL_POWER_CO_CONF")], 0x80);
    EXPECT_EQ(img[A("PBRAKKA_S_DEFIL_LED_MN_CONF")], 0x00);
    // Night mode 0x0C, 0x05 gives the power period and ratio, and SetRatioMPower(0x55, 0x66) gives
    // the LED day and night values.
    EXPECT_EQ(img[A("PBRAKKA_VALEUR_POWER_PERIOD")], 0x0C);
    EXPECT_EQ(img[A("PBRAKKA_VALEUR_POWER_RATIO")], 0x05);
    EXPECT_EQ(img[A("PBRAKKA_VALEUR_LED_MODE_JOUR")], 0x55);
    EXPECT_EQ(img[A("PBRAKKA_VALEUR_LED_MODE_NUIT")], 0x66);
    EXPECT_EQ(img[A("PBRAKKA_BATTERIE_24V")], 1);
    EXPECT_EQ(img[A("PBRAKKA_GESTION_QTR")], 0x00);
    for (int i = 0; i < P("PBRAKKA_S_LED_CONF")->GetLongueur(); ++i)
        EXPECT_EQ(img[A("PBRAKKA_S_LED_CONF") + i], 0x00) << i;
    // Channel 9 is the second 256-byte block; its one step ends the sequence.
    const int base = A("PBRAKKA_DEFILEMENT");
    // Channel 9's block starts at base + 256. The first block keeps the 0xEE fill taken from the
    // master's default.
    EXPECT_EQ(img[base], 0xEE);
    EXPECT_EQ(img[base + 255], 0xEE);
    // The step's pattern and duration come out as these four bytes.
    const std::vector<unsigned char> etape = {0x00, 0x00, 0xFF, 0x07};
    for (size_t i = 0; i < etape.size(); ++i)
        EXPECT_EQ(img[base + 256 + i], etape[i]) << i;
    // After the single step, the table is back to the fill, up to the last byte of the sixth
    // block.
    EXPECT_EQ(img[base + 260], 0xEE);
    EXPECT_EQ(img[base + 6 * 256 - 1], 0xEE);
}
