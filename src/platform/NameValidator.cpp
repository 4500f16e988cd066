#include "NameValidator.h"

#include <QLineEdit>
#include <QPointer>

NameValidator::NameValidator(Rule rule, int maxLength, QObject* parent)
    : QValidator(parent), rule_(rule), maxLength_(maxLength)
{
    // Text set by code is kept whole: the box's text as it stands is accepted (Qt judges it
    // again on Enter and when the box loses the focus), and a text longer than the limit
    // only refuses edits that lengthen it, so the user can still shorten it.
    if (auto* edit = qobject_cast<QLineEdit*>(parent)) {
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
    QString kept;
    kept.reserve(input.size());
    int newPos = pos;
    for (int i = 0; i < input.size(); ++i) {
        if (IsAllowed(rule_, input[i]))
            kept.append(input[i]);
        else if (i < pos)
            --newPos;
    }
    const bool anyRefused = kept.size() != input.size();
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
