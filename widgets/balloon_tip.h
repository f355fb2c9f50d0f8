#pragma once

// BalloonTip (HDSN): a tool tip for one parent window, as a balloon or a plain
// rectangle, with an optional title and standard icon, its own colours and timings.
// Without PopupOnDemand it shows by itself when the mouse rests on the parent; with
// it, only when Show asks, at a point of a window (centred below the parent when
// Centered). Colours are Windows colour numbers; 0 at CreateToolTip keeps the
// system's colours.

#include "tables/balloon_tip_settings.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class BalloonTip : public QObject
{
    Q_OBJECT
public:
    explicit BalloonTip(QObject* parent = nullptr);
    ~BalloonTip() override;

    const tables::BalonAyarlari& ayarlar() const { return a_; }

    // Stored; they take effect at the next CreateToolTip.
    void setVisibleTime(int32_t ms) { a_.VisibleTime = ms; }
    void setDelayTime(int32_t ms) { a_.DelayTime = ms; }
    void setPopupOnDemand(bool on) { a_.PopupOnDemand = on; }
    void setStyle(int32_t style) { a_.Style = style; }
    void setCentered(bool on) { a_.Centered = on; }
    // Stored and applied to a live tip.
    void setTitle(const QString& title);
    void setIcon(int32_t icon);
    void setForeColor(uint32_t colour);
    void setBackColor(uint32_t colour);
    void setTipText(const QString& text);

    // Builds the tip for `parent`, replacing an earlier one. Returns 0.
    int16_t CreateToolTip(QWidget* parent);
    // Shows the tip at (x, y) in the client coordinates of `window`.
    void Show(int x, int y, QWidget* window);
    // Removes the tip; a second call does nothing.
    void Destroy();

    // The tip's window while there is one (tests), and its tool flags.
    QWidget* pencere() const;
    int bayraklar() const { return tables::aracBayraklari(a_.Centered, a_.PopupOnDemand); }
    // What the live tip shows.
    QString gosterilenBaslik() const;
    QColor yaziRengi() const;
    QColor zeminRengi() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void goster(const QPoint& global);
    void baslikYenile(bool kurulus);

    tables::BalonAyarlari a_;
    QPointer<QWidget> parent_;
    class Pencere;
    QPointer<Pencere> tip_;
    QTimer bekleme_;
    QTimer gorunme_;
};
