#pragma once

// The tile-table window's own state (one per table number, kept across closes): the
// rack, the laid areas, the domino line, the turn and the flags of a hand, and the
// rack as the partner's-hand answer sends it.
//
// One name per member. Where the tile game's other descriptions use other words for
// the same thing, these are the names: izleyicibayragi is seyirci, oyunbasladi is
// oyundevam, hamlesuresi is kalanhamlesuresi, benimserialani and benimciftalani are
// serialanim and ciftalanim, okeyalkaydi is alinanokeyler, acilantassayisi is
// acilansayisi, acilisgecerli is acildi, acilistamam is oncekiacildi, sonacilantas is
// sonacilanturu/-satir/-sutun, dominodizisi is dominozinciri, sohbetkapisi and
// sikayetkapisi are sohbetizni and sikayetizni.

#include "tables/table_window_state.h"

#include <QString>
#include <array>
#include <cstdint>

namespace tiles
{

inline constexpr int rafSlotu = 40;    // rack slots 1..40
inline constexpr int yanTasSlotu = 41; // the side tile that may be taken
inline constexpr int atilanSlot = 42;  // the own last discard
inline constexpr int ortaSlot = 43;    // the next tile of the centre pile
inline constexpr int dominoTuru = 13;

// A row of a laid area: cells 0..13 and four spare cells 14..17.
using SatirKaydi = std::array<int16_t, 18>;

struct TasMasasi : tables::MasaDurumu {
    std::array<int16_t, 51> iskarta{}; // the rack; slots 1..43 used
    int16_t siradakikoltuk = 0;
    bool yerdencekti = false;
    bool yandanaldi = false;
    int16_t yandantas = 0;
    int16_t yandantassayisi = 0;
    int16_t okeykodu = 0;
    int16_t oyunturu = 0;
    int16_t acmaturu = 0; // 0 not opened, 1 runs, 2 pairs
    bool acildi = false;
    bool oncekiacildi = false;
    int16_t acilansayisi = 0;
    int16_t sonacilanturu = -1;
    int16_t sonacilansatir = -1;
    int16_t sonacilansutun = -1;
    bool toplamacezasi = false;
    QString iskartayedek1;
    QString iskartayedek2;
    bool bitirdi = false;
    int16_t secilislot = 0;
    int16_t otooynaseviyesi = 1;
    int16_t kalanhamlesuresi = 50;
    QString turbasitoplam;

    std::array<SatirKaydi, 27> serialani{};    // the runs area, all players
    std::array<SatirKaydi, 41> serialanim{};   // the user's runs this turn (0..26 used)
    std::array<SatirKaydi, 41> ciftalani{};    // the pairs area, all players
    std::array<SatirKaydi, 41> ciftalanim{};   // the user's pairs this turn
    std::array<SatirKaydi, 3> alinanokeyler{}; // 1 and 2 used

    std::array<int16_t, 61> dominozinciri{}; // the first domino at 30
    int32_t solucx = 3800, solucy = 280, sagucx = 3800, sagucy = 280;
    int16_t solucsayi = 0, sagucsayi = 0;
    int16_t solucyon = 0, sagucyon = 0;

    TasMasasi() { yuklemeVarsayilanlari(); }

    // What the window's load sets; the rest keeps its values across a close.
    void yuklemeVarsayilanlari();
    // Form20.elimdekitaslar: the codes of rack slots 1..40 in order, 0 for an empty
    // slot, joined by single blanks.
    QString elimdekitaslar() const;
};

} // namespace tiles
