/*
 * A filter on the window swallows its UpdateRequest events while busy and records them in held_.
 * The single-shot timer, rearmed each frame while busy, sends one held repaint synchronously with
 * drawing_ set so that the filter lets it through. setBusy(false) stops the timer and posts any
 * held request.
 */
#include "widgets/repaint_pacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <utility>

RepaintPacer::RepaintPacer(QWidget* window, std::chrono::milliseconds frame)
    : QObject(window), window_(window)
{
    frame_.setSingleShot(true);
    frame_.setInterval(frame);
    connect(&frame_, &QTimer::timeout, this, &RepaintPacer::frame);
    window_->installEventFilter(this);
}

void RepaintPacer::setBusy(bool busy)
{
    busy_ = busy;
    if (busy) {
        if (!frame_.isActive())
            frame_.start();
        return;
    }
    frame_.stop();
    if (std::exchange(held_, false))
        QCoreApplication::postEvent(window_, new QEvent(QEvent::UpdateRequest),
                                    Qt::LowEventPriority);
}

void RepaintPacer::frame()
{
    // The timer is rearmed before the check, so pacing goes on even through frames where nothing
    // was held.
    if (busy_)
        frame_.start();
    if (!std::exchange(held_, false))
        return;
    // Drawn here and now: a repaint left for a later turn would be held back again.
    drawing_ = true;
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window_, &request);
    drawing_ = false;
}

bool RepaintPacer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_ || event->type() != QEvent::UpdateRequest || !busy_ || drawing_)
        return false;
    held_ = true;
    return true;
}
