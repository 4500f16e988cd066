// A window's texts: rows of five language columns (0 French, 1 English, 2 German,
// 3 Italian, 4 Spanish), read at row * 5 + language with the language clamped to 0..4.
#pragma once

#include <QString>
#include <QStringList>

class TextTable {
public:
    static constexpr int kLanguages = 5;

    explicit TextTable(int rows = 0) { Resize(rows); }

    // Empties every text and sets the row count.
    void Resize(int rows)
    {
        texts_ = QStringList();
        for (int i = 0; i < rows * kLanguages; ++i)
            texts_.append(QString());
    }
    int Rows() const { return static_cast<int>(texts_.size()) / kLanguages; }

    // The same text in the five columns.
    void Set(int row, const QString& text)
    {
        for (int l = 0; l < kLanguages; ++l)
            Set(row, l, text);
    }
    void Set(int row, int language, const QString& text)
    {
        if (row >= 0 && row < Rows() && language >= 0 && language < kLanguages)
            texts_[row * kLanguages + language] = text;
    }

    // Empty for a row outside the table.
    QString Get(int row, int language) const
    {
        if (row < 0 || row >= Rows())
            return QString();
        return texts_[row * kLanguages + ClampLanguage(language)];
    }

    static int ClampLanguage(int language) { return (language >= 0 && language < kLanguages) ? language : 0; }

private:
    QStringList texts_;
};
