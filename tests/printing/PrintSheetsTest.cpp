// What the cover's summary and the module pages show, and the order the pages print in.
#include "PrintFixture.h"

#include "Pl_CatalogueTables.h"
#include "TextCodec.h"

#include <QImage>

namespace {

// A module of that model in that slot, with its catalogue inputs, outputs, keys and lamps.
TModPui* Puissance(TConfig_Etendu& c, int numero, unsigned char type, const char* nom)
{
    // When the model has a catalogue table, CreeModPui makes the pins from its counts; otherwise a
    // bare TModPui is created under the generic name "Modul_<slot>".
    const TTablesModele* t = TablesCatalogue(type);
    TModPui* m = t != nullptr
        ? c.CreeModPui(type, nom, static_cast<unsigned char>(numero), 0, t->EntLog, t->EntAnalog, t->Sorties)
        : Component::Create<TModPui>(c.ArchiHard, "Modul_" + std::to_string(numero));
    // Both paths get the type, the generic name and a "U"-prefixed user name, so page titles
    // ("UMorwen") can be told from generic names ("[Morwen]").
    m->SetTypeModul(type);
    m->SetGenericName(nom);
    m->SetUserName(std::string("U") + nom);
    return m;
}

TModCde* Clavier(TConfig_Etendu& c, int numero, unsigned char type, const char* nom)
{
    const TTablesModele* t = TablesCatalogue(type);
    // t is used without a check: every keypad model passed here must have a catalogue table.
    TModCde* m = c.CreeModCde(type, nom, static_cast<unsigned char>(numero), 0, t->Touches, t->EntLog,
                              t->EntAnalog, t->Voyants);
    m->SetUserName(std::string("U") + nom);
    return m;
}

TModInt* Interface(TConfig_Etendu& c, int numero, unsigned char type, const char* nom)
{
    // Interfaces do not use the catalogue, so any type byte is accepted, including the unknown 29
    // used below.
    TModInt* m = Component::Create<TModInt>(c.ArchiHard, "ModInt_" + std::to_string(numero));
    m->SetTypeModul(type);
    m->SetGenericName(nom);
    m->SetUserName(std::string("U") + nom);
    return m;
}

// An empty configuration with only a description; each test adds modules slot by slot.
std::unique_ptr<TConfig_Etendu> Vide()
{
    auto c = std::make_unique<TConfig_Etendu>(nullptr);
    c->SetDescription("Essai");
    return c;
}

// The summary as "line: text", in the order its labels were made; a line's number comes
// from the label's top (455 + 15 x line screen pixels at 96 per inch).
QStringList Sommaire(TDlg_PrintConn& f)
{
    QStringList r;
    for (const auto& e : f.Page(QStringLiteral("QR_PdG"))->Elements()) {
        if (!e->name.startsWith(QStringLiteral("LblLigneSommaire_")))
            continue;
        // Converts the top from millimetres to screen pixels and inverts 455 + 15 x line. For
        // example, a top of 124.35 mm gives 124.35 x 96 / 25.4 = 470 px, and (470 - 455) / 15 = 1.
        const int ligne = qRound((e->box.top() * 96 / 25.4 - 455) / 15);
        // Every summary label starts 195 px from the left.
        EXPECT_NEAR(e->box.left() * 96 / 25.4, 195, 0.01);
        QString texte = e->text;
        // A leader that begins with 97 dots is shortened to "...", so the expected strings read
        // "...Page N".
        if (texte.startsWith(QString(97, QLatin1Char('.'))))
            texte = QStringLiteral("...") + texte.mid(97);
        r << QStringLiteral("%1: %2").arg(ligne).arg(texte);
    }
    return r;
}

QString Texte(TDlg_PrintConn& f, const char* page, const char* element)
{
    // Reads the text that Formulaire left in the named element of the named form page.
    return (*f.Page(QString::fromUtf8(page)))[QString::fromUtf8(element)].text;
}

} // namespace

TEST_F(Impression, SummaryLinesAndCounts)
{
    {   // A Morwen master alone: its name, then its two pages; total 2.
        auto c = Vide();
        Puissance(*c, 0, TypeMorwen, "Morwen");
        auto f = Formulaire(c.get());
        // NbPagesTotal counts module pages without the cover.
        EXPECT_EQ(f->NbPagesTotal, 2);
        // The module's name takes a line of its own, and each page number shares a line number
        // with its caption.
        EXPECT_EQ(Sommaire(*f), (QStringList{
            "1: UMorwen [Morwen]", "2: ...Page 1", "2:     - Caractéristiques mécaniques ",
            "3: ...Page 2", "3:     - Connexions électriques "}));
        EXPECT_EQ(Texte(*f, "QR_Elec_Morwen", "LblPage_Elec_Morwen"), QStringLiteral("Page  2/2"));
    }
    {   // A Drenik keypad counts two pages and lists its first; a Velgan counts three and
        // lists two; a Cavro comes after every power block behind two blank lines; an Ostrel
        // after it; type 16 and an unknown interface get nothing.
        auto c = Vide();
        Clavier(*c, 5, TypeDrenik, "Drenik");
        Clavier(*c, 6, TypeOstrel, "Ostrel");
        Puissance(*c, 0, TypeVelgan, "Velgan");
        Puissance(*c, 1, 16, "Ruvio");
        Puissance(*c, 2, TypeCavro, "Cavro");
        Puissance(*c, 3, TypeBrakka, "Brakka");
        Interface(*c, 10, 29, "Autre");
        Interface(*c, 11, TypeIntAnemo, "Anemo");
        auto f = Formulaire(c.get());
        // Drenik 2 + Velgan 3 + Brakka 2 + Cavro 1 + Ostrel 1 + Anemo 1 = 10; type 16 and
        // interface 29 add none.
        EXPECT_EQ(f->NbPagesTotal, 10);
        EXPECT_EQ(Sommaire(*f), (QStringList{
            "0: ...Page 1", "0: UDrenik [Drenik]",
            "2: UVelgan [Velgan]", "3: ...Page 3", "3:     - Caractéristiques mécaniques ",
            "4: ...Page 4", "4:     - Connexions électriques ",
            "6: UBrakka [Brakka]", "7: ...Page 6", "7:     - Caractéristiques mécaniques ",
            "8: ...Page 7", "8:     - Connexions électriques ",
            "11: ...Page 8", "11: UCavro [Cavro]",
            "13: ...Page 9", "13: UOstrel [Ostrel]",
            "15: ...Page 10", "15: UAnemo [Anemo]"}));
        // Eleven jobs: the cover and the ten pages.
        EXPECT_EQ(Jobs(false).size(), 11u);
    }
}

TEST_F(Impression, EmptySectionsKeepTheirBlankLines)
{
    auto c = Vide();
    Puissance(*c, 0, TypeMorwen, "Morwen");
    Interface(*c, 12, TypeIntChauff, "Chauff");
    auto f = Formulaire(c.get());
    // No keypad: the power block starts at line 1; no Cavro, no Ostrel: four blank lines
    // between the last electrical line and the interface line.
    const QStringList s = Sommaire(*f);
    // Morwen's name, its two page numbers and two captions, then the interface's page number and
    // name.
    ASSERT_EQ(s.size(), 7);
    EXPECT_EQ(s[0], QStringLiteral("1: UMorwen [Morwen]"));
    EXPECT_EQ(s[5], QStringLiteral("8: ...Page 3"));
    EXPECT_EQ(s[6], QStringLiteral("8: UChauff [Chauff]"));
}

TEST_F(Impression, PagesPrintInTheirRunsOrder)
{
    auto c = Vide();
    Clavier(*c, 5, TypeOstrel, "Ostrel");
    Clavier(*c, 6, TypeKesta, "Kesta");
    Puissance(*c, 0, TypeCavro, "Cavro1");
    Puissance(*c, 1, TypeMorwen, "Morwen");
    Puissance(*c, 2, 16, "Ruvio");
    Puissance(*c, 3, TypeCavro, "Cavro2");
    Puissance(*c, 4, TypeHalvek, "Halvek");
    Interface(*c, 10, TypeIntAnemo, "Anemo");
    Interface(*c, 11, TypeIntChauff, "Chauff");
    // Only the printed jobs are checked here, not the form.
    Formulaire(c.get());
    // Kesta prints first, then the power modules in slot order, then Ostrel, then the interfaces.
    // Nine pages means the two Cavros give a single mechanical page, titled with the later slot's
    // name.
    const QStringList attendus = {
        "UKesta", "Caractéristiques mécaniques UMorwen", "Connexions électriques UMorwen",
        "Caractéristiques mécaniques UHalvek", "Connexions électriques UHalvek",
        "Caractéristiques mécaniques UCavro2", "UOstrel", "Connexions électriques UAnemo",
        "Connexions électriques UChauff"};
    const std::vector<Job> jobs = Jobs();
    EXPECT_EQ(TitresImprimes(jobs, attendus), attendus);
    ASSERT_EQ(jobs.size(), 10u);
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(jobs[i].titre, QStringLiteral("Page  %1/9").arg(i));
}

TEST_F(Impression, PinCaptions)
{
    // The form is used bare, with only ChargeTable called, to drive the caption helpers directly.
    TDlg_PrintConn f;
    f.ChargeTable();
    auto c = Vide();
    TModPui* m = Puissance(*c, 0, TypeMorwen, "Morwen");
    TPrintElement label;
    struct Cas {
        unsigned char used;
        const char* texte;
        unsigned char cut;
        const char* attendu;
    };
    // cut removes that many trailing characters: "AB (-)" becomes "AB", "Feux+" becomes "F", and
    // "abc" becomes empty. A used pin with an empty label gives "Non définie". An unused pin,
    // including one that was used and then cleared, gives "Non utilisée" whatever the cut.
    const Cas cas[] = {
        {1, "AB (-)", 4, "AB"},   {1, "AB (-)", 0, "AB (-)"}, {1, "Feux+", 4, "F"},
        {1, "abc", 4, ""},        {1, "", 4, "Non définie"},   {0, "Phare", 0, "Non utilisée"},
        {2, "Phare", 4, "Non utilisée"}, {1, "Sirène", 0, "Sirène"},
    };
    for (const Cas& k : cas) {
        TEntreeLogique* e = m->GetEntLog(0);
        k.used ? e->SetUsed() : e->ClrUsed();
        if (k.used == 2)
            e->SetUsed(), e->ClrUsed();
        // Labels are stored in CP1252, so the UTF-8 literal is converted before setting, and the
        // caption is compared as UTF-8; "Sirène" checks the accent survives.
        e->SetUserLabel(TextCodec::Utf8ToCp1252(k.texte));
        f.AfficheEntLog(m, 0, label, k.cut);
        EXPECT_EQ(label.text, QString::fromUtf8(k.attendu)) << k.texte << " cut " << int(k.cut);
    }
    // An input index with no pin gives "Error", and so does an analog index with no pin.
    f.AfficheEntLog(m, 30, label, 4);
    EXPECT_EQ(label.text, QStringLiteral("Error"));
    f.AfficheEntAnalog(m, 9, label);
    EXPECT_EQ(label.text, QStringLiteral("Error"));
    m->GetSortie(2)->SetUsed();
    m->GetSortie(2)->SetUserLabel("Gyro (-)");
    // AfficheSortie takes no cut, so an output keeps its "(-)".
    f.AfficheSortie(m, 2, label);
    EXPECT_EQ(label.text, QStringLiteral("Gyro (-)"));
}

TEST_F(Impression, PowerPagesFillTheirSlots)
{
    auto c = Vide();
    TModPui* velgan = Puissance(*c, 0, TypeVelgan, "Velgan");
    TModPui* halvek = Puissance(*c, 1, TypeHalvek, "Halvek");
    TModPui* tessal = Puissance(*c, 2, TypeTessal, "Tessal");
    // S picks an output, L a logic input and A an analog input; the casts bring each to the common
    // TBorneUtilisee base used by SetUsed and SetUserLabel.
    for (auto [m, pos, genre, texte] : std::initializer_list<std::tuple<TModPui*, int, char, const char*>>{
             {velgan, 14, 'S', "Moteur"}, {velgan, 8, 'S', "Defaut"}, {velgan, 0, 'S', "P1"},
             {velgan, 3, 'L', "Bas (-)"}, {halvek, 4, 'S', "PC"}, {halvek, 5, 'S', "RN"},
             {halvek, 1, 'L', "Mic (-)"}, {tessal, 2, 'L', "Inter (-)"}, {tessal, 2, 'A', "Temp"}}) {
        TBorneUtilisee* b = genre == 'S' ? static_cast<TBorneUtilisee*>(m->GetSortie(pos))
            : genre == 'L' ? static_cast<TBorneUtilisee*>(m->GetEntLog(pos))
                           : static_cast<TBorneUtilisee*>(m->GetEntAnalog(pos));
        // ASSERT leaves the test at the first pin the model lacks.
        ASSERT_NE(b, nullptr) << texte;
        b->SetUsed();
        b->SetUserLabel(texte);
    }
    auto f = Formulaire(c.get());
    // Velgan output 14 lands on the first electrical page, and output 0 and input 3 on the second.
    EXPECT_EQ(Texte(*f, "QR_Elec_Velgan", "Lbl_Velgan_Mot"), QStringLiteral("Moteur"));
    EXPECT_EQ(Texte(*f, "QR_Elec_Velgan_2", "Lbl_Velgan_Pow1"), QStringLiteral("P1"));
    EXPECT_EQ(Texte(*f, "QR_Elec_Velgan_2", "Lbl_Velgan_EntCaptBas"), QStringLiteral("Bas (-)"));
    EXPECT_EQ(Texte(*f, "QR_Elec_Halv", "Lbl_Halv_PC"), QStringLiteral("PC"));
    EXPECT_EQ(Texte(*f, "QR_Elec_Halv", "Lbl_Halv_RN"), QStringLiteral("RN"));
    // Logic inputs on power pages lose " (-)", as with cut 4 in PinCaptions.
    EXPECT_EQ(Texte(*f, "QR_Elec_Halv", "Lbl_Halv_Ent2"), QStringLiteral("Mic"));
    // Cal_Alim_PC is a fixed caption, and BF1 has no used pin behind it, so it reads "Non
    // utilisée".
    EXPECT_EQ(Texte(*f, "QR_Elec_Halv", "Lbl_Halv_CalPC"), QStringLiteral("Cal_Alim_PC"));
    EXPECT_EQ(Texte(*f, "QR_Elec_Halv", "Lbl_Halv_BF1"), QStringLiteral("Non utilisée"));
    EXPECT_EQ(Texte(*f, "QR_Elec_Tessal", "Lbl_Tessal_Ent2"), QStringLiteral("Inter"));
    EXPECT_EQ(Texte(*f, "QR_Elec_Tessal", "Lbl_Tessal_EntAnal2"), QStringLiteral("Temp"));

    const QStringList attendus = {
        "Caractéristiques mécaniques UVelgan", "Connexions électriques UVelgan (1/2)",
        "Connexions électriques UVelgan (2/2)", "Caractéristiques mécaniques UHalvek",
        "Connexions électriques UHalvek", "Caractéristiques mécaniques UTessal",
        "Connexions électriques UTessal"};
    const std::vector<Job> jobs = Jobs();
    EXPECT_EQ(TitresImprimes(jobs, attendus), attendus);
    // The cover plus seven pages.
    ASSERT_EQ(jobs.size(), 8u);
    // Velgan outputs 8 to 13 and 15 are on no page; 14 is.
    for (const Job& j : jobs)
        EXPECT_FALSE(j.texte.contains(QStringLiteral("Defaut")));
    // jobs[2] is Velgan's first electrical page, jobs[5] Halvek's electrical page, jobs[7]
    // Tessal's electrical page and jobs[1] Velgan's mechanical page.
    EXPECT_TRUE(jobs[2].texte.contains(QStringLiteral("Moteur")));
    // The fixed captions of the pages are set while they print.
    EXPECT_TRUE(jobs[5].texte.contains(QStringLiteral("Cal_Alim_PC")));
    EXPECT_TRUE(jobs[7].texte.contains(QStringLiteral("Double switches")));
    EXPECT_TRUE(jobs[1].texte.contains(QStringLiteral("NB : Les mesures sont données en mm")));
}

TEST_F(Impression, KeypadPagesFillTheirSlots)
{
    auto c = Vide();
    TModCde* kesta = Clavier(*c, 5, TypeKesta, "Kesta");
    TModCde* drenik = Clavier(*c, 6, TypeDrenik, "Drenik");
    // Kesta key 4 fills slot T1 and key 0 fills T3; T2's key has no label, so it reads "Non
    // définie"; lamp 7 fills V1.
    kesta->GetTouche(4)->SetUserLabel("Quatre");
    kesta->GetTouche(0)->SetUserLabel("Zero");
    kesta->GetVoyant(7)->SetUserLabel("Lampe");
    for (int p : {1, 17, 21, 22})
        drenik->GetVoyant(static_cast<unsigned char>(p))->SetUserLabel("L" + std::to_string(p));
    auto f = Formulaire(c.get());
    EXPECT_EQ(Texte(*f, "QR_Kesta", "Lbl_T1_Kesta"), QStringLiteral("Quatre"));
    EXPECT_EQ(Texte(*f, "QR_Kesta", "Lbl_T3_Kesta"), QStringLiteral("Zero"));
    EXPECT_EQ(Texte(*f, "QR_Kesta", "Lbl_T2_Kesta"), QStringLiteral("Non définie"));
    EXPECT_EQ(Texte(*f, "QR_Kesta", "Lbl_V1_Kesta"), QStringLiteral("Lampe"));
    // Drenik lamps 17 and 21 each fill two slots on the second page, so L17 is counted twice in
    // the printed text and L22 once.
    EXPECT_EQ(Texte(*f, "QR_Drenik_2", "Lbl_V6_Drenik_2"), QStringLiteral("L1"));
    EXPECT_EQ(Texte(*f, "QR_Drenik_2", "Lbl_V11_Drenik_2"), QStringLiteral("L17"));
    EXPECT_EQ(Texte(*f, "QR_Drenik_2", "Lbl_V6_Drenik"), QStringLiteral("L17"));
    EXPECT_EQ(Texte(*f, "QR_Drenik_2", "Lbl_V2_Drenik_2"), QStringLiteral("L21"));
    EXPECT_EQ(Texte(*f, "QR_Drenik_2", "Lbl_V2_Drenik"), QStringLiteral("L21"));
    EXPECT_EQ(Texte(*f, "QR_Drenik_2", "Lbl_V1_Drenik"), QStringLiteral("L22"));
    const QStringList attendus = {"UKesta", "UDrenik (1/2)", "UDrenik (2/2)"};
    const std::vector<Job> jobs = Jobs();
    EXPECT_EQ(TitresImprimes(jobs, attendus), attendus);
    ASSERT_EQ(jobs.size(), 4u);
    // Kesta 1 + Drenik 2 = 3 pages.
    EXPECT_EQ(jobs[3].titre, QStringLiteral("Page  3/3"));
    EXPECT_EQ(jobs[3].texte.count(QStringLiteral("L17")), 2);
    EXPECT_EQ(jobs[3].texte.count(QStringLiteral("L22")), 1);
}

TEST_F(Impression, ValmoBarGraphHidesLampsOnlyOnItsOwnPage)
{
    auto c = Vide();
    TModCde* a = Clavier(*c, 5, TypeValmo, "ValmoA");
    TModCde* b = Clavier(*c, 6, TypeValmo, "ValmoB");
    // Only ValmoA has the bar graph, so its page (jobs[1]) hides lamps 9 to 14, while ValmoB's
    // page (jobs[2]) shows them.
    a->SetBarGraph();
    for (TModCde* m : {a, b})
        for (int p = 9; p <= 14; ++p)
            m->GetVoyant(static_cast<unsigned char>(p))->SetUserLabel("Lampe" + std::to_string(p));
    auto f = Formulaire(c.get());
    const std::vector<Job> jobs = Jobs();
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_FALSE(jobs[1].texte.contains(QStringLiteral("Lampe")));
    for (int p = 9; p <= 14; ++p)
        EXPECT_TRUE(jobs[2].texte.contains(QStringLiteral("Lampe%1").arg(p))) << p;
    // The shared QR_Valmo page ends the run with its lamp labels enabled and their outlines
    // visible, so hiding lamps for one module does not carry over to the next.
    TPrintPage& page = *f->Page(QStringLiteral("QR_Valmo"));
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(page[QStringLiteral("Lbl_V%1_Valmo").arg(i)].enabled);
        EXPECT_TRUE(page[QStringLiteral("Shp_V%1_Valmo").arg(i)].penVisible);
    }
}

TEST_F(Impression, OstrelAndInterfacePages)
{
    auto c = Vide();
    TModCde* o = Clavier(*c, 5, TypeOstrel, "Ostrel");
    // Unlike power pages, the Ostrel keeps "(-)"; input 1 has an empty label, input 2 is unused,
    // and input 5 is deleted so Ent6 reads "Error".
    o->GetEntLog(0)->SetUsed();
    o->GetEntLog(0)->SetUserLabel("Porte (-)");
    o->GetEntLog(1)->SetUsed();
    o->GetEntLog(1)->SetUserLabel("");
    o->GetEntLog(2)->ClrUsed();
    o->GetEntLog(3)->SetUsed();
    o->GetEntLog(3)->SetUserLabel("Frein");
    ASSERT_TRUE(o->DeleteChild(o->GetEntLog(5)));
    TModInt* h = Interface(*c, 10, TypeIntChauff, "Chauff");
    // Sets every Val byte to the same value; the heater page must still print all its fixed
    // captions.
    for (unsigned char& v : h->Val)
        v = 0xA5;
    auto f = Formulaire(c.get());
    EXPECT_EQ(Texte(*f, "QR_Ostrel", "Lbl_Ostrel_Ent1"), QStringLiteral("Porte (-)"));
    EXPECT_EQ(Texte(*f, "QR_Ostrel", "Lbl_Ostrel_Ent2"), QStringLiteral("Non définie"));
    EXPECT_EQ(Texte(*f, "QR_Ostrel", "Lbl_Ostrel_Ent3"), QStringLiteral("Non utilisée"));
    EXPECT_EQ(Texte(*f, "QR_Ostrel", "Lbl_Ostrel_Ent4"), QStringLiteral("Frein"));
    EXPECT_EQ(Texte(*f, "QR_Ostrel", "Lbl_Ostrel_Ent6"), QStringLiteral("Error"));
    const std::vector<Job> jobs = Jobs();
    ASSERT_EQ(jobs.size(), 3u);
    for (const char* t : {"Modèle Webasto", "Modèle Eberspächer D5", "Modèle Eberspächer D2/D4",
                          "A connecter à la chaudière", "Sonde extérieure", "Alimentation POMPE",
                          "Embase RJ9 pour diagnostic"})
        EXPECT_TRUE(jobs[2].texte.contains(QString::fromUtf8(t))) << t;
}

TEST_F(Impression, EveryModelPrintsItsPages)
{
    // Every page of the form prints once across these runs.
    struct Essai {
        // Slot and model pairs for each kind of module.
        std::vector<std::pair<int, unsigned char>> claviers, puissances, interfaces;
        int pages;
    };
    // pages is the expected NbPagesTotal, the cover excluded.
    const Essai essais[] = {
        {{{5, TypeKesta}, {6, TypeValmo}}, {{0, TypeMorwen}, {1, TypeTessal}, {2, TypeBrakka}, {3, TypeVelgan}, {4, TypeNerith}},
         {}, 13},
        {{{5, TypeDrenik}, {6, TypeSorvel}}, {{0, TypeHalvek}, {1, TypeCavro}, {2, TypePmv}},
         {{10, TypeIntChauff}, {11, TypeIntAnemo}}, 10},
        {{{5, TypeQuarnel}, {6, TypeOstrel}}, {}, {}, 2},
    };
    for (const Essai& e : essais) {
        // Each run starts from an empty folder, so Jobs sees only that run's files.
        QDir(dossier.path()).removeRecursively();
        QDir().mkpath(dossier.path());
        auto c = Vide();
        for (auto [n, t] : e.claviers)
            Clavier(*c, n, t, "K");
        for (auto [n, t] : e.puissances)
            Puissance(*c, n, t, "P");
        for (auto [n, t] : e.interfaces)
            Interface(*c, n, t, "I");
        auto f = Formulaire(c.get());
        EXPECT_TRUE(prompt.asked.empty());
        EXPECT_EQ(f->NbPagesTotal, e.pages);
        const std::vector<Job> jobs = Jobs(false);
        // One job per page plus the cover, and each job a single page.
        EXPECT_EQ(int(jobs.size()), e.pages + 1);
        for (const Job& j : jobs)
            EXPECT_EQ(j.pages, 1);
    }
}

TEST_F(Impression, TwoOstrelModulesAreBothListedCountedAndPrinted)
{
    auto c = Vide();
    Clavier(*c, 5, TypeOstrel, "OstrelA");
    Clavier(*c, 6, TypeOstrel, "OstrelB");
    Puissance(*c, 0, TypeMorwen, "Morwen");
    auto f = Formulaire(c.get());
    // Morwen 2 + OstrelA 1 + OstrelB 1 = 4.
    EXPECT_EQ(f->NbPagesTotal, 4);
    const QStringList s = Sommaire(*f);
    ASSERT_EQ(s.size(), 9);
    EXPECT_EQ(s[5], QStringLiteral("7: ...Page 3"));
    EXPECT_EQ(s[6], QStringLiteral("7: UOstrelA [OstrelA]"));
    EXPECT_EQ(s[7], QStringLiteral("8: ...Page 4"));
    EXPECT_EQ(s[8], QStringLiteral("8: UOstrelB [OstrelB]"));
    const std::vector<Job> jobs = Jobs();
    const QStringList attendus = {"Caractéristiques mécaniques UMorwen", "Connexions électriques UMorwen",
                                  "UOstrelA", "UOstrelB"};
    EXPECT_EQ(TitresImprimes(jobs, attendus), attendus);
    EXPECT_EQ(jobs.back().titre, QStringLiteral("Page  4/4"));
}
