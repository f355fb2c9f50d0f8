#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace Module1 {

// The client's shared values: the service's addresses, the user's own nick and table,
// what the server set for the hall, credits and flags. One copy lives for the whole
// run (state()); tests build their own.
struct ConnectionState {
    // Service and hall addresses.
    QString websunucusu;   // web host name, no path; "https://" before it when so set
    QString islemsunucusu; // transaction host followed by "/dizizozi/", the same way
    QString salonkodu;     // chosen hall's number in web addresses
    QString salonnumarasi; // chosen hall's number in chat-log names
    QString masaustuyolu;  // the user's desktop folder

    // The user and his table.
    QString benimnick;
    int16_t benimmasam = 0;

    // Values the server sets for the hall.
    int16_t desenno = 1; // background pattern 1..17 of the chat panes
    QString masarengi;
    QString salonayarlari;
    QString aktifradyo;
    QString istekhattiadresi;

    // Flags.
    bool botbayragi = false;
    bool sadminyetkisi = false;

    // Lobby layout.
    int16_t koltuksatiri = 19;

    // Credits.
    int32_t oyunkredisi = 0;
    int32_t bekleyenkredi = 0;
    int32_t kredidakika = 0;

    // Messaging state.
    QString sonozelmesaj;
    std::array<QString, 42> duyurukuyrugu; // slots 1..40 used
    std::array<QString, 11> kayanyazilar;  // slots 1..10 used

    // The lobby window's flags that the other windows read.
    int16_t yetkidurumu = 0;
    int16_t yoneticibayragi = 0;
    bool konusmaizni = false;
    bool salonsohbetacik = false;
};

// The one copy of the running program.
ConnectionState& state();

} // namespace Module1
