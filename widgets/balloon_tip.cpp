/*
 * A tool tip built from stored settings: setters write a_, and CreateToolTip turns it into a
 * Pencere window owned by the parent widget. Without PopupOnDemand an event filter on the parent
 * starts the single-shot delay timer, whose timeout shows the tip through goster; goster starts
 * the visible timer that hides it. Destroy stops both timers, drops the filter and deletes the
 * window. CreateToolTip must precede Show and follow any change of timings, style or mode.
 */
#include "widgets/balloon_tip.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace
{

// Red is the lowest byte, then green, then blue; the top byte is ignored. 0x0000FF gives (255, 0,
// 0) and 0xFF0000 gives blue.
QColor windowsRengi(uint32_t c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

} // namespace

// The tip's own window: text under an optional title with its icon, in a rounded
// balloon with a tail at its top left, or in a plain rectangle.
class BalloonTip::Pencere : public QWidget
{
public:
    // A frameless tool-tip window that never takes the focus; only the balloon is translucent, so
    // its rounded corners and the space beside the tail show through.
    explicit Pencere(bool balon, QWidget* owner)
        : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint), balon_(balon)
    {
        setObjectName(QStringLiteral("BalloonTip"));
        setAttribute(Qt::WA_TranslucentBackground, balon);
        setAttribute(Qt::WA_ShowWithoutActivating);
        const QPalette tp = QToolTip_palette();
        yazi = tp.color(QPalette::ToolTipText);
        zemin = tp.color(QPalette::ToolTipBase);
    }
    static QPalette QToolTip_palette() { return QApplication::palette("QTipLabel"); }

    // Size from contents: text wrapped at 300 pixels, a title row widened by 20 for an icon and at
    // least 16 high plus 4, then 16 more in width, 12 in height and 10 for a balloon's tail. Text
    // of 200 by 30 under a titled icon with a 15-pixel bold font gives 216 by 72.
    void yerlestir()
    {
        const QFontMetrics fm(font());
        const QRect metin = fm.boundingRect(QRect(0, 0, 300, 2000), Qt::TextWordWrap, text);
        int w = metin.width(), h = metin.height();
        if (!baslik.isEmpty() || ikon != 0) {
            QFont bold = font();
            bold.setBold(true);
            const QFontMetrics bm(bold);
            w = std::max(w, bm.horizontalAdvance(baslik) + (ikon ? 20 : 0));
            h += std::max(bm.height(), ikon ? 16 : 0) + 4;
        }
        const int kuyruk = balon_ ? 10 : 0;
        resize(w + 16, h + 12 + kuyruk);
        update();
    }

    QString text, baslik;
    int ikon = 0;
    QColor yazi, zemin;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int kuyruk = balon_ ? 10 : 0;
        QRectF govde = QRectF(rect()).adjusted(0.5, kuyruk + 0.5, -0.5, -0.5);
        QPainterPath yol;
        if (balon_) {
            yol.addRoundedRect(govde, 8, 8);
            QPainterPath uc;
            // The tail is a triangle rising from x 14 and x 28 on the body's top edge to x 18 at
            // the window's top; united with the body it makes one outline.
            uc.moveTo(14, kuyruk + 1);
            uc.lineTo(18, 0.5);
            uc.lineTo(28, kuyruk + 1);
            yol = yol.united(uc);
        } else {
            yol.addRect(govde);
        }
        p.fillPath(yol, zemin);
        p.setPen(QColor(0, 0, 0, 160));
        p.drawPath(yol);
        int y = kuyruk + 6;
        if (!baslik.isEmpty() || ikon != 0) {
            int x = 8;
            if (ikon) {
                // 1 is information, 2 warning and any other non-zero value critical.
                const QStyle::StandardPixmap sp = ikon == 1   ? QStyle::SP_MessageBoxInformation
                                                  : ikon == 2 ? QStyle::SP_MessageBoxWarning
                                                              : QStyle::SP_MessageBoxCritical;
                p.drawPixmap(x, y, style()->standardIcon(sp).pixmap(16, 16));
                x += 20;
            }
            QFont bold = font();
            bold.setBold(true);
            p.setFont(bold);
            p.setPen(yazi);
            p.drawText(QRect(x, y, width() - x - 8, 18), Qt::AlignLeft | Qt::AlignVCenter, baslik);
            y += 20;
            p.setFont(font());
        }
        p.setPen(yazi);
        p.drawText(QRect(8, y, width() - 16, height() - y - 4), Qt::TextWordWrap, text);
    }

private:
    bool balon_;
};

BalloonTip::BalloonTip(QObject* parent) : QObject(parent)
{
    bekleme_.setSingleShot(true);
    gorunme_.setSingleShot(true);
    connect(&bekleme_, &QTimer::timeout, this, [this] {
        // The parent's bottom centre on screen, less half the tip's width: a 100-pixel parent and
        // a 216-pixel tip start it 58 pixels left of the parent.
        if (a_.Centered && parent_ && tip_)
            goster(parent_->mapToGlobal(QPoint(parent_->width() / 2, parent_->height())) -
                   QPoint(tip_->width() / 2, 0));
        else
            goster(QCursor::pos() + QPoint(0, 18));
    });
    connect(&gorunme_, &QTimer::timeout, this, [this] {
        if (tip_) tip_->hide();
    });
}

BalloonTip::~BalloonTip()
{
    // The window belongs to the parent widget; if the parent has already deleted it, the QPointer
    // is null and Destroy deletes nothing.
    Destroy();
}

QWidget* BalloonTip::pencere() const
{
    return tip_.data();
}

void BalloonTip::baslikYenile(bool kurulus)
{
    if (!tip_) return;
    // Whether the stored title and icon reach the live tip is decided by tables::kurulustaBaslik
    // at creation and by tables::yazildigindaBaslik when a setter runs; when refused, the tip
    // keeps what it shows.
    if (kurulus ? tables::kurulustaBaslik(a_) : tables::yazildigindaBaslik(a_)) {
        tip_->baslik = a_.Title;
        tip_->ikon = a_.Icon;
        tip_->yerlestir();
    }
}

void BalloonTip::setTitle(const QString& title)
{
    a_.Title = title;
    baslikYenile(false);
}

void BalloonTip::setIcon(int32_t icon)
{
    a_.Icon = icon;
    baslikYenile(false);
}

void BalloonTip::setForeColor(uint32_t colour)
{
    a_.ForeColor = colour;
    if (tip_) {
        // Unlike CreateToolTip, where 0 keeps the palette colour, here 0 is applied as black.
        tip_->yazi = windowsRengi(colour);
        tip_->update();
    }
}

void BalloonTip::setBackColor(uint32_t colour)
{
    a_.BackColor = colour;
    if (tip_) {
        tip_->zemin = windowsRengi(colour);
        tip_->update();
    }
}

void BalloonTip::setTipText(const QString& text)
{
    a_.TipText = text;
    if (tip_) {
        tip_->text = text;
        tip_->yerlestir();
    }
}

QString BalloonTip::gosterilenBaslik() const
{
    return tip_ ? tip_->baslik : QString();
}

QColor BalloonTip::yaziRengi() const
{
    return tip_ ? tip_->yazi : QColor();
}

QColor BalloonTip::zeminRengi() const
{
    return tip_ ? tip_->zemin : QColor();
}

int16_t BalloonTip::CreateToolTip(QWidget* parent)
{
    // Drops an earlier tip and its filter first; a null parent still returns 0.
    Destroy();
    parent_ = parent;
    if (!parent) return 0;
    tip_ = new Pencere(tables::balonMu(a_.Style), parent);
    tip_->text = a_.TipText;
    if (a_.ForeColor != 0) tip_->yazi = windowsRengi(a_.ForeColor);
    if (a_.BackColor != 0) tip_->zemin = windowsRengi(a_.BackColor);
    baslikYenile(true);
    tip_->yerlestir();
    // Negative times become 0, and the timer then fires on the next pass of the event loop.
    bekleme_.setInterval(std::max(0, a_.DelayTime));
    gorunme_.setInterval(std::max(0, a_.VisibleTime));
    if (!a_.PopupOnDemand) parent->installEventFilter(this);
    return 0;
}

void BalloonTip::Show(int x, int y, QWidget* window)
{
    if (!tip_ || !window) return;
    if (a_.Centered && parent_) {
        const QPoint below = parent_->mapToGlobal(QPoint(parent_->width() / 2, parent_->height()));
        goster(below - QPoint(tip_->width() / 2, 0));
        return;
    }
    goster(window->mapToGlobal(QPoint(x, y)));
}

void BalloonTip::Destroy()
{
    bekleme_.stop();
    gorunme_.stop();
    if (parent_) parent_->removeEventFilter(this);
    delete tip_.data();
    tip_ = nullptr;
}

void BalloonTip::goster(const QPoint& global)
{
    if (!tip_) return;
    tip_->move(global);
    tip_->show();
    tip_->raise();
    // Restarted on each show, so the tip hides VisibleTime after the latest one.
    gorunme_.start();
}

bool BalloonTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent_ && tip_) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            // Starting a running single-shot timer restarts it, so each mouse move postpones the
            // tip until the pointer has rested for DelayTime.
            if (!tip_->isVisible()) bekleme_.start();
            break;
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
            bekleme_.stop();
            tip_->hide();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
