/*
 * Turns a line-based table, compiled in from PrintSlots.inc, into page layouts: a "page" line
 * opens a page and every later line adds labels, pictures, lines or dimension captions to the last
 * page opened. A malformed line throws std::logic_error naming its line, and PrintLayout parses
 * the table once for every caller.
 */
#include "PrintLayout.h"

#include <QStringList>

#include <stdexcept>

namespace {

const char* const kTable =
#include "PrintSlots.inc"
    ;

// Colour is set to black first, so only "hidden" changes it: white text, unseen on the white page.
TPrintFont FontToken(const QString& t, QColor& colour)
{
    colour = Qt::black;
    if (t == QStringLiteral("a10"))
        return TPrintFont{QStringLiteral("Arial"), 10};
    if (t == QStringLiteral("a8"))
        return TPrintFont{QStringLiteral("Arial"), 8};
    if (t == QStringLiteral("a6"))
        return TPrintFont{QStringLiteral("Arial"), 6};
    if (t == QStringLiteral("a10i"))
        return TPrintFont{QStringLiteral("Arial"), 10, false, true};
    if (t == QStringLiteral("g12") || t == QStringLiteral("hidden")) {
        if (t == QStringLiteral("hidden"))
            colour = Qt::white;
        return TPrintFont{QStringLiteral("Georgia"), 12, true, true};
    }
    throw std::logic_error("unknown font " + t.toStdString());
}

} // namespace

std::vector<TPageLayout> ParsePrintLayout(const QString& table)
{
    std::vector<TPageLayout> pages;
    // Counts every physical line, blank and comment lines included, so error messages point at the
    // table's own line.
    int numero = 0;
    // Numbers dimension captions across the whole table, not per page: the third dim line anywhere
    // becomes Lbl_Cote3.
    int cotes = 0;
    for (const QString& brute : table.split(QLatin1Char('\n'))) {
        ++numero;
        const QString ligne = brute.trimmed();
        if (ligne.isEmpty() || ligne.startsWith(QLatin1Char('#')))
            continue;
        // Fields are split on spaces with empty parts dropped, so a run of spaces separates like
        // one and a field cannot hold a space.
        const QStringList m = ligne.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        auto fail = [&](const char* why) {
            return std::logic_error("page layout line " + std::to_string(numero) + ": " + why);
        };
        // Reads field i as a number; a missing or unparsable field is an error, never a zero.
        auto num = [&](int i) {
            if (i >= m.size())
                throw fail("missing value");
            bool ok = false;
            const double v = m[i].toDouble(&ok);
            if (!ok)
                throw fail("not a number");
            return v;
        };
        // Field i must be "own" or "fill"; "fill" gives true, the stretch flag of a picture that
        // fills its box.
        auto mode = [&](int i) {
            if (i >= m.size() || (m[i] != QStringLiteral("own") && m[i] != QStringLiteral("fill")))
                throw fail("own or fill expected");
            return m[i] == QStringLiteral("fill");
        };
        const QString& d = m[0];
        if (d == QStringLiteral("page")) {
            if (m.size() != 9)
                throw fail("page KEY FILE PICTURE X Y W H MODE");
            TPageLayout p;
            p.cle = m[1];
            p.dessin = m[2];
            p.image = m[3];
            p.zone = QRectF(num(4), num(5), num(6), num(7));
            p.etire = mode(8);
            pages.push_back(p);
            continue;
        }
        // Every directive but page belongs to the last page opened, so the table must start with a
        // page line.
        if (pages.empty())
            throw fail("no page yet");
        TPageLayout& p = pages.back();
        auto label = [&](const QString& nom, double x, double y, const QString& font) {
            TSlotLayout s;
            s.nom = nom;
            s.box = QRectF(x, y, 0, 0);
            s.font = FontToken(font, s.colour);
            p.elements.push_back(s);
        };
        if (d == QStringLiteral("body")) {
            continue; // the drawing's own business
        } else if (d == QStringLiteral("col") || d == QStringLiteral("row")) {
            const double x = num(1), y = num(2), pas = num(3);
            // Names start at field 5 and step by pas down a col or across a row; a "-" keeps its
            // step but adds nothing, so "col 10 20 5 a8 A - B" puts A at y 20 and B at y 30.
            for (int i = 5; i < m.size(); ++i)
                if (m[i] != QStringLiteral("-"))
                    d == QStringLiteral("col") ? label(m[i], x, y + (i - 5) * pas, m[4])
                                               : label(m[i], x + (i - 5) * pas, y, m[4]);
        } else if (d == QStringLiteral("lbl")) {
            if (m.size() != 5)
                throw fail("lbl X Y FONT NAME");
            label(m[4], num(1), num(2), m[3]);
        } else if (d == QStringLiteral("keys")) {
            if (m.size() != 14)
                throw fail("keys FIRST X0 Y0 DX DY COLS N W H MODE CAPTION FONT SHAPE");
            // Keys are numbered from FIRST; key i sits at column i % COLS and row i / COLS, so
            // with FIRST 1 and COLS 4 the sixth key (i 5) is key 6 at x0 + dx, y0 + dy.
            const int premier = int(num(1)), colonnes = int(num(6)), nombre = int(num(7));
            const double x0 = num(2), y0 = num(3), dx = num(4), dy = num(5), l = num(8), h = num(9);
            const bool etire = mode(10);
            for (int i = 0; i < nombre; ++i) {
                const int k = premier + i;
                const double x = x0 + (i % colonnes) * dx, y = y0 + (i / colonnes) * dy;
                TSlotLayout img;
                img.kind = TElementKind::Picture;
                img.nom = QStringLiteral("Img_T%1_%2").arg(k).arg(p.cle);
                img.box = QRectF(x, y, l, h);
                img.stretch = etire;
                p.elements.push_back(img);
                // A caption field of "-" gives the key a picture only; otherwise that field is the
                // caption's offset below the key's top.
                if (m[11] != QStringLiteral("-")) {
                    TSlotLayout cap;
                    cap.nom = QStringLiteral("Lbl_T%1_%2").arg(k).arg(p.cle);
                    // Centred under the pictogram, as wide as the key's place.
                    cap.box = QRectF(x + l / 2 - (dx - 2) / 2, y + num(11), dx - 2, 0);
                    cap.align = Qt::AlignHCenter;
                    cap.font = FontToken(m[12], cap.colour);
                    p.elements.push_back(cap);
                }
            }
        } else if (d == QStringLiteral("img")) {
            if (m.size() != 7)
                throw fail("img NAME X Y W H MODE");
            TSlotLayout img;
            img.kind = TElementKind::Picture;
            img.nom = m[1];
            img.box = QRectF(num(2), num(3), num(4), num(5));
            img.stretch = mode(6);
            p.elements.push_back(img);
        } else if (d == QStringLiteral("line")) {
            if (m.size() != 6)
                throw fail("line NAME X1 Y1 X2 Y2");
            TSlotLayout t;
            t.kind = TElementKind::Line;
            t.nom = m[1];
            // Built from its two end points without normalising, so Render draws from (X1,Y1) to
            // (X2,Y2) whatever their order.
            t.box = QRectF(QPointF(num(2), num(3)), QPointF(num(4), num(5)));
            p.elements.push_back(t);
        } else if (d == QStringLiteral("dim")) {
            if (m.size() != 7)
                throw fail("dim X1 Y1 X2 Y2 FONT TEXT");
            const double x1 = num(1), y1 = num(2), x2 = num(3), y2 = num(4);
            TSlotLayout t;
            t.nom = QStringLiteral("Lbl_Cote%1").arg(++cotes);
            t.font = FontToken(m[5], t.colour);
            // A ~ in the table stands for a space in the printed figure, since fields cannot hold
            // one.
            t.texte = QString(m[6]).replace(QLatin1Char('~'), QLatin1Char(' '));
            // Approximate text height from the point size: for a8, 8 × 0.45 = 3.6.
            const double hauteur = t.font.points * 0.45;
            // A horizontal dimension gets its text centred above the line, 0.5 clear of it; any
            // other is labelled just right of its first point, centred on its midpoint height.
            if (y1 == y2) {
                t.box = QRectF(x1, y1 - hauteur - 0.5, x2 - x1, 0);
                t.align = Qt::AlignHCenter;
            } else {
                t.box = QRectF(x1 + 1.0, (y1 + y2) / 2 - hauteur / 2, 0, 0);
            }
            p.elements.push_back(t);
        } else {
            throw fail("unknown directive");
        }
    }
    return pages;
}

// Parsed on the first call into a function-local static; a malformed table throws from that call.
const std::vector<TPageLayout>& PrintLayout()
{
    static const std::vector<TPageLayout> pages = ParsePrintLayout(QString::fromUtf8(kTable));
    return pages;
}
