#pragma once

// What the table windows need of windows that other parts of the program build. Each
// hook does nothing (or gives a neutral value) until its window's code sets it when
// the program starts.

#include <QPoint>
#include <QString>
#include <functional>

namespace tables
{

struct Hooks {
    // The settings window (Form2) is shown: the card window then refuses to open a
    // private window from its member list.
    std::function<bool()> ayarlarAcik = [] { return false; };
    // Form1.islemnickim: the target nick of the next staff operation.
    std::function<void(const QString& nick)> islemnickim = [](const QString&) {};
    // The staff pop-up menu on a member-list row (right button, staff only), at a
    // global position; the moderation code installs it.
    std::function<void(const QPoint& global)> yoneticiMenusu = [](const QPoint&) {};
    // Form8.kredihesap: the credit display, after the user's own points rose.
    std::function<void()> kredihesap = [] {};
};

Hooks& hooks();

} // namespace tables
