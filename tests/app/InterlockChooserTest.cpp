// The interlock chooser (tree, preview, description, folder change) and the identity card.
#include "CmdsFixture.h"
#include "EditorFixture.h"

#include "App_choixasserv.h"
#include "App_dlg_showasserinfo.h"
#include "OriginCheck.h"
#include "Pl_Asservissement.h"
#include "Settings.h"
#include "Widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QMovie>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>


namespace {

// A definition with one input and one equation.
QByteArray Definition(const char* id, const char* titre, const char* description)
{
    // The definition is built as raw bytes with CRLF line ends. The date, time, creator and
    // version are fixed; the identity-card test expects exactly these values. The title and the
    // description are written the same under both language keys.
    QByteArray t = "[INFO_CONTROLE]\r\nIdentifiant=";
    t += id;
    t += "\r\nDate de cr\xe9" "ation=14/12/2026\r\nHeure de cr\xe9" "ation=09:30\r\nCr\xe9" "ateur=Atelier\r\n"
         "Version=2.1\r\n[DESCRIPTION]\r\nFrench=";
    t += description;
    t += "\r\nEnglish=";
    t += description;
    t += "\r\n[TITRE]\r\nFrench=";
    t += titre;
    t += "\r\nEnglish=";
    t += titre;
    // The control section is the same in every definition; only the id, title and description
    // vary.
    t += "\r\n[CONTROLE]\r\nInt_0=0001\r\nEquation_0=Int_0;5\r\nInit_Equation_0=1;2;5\r\n";
    return t;
}

// Each test gets a fresh library, created with the name Biblio under proprio, a member of the
// fixture.
struct Choix : CmdsFixture {
    Component proprio;
    TListeAsservissements* biblio = Component::Create<TListeAsservissements>(&proprio, "Biblio");

    // Folder `nom` of the temporary folder: a marked sub-folder "Feux" holding the given
    // definitions (id, title).
    QString Bibliotheque(const QString& nom, const std::vector<std::pair<const char*, const char*>>& defs)
    {
        // The folder paths from Dossier end in a separator, since file names are appended to them
        // directly. The folder-change test relies on this when it chops the last character.
        const QString racine = Dossier(nom);
        const QString feux = Dossier(nom + QStringLiteral("/Feux"));
        // The empty file marks Feux; the long-description test writes the same marker by hand.
        Ecrit(feux + QStringLiteral("korvane.dga"), "");
        for (const auto& [id, titre] : defs) {
            const QString f = feux + QString::fromLatin1(titre) + QStringLiteral(".ass");
            Ecrit(f, Definition(id, titre, "Description de " + QByteArray(titre)));
            // Each definition is locked through TOriginCheck right after it is written. A failed
            // lock is reported, but the folder is still returned.
            TOriginCheck origine;
            EXPECT_TRUE(origine.Lock_KorvaneFile(f.toStdString()));
        }
        return racine;
    }

    // The node showing `texte`.
    static QTreeWidgetItem* Noeud(TAPP_Dlg_ChoixAsserv& d, const QString& texte)
    {
        // The match is exact and recursive: it returns the first node with that text at any depth,
        // or null when there is none. The folder-change test uses the null result to show that a
        // tree was replaced.
        const auto trouves = d.TreeViewAsserv->findItems(texte, Qt::MatchExactly | Qt::MatchRecursive);
        return trouves.isEmpty() ? nullptr : trouves.first();
    }

    // What shows while an interlock is previewed.
    static void AttendApercu(TAPP_Dlg_ChoixAsserv& d, bool visible)
    {
        // isVisibleTo is checked against the dialog, so the result is the same whether or not the
        // dialog has been shown.
        EXPECT_EQ(d.LblNoGifFile->isVisibleTo(&d), visible);
        EXPECT_EQ(d.TextAsservSelectionne->isVisibleTo(&d), visible);
        EXPECT_EQ(d.ImgLogo->isVisibleTo(&d), visible);
        // The animation counts as present whenever a movie is attached.
        EXPECT_EQ(d.GIFAsservSelectionne->movie() != nullptr, visible);
    }
};

// Two definitions in one marked folder give a single top-level node with two children. OK and the
// preview follow whether the current node is an interlock or a folder. A double click accepts only
// on an interlock.
TEST_F(Choix, OkWaitsForAnInterlockNodeAndAFolderNodeHidesThePreview)
{
    biblio->ChargeBibliotheque(Bibliotheque(QStringLiteral("Lib"), {{"0101", "Rampe"}, {"0102", "Sirene"}}).toStdString(),
                               0, nullptr, 0);
    TAPP_Dlg_ChoixAsserv d;
    d.InitChoixAsserv(biblio, 0);
    EXPECT_EQ(d.size(), QSize(786, 472));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Ajout d'un asservissement"));
    EXPECT_EQ(d.LabelTitreChemin->text(), QStringLiteral("Emplacement actuel :"));
    EXPECT_EQ(d.PathAsserv->text(), Dossier(QStringLiteral("Lib")));
    ASSERT_EQ(d.TreeViewAsserv->topLevelItemCount(), 1);
    QTreeWidgetItem* feux = d.TreeViewAsserv->topLevelItem(0);
    EXPECT_EQ(feux->text(0), QStringLiteral("Feux"));
    ASSERT_EQ(feux->childCount(), 2);
    EXPECT_EQ(feux->child(1)->text(0), QStringLiteral("Sirene"));
    // Sirene is row 1 under Feux, yet IndexNoeud gives 2.
    EXPECT_EQ(TAPP_Dlg_ChoixAsserv::IndexNoeud(feux->child(1)), 2) << "the library's own node index";

    d.show();
    EXPECT_FALSE(d.BtnOk->isEnabled());
    AttendApercu(d, false);
    // A double click with no current node leaves the dialog open.
    d.TreeViewAsservDblClick();
    EXPECT_TRUE(d.isVisible()) << "nothing chosen: a double click does not close";

    d.TreeViewAsserv->setCurrentItem(Noeud(d, QStringLiteral("Sirene")));
    EXPECT_TRUE(d.BtnOk->isEnabled());
    ASSERT_NE(d.GetAsservissement(), nullptr);
    // The identifier text 0102 is read as hexadecimal, giving 0x0102.
    EXPECT_EQ(d.GetAsservissement()->Identifiant, 0x0102u);
    AttendApercu(d, true);
    EXPECT_EQ(d.LblNoGifFile->text(), QStringLiteral("Aucune image n'est associée à ce contrôle"));
    EXPECT_EQ(d.DscCurrentAsser->text(), QStringLiteral("Description de Sirene"));
    // With no picture of its own, the definition still gets a valid, running animation next to the
    // no-picture label.
    EXPECT_TRUE(d.GIFAsservSelectionne->movie()->isValid());
    EXPECT_EQ(d.GIFAsservSelectionne->movie()->state(), QMovie::Running);

    d.TreeViewAsserv->setCurrentItem(feux);
    EXPECT_FALSE(d.BtnOk->isEnabled());
    AttendApercu(d, false);
    d.TreeViewAsservDblClick();
    EXPECT_TRUE(d.isVisible());

    d.TreeViewAsserv->setCurrentItem(Noeud(d, QStringLiteral("Rampe")));
    d.TreeViewAsservDblClick();
    // A double click on an interlock node accepts the dialog, and the chosen interlock follows the
    // new current node.
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.GetAsservissement()->Identifiant, 0x0101u);
}

// Only the no-picture label and the Cancel tooltip vary by language. Languages 1, 2 and 4 share
// the short no-picture text, while 9 falls back to the same text as 0. Cancel is English only for
// 1; OK and the title never change.
TEST_F(Choix, TextsFollowTheLanguage)
{
    biblio->ChargeBibliotheque(Bibliotheque(QStringLiteral("Lib"), {{"0101", "Rampe"}}).toStdString(), 0, nullptr, 0);
    const QString aucune = QStringLiteral("Aucune image n'est associée à ce contrôle");
    const QString pas = QStringLiteral("Pas d'image associée");
    struct Cas {
        int langue;
        QString sansImage;
        QString annuler;
    };
    const Cas cas[] = {{0, aucune, QStringLiteral("Annuler")}, {1, pas, QStringLiteral("Cancel")},
                       {2, pas, QStringLiteral("Annuler")},    {4, pas, QStringLiteral("Annuler")},
                       {9, aucune, QStringLiteral("Annuler")}};
    // A new dialog is built per case, since the language is given to InitChoixAsserv.
    for (const Cas& c : cas) {
        TAPP_Dlg_ChoixAsserv d;
        d.InitChoixAsserv(biblio, c.langue);
        d.TreeViewAsserv->setCurrentItem(Noeud(d, QStringLiteral("Rampe")));
        EXPECT_EQ(d.LblNoGifFile->text(), c.sansImage) << c.langue;
        EXPECT_EQ(d.BtnCancel->toolTip(), c.annuler) << c.langue;
        EXPECT_EQ(d.BtnOk->toolTip(), QStringLiteral("Ok"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Ajout d'un asservissement"));
    }
}

// A movie beside the definition cannot play here: it is treated as missing.
TEST_F(Choix, AMovieBesideTheDefinitionStillShowsTheNoPictureAnimation)
{
    const QString lib = Bibliotheque(QStringLiteral("Lib"), {{"0101", "Rampe"}});
    // The file beside Rampe.ass shares its base name, yet the preview is the same as with no
    // picture.
    Ecrit(lib + QStringLiteral("Feux/Rampe.swf"), "FWS");
    biblio->ChargeBibliotheque(lib.toStdString(), 0, nullptr, 0);
    TAPP_Dlg_ChoixAsserv d;
    d.InitChoixAsserv(biblio, 0);
    d.TreeViewAsserv->setCurrentItem(Noeud(d, QStringLiteral("Rampe")));
    AttendApercu(d, true);
}

// Forty repeats make the description taller than its scroll area. The label keeps its 361-pixel
// width and grows in height, so the scroll area's content is taller than its viewport.
TEST_F(Choix, ALongDescriptionWrapsInItsBoxAndScrolls)
{
    const QByteArray longue = QByteArray("Une description tr\xe8s longue. ").repeated(40);
    const QString lib = Dossier(QStringLiteral("Lib"));
    // The folder is built by hand, not through Bibliotheque, so that the long text can be passed
    // as the description.
    Ecrit(Dossier(QStringLiteral("Lib/Feux")) + QStringLiteral("korvane.dga"), "");
    const QString f = lib + QStringLiteral("Feux/Long.ass");
    Ecrit(f, Definition("0101", "Long", longue.constData()));
    TOriginCheck origine;
    ASSERT_TRUE(origine.Lock_KorvaneFile(f.toStdString()));
    biblio->ChargeBibliotheque(lib.toStdString(), 0, nullptr, 0);
    TAPP_Dlg_ChoixAsserv d;
    d.InitChoixAsserv(biblio, 0);
    d.TreeViewAsserv->setCurrentItem(Noeud(d, QStringLiteral("Long")));
    EXPECT_EQ(d.DscCurrentAsser->width(), 361);
    EXPECT_GT(d.DscCurrentAsser->height(), d.TextAsservSelectionne->height());
    EXPECT_GT(d.TextAsservSelectionne->widget()->height(), d.TextAsservSelectionne->viewport()->height());
}

// Cancelling the folder prompt changes nothing. Answering with the folder minus its trailing
// separator stores the folder with its separator and shows it. It also points the library at the
// folder and reloads the tree, which clears the current choice.
TEST_F(Choix, ANewFolderIsStoredWithItsSeparatorAndReloadsTheTree)
{
    biblio->ChargeBibliotheque(Bibliotheque(QStringLiteral("Lib"), {{"0101", "Rampe"}}).toStdString(), 0, nullptr, 0);
    const QString autre = Bibliotheque(QStringLiteral("Autre"), {{"0201", "Portail"}, {"0202", "Barriere"}});
    TAPP_Dlg_ChoixAsserv d;
    d.InitChoixAsserv(biblio, 0);
    d.TreeViewAsserv->setCurrentItem(Noeud(d, QStringLiteral("Rampe")));
    ASSERT_TRUE(d.BtnOk->isEnabled());

    // Cancelled: nothing changes.
    QTest::mouseClick(d.BtnModifierCheminAsser, Qt::LeftButton);
    // With no answer queued, the prompt acts as cancelled, but it still records its kind and
    // caption.
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].kind, "folder");
    EXPECT_EQ(prompt.asked[0].caption, "Choisir le répertoire des asservissements");
    EXPECT_FALSE(QtrSettings::Contains(QStringLiteral("PathAsservissement")));
    EXPECT_TRUE(d.BtnOk->isEnabled());

    QString sansSeparateur = autre;
    // chop(1) drops the separator that Dossier adds, so the test checks that the separator is put
    // back.
    sansSeparateur.chop(1);
    prompt.fileAnswers = {sansSeparateur.toStdString()};
    QTest::mouseClick(d.BtnModifierCheminAsser, Qt::LeftButton);
    EXPECT_EQ(QtrSettings::PathAsservissement(), autre);
    EXPECT_EQ(d.PathAsserv->text(), autre);
    EXPECT_EQ(biblio->GetRepertoire(), autre.toStdString());
    // Rampe is gone, so the old tree was replaced rather than extended.
    EXPECT_EQ(Noeud(d, QStringLiteral("Rampe")), nullptr);
    ASSERT_NE(Noeud(d, QStringLiteral("Barriere")), nullptr);
    EXPECT_FALSE(d.BtnOk->isEnabled()) << "nothing of the new library is chosen yet";
    EXPECT_EQ(d.GetAsservissement(), nullptr);
    AttendApercu(d, false);

    d.TreeViewAsserv->setCurrentItem(Noeud(d, QStringLiteral("Portail")));
    EXPECT_TRUE(d.BtnOk->isEnabled());
    EXPECT_EQ(d.GetAsservissement()->Identifiant, 0x0201u);
}

// The folder box shows the end of the library's path, its last folder, when the dialog opens
// (the box then holds the focus) and after a folder change; both paths are wider than the box.
TEST_F(Choix, TheFolderBoxShowsTheEndOfItsPath)
{
    // Two long folder names make the full path wider than the box, as the ASSERT below checks.
    const QString profond = QStringLiteral("Bibliotheques_du_service_technique/Vehicules_de_secours_et_de_voirie/");
    biblio->ChargeBibliotheque(Bibliotheque(profond + QStringLiteral("Lib"), {{"0101", "Rampe"}}).toStdString(), 0,
                               nullptr, 0);
    const QString autre = Bibliotheque(profond + QStringLiteral("Autre"), {{"0201", "Portail"}});
    TAPP_Dlg_ChoixAsserv d;
    d.InitChoixAsserv(biblio, 0);
    d.show();
    // Waiting for activation lets the box take the focus as the dialog opens.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QLineEdit* chemin = d.PathAsserv;
    EXPECT_EQ(chemin->text(), Dossier(profond + QStringLiteral("Lib")));
    ASSERT_GT(chemin->fontMetrics().horizontalAdvance(chemin->text()), chemin->width());
    // A cursor at the end of the text means the end of the path is scrolled into view.
    EXPECT_EQ(chemin->cursorPosition(), chemin->text().size()) << "the last folder shows";

    prompt.fileAnswers = {autre.toStdString()};
    QTest::mouseClick(d.BtnModifierCheminAsser, Qt::LeftButton);
    EXPECT_EQ(chemin->text(), autre);
    EXPECT_EQ(chemin->cursorPosition(), chemin->text().size()) << "the last folder shows";
}

// QTRSETUP_SETTINGS sets the settings path below a plain file. Storing the new folder then fails
// with a message naming the key. The shown path, the library folder and the tree all stay on Lib.
TEST_F(Choix, AFolderThatCannotBeStoredChangesNothing)
{
    biblio->ChargeBibliotheque(Bibliotheque(QStringLiteral("Lib"), {{"0101", "Rampe"}}).toStdString(), 0, nullptr, 0);
    const QString autre = Bibliotheque(QStringLiteral("Autre"), {{"0201", "Portail"}});
    // The settings file would sit below a plain file: it cannot be written.
    Ecrit(Dossier() + QStringLiteral("fichier"), "x");
    qputenv("QTRSETUP_SETTINGS", (Dossier() + QStringLiteral("fichier/settings.ini")).toLocal8Bit());
    TAPP_Dlg_ChoixAsserv d;
    d.InitChoixAsserv(biblio, 0);
    prompt.fileAnswers = {autre.toStdString()};
    QTest::mouseClick(d.BtnModifierCheminAsser, Qt::LeftButton);
    // Exactly one message is shown: the settings error.
    EXPECT_EQ(prompt.Messages(), std::vector<std::string>{"Failed to set data for 'PathAsservissement'"});
    EXPECT_EQ(d.PathAsserv->text(), Dossier(QStringLiteral("Lib")));
    EXPECT_EQ(biblio->GetRepertoire(), Dossier(QStringLiteral("Lib")).toStdString());
    EXPECT_NE(Noeud(d, QStringLiteral("Rampe")), nullptr);
}

// Clicking the logo, or calling ImgLogoClick, opens a frameless 380 by 197 card filled from the
// definition's info section. A key, or a click on one of its labels, closes it without closing the
// chooser. Language 1 is passed, yet the card's titles stay French.
TEST_F(Choix, TheIdentityCardShowsTheDefinitionAndAnyClickOrKeyClosesIt)
{
    biblio->ChargeBibliotheque(Bibliotheque(QStringLiteral("Lib"), {{"000A", "Rampe"}}).toStdString(), 0, nullptr, 0);
    TAPP_Dlg_ChoixAsserv d;
    d.InitChoixAsserv(biblio, 1);
    d.show();
    d.TreeViewAsserv->setCurrentItem(Noeud(d, QStringLiteral("Rampe")));

    // An ASSERT inside verifie returns only from verifie, so the script still sends its key after
    // a failed check.
    auto verifie = [](QWidget* w) {
        auto* carte = qobject_cast<TAsserInfo*>(w);
        ASSERT_NE(carte, nullptr);
        EXPECT_EQ(carte->size(), QSize(380, 197));
        EXPECT_TRUE(carte->windowFlags() & Qt::FramelessWindowHint);
        const std::pair<QLabel*, QString> attendus[] = {
            {carte->TitreIdentifiant, QStringLiteral("Identifiant :")},
            {carte->ValeurIdentifiant, QStringLiteral("000A")},
            {carte->TitreDate, QStringLiteral("Date de création :")},
            {carte->ValeurDate, QStringLiteral("14/12/2026")},
            {carte->TitreHeure, QStringLiteral("Heure de création :")},
            {carte->ValeurHeure, QStringLiteral("09:30")},
            {carte->TitreAuteur, QStringLiteral("Créateur :")},
            {carte->ValeurAuteur, QStringLiteral("Atelier")},
            {carte->TitreVersion, QStringLiteral("Version :")},
            {carte->ValeurVersion, QStringLiteral("2.1")},
        };
        for (const auto& [label, texte] : attendus)
            EXPECT_EQ(label->text(), texte) << label->objectName().toStdString();
    };
    // Opened from the logo, closed by a key; then by a click on one of its labels.
    PiloteModal clavier({[&](QWidget* w) {
        verifie(w);
        QTest::keyClick(w, Qt::Key_A);
    }});
    QTest::mouseClick(d.ImgLogo, Qt::LeftButton);
    // A count of 1 means the script ran exactly once, so the logo click opened the card.
    EXPECT_EQ(clavier.Faits(), 1u);

    PiloteModal souris({[&](QWidget* w) {
        auto* carte = qobject_cast<TAsserInfo*>(w);
        ASSERT_NE(carte, nullptr);
        QTest::mouseClick(carte->ValeurDate, Qt::LeftButton);
    }});
    // Calling the slot directly opens the card, the same way the logo click does.
    d.ImgLogoClick();
    EXPECT_EQ(souris.Faits(), 1u);
    EXPECT_TRUE(d.isVisible()) << "only the card closes";
}

} // namespace
