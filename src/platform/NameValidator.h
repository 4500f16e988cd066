// Validators for names typed by the user. They judge what each edit brings in, typed or
// pasted alike, so a paste cannot bring in what a key press cannot: refused characters are
// taken out (and `refused` is emitted, for windows that show a hint), and an edit that would
// pass the maximum length is undone. Text set by code through SetTextKept is kept whole, and
// later edits leave its characters alone; an undo or a redo gives back the text as it was.
#pragma once

#include <QPointer>
#include <QValidator>

class QLineEdit;

class NameValidator : public QValidator {
    Q_OBJECT
public:
    enum class Rule {
        // "A" to "Z", "a" to "z", "0" to "9" and "_": configuration, module, sequence and
        // message names.
        NameChars,
        // Anything a file name may hold: refuses / \ : * ? " < > | and control characters.
        FileNameChars,
        // The characters 0x20 to 0x7E: the aliases of inputs, outputs, keys and lamps,
        // which the devices store one byte per character.
        AliasChars,
        // The characters 0x20 to 0x7D without the backslash: what the message panel can
        // show (its texts and its user code).
        PanelChars,
        // "0" to "9": small numbers typed in full.
        Digits,
    };

    // maxLength 0 or less: no length limit.
    explicit NameValidator(Rule rule, int maxLength = 0, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

    Rule GetRule() const { return rule_; }
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength) { maxLength_ = maxLength; }

    static bool IsAllowed(Rule rule, QChar c);
    // The text without its refused characters.
    static QString Filtered(Rule rule, const QString& text);

signals:
    // A character was refused (typed or pasted).
    void refused() const;

private:
    Rule rule_;
    int maxLength_;
    // The edit box the validator belongs to, when it is its parent, and its text.
    QPointer<QLineEdit> edit_;
    QString current_;
};

// Sets an edit box's text without passing it through the box's validator (a name read
// from a file is shown as stored); later edits are judged on what they bring in.
void SetTextKept(QLineEdit* edit, const QString& text);

// Fills an edit box with the text a load brings: kept whole, as SetTextKept keeps it, and
// shown from its first character. Qt leaves the cursor after a text set by code, so a text
// wider than its box would show only its end. The box's change handler runs, as for any
// text set by code.
void SetTextLoaded(QLineEdit* edit, const QString& text);

// Fills a name box the user may keep or replace, as SetTextLoaded fills it. When the box
// holds its window's focus (set before the window opens, or kept while it is open), the
// name is selected as a desktop rename box selects it: typing replaces it, End goes to its
// end and Home to its start; the cursor stays before the first character, so a name wider
// than the box still shows its start. Selected, the name also stays as it is when the
// dialog gives the box the focus on opening, where Qt would select it with the cursor at
// its end.
void SetNameOffered(QLineEdit* edit, const QString& text);

// Fills a box showing a folder or file path, kept whole, with the cursor after its last
// character: a path wider than its box shows its end, the folder or file it names.
void SetPathLoaded(QLineEdit* edit, const QString& path);
