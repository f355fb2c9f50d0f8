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
//
// A few controls hold state that the rules read and write; their contents live here
// under plain names and the window mirrors them: masanumarasi is Label7's caption,
// ortasayisi Label4's and ortasayisikopya Label9's, puansatiri and puansatirigorunur
// Label8's caption and visibility, acmaturleri the opened kinds shown by Label11(0..3)
// (0 "Açmadı", 1 "Seri Açtı", 2 "Çift Açtı"), saatcalisiyor whether Timer7 runs.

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

// Game types (field 8 of the table's settings): 101 (8) and 51 (10) lay melds on the
// areas; Okey (9) and Banko (11) finish on the indicator.
inline constexpr bool yuzbirVeyaElliBir(int tur)
{
    return tur == 8 || tur == 10;
}
inline constexpr bool okeyVeyaBanko(int tur)
{
    return tur == 9 || tur == 11;
}

// A row of a laid area: cells 0..13 and four spare cells 14..17.
using SatirKaydi = std::array<int16_t, 18>;

struct TasMasasi : tables::MasaDurumu {
    std::array<int16_t, 51> iskarta{}; // the rack; slots 1..43 used
    // A rack slot whose picture is turned over: slot k shows the okey face (a domino's
    // back) while cevrik[k] is the code it holds; any other code there shows its own
    // face. So a tile that moves or leaves the slot turns face up again by itself.
    std::array<int16_t, 51> cevrik{};
    // The tops of the two discard piles at the top: [1] the right neighbour's
    // (Image3(1)), [2] the opposite player's (Image3(2)); the other two piles are rack
    // slots 42 (the own discard) and 41 (the left neighbour's, the side tile).
    std::array<int16_t, 3> ustyiginlar{};
    int16_t gosterge = 0; // the indicator shown in Image4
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
    // sonacilantas's spare value: the last lay replaced an okey face that the user laid
    // this turn, so taking it back puts that okey face back on its cell.
    bool sonacilanokeyyuzu = false;
    bool toplamacezasi = false;
    QString iskartayedek1;
    QString iskartayedek2;
    bool bitirdi = false;
    int16_t secilislot = 0;
    int16_t otooynaseviyesi = 1;
    int16_t kalanhamlesuresi = 50;
    QString turbasitoplam;

    QString masanumarasi;
    QString ortasayisi;
    QString ortasayisikopya;
    QString puansatiri;
    bool puansatirigorunur = false;
    std::array<int16_t, 4> acmaturleri{}; // by screen position - 1
    bool saatcalisiyor = false;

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
    // Form20.oyuniskartasonhali: the rack text of ":792", the codes of slots 1..40
    // joined by "-"; the slot given (the tile being discarded) is written as 0.
    QString oyuniskartasonhali(int bosSlot = 0) const;
    // Form20.iskratkayit: 1 keeps the rack text in iskartayedek1, 2 in iskartayedek2,
    // 3 empties both.
    void iskratkayit(int amac);
    // Form20.iskartaeldiz: restores slots 1..40 from iskartayedek1 (1) or
    // iskartayedek2 (2) and empties that snapshot; an empty snapshot changes nothing.
    void iskartaeldiz(int amac);
    // The number of rack slots 1..40 that hold a tile.
    int raftakiTasSayisi() const;
    // The picture a slot shows, as a code of the game's picture set: 0 none, the
    // slot's code, or the okey face (54; a domino's back, 29) for a turned slot. The
    // centre pile (43) shows the back of a tile and is drawn as such by the window.
    int gorunenYuz(int slot) const;
    // The top of the discard pile of a screen position 1..4 (the discarding seat's):
    // 1 slot 42, 2 and 3 the top piles, 4 slot 41; null for any other position.
    int16_t* yiginUstu(int konum);
};

// The caption of an opened kind (Label11): "Açmadı", "Seri Açtı", "Çift Açtı"; empty
// for any other value, which leaves a caption as it is.
QString acmaYazisi(int acmaturu);

} // namespace tiles
