#pragma once

// The card-table window's own state (one per table number, kept across closes), what
// the rules read beside it, the hand-slot layout that the table's game type gives, and
// the own hand as the partner's-hand answer sends it.

#include "cards/card_codes.h"
#include "tables/table_window_state.h"

#include <QString>
#include <array>
#include <cstdint>

namespace cards
{

inline constexpr int elSlotu = 30;    // hand slots 1..30
inline constexpr int arkaSayisi = 13; // backs 1..13 at each other seat

struct KartMasasi : tables::MasaDurumu {
    int16_t siradakikoltuk = 0;
    int16_t asama = 0;
    QString elmetni;                               // own hand as codes and blanks
    std::array<int16_t, elSlotu + 1> elkartlari{}; // slots 1..30, 0 empty
    // Pelvat games: [suit 1..4][rank 1..5][copy 1..4] held in the own hand.
    std::array<std::array<std::array<bool, 5>, 6>, 5> pelvatkopyalari{};
    QString gomukartlari;
    bool gomugonderildi = false;
    int32_t enyuksekteklif = 0;
    int16_t koz = 0; // suit + 1, 0 none
    int16_t kingoyunu = 0;
    bool kupakirildi = false;
    std::array<int16_t, 5> yerdekikartlar{}; // 1..4, -1 empty
    std::array<int16_t, 5> masakartlari{};   // 1..4 by seat
    std::array<int16_t, 5> alinanlar{};      // 1..4 by seat
    std::array<int16_t, 5> sonel{};          // 1..4 by place + 1, -1 empty
    QString bekleyenelsonu;
    bool kartgonderildi = false;
    int16_t gonderilenkart = 0;
    std::array<int16_t, arkaSayisi + 1> eslikartlari{}; // 1..13
    std::array<int16_t, 13> gosterilenkartlar{};        // 0..12
    int16_t yersirasi = 0;
    int16_t hamlesuresi = 20;
    int16_t kalanhamlesuresi = 20;
    int16_t otohamlesayisi = 0;
    int16_t teklifsuresi = 59;
    int16_t kalanteklifsuresi = 59;

    // The choices the window shows, held here so that the rules decide them.
    std::array<bool, elSlotu + 1> kalkik{}; // a hand slot raised for the bury
    bool gomebutonu = true;                 // Arbutton1 "Yere Göm" enabled
    int16_t kozsecimi = 1;                  // Option1(0..3) selected; -1 none
    QString ihaleyazisi;                    // Label6(5): the contract winner's caption
    std::array<bool, 10> kingdugmeleri{};   // Command8(0..9) enabled
    std::array<bool, 12> kingisaretleri{};  // Check2(0..11) ticked
    bool kingsecimi = false;                // the user's contract panel is open
    bool bot = false;                       // Option2(1) "Bot" chosen
    std::array<bool, 11> dugmeler{};        // Flatbutton1(0..10) enabled

    // The timers the rules start and stop; the window runs its QTimers alike and
    // calls the rules' tick for each.
    struct Saatler {
        bool Timer2 = false;  // 10 s: "START" after "Başlat"
        bool Timer4 = false;  // 10 s: "Devam" and ":796" after ":412"
        bool Timer5 = false;  // 15 s: the owner's go-on after the reveal
        bool Timer7 = false;  // 1 s: the move clock
        bool Timer8 = false;  // 100 ms: the trick end
        bool Timer11 = false; // 50 ms, one shot: the turn display
        bool Timer12 = false; // 1 s: the bidding clock
    } saatler;

    KartMasasi() { yuklemeVarsayilanlari(); }

    // What the window's load sets; the rest keeps its values across a close.
    void yuklemeVarsayilanlari();
    // Form24.elimdekikagitlar: the codes of the hand slots that hold a card, in slot
    // order, joined by single blanks; empty when the hand is empty.
    QString elimdekikagitlar() const;
};

// The hand slots and the other seats' backs as the table's game type lays them out
// (Form24.Label7_Change), in pixels.
struct ElDuzeni {
    int sayi = 0;   // slots shown, 1..sayi
    int aralik = 0; // spacing
    // Left edge of slot i (1..30).
    int slotSolu(int i) const { return 88 + (i - 1) * aralik; }
    // Backs i (1..13): the right column's top, the left column's top, the top row's
    // left; fractional as the layout gives them.
    static double sagArkaUst(int i) { return 72 + (i - 1) * 21.16; }
    static double solArkaUst(int i) { return 328 - (i - 1) * 21.16; }
    static double ustArkaSol(int i) { return 88 + (i - 1) * 38.8; }
    static constexpr int sagArkaSol = 600;
};
ElDuzeni elDuzeni(int oyunturu);

// What the rules read outside the card state, afresh at every call: the table's game
// type (field 8 of its settings), the table number the window shows, the own nick as
// typed at login, and whether the table plays in partnerships ("Eşli").
struct Baglam {
    int oyunturu = 0;
    int16_t masa = 0;
    QString benimnick;
    bool esli = false;
};

} // namespace cards
