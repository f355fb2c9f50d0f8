#pragma once

// What the lobby's windows and lists need of windows that other parts of the program
// build. Each hook does nothing (or gives a neutral value) until the lobby window
// installs it.

#include <QString>
#include <cstdint>
#include <functional>

namespace lobby
{

struct Hooks {
    // The hall chat's input as the headcount opens (true) or closes (false) the hall
    // chat: enabled or not, "Salon konuşmaya kapalıdır..." while closed.
    std::function<void(bool acik)> sohbetGirisi = [](bool) {};
    // The font of the hall chat's input, family and points, in which the welcome
    // greeting goes out as the user's own lines do.
    struct Yazi {
        QString aile = QStringLiteral("Tahoma");
        double boyut = 8.25;
    };
    std::function<Yazi()> sohbetYazisi = [] { return Yazi{}; };
};

Hooks& hooks();

} // namespace lobby
