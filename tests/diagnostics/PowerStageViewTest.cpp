// The PowerStageView library: how it is built and linked, its drawing rules and its
// forcing requests.
#include "App_dlgdiag_puissance.h"
#include "PowerStageView.h"
#include "Widgets.h"

#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Runs a program with the given arguments and returns its standard output, decoded with the local
// 8-bit codec. If the program has not finished within 20 seconds, or never started, the result is
// an empty string. The callers' contains() checks then fail instead of the test hanging.
QString Sortie(const QString& programme, const QStringList& arguments)
{
    QProcess p;
    p.start(programme, arguments);
    if (!p.waitForFinished(20000))
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// Holds the widgets a drawing call writes to, all children of one shown parent. Qt reports a child
// as visible only when its parent is shown too, so the isVisible() checks measure what the call
// set. The parent, declared first, deletes the children when the struct goes.
struct Controles {
    QWidget parent;
    TShape* forme = new TShape(&parent, TShape::Kind::Circle);
    QLabel* etat = new QLabel(&parent);
    QPushButton* bouton = new QPushButton(&parent);
    QLabel* sens = new QLabel(&parent);
    QPushButton* boutonSens = new QPushButton(&parent);
    Controles() { parent.show(); }
};

// Reference colours compared against the shape's brush and pen; the purple case is written inline
// in its table row.
const QColor kJaune(255, 255, 0), kNoir(0, 0, 0), kVert(0, 128, 0), kBlanc(255, 255, 255), kRouge(255, 0, 0);

} // namespace

TEST(PowerStageViewLibrary, IsASharedLibraryTheProgramNeedsAndExportsOnlyTheView)
{
    // QTR_BINARY_DIR is a macro the build gives this test, naming the directory where the program
    // and the library are put.
    const QString dossier = QStringLiteral(QTR_BINARY_DIR);
    ASSERT_TRUE(QFileInfo::exists(dossier + QStringLiteral("/qtrsetup")));
    // readelf -d lists the program's dynamic section; a "Shared library" entry for the versioned
    // name shows the program loads the view at run time rather than holding its own copy.
    const QString dynamique = Sortie(QStringLiteral("readelf"), {QStringLiteral("-d"), dossier + QStringLiteral("/qtrsetup")});
    EXPECT_TRUE(dynamique.contains(QStringLiteral("Shared library: [libPowerStageView.so.1]"))) << dynamique.toStdString();
    const QString lib = dossier + QStringLiteral("/libPowerStageView.so.1");
    EXPECT_TRUE(Sortie(QStringLiteral("readelf"), {QStringLiteral("-d"), lib})
                    .contains(QStringLiteral("Library soname: [libPowerStageView.so.1]")));
    // nm -D -C --defined-only lists the demangled symbols the library itself defines in its
    // dynamic table, that is, what it exports.
    const QString symboles =
        Sortie(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("-C"), QStringLiteral("--defined-only"), lib});
    EXPECT_TRUE(symboles.contains(QStringLiteral("TPowerStageView::TPowerStageView(int)")));
    EXPECT_TRUE(symboles.contains(QStringLiteral("TPowerStageView::AffEtatSortieHP")));
    // The hex and list helpers the view uses must stay inside the library; a match on any of these
    // names anywhere in the listing fails.
    for (const char* aide : {"OctetVersHex", "HexVersOctet", "HexVersMot", "MotVersHex", "IndexDansListe"})
        EXPECT_FALSE(symboles.contains(QString::fromLatin1(aide))) << aide;
    // Nothing but the view's class leaves the library.
    for (const QString& ligne : symboles.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // An nm line reads address, type letter, name; taking the section from field 2 to the end
        // keeps a demangled name whole even though it holds spaces, such as
        // "TPowerStageView::TPowerStageView(int)".
        const QString nom = ligne.section(QLatin1Char(' '), 2);
        if (nom.startsWith(QLatin1Char('_')))
            continue; // section markers of the linker
        EXPECT_TRUE(nom.startsWith(QStringLiteral("TPowerStageView::"))) << nom.toStdString();
    }
}

TEST(PowerStageView, TextTableAndInputStates)
{
    // A column index outside the table selects the first column's texts, so every expected string
    // below is a first-column text.
    TPowerStageView v(7); // out of range: the first column
    // Textes is read here with a stride of five per text: 2 * 5 + 3 is entry 13, and 35 * 5 is
    // entry 175, which must be empty.
    EXPECT_EQ(v.Textes[2 * 5 + 3], QStringLiteral("Adresse I²C :"));
    EXPECT_EQ(v.T(24), QStringLiteral("Arrêt forcé"));
    EXPECT_TRUE(v.Textes[35 * 5].isEmpty());
    QLabel l;
    // Each pair is an input state byte and the text AffEtatEntree must write to the label; the
    // codes 3, 5 and 17 all give the same error text.
    const std::pair<int, const char*> cas[] = {{0, "Inactive"}, {1, "Active au +"}, {2, "Active au -"},
                                               {3, "Erreur (Act +/-)"}, {4, "Active"}, {5, "Erreur (Act +/-)"},
                                               {8, "Enclenchée"}, {16, "Relachée"}, {17, "Erreur (Act +/-)"}};
    for (auto [code, texte] : cas) {
        v.AffEtatEntree(&l, static_cast<std::uint8_t>(code));
        EXPECT_EQ(l.text(), QString::fromUtf8(texte)) << code;
    }
    // Names: a polarity suffix dropped, an empty or bare-suffix name unassigned in italics.
    QLabel titre, nom, etat;
    // The last argument 4 yields "Non disponible" in the state label, while the name loses its "
    // (-)" suffix and stays upright.
    v.InitAffInfosEntLog(&titre, QStringLiteral("Entrée 2 :"), &nom, QStringLiteral("Feux (-)"), &etat, 4);
    EXPECT_EQ(nom.text(), QStringLiteral("Feux"));
    EXPECT_FALSE(nom.font().italic());
    EXPECT_EQ(etat.text(), QStringLiteral("Non disponible"));
    // A name that is only a suffix counts as no name, so the label reads "Non affectée" in
    // italics.
    v.InitAffInfosEntLog(&titre, QStringLiteral("Entrée 2 :"), &nom, QStringLiteral(" (+)"), &etat, 0);
    EXPECT_EQ(nom.text(), QStringLiteral("Non affectée"));
    EXPECT_TRUE(nom.font().italic());
    // With an empty title the name is kept exactly as given, suffix included.
    v.InitAffInfosEntLog(&titre, QString(), &nom, QStringLiteral("Feux (-)"), &etat, 0);
    EXPECT_EQ(nom.text(), QStringLiteral("Feux (-)"));
    QLabel id, adr, user, gen;
    // The identifier is written as 0x and two upper-case hex digits; the address 92 in decimal
    // becomes 0x5C.
    v.InitAffInfosModule(&id, 0x0A, &adr, 92, &user, QStringLiteral("Toit"), &gen, QStringLiteral("Halvek"));
    EXPECT_EQ(id.text(), QStringLiteral("0x0A"));
    EXPECT_EQ(adr.text(), QStringLiteral("0x5C"));
}

TEST(PowerStageView, OutputStatesByCoding)
{
    TPowerStageView v(0);
    Controles c;
    struct Cas {
        int fonction; // 1 old coding, 2 new, 3 new without button
        bool a, b, cc;
        QColor couleur;
        const char* texte;
        const char* bouton; // null: hidden
    };
    // Each row names the drawing variant and its three flags, then the expected brush colour,
    // state text and button caption. With the same flags the codings can differ: 0,1,1 gives
    // purple "OFF - Err" in the old one and black "STOP-CO" in the new.
    const Cas cas[] = {
        {1, 1, 1, 0, kJaune, "ON - CO", "Arrêt forcé"},
        {1, 0, 0, 0, kNoir, "PB - HW", nullptr},
        {1, 0, 0, 1, kBlanc, "OFF", "Marche forcée"},
        {1, 0, 1, 1, QColor(128, 0, 128), "OFF - Err", nullptr},
        {1, 1, 0, 0, kRouge, "ON - CC", nullptr},
        {1, 1, 0, 1, kNoir, "ON - UV", "Arrêt forcé"},
        {1, 1, 1, 1, kVert, "ON", "Arrêt forcé"},
        {2, 0, 1, 1, kNoir, "STOP-CO", "Arrêt forcé"},
        {2, 0, 1, 0, kRouge, "STOP-CC", "Arrêt forcé"},
        {2, 1, 0, 1, kVert, "ON", "Arrêt forcé"},
        {2, 0, 0, 1, kBlanc, "OFF", "Marche forcée"},
        {3, 1, 0, 0, kVert, "ON", nullptr},
    };
    for (const Cas& k : cas) {
        // The button is disabled before every call, so the enabled check at the end of the loop
        // shows that the call itself enabled it.
        c.bouton->setEnabled(false);
        if (k.fonction == 1)
            v.AffEtatSortie(c.forme, c.etat, c.bouton, k.a, k.b, k.cc);
        else if (k.fonction == 2)
            v.AffEtatSortie_2(c.forme, c.etat, c.bouton, k.a, k.b, k.cc);
        else
            v.AffEtatSortie_3(c.forme, c.etat, c.bouton, k.a, k.b, k.cc);
        // Labels each failure with the variant and the three flags, e.g. "1:101" for the old
        // coding with a and cc set.
        const std::string quoi = std::to_string(k.fonction) + ":" + std::to_string(k.a) + std::to_string(k.b)
                                 + std::to_string(k.cc);
        EXPECT_TRUE(c.forme->isVisible()) << quoi;
        EXPECT_EQ(c.forme->BrushColor(), k.couleur) << quoi;
        // The outline matches the fill except on white, which gets a black outline.
        EXPECT_EQ(c.forme->PenColor(), k.couleur == kBlanc ? kNoir : k.couleur) << quoi;
        EXPECT_EQ(c.etat->text(), QString::fromUtf8(k.texte)) << quoi;
        EXPECT_EQ(c.bouton->isVisible(), k.bouton != nullptr) << quoi;
        if (k.bouton) {
            EXPECT_EQ(c.bouton->text(), QString::fromUtf8(k.bouton)) << quoi;
        }
        // Enabled whether shown or hidden, except by the variant without a button.
        EXPECT_EQ(c.bouton->isEnabled(), k.fonction != 3) << quoi;
    }
}

TEST(PowerStageView, LoudspeakerChannelsAndReverseDirection)
{
    TPowerStageView v(0);
    Controles c;
    const QString t1 = QStringLiteral("Tonalité 1"), t2 = QStringLiteral("Tonalité 2");
    // After the state flag come five pairs of a channel flag and its tone name; only the second
    // channel is set here, so the state text names "Tonalité 2".
    v.AffEtatSortieHP(c.forme, c.etat, c.bouton, true, false, t1, true, t2, false, QString(), false, QString(),
                      false, QString());
    EXPECT_EQ(c.etat->text(), QStringLiteral("ON - Tonalité 2"));
    EXPECT_EQ(c.forme->BrushColor(), kVert);
    EXPECT_EQ(c.bouton->text(), QStringLiteral("Arrêt forcé"));
    // The same call with the first channel also set draws the hardware fault in black and hides
    // the forcing button.
    v.AffEtatSortieHP(c.forme, c.etat, c.bouton, true, true, t1, true, t2, false, QString(), false, QString(),
                      false, QString());
    EXPECT_EQ(c.etat->text(), QStringLiteral("PB - HW"));
    EXPECT_EQ(c.forme->BrushColor(), kNoir);
    EXPECT_FALSE(c.bouton->isVisible());
    // With the state flag cleared the output is off and the button offers a forced start.
    v.AffEtatSortieHP(c.forme, c.etat, c.bouton, false, true, t1, true, t2, false, QString(), false, QString(),
                      false, QString());
    EXPECT_EQ(c.etat->text(), QStringLiteral("OFF"));
    EXPECT_TRUE(c.bouton->isVisible());
    EXPECT_EQ(c.bouton->text(), QStringLiteral("Marche forcée"));

    // With both flags set the direction label reads "Inversé" and the direction button is shown.
    v.AffEtatSortieCORev(c.forme, c.etat, c.bouton, c.sens, c.boutonSens, true, true);
    EXPECT_EQ(c.sens->text(), QStringLiteral("Inversé"));
    EXPECT_TRUE(c.boutonSens->isVisible());
    // Zeroed request arrays of 42 entries; a forcing call raises the entry at its index to 1, read
    // back through load().
    TPowerStageView::Octet marche[42] = {}, arret[42] = {};
    // With the direction label reading "Inversé" the call raises the stop entry 9 and leaves the
    // start entry at 0.
    v.StartStopSortieRev(c.sens, marche, arret, 9);
    EXPECT_EQ(arret[9].load(), 1);
    EXPECT_EQ(marche[9].load(), 0);
    // All four flags cleared give the "PB - HW" state of the old coding, which hides the forcing
    // button.
    v.AffEtatSortieRev(c.forme, c.etat, c.bouton, c.sens, c.boutonSens, false, false, false, false);
    EXPECT_EQ(c.sens->text(), QStringLiteral("Direct"));
    EXPECT_FALSE(c.boutonSens->isVisible()); // follows the forcing button, hidden on "PB - HW"
}

TEST(PowerStageView, ForcingFollowsTheCaptionWithoutAnyAcceleratorMark)
{
    TPowerStageView v(2);
    QPushButton b;
    TPowerStageView::Octet marche[42] = {}, arret[42] = {};
    // A caption carrying an ampersand accelerator mark must still be read as the forced-start
    // caption.
    b.setText(QStringLiteral("&Marche forcée")); // as a desktop may mark it
    // The start entry 3 goes to 1 and the button is disabled until a later drawing enables it
    // again.
    v.StartStopSortie(&b, marche, arret, 3);
    EXPECT_EQ(marche[3].load(), 1);
    EXPECT_FALSE(b.isEnabled());
    b.setText(QStringLiteral("Arrêt f&orcé"));
    v.StartStopSortie(&b, marche, nullptr, 4);
    EXPECT_EQ(arret[4].load(), 0); // no stop array given
    v.StartStopSortie(&b, nullptr, arret, 4);
    EXPECT_EQ(arret[4].load(), 1);
    b.setEnabled(true);
    b.setText(QStringLiteral("Autre"));
    // An unknown caption writes to neither array, yet the button is still disabled.
    v.StartStopSortie(&b, marche, arret, 5);
    EXPECT_EQ(marche[5].load() + arret[5].load(), 0);
    EXPECT_FALSE(b.isEnabled());
    // The loudspeaker: a start goes to the first chosen channel, a stop to all five.
    b.setText(QStringLiteral("Marche forcée"));
    // Channel flags follow the indices 10, 11 and 12; the start goes to 11, the first with its
    // flag set, and not to 12, although 12 is chosen too.
    v.StartStopSortieHP(&b, marche, arret, 10, false, 11, true, 12, true, 13, 14);
    EXPECT_EQ(marche[11].load(), 1);
    EXPECT_EQ(marche[12].load(), 0);
    b.setText(QStringLiteral("Arrêt forcé"));
    // A stop ignores the channel flags and writes all five entries, 10 to 14.
    v.StartStopSortieHP(&b, marche, arret, 10, false, 11, true, 12, true, 13, 14);
    for (int i = 10; i <= 14; ++i)
        EXPECT_EQ(arret[i].load(), 1) << i;
}

TEST(PowerStageView, LiftingDriveShowsTheChannelThatRuns)
{
    TPowerStageView v(0);
    Controles c;
    // A second forcing button for the down channel, owned by the shown parent so its visibility
    // can be checked.
    QPushButton* bas = new QPushButton(&c.parent);
    // New coding, nothing running: both buttons from their own channel, the down state shown.
    v.AffEtatSortieRelevage_2(c.forme, c.etat, nullptr, c.bouton, false, false, false, nullptr, bas, false, true, true);
    EXPECT_EQ(c.bouton->text(), QStringLiteral("Marche forcée"));
    EXPECT_EQ(bas->text(), QStringLiteral("Arrêt forcé"));
    EXPECT_EQ(c.etat->text(), QStringLiteral("STOP-CO"));
    // Up running: its state, the down button disabled.
    v.AffEtatSortieRelevage_2(c.forme, c.etat, nullptr, c.bouton, true, false, false, nullptr, bas, false, false, false);
    EXPECT_EQ(c.etat->text(), QStringLiteral("ON"));
    EXPECT_EQ(c.bouton->text(), QStringLiteral("Arrêt forcé"));
    EXPECT_FALSE(bas->isEnabled());
    // Old coding: both shown only when both are visible.
    v.AffEtatSortieRelevage(c.forme, c.etat, nullptr, c.bouton, false, false, false, nullptr, bas, false, false, false);
    // All flags cleared in the old coding hide both buttons together.
    EXPECT_FALSE(c.bouton->isVisible());
    EXPECT_FALSE(bas->isVisible());
}

TEST(PowerStageView, VoltsAndTemperatureTextsTakeOneFormOnEveryLocale)
{
    // Keeps the default locale so the loop's changes do not leak into tests run later in the same
    // process.
    const QLocale avant;
    for (QLocale::Language langue : {QLocale::C, QLocale::French, QLocale::German, QLocale::English}) {
        // Each language becomes the process-wide default locale. The texts must still use a comma
        // as decimal separator and no group separators.
        QLocale::setDefault(QLocale(langue));
        EXPECT_EQ(TexteVolts(0), QStringLiteral("0,66V"));
        EXPECT_EQ(TexteVolts(393), QStringLiteral("11,99V"));
        // 428 gives "13V" with no decimals, so a whole result drops its fraction rather than
        // showing ",00".
        EXPECT_EQ(TexteVolts(428), QStringLiteral("13V"));
        EXPECT_EQ(TexteVolts(512), QStringLiteral("15,41V"));
        EXPECT_EQ(TexteVolts(2048), QStringLiteral("59,66V"));
        // The expected temperatures move half a degree per count from 560: 601 is 41 counts above,
        // 20.5°C, and 0 is 560 counts below, -280°C.
        EXPECT_EQ(TexteTemperature(560), QStringLiteral("0°C"));
        EXPECT_EQ(TexteTemperature(561), QStringLiteral("0,5°C"));
        EXPECT_EQ(TexteTemperature(601), QStringLiteral("20,5°C"));
        EXPECT_EQ(TexteTemperature(500), QStringLiteral("-30°C"));
        EXPECT_EQ(TexteTemperature(0), QStringLiteral("-280°C"));
        // The largest 16-bit input still gives a plain number without a thousands separator.
        EXPECT_EQ(TexteVolts(65535), QStringLiteral("1888,64V"));
    }
    QLocale::setDefault(avant);
}
