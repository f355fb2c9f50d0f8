#pragma once

// FlatButton: the flat button of the toolbars and the table windows' button columns,
// with its own back, hover-back and border colours and three text colours (normal,
// under the mouse, with the focus); a disabled button shows grey text.

#include <QColor>
#include <QPushButton>

class FlatButton : public QPushButton
{
    Q_OBJECT
public:
    explicit FlatButton(const QString& text = {}, QWidget* parent = nullptr);

    QColor backColor() const { return back_; }
    void setBackColor(const QColor& c);
    QColor backColorOnMouse() const { return backOnMouse_; }
    void setBackColorOnMouse(const QColor& c);
    QColor borderColor() const { return border_; }
    void setBorderColor(const QColor& c);
    QColor foreColor() const { return fore_; }
    void setForeColor(const QColor& c);
    QColor foreColorOnMouse() const { return foreOnMouse_; }
    void setForeColorOnMouse(const QColor& c);
    QColor foreColorOnFocus() const { return foreOnFocus_; }
    void setForeColorOnFocus(const QColor& c);
    // All three text colours at once.
    void setTextColours(const QColor& c);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor back_{0x5B, 0x72, 0xAE};
    QColor backOnMouse_{0x5B, 0x72, 0xAE};
    QColor border_{0x5B, 0x72, 0xAE};
    QColor fore_{Qt::white};
    QColor foreOnMouse_{Qt::white};
    QColor foreOnFocus_{Qt::white};
};
