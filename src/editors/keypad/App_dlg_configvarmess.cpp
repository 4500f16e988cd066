/*
 * Lets the user place a value inside a display message and choose its format, then stores the
 * result in one TSequenceBoucle slot. InitFenetre loads the label texts, picks the slot and passes
 * its fields to AfficheParametres, which fills the four edits. Every edit change runs EditChange,
 * which clamps the numbers, moves the coloured frames and their leader lines over the preview, and
 * calls MajApercu. MajApercu redraws the preview through ApercuValeur. While the value runs past
 * the message end, it blinks a warning and disables OK. Only BtnOkClick writes back to the slot.
 */
#include "App_dlg_configvarmess.h"

#include "NameValidator.h"
#include "Pictures.h"
#include "Widgets.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

// Positions count from 1. Example: message "ABCDEFGH", position 3, avant 2, separator ",", apres 1
// gives "AB" + "12" + ",1" + mid(6) = "AB12,1GH", still 8 characters. At position 7 the same value
// gives "ABCDEF12,1", 10 characters, which MajApercu treats as too long.
QString ApercuValeur(const QString& message, int position, int avant, const QString& separateur, int apres)
{
    // Zero or a negative position leaves the message untouched.
    if (position <= 0)
        return message;
    // Builds n digits counting 1, 2, ... 9, 0, 1, so twelve digits read 123456789012.
    auto chiffres = [](int n) {
        QString s;
        for (int k = 1; k <= n; ++k)
            s += QChar(u'0' + k % 10);
        return s;
    };
    QString r = message.left(position - 1) + chiffres(avant);
    // Index of the first message character after the value. The separator is counted as one
    // character whatever its length.
    int suite = position - 1 + avant;
    if (apres > 0) {
        r += separateur + chiffres(apres);
        suite += 1 + apres;
    }
    // mid past the end returns an empty string, so a value longer than the rest of the message
    // makes the result longer than the message.
    return r + message.mid(suite);
}

QFont PoliceAfficheur()
{
    QFont f(QStringLiteral("Perfect DOS VGA 437 Win"));
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    f.setPixelSize(24);
    const qreal avance = QFontMetricsF(f).horizontalAdvance(QLatin1Char('M'));
    // Absolute spacing adds the difference to every character, so each one advances 27 pixels:
    // with an 'M' 13 pixels wide the spacing is 14. EditChange's frame geometry relies on that
    // 27-pixel pitch.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 27.0 - avance);
    return f;
}

namespace {

// Frames are outlines with a 4-pixel pen and a default-constructed QColor as brush. Leader pieces
// have a zero-width pen and are filled with the colour.
TShape* Forme(QWidget* parent, const char* nom, QColor couleur, bool cadre)
{
    auto* s = new TShape(parent, TShape::Kind::Rectangle);
    s->setObjectName(QString::fromLatin1(nom));
    if (cadre) {
        s->SetPen(couleur, 4);
        s->SetBrush(QColor());
    } else {
        s->SetPen(couleur, 0);
        s->SetBrush(couleur);
    }
    return s;
}

QLabel* Libelle(QWidget* parent, const char* nom, QRect r)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setGeometry(r);
    return l;
}

// One colour per part of the value: blue for the digits before the separator, orange for the
// separator, yellow for the digits after. Each frame shares its colour with its leaders.
const QColor kBleu(0x1A, 0x4F, 0x93);
const QColor kOrange(0xDF, 0x4B, 0x11);
const QColor kJaune(0xFE, 0xC8, 0x1F);

} // namespace

// Builds every widget at fixed coordinates. The frame and leader positions computed in EditChange
// and PlaceLeaders depend on these coordinates.
TDlg_ConfigVarMess::TDlg_ConfigVarMess(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TDlg_ConfigVarMess"));
    setFixedSize(721, 311);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    QFont georgia(QStringLiteral("Georgia"));
    georgia.setPointSize(16);
    georgia.setBold(true);
    LblParam = Libelle(this, "LblParam", QRect(15, 45, 379, 28));
    LblParam->setFont(georgia);
    LblParam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto tete = [this](const char* nom, int x) {
        QLabel* l = Libelle(this, nom, QRect(x, 10, 31, 31));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        QFont f = l->font();
        f.setPointSize(7);
        l->setFont(f);
        return l;
    };
    LblPos = tete("LblPos", 400);
    LblNbAvant = tete("LblNbAvant", 441);
    LblSeparateur = tete("LblSeparateur", 483);
    LblNbApres = tete("LblNbApres", 525);

    // Each edit sits under its header in a 26-pixel box, with a NameValidator holding it to the
    // given rule and length.
    auto edit = [this](const char* nom, int x, int longueur, NameValidator::Rule regle, const char* texte) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nom));
        e->setGeometry(x, 45, 26, 21);
        e->setAlignment(Qt::AlignCenter);
        e->setValidator(new NameValidator(regle, longueur, e));
        e->setText(QString::fromLatin1(texte));
        return e;
    };
    // These defaults stay shown when InitFenetre gets no sequences. textChanged is connected only
    // at the end of the constructor, so setting them draws no preview.
    EditPos = edit("EditPos", 405, 2, NameValidator::Rule::Digits, "1");
    EditNbAvant = edit("EditNbAvant", 446, 2, NameValidator::Rule::Digits, "2");
    EditSeparateur = edit("EditSeparateur", 488, 1, NameValidator::Rule::AliasChars, ",");
    EditNbApres = edit("EditNbApres", 530, 2, NameValidator::Rule::Digits, "3");
    setTabOrder(EditPos, EditNbAvant);
    setTabOrder(EditNbAvant, EditSeparateur);
    setTabOrder(EditSeparateur, EditNbApres);
    // The separator edit is left out: only the numeric edits get blank values refilled on focus
    // loss by EditNbExit.
    for (QLineEdit* e : {EditPos, EditNbAvant, EditNbApres})
        e->installEventFilter(this);

    // The green rounded rectangle behind the preview text stands for the display.
    Shape1 = new TShape(this, TShape::Kind::RoundRect);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(10, 130, 696, 65);
    Shape1->SetPen(Qt::black, 4);
    Shape1->SetBrush(QColor(0xDE, 0xFD, 0xB5));

    Lbl_Message = Libelle(this, "Lbl_Message", QRect(20, 140, 676, 56));
    Lbl_Message->setFont(PoliceAfficheur());
    Lbl_Message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Lbl_Message->setMargin(0);
    Lbl_Message->setIndent(0);

    ShpCadreAv = Forme(this, "ShpCadreAv", kBleu, true);
    ShpCadreSep = Forme(this, "ShpCadreSep", kOrange, true);
    ShpCadreAp = Forme(this, "ShpCadreAp", kJaune, true);
    ShpVertAv = Forme(this, "ShpVertAv", kBleu, false);
    ShpHorAv = Forme(this, "ShpHorAv", kBleu, false);
    ShpVertAv2 = Forme(this, "ShpVertAv2", kBleu, false);
    ShpVertSep = Forme(this, "ShpVertSep", kOrange, false);
    ShpHorSep = Forme(this, "ShpHorSep", kOrange, false);
    ShpVertSep2 = Forme(this, "ShpVertSep2", kOrange, false);
    ShpVertAp = Forme(this, "ShpVertAp", kJaune, false);
    ShpHorAp = Forme(this, "ShpHorAp", kJaune, false);
    ShpVertAp2 = Forme(this, "ShpVertAp2", kJaune, false);
    // The drops hang from y 65 under the edits at x 454, 494 and 539. These are the x values
    // EditChange joins each frame's leaders to, and PlaceLeaders later resets the before and after
    // drops.
    ShpVertAv2->setGeometry(454, 65, 2, 35);
    ShpVertSep2->setGeometry(494, 65, 2, 44);
    ShpVertAp2->setGeometry(539, 65, 2, 59);

    // Hidden until MajApercu finds the preview too long; the timer then toggles it.
    LblMsgNonConforme = Libelle(this, "LblMsgNonConforme", QRect(560, 215, 156, 40));
    LblMsgNonConforme->setFont(georgia);
    LblMsgNonConforme->setAlignment(Qt::AlignCenter);
    QPalette rouge = LblMsgNonConforme->palette();
    rouge.setColor(QPalette::WindowText, Qt::red);
    LblMsgNonConforme->setPalette(rouge);
    LblMsgNonConforme->hide();

    GrpLegende = new QGroupBox(this);
    GrpLegende->setObjectName(QStringLiteral("GrpLegende"));
    GrpLegende->setGeometry(5, 210, 551, 96);
    GrpLegende->setAutoFillBackground(true);
    QPalette info = GrpLegende->palette();
    info.setColor(QPalette::Window, QColor(255, 255, 225));
    GrpLegende->setPalette(info);
    // InitAffichage finds these labels by these object names, so the two lists must stay in step.
    const char* tetes[4] = {"LblLegendePos", "LblLegendeNbAvant", "LblLegendeNbApres", "LblLegendeSeparateur"};
    const char* textes[4] = {"TxtPos", "TxtNbAvant", "TxtNbApres", "TxtSeparateur"};
    for (int i = 0; i < 4; ++i) {
        QLabel* t = Libelle(GrpLegende, tetes[i], QRect(8, 18 + 18 * i, 62, 16));
        QFont f = t->font();
        f.setBold(true);
        f.setUnderline(true);
        t->setFont(f);
        QPalette v = t->palette();
        v.setColor(QPalette::WindowText, QColor(0, 128, 0));
        t->setPalette(v);
        Libelle(GrpLegende, textes[i], QRect(72, 18 + 18 * i, 475, 16));
    }

    auto bouton = [this](const char* nom, int x) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nom));
        b->setGeometry(x, 258, 60, 48);
        b->setAutoRaise(true);
        b->setIconSize(QSize(32, 32));
        return b;
    };
    BtnOk = bouton("BtnOk", 585);
    BtnCancel = bouton("BtnCancel", 650);

    // 300 ms per blink step, started and stopped only by MajApercu.
    TimerClignote = new QTimer(this);
    TimerClignote->setObjectName(QStringLiteral("TimerClignote"));
    TimerClignote->setInterval(300);

    connect(TimerClignote, &QTimer::timeout, this, &TDlg_ConfigVarMess::TimerClignoteTimer);
    connect(BtnOk, &QToolButton::clicked, this, &TDlg_ConfigVarMess::BtnOkClick);
    connect(BtnCancel, &QToolButton::clicked, this, &TDlg_ConfigVarMess::BtnCancelClick);
    // All four edits, the separator included, redraw the preview on every change.
    for (QLineEdit* e : {EditPos, EditNbAvant, EditSeparateur, EditNbApres})
        connect(e, &QLineEdit::textChanged, this, &TDlg_ConfigVarMess::EditChange);
}

// Fills rows 0 to 11 of a 31-row table. InitAffichage reads them by these indices, and row 11's
// line break splits the warning over two lines.
void TDlg_ConfigVarMess::ChargeLibelles()
{
    const char* const lignes[12] = {
        "QTR 2009 - Configuration avancée du message",
        "Indiquer les paramètres de la variable :",
        "Pos.",
        "Nb. Av.",
        "Nb. Ap.",
        "Sép.",
        "Légende ",
        "Position (dans le message) à laquelle la variable est insérée.",
        "Nombre de caractère(s) affiché(s) avant le caractère de séparation.",
        "Nombre de caractère(s) affiché(s) après le caractère de séparation.",
        "Caractère qui sépare la partie entière de la partie décimale de la variable.",
        "Message\nTROP LONG",
    };
    Textes.Resize(31);
    for (int r = 0; r < 12; ++r)
        Textes.Set(r, QString::fromUtf8(lignes[r]));
}

void TDlg_ConfigVarMess::InitAffichage()
{
    auto t = [this](int r) { return Textes.Get(r, langue_); };
    setWindowTitle(t(0));
    LblParam->setText(t(1));
    LblPos->setText(t(2));
    LblNbAvant->setText(t(3));
    LblNbApres->setText(t(4));
    LblSeparateur->setText(t(5));
    GrpLegende->setTitle(t(6));
    const char* tetes[4] = {"LblLegendePos", "LblLegendeNbAvant", "LblLegendeNbApres", "LblLegendeSeparateur"};
    const char* textes[4] = {"TxtPos", "TxtNbAvant", "TxtNbApres", "TxtSeparateur"};
    // Legend headings reuse the column header texts (rows 2 to 5) followed by " :", in the
    // legend's order Pos, Nb Av, Nb Ap, Sep. The descriptions are rows 7 to 10 in the same order.
    const int lignesTete[4] = {2, 3, 4, 5};
    for (int i = 0; i < 4; ++i) {
        GrpLegende->findChild<QLabel*>(QLatin1String(tetes[i]))->setText(t(lignesTete[i]) + QStringLiteral(" :"));
        GrpLegende->findChild<QLabel*>(QLatin1String(textes[i]))->setText(t(7 + i));
    }
    LblMsgNonConforme->setText(t(11));
}

void TDlg_ConfigVarMess::InitFenetre(int langue, const QString& message, TSequenceBoucle* sequences, int numero)
{
    sequences_ = sequences;
    // The index is clamped to 0..4, so sequences must hold at least five entries when given.
    numero_ = std::clamp(numero, 0, 4);
    // Labels must be loaded and the language set before InitAffichage reads them.
    ChargeLibelles();
    langue_ = TextTable::ClampLanguage(langue);
    InitAffichage();
    const QPixmap ok = LoadProgramPicture("Images\\Icons\\Ok.bmp");
    if (!ok.isNull())
        BtnOk->setIcon(QIcon(ok));
    const QPixmap annule = LoadProgramPicture("Images\\Icons\\Cancel.bmp");
    if (!annule.isNull())
        BtnCancel->setIcon(QIcon(annule));
    // Without sequences no preview is drawn, and OK writes nothing.
    if (sequences_ == nullptr)
        return;
    const TSequenceBoucle& s = sequences_[numero_];
    // NbCarAff counts all digits, so the digits before the separator are the total minus those
    // after: NbCarAff 5 with NbCarApSep 2 shows 3 before.
    AfficheParametres(message, s.PositionVarIns, int(s.NbCarAff) - int(s.NbCarApSep), s.Separateur, s.NbCarApSep);
}

// Message and PosMax are set before the edits. This matters because each setText runs EditChange,
// which clamps against PosMax and draws from TexteMessage.
void TDlg_ConfigVarMess::AfficheParametres(const QString& message, int position, int avant, const QString& separateur,
                                           int apres)
{
    TexteMessage = message;
    // One past the last character is the highest start position, capped at 255 to fit unsigned
    // char: a 16-character message gives 17.
    PosMax = static_cast<unsigned char>(std::min<qsizetype>(message.size() + 1, 255));
    // Draws the preview from the raw values first; the edits' handlers then redraw it with clamped
    // values.
    MajApercu(position, avant, separateur, apres);
    EditPos->setText(QString::number(position));
    EditNbAvant->setText(QString::number(avant));
    // Only the first separator character is kept.
    SetTextKept(EditSeparateur, separateur.left(1));
    EditNbApres->setText(QString::number(apres));
}

// Redraws frames, leaders and preview from the four edits. Blank or non-numeric fields end it
// without redrawing; EditNbExit refills blanks on focus loss.
void TDlg_ConfigVarMess::EditChange()
{
    if (EditNbAvant->text().isEmpty() || EditNbApres->text().isEmpty() || EditPos->text().isEmpty())
        return;
    bool ok1 = false, ok2 = false, ok3 = false;
    const int position = EditPos->text().toInt(&ok1);
    const int avant = EditNbAvant->text().toInt(&ok2);
    const int apres = EditNbApres->text().toInt(&ok3);
    if (!ok1 || !ok2 || !ok3)
        return;
    // A corrected value rewrites its edit, which runs this handler again with it.
    if (position < 1) {
        EditPos->setText(QStringLiteral("1"));
        return;
    }
    // Clamps run in the order position, avant, apres, one per run, so one user change may return
    // and re-enter several times before anything is drawn.
    if (position > PosMax) {
        EditPos->setText(QString::number(PosMax));
        return;
    }
    if (avant < 1 || avant > 24) {
        EditNbAvant->setText(QString::number(std::clamp(avant, 1, 24)));
        return;
    }
    // apres has no lower clamp here; zero means no separator part.
    if (apres > 24) {
        EditNbApres->setText(QStringLiteral("24"));
        return;
    }

    // Frames follow the 27-pixel character pitch. Position 3 with avant 2 gives left 69 and width
    // 56, so the centre is 97, which is left of 454 and takes the upper lane.
    const int gaucheAv = 27 * position - 12;
    const int largeurAv = 27 * avant + 2;
    ShpCadreAv->setGeometry(gaucheAv, 144, largeurAv, 42);
    const int centreAv = gaucheAv + largeurAv / 2;
    PlaceLeaders(ShpVertAv, ShpHorAv, ShpVertAv2, centreAv, 454, centreAv > 454);

    QString separateur = EditSeparateur->text();
    int apresVu = apres;
    TShape* cotes[6] = {ShpVertSep, ShpHorSep, ShpVertSep2, ShpVertAp, ShpHorAp, ShpVertAp2};
    // An empty separator or zero apres hides the separator and after parts and previews the value
    // with neither.
    if (separateur.isEmpty() || apres == 0) {
        ShpCadreSep->hide();
        ShpCadreAp->hide();
        for (TShape* s : cotes)
            s->hide();
        separateur.clear();
        apresVu = 0;
    } else {
        // The separator frame is one character wide, right after the before frame. In the example
        // above it starts at 125 with centre 138, and apres 1 puts the after frame at 152, width
        // 29, centre 166.
        const int gaucheSep = gaucheAv + largeurAv;
        ShpCadreSep->setGeometry(gaucheSep, 144, 27, 42);
        const int centreSep = gaucheSep + 27 / 2;
        // The separator's leaders keep one lane of their own, between the other two.
        ShpVertSep->setGeometry(centreSep, 108, 2, 38);
        ShpHorSep->setGeometry(std::min(centreSep, 494), 108, std::abs(494 - centreSep) + 1, 2);
        ShpVertSep2->setGeometry(494, 65, 2, 44);
        const int gaucheAp = gaucheSep + 27;
        const int largeurAp = 27 * apres + 2;
        ShpCadreAp->setGeometry(gaucheAp, 144, largeurAp, 42);
        const int centreAp = gaucheAp + largeurAp / 2;
        PlaceLeaders(ShpVertAp, ShpHorAp, ShpVertAp2, centreAp, 539, centreAp < 539);
        ShpCadreSep->show();
        ShpCadreAp->show();
        for (TShape* s : cotes)
            s->show();
    }
    // Leaders were created after the frames and so stack above them; raising puts the frames back
    // on top.
    for (TShape* s : {ShpCadreAv, ShpCadreSep, ShpCadreAp})
        s->raise();
    // The preview uses the separator and apres as shown, both cleared when the separator part is
    // hidden.
    MajApercu(position, avant, separateur, apresVu);
}

// haut selects the lower lane. The before frame uses it when its centre is right of 454, and the
// after frame when its centre is left of 539, while the separator keeps y 108.
void TDlg_ConfigVarMess::PlaceLeaders(TShape* vert, TShape* hor, TShape* vert2, int centre, int xFixe, bool haut)
{
    // Upper lane: y 96, reaching the frame 50 below; lower lane: y 120.
    const int y = haut ? 120 : 96;
    // The vertical runs from the lane down to y 146, just inside the frame top at 144. The fixed
    // drop runs from 65 down to the same lane (65 + 35 = 100, 65 + 59 = 124).
    vert->setGeometry(centre, y, 2, haut ? 26 : 50);
    vert2->setGeometry(xFixe, 65, 2, haut ? 59 : 35);
    // Drawn from whichever end lies left, so a centre past the fixed line still joins it.
    hor->setGeometry(std::min(centre, xFixe), y, std::abs(xFixe - centre) + 1, 2);
}

// Too long means the preview has more characters than the message, which happens when the value
// runs past its end.
void TDlg_ConfigVarMess::MajApercu(int position, int avant, const QString& separateur, int apres)
{
    const QString apercu = ApercuValeur(TexteMessage, position, avant, separateur, apres);
    Lbl_Message->setText(apercu);
    if (apercu.size() > TexteMessage.size()) {
        // Starting only when idle keeps the blink rhythm steady while the user keeps typing.
        if (!TimerClignote->isActive())
            TimerClignote->start();
        BtnOk->setEnabled(false);
    } else {
        // Stopping may leave the warning visible, so it is hidden explicitly.
        TimerClignote->stop();
        LblMsgNonConforme->hide();
        BtnOk->setEnabled(true);
    }
}

// Each tick flips the warning's visibility.
void TDlg_ConfigVarMess::TimerClignoteTimer() { LblMsgNonConforme->setVisible(LblMsgNonConforme->isHidden()); }

// Blank fields become position 1, one digit before and none after. Each setText runs EditChange
// with the new value.
void TDlg_ConfigVarMess::EditNbExit()
{
    if (EditPos->text().isEmpty())
        EditPos->setText(QStringLiteral("1"));
    if (EditNbAvant->text().isEmpty())
        EditNbAvant->setText(QStringLiteral("1"));
    if (EditNbApres->text().isEmpty())
        EditNbApres->setText(QStringLiteral("0"));
}

bool TDlg_ConfigVarMess::eventFilter(QObject* watched, QEvent* event)
{
    // Focus loss on a numeric edit refills its blanks; the event is passed on, not consumed.
    if (event->type() == QEvent::FocusOut && (watched == EditPos || watched == EditNbAvant || watched == EditNbApres))
        EditNbExit();
    return QDialog::eventFilter(watched, event);
}

// Writes the edits to the slot only when its Module_ID or Position_ID differs from 255, the
// default of both in TSequenceBoucle. Otherwise the dialog just closes as accepted.
void TDlg_ConfigVarMess::BtnOkClick()
{
    if (sequences_ != nullptr) {
        TSequenceBoucle& s = sequences_[numero_];
        if (s.Module_ID != 255 || s.Position_ID != 255) {
            bool ok1 = false, ok2 = false, ok3 = false;
            const int apres = EditNbApres->text().toInt(&ok1);
            const int avant = EditNbAvant->text().toInt(&ok2);
            const int position = EditPos->text().toInt(&ok3);
            // An empty number field cannot be stored: the dialog stays open, nothing written.
            if (!ok1 || !ok2 || !ok3)
                return;
            const QString separateur = EditSeparateur->text();
            if (separateur.isEmpty()) {
                // No separator means no digits after it, as the preview shows.
                s.NbCarApSep = 0;
                // NbCarAff stores before plus after digits, the inverse of InitFenetre's
                // subtraction: avant 3 and apres 2 store 5.
                s.NbCarAff = static_cast<unsigned char>(avant);
                // A single space is the struct's default separator.
                s.Separateur = QStringLiteral(" ");
            } else {
                s.NbCarApSep = static_cast<unsigned char>(apres);
                s.NbCarAff = static_cast<unsigned char>(avant + apres);
                s.Separateur = separateur;
            }
            s.PositionVarIns = static_cast<unsigned char>(position);
        }
    }
    accept();
}

void TDlg_ConfigVarMess::BtnCancelClick() { reject(); }
