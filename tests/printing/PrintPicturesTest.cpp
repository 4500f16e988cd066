// Pictures of the sheets: read in place by plain names, and every slot cleared before it is
// filled, so a page never shows a picture left by an earlier module.
#include "PrintFixture.h"

#include "Pl_CatalogueTables.h"
#include "ProgramFolder.h"

#include <QImage>

#include <utility>

namespace {

// A program folder of its own, with only the pictures a test puts there.
class Dossier {
public:
    Dossier() : ancien_(qgetenv("QTRSETUP_HOME"))
    {
        qputenv("QTRSETUP_HOME", racine_.path().toUtf8());
        QDir(racine_.path()).mkpath(QStringLiteral("Images/Print"));
        QDir(racine_.path()).mkpath(QStringLiteral("Images/Touches"));
    }
    ~Dossier() { qputenv("QTRSETUP_HOME", ancien_); }

    QString Image(const QString& relatif, QColor couleur, QSize taille = QSize(20, 20)) const
    {
        QImage im(taille, QImage::Format_RGB32);
        im.fill(couleur);
        const QString chemin = racine_.filePath(relatif);
        EXPECT_TRUE(im.save(chemin, "BMP")) << relatif.toStdString();
        return chemin;
    }

private:
    QTemporaryDir racine_;
    QByteArray ancien_;
};

int Images(const QString& pdf)
{
    const QStringList lignes = Lance(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return int(lignes.size()) - 2; // two header lines
}

TModCde* Clavier(TConfig_Etendu& c, int numero, unsigned char type)
{
    const TTablesModele* t = TablesCatalogue(type);
    return c.CreeModCde(type, "K", static_cast<unsigned char>(numero), 0, t->Touches, t->EntLog, t->EntAnalog,
                        t->Voyants);
}

TModPui* Tessal(TConfig_Etendu& c, int numero, int adresse)
{
    const TTablesModele* t = TablesCatalogue(TypeTessal);
    return c.CreeModPui(TypeTessal, "Tessal", static_cast<unsigned char>(numero), static_cast<unsigned char>(adresse),
                        t->EntLog, t->EntAnalog, t->Sorties);
}

} // namespace

TEST_F(Impression, AKeyWithoutPictogramNeverShowsTheEarlierKeypads)
{
    Dossier d;
    const QString sirene = d.Image(QStringLiteral("Images/Touches/Sirene.trm"), Qt::red);
    // A name from the configuration file is a plain file name or nothing.
    d.Image(QStringLiteral("Images/Print/Vole.trm"), Qt::green);
    TConfig_Etendu c(nullptr);
    TModCde* a = Clavier(c, 5, TypeKesta);
    TModCde* b = Clavier(c, 6, TypeKesta);
    a->GetTouche(4)->SetImageFile("Sirene");
    b->GetTouche(4)->SetImageFile("Absent");
    b->GetTouche(2)->SetImageFile("../Print/Vole");
    auto f = Formulaire(&c);

    const std::vector<Job> jobs = Jobs(false);
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(Images(jobs[1].fichier), 1);
    EXPECT_EQ(Images(jobs[2].fichier), 0);
    TPrintPage& p = *f->Page(QStringLiteral("QR_Kesta"));
    EXPECT_TRUE(p[QStringLiteral("Img_T1_Kesta")].picture.isNull());
    EXPECT_TRUE(p[QStringLiteral("Img_T2_Kesta")].picture.isNull());
    // Read in place: the pictogram keeps its name.
    EXPECT_TRUE(QFile::exists(sirene));
    EXPECT_EQ(QDir(QFileInfo(sirene).path()).entryList(QDir::Files), QStringList{QStringLiteral("Sirene.trm")});
}

TEST_F(Impression, PadsComeFromKeysZeroAndThree)
{
    Dossier d;
    d.Image(QStringLiteral("Images/Touches/Croix.pd6"), Qt::blue);
    d.Image(QStringLiteral("Images/Touches/Rond.pd10"), Qt::green, QSize(30, 30));
    TConfig_Etendu c(nullptr);
    TModCde* q = Clavier(c, 5, TypeQuarnel);
    q->GetTouche(0)->SetImageFile("Croix");
    q->GetTouche(3)->SetImageFile("Rond");
    TModCde* r = Clavier(c, 6, TypeQuarnel);
    r->GetTouche(3)->SetImageFile("Rond");
    ASSERT_TRUE(r->DeleteChild(r->GetTouche(0)));
    auto f = Formulaire(&c);

    const std::vector<Job> jobs = Jobs();
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(Images(jobs[1].fichier), 2);
    EXPECT_EQ(Images(jobs[2].fichier), 1);
    TPrintPage& p = *f->Page(QStringLiteral("QR_Quarnel"));
    EXPECT_TRUE(p[QStringLiteral("Img_Pad6_Quarnel")].picture.isNull());
    EXPECT_EQ(p[QStringLiteral("Img_Pad10_Quarnel")].picture.size(), QSize(30, 30));
    EXPECT_FALSE(jobs[2].texte.contains(QStringLiteral("Error")));
}

TEST_F(Impression, TessalSwitchPictureFollowsTheAddress)
{
    Dossier d;
    d.Image(QStringLiteral("Images/Print/Elec_Tessal_SwA.bmp"), Qt::red, QSize(11, 11));
    d.Image(QStringLiteral("Images/Print/Elec_Tessal_SwB.bmp"), Qt::green, QSize(12, 12));
    d.Image(QStringLiteral("Images/Print/Elec_Tessal_SwC.bmp"), Qt::blue, QSize(13, 13));
    struct Cas {
        int adresse;
        QSize taille; // 0 x 0: no picture
    };
    for (const Cas& k : {Cas{128, {11, 11}}, Cas{130, {12, 12}}, Cas{132, {13, 13}}, Cas{134, {0, 0}}}) {
        TConfig_Etendu c(nullptr);
        // A first module at 130 shows B; the second module's page shows its own or none.
        Tessal(c, 0, 130);
        Tessal(c, 1, k.adresse);
        auto f = Formulaire(&c);
        const QImage& im = (*f->Page(QStringLiteral("QR_Elec_Tessal")))[QStringLiteral("Img_SwitchAdr_Cellule")].picture;
        EXPECT_EQ(im.size(), k.taille) << k.adresse;
    }
    const std::vector<Job> jobs = Jobs(false);
    ASSERT_EQ(jobs.size(), 5u);
    EXPECT_EQ(Images(jobs[2].fichier), 1);
    EXPECT_EQ(Images(jobs[4].fichier), 0);
}

TEST_F(Impression, CoverAndPagesLoadTheirPicturesWhenTheyExist)
{
    Dossier d;
    d.Image(QStringLiteral("Images/Print/PdG_Wall.bmp"), Qt::white, QSize(40, 60));
    d.Image(QStringLiteral("Images/Print/PdG_LogoKorv.bmp"), Qt::blue);
    d.Image(QStringLiteral("Images/Print/Mod_Wall.bmp"), Qt::white, QSize(40, 60));
    d.Image(QStringLiteral("Images/Print/Elec_Morwen.bmp"), Qt::black, QSize(50, 70));
    TConfig_Etendu c(nullptr);
    const TTablesModele* t = TablesCatalogue(TypeMorwen);
    c.CreeModPui(TypeMorwen, "Morwen", 0, 0, t->EntLog, t->EntAnalog, t->Sorties);
    auto f = Formulaire(&c);
    TPrintPage& pdg = *f->Page(QStringLiteral("QR_PdG"));
    EXPECT_FALSE(pdg[QStringLiteral("ImgFond")].picture.isNull());
    EXPECT_FALSE(pdg[QStringLiteral("ImgLogoKorv")].picture.isNull());
    EXPECT_FALSE(pdg[QStringLiteral("ImgLogoSav")].picture.isNull());
    EXPECT_TRUE(pdg[QStringLiteral("ImgNumAzur")].picture.isNull());
    TPrintPage& elec = *f->Page(QStringLiteral("QR_Elec_Morwen"));
    EXPECT_EQ(elec[QStringLiteral("Img_Carac_Elec_Morwen")].picture.size(), QSize(50, 70));
    EXPECT_TRUE((*f->Page(QStringLiteral("QR_Meca_Morwen")))[QStringLiteral("Img_Carac_Meca_Morwen")].picture.isNull());
    const std::vector<Job> jobs = Jobs(false);
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(Images(jobs[0].fichier), 3);
    EXPECT_EQ(Images(jobs[1].fichier), 1);
    EXPECT_EQ(Images(jobs[2].fichier), 2);
}

// The header labels of every sheet (creation date and time on the cover, the printing date
// on every page) and its footer (page stamp, maker's line) have opaque backgrounds: a line
// of the background drawn under them would show cut around their texts.
TEST(PrintWalls, TheHeaderAndFooterStandOnPlainPaper)
{
    struct Fond {
        const char* fichier;
        double hauteur; // mm, as placed from 2.6, 2.6 on the sheet
    };
    for (const Fond& f : {Fond{"Images\\Print\\PdG_Wall.bmp", 292.9}, Fond{"Images\\Print\\Mod_Wall.bmp", 293}}) {
        const QImage im(QString::fromStdString(ProgramPath(f.fichier)));
        ASSERT_FALSE(im.isNull()) << f.fichier;
        auto px = [&](double mm, double taille, int pixels) { return int((mm - 2.6) * pixels / taille); };
        // The header from its first line (6.4 mm) to below the second (10.6 mm, Arial 8);
        // the footer from the page stamp (283.1 mm) to below the two lines of 284.2 mm.
        for (auto [haut, bas] : {std::pair{6.4, 14.0}, std::pair{283.1, 291.0}})
            for (int y = px(haut, f.hauteur, im.height()); y <= px(bas, f.hauteur, im.height()); ++y)
                for (int x = px(20, 205.3, im.width()); x < px(200, 205.3, im.width()); ++x)
                    ASSERT_EQ(im.pixelColor(x, y), QColor(Qt::white)) << f.fichier << " at " << x << ", " << y;
    }
}

// A module page writes its title in white from 21.2 mm on the sheet, over the title band of
// its background; the anemometer page places that background 8.5 mm further right.
TEST(PrintWalls, EveryPageTitleStartsOnTheTitleBand)
{
    const QImage im(QString::fromStdString(ProgramPath("Images\\Print\\Mod_Wall.bmp")));
    ASSERT_FALSE(im.isNull());
    for (double gauche : {2.6, 11.1}) {
        const int x = int((21.2 - gauche) * im.width() / 205.3);
        const int y = int((25.0 - 2.6) * im.height() / 293);
        EXPECT_NE(im.pixelColor(x, y), QColor(Qt::white)) << "background at " << gauche << " mm";
    }
}
