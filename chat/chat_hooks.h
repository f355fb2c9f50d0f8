#pragma once

// What the chat code needs of windows that other parts of the program build. Each
// hook does nothing (or gives a neutral value) until its window exists; the lobby
// window's wiring sets it when the program starts, and the private windows' registry
// its own three while it lives.

#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace chathooks
{

struct Hooks {
    // The settings window's text colour sample (Form2.Label2), a Windows colour
    // number; black until the settings window exists.
    std::function<int32_t()> yaziRengi = [] { return int32_t(0); };
    // The hall chat pane's notices (Form1.salonuyari, salonnotu): an "ALERT" or
    // "ZLERT" body rendered into the pane. Nothing while there is no hall chat.
    std::function<void(const QString& body)> salonuyari = [](const QString&) {};
    std::function<void(const QString& body)> salonnotu = [](const QString&) {};
    // Appends a rendered line to a table window's chat pane and scrolls it to its
    // end; the table code picks the card or tile window by the table's game type.
    std::function<void(int16_t masa, const QString& html)> masaPaneliEkle = [](int16_t,
                                                                               const QString&) {};
    // Form7.decodeencode in mode 2: undoes the service's character shift.
    std::function<QString(const QString&)> kaydirmayiCoz = [](const QString& s) { return s; };
    // Form8.dinlemebaslat: the radio window's answer to a listen request.
    std::function<void(const QString&)> dinlemebaslat = [](const QString&) {};
    // A new song window (Form12) for a dedicated song: the dedicating nick, the artist
    // and the song as they came ("%20" for blanks), each apart, so that no "/" inside
    // one can pass for the joint between them.
    std::function<void(const QString& nick, const QString& sanatci, const QString& parca)>
        sarkiPenceresi = [](const QString&, const QString&, const QString&) {};
    // The background picture of the hall managers' window (salonyonetim).
    std::function<void(int desenno)> yonetimArkaplani = [](int) {};
    // Form1.ozelmesajlarikapat's work on the private windows.
    std::function<void()> ozelPencereleriKapat = [] {};
    // Form1.privatemessage: opens (or raises) the private window for a nick.
    std::function<void(const QString& nick)> ozelPencereAc = [](const QString&) {};
    // The emoticon picker (Form9), opened for one chat input: its target name ("form1"
    // the hall, "form24" a table, "salonyonetim" and "ustyonetim" the managers'
    // windows, "form10" a private window) and, for a table or a private window, its
    // number.
    std::function<void(const QString& hedef, int16_t numara)> ifadeSeciciAc = [](const QString&,
                                                                                 int16_t) {};
    // The complaint window (Form19), opened with the complaint's origin ("form1" the
    // hall, a table's number, "ozel" a private window) and the complaint text; false
    // while there is no complaint window to open.
    std::function<bool(const QString& koken, const QString& metin)> sikayetAc =
        [](const QString&, const QString&) { return false; };
    // Module1.masasohbetyaz: appends text to table `masa`'s chat input, or gives that
    // input the focus when the text is "setfocus".
    std::function<void(int16_t masa, const QString& metin)> masaSohbetYaz = [](int16_t,
                                                                               const QString&) {};
    // Form1.formimageekle: the same for the input of private window `pencere`.
    std::function<void(int16_t pencere, const QString& metin)> ozelPencereyeYaz =
        [](int16_t, const QString&) {};
    // The settings window (Form2).
    std::function<void()> ayarlarPenceresi = [] {};
    // Whether the settings window is on screen.
    std::function<bool()> ayarlarGorunur = [] { return false; };
    // Form1.islemnickim: the nick the staff pop-up menu's items act on.
    std::function<void(const QString& nick)> islemnickim = [](const QString&) {};
    // The staff pop-up menu at a global position (a private window's "i" button).
    std::function<void(const QPoint& global)> yoneticiMenusu = [](const QPoint&) {};
};

Hooks& hooks();

} // namespace chathooks
