#pragma once

// What the chat code needs of windows that other parts of the program build. Each
// hook does nothing (or gives a neutral value) until its window exists; the window's
// code sets it when the program starts.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace chathooks {

struct Hooks {
    // The settings window's text colour sample (Form2.Label2), a Windows colour
    // number; black until the settings window exists.
    std::function<int32_t()> yaziRengi = [] { return int32_t(0); };
    // Appends a rendered line to a table window's chat pane and scrolls it to its
    // end; the table code picks the card or tile window by the table's game type.
    std::function<void(int16_t masa, const QString& html)> masaPaneliEkle =
        [](int16_t, const QString&) {};
    // Form7.decodeencode in mode 2: undoes the service's character shift.
    std::function<QString(const QString&)> kaydirmayiCoz = [](const QString& s) { return s; };
    // Form8.dinlemebaslat: the radio window's answer to a listen request.
    std::function<void(const QString&)> dinlemebaslat = [](const QString&) {};
    // A new song window (Form12) playing `parca`, with its three captions.
    std::function<void(const QString& parca, const QStringList& etiketler)> sarkiPenceresi =
        [](const QString&, const QStringList&) {};
    // The background picture of the hall managers' window (salonyonetim).
    std::function<void(int desenno)> yonetimArkaplani = [](int) {};
    // Form1.ozelmesajlarikapat's work on the private windows.
    std::function<void()> ozelPencereleriKapat = [] {};
    // The emoticon picker (Form9) for the hall input, the complaint window (Form19)
    // from the hall, and the settings window (Form2).
    std::function<void()> ifadeSecici = [] {};
    std::function<void()> sikayetPenceresi = [] {};
    std::function<void()> ayarlarPenceresi = [] {};
};

Hooks& hooks();

} // namespace chathooks
