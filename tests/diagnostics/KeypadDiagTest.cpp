// Keypad diagnostic frames: which entry feeds each key and lamp, what a lamp click asks,
// the no-diagnostic display, blinking, the Sorvel's fault-lamp patterns and the Quarnel pads.
#include "App_dlgdiag_drenik.h"
#include "App_dlgdiag_kesta.h"
#include "App_dlgdiag_quarnel.h"
#include "App_dlgdiag_sorvel.h"
#include "App_dlgdiag_valmo.h"
#include "KeypadStageView.h"
#include "PaintSpy.h"
#include "Pl_Catalogue.h"
#include "Pl_Config.h"
#include "Pl_GestionParam.h"
#include "Pl_ModCde.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

std::string Donnee(const std::string& nom)
{
    const char* home = std::getenv("QTRSETUP_HOME");
    return std::string(home != nullptr && *home != '\0' ? home : QTR_BINARY_DIR) + "/datas/" + nom;
}

class KeypadDiag : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(map_.ChargeParametres(Donnee("Parameters.xml"))); }

    // A configuration with one keypad of the model at identifier 5.
    TModCde* Clavier(int compte)
    {
        TNbModules nb{};
        nb[NbMod_Tension] = 24;
        nb[NbMod_Morwen] = 1;
        nb[compte] = 1;
        cfg_ = std::make_unique<TConfig_Etendu>(&map_);
        EXPECT_TRUE(cfg_->CreeConfiguration(nb, TypeMorwen));
        return cfg_->ArchiHard->GetModCde("Modul_5");
    }
    template <class F>
    F* Frame(TModCde* module)
    {
        auto* f = new F(&fenetre_);
        f->InitFrame(0, etat_.DemandesMarche, etat_.DemandesArret);
        f->ChargeModule(module);
        return f;
    }
    // A live refresh with the module present.
    void Vivant(TFrameDiagClavier* f)
    {
        etat_.LiaisonOk = 1;
        etat_.PresenceModules[5] = 1;
        f->MajAffichageEtat(etat_);
    }
    static void Clic(TFrameDiagClavier* f, const char* surface)
    {
        auto* s = f->findChild<TImage*>(QString::fromLatin1(surface));
        ASSERT_NE(s, nullptr) << surface;
        QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(3, 3));
    }
    std::vector<int> Demandes(const TEtatDiagnostic::Octet* t)
    {
        std::vector<int> r;
        for (int i = 0; i < TEtatDiagnostic::NbDemandes; ++i)
            if (t[i].load() != 0)
                r.push_back(i);
        return r;
    }
    void Efface()
    {
        for (int i = 0; i < TEtatDiagnostic::NbDemandes; ++i) {
            etat_.DemandesMarche[i] = 0;
            etat_.DemandesArret[i] = 0;
        }
    }
    static QColor Fond(TFrameDiagClavier* f, const char* lampe) { return f->Lampe(lampe)->BrushColor(); }

    TGestionParam map_;
    std::unique_ptr<TConfig_Etendu> cfg_;
    TEtatDiagnostic etat_;
    QWidget fenetre_;
};

} // namespace

TEST_F(KeypadDiag, KestaIndexesForKeysLampsAndClicks)
{
    auto* f = Frame<TFrameDiag_Kesta>(Clavier(NbMod_Kesta));
    etat_.EtatTouches[4] = 1;
    etat_.EtatTouches[6] = 1;
    for (auto& v : etat_.EtatVoyants)
        v = 1;
    etat_.EtatVoyants[7] = 0;
    Vivant(f);
    EXPECT_TRUE(f->LblDiagNonDispo->isHidden());
    EXPECT_FALSE(f->Anneau("Shp_BP1")->isHidden());
    EXPECT_TRUE(f->Anneau("Shp_BP2")->isHidden());
    EXPECT_FALSE(f->Anneau("Shp_PhotoDiode")->isHidden());
    EXPECT_EQ(Fond(f, "ShpLed_Defaut"), CouleursClavier::Rouge);

    const std::pair<const char*, int> clics[] = {
        {"ImgShpLed_Defaut", 7}, {"ImgShp_BackLight", 6}, {"ImgShpLed_BP1", 4}, {"ImgShpLed_BP6", 1}};
    for (const auto& [surface, index] : clics) {
        Efface();
        Clic(f, surface);
        // A lamp drawn lit is asked to stop, one drawn off to start.
        const bool allumee = etat_.EtatVoyants[index] == 0;
        EXPECT_EQ(Demandes(allumee ? etat_.DemandesArret : etat_.DemandesMarche), std::vector<int>{index}) << surface;
        EXPECT_TRUE(Demandes(allumee ? etat_.DemandesMarche : etat_.DemandesArret).empty()) << surface;
    }
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("LblBackLight"))->text(), QStringLiteral("Rétro éclairage"));
}

// The identity group and the banner take their captions from the view's text table; a key
// the module lacks leaves its slot without a pictogram, the other keys keep theirs.
TEST_F(KeypadDiag, IdentityCaptionsAndAKeyTheModuleLacks)
{
    TModCde* m = Clavier(NbMod_Kesta);
    ASSERT_NE(m, nullptr);
    m->SetUserName("Pupitre");
    m->GetTouche(2)->SetImageFile("Klaxon");
    ASSERT_TRUE(m->DeleteChild(m->GetTouche(4)));
    auto* f = Frame<TFrameDiag_Kesta>(m);
    auto texte = [f](const char* nom) {
        auto* l = f->findChild<QLabel*>(QString::fromLatin1(nom));
        return l != nullptr ? l->text() : QStringLiteral("<none>");
    };
    EXPECT_EQ(f->GrpDescModule->title(), QStringLiteral("Module"));
    EXPECT_EQ(texte("LblId_Titre"), QStringLiteral("Identifiant :"));
    EXPECT_EQ(texte("LblAdrI2C_Titre"), QStringLiteral("Adresse I2C :"));
    EXPECT_EQ(texte("LblUserLabel_Titre"), QStringLiteral("Nom donné :"));
    EXPECT_EQ(texte("LblGenericLabel_Titre"), QStringLiteral("Nom générique :"));
    EXPECT_EQ(f->LblDiagNonDispo->text(), QStringLiteral("DIAGNOSTIC INDISPONIBLE"));
    EXPECT_EQ(texte("LblId_Value"), QStringLiteral("0x05"));
    EXPECT_EQ(texte("LblUserLabel_Value"), QStringLiteral("Pupitre"));

    // Slot 1 shows key position 4, slot 2 position 2.
    EXPECT_FALSE(f->findChild<TImage*>(QStringLiteral("ImgT1"))->HasPicture());
    EXPECT_TRUE(f->findChild<TImage*>(QStringLiteral("ImgT2"))->HasPicture());
    // A live refresh still draws the slot's ring and lamp from their entries.
    etat_.EtatTouches[4] = 1;
    Vivant(f);
    EXPECT_FALSE(f->Anneau("Shp_BP1")->isHidden());
}

TEST_F(KeypadDiag, LinkDownShowsTheResetDisplayAndTheBlinkingBanner)
{
    auto* f = Frame<TFrameDiag_Valmo>(Clavier(NbMod_Valmo));
    etat_.EtatVoyants[9] = 2;
    Vivant(f);
    EXPECT_EQ(f->ClignoLeds[9], 1);
    EXPECT_TRUE(f->TimerLedCligno->isActive());
    const QColor avant = Fond(f, "ShpLed_D1");
    f->TimerLedClignoTimer();
    EXPECT_NE(Fond(f, "ShpLed_D1"), avant);
    // A blinking lamp caught dark by the timer still counts as lit: a click stops it.
    Efface();
    Clic(f, "ImgShpLed_D1");
    EXPECT_EQ(Demandes(etat_.DemandesArret), std::vector<int>{9});

    etat_.LiaisonOk = 0;
    f->MajAffichageEtat(etat_);
    EXPECT_EQ(f->ClignoLeds[9], 0);
    EXPECT_FALSE(f->TimerLedCligno->isActive());
    EXPECT_TRUE(f->TimerClignoDiag->isActive());
    EXPECT_EQ(TKeypadStageView::AspectDe(f->Lampe("ShpLed_D1")), TKeypadStageView::Aspect::Reinitialise);

    // Present link, absent module: the same.
    etat_.LiaisonOk = 1;
    etat_.PresenceModules[5] = 0;
    f->MajAffichageEtat(etat_);
    EXPECT_TRUE(f->TimerClignoDiag->isActive());
    // A frame without its module never draws live.
    auto* vide = Frame<TFrameDiag_Valmo>(nullptr);
    Vivant(vide);
    EXPECT_TRUE(vide->TimerClignoDiag->isActive());
}

TEST_F(KeypadDiag, DrenikDrawsBothHalvesFromOneEntry)
{
    auto* f = Frame<TFrameDiag_Drenik>(Clavier(NbMod_Drenik));
    for (auto& v : etat_.EtatVoyants)
        v = 0; // every lamp lit
    etat_.EtatTouches[3] = 1;
    etat_.EtatTouches[14] = 1;
    Vivant(f);
    EXPECT_FALSE(f->Anneau("Shp_BP4")->isHidden());
    EXPECT_FALSE(f->Anneau("Shp_BP4_2")->isHidden());
    EXPECT_FALSE(f->Anneau("ShpEntLux")->isHidden());
    EXPECT_EQ(TKeypadStageView::AspectDe(f->Lampe("ShpLed_BP12")), TKeypadStageView::Aspect::Eteint);
    EXPECT_EQ(TKeypadStageView::AspectDe(f->Lampe("ShpLed_BP12_2")), TKeypadStageView::Aspect::Eteint);
    EXPECT_EQ(TKeypadStageView::AspectDe(f->Lampe("ShpLed_BP8_2")), TKeypadStageView::Aspect::Allume);

    Efface();
    Clic(f, "ImgShpLed_BP2_2");
    EXPECT_EQ(Demandes(etat_.DemandesArret), std::vector<int>{13});
    Efface();
    Clic(f, "ImgShpLed_D3_2");
    EXPECT_EQ(Demandes(etat_.DemandesArret), std::vector<int>{20});
    EXPECT_EQ(f->findChild<TImage*>(QStringLiteral("ImgShpLed_BP12")), nullptr);
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("LblTypeFacade"))->text(), QStringLiteral("Montage en façade"));
}

TEST_F(KeypadDiag, SorvelPatternsAndTheSelectorStops)
{
    auto* f = Frame<TFrameDiag_Sorvel>(Clavier(NbMod_Sorvel));
    for (auto& v : etat_.EtatVoyants)
        v = 1;
    const std::uint8_t selecteurs[5] = {1, 1, 0, 1, 1};
    std::copy(std::begin(selecteurs), std::end(selecteurs), etat_.EtatVoyants + 27);
    Vivant(f);
    EXPECT_EQ(f->ModeDefilLed, 1);
    EXPECT_TRUE(f->TimerDefilLed->isActive());
    EXPECT_EQ(f->TimerDefilLed->interval(), 450);
    auto allumees = [f] {
        std::string s;
        for (int d = 1; d <= 6; ++d)
            s += TKeypadStageView::AspectDe(f->Lampe("ShpLed_Def" + std::to_string(d))) == TKeypadStageView::Aspect::Allume
                ? '1' : '0';
        return s;
    };
    std::vector<std::string> vus;
    for (int t = 0; t < 4; ++t) {
        f->TimerDefilLedTimer();
        vus.push_back(allumees());
    }
    EXPECT_EQ(vus, (std::vector<std::string>{"001100", "010010", "100001", "001100"}));

    // Entry 27 is tested first.
    etat_.EtatVoyants[27] = 0;
    Vivant(f);
    EXPECT_EQ(f->ModeDefilLed, 3);

    Efface();
    Clic(f, "ImgShpLed_Def3");
    // The pattern has Def3 lit, so its own request is a stop.
    EXPECT_EQ(Demandes(etat_.DemandesArret), (std::vector<int>{23, 27, 28, 29, 30, 31}));
    EXPECT_TRUE(Demandes(etat_.DemandesMarche).empty());

    // No selector at 0: the fault lamps show their own entries, in amber.
    for (int i = 27; i <= 31; ++i)
        etat_.EtatVoyants[i] = 1;
    etat_.EtatVoyants[23] = 0;
    Vivant(f);
    EXPECT_EQ(f->ModeDefilLed, 0);
    EXPECT_FALSE(f->TimerDefilLed->isActive());
    EXPECT_EQ(Fond(f, "ShpLed_Def3"), CouleursClavier::Ambre);
    EXPECT_EQ(Fond(f, "ShpLed_BP12"), QColor(32, 32, 32)); // index 11 drawn off ...
    etat_.EtatVoyants[11] = 0;
    Vivant(f);
    EXPECT_EQ(Fond(f, "ShpLed_BP12"), CouleursClavier::Rouge); // ... and red when lit
}

TEST_F(KeypadDiag, QuarnelLampsAndPadsReadInPlace)
{
    TModCde* m = Clavier(NbMod_Quarnel);
    ASSERT_NE(m, nullptr);
    auto* f = Frame<TFrameDiag_Quarnel>(m);
    for (auto& v : etat_.EtatVoyants)
        v = 0;
    Vivant(f);
    EXPECT_EQ(Fond(f, "ShpLed_BP5"), CouleursClavier::Vert);
    EXPECT_EQ(Fond(f, "ShpLed_BP6"), CouleursClavier::Rouge);
    EXPECT_EQ(Fond(f, "ShpLed_D1"), CouleursClavier::RougePale);
    Efface();
    Clic(f, "ImgShpLed_BP26");
    EXPECT_EQ(Demandes(etat_.DemandesArret), std::vector<int>{25});

    // Pads: read by content under their own extension, never renamed; a name that is not a
    // plain file name loads nothing.
    const QString dossier = QDir(QString::fromLatin1(QTR_BINARY_DIR)).filePath(QStringLiteral("Images/Touches"));
    const QStringList avant = QDir(dossier).entryList(QDir::Files, QDir::Name);
    const QStringList pads = QDir(dossier).entryList({QStringLiteral("*.pd6")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(pads.isEmpty());
    m->GetTouche(0)->SetImageFile(QFileInfo(pads.first()).completeBaseName().toStdString());
    m->GetTouche(3)->SetImageFile("../Touches/x");
    auto* g = Frame<TFrameDiag_Quarnel>(m);
    EXPECT_TRUE(g->ImgPad6->HasPicture());
    EXPECT_FALSE(g->ImgPad10->HasPicture());
    EXPECT_EQ(QDir(dossier).entryList(QDir::Files, QDir::Name), avant);
}

// The pictures the build draws put a socket under every lamp and sensor and a key under
// every picture key, where the frames' tables place them.
TEST(KeypadDiagPictures, LampsAndKeysLieOnTheDrawnPicture)
{
    const std::pair<const TModeleDiagClavier*, const char*> modeles[] = {
        {&TFrameDiag_Drenik::Modele(), "Images/Diag/Drenik_Advanced.bmp"},
        {&TFrameDiag_Sorvel::Modele(), "Images/Products/ModCde_Sorvel_3.bmp"},
        {&TFrameDiag_Quarnel::Modele(), "Images/Products/ModCde_Quarnel_3.bmp"},
    };
    for (const auto& [m, fichier] : modeles) {
        const QImage photo(QDir(QString::fromLatin1(QTR_BINARY_DIR)).filePath(QString::fromLatin1(fichier)));
        ASSERT_FALSE(photo.isNull()) << fichier;
        EXPECT_EQ(photo.size(), QSize(m->pl, m->ph)) << fichier;
        auto gris = [&](int x, int y) { return qGray(photo.pixel(x, y)); };
        for (const TDescLampe& l : m->lampes)
            EXPECT_LT(gris(l.cx, l.cy), 60) << fichier << " " << l.nom;
        for (const TDescAnneau& a : m->anneaux) {
            if (a.image.empty())
                EXPECT_LT(gris(a.cx, a.cy), 60) << fichier << " " << a.anneau;
            else
                EXPECT_GT(gris(a.cx, a.cy), 150) << fichier << " " << a.anneau;
        }
    }
}

TEST_F(KeypadDiag, RefreshesKeepTheBlinkRhythmAndALinkLossClearsEveryRing)
{
    auto* f = Frame<TFrameDiag_Quarnel>(Clavier(NbMod_Quarnel));
    etat_.EtatTouches[0] = 1; // a key of the 6-key pad
    etat_.EtatVoyants[10] = 2;
    Vivant(f);
    EXPECT_FALSE(f->Anneau("Shp_BP1")->isHidden());
    // Refreshes come faster than the lamps blink: one must not restart the blink timer.
    QTest::qWait(120);
    const int avant = f->TimerLedCligno->remainingTime();
    Vivant(f);
    EXPECT_LE(f->TimerLedCligno->remainingTime(), avant + 20);

    etat_.LiaisonOk = 0;
    f->MajAffichageEtat(etat_);
    EXPECT_TRUE(f->Anneau("Shp_BP1")->isHidden());
}

// A refresh that brings nothing new leaves the keypad alone on screen; a lamp or a key that
// changes is repainted, and so is one that changes back.
TEST_F(KeypadDiag, ARefreshRedrawsOnlyTheLampsAndKeysThatChanged)
{
    auto* f = Frame<TFrameDiag_Kesta>(Clavier(NbMod_Kesta));
    fenetre_.resize(910, 655);
    fenetre_.show();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre_));
    // Steady lamps only: lamps 0 to 5 lit, the rest off, so the blink timer changes nothing.
    for (int i = 0; i < TEtatDiagnostic::NbDemandes; ++i)
        etat_.EtatVoyants[i] = i < 6 ? 0 : 1;
    Vivant(f);
    PaintSpy espion(f);
    const QSet<QString> rien = espion.Pendant([&] { f->MajAffichageEtat(etat_); });
    EXPECT_TRUE(rien.isEmpty()) << "nothing changed, yet repainted: " << PaintSpy::Liste(rien);

    // Slot 1: lamp and key at index 4.
    for (int etat : {1, 0, 1}) {
        const QSet<QString> peints = espion.Pendant([&] {
            etat_.EtatVoyants[4] = static_cast<std::uint8_t>(etat);
            etat_.EtatTouches[4] = etat == 1 ? 1 : 0;
            f->MajAffichageEtat(etat_);
        });
        EXPECT_TRUE(peints.contains(QStringLiteral("ShpLed_BP1"))) << etat;
        EXPECT_EQ(f->Anneau("Shp_BP1")->isVisible(), etat == 1);
        EXPECT_EQ(Fond(f, "ShpLed_BP1") == CouleursClavier::Vert, etat == 0) << etat;
        for (const char* autre : {"ShpLed_BP2", "ShpLed_BP3", "ShpLed_BP4", "ShpLed_BP5", "ShpLed_BP6",
                                  "ShpLed_Defaut", "Shp_BackLight", "Shp_BP2", "Shp_PhotoDiode"})
            EXPECT_FALSE(peints.contains(QString::fromLatin1(autre))) << autre << " " << etat;
    }

    // The link drops and comes back: the lamps come back as they were.
    etat_.LiaisonOk = 0;
    f->MajAffichageEtat(etat_);
    EXPECT_NE(Fond(f, "ShpLed_BP2"), CouleursClavier::Vert);
    // (The banner blinks meanwhile: only the lamps and rings are watched.)
    const QSet<QString> reset = espion.Pendant([&] { f->MajAffichageEtat(etat_); });
    for (const QString& n : reset)
        EXPECT_FALSE(n.startsWith(QLatin1String("Shp"))) << "the reset display drawn again repainted " << n.toStdString();
    Vivant(f);
    EXPECT_EQ(Fond(f, "ShpLed_BP2"), CouleursClavier::Vert);
    EXPECT_EQ(TKeypadStageView::AspectDe(f->Lampe("ShpLed_BP2")), TKeypadStageView::Aspect::Allume);
}

// While no diagnostic is possible the lamps show nothing live, so a click on one asks for
// nothing: not when the link comes back, nor through the Sorvel's pattern selectors.
TEST_F(KeypadDiag, ALampClickWhileTheDiagnosticIsUnavailableAsksNothing)
{
    struct Cas {
        const char* etat;
        std::function<void(TFrameDiagClavier*)> affiche;
    };
    const Cas cas[] = {
        {"reset display", [](TFrameDiagClavier*) {}},
        {"link down", [this](TFrameDiagClavier* f) {
             Vivant(f);
             etat_.LiaisonOk = 0;
             f->MajAffichageEtat(etat_);
         }},
        {"module absent", [this](TFrameDiagClavier* f) {
             Vivant(f);
             etat_.PresenceModules[5] = 0;
             f->MajAffichageEtat(etat_);
         }},
        {"back to the network", [this](TFrameDiagClavier* f) {
             Vivant(f);
             f->InitAffichage();
         }},
    };
    struct Modele {
        int compte;
        std::function<TFrameDiagClavier*(TModCde*)> cree;
        const char* surface;
        int index;
    };
    const Modele modeles[] = {
        {NbMod_Kesta, [this](TModCde* m) { return Frame<TFrameDiag_Kesta>(m); }, "ImgShpLed_Defaut", 7},
        {NbMod_Kesta, [this](TModCde* m) { return Frame<TFrameDiag_Kesta>(m); }, "ImgShpLed_BP1", 4},
        {NbMod_Sorvel, [this](TModCde* m) { return Frame<TFrameDiag_Sorvel>(m); }, "ImgShpLed_Def3", 23},
    };
    for (const Modele& m : modeles) {
        for (const Cas& c : cas) {
            TFrameDiagClavier* f = m.cree(Clavier(m.compte));
            c.affiche(f);
            Efface();
            Clic(f, m.surface);
            EXPECT_TRUE(Demandes(etat_.DemandesMarche).empty()) << m.surface << ", " << c.etat;
            EXPECT_TRUE(Demandes(etat_.DemandesArret).empty()) << m.surface << ", " << c.etat;

            // Live again, the same click asks for its lamp.
            Vivant(f);
            Clic(f, m.surface);
            const std::vector<int> marche = Demandes(etat_.DemandesMarche);
            const std::vector<int> arret = Demandes(etat_.DemandesArret);
            EXPECT_TRUE(std::count(marche.begin(), marche.end(), m.index) + std::count(arret.begin(), arret.end(), m.index) == 1)
                << m.surface << ", " << c.etat;
            delete f;
        }
    }
}
