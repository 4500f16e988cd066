/*
 * A modal chooser of interlocks. The constructor builds every widget; InitChoixAsserv keeps the
 * library and the language, sets texts and pictures, and copies the library's node list into the
 * tree. Selecting an item looks up its interlock by the index stored in the item, enables OK and
 * shows the preview, the description and the logo; a node with no interlock clears all of that.
 * The "..." button stores a new folder in the settings, reloads the library and rebuilds the tree.
 * Because choisi_ points into the library, every reload clears it before the caller can read it
 * back after OK.
 */
#include "App_choixasserv.h"

#include "ModelText.h"

#include "App_dlg_asservgenerique.h"
#include "App_dlg_showasserinfo.h"
#include "NameValidator.h"
#include "Pictures.h"
#include "Pl_Asservissement.h"
#include "Prompt.h"
#include "Settings.h"
#include "Widgets.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeWidget>

#include <vector>

namespace {

// Row numbers in Textes; the table is resized to 7, one row for each of these names.
enum Ligne { Titre, TitreChemin, ChoixDossier, SansImage, AideOk, AideAnnuler, EchecRegistre };

// The width at which the description wraps. The scroll content is 10 wider, since the label sits
// at (5, 5): 361 gives 371.
constexpr int kLargeurDescription = 361;

} // namespace

// CustomizeWindowHint keeps only the listed hints: a title, a system menu and a close button.
TAPP_Dlg_ChoixAsserv::TAPP_Dlg_ChoixAsserv(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TAPP_Dlg_ChoixAsserv"));
    setFixedSize(786, 472);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    LabelTitreChemin = new QLabel(this);
    LabelTitreChemin->setObjectName(QStringLiteral("LabelTitreChemin"));
    LabelTitreChemin->setGeometry(5, 5, 132, 21);
    LabelTitreChemin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    PathAsserv = new QLineEdit(this);
    PathAsserv->setObjectName(QStringLiteral("PathAsserv"));
    PathAsserv->setGeometry(140, 5, 476, 21);
    // The folder changes through the "..." button only, which stores and loads it.
    PathAsserv->setReadOnly(true);

    BtnModifierCheminAsser = new QPushButton(QStringLiteral("..."), this);
    BtnModifierCheminAsser->setObjectName(QStringLiteral("BtnModifierCheminAsser"));
    BtnModifierCheminAsser->setGeometry(620, 5, 21, 21);
    connect(BtnModifierCheminAsser, &QPushButton::clicked, this, &TAPP_Dlg_ChoixAsserv::BtnModifierCheminAsserClick);

    TreeViewAsserv = new QTreeWidget(this);
    TreeViewAsserv->setObjectName(QStringLiteral("TreeViewAsserv"));
    TreeViewAsserv->setGeometry(5, 35, 391, 266);
    TreeViewAsserv->setHeaderHidden(true);
    TreeViewAsserv->setColumnCount(1);
    TreeViewAsserv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeViewAsserv->setExpandsOnDoubleClick(true);
    // Only the new current item matters; the previous one is ignored.
    connect(TreeViewAsserv, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* noeud, QTreeWidgetItem*) { TreeViewAsservChange(noeud); });
    connect(TreeViewAsserv, &QTreeWidget::itemDoubleClicked, this, &TAPP_Dlg_ChoixAsserv::TreeViewAsservDblClick);

    TextAsservSelectionne = new QScrollArea(this);
    TextAsservSelectionne->setObjectName(QStringLiteral("TextAsservSelectionne"));
    TextAsservSelectionne->setGeometry(5, 305, 391, 160);
    TextAsservSelectionne->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextAsservSelectionne->setBackgroundRole(QPalette::Window);
    // The scroll area takes ownership of this content widget through setWidget below. Its height
    // starts at 10 and grows with each description shown.
    auto* contenu = new QWidget;
    contenu->setObjectName(QStringLiteral("TextAsservSelectionne_Contenu"));
    DscCurrentAsser = new QLabel(contenu);
    DscCurrentAsser->setObjectName(QStringLiteral("DscCurrentAsser"));
    DscCurrentAsser->setWordWrap(true);
    DscCurrentAsser->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DscCurrentAsser->move(5, 5);
    DscCurrentAsser->setMaximumWidth(kLargeurDescription);
    contenu->resize(kLargeurDescription + 10, 10);
    TextAsservSelectionne->setWidget(contenu);
    // The description, the preview label and the logo stay hidden until an interlock is selected.
    TextAsservSelectionne->hide();

    GIFAsservSelectionne = new QLabel(this);
    GIFAsservSelectionne->setObjectName(QStringLiteral("GIFAsservSelectionne"));
    GIFAsservSelectionne->setGeometry(405, 30, 371, 382);
    GIFAsservSelectionne->setAlignment(Qt::AlignCenter);

    LblNoGifFile = CreeTexteSansImage(this, QRect(415, 35, 351, 76));

    ImgLogo = new TImage(this);
    ImgLogo->setObjectName(QStringLiteral("ImgLogo"));
    ImgLogo->setGeometry(409, 416, 144, 53);
    ImgLogo->SetStretch(true);
    ImgLogo->setCursor(Qt::PointingHandCursor);
    ImgLogo->hide();
    connect(ImgLogo, &TImage::clicked, this, &TAPP_Dlg_ChoixAsserv::ImgLogoClick);

    // Each icon button is flat, 49 by 42, and takes no focus, so the keyboard stays in the tree.
    auto bouton = [this](const char* nom, int x, int y) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nom));
        b->setGeometry(x, y, 49, 42);
        b->setAutoRaise(true);
        b->setIconSize(QSize(24, 24));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    BtnOk = bouton("BtnOk", 664, 423);
    // OK is only enabled while an interlock is selected, so accept() cannot return with nothing
    // chosen.
    BtnOk->setEnabled(false);
    BtnCancel = bouton("BtnCancel", 728, 424);
    connect(BtnOk, &QToolButton::clicked, this, &TAPP_Dlg_ChoixAsserv::BtnOkClick);
    connect(BtnCancel, &QToolButton::clicked, this, &TAPP_Dlg_ChoixAsserv::BtnCancelClick);
}

TAPP_Dlg_ChoixAsserv::~TAPP_Dlg_ChoixAsserv() = default;

// Must run before the dialog is shown: until it does, the tree is empty and the buttons have no
// icons.
void TAPP_Dlg_ChoixAsserv::InitChoixAsserv(TListeAsservissements* bibliotheque, int langue)
{
    bibliotheque_ = bibliotheque;
    langue_ = TextTable::ClampLanguage(langue);

    // Resize to the seven rows of Ligne before setting any of them.
    Textes.Resize(7);
    Textes.Set(Titre, QStringLiteral("Ajout d'un asservissement"));
    Textes.Set(TitreChemin, QStringLiteral("Emplacement actuel :"));
    Textes.Set(ChoixDossier, QStringLiteral("Choisir le répertoire des asservissements"));
    Textes.Set(SansImage, QStringLiteral("Pas d'image associée"));
    Textes.Set(SansImage, 0, QStringLiteral("Aucune image n'est associée à ce contrôle"));
    Textes.Set(AideOk, QStringLiteral("Ok"));
    Textes.Set(AideAnnuler, QStringLiteral("Annuler"));
    Textes.Set(AideAnnuler, 1, QStringLiteral("Cancel"));
    Textes.Set(EchecRegistre, QStringLiteral("Failed to set data for 'PathAsservissement'"));

    setWindowTitle(Textes.Get(Titre, langue_));
    LabelTitreChemin->setText(Textes.Get(TitreChemin, langue_));
    LblNoGifFile->setText(Textes.Get(SansImage, langue_));
    BtnOk->setToolTip(Textes.Get(AideOk, langue_));
    BtnCancel->setToolTip(Textes.Get(AideAnnuler, langue_));

    BtnOk->setIcon(QIcon(LoadProgramPicture("Images\\Icons\\Ok.bmp")));
    BtnCancel->setIcon(QIcon(LoadProgramPicture("Images\\Icons\\Cancel.bmp")));
    ImgLogo->SetPicture(LoadProgramPicture("Images\\Environment\\Korvane_2.bmp"));

    // The tree is filled last, once the library and the language are set.
    AfficheBibliotheque();
}

int TAPP_Dlg_ChoixAsserv::IndexNoeud(const QTreeWidgetItem* noeud)
{
    // The stored user data is the node's place in bibliotheque_->Noeuds, as set in
    // AfficheBibliotheque.
    return noeud != nullptr ? noeud->data(0, Qt::UserRole).toInt() : -1;
}

void TAPP_Dlg_ChoixAsserv::AfficheBibliotheque()
{
    // Filling the tree selects nothing the user chose: the change handler stays quiet.
    const QSignalBlocker calme(TreeViewAsserv);
    // The tree is cleared even with no library, which leaves it empty.
    TreeViewAsserv->clear();
    if (bibliotheque_ == nullptr)
        return;
    SetPathLoaded(PathAsserv, QString::fromStdString(bibliotheque_->GetRepertoire()));
    // Nodes come parent first, so each one's parent item already exists; a node's place
    // in the list is the index the library finds its interlock by.
    std::vector<QTreeWidgetItem*> items;
    items.reserve(bibliotheque_->Noeuds.size());
    for (size_t i = 0; i < bibliotheque_->Noeuds.size(); ++i) {
        const TNoeudAsserv& n = bibliotheque_->Noeuds[i];
        QTreeWidgetItem* item = nullptr;
        // A parent index that is negative or not yet built puts the node at the top level.
        // Example: node 3 with Parent 1 goes under items[1], while a Parent of 7 among three built
        // items puts it at the top.
        if (n.Parent >= 0 && static_cast<size_t>(n.Parent) < items.size())
            item = new QTreeWidgetItem(items[static_cast<size_t>(n.Parent)]);
        else
            item = new QTreeWidgetItem(TreeViewAsserv);
        item->setText(0, DepuisModele(n.Libelle));
        item->setData(0, Qt::UserRole, static_cast<int>(i));
        items.push_back(item);
    }
    // Signals are still blocked here, so leaving no current item does not run
    // TreeViewAsservChange.
    TreeViewAsserv->setCurrentItem(nullptr);
}

// The movie is detached from the label before it is deleted, so the label keeps no pointer to it.
// clear() then removes the last picture shown.
void TAPP_Dlg_ChoixAsserv::ArreteAnimation()
{
    if (animation_ != nullptr) {
        animation_->stop();
        GIFAsservSelectionne->setMovie(nullptr);
        delete animation_;
        animation_ = nullptr;
    }
    GIFAsservSelectionne->clear();
}

void TAPP_Dlg_ChoixAsserv::MasqueChoix()
{
    choisi_ = nullptr;
    BtnOk->setEnabled(false);
    LblNoGifFile->hide();
    ArreteAnimation();
    TextAsservSelectionne->hide();
    ImgLogo->hide();
}

void TAPP_Dlg_ChoixAsserv::TreeViewAsservChange(QTreeWidgetItem* noeud)
{
    // The library returns null for an index with no interlock behind it; that case hides the whole
    // preview.
    TPl_Asservissement* a = (bibliotheque_ != nullptr && noeud != nullptr)
                                ? bibliotheque_->GetAsservissementParIndex(IndexNoeud(noeud))
                                : nullptr;
    if (a == nullptr) {
        MasqueChoix();
        return;
    }
    choisi_ = a;
    BtnOk->setEnabled(true);

    // A movie beside the definition cannot be played here: every interlock shows the
    // animation and the text of an interlock without one.
    ArreteAnimation();
    // The movie is rebuilt on each selection and parented to the dialog. A missing or invalid file
    // leaves the label blank, while the no-image text below still shows.
    const QString anim = ProgramFile("Images\\Environment\\NoGifAsser.gif");
    if (QFile::exists(anim)) {
        animation_ = new QMovie(anim, QByteArray("gif"), this);
        if (animation_->isValid()) {
            GIFAsservSelectionne->setMovie(animation_);
            animation_->start();
        }
    }
    GIFAsservSelectionne->show();
    LblNoGifFile->show();
    LblNoGifFile->raise();

    DscCurrentAsser->setText(DepuisModele(a->Description));
    // The label takes the height of its wrapped text at the fixed width. The content widget is
    // made 10 taller so the scroll area can reach the last line.
    DscCurrentAsser->resize(kLargeurDescription, DscCurrentAsser->heightForWidth(kLargeurDescription));
    if (QWidget* contenu = TextAsservSelectionne->widget())
        contenu->resize(kLargeurDescription + 10, DscCurrentAsser->height() + 10);
    TextAsservSelectionne->show();
    ImgLogo->show();
}

void TAPP_Dlg_ChoixAsserv::TreeViewAsservDblClick()
{
    // On a node with no interlock OK is off, so a double click only expands or collapses the node.
    if (BtnOk->isEnabled())
        accept();
}

void TAPP_Dlg_ChoixAsserv::BtnModifierCheminAsserClick()
{
    // The browser starts from the desktop.
    const QString bureau = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // An empty result means the browser was cancelled, and nothing changes.
    QString dossier = QString::fromStdString(
        Prompt().FolderName(Textes.Get(ChoixDossier, langue_).toStdString(), bureau.toStdString()));
    if (dossier.isEmpty())
        return;
    // A trailing separator is added, so the stored path always ends with one.
    if (!dossier.endsWith(QLatin1Char('/')) && !dossier.endsWith(QLatin1Char('\\')))
        dossier += QLatin1Char('/');
    // If the folder cannot be stored, an error is shown and the field, the library and the tree
    // are left as they were.
    if (!QtrSettings::SetPathAsservissement(dossier)) {
        Prompt().Message(Textes.Get(EchecRegistre, langue_).toStdString(), windowTitle().toStdString(),
                         PromptButtons::Ok, PromptIcon::Error);
        return;
    }
    SetPathLoaded(PathAsserv, dossier);
    if (bibliotheque_ != nullptr)
        bibliotheque_->ChargeBibliotheque(dossier.toStdString(), langue_, nullptr, 0);
    // The tree and the interlocks it named are gone: nothing stays chosen.
    MasqueChoix();
    AfficheBibliotheque();
}

void TAPP_Dlg_ChoixAsserv::ImgLogoClick()
{
    // The logo is only visible while choisi_ is set; this check also covers a click that arrives
    // after the choice was cleared.
    if (choisi_ == nullptr)
        return;
    TAsserInfo carte(this);
    carte.AfficheInfos(choisi_, langue_);
}

void TAPP_Dlg_ChoixAsserv::BtnOkClick()
{
    accept();
}

void TAPP_Dlg_ChoixAsserv::BtnCancelClick()
{
    reject();
}
