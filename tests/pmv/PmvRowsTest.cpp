// The message rows and their fit check, as the editor and the page run them.
#include "PmvFixture.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace {

using Etat = TLignesPmv::Etat;

// The panel fields of an owning window, set like plain variables.
struct ChampCartes {
    // The card count the rows read, held as the text of a line edit linked through
    // RelieParametres.
    QLineEdit champ;
    explicit ChampCartes(int n) { *this = n; }
    // Writes the number as the field's text, so "r.cartes = 3" in a test leaves "3" in the field.
    ChampCartes& operator=(int n)
    {
        champ.setText(QString::number(n));
        return *this;
    }
};

// The matrix choice as two radio buttons: true checks the continuous one, false the standard one.
struct BoutonsMatrice {
    QRadioButton continu, standard;
    explicit BoutonsMatrice(bool c)
    {
        // A checked auto-exclusive button ignores setChecked(false), so exclusivity is turned off
        // to let operator= clear whichever button was checked.
        continu.setAutoExclusive(false);
        standard.setAutoExclusive(false);
        *this = c;
    }
    // Always leaves exactly one of the two buttons checked, so the rows never see both or neither.
    BoutonsMatrice& operator=(bool c)
    {
        continu.setChecked(c);
        standard.setChecked(!c);
        return *this;
    }
};

// The rows in a plain container with the panel settings in two variables.
struct Rangee {
    // The rows are parented to conteneur, so every control they build can be found with
    // conteneur.findChild by its object name.
    explicit Rangee(TLignesPmv::Fenetre f) : lignes(f, &conteneur)
    {
        // The rows read the card field and both buttons through these pointers, so later
        // assignments to cartes and continue_ reach them.
        lignes.RelieParametres(&cartes.champ, &continue_.continu, &continue_.standard);
        // The captions the mode lists and labels show; the tests compare against these exact
        // strings, and "Chainé" is how a test picks the chained mode.
        TLignesPmv::Textes t;
        t.fixe = QStringLiteral("Fixe");
        t.clignotant = QStringLiteral("Clignotant");
        t.chaine = QStringLiteral("Chainé");
        t.titre = QStringLiteral("Message n°");
        t.separateur = QStringLiteral(" : ");
        t.conforme = QStringLiteral("Message conforme");
        t.nonConforme = QStringLiteral("!! Message NON conforme !!");
        t.tropLong = QStringLiteral("!! Message trop LONG !!");
        lignes.Construit(t);
    }
    // Selects the entry with the matching text and emits activated by hand, since setCurrentIndex
    // alone does not emit it and the rows would not react; a text missing from the list gives
    // index -1.
    void Mode(int i, const QString& texte)
    {
        QComboBox* c = lignes.Mode(i);
        c->setCurrentIndex(c->findText(texte));
        emit c->activated(c->currentIndex());
    }

    // Declared before lignes, so the container and both settings exist before the rows and are
    // destroyed after them.
    QWidget conteneur;
    ChampCartes cartes{1};
    BoutonsMatrice continue_{true};
    TLignesPmv lignes;
};

// Widths in columns: "AA" narrow is 4 + 4 + 1 = 9, each character adding its width plus one blank
// column after the first; the wide widths of "AT" and "Hello" are both 3 above the narrow ones.
TEST(PmvLargeurs, NarrowAndWideWidthsWithOneBlankColumnBetweenCharacters)
{
    EXPECT_EQ(TLignesPmv::Largeur(QString(), false), 0);
    EXPECT_EQ(TLignesPmv::Largeur(QStringLiteral("AT"), false), 8);
    EXPECT_EQ(TLignesPmv::Largeur(QStringLiteral("AT"), true), 11);
    EXPECT_EQ(TLignesPmv::Largeur(QStringLiteral("Hello"), false), 22);
    EXPECT_EQ(TLignesPmv::Largeur(QStringLiteral("Hello"), true), 25);
    // Each character once, first and last of the tables included.
    EXPECT_EQ(TLignesPmv::Largeur(QStringLiteral(" }"), false), 4 + 3 + 1);
    EXPECT_EQ(TLignesPmv::Largeur(QStringLiteral("AA"), false), 9);
    // Outside the tables ("~", accented letters, control characters): the widest.
    for (QChar c : QStringLiteral("~é\x01"))
        EXPECT_EQ(TLignesPmv::LargeurCaractere(c, false), 5) << int(c.unicode());
    // Sixteen of the widest characters stay within a byte.
    EXPECT_EQ(TLignesPmv::Largeur(QString(16, QLatin1Char('W')), true), 95);
}

// Eight controls per row: title, mode list, three texts, two chain labels and the fit label; row i
// sits 25 pixels below row i - 1, and text k starts at x = 185 + 110 × (k - 1).
TEST(PmvLignes, BuildsTheEightControlsOfEveryRowInFixedMode)
{
    Rangee r(TLignesPmv::Fenetre::Editeur);
    for (int i : {0, 57, 127}) {
        const QString n = QString::number(i);
        auto* titre = r.conteneur.findChild<QLabel*>(QStringLiteral("LBL_TITRE_MSG_") + n);
        ASSERT_NE(titre, nullptr);
        EXPECT_EQ(titre->text(), QStringLiteral("Message n°%1 : ").arg(i));
        EXPECT_EQ(titre->geometry(), QRect(5, 25 * i + 4, 85, 13));
        auto* mode = r.conteneur.findChild<QComboBox*>(QStringLiteral("COMBO_MSG_") + n);
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->geometry(), QRect(95, 25 * i, 76, 21));
        EXPECT_EQ(mode->currentText(), QStringLiteral("Fixe"));
        EXPECT_EQ(mode->count(), 3);
        for (int k = 1; k <= 3; ++k) {
            auto* t = r.conteneur.findChild<QLineEdit*>(QStringLiteral("TXT_MSG_%1_%2").arg(k).arg(i));
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->geometry(), QRect(185 + 110 * (k - 1), 25 * i, 81, 21));
            // In fixed mode only the first text is enabled.
            EXPECT_EQ(t->isEnabledTo(&r.conteneur), k == 1);
        }
        EXPECT_NE(r.conteneur.findChild<QLabel*>(QStringLiteral("LBL_CHAINE_1_2_") + n), nullptr);
        EXPECT_NE(r.conteneur.findChild<QLabel*>(QStringLiteral("LBL_CHAINE_2_3_") + n), nullptr);
        auto* conf = r.conteneur.findChild<QLabel*>(QStringLiteral("LBL_MSG_CONF_") + n);
        ASSERT_NE(conf, nullptr);
        // The fit label stays hidden while the row's texts are empty.
        EXPECT_TRUE(conf->isHidden());
        EXPECT_TRUE(conf->font().bold());
    }
}

// One fit case: the text put in row 0, the card count, the continuous flag and the expected state.
struct CasAjustement {
    const char* texte;
    int cartes;
    bool continue_;
    Etat attendu;
};

TEST(PmvLignes, FitStatesOfTheEditor)
{
    // One card gives 5 columns. A message is too long when its narrow width exceeds the columns
    // and conforms only when its wide width is below them: "AT" (8 narrow, 11 wide) is too long on
    // 1 card (5), not conforming on 2 (10), conforming on 3 (15); "Hello" (22, 25) does not
    // conform on 5 cards, as 25 is not below 25.
    const CasAjustement cas[] = {
        {"", 1, true, Etat::Cache},
        {"", 1, false, Etat::Cache},
        {"AT", 1, true, Etat::TropLong},
        {"AT", 2, true, Etat::NonConforme},
        {"AT", 3, true, Etat::Conforme},
        {"M", 1, true, Etat::NonConforme}, // the wide width is not below 5, the narrow not above
        {"I", 1, true, Etat::Conforme},
        {"Hello", 4, true, Etat::TropLong},
        {"Hello", 5, true, Etat::NonConforme},
        {"Hello", 6, true, Etat::Conforme},
        {"ABCD", 3, false, Etat::TropLong}, // standard matrix: one character per card
        {"ABC", 3, false, Etat::Conforme},
    };
    for (const CasAjustement& c : cas) {
        // A fresh set of rows per case, so no text or state carries over from the previous case.
        Rangee r(TLignesPmv::Fenetre::Editeur);
        r.cartes = c.cartes;
        r.continue_ = c.continue_;
        r.lignes.Texte(0, 1)->setText(QString::fromLatin1(c.texte));
        r.lignes.VerifieMessage(r.lignes.Texte(0, 1));
        EXPECT_EQ(r.lignes.EtatMessage(0), c.attendu) << c.texte << " " << c.cartes;
        // The editor keeps every text whole.
        EXPECT_EQ(r.lignes.Texte(0, 1)->text(), QString::fromLatin1(c.texte));
        // The editor never shortens the limit: it stays at 16 characters whatever the fit.
        EXPECT_EQ(r.lignes.Limite(0, 1), 16);
    }
}

TEST(PmvLignes, LabelCaptionsAndColoursDifferOnlyForNonConformingMessages)
{
    // Each case gives the window kind, the card count, and the caption and colour expected for
    // "AT" in row 4.
    struct {
        TLignesPmv::Fenetre fenetre;
        int cartes;
        const char* legende;
        QColor couleur;
    } const cas[] = {
        {TLignesPmv::Fenetre::Editeur, 3, "Message conforme", QColor(0, 128, 0)},
        {TLignesPmv::Fenetre::Editeur, 2, "!! Message NON conforme !!", QColor(0, 0, 255)},
        {TLignesPmv::Fenetre::Page, 2, "!! Message NON conforme !!", QColor(255, 0, 0)},
        {TLignesPmv::Fenetre::Editeur, 1, "!! Message trop LONG !!", QColor(255, 0, 0)},
    };
    for (const auto& c : cas) {
        Rangee r(c.fenetre);
        r.cartes = c.cartes;
        // With cutting off, the page keeps "AT" whole instead of cutting it, so both windows are
        // judged on the same text.
        r.lignes.SetCoupe(false);
        r.lignes.Texte(4, 1)->setText(QStringLiteral("AT"));
        QLabel* l = r.lignes.Conformite(4);
        EXPECT_FALSE(l->isHidden());
        EXPECT_EQ(l->text(), QString::fromUtf8(c.legende));
        // Conforming is green and too long is red in both windows; a non-conforming message is
        // blue in the editor but red on the page.
        EXPECT_EQ(l->palette().color(QPalette::WindowText), c.couleur) << c.legende;
        // VerifieMessage answers true only in the too-long case, with one card.
        EXPECT_EQ(r.lignes.VerifieMessage(r.lignes.Texte(4, 1)), c.cartes == 1);
    }
}

TEST(PmvLignes, TheWidestTextOfTheMessageDecidesAndOtherControlsAreIgnored)
{
    // Two cards give 10 columns.
    Rangee r(TLignesPmv::Fenetre::Editeur);
    r.cartes = 2;
    r.Mode(7, QStringLiteral("Chainé"));
    r.lignes.Texte(7, 1)->setText(QStringLiteral("I"));
    r.lignes.Texte(7, 2)->setText(QStringLiteral("AT"));
    // "I" alone would conform; "AT" (11 wide) in text 2 makes the whole message non-conforming.
    EXPECT_EQ(r.lignes.EtatMessage(7), Etat::NonConforme);
    // Greyed texts keep counting: "Fixe" disables text 2 but its width stays.
    r.Mode(7, QStringLiteral("Fixe"));
    EXPECT_FALSE(r.lignes.Texte(7, 2)->isEnabledTo(&r.conteneur));
    EXPECT_EQ(r.lignes.Texte(7, 2)->text(), QStringLiteral("AT"));
    r.lignes.Texte(7, 1)->setText(QStringLiteral("II"));
    // Text 2 is greyed by "Fixe" but still holds "AT", so putting "II" in text 1 does not make the
    // message conform.
    EXPECT_EQ(r.lignes.EtatMessage(7), Etat::NonConforme);

    QLineEdit etranger;
    etranger.setObjectName(QStringLiteral("TXT_MSG_1_7"));
    // VerifieMessage answers false for an edit that is not one of the row's texts, even with a
    // matching object name, as well as for a mode list and for null.
    EXPECT_FALSE(r.lignes.VerifieMessage(&etranger));
    EXPECT_FALSE(r.lignes.VerifieMessage(r.lignes.Mode(7)));
    EXPECT_FALSE(r.lignes.VerifieMessage(nullptr));
}

TEST(PmvLignes, ChainedTextsOpenOneAfterTheOther)
{
    Rangee r(TLignesPmv::Fenetre::Editeur);
    // Twelve cards keep every text short enough that fit plays no part here.
    r.cartes = 12;
    auto actif = [&](int k) { return r.lignes.Texte(2, k)->isEnabledTo(&r.conteneur); };
    r.Mode(2, QStringLiteral("Chainé"));
    // In chained mode text 2 and the first chain label stay disabled until text 1 holds something.
    EXPECT_FALSE(actif(2));
    EXPECT_FALSE(r.lignes.Chaine(2, 1)->isEnabledTo(&r.conteneur));
    Tape(r.lignes.Texte(2, 1), QStringLiteral("A"));
    EXPECT_TRUE(actif(2));
    EXPECT_TRUE(r.lignes.Chaine(2, 1)->isEnabledTo(&r.conteneur));
    EXPECT_FALSE(actif(3));
    Tape(r.lignes.Texte(2, 2), QStringLiteral("B"));
    EXPECT_TRUE(actif(3));
    // Clearing text 1 closes text 2, and so text 3.
    r.lignes.Texte(2, 1)->clear();
    EXPECT_FALSE(actif(2));
    EXPECT_FALSE(actif(3));
    EXPECT_EQ(r.lignes.Texte(2, 2)->text(), QStringLiteral("B"));
    // Disabled texts wear grey on grey-blue.
    const QPalette p = r.lignes.Texte(2, 2)->palette();
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Base), QColor(216, 218, 224));
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Text), QColor(128, 128, 128));
}

TEST(PmvLignes, KeyFilterKeepsWhatThePanelShows)
{
    // Backspace (code 8) passes, and so do '}' and space.
    EXPECT_TRUE(TLignesPmv::MsgKeyPress(QChar(8)));
    EXPECT_TRUE(TLignesPmv::MsgKeyPress(QLatin1Char('}')));
    EXPECT_TRUE(TLignesPmv::MsgKeyPress(QLatin1Char(' ')));
    // Rejected: tilde, backslash, an accented letter, DEL and escape.
    for (QChar c : QStringLiteral("~\\é\x7f\x1b"))
        EXPECT_FALSE(TLignesPmv::MsgKeyPress(c)) << int(c.unicode());
    Rangee r(TLignesPmv::Fenetre::Editeur);
    QLineEdit* t = r.lignes.Texte(0, 1);
    Tape(t, QStringLiteral("a~b\\cé"));
    // The rejected characters are dropped as they are typed, leaving only "abc".
    EXPECT_EQ(t->text(), QStringLiteral("abc"));
    Touche(t, Qt::Key_Backspace);
    EXPECT_EQ(t->text(), QStringLiteral("ab"));
    // Typing stops at 16 characters, the text limit.
    Tape(t, QStringLiteral("cdefghijklmnopqrstu"));
    EXPECT_EQ(t->text(), QStringLiteral("abcdefghijklmnop")); // 16 characters
}

TEST(PmvLignes, PageCutsAnEditToItsLongestFittingStart)
{
    // A page starts with one card in continuous mode, that is 5 columns.
    Rangee r(TLignesPmv::Fenetre::Page);
    QLineEdit* t = r.lignes.Texte(0, 1);
    // Continuous, one card (5 columns): "AT" is 8 wide, "A" 4.
    Tape(t, QStringLiteral("AT"));
    // Typing "T" would make the text 8 columns wide, so the page drops it and keeps "A", which is
    // still non-conforming and shown in red.
    EXPECT_EQ(t->text(), QStringLiteral("A"));
    EXPECT_EQ(r.lignes.Limite(0, 1), 16);
    EXPECT_EQ(r.lignes.EtatMessage(0), Etat::NonConforme);
    EXPECT_EQ(r.lignes.Conformite(0)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // A text that fills the columns exactly is kept and takes no more characters.
    t->setText(QStringLiteral("M"));
    EXPECT_EQ(t->text(), QStringLiteral("M"));
    // A text that fills the columns exactly sets the limit to its own length, 1, so no further key
    // is taken.
    EXPECT_EQ(r.lignes.Limite(0, 1), 1);
    // "MM" (11) keeps "M", not nothing: the cut keeps the longest start that fits.
    t->setText(QStringLiteral("MM"));
    // "MM" is cut to its longest start that fits, "M", rather than emptied.
    EXPECT_EQ(t->text(), QStringLiteral("M"));
    // Standard matrix, three cards: one character per card.
    r.continue_ = false;
    r.cartes = 3;
    t->setText(QStringLiteral("ABCD"));
    // Standard matrix on three cards: three characters kept, limit 3, cursor at the end of the cut
    // text.
    EXPECT_EQ(t->text(), QStringLiteral("ABC"));
    EXPECT_EQ(r.lignes.Limite(0, 1), 3);
    EXPECT_EQ(t->cursorPosition(), 3);
    EXPECT_EQ(r.lignes.EtatMessage(0), Etat::Conforme);
}

TEST(PmvLignes, PageLoadShowsStoredTextsWhole)
{
    Rangee r(TLignesPmv::Fenetre::Page);
    r.cartes = 3;
    r.continue_ = false;
    TMessPmv m(nullptr, "MessPmv_0");
    m.SetType(MessPmvFixe);
    m.SetTexte(1, "ABCD");
    // Cutting is off while loading, so a stored text too long for the panel is shown whole and
    // flagged too long.
    r.lignes.SetCoupe(false);
    r.lignes.ChargeMessage(0, m);
    r.lignes.SetCoupe(true);
    EXPECT_EQ(r.lignes.Texte(0, 1)->text(), QStringLiteral("ABCD"));
    EXPECT_EQ(r.lignes.EtatMessage(0), Etat::TropLong);
    // A change of the panel settings then fits it.
    r.lignes.VerifieTousMessages();
    EXPECT_EQ(r.lignes.Texte(0, 1)->text(), QStringLiteral("ABC"));
}

// A text wider than its field, loaded by code, shows its start in the editor and on the
// editor's page alike.
TEST(PmvLignes, LoadedTextsShowTheirStart)
{
    for (auto fenetre : {TLignesPmv::Fenetre::Editeur, TLignesPmv::Fenetre::Page}) {
        SCOPED_TRACE(fenetre == TLignesPmv::Fenetre::Page ? "page" : "editor");
        Rangee r(fenetre);
        r.cartes = 12;
        // Shown so the fields get their real widths.
        r.conteneur.show();
        TMessPmv m(nullptr, "MessPmv_4");
        m.SetType(MessPmvChainage);
        m.SetTexte(1, "VOIE.1.FERME.!!!");
        m.SetTexte(2, "RALENTIR.SVP.!!!");
        m.SetTexte(3, "DEVIATION.A.300M");
        r.lignes.SetCoupe(false);
        r.lignes.ChargeMessage(4, m);
        r.lignes.SetCoupe(true);
        for (int k = 1; k <= 3; ++k) {
            QLineEdit* t = r.lignes.Texte(4, k);
            // The text must be wider than its field, or the cursor check would prove nothing;
            // cursor 0 means the field shows the start of the text.
            ASSERT_GT(t->fontMetrics().horizontalAdvance(t->text()), t->width()) << k;
            EXPECT_EQ(t->cursorPosition(), 0) << k;
        }
    }
}

TEST(PmvLignes, ModelMappingOfModesAndTexts)
{
    Rangee r(TLignesPmv::Fenetre::Editeur);
    r.cartes = 12;
    TMessPmv m(nullptr, "MessPmv_5");
    m.SetType(MessPmvChainage);
    m.SetTexte(1, "Un");
    m.SetTexte(2, "Deux");
    m.SetTexte(3, "Trois");
    // Loading a chained message sets the mode list and opens text 3, since texts 1 and 2 hold
    // text.
    r.lignes.ChargeMessage(5, m);
    EXPECT_EQ(r.lignes.Mode(5)->currentText(), QStringLiteral("Chainé"));
    EXPECT_TRUE(r.lignes.Texte(5, 3)->isEnabledTo(&r.conteneur));
    // An unknown type leaves the list as it was.
    m.SetType(7);
    r.lignes.ChargeMessage(5, m);
    EXPECT_EQ(r.lignes.Mode(5)->currentText(), QStringLiteral("Chainé"));

    TParamPmv panneau(nullptr, "ParamPmv");
    r.Mode(5, QStringLiteral("Clignotant"));
    r.lignes.SauveMessage(5, panneau);
    // Row 6 was never edited, yet saving it still creates its message in the panel, in fixed mode.
    r.lignes.SauveMessage(6, panneau);
    ASSERT_NE(panneau.GetMessPmv(5), nullptr);
    EXPECT_EQ(panneau.GetMessPmv(5)->GetType(), MessPmvClignotant);
    std::string t;
    panneau.GetMessPmv(5)->GetTexte(3, t);
    // Texts are saved as they stand, whatever the mode.
    EXPECT_EQ(t, "Trois"); // saved as it stands, greyed or not
    ASSERT_NE(panneau.GetMessPmv(6), nullptr);
    EXPECT_EQ(panneau.GetMessPmv(6)->GetType(), MessPmvFixe);
}

} // namespace
