/*
 * Draws a page's named elements, placed in millimetres, onto a painter in the order they were
 * added, so later elements cover earlier ones. Fonts are bound to the painter's device, and
 * pictures that do not stretch keep the size they have on a 96 dots per inch screen.
 */
#include "PrintPage.h"

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPen>

#include <stdexcept>

namespace {

QFont FontFor(const TPrintFont& f, QPaintDevice* device)
{
    QFont font(f.family);
    font.setPointSizeF(f.points);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    // No ligatures: a printed "ff" stays two letters, for readers and for text extraction.
    font.setStyleStrategy(QFont::PreferNoShaping);
    // Binding the font to the device makes its metrics follow the printer's resolution rather than
    // the screen's.
    return QFont(font, device);
}

} // namespace

QSizeF PictureSizeMm(const QImage& picture)
{
    if (picture.isNull())
        return {};
    // 96 / 25.4 ≈ 3.78 dots per millimetre, so a 96-pixel-wide picture measures 25.4 mm.
    const double dotsPerMm = 96.0 / 25.4;
    return QSizeF(picture.width() / dotsPerMm, picture.height() / dotsPerMm);
}

TPrintElement& TPrintPage::Add(TElementKind kind, const QString& name, QRectF box)
{
    // Each element lives behind its own pointer, so the reference returned stays valid as later
    // Adds grow the vector.
    auto e = std::make_unique<TPrintElement>();
    e->kind = kind;
    e->name = name;
    e->box = box;
    elements_.push_back(std::move(e));
    return *elements_.back();
}

TPrintElement* TPrintPage::Find(const QString& name)
{
    // Linear search; with duplicate names the first one added wins.
    for (auto& e : elements_)
        if (e->name == name)
            return e.get();
    return nullptr;
}

const TPrintElement* TPrintPage::Find(const QString& name) const
{
    return const_cast<TPrintPage*>(this)->Find(name);
}

TPrintElement& TPrintPage::operator[](const QString& name)
{
    if (TPrintElement* e = Find(name))
        return *e;
    throw std::logic_error("page " + name_.toStdString() + " has no element " + name.toStdString());
}

void TPrintPage::Render(QPainter& painter, double dotsPerMm) const
{
    auto dots = [dotsPerMm](const QRectF& mm) {
        return QRectF(mm.x() * dotsPerMm, mm.y() * dotsPerMm, mm.width() * dotsPerMm, mm.height() * dotsPerMm);
    };

    for (const auto& p : elements_) {
        const TPrintElement& e = *p;
        if (!e.enabled)
            continue;
        // Saving and restoring around each element keeps one element's clip, pen and font from
        // reaching the next.
        painter.save();
        switch (e.kind) {
        case TElementKind::Picture: {
            if (e.picture.isNull())
                break;
            const QRectF zone = dots(e.box);
            if (e.stretch) {
                painter.drawImage(zone, e.picture);
            } else {
                const QSizeF mm = PictureSizeMm(e.picture);
                // Drawn at its own size from the box's top-left corner; the clip cuts whatever
                // lies outside the box.
                painter.setClipRect(zone);
                painter.drawImage(dots(QRectF(e.box.topLeft(), mm)), e.picture);
            }
            break;
        }
        case TElementKind::Line: {
            if (!e.penVisible)
                break;
            QPen pen(e.colour);
            pen.setWidthF(e.penWidth * dotsPerMm);
            painter.setPen(pen);
            const QRectF r = dots(e.box);
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        }
        case TElementKind::Label:
        case TElementKind::PrintDate:
        case TElementKind::Memo: {
            QStringList lignes;
            if (e.kind == TElementKind::Memo)
                lignes = e.lines;
            else if (e.kind == TElementKind::PrintDate)
                lignes << QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
            else
                lignes << e.text;
            const QFont font = FontFor(e.font, painter.device());
            painter.setFont(font);
            const QFontMetricsF fm(font, painter.device());
            double largeur = e.box.width() * dotsPerMm;
            // A zero width becomes the widest line's advance, so the box fits its text.
            if (largeur <= 0)
                for (const QString& l : lignes)
                    largeur = std::max(largeur, fm.horizontalAdvance(l));
            // Height is at least one line spacing per line, whatever the box's own height.
            const double hauteur = std::max(e.box.height() * dotsPerMm, fm.lineSpacing() * lignes.size());
            const QRectF zone(e.box.x() * dotsPerMm, e.box.y() * dotsPerMm, largeur, hauteur);
            // A label holding only an empty caption skips the white fill, leaving what lies under
            // it visible.
            if (e.opaque && !(lignes.size() == 1 && lignes.front().isEmpty()))
                painter.fillRect(zone, Qt::white);
            painter.setPen(e.colour);
            double y = zone.top();
            for (const QString& l : lignes) {
                // Each line gets its own single-line band one line spacing high, aligned as the
                // element asks and to the band's top.
                painter.drawText(QRectF(zone.left(), y, largeur, fm.lineSpacing()),
                                 int(e.align | Qt::AlignTop) | Qt::TextSingleLine, l);
                y += fm.lineSpacing();
            }
            break;
        }
        }
        painter.restore();
    }
}
