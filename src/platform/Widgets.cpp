/*
 * Small Qt widgets. TImage draws a picture at its own size or stretched. It keeps the unmasked
 * source so the transparency mode can be switched on and off, and it emits clicked when a left
 * press is released inside it. TShape draws a rectangle, rounded rectangle or circle, repaints
 * only when its look changes, and lets mouse events pass through. TLabelLien switches a QLabel
 * between a plain caption and a clickable link.
 */
#include "Widgets.h"

#include <QApplication>
#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    // Pixels that the mask makes see-through then show what lies behind the control.
    setAttribute(Qt::WA_TranslucentBackground);
}

void TImage::SetPicture(const QPixmap& picture)
{
    // The unmasked copy is kept so that SetTransparent can rebuild picture_ from it in either
    // mode.
    source_ = picture;
    picture_ = picture;
    if (transparent_ && !picture_.isNull()) {
        const QImage image = picture_.toImage();
        // The key colour is the bottom-left pixel, at row height() - 1, and every pixel of that
        // colour becomes transparent.
        const QRgb corner = image.pixel(0, image.height() - 1);
        picture_.setMask(picture_.createMaskFromColor(QColor(corner), Qt::MaskInColor));
    }
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    if (!stretch_) {
        p.drawPixmap(0, 0, picture_);
        return;
    }
    QSize size = rect().size();
    if (proportional_)
        size = picture_.size().scaled(size, Qt::KeepAspectRatio);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect(QPoint(0, 0), size), picture_);
}

void TImage::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the click; any other button disarms it.
    pressed_ = event->button() == Qt::LeftButton;
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool inside = rect().contains(event->position().toPoint());
    // The click needs both the press and the release on the left button, with the release inside
    // the control, so dragging out and letting go cancels it.
    if (pressed_ && event->button() == Qt::LeftButton && inside) {
        pressed_ = false;
        emit clicked();
        return;
    }
    pressed_ = false;
}

TShape::TShape(QWidget* parent, Kind kind) : QWidget(parent), kind_(kind)
{
    // Clicks fall through to the widgets underneath, so a shape laid over other controls never
    // takes their mouse events.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The diagnostic frames set every shape's colours at each refresh: a shape repaints only
// when its look really changes.
void TShape::SetPen(const QColor& colour, int width)
{
    if (colour == pen_ && width == penWidth_)
        return;
    pen_ = colour;
    penWidth_ = width;
    update();
}

void TShape::SetBrush(const QColor& colour)
{
    if (colour == brush_)
        return;
    brush_ = colour;
    update();
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A one-pixel-thick shape is a line: fill it with the pen's colour.
    if (width() <= 1 || height() <= 1) {
        p.fillRect(rect(), pen_);
        return;
    }
    // Straight rectangle edges stay sharp; curves are smoothed.
    p.setRenderHint(QPainter::Antialiasing, kind_ != Kind::Rectangle);
    QPen pen(pen_);
    pen.setWidth(penWidth_);
    // A pen width of 0 draws no outline at all.
    p.setPen(penWidth_ > 0 ? pen : QPen(Qt::NoPen));
    p.setBrush(brush_.isValid() ? QBrush(brush_) : QBrush(Qt::NoBrush));
    const qreal half = penWidth_ / 2.0;
    // The stroke is inset by half its width so that it stays inside the widget, with half a pixel
    // more on the right and bottom. For example, pen 2 on a 100x50 widget gives the rectangle (1,
    // 1, 97.5, 47.5).
    const QRectF r = QRectF(rect()).adjusted(half, half, -half - 0.5, -half - 0.5);
    switch (kind_) {
    case Kind::Rectangle: p.drawRect(r); break;
    case Kind::RoundRect: p.drawRoundedRect(r, 12, 12); break;
    case Kind::Circle: p.drawEllipse(r); break;
    }
}

TShape* MakeGreyLine(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* s = new TShape(parent);
    s->setObjectName(QString::fromLatin1(name));
    // The width is left at 1, and the geometry gives one thin side, so paintEvent fills the whole
    // widget with grey.
    s->SetPen(Qt::gray);
    s->setGeometry(left, top, width, height);
    return s;
}

TLabelLien::TLabelLien(QWidget* parent) : QLabel(parent) {}

void TLabelLien::SetLien(bool lien)
{
    lien_ = lien;
    QFont f = font();
    f.setUnderline(lien);
    setFont(f);
    QPalette p = palette();
    // Leaving link mode takes the application's text colour, not any colour set on the label
    // before.
    p.setColor(QPalette::WindowText, lien ? QColor(Qt::blue) : QApplication::palette().color(QPalette::WindowText));
    setPalette(p);
    if (lien)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void TLabelLien::mouseReleaseEvent(QMouseEvent* event)
{
    // The label's own release handling runs before the click test.
    QLabel::mouseReleaseEvent(event);
    if (lien_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
