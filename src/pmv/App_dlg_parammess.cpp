/*
 * Builds the parameter dialog field by field: a title, four one-character code fields with three
 * small black bars between them, and three numeric fields for the pulse count and the low and high
 * thresholds. The base tile dialog then adds its zones and centres the window. InitFenetre loads
 * the seven texts and sets the captions. AvantFermeture, the base dialog's hook, copies the fields
 * into Code, NbPulse, SeuilBas and SeuilHaut for the opener to read.
 */
#include "App_dlg_parammess.h"

#include "App_pmv_dialogues.h"
#include "NameValidator.h"

#include <QFrame>
#include <QLabel>

using namespace pmvdialogues;

TAPP_ParamMess::TAPP_ParamMess(QWidget* owner) : TDlgTuilePmv(owner, "Images\\Environment\\Code.bmp")
{
    setObjectName(QStringLiteral("APP_ParamMess"));
    setFixedSize(392, 263);

    LblTitre = new QLabel(this);
    LblTitre->setObjectName(QStringLiteral("LblTitre"));
    LblTitre->setGeometry(5, 20, 366, 51);
    LblTitre->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LblTitre->setWordWrap(true);
    LblTitre->setFont(Georgia(19));

    LblMotPass = new QLabel(this);
    LblMotPass->setObjectName(QStringLiteral("LblMotPass"));
    LblMotPass->setGeometry(170, 80, 150, 20);
    LblMotPass->setFont(Georgia(16));

    const char* const noms[] = {"EdtPass1", "EdtPass2", "EdtPass3", "EdtPass4"};
    QLineEdit** champs[] = {&EdtPass1, &EdtPass2, &EdtPass3, &EdtPass4};
    QFont code = font();
    code.setPixelSize(19);
    code.setBold(true);
    for (int k = 0; k < 4; ++k) {
        // Each field is 56 pixels right of the one before: x = 128, 184, 240 and 296, all 25 by 25
        // at y 112.
        QLineEdit* e = ChampPlat(this, noms[k], 128 + 56 * k, 112, 25, 25);
        e->setFont(code);
        e->setAlignment(Qt::AlignCenter);
        // The characters the panel shows, one per field.
        e->setValidator(new NameValidator(NameValidator::Rule::PanelChars, 1, e));
        *champs[k] = e;
    }
    // Each bar sits in a gap between code fields. The first runs from x 161, past the first
    // field's right edge at 153, and ends before the second field starts at 184.
    const int barres[3][2] = {{161, 121}, {217, 122}, {273, 122}};
    QFrame** boites[] = {&GroupBox1, &GroupBox2, &GroupBox3};
    for (int k = 0; k < 3; ++k) {
        auto* b = new QFrame(this);
        b->setObjectName(QStringLiteral("GroupBox%1").arg(k + 1));
        b->setGeometry(barres[k][0], barres[k][1], 17, 5);
        b->setAutoFillBackground(true);
        QPalette p = b->palette();
        p.setColor(QPalette::Window, Qt::black);
        b->setPalette(p);
        *boites[k] = b;
    }

    const char* const nombres[] = {"EdtNbPulse", "EdtSeuil1", "EdtSeuil2"};
    QLineEdit** valeurs[] = {&EdtNbPulse, &EdtSeuil1, &EdtSeuil2};
    for (int k = 0; k < 3; ++k) {
        // The fields sit at x = 168, 208 and 248, all at y 208, for the pulse count, the low
        // threshold and the high threshold.
        QLineEdit* e = ChampPlat(this, nombres[k], 168 + 40 * k, 208, 25, 25);
        e->setValidator(new NameValidator(NameValidator::Rule::Digits, 16, e));
        // A byte each: an emptied field reads 0, a larger value 255.
        connect(e, &QLineEdit::textChanged, this, [e](const QString& t) {
            // The digits rule allows up to 16 digits, which toLongLong always holds, so a long run
            // of nines still reads as over 255. Text that does not parse is left alone.
            bool ok = false;
            const long long v = t.toLongLong(&ok);
            // Rewriting the text runs this handler again, but the new texts 0 and 255 pass both
            // tests unchanged, so the handler stops there.
            if (t.isEmpty())
                SetTextKept(e, QStringLiteral("0"));
            else if (ok && v > 255)
                SetTextKept(e, QStringLiteral("255"));
        });
        *valeurs[k] = e;
    }

    CreeZones();
    Centre(this);
}

// The mode and language arguments are unused: the captions are fixed French texts.
void TAPP_ParamMess::InitFenetre(int, int, const QString& code1, const QString& code2, const QString& code3,
                                 const QString& code4, const QString& nbPulse, const QString& seuilBas,
                                 const QString& seuilHaut)
{
    SetTextKept(EdtPass1, code1);
    SetTextKept(EdtPass2, code2);
    SetTextKept(EdtPass3, code3);
    SetTextKept(EdtPass4, code4);
    SetTextKept(EdtNbPulse, nbPulse);
    SetTextKept(EdtSeuil1, seuilBas);
    SetTextKept(EdtSeuil2, seuilHaut);
    LblTitre->setText(QStringLiteral("Paramétres de fonctionement"));
    LblMotPass->setText(QStringLiteral("Mot de pass :"));
    ImgValid->setToolTip(QStringLiteral("Confirme les modifications"));
    ImgCancel->setToolTip(QStringLiteral("Annule les modifications"));
}

void TAPP_ParamMess::AvantFermeture()
{
    // Each code field accepts at most one character, so each entry of Code is empty or a single
    // character.
    Code = {EdtPass1->text(), EdtPass2->text(), EdtPass3->text(), EdtPass4->text()};
    NbPulse = EdtNbPulse->text();
    SeuilBas = EdtSeuil1->text();
    SeuilHaut = EdtSeuil2->text();
}

