/*
 * Paints a flat push button by hand from six stored colours. Each setter stores one colour and
 * schedules a repaint, and paintEvent picks the back and text colours from the button's hover,
 * press, focus and enabled state.
 */
#include "widgets/flat_button.h"

#include <QPainter>
#include <QStyleOptionButton>

FlatButton::FlatButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    // Without hover events, entering or leaving the button would not repaint it, so the hover
    // colours would lag.
    setAttribute(Qt::WA_Hover);
    setFlat(true);
}

void FlatButton::setBackColor(const QColor& c)
{
    back_ = c;
    update();
}
void FlatButton::setBackColorOnMouse(const QColor& c)
{
    backOnMouse_ = c;
    update();
}
void FlatButton::setBorderColor(const QColor& c)
{
    border_ = c;
    update();
}
void FlatButton::setForeColor(const QColor& c)
{
    fore_ = c;
    update();
}
void FlatButton::setForeColorOnMouse(const QColor& c)
{
    foreOnMouse_ = c;
    update();
}
void FlatButton::setForeColorOnFocus(const QColor& c)
{
    foreOnFocus_ = c;
    update();
}
void FlatButton::setTextColours(const QColor& c)
{
    fore_ = foreOnMouse_ = foreOnFocus_ = c;
    update();
}

void FlatButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool hover = underMouse() && isEnabled();
    p.fillRect(rect(), hover ? backOnMouse_ : back_);
    p.setPen(border_);
    // Shrunk by one pixel so the border's right and bottom edges fall inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (isDown()) p.fillRect(rect().adjusted(1, 1, -1, -1), QColor(0, 0, 0, 40));
    // Disabled wins over hover, and hover over focus.
    QColor text = !isEnabled() ? palette().color(QPalette::Disabled, QPalette::ButtonText)
                  : hover      ? foreOnMouse_
                  : hasFocus() ? foreOnFocus_
                               : fore_;
    p.setPen(text);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, QPushButton::text());
}
