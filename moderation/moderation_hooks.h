#pragma once

// What the staff tools need of windows that other parts of the program build. Each
// hook does nothing until its window exists; the lobby window's wiring sets it when
// the program starts.

#include <QString>
#include <QUrl>
#include <functional>

namespace moderation
{

struct Hooks {
    // Opens a managers' chat window (Form18) as the staff menu does: 1 the hall
    // managers' window (salonyonetim), 2 the upper management's (ustyonetim).
    std::function<void(int label)> yonetimPenceresiAc = [](int) {};
    // A new web window (Form4) on a page. Unset, the page opens in the browser.
    std::function<void(const QUrl&)> yeniWebPenceresi;
    // Form1.islemnick: the nick the staff menus' next command acts on; empty while
    // there is no lobby window.
    std::function<QString()> islemnick = [] { return QString(); };
};

Hooks& hooks();

} // namespace moderation
