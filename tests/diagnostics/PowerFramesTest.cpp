// The power-module diagnostic frames, built through the frame contract from catalogue
// modules, drawn from a hand-set diagnostic state and clicked.
#include "DiagFixture.h"
#include "PaintSpy.h"

#include "App_dlgdiag_pmv.h"
#include "App_dlgdiag_puissance.h"
#include "App_dlgdiag_velgan.h"
#include "Widgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

namespace {

// Test bench: parameters, a catalogue configuration, a hand-set diagnostic state, a host window
// and the power frame built for one module of that configuration. Members are destroyed in reverse
// order, so the window goes before the state, configuration and parameters declared above it.
struct Banc {
    TGestionParam param;
    std::unique_ptr<TConfig_Etendu> config;
    TEtatDiagnostic etat;
    QWidget fenetre;
    TFrameDiagPuissance* frame = nullptr;
    Component* module = nullptr;

    // The first module of `type` in a catalogue configuration with `comptes`.
    Banc(std::initializer_list<std::pair<int, int>> comptes, unsigned char maitre, TClasseModule classe,
         unsigned char type, int langue = 0)
    {
        // A failed load is recorded but construction goes on, so later expectations report what
        // followed from it.
        EXPECT_TRUE(param.ChargeParametres(ProgramPath("datas\\Parameters.xml")));
        config = std::make_unique<TConfig_Etendu>(&param);
        TNbModules nb{};
        // Slot 0 gets its count before the requested pairs are applied, so a pair naming index 0
        // would replace it.
        nb[0] = 24;
        // Each pair is (count slot, count), narrowed to unsigned char: {NbMod_Brakka, 2} asks for
        // two Brakka modules.
        for (auto [i, n] : comptes)
            nb[i] = static_cast<unsigned char>(n);
        EXPECT_TRUE(config->CreeConfiguration(nb, maitre));
        // Only the names Modul_0 to Modul_6 are searched, and the loop stops at the first module
        // of the wanted type, so with two Brakka modules the lower-numbered one is taken.
        for (int i = 0; i < 7 && !module; ++i) {
            const std::string n = "Modul_" + std::to_string(i);
            // The class picks the accessor, so a control module is found only when the bench is
            // asked for TClasseModule::ModCde.
            if (classe == TClasseModule::ModPui) {
                if (TModPui* p = config->ArchiHard->GetModPui(n); p && p->GetTypeModul() == type)
                    module = p;
            } else if (TModCde* c = config->ArchiHard->GetModCde(n); c && c->GetTypeModul() == type) {
                module = c;
            }
        }
        // A missing module is recorded here; the steps below still run with a null module.
        EXPECT_NE(module, nullptr);
        // The Morwen test checks that the frame comes out at this same size.
        fenetre.resize(910, 655);
        // The frame comes through the frame contract: its entry for this class and type builds it
        // under the window, in the given language, reading the bench's state.
        const TFrameDiagEntree* e = FrameDiag(classe, type);
        EXPECT_NE(e, nullptr);
        // dynamic_cast yields null if the entry builds a frame that is not a power frame, which
        // the next line reports.
        frame = dynamic_cast<TFrameDiagPuissance*>(e->cree(&fenetre, langue, etat));
        EXPECT_NE(frame, nullptr);
        // The module is loaded before the window is shown, so the first showing already carries
        // the module's rows.
        frame->ChargeModule(module);
        fenetre.show();
        frame->show();
    }
    // The module is either a power or a control module, as the constructor searched, and the
    // identifier is read through whichever type it is.
    std::uint8_t Id() const
    {
        if (auto* p = dynamic_cast<TModPui*>(module))
            return p->GetIdentifiant();
        return dynamic_cast<TModCde*>(module)->GetIdentifiant();
    }
    // Link up and the module's presence flag set at its identifier; the Morwen test shows that the
    // link alone leaves the reset display.
    void Vivant()
    {
        etat.LiaisonOk = 1;
        etat.PresenceModules[Id()] = 1;
    }
    // Six flags per entry: Flag(3, 1) sets index 19 and Flag(5, 1) index 31.
    void Flag(int e, int k, bool v = true) { etat.DefautsSorties[e * 6 + k] = v ? 1 : 0; }
    // Pushes the hand-set state to the frame the way a reply would.
    void Maj() { frame->MajAffichageEtat(etat); }
    QString Etat(const char* n) const { return frame->Label(QString::fromLatin1(n))->text(); }
    QPushButton* Bouton(const char* n) const { return frame->Bouton(QString::fromLatin1(n)); }
    // The assertions return from Clic only, not from the test, so a missing or hidden button is
    // reported and that click skipped.
    void Clic(const char* n) const
    {
        QPushButton* b = Bouton(n);
        ASSERT_NE(b, nullptr) << n;
        ASSERT_TRUE(b->isVisible()) << n;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Indices 0 to 41 whose start request is set, in ascending order whatever the order of the
    // clicks.
    std::vector<int> Marche() const
    {
        std::vector<int> v;
        for (int i = 0; i < 42; ++i)
            if (etat.DemandesMarche[i].load())
                v.push_back(i);
        return v;
    }
    // Same scan over the stop requests.
    std::vector<int> Arret() const
    {
        std::vector<int> v;
        for (int i = 0; i < 42; ++i)
            if (etat.DemandesArret[i].load())
                v.push_back(i);
        return v;
    }
    // Clears both request tables so the next click's requests are read alone.
    void Raz()
    {
        for (int i = 0; i < 42; ++i) {
            etat.DemandesMarche[i] = 0;
            etat.DemandesArret[i] = 0;
        }
    }
};

using V = std::vector<int>;

} // namespace

// One Morwen module as master: reset display, live states, firmware coding, forcing and locate
// marks.
TEST_F(DiagTest, MorwenFrameResetLiveDisplayForcingAndLocate)
{
    Banc b({{NbMod_Morwen, 1}}, TypeMorwen, TClasseModule::ModPui, TypeMorwen);
    TModPui* m = dynamic_cast<TModPui*>(b.module);
    // Output index 3 is the row named Pow4: row names count from 1.
    m->GetSortie(3)->SetUserLabel("Gyrophare");
    // Names are read again from the module here, after the label change.
    b.frame->InitAffichage();
    EXPECT_EQ(b.frame->objectName(), QStringLiteral("FrameDiag_Morwen"));
    EXPECT_EQ(b.frame->size(), QSize(910, 655));
    EXPECT_EQ(b.Etat("LblTitre_Pow1"), QStringLiteral("Sortie 1 (+Bat, 15A) :"));
    EXPECT_EQ(b.Etat("LblNom_Pow4"), QStringLiteral("Gyrophare"));
    // Before any reply the state reads "Non disponible" and the forcing button stays hidden.
    EXPECT_EQ(b.Etat("LblEtat_Pow4"), QStringLiteral("Non disponible"));
    EXPECT_EQ(b.Etat("LblEtatSortie"), QStringLiteral("Etat de la sortie"));
    EXPECT_FALSE(b.Bouton("BpOnOff_Pow4")->isVisible());
    // The identifier is shown as two hex digits.
    EXPECT_EQ(b.Etat("LblId_Value"), QStringLiteral("0x00"));

    // Link up but module absent: still the reset display.
    b.etat.LiaisonOk = 1;
    // LiaisonOk alone without the presence flag.
    b.Maj();
    EXPECT_EQ(b.Etat("LblEtat_Ent1"), QStringLiteral("Non disponible"));

    b.Vivant();
    struct E {
        int s1, s2;
        const char* texte;
    };
    // Entry 2 combines outputs 1 and 2: (1, 0) reads "Active au -", (0, 1) "Active au +", both set
    // an error.
    for (const E& e : {E{0, 0, "Inactive"}, E{1, 0, "Active au -"}, E{0, 1, "Active au +"}, E{1, 1, "Erreur (Act +/-)"}}) {
        b.etat.EtatSorties[1] = static_cast<std::uint8_t>(e.s1);
        b.etat.EtatSorties[2] = static_cast<std::uint8_t>(e.s2);
        b.Maj();
        EXPECT_EQ(b.Etat("LblEtat_Ent2"), QString::fromUtf8(e.texte));
    }
    // A single output drives entry 3: 1 reads "Tension OK", 0 the battery alarm.
    b.etat.EtatSorties[3] = 1;
    b.Maj();
    EXPECT_EQ(b.Etat("LblEtat_Ent3"), QStringLiteral("Tension OK"));
    b.etat.EtatSorties[3] = 0;
    b.Maj();
    EXPECT_EQ(b.Etat("LblEtat_Ent3"), QStringLiteral("Alarme Batterie !!"));

    // Output 4 (entry 3): flags 1, 2, 3 under the old coding, 1, 4, 5 under the new one.
    b.Flag(3, 1);
    b.Flag(3, 2);
    // Flags 19 and 20 (entry 3, bits 1 and 2) read "ON - CO" under the old coding and plain "ON"
    // under the new one.
    b.etat.NouveauFirmware = 0;
    b.Maj();
    EXPECT_EQ(b.Etat("LblEtat_Pow4"), QStringLiteral("ON - CO"));
    b.etat.NouveauFirmware = 1;
    b.Maj();
    EXPECT_EQ(b.Etat("LblEtat_Pow4"), QStringLiteral("ON"));
    // Ground outputs ignore the coding.
    b.Flag(7, 1);
    b.Maj();
    EXPECT_EQ(b.Etat("LblEtat_Pow8"), QStringLiteral("ON"));

    // With the flags cleared, row 4 is off and its button offers forcing on.
    b.Flag(3, 1, false);
    b.Flag(3, 2, false);
    b.Maj();
    // The click on row 4 requests start of index 3 and disables the button until the next refresh
    // enables it again.
    b.Clic("BpOnOff_Pow4");
    EXPECT_EQ(b.Marche(), V{3});
    EXPECT_FALSE(b.Bouton("BpOnOff_Pow4")->isEnabled());
    b.Maj();
    EXPECT_TRUE(b.Bouton("BpOnOff_Pow4")->isEnabled());

    // Locate: marks on, off with a second click, moved by another row's button.
    auto* l1 = b.frame->Controle<QToolButton>(QStringLiteral("BtnShow_Pow1"));
    auto* l7 = b.frame->Controle<QToolButton>(QStringLiteral("BtnShow_Pow7"));
    auto* s1 = b.frame->Controle<QWidget>(QStringLiteral("Shp_Show_Pow1"));
    auto* co1 = b.frame->Controle<QWidget>(QStringLiteral("Shp_Show_CO1"));
    EXPECT_EQ(b.frame->Controle<QToolButton>(QStringLiteral("BtnShow_Ent3")), nullptr);
    // A click shows the row's marks; another row's button moves the marks to that row; a second
    // click on the same button hides them.
    QTest::mouseClick(l1, Qt::LeftButton);
    EXPECT_TRUE(s1->isVisible());
    EXPECT_TRUE(b.frame->Controle<QWidget>(QStringLiteral("Lbl_ShowP_Pow1"))->isVisible());
    QTest::mouseClick(l7, Qt::LeftButton);
    EXPECT_FALSE(s1->isVisible());
    EXPECT_TRUE(co1->isVisible());
    QTest::mouseClick(l7, Qt::LeftButton);
    EXPECT_FALSE(co1->isVisible());
    // Marks stay through refreshes.
    QTest::mouseClick(l1, Qt::LeftButton);
    b.etat.LiaisonOk = 0;
    b.Maj();
    EXPECT_TRUE(s1->isVisible());
    EXPECT_EQ(b.Etat("LblEtat_Pow4"), QStringLiteral("Non disponible"));
}

// Two benches side by side: missing objects, separate views per frame, an out-of-range identifier
// and a module of another class.
TEST_F(DiagTest, EachFrameOwnsItsViewAndAMissingObjectDrawsUnassigned)
{
    Banc a({{NbMod_Morwen, 1}}, TypeMorwen, TClasseModule::ModPui, TypeMorwen);
    TModPui* m = dynamic_cast<TModPui*>(a.module);
    // A hand-edited file without output 4 and without input 1.
    m->DeleteChild(m->GetSortie(3));
    m->DeleteChild(m->GetEntLog(1));
    a.frame->InitAffichage();
    EXPECT_EQ(a.Etat("LblNom_Pow4"), QStringLiteral("Non affectée"));
    EXPECT_EQ(a.Etat("LblNom_Ent2"), QStringLiteral("Non affectée"));
    a.Vivant();
    a.Maj();
    // A row without an output reads "OFF" once the module is live.
    EXPECT_EQ(a.Etat("LblEtat_Pow4"), QStringLiteral("OFF"));

    // Same configuration in language 1: each frame has its own view carrying its own language.
    Banc b({{NbMod_Morwen, 1}}, TypeMorwen, TClasseModule::ModPui, TypeMorwen, 1);
    EXPECT_NE(a.frame->Vue(), b.frame->Vue());
    EXPECT_EQ(a.frame->Vue()->Langue, 0);
    EXPECT_EQ(b.frame->Vue()->Langue, 1);

    // An identifier that names no bus slot never indexes the presence table.
    dynamic_cast<TModPui*>(b.module)->SetIdentifiant(200);
    b.etat.LiaisonOk = 1;
    b.Maj();
    EXPECT_EQ(b.Etat("LblEtat_Pow1"), QStringLiteral("Non disponible"));
    EXPECT_EQ(b.Etat("LblId_Value"), QStringLiteral("0xC8"));
    // Back to identifier 0 so Vivant below sets a valid presence slot.
    dynamic_cast<TModPui*>(b.module)->SetIdentifiant(0);

    // A module of another class draws empty.
    b.frame->ChargeModule(a.config->ArchiHard);
    EXPECT_EQ(b.Etat("LblNom_Pow1"), QStringLiteral("Non affectée"));
    b.Vivant();
    b.Maj(); // no identifier: the reset display
    EXPECT_EQ(b.Etat("LblEtat_Pow1"), QStringLiteral("Non disponible"));
}

// The same Halvek at two addresses: only 92 shows the PC supply forcing button.
TEST_F(DiagTest, HalvekRowsOutOfOrderAndThePcSupplyButtonAtAddress92Only)
{
    for (int adresse : {92, 94}) {
        Banc b({{NbMod_Halvek, 1}}, TypeHalvek, TClasseModule::ModPui, TypeHalvek);
        dynamic_cast<TModPui*>(b.module)->SetAdresseI2C(adresse);
        b.Vivant();
        // The expected text for 393 is "11,99V".
        b.etat.ValeursAnalog[0] = 393;
        // Flag 25 is entry 4, bit 1, shown on row Pow7.
        b.Flag(4, 1); // PC supply on
        b.Maj();
        EXPECT_EQ(b.Etat("LblEtat_EntAnal1"), QStringLiteral("11,99V"));
        EXPECT_EQ(b.Etat("LblEtat_Pow7"), QStringLiteral("ON"));
        EXPECT_EQ(b.Bouton("BpOnOff_Pow7")->isVisible(), adresse == 92) << adresse;
        b.etat.NouveauFirmware = 0;
        b.Maj();
        // Under the old coding the state reads "ON - CC", which hides the button at either
        // address.
        EXPECT_FALSE(b.Bouton("BpOnOff_Pow7")->isVisible()); // old coding "ON - CC" hides it anyway
        b.etat.NouveauFirmware = 1;
        b.Maj();
        // Rows Pow6 then Pow5 request indices 6 and 5; Marche lists them ascending.
        b.Clic("BpOnOff_Pow6");
        b.Clic("BpOnOff_Pow5");
        EXPECT_EQ(b.Marche(), (V{5, 6}));
        EXPECT_EQ(b.Etat("LblTitre_Pow7"), QStringLiteral("Alimentation PC (3,5A) :"));
        b.etat.LiaisonOk = 0;
        b.Maj();
        EXPECT_EQ(b.Etat("LblEtat_EntAnal1"), QStringLiteral("Non disponible"));
    }
}

// Two Brakka modules, master Brakka: the battery band from three outputs and the lamp rows of a
// slave.
TEST_F(DiagTest, BrakkaBatteryBandAndLampRowsOfASlaveUnderTheNewCoding)
{
    Banc b({{NbMod_Brakka, 2}}, TypeBrakka, TClasseModule::ModPui, TypeBrakka);
    b.Vivant();
    struct Cas {
        int s4, s5, s6;
        const char* texte;
    };
    // Only four of the eight combinations are valid bands, each adding one output in order 4, 5,
    // 6; the other four read "Problème HW".
    for (const Cas& c : {Cas{0, 0, 0, "Alarme BAT. 12V"}, Cas{1, 0, 0, "12V OK"}, Cas{1, 1, 0, "Alarme BAT. 24V"},
                         Cas{1, 1, 1, "24V OK"}, Cas{0, 1, 0, "Problème HW"}, Cas{0, 0, 1, "Problème HW"},
                         Cas{1, 0, 1, "Problème HW"}, Cas{0, 1, 1, "Problème HW"}}) {
        b.etat.EtatSorties[4] = static_cast<std::uint8_t>(c.s4);
        b.etat.EtatSorties[5] = static_cast<std::uint8_t>(c.s5);
        b.etat.EtatSorties[6] = static_cast<std::uint8_t>(c.s6);
        b.Maj();
        EXPECT_EQ(b.Etat("LblEtat_Ent2"), QString::fromUtf8(c.texte)) << c.s4 << c.s5 << c.s6;
    }
    // Rows are out of order: Pow5 requests index 16 and Pow14 index 25.
    b.Clic("BpOnOff_Pow5");
    b.Clic("BpOnOff_Pow14");
    EXPECT_EQ(b.Marche(), (V{16, 25}));
    // The same module as a slave: its lamp rows are not drawn under the new coding.
    dynamic_cast<TModPui*>(b.module)->SetIdentifiant(1);
    b.frame->InitAffichage();
    b.Vivant();
    b.Maj();
    // Under the new coding the slave's lamp row Pow5 stays "Non disponible" while Pow1 and Pow14
    // read "OFF".
    EXPECT_EQ(b.Etat("LblEtat_Pow5"), QStringLiteral("Non disponible"));
    EXPECT_EQ(b.Etat("LblEtat_Pow1"), QStringLiteral("OFF"));
    EXPECT_EQ(b.Etat("LblEtat_Pow14"), QStringLiteral("OFF"));
    b.etat.NouveauFirmware = 0;
    b.Maj();
    // The old coding draws the same lamp row, as "PB - HW".
    EXPECT_EQ(b.Etat("LblEtat_Pow5"), QStringLiteral("PB - HW"));
}

// Velgan: lift up and down buttons, scattered request indices and two connector pictures.
TEST_F(DiagTest, VelganLiftingButtonsAndScatteredIndexes)
{
    // The two pictures get distinct sizes so the one on screen can be told by its size.
    Image(QStringLiteral("Images/Diag/Velgan_Advanced_1.bmp"), 40, 30);
    Image(QStringLiteral("Images/Diag/Velgan_Advanced_2.bmp"), 30, 40);
    Banc b({{NbMod_Velgan, 1}}, TypeVelgan, TClasseModule::ModPui, TypeVelgan);
    auto* velgan = dynamic_cast<TFrameDiag_Velgan*>(b.frame);
    ASSERT_NE(velgan, nullptr);
    // The frame starts on picture 1, the 40 by 30 one.
    EXPECT_EQ(velgan->NumImageAffConn, 1);
    b.Vivant();
    // Flag 85 marks the lift going up, turning its button into "Arrêt forcé".
    b.Flag(14, 1); // going up
    b.Maj();
    EXPECT_EQ(b.Bouton("BpOnOff_Montee")->text(), QStringLiteral("Arrêt forcé"));
    // Stopping the ascent requests stop of both 14 and 15 and starts nothing.
    b.Clic("BpOnOff_Montee");
    EXPECT_EQ(b.Arret(), (V{14, 15}));
    EXPECT_TRUE(b.Marche().empty());
    b.Raz();
    b.Flag(14, 1, false);
    b.Maj();
    // Without the flag, up requests start of 14 only, and down of 15.
    b.Clic("BpOnOff_Montee");
    EXPECT_EQ(b.Marche(), V{14});
    EXPECT_TRUE(b.Arret().empty());
    b.Raz();
    b.Clic("BpOnOff_Descente");
    EXPECT_EQ(b.Marche(), V{15});
    b.Raz();
    // Rows 9, 17, 23, 8 request indices 7, 16, 24, 26.
    for (const char* n : {"BpOnOff_Pow9", "BpOnOff_Pow17", "BpOnOff_Pow23", "BpOnOff_Pow8"})
        b.Clic(n);
    EXPECT_EQ(b.Marche(), (V{7, 16, 24, 26}));
    EXPECT_EQ(b.Etat("LblEtat_Ent2"), QStringLiteral("Inactive"));
    // Entry 2 is active from output 1 alone; entry 1 reads "Active au -" from output 0.
    b.etat.EtatSorties[1] = 1;
    b.etat.EtatSorties[0] = 1;
    b.Maj();
    EXPECT_EQ(b.Etat("LblEtat_Ent2"), QStringLiteral("Active"));
    EXPECT_EQ(b.Etat("LblEtat_Ent1"), QStringLiteral("Active au -"));

    // Locating output 5 switches to the second picture; again: marks off, picture kept.
    auto* l5 = b.frame->Controle<QToolButton>(QStringLiteral("BtnShow_Pow5"));
    // Output 5's marks lie on picture 0, the 30 by 40 one; turning them off leaves that picture
    // shown.
    QTest::mouseClick(l5, Qt::LeftButton);
    EXPECT_EQ(velgan->NumImageAffConn, 0);
    EXPECT_EQ(b.frame->Img_AffConn->Picture().size(), QSize(30, 40));
    EXPECT_TRUE(b.frame->Controle<QWidget>(QStringLiteral("Shp_Show_Pow1_5"))->isVisible());
    QTest::mouseClick(l5, Qt::LeftButton);
    EXPECT_FALSE(b.frame->Controle<QWidget>(QStringLiteral("Shp_Show_Pow1_5"))->isVisible());
    EXPECT_EQ(velgan->NumImageAffConn, 0);
    // The first input lives on the first picture.
    QTest::mouseClick(b.frame->Controle<QToolButton>(QStringLiteral("BtnShow_Ent1")), Qt::LeftButton);
    EXPECT_EQ(velgan->NumImageAffConn, 1);
    EXPECT_EQ(b.frame->Img_AffConn->Picture().size(), QSize(40, 30));
    // Up then down: the "+" and "-" marks swap heights.
    QTest::mouseClick(b.frame->Controle<QToolButton>(QStringLiteral("BtnShow_PowMontee")), Qt::LeftButton);
    EXPECT_EQ(b.frame->Label(QStringLiteral("Lbl_ShowP_PowRel"))->y(), 483);
    QTest::mouseClick(b.frame->Controle<QToolButton>(QStringLiteral("BtnShow_PowDescente")), Qt::LeftButton);
    EXPECT_EQ(b.frame->Label(QStringLiteral("Lbl_ShowP_PowRel"))->y(), 500);
    EXPECT_EQ(b.frame->Label(QStringLiteral("Lbl_ShowM_PowRel"))->y(), 483);
}

// Brakka master with a message panel module: the test row, forced stop, maximum power, the message
// animation and the lost link.
TEST_F(DiagTest, MessagePanelTestRowStopsTheOtherModesAndReportsThroughThePrompt)
{
    Banc b({{NbMod_Brakka, 1}, {NbMod_Pmv, 1}}, TypeBrakka, TClasseModule::ModPui, TypePmv);
    auto* pmv = dynamic_cast<TFrameDiag_Pmv*>(b.frame);
    ASSERT_NE(pmv, nullptr);
    b.Vivant();
    b.Maj();
    // Starting the test row (index 4) stops indices 0 to 3 and puts one message through the
    // prompt.
    b.Clic("BpOnOff_Pow4");
    EXPECT_EQ(b.Marche(), V{4});
    EXPECT_EQ(b.Arret(), (V{0, 1, 2, 3}));
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0], "Resultat du mode test \n sur le panneau du PMV");

    // "Arrêt forcé" on the test row: every mode stopped, no message.
    b.Raz();
    // Flags 24 and 0: the test row on and the double-chevron mode on, which ModePanneau 1 shows
    // winning.
    b.Flag(4, 1);
    b.Flag(0, 1);
    b.Maj();
    EXPECT_EQ(pmv->ModePanneau, 1); // double chevrons win
    EXPECT_EQ(b.Etat("LblEtat_Pow5"), QStringLiteral("Non disponible")); // the test hides max power
    // On the test row "Arrêt forcé" stops indices 0 to 4; the prompt still holds only the first
    // message.
    b.Clic("BpOnOff_Pow4");
    EXPECT_EQ(b.Arret(), (V{0, 1, 2, 3, 4}));
    EXPECT_EQ(prompt.Messages().size(), 1u);
    // Maximum power touches nothing else.
    b.Raz();
    b.Flag(4, 1, false);
    b.Maj();
    // Row Pow5 requests index 6 and no stop.
    b.Clic("BpOnOff_Pow5");
    EXPECT_EQ(b.Marche(), V{6});
    EXPECT_TRUE(b.Arret().empty());

    // Output 3 alone animates the user message: 3 ticks, 3 ticks, 2 blank.
    b.Flag(0, 1, false);
    b.Flag(3, 1);
    b.Maj();
    EXPECT_EQ(pmv->ModePanneau, 5);
    EXPECT_TRUE(pmv->Timer1->isActive());
    // Step reset to 0 so the eight ticks below start the cycle at its beginning.
    pmv->EtapePanneau = 0;
    QStringList vus;
    // Ticks are driven by hand: 3 "Message", 3 "personnalisé", 2 blank, and the step is back to 0
    // after 8.
    for (int t = 0; t < 8; ++t) {
        pmv->Timer1Timer();
        vus << pmv->LblPanneau->text();
    }
    EXPECT_EQ(vus, (QStringList{QStringLiteral("Message"), QStringLiteral("Message"), QStringLiteral("Message"),
                                QStringLiteral("personnalisé"), QStringLiteral("personnalisé"),
                                QStringLiteral("personnalisé"), QString(), QString()}));
    EXPECT_EQ(pmv->EtapePanneau, 0);
    // The left-chevron title lacks its space in the other columns.
    Banc en({{NbMod_Brakka, 1}, {NbMod_Pmv, 1}}, TypeBrakka, TClasseModule::ModPui, TypePmv, 1);
    EXPECT_EQ(en.Etat("LblTitre_Pow3"), QStringLiteral("Chevrons gauches ( << ):"));
    EXPECT_EQ(b.Etat("LblTitre_Pow3"), QStringLiteral("Chevrons gauches ( << ) :"));
    // A lost link stops the animation.
    b.etat.LiaisonOk = 0;
    b.Maj();
    EXPECT_FALSE(pmv->Timer1->isActive());
    EXPECT_TRUE(pmv->LblPanneau->text().isEmpty());
}

// Two Nerith modules: which flag means tone 2 depends on the identifier.
TEST_F(DiagTest, NerithLoudspeakerChannelsDependOnTheModule)
{
    for (int id : {0, 1}) {
        Banc b({{NbMod_Nerith, 2}}, TypeNerith, TClasseModule::ModPui, TypeNerith);
        dynamic_cast<TModPui*>(b.module)->SetIdentifiant(id);
        // Reloaded after the identifier changes, before the refresh.
        b.frame->ChargeModule(b.module);
        b.Vivant();
        // Flag(9, 1) is index 55 and Flag(9, 0) index 54; module 0 reads tone 2 from 55, module 1
        // from 54.
        b.Flag(5, 1);  // D[31]: loudspeaker on
        b.Flag(9, 1);  // D[55]
        b.Maj();
        EXPECT_EQ(b.Etat("LblEtat_HP"), id == 0 ? QStringLiteral("ON - Tonalité 2") : QStringLiteral("ON")) << id;
        b.Flag(9, 1, false);
        b.Flag(9, 0); // D[54]
        b.Maj();
        EXPECT_EQ(b.Etat("LblEtat_HP"), id == 0 ? QStringLiteral("ON") : QStringLiteral("ON - Tonalité 2")) << id;
        // Flags 36 and 42 together read "PB - HW" and hide the button.
        b.Flag(6, 0);
        b.Flag(7, 0);
        b.Maj();
        EXPECT_EQ(b.Etat("LblEtat_HP"), QStringLiteral("PB - HW"));
        EXPECT_FALSE(b.Bouton("BpOnOff_HP")->isVisible());
        b.Flag(5, 1, false);
        b.Maj();
        EXPECT_EQ(b.Etat("LblEtat_HP"), QStringLiteral("OFF"));
        // From "OFF" the loudspeaker button requests start of index 5 and is disabled until the
        // next refresh.
        b.Clic("BpOnOff_HP");
        EXPECT_EQ(b.Marche(), V{5});
        EXPECT_FALSE(b.Bouton("BpOnOff_HP")->isEnabled());
        b.etat.EtatSorties[3] = 1;
        b.Maj();
        EXPECT_EQ(b.Etat("LblEtat_EntPedMic"), QStringLiteral("Enclenchée"));
        EXPECT_EQ(b.Etat("TextHp"), QStringLiteral("Haut Parleur (Impédance 8 ohms) :"));
    }
}

// Three benches: Tessal reverse buttons, Cavro buttons that request nothing, Ostrel key inputs.
TEST_F(DiagTest, TessalReverseButtonsCavroButtonsAndOstrelInputs)
{
    {
        Banc b({{NbMod_Tessal, 1}}, TypeTessal, TClasseModule::ModPui, TypeTessal);
        b.Vivant();
        // Expected conversions: 0 reads "0,66V", 2048 "59,66V" and 500 "-30°C".
        b.etat.ValeursAnalog[0] = 0;
        b.etat.ValeursAnalog[1] = 2048;
        b.etat.ValeursAnalog[2] = 500;
        b.etat.EtatSorties[2] = 1;
        b.etat.EtatSorties[3] = 1;
        b.Maj();
        EXPECT_EQ(b.Etat("LblEtat_EntAnal1"), QStringLiteral("0,66V"));
        EXPECT_EQ(b.Etat("LblEtat_EntAnal2"), QStringLiteral("59,66V"));
        EXPECT_EQ(b.Etat("LblEtat_EntAnal3"), QStringLiteral("-30°C"));
        EXPECT_EQ(b.Etat("LblEtat_Ent2"), QStringLiteral("Erreur (Act +/-)"));
        EXPECT_EQ(b.Etat("LblChangeSensPow5"), QStringLiteral("Direct"));
        EXPECT_EQ(b.Bouton("BpChangeSensPow5")->text(), QStringLiteral("Inverser (+/-)"));
        // The reverse button of row Pow5 requests start of index 9 and, unlike a forcing button,
        // stays enabled.
        b.Clic("BpChangeSensPow5");
        EXPECT_EQ(b.Marche(), V{9});
        EXPECT_TRUE(b.Arret().empty());
        EXPECT_TRUE(b.Bouton("BpChangeSensPow5")->isEnabled());
        // Flag 67 (entry 11, bit 1) marks output 9 reversed; its button then requests stop of
        // index 11.
        b.Flag(11, 1); // output 9 reversed
        b.Maj();
        EXPECT_EQ(b.Etat("LblChangeSensPow9"), QStringLiteral("Inversé"));
        b.Clic("BpChangeSensPow9");
        EXPECT_EQ(b.Arret(), V{11});
    }
    {
        Banc b({{NbMod_Brakka, 1}, {NbMod_Cavro, 1}}, TypeBrakka, TClasseModule::ModPui, TypeCavro);
        b.Vivant();
        b.etat.ValeursAnalog[1] = 600;
        b.etat.ValeursAnalog[2] = 601;
        b.etat.EtatSorties[0] = 1;
        b.etat.EtatSorties[2] = 1;
        b.Maj();
        EXPECT_EQ(b.Etat("LblEtat_EntAnal2"), QStringLiteral("20°C"));
        EXPECT_EQ(b.Etat("LblEtat_EntAnal3"), QStringLiteral("20,5°C"));
        EXPECT_EQ(b.Etat("LblEtat_Ent1"), QStringLiteral("Active au +"));
        EXPECT_EQ(b.Etat("LblEtat_Ent3"), QStringLiteral("Active au -"));
        // Row Pow1 of the Cavro requests neither start nor stop.
        b.Clic("BpOnOff_Pow1");
        EXPECT_TRUE(b.Marche().empty());
        EXPECT_TRUE(b.Arret().empty());
    }
    {
        // The Ostrel is a control module, so the bench searches with ModCde.
        Banc b({{NbMod_Brakka, 1}, {NbMod_Ostrel, 1}}, TypeBrakka, TClasseModule::ModCde, TypeOstrel);
        b.Vivant();
        // Each of the six keys reads "Active au -" when set and "Inactive" otherwise; a seventh
        // key is set too without changing those rows.
        const int touches[6] = {1, 0, 1, 0, 0, 1};
        for (int i = 0; i < 6; ++i)
            b.etat.EtatTouches[i] = static_cast<std::uint8_t>(touches[i]);
        b.etat.EtatTouches[6] = 1;
        b.Maj();
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(b.Etat(("LblEtat_Ent" + std::to_string(n)).c_str()),
                      touches[n - 1] ? QStringLiteral("Active au -") : QStringLiteral("Inactive"))
                << n;
        // The bar under input 3 has a fixed geometry, below the terminals.
        EXPECT_EQ(b.frame->Controle<QWidget>(QStringLiteral("Shp_Show_EntLog3_2"))->geometry(), QRect(553, 489, 6, 65));
    }
}

namespace {

// Every power frame of the family, built from a catalogue configuration.
struct ModeleBanc {
    // Name printed in failure messages.
    const char* nom;
    // Same (count slot, count) pairs as Banc takes.
    std::initializer_list<std::pair<int, int>> comptes;
    unsigned char maitre;
    TClasseModule classe;
    unsigned char type;
};

// Nine modules, each built as a bench in the tests below, with Brakka as master where the module
// needs one.
const ModeleBanc kTousLesModeles[] = {
    {"Morwen", {{NbMod_Morwen, 1}}, TypeMorwen, TClasseModule::ModPui, TypeMorwen},
    {"Halvek", {{NbMod_Brakka, 1}, {NbMod_Halvek, 1}}, TypeBrakka, TClasseModule::ModPui, TypeHalvek},
    {"Brakka", {{NbMod_Brakka, 1}}, TypeBrakka, TClasseModule::ModPui, TypeBrakka},
    {"Cavro", {{NbMod_Brakka, 1}, {NbMod_Cavro, 1}}, TypeBrakka, TClasseModule::ModPui, TypeCavro},
    {"Tessal", {{NbMod_Tessal, 1}}, TypeTessal, TClasseModule::ModPui, TypeTessal},
    {"Velgan", {{NbMod_Velgan, 1}}, TypeVelgan, TClasseModule::ModPui, TypeVelgan},
    {"Nerith", {{NbMod_Brakka, 1}, {NbMod_Nerith, 1}}, TypeBrakka, TClasseModule::ModPui, TypeNerith},
    {"Pmv", {{NbMod_Brakka, 1}, {NbMod_Pmv, 1}}, TypeBrakka, TClasseModule::ModPui, TypePmv},
    {"Ostrel", {{NbMod_Brakka, 1}, {NbMod_Ostrel, 1}}, TypeBrakka, TClasseModule::ModCde, TypeOstrel},
};

// The program folder of the build, where the pictures are drawn.
struct ImagesDuBuild : ::testing::Test {
    // Constructed before SetUp changes QTRSETUP_HOME.
    EnvGarde envHome{"QTRSETUP_HOME"};
    // Points the program folder at the build, so frames load the pictures made there.
    void SetUp() override { setenv("QTRSETUP_HOME", QTR_BINARY_DIR, 1); }
};

} // namespace

// A user who locates a row sees its marks on the pins of the connector picture, never
// beside it or off it: under the middle of the first pin a marker frames, the drawn
// picture shows a pin.
TEST_F(ImagesDuBuild, EveryLocateMarkerFramesAPinOfTheConnectorPicture)
{
    // Each visible locate button of each model is clicked and every mark it shows is checked
    // against the drawn picture.
    for (const ModeleBanc& m : kTousLesModeles) {
        Banc b(m.comptes, m.maitre, m.classe, m.type);
        TImage* image = b.frame->Img_AffConn;
        const QRect zone = image->geometry();
        const QList<QToolButton*> reperes = b.frame->findChildren<QToolButton*>(QRegularExpression(QStringLiteral("^BtnShow_")));
        ASSERT_FALSE(reperes.isEmpty()) << m.nom;
        for (QToolButton* r : reperes) {
            if (!r->isVisible())
                continue;
            QTest::mouseClick(r, Qt::LeftButton);
            ASSERT_TRUE(image->HasPicture()) << m.nom;
            const QImage photo = image->Picture().toImage();
            // The picture is drawn scaled to fit the zone keeping its aspect ratio, so one factor
            // maps both axes.
            const QSize dessin = photo.size().scaled(zone.size(), Qt::KeepAspectRatio);
            const double echelle = static_cast<double>(dessin.width()) / photo.width();
            int vus = 0;
            // Only marks currently shown count.
            for (TShape* s : b.frame->findChildren<TShape*>(QRegularExpression(QStringLiteral("^Shp_Show_")))) {
                // The Ostrel's bars run below its terminals, off the picture.
                if (!s->isVisible() || (m.type == TypeOstrel && s->objectName().endsWith(QStringLiteral("_2"))))
                    continue;
                ++vus;
                // The point is the middle of the mark's first square: a 6 by 65 bar gives (x + 3,
                // y + 3), not its centre.
                const QPoint centre(s->x() + s->width() / 2, s->y() + std::min(s->width(), s->height()) / 2);
                // Zone-relative point divided by the scale: a 200 by 100 picture in a 400 by 300
                // zone is drawn 400 by 200, scale 2, so mark point (100, 50) reads pixel (50, 25).
                const QPoint p((centre.x() - zone.x()) / echelle, (centre.y() - zone.y()) / echelle);
                if (!photo.rect().contains(p)) {
                    ADD_FAILURE() << m.nom << " " << r->objectName().toStdString() << " " << s->objectName().toStdString()
                                  << " off the picture";
                    continue;
                }
                const QColor c = photo.pixelColor(p);
                // Each channel must lie within 30 of (200, 170, 60).
                EXPECT_TRUE(std::abs(c.red() - 200) < 30 && std::abs(c.green() - 170) < 30 && std::abs(c.blue() - 60) < 30)
                    << m.nom << " " << r->objectName().toStdString() << " " << s->objectName().toStdString()
                    << " not on a pin";
            }
            for (QLabel* l : b.frame->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^(Lbl_Show|Shp_Show)")))) {
                if (l->isVisible()) {
                    // Labels are checked only against the drawn rectangle from the zone's
                    // top-left, not against pixels.
                    EXPECT_TRUE(QRect(zone.topLeft(), dessin).contains(l->geometry().center()))
                        << m.nom << " " << l->objectName().toStdString() << " off the picture";
                }
            }
            // A shown locate button must show at least one mark.
            EXPECT_GT(vus, 0) << m.nom << " " << r->objectName().toStdString();
            // Second click turns the marks off before the next button.
            QTest::mouseClick(r, Qt::LeftButton);
        }
    }
}

// Every control of a frame's groups lies inside its group's frame line, and every fixed
// caption (column heads, row titles) shows whole in its label.
TEST_F(DiagTest, PowerFrameControlsStayInsideTheirGroupsAndCaptionsShowWhole)
{
    // For each model and each group: children fit inside, captions fit their labels, name and
    // state heads share a size.
    for (const ModeleBanc& m : kTousLesModeles) {
        Banc b(m.comptes, m.maitre, m.classe, m.type);
        for (QGroupBox* g : b.frame->findChildren<QGroupBox*>()) {
            // Clear of the frame line, not on it.
            const QRect dedans = g->rect().adjusted(2, 2, -2, -2);
            // Direct children only, whose geometry is relative to the group.
            for (QWidget* w : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                EXPECT_TRUE(dedans.contains(w->geometry()))
                    << m.nom << " " << g->objectName().toStdString() << " " << w->objectName().toStdString();
            for (QLabel* l : g->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^(LblTitre|LblEtatEntree|LblEtatSortie)"))))
                // A name head ends a few pixels before the state head beside it.
                EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text())
                              + (l->objectName().startsWith(QStringLiteral("LblTitreNom")) ? 6 : 0),
                          l->width())
                    << m.nom << " " << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\"";
            for (QLabel* nom : g->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^LblTitreNom")))) {
                // "LblTitreNom" is 11 characters, so LblTitreNom_Pow1 pairs with LblEtat_Pow1.
                const QString etat = QStringLiteral("LblEtat") + nom->objectName().mid(11);
                if (auto* e = g->findChild<QLabel*>(etat)) {
                    EXPECT_EQ(nom->font().pixelSize(), e->font().pixelSize())
                        << m.nom << " " << nom->objectName().toStdString();
                }
            }
        }
    }
}

// The loudspeaker's state names its channel ("ON - Tonalité 2"); the whole text shows
// beside its forcing button, not under it.
TEST_F(DiagTest, NerithLoudspeakerStateShowsWholeBesideItsButton)
{
    // Nerith behind a Brakka master; each channel flag in turn must give an "ON - " text that ends
    // left of the button.
    Banc b({{NbMod_Brakka, 1}, {NbMod_Nerith, 1}}, TypeBrakka, TClasseModule::ModPui, TypeNerith);
    b.Vivant();
    QLabel* etat = b.frame->Label(QStringLiteral("LblEtat_HP"));
    QPushButton* bouton = b.Bouton("BpOnOff_HP");
    for (int canal : {6, 7, 8, 9, 10}) {
        // All 32 entries of 6 flags are cleared so only the channel under test is set.
        for (int e = 0; e < 32 * 6; ++e)
            b.etat.DefautsSorties[e] = 0;
        b.Flag(5, 1);
        // Flag(canal, 0) sets index canal times 6: 36 for channel 6 up to 60 for channel 10.
        b.Flag(canal, 0);
        b.Maj();
        ASSERT_TRUE(bouton->isVisible()) << canal;
        EXPECT_TRUE(etat->text().startsWith(QStringLiteral("ON - "))) << etat->text().toStdString();
        // Text end is the label's x plus the text's width, compared with the button's left edge.
        EXPECT_LE(etat->x() + etat->fontMetrics().horizontalAdvance(etat->text()), bouton->x())
            << etat->text().toStdString();
    }
}

// The pictures lie under the groups (a group's frame line is never painted over by the
// connector picture that reaches it, as the Nerith's does) and under the locate marks.
TEST_F(DiagTest, PowerFramePicturesLieUnderTheGroupsAndTheMarks)
{
    // Earlier siblings are painted under later ones, so each picture's index in children() must
    // come before every group and locate mark.
    for (const ModeleBanc& m : kTousLesModeles) {
        Banc b(m.comptes, m.maitre, m.classe, m.type);
        const QObjectList& ordre = b.frame->children();
        for (QWidget* image : {static_cast<QWidget*>(b.frame->Img_AffConn), static_cast<QWidget*>(b.frame->Img_LogoKorv)}) {
            const qsizetype i = ordre.indexOf(image);
            for (QObject* o : ordre) {
                auto* w = qobject_cast<QWidget*>(o);
                if (w && (qobject_cast<QGroupBox*>(w) || w->objectName().startsWith(QStringLiteral("Shp_Show_"))
                          || w->objectName().startsWith(QStringLiteral("Lbl_Show")))) {
                    EXPECT_LT(i, ordre.indexOf(o)) << m.nom << " " << image->objectName().toStdString() << " over "
                                                   << w->objectName().toStdString();
                }
            }
        }
    }
}

// The window redraws the shown frame at every reply: what did not change stays untouched on
// screen, what changed (and what changes back) is redrawn, and a reset in between does not
// make a row forget to come back.
TEST_F(DiagTest, ARefreshRedrawsOnlyTheRowsWhoseStateChanged)
{
    // Morwen refresh: PaintSpy records which widgets paint during each refresh.
    Banc b({{NbMod_Morwen, 1}}, TypeMorwen, TClasseModule::ModPui, TypeMorwen);
    // Without an exposed window no paint events arrive and an empty set would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b.fenetre));
    b.etat.NouveauFirmware = 1;
    b.Vivant();
    b.Flag(0, 1); // output 1 on
    b.Maj();
    // Made after the first refresh, so the paints it caused are not counted.
    PaintSpy espion(b.frame);
    const QSet<QString> rien = espion.Pendant([&] { b.Maj(); });
    EXPECT_TRUE(rien.isEmpty()) << "nothing changed, yet repainted: " << PaintSpy::Liste(rien);

    auto* forme4 = b.frame->Controle<TShape>(QStringLiteral("ShpEtat_Pow4"));
    ASSERT_NE(forme4, nullptr);
    // Checks row 4's text, button caption and lamp colour, and that lamp and button are shown.
    auto ligne4 = [&](const char* etat, const char* bouton, QColor couleur) {
        EXPECT_EQ(b.Etat("LblEtat_Pow4"), QString::fromUtf8(etat));
        EXPECT_EQ(b.Bouton("BpOnOff_Pow4")->text(), QString::fromUtf8(bouton));
        EXPECT_EQ(forme4->BrushColor(), couleur);
        EXPECT_TRUE(forme4->isVisible());
        EXPECT_TRUE(b.Bouton("BpOnOff_Pow4")->isVisible());
    };
    // Output 4 goes on, then back off, then on again: each time its row, and only its row,
    // is repainted.
    for (bool marche : {true, false, true}) {
        const QSet<QString> peints = espion.Pendant([&] {
            b.Flag(3, 1, marche);
            b.Maj();
        });
        EXPECT_TRUE(peints.contains(QStringLiteral("ShpEtat_Pow4"))) << marche;
        EXPECT_TRUE(peints.contains(QStringLiteral("LblEtat_Pow4"))) << marche;
        EXPECT_TRUE(peints.contains(QStringLiteral("BpOnOff_Pow4"))) << marche;
        for (int n : {1, 2, 3, 5, 6, 7, 8, 9})
            for (const char* c : {"ShpEtat_Pow", "LblEtat_Pow", "BpOnOff_Pow", "LblNom_Pow", "LblTitre_Pow"})
                EXPECT_FALSE(peints.contains(QString::fromLatin1(c) + QString::number(n))) << c << n;
        if (marche)
            ligne4("ON", "Arrêt forcé", QColor(0, 128, 0));
        else
            ligne4("OFF", "Marche forcée", QColor(255, 255, 255));
    }

    // The link drops (every lamp and button hidden) and comes back with the same states:
    // the rows come back as they were, captions and names untouched.
    b.etat.LiaisonOk = 0;
    b.Maj();
    // Link down hides the lamp and resets the text; a second identical refresh must paint nothing.
    EXPECT_TRUE(forme4->isHidden());
    EXPECT_EQ(b.Etat("LblEtat_Pow4"), QStringLiteral("Non disponible"));
    const QSet<QString> reset = espion.Pendant([&] { b.Maj(); });
    EXPECT_TRUE(reset.isEmpty()) << "the reset display drawn again repainted: " << PaintSpy::Liste(reset);
    // Back with the same states: row 4 and row 1 return as before, titles unchanged.
    b.etat.LiaisonOk = 1;
    b.Maj();
    ligne4("ON", "Arrêt forcé", QColor(0, 128, 0));
    EXPECT_EQ(b.Etat("LblEtat_Pow1"), QStringLiteral("ON"));
    EXPECT_EQ(b.Etat("LblTitre_Pow4"), QStringLiteral("Sortie 4 (+Bat, 15A) :"));
    EXPECT_EQ(b.Etat("LblEtatSortie"), QStringLiteral("Etat de la sortie"));
    EXPECT_EQ(b.Etat("LblId_Titre"), QStringLiteral("Identifiant :"));
}

// Output 4's name switches between the user text, upright, and "Non affectée" in italic.
TEST_F(DiagTest, ANameThatComesAndGoesSwitchesBetweenUprightAndItalic)
{
    Banc b({{NbMod_Morwen, 1}}, TypeMorwen, TClasseModule::ModPui, TypeMorwen);
    TModPui* m = dynamic_cast<TModPui*>(b.module);
    QLabel* nom = b.frame->Label(QStringLiteral("LblNom_Pow4"));
    ASSERT_NE(nom, nullptr);
    // The repeated empty label checks that an unchanged empty name stays italic and unassigned.
    for (const char* texte : {"Gyrophare", "", "Feux", "", ""}) {
        m->GetSortie(3)->SetUserLabel(texte);
        b.frame->InitAffichage();
        const bool vide = *texte == '\0';
        EXPECT_EQ(nom->text(), vide ? QStringLiteral("Non affectée") : QString::fromLatin1(texte)) << texte;
        EXPECT_EQ(nom->font().italic(), vide) << texte;
    }
}
