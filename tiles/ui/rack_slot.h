#pragma once

// TasResmi: a place of the tile-table window (an element of Image1, the indicator): a
// picture that reports the mouse button pressed on it.

#include <QLabel>
#include <QMouseEvent>

class TasResmi : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void basildi(Qt::MouseButton tus);

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        emit basildi(event->button());
        QLabel::mousePressEvent(event);
    }
};
