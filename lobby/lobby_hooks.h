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
    // Removes the lines of `nick` and "@" + `nick` from the player list of table
    // `masa`'s open window (the tile-table window when `tas`): a player left it.
    std::function<void(int16_t masa, bool tas, const QString& nick)> oyuncuListesindenCikar =
        [](int16_t, bool, const QString&) {};
    // The table management hears that a table's settings row changed ("OPEN",
    // "ADDGAME"): its open window shows the settings anew, with a notice when `goster`.
    std::function<void(const QString& masaNo, int goster)> masaAyariDegisti = [](const QString&,
                                                                                 int) {};
};

Hooks& hooks();

} // namespace lobby
