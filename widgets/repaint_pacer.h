#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

class QWidget;

// Paces a window's repaints while work arrives faster than it can be shown: between
// two frames the window's repaints are held back, so each turn of the event loop
// goes to the work rather than to drawing and flushing the window again; each frame
// draws everything that changed since the last one. When the work is done the window
// paints what is left at once and as usual again.
class RepaintPacer : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultFrame{100};

    // Lives as long as `window`, as its child.
    explicit RepaintPacer(QWidget* window, std::chrono::milliseconds frame = defaultFrame);

    // Work is waiting (true) or all done (false).
    void setBusy(bool busy);
    // The frame's end: what changed is drawn now.
    void frame();
    bool holding() const { return held_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QTimer frame_;
    bool busy_ = false;
    bool held_ = false;    // a repaint waits for the frame's end
    bool drawing_ = false; // the frame's own repaint goes through
};
