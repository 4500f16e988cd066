/*
 * Builds the two-field exchange dialog on the tiled background and its confirm and cancel areas.
 * Each field accepts only digits, and every change or exit of a field passes through
 * EdtMessageChange, which keeps its text a number from 0 to 127. GetMessage1 and GetMessage2
 * return the fields' texts as they stand.
 */
#include "App_dlg_swapmess.h"

#include "App_pmv_dialogues.h"
#include "App_pmv_lignes.h"
#include "NameValidator.h"

#include <QEvent>
#include <QLabel>

using namespace pmvdialogues;

TAPP_SwapMess::TAPP_SwapMess(QWidget* owner) : TDlgTuilePmv(owner, "Images\\Environment\\Swap_Env.bmp")
{
    setObjectName(QStringLiteral("APP_SwapMess"));
    setFixedSize(390, 241);

    LblTitre = new QLabel(this);
    LblTitre->setObjectName(QStringLiteral("LblTitre"));
    LblTitre->setGeometry(5, 20, 366, 51);
    LblTitre->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LblTitre->setWordWrap(true);
    LblTitre->setFont(Georgia(19));

    LblMessage1 = new QLabel(this);
    LblMessage1->setObjectName(QStringLiteral("LblMessage1"));
    LblMessage1->setGeometry(122, 112, 110, 20);
    LblMessage1->setFont(Georgia(16));
    LblMessage2 = new QLabel(this);
    LblMessage2->setObjectName(QStringLiteral("LblMessage2"));
    LblMessage2->setGeometry(290, 112, 95, 20);
    LblMessage2->setFont(Georgia(16));

    EdtMessage1 = ChampPlat(this, "EdtMessage1", 159, 140, 42, 21);
    EdtMessage2 = ChampPlat(this, "EdtMessage2", 295, 140, 42, 21);
    for (QLineEdit* e : {EdtMessage1, EdtMessage2}) {
        e->setValidator(new NameValidator(NameValidator::Rule::Digits, 16, e));
        BloqueRetourArriere(e);
        // A refused key leaves the text as it was: no change to handle.
        connect(e, &QLineEdit::textChanged, this, [this, e](const QString& t) {
            if (t == e->property("qtr_dernier").toString())
                return;
            // Records the text now being handled, so that the change signal fired when
            // EdtMessageChange rewrites the field is handled only once and cannot loop.
            e->setProperty("qtr_dernier", t);
            EdtMessageChange(e);
        });
        // Leaving a field runs the same check again, so a field that is empty or not a number when
        // left shows "0".
        connect(e, &QLineEdit::editingFinished, this, [this, e] { EdtMessageChange(e); });
    }

    CreeZones();
    Centre(this);
}

void TAPP_SwapMess::InitLangue(bool, int)
{
    LblTitre->setText(QStringLiteral("Echange de position entre deux messages"));
    LblMessage1->setText(QStringLiteral("Message A"));
    LblMessage2->setText(QStringLiteral("Message B"));
    ImgValid->setToolTip(QStringLiteral("Confirme l'invertion de position"));
    ImgCancel->setToolTip(QStringLiteral("Annule l'invertion de position"));
}

QString TAPP_SwapMess::GetMessage1() const
{
    return EdtMessage1->text();
}

QString TAPP_SwapMess::GetMessage2() const
{
    return EdtMessage2->text();
}

void TAPP_SwapMess::EdtMessageChange(QLineEdit* edit)
{
    bool nombre = false;
    // The text is read as a 64-bit number, so a long run of digits still parses and is then
    // capped. For example, "200" becomes "127", "45" stays "45", and an empty text becomes "0".
    const long long v = edit->text().toLongLong(&nombre);
    QString t = QStringLiteral("0");
    if (nombre)
        t = v < 0 ? QStringLiteral("0") : v > 127 ? QStringLiteral("127") : edit->text();
    // The field is rewritten only when the check changed its text, so a valid entry raises no
    // further change signal.
    if (t != edit->text())
        SetTextKept(edit, t);
}

