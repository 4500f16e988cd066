// Small widgets standing in for the original framework's picture and shape controls.
#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

// A picture control that reacts to clicks. Stretch draws the picture scaled to the control
// (keeping its proportions when Proportional is set); Transparent makes the colour of the
// bottom-left pixel see-through, as bitmaps of the original platform did.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    void SetPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }
    bool HasPicture() const { return !picture_.isNull(); }

    void SetStretch(bool on) { stretch_ = on; update(); }
    void SetProportional(bool on) { proportional_ = on; update(); }
    void SetTransparent(bool on) { transparent_ = on; SetPicture(source_); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap source_;
    QPixmap picture_;
    bool stretch_ = false;
    bool proportional_ = false;
    bool transparent_ = false;
    bool pressed_ = false;
};

// A shape control: a rectangle, rounded rectangle or circle drawn with a pen and a brush.
// A one-pixel shape with a grey pen makes the lines of the home window's menu trees.
//
// The pen and brush colours are also properties ("penColor", "brushColor"), so code that
// only knows a QWidget (the power-stage view library) can colour a shape.
class TShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor penColor READ PenColor WRITE SetPenColor)
    Q_PROPERTY(QColor brushColor READ BrushColor WRITE SetBrush)
public:
    enum class Kind { Rectangle, RoundRect, Circle };

    explicit TShape(QWidget* parent = nullptr, Kind kind = Kind::Rectangle);

    void SetKind(Kind kind) { kind_ = kind; update(); }
    Kind GetKind() const { return kind_; }
    void SetPen(const QColor& colour, int width = 1);
    void SetPenColor(const QColor& colour) { SetPen(colour, penWidth_); }
    void SetBrush(const QColor& colour); // an invalid colour draws no fill
    QColor PenColor() const { return pen_; }
    int PenWidth() const { return penWidth_; }
    QColor BrushColor() const { return brush_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor pen_ = Qt::black;
    int penWidth_ = 1;
    QColor brush_ = Qt::white;
};

// A caption that can act as a link: blue, underlined, hand cursor, and a click signal.
// While it is a plain caption a click does nothing.
class TLabelLien : public QLabel {
    Q_OBJECT
public:
    explicit TLabelLien(QWidget* parent = nullptr);
    void SetLien(bool lien);
    bool EstLien() const { return lien_; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool lien_ = false;
};

// A grey one-pixel line of the given geometry.
TShape* MakeGreyLine(QWidget* parent, const char* name, int left, int top, int width, int height);
