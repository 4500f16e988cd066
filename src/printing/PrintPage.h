// A printed page described in millimetres from the sheet's top-left corner: labels, memos,
// pictures, lines and the printing-date field, each found again by its name. A page is
// filled by its builder, completed by its before-print handler and printed as one job.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;

enum class TElementKind { Label, Memo, Picture, Line, PrintDate };

struct TPrintFont {
    QString family = QStringLiteral("Arial");
    double points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct TPrintElement {
    TElementKind kind = TElementKind::Label;
    QString name;
    // Millimetres. A label or memo of width 0 grows with its text; its height follows its font.
    QRectF box;
    TPrintFont font;
    QColor colour = Qt::black;   // text, or the pen of a line
    Qt::Alignment align = Qt::AlignLeft;
    bool enabled = true;         // a disabled element is not printed
    bool opaque = true;          // labels and memos paint a white background under their text
    QString text;                // label caption
    QStringList lines;           // memo lines
    QImage picture;
    bool stretch = false;        // a picture fills its box; otherwise shown at its own size, clipped
    double penWidth = 0.3;       // lines, millimetres
    bool penVisible = true;

    void Clear()
    {
        text.clear();
        lines.clear();
        picture = QImage();
    }
};

class TPrintPage {
public:
    explicit TPrintPage(QString name) : name_(std::move(name)) {}

    const QString& Name() const { return name_; }
    // The report title, which names the print job.
    QString title;
    // Runs while the page prints, before it is drawn.
    std::function<void()> beforePrint;
    // Paper settings the page asks of the printer; the module pages leave them to it.
    bool asksColourOneSided = false;

    TPrintElement& Add(TElementKind kind, const QString& name, QRectF box);
    // The element of that name; null when the page has none.
    TPrintElement* Find(const QString& name);
    const TPrintElement* Find(const QString& name) const;
    // Same, for names the layout is known to hold: a missing one is a programming error.
    TPrintElement& operator[](const QString& name);

    const std::vector<std::unique_ptr<TPrintElement>>& Elements() const { return elements_; }

    // Draws the page on a painter whose device measures `dotsPerMm` in both directions.
    void Render(QPainter& painter, double dotsPerMm) const;

private:
    QString name_;
    std::vector<std::unique_ptr<TPrintElement>> elements_;
};

// Size in millimetres of a picture shown at its own size: one pixel per dot of a 96 dots
// per inch screen, whatever resolution the file records (the key pictograms are drawn
// for it).
QSizeF PictureSizeMm(const QImage& picture);
