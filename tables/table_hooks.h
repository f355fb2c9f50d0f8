#pragma once

// What the table windows need of windows that other parts of the program build,
// beside what the chat code's hooks already offer (the settings window's state, the
// staff target). Each hook does nothing until its window's code sets it when the
// program starts.

#include <QPoint>
#include <QString>
#include <functional>

namespace tables
{

struct Hooks {
    // The staff pop-up menu on a member-list row (right button, staff only), at a
    // global position; the moderation code installs it.
    std::function<void(const QPoint& global)> yoneticiMenusu = [](const QPoint&) {};
    // Form8.kredihesap: the credit display, after the user's own points rose.
    std::function<void()> kredihesap = [] {};
};

Hooks& hooks();

} // namespace tables
