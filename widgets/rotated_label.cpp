/*
 * Every setter stores its property and calls degisti, which under AutoSize measures the unturned
 * caption, passes that size and the border margins to tables::donukYazi, and resizes to the result
 * before scheduling a repaint. paintEvent repeats the same measurement, fills the background,
 * draws the border, then moves to the offset that donukYazi gives and rotates before drawing the
 * text. Colours go through ceviri, which maps system colour values to the palette.
 */
#include "widgets/rotated_label.h"

#include "tables/rotated_label_geometry.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

RotatedLabel::RotatedLabel(QWidget* parent) : QWidget(parent) {}

void RotatedLabel::setCaption(const QString& caption)
{
    caption_ = caption;
    degisti();
}
// A colour leaves the size as it is: only the picture changes.
void RotatedLabel::setForeColor(uint32_t colour)
{
    if (colour == foreColor_) return;
    foreColor_ = colour;
    update();
}
void RotatedLabel::setBackColor(uint32_t colour)
{
    if (colour == backColor_) return;
    backColor_ = colour;
    update();
}
void RotatedLabel::setAngle(float degrees)
{
    angle_ = degrees;
    degisti();
}
void RotatedLabel::setAppearance(int appearance)
{
    appearance_ = appearance;
    degisti();
}
void RotatedLabel::setBorderStyle(int style)
{
    borderStyle_ = style;
    degisti();
}
void RotatedLabel::setAlignment(int alignment)
{
    alignment_ = alignment;
    degisti();
}
void RotatedLabel::setWordWrap(bool on)
{
    wordWrap_ = on;
    degisti();
}
void RotatedLabel::setAutoSize(bool on)
{
    autoSize_ = on;
    degisti();
}

QColor RotatedLabel::ceviri(uint32_t colour) const
{
    if (const auto index = tables::sistemRengi(colour)) {
        const QPalette& p = palette();
        switch (*index) {
        case 5: // window
            return p.color(QPalette::Base);
        case 8: // window text
            return p.color(QPalette::Text);
        case 13: // highlight
            return p.color(QPalette::Highlight);
        case 14:
            return p.color(QPalette::HighlightedText);
        case 15: // button face
            return p.color(QPalette::Button);
        case 16: // button shadow
            return p.color(QPalette::Dark);
        case 17: // grey text
            return p.color(QPalette::Disabled, QPalette::Text);
        case 18: // button text
            return p.color(QPalette::ButtonText);
        case 20: // button highlight
            return p.color(QPalette::Light);
        default:
            return p.color(QPalette::Window);
        }
    }
    // Any other value is a colour number with red in the low byte: 0x00FF8040 gives red 64, green
    // 128 and blue 255.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

int RotatedLabel::bicim() const
{
    // Alignment values other than 1 and 2 fall back to left, and the text always starts at the
    // top.
    int flags = alignment_ == 1   ? Qt::AlignRight
                : alignment_ == 2 ? Qt::AlignHCenter
                                  : Qt::AlignLeft;
    flags |= Qt::AlignTop;
    if (wordWrap_) flags |= Qt::TextWordWrap;
    return flags;
}

QSize RotatedLabel::olcum() const
{
    if (caption_.isEmpty()) return {0, 0};
    const QFontMetrics fm(font());
    // Unwrapped text is measured in a width of 1 << 20 so that it stays on one line; wrapped text
    // uses the current width, at least 1, so a zero-width control still measures.
    const int w = wordWrap_ ? std::max(width(), 1) : 1 << 20;
    return fm.boundingRect(QRect(0, 0, w, 1 << 20), bicim(), caption_).size();
}

void RotatedLabel::degisti()
{
    if (autoSize_) {
        const tables::Kenar k = tables::kenar(appearance_, borderStyle_);
        const QSize m = olcum();
        const tables::DonukYazi d = tables::donukYazi(angle_, m.width(), m.height(), k.bx, k.by);
        resize(d.genislik, d.yukseklik);
    }
    update();
}

void RotatedLabel::changeEvent(QEvent* event)
{
    // A new font changes the measured text, so the size is worked out again as for any setter.
    if (event->type() == QEvent::FontChange) degisti();
    QWidget::changeEvent(event);
}

void RotatedLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the control, after a press that was dragged off it, emits no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void RotatedLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor back = ceviri(backColor_);
    p.fillRect(rect(), back);
    const tables::Kenar k = tables::kenar(appearance_, borderStyle_);
    if (borderStyle_ != 0) {
        const bool sunken = borderStyle_ == 1;
        switch (appearance_) {
        case 0:
            p.setPen(Qt::black);
            p.setBrush(Qt::NoBrush);
            // The rectangle is shrunk by one on the right and bottom so that the one-pixel outline
            // stays inside the widget.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
            break;
        case 1:
            qDrawShadePanel(&p, rect(), palette(), sunken, 2);
            break;
        case 2:
            qDrawShadePanel(&p, rect(), palette(), sunken, 1);
            break;
        default:
            break;
        }
    }
    const QSize m = olcum();
    const tables::DonukYazi d = tables::donukYazi(angle_, m.width(), m.height(), k.bx, k.by);
    // Translating before rotating turns the text about the offset that donukYazi gives, not about
    // the widget's corner.
    p.translate(d.sol, d.ust);
    p.rotate(angle_);
    p.setPen(ceviri(foreColor_));
    p.setFont(font());
    p.drawText(QRect(0, 0, m.width(), m.height()), bicim(), caption_);
}
