#pragma once

// PictureCanvas: a picture box that keeps what is drawn into it (its own pixmap), as
// the card trick, the last-trick box and the tiles' laid areas are drawn: clear it,
// copy a picture or a part of one to a place, draw on it with a painter.

#include <QPixmap>
#include <QWidget>

class PictureCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit PictureCanvas(QWidget* parent = nullptr);

    // Clears to the background colour.
    void Cls();
    // Copies `source` (or its part `from`) with its top left corner at `at`.
    void PaintPicture(const QPixmap& source, const QPoint& at, const QRect& from = {});
    // The kept drawing, for painting into it directly and for tests.
    QPixmap& picture()
    {
        fitPicture(size());
        return picture_;
    }
    void setBackground(const QColor& c);
    QColor background() const { return background_; }
    // A fixed single line around the picture (BorderStyle 1), or none (0).
    void setBorder(bool on);
    bool border() const { return border_; }

signals:
    // A mouse button went down, or the mouse moved, at a point of the picture.
    void mouseDown(Qt::MouseButton button, const QPoint& at);
    void mouseMove(const QPoint& at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Grows the kept drawing to `size`: a canvas drawn into before it is first shown
    // (before its first resize event) keeps that drawing too.
    void fitPicture(const QSize& size);

    QPixmap picture_;
    QColor background_{0xC0, 0xC0, 0xC0};
    bool border_ = false;
};
