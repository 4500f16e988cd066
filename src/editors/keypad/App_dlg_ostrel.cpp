/*
 * Lays out and drives the Ostrel page: six rows, each with a caption, a used / not-used combo and
 * an alias, plus a title, column headers and the product photo. The constructor only places
 * widgets. InitFrame must run before the others, because it fetches the shared PowerStageEdit that
 * supplies the combo texts and the alias handling, and it fixes the language. ChargeModule copies
 * each logical input's used flag and label into its row, and SauveModule writes them back.
 * ComboEntModeChange keeps each alias in step with its combo.
 */
#include "App_dlg_ostrel.h"

#include "ModelText.h"

#include "App_frameclavier.h"
#include "NameValidator.h"
#include "Pictures.h"
#include "Pl_ModCde.h"
#include "PowerStageEdit.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

TFrameOstrel::TFrameOstrel(QWidget* owner) : QWidget(owner)
{
    resize(751, 646);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    LabelTitre = new QLabel(this);
    LabelTitre->setObjectName(QStringLiteral("LabelTitre"));
    LabelTitre->setGeometry(7, 65, 739, 26);
    LabelTitre->setAlignment(Qt::AlignCenter);
    QFont titre = LabelTitre->font();
    titre.setPointSize(14);
    titre.setBold(true);
    LabelTitre->setFont(titre);

    GroupBoxEntrees = new QGroupBox(this);
    GroupBoxEntrees->setObjectName(QStringLiteral("GroupBoxEntrees"));
    GroupBoxEntrees->setGeometry(45, 150, 376, 221);
    LabelFct = new QLabel(GroupBoxEntrees);
    LabelFct->setObjectName(QStringLiteral("LabelFct"));
    LabelFct->setGeometry(185, 15, 101, 16);
    LabelFct->setAlignment(Qt::AlignCenter);
    LabelLabel = new QLabel(GroupBoxEntrees);
    LabelLabel->setObjectName(QStringLiteral("LabelLabel"));
    LabelLabel->setGeometry(285, 15, 86, 16);
    LabelLabel->setAlignment(Qt::AlignCenter);
    auto* biseau = new QFrame(GroupBoxEntrees);
    biseau->setObjectName(QStringLiteral("Bevel1"));
    biseau->setFrameShape(QFrame::VLine);
    biseau->setFrameShadow(QFrame::Sunken);
    biseau->setGeometry(285, 15, 2, 200);

    for (int i = 0; i < kEntrees; ++i) {
        // Rows are 30 px apart, so the last row (i=5) starts at y 185 inside the 221 px group. The
        // lambda passes i+1 because ComboEntModeChange counts rows from 1.
        const int y = 35 + 30 * i;
        const QString n = QString::number(i + 1);
        TextEnt[i] = new QLabel(GroupBoxEntrees);
        TextEnt[i]->setObjectName(QStringLiteral("TextEnt") + n);
        TextEnt[i]->setGeometry(5, y - 1, 161, 26);
        TextEnt[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TextEnt[i]->setWordWrap(true);
        ComboEntMode[i] = new QComboBox(GroupBoxEntrees);
        ComboEntMode[i]->setObjectName(QStringLiteral("ComboEnt") + n + QStringLiteral("Mode"));
        ComboEntMode[i]->setGeometry(170, y, 111, 22);
        AliasEntLog[i] = new QLineEdit(GroupBoxEntrees);
        AliasEntLog[i]->setObjectName(QStringLiteral("AliasEntLog") + n);
        AliasEntLog[i]->setGeometry(290, y, 75, 21);
        PowerStageEdit::PrepareAlias(AliasEntLog[i]);
        connect(ComboEntMode[i], &QComboBox::activated, this, [this, i] { ComboEntModeChange(i + 1); });
    }

    Photo = new TImage(this);
    Photo->setObjectName(QStringLiteral("Photo"));
    Photo->setGeometry(425, 390, 291, 216);
    Photo->SetStretch(true);
    Photo->SetProportional(true);
    Photo->SetTransparent(true);
}

void TFrameOstrel::ChargeLibelles()
{
    Libelles.Resize(15);
    // Rows 0 to 5 are the input captions, which InitAffichage reads by row index. Row 6 is the
    // page title.
    const char* const textes[7] = {"Entrée 1 (Masse, Réveil):", "Entrée 2 (Masse):", "Entrée 3 (Masse):",
                                   "Entrée 4 (Masse):", "Entrée 5 (Masse):", "Entrée 6 (Masse):", "Ostrel"};
    for (int r = 0; r < 7; ++r)
        Libelles.Set(r, QString::fromUtf8(textes[r]));
}

void TFrameOstrel::InitFrame(int langue)
{
    // The stage must be fetched before InitAffichage, because InitAffichage reads texts from it
    // and ComboEntModeChange does nothing while it is empty.
    stage_ = PowerStageEdit::Partage();
    ChargeLibelles();
    langue_ = langue;
    InitAffichage();
    const QPixmap p = LoadProgramPicture("Images\\Products\\ModInt_Ostrel.bmp");
    // If the picture cannot be loaded, the photo keeps whatever it already showed.
    if (!p.isNull())
        Photo->SetPicture(p);
}

void TFrameOstrel::InitAffichage()
{
    LabelTitre->setText(Libelles.Get(6, langue_));
    GroupBoxEntrees->setTitle(stage_->Texte(PowerStageEdit::LigneGroupeEntrees, langue_));
    LabelFct->setText(stage_->Texte(PowerStageEdit::LigneEnteteFonction, langue_));
    LabelLabel->setText(stage_->Texte(PowerStageEdit::LigneEnteteLabel, langue_));
    for (int i = 0; i < kEntrees; ++i) {
        // InitEntLog sets the caption and the combo choices. The mode change then applies the
        // current choice to the alias.
        stage_->InitEntLog(TextEnt[i], Libelles.Get(i, langue_), ComboEntMode[i], langue_);
        ComboEntModeChange(i + 1);
    }
}

void TFrameOstrel::ComboEntModeChange(int i)
{
    // Before InitFrame the stage is null, so combo signals are ignored. Row numbers outside 1 to 6
    // are ignored as well.
    if (stage_ && i >= 1 && i <= kEntrees)
        stage_->ApplyAsserEntLog(AliasEntLog[i - 1], ComboEntMode[i - 1], langue_);
}

unsigned char TFrameOstrel::ChargeModule(TModCde* module)
{
    for (int p = 0; p < kEntrees; ++p) {
        // When the module lacks input p, the row keeps its previous contents, but its alias state
        // is still refreshed below.
        if (TEntreeLogique* e = module->GetEntLog(static_cast<unsigned char>(p))) {
            const int ligne = e->GetUsed() == 1 ? PowerStageEdit::LigneUtilisee : PowerStageEdit::LigneNonUtilisee;
            // The combo entry is chosen by its text. If findText returns -1, the selection is
            // cleared.
            ComboEntMode[p]->setCurrentIndex(ComboEntMode[p]->findText(stage_->Texte(ligne, langue_)));
            SetTextLoaded(AliasEntLog[p], DepuisModele(e->GetUserLabel()));
        }
        ComboEntModeChange(p + 1);
    }
    // The identifier is kept in the page as well as returned.
    Identifiant = module->GetIdentifiant();
    return Identifiant;
}

void TFrameOstrel::SauveModule(TModCde* module)
{
    for (int p = 0; p < kEntrees; ++p) {
        TEntreeLogique* e = module->GetEntLog(static_cast<unsigned char>(p));
        if (e == nullptr)
            continue;
        // Only the exact not-used entry clears the flag. Any other selection sets it.
        const int nonUtilisee = ComboEntMode[p]->findText(stage_->Texte(PowerStageEdit::LigneNonUtilisee, langue_));
        if (ComboEntMode[p]->currentIndex() == nonUtilisee)
            e->ClrUsed();
        else
            e->SetUsed();
        e->SetUserLabel(VersModele(AliasEntLog[p]->text()));
    }
}
