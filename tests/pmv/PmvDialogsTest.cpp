// The panel parameters and message swap dialogs.
#include "App_dlg_parammess.h"
#include "App_dlg_swapmess.h"
#include "PmvFixture.h"
#include "Widgets.h"

#include <QFrame>

namespace {

// Sets the fields through InitFenetre, then checks texts and geometry. A code field keeps one
// character: "é~" is refused in full and "A" stays, while "xy" keeps only "x".
TEST(PmvParametres, TextsFieldsAndTheirFilters)
{
    TAPP_ParamMess d;
    d.InitFenetre(0, 3, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                  QStringLiteral("24"), QStringLiteral("50"), QStringLiteral("80"));
    EXPECT_EQ(d.size(), QSize(392, 263));
    EXPECT_EQ(d.LblTitre->text(), QStringLiteral("Paramétres de fonctionement"));
    EXPECT_EQ(d.LblMotPass->text(), QStringLiteral("Mot de pass :"));
    EXPECT_EQ(d.ImgValid->toolTip(), QStringLiteral("Confirme les modifications"));
    EXPECT_EQ(d.ImgCancel->geometry(), QRect(335, 190, 51, 51));
    EXPECT_EQ(d.EdtPass3->geometry(), QRect(240, 112, 25, 25));
    EXPECT_EQ(d.GroupBox2->geometry(), QRect(217, 122, 17, 5));
    EXPECT_EQ(d.EdtSeuil1->text(), QStringLiteral("50"));

    // One panel character per code field.
    Tape(d.EdtPass1, QStringLiteral("é~"));
    EXPECT_EQ(d.EdtPass1->text(), QStringLiteral("A"));
    Touche(d.EdtPass1, Qt::Key_Backspace);
    EXPECT_EQ(d.EdtPass1->text(), QString());
    Tape(d.EdtPass1, QStringLiteral("xy"));
    EXPECT_EQ(d.EdtPass1->text(), QStringLiteral("x"));

    // Numbers are bytes.
    d.EdtNbPulse->clear();
    EXPECT_EQ(d.EdtNbPulse->text(), QStringLiteral("0"));
    d.EdtNbPulse->selectAll();
    // With the text selected, "3a00" drops the letter, and the resulting 300 is held to the byte
    // maximum, 255.
    Tape(d.EdtNbPulse, QStringLiteral("3a00"));
    EXPECT_EQ(d.EdtNbPulse->text(), QStringLiteral("255"));

    d.ImgClick(d.ImgCancel);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    // The results are taken whichever area closed it; the opener reads them only after OK.
    EXPECT_EQ(d.Code[0], QStringLiteral("x"));
    EXPECT_EQ(d.NbPulse, QStringLiteral("255"));
    EXPECT_EQ(d.SeuilHaut, QStringLiteral("80"));
}

// Neither Escape nor close() ends the dialog; only ImgClick on one of its areas does, and ImgValid
// gives Accepted.
TEST(PmvParametres, OnlyItsAreasCloseIt)
{
    TAPP_ParamMess d;
    d.InitFenetre(0, 0, {}, {}, {}, {}, {}, {}, {});
    d.show();
    Touche(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.close());
    d.ImgClick(d.ImgValid);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// A message number is held within the rows: "2x00" drops the letter and gives 127. Backspace
// leaves 127, an emptied field reads "0", and the sign of "-5" is dropped.
TEST(PmvEchange, NumbersStayWithinTheRows)
{
    TAPP_SwapMess d;
    d.InitLangue(false, 2);
    EXPECT_EQ(d.size(), QSize(390, 241));
    EXPECT_EQ(d.LblTitre->text(), QStringLiteral("Echange de position entre deux messages"));
    EXPECT_EQ(d.LblMessage2->text(), QStringLiteral("Message B"));
    EXPECT_EQ(d.ImgCancel->toolTip(), QStringLiteral("Annule l'invertion de position"));
    EXPECT_EQ(d.EdtMessage2->geometry(), QRect(295, 140, 42, 21));
    // Untouched fields answer nothing.
    EXPECT_EQ(d.GetMessage1(), QString());
    EXPECT_EQ(d.GetMessage2(), QString());

    Tape(d.EdtMessage1, QStringLiteral("2x00"));
    EXPECT_EQ(d.GetMessage1(), QStringLiteral("127"));
    Touche(d.EdtMessage1, Qt::Key_Backspace);
    EXPECT_EQ(d.GetMessage1(), QStringLiteral("127"));
    d.EdtMessage1->selectAll();
    Touche(d.EdtMessage1, Qt::Key_Delete);
    EXPECT_EQ(d.GetMessage1(), QStringLiteral("0"));
    Tape(d.EdtMessage2, QStringLiteral("-5"));
    EXPECT_EQ(d.GetMessage2(), QStringLiteral("5"));

    d.ImgClick(d.ImgValid);
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

} // namespace
