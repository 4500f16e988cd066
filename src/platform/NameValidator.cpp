#include "NameValidator.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

NameValidator::NameValidator(Rule rule, int maxLength, QObject* parent)
    : QValidator(parent), rule_(rule), maxLength_(maxLength)
{
    // Text set by code is kept whole: the box's text as it stands is accepted (Qt judges it
    // again on Enter and when the box loses the focus), and a text longer than the limit
    // only refuses edits that lengthen it, so the user can still shorten it.
    if (auto* edit = qobject_cast<QLineEdit*>(parent)) {
        edit_ = edit;
        current_ = edit->text();
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { current_ = text; });
    }
}

bool NameValidator::IsAllowed(Rule rule, QChar c)
{
    const char16_t u = c.unicode();
    switch (rule) {
    case Rule::NameChars:
        return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || u == u'_';
    case Rule::FileNameChars:
        if (u < 32 || u == 127)
            return false;
        return QStringView(u"/\\:*?\"<>|").indexOf(c) < 0;
    case Rule::AliasChars:
        return u >= 0x20 && u <= 0x7E;
    case Rule::PanelChars:
        return u >= 0x20 && u <= 0x7D && u != u'\\';
    case Rule::Digits:
        return u >= u'0' && u <= u'9';
    }
    return false;
}

QString NameValidator::Filtered(Rule rule, const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (IsAllowed(rule, c))
            out.append(c);
    return out;
}

QValidator::State NameValidator::validate(QString& input, int& pos) const
{
    if (!current_.isNull() && input == current_)
        return Acceptable;
    // An undo or a redo gives back a text the box held, stored characters included: it is
    // taken whole. Refused, it would still show, and the box would from then on take every
    // edit, judged or not (Qt takes back a refused edit only when the text before it was
    // accepted). The box has a step to redo only then: a typed or pasted edit drops those
    // steps before it is judged.
    if (edit_ != nullptr && edit_->isRedoAvailable())
        return Acceptable;
    // Only what this edit brings in is judged: the text on either side of it was in the box
    // already (accepted when typed, or read from a file and kept as stored), so deleting a
    // character next to a stored accent keeps the accent.
    qsizetype debut = 0;
    qsizetype fin = input.size();
    if (!current_.isNull()) {
        // The cursor stands after what was typed or pasted; when the text after it is the old
        // text's end, the change lies before it. Otherwise (undo, text set by code) the change
        // is what differs between the old text and the new one.
        qsizetype finAncien = current_.size();
        const qsizetype apres = input.size() - pos;
        if (pos >= 0 && apres >= 0 && apres <= current_.size()
            && QStringView(input).mid(pos) == QStringView(current_).right(apres)) {
            fin = pos;
            finAncien = current_.size() - apres;
        } else {
            while (fin > 0 && finAncien > 0 && input[fin - 1] == current_[finAncien - 1]) {
                --fin;
                --finAncien;
            }
        }
        while (debut < fin && debut < finAncien && input[debut] == current_[debut])
            ++debut;
    }
    QString kept = input.left(debut);
    kept.reserve(input.size());
    int newPos = pos;
    for (auto i = debut; i < fin; ++i) {
        if (IsAllowed(rule_, input[i]))
            kept.append(input[i]);
        else if (i < pos)
            --newPos;
    }
    kept.append(QStringView(input).mid(fin));
    const bool anyRefused = kept.size() != input.size();
    if (anyRefused && kept.size() - debut == input.size() - fin) {
        // Nothing brought in was accepted: the key or the paste is ignored as a whole, and a
        // selection it would have replaced stays.
        emit refused();
        return Invalid;
    }
    if (maxLength_ > 0 && kept.size() > maxLength_ && kept.size() > current_.size())
        return Invalid; // the edit is undone, as a full box refuses a key
    if (anyRefused) {
        input = kept;
        pos = qBound(0, newPos, static_cast<int>(kept.size()));
        emit refused();
    }
    return Acceptable;
}

void SetTextKept(QLineEdit* edit, const QString& text)
{
    QPointer<const QValidator> v = edit->validator();
    edit->setValidator(nullptr);
    edit->setText(text);
    edit->setValidator(v.data());
}

void SetTextLoaded(QLineEdit* edit, const QString& text)
{
    SetTextKept(edit, text);
    edit->setCursorPosition(0);
}

void SetNameOffered(QLineEdit* edit, const QString& text)
{
    SetTextLoaded(edit, text);
    if (edit->window()->focusWidget() != edit)
        return;
    // Selected from its end back to its start: the cursor stands at the start.
    const auto n = static_cast<int>(edit->text().size());
    edit->setSelection(n, -n);
}

void SetPathLoaded(QLineEdit* edit, const QString& path)
{
    SetTextKept(edit, path);
    edit->end(false);
}
