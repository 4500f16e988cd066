/*
 * An editing page for three parameter bytes of an interface module. The constructor lays out three
 * digit-only edits with their labels. InitFrame sets the texts, sizes each label to fit them, and
 * moves every edit and unit label just past the text in front of it. ChargeModule copies Val[0..2]
 * into the edits and keeps the module's identifier, and SauveModule writes the edits back within 0
 * to 255. ValueChange runs on every text change and keeps each edit showing a value from 0 to 255.
 */
#include "App_dlg_anemo.h"

#include "NameValidator.h"
#include "Pictures.h"
#include "Pl_ModCde.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

TFrame_Anemo::TFrame_Anemo(QWidget* owner) : QWidget(owner)
{
    resize(751, 646);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    Photo = new TImage(this);
    Photo->setObjectName(QStringLiteral("Photo"));
    Photo->setGeometry(45, 160, 206, 351);
    Photo->SetStretch(true);
    LabelTitre = new QLabel(this);
    LabelTitre->setObjectName(QStringLiteral("LabelTitre"));
    LabelTitre->setGeometry(2, 35, 744, 26);
    LabelTitre->setAlignment(Qt::AlignCenter);
    QFont titre = LabelTitre->font();
    titre.setPointSize(14);
    titre.setBold(true);
    LabelTitre->setFont(titre);
    GrpBox = new QGroupBox(this);
    GrpBox->setObjectName(QStringLiteral("GrpBox"));
    GrpBox->setGeometry(295, 195, 391, 271);

    auto libelle = [this](const char* nom, int y) {
        auto* l = new QLabel(GrpBox);
        l->setObjectName(QString::fromLatin1(nom));
        // The label sits 3 px lower than the edit on the same row, so its text lines up with the
        // edit's text.
        l->move(25, y + 3);
        return l;
    };
    auto edit = [this](const char* nom, int y) {
        auto* e = new QLineEdit(GrpBox);
        e->setObjectName(QString::fromLatin1(nom));
        e->setGeometry(200, y, 31, 21);
        e->setValidator(new NameValidator(NameValidator::Rule::Digits, 0, e));
        // setText inside ValueChange fires textChanged again. The second pass stops at once,
        // because the text it left is already in range with no leading zero.
        connect(e, &QLineEdit::textChanged, this, [this, e] { ValueChange(e); });
        return e;
    };
    Text_NbPulse = libelle("Text_NbPulse", 55);
    Text_Alarm1 = libelle("Text_Alarm1", 125);
    Text_Alarm2 = libelle("Text_Alarm2", 195);
    NbPulse_Value = edit("NbPulse_Value", 55);
    Alarm1_Value = edit("Alarm1_Value", 125);
    Alarm2_Value = edit("Alarm2_Value", 195);
    Text_Unit_Alarm1 = libelle("Text_Unit_Alarm1", 125);
    Text_Unit_Alarm2 = libelle("Text_Unit_Alarm2", 195);
}

void TFrame_Anemo::InitFrame(int langue)
{
    LabelTitre->setText(QString::fromUtf8("Interface Anémométrique"));
    Text_NbPulse->setText(QStringLiteral("Nombre de pulse pour 10km/h de vent :"));
    Text_Alarm1->setText(QStringLiteral("Vitesse d'alarme FLE :"));
    Text_Alarm2->setText(QStringLiteral("Vitesse d'alarme TRIANGLE :"));
    Text_Unit_Alarm1->setText(QStringLiteral("km/h"));
    Text_Unit_Alarm2->setText(QStringLiteral("km/h"));
    GrpBox->setTitle(QString::fromUtf8("Paramètres"));
    // adjustSize makes geometry().right() follow the text width, and the placement below depends
    // on it.
    for (QLabel* l : {Text_NbPulse, Text_Alarm1, Text_Alarm2, Text_Unit_Alarm1, Text_Unit_Alarm2})
        l->adjustSize();

    // right() + 1 is the first pixel past the label, and the edit starts 10 px after it. Example:
    // a label at x 25 and 200 wide has right() 224, so the edit goes to x 235.
    NbPulse_Value->move(Text_NbPulse->geometry().right() + 1 + 10, NbPulse_Value->y());
    // Both alarm edits share one column placed past the wider of their two labels, so they line
    // up.
    const int droite = std::max(Text_Alarm1->geometry().right(), Text_Alarm2->geometry().right()) + 1;
    Alarm1_Value->move(droite + 10, Alarm1_Value->y());
    Alarm2_Value->move(droite + 10, Alarm2_Value->y());
    Text_Unit_Alarm1->move(Alarm1_Value->geometry().right() + 1 + 5, Text_Unit_Alarm1->y());
    Text_Unit_Alarm2->move(Alarm2_Value->geometry().right() + 1 + 5, Text_Unit_Alarm2->y());

    // If the picture cannot be loaded, Photo keeps whatever it already showed.
    const QPixmap p = LoadProgramPicture("Images\\Products\\ModInt_Anemo.bmp");
    if (!p.isNull())
        Photo->SetPicture(p);
}

void TFrame_Anemo::ValueChange(QLineEdit* edit)
{
    const QString t = edit->text();
    if (t.isEmpty()) {
        edit->setText(QStringLiteral("0"));
        return;
    }
    // The value decides, not the length: the "0" a cleared box shows stays in front of the
    // digits typed after it, and "0100" is 100. Leading zeros are dropped as they come.
    qsizetype zeros = 0;
    // The loop stops one character short of the end, so "0" and "000" keep a single "0". Examples:
    // "0100" gives zeros 1 and "100"; "300" is 256 or more and becomes "255".
    while (zeros < t.size() - 1 && t[zeros] == QLatin1Char('0'))
        ++zeros;
    const QString chiffres = t.mid(zeros);
    bool ok = false;
    // More than three digits counts as 256 without being parsed, so a long run of digits can never
    // overflow toInt. "1234" becomes "255".
    const int v = chiffres.size() > 3 ? 256 : chiffres.toInt(&ok);
    if ((!ok && chiffres.size() <= 3) || v >= 256) {
        edit->setText(QStringLiteral("255"));
        return;
    }
    if (zeros > 0) {
        const int curseur = edit->cursorPosition();
        edit->setText(chiffres);
        // The cursor moves left by the number of zeros removed, so it stays after the same digit.
        edit->setCursorPosition(std::max(0, curseur - static_cast<int>(zeros)));
    }
}

unsigned char TFrame_Anemo::ChargeModule(TModInt* module)
{
    // Each setText runs ValueChange, which caps each value at 255.
    NbPulse_Value->setText(QString::number(module->Val[0]));
    Alarm1_Value->setText(QString::number(module->Val[1]));
    Alarm2_Value->setText(QString::number(module->Val[2]));
    Identifiant = module->GetIdentifiant();
    return Identifiant;
}

void TFrame_Anemo::SauveModule(TModInt* module)
{
    QLineEdit* edits[3] = {NbPulse_Value, Alarm1_Value, Alarm2_Value};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int v = edits[i]->text().toInt(&ok);
        // The edits hold 0 to 255; anything else set by code is stored within the byte's range.
        module->Val[i] = static_cast<unsigned char>(ok ? std::clamp(v, 0, 255) : (edits[i]->text().isEmpty() ? 0 : 255));
    }
}
