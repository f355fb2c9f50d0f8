#pragma once

// The backgammon board (tavlatahtasi) in the local player's view, its places (hane),
// the two colours and the board text of ":880" and ":881" in both directions.

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace backgammon
{

// Places of the board, always in the local player's view: 1 to 12 the top row left to
// right, 13 to 24 the bottom row left to right (13 under 1), then the bars and trays.
inline constexpr int bosHane = 25;      // not a place; never holds checkers
inline constexpr int benimBar = 26;     // own bar (lower half of the bar)
inline constexpr int rakipBar = 27;     // opponent's bar (upper half)
inline constexpr int benimKale = 28;    // own borne-off tray
inline constexpr int rakipKale = 29;    // opponent's borne-off tray
inline constexpr int birakmaAlani = 30; // drop area right of the top row, never a target
inline constexpr int checkersPerColour = 15;

// True for a place that can hold checkers: the points, the bars and the trays.
constexpr bool isPlace(int hane)
{
    return (hane >= 1 && hane <= 24) || (hane >= 26 && hane <= 29);
}
constexpr bool isPoint(int hane)
{
    return hane >= 1 && hane <= 24;
}

// One place: how many checkers stand there and their colour. `renk` means nothing
// while `adet` is 0; emptying a place leaves the old colour, so read `adet` first.
struct Hanedurumu {
    int16_t adet = 0;
    int16_t renk = 0;
    bool operator==(const Hanedurumu&) const = default;
};

// The board: places 0 to 30, indexed by hane. Place 0, 25 and 30 stay empty.
struct Tavlatahtasi {
    std::array<Hanedurumu, 31> hane{};

    // Checked access: a number outside 0..30 throws StepFailure.
    Hanedurumu& at(int h);
    const Hanedurumu& at(int h) const;

    // `adet` of place h when its checkers have colour `renk`, else 0.
    int count(int h, int renk) const;
    // All checkers of a colour on the places 1 to 29.
    int total(int renk) const;

    bool operator==(const Tavlatahtasi&) const = default;
};

// Whose colour is whose: 0 for both until the first board arrives.
struct Renkler {
    int16_t benimrenk = 0;
    int16_t rakiprenk = 0;
    bool operator==(const Renkler&) const = default;
};

// The invariants every board keeps: counts 0 to 15, colours 1 or 2 on occupied places,
// places 0, 25 and 30 empty, at most fifteen checkers of each colour.
bool isSound(const Tavlatahtasi& board);

// The number of a place as the other player sees it: 25 - h on the points, the bars
// and the trays swapped. Place 25 and 30 have no mirror (0).
int mirrored(int hane);

// One entry of a board text: place, count, colour, in the order the text lists them.
struct HaneKaydi {
    int16_t hane;
    int16_t adet;
    int16_t renk;
};

// A board text as read: the entries in order, the board they make and the colours.
struct TahtaDizilimi {
    std::vector<HaneKaydi> kayitlar;
    Tavlatahtasi tahta;
    Renkler renkler;
};

// Reads the body of an incoming ":880" (after the table number). The text is the
// receiver's view already: the second-to-last field is the own colour, the last the
// opponent's. A text that would break the board's invariants (a place outside the
// board or listed twice, a count or colour that does not read, more than fifteen
// checkers of a colour, colours other than 1 and 2) gives nullopt: the message is
// dropped whole.
std::optional<TahtaDizilimi> tahtaOku(QStringView text);

// The board text sent after a local change (Form24.taslarial): ":880" carries the
// places mirrored into the opponent's view and the colours swapped, ":881" the own view.
QString tahtaMetni880(const Tavlatahtasi& board, Renkler renkler);
QString tahtaMetni881(const Tavlatahtasi& board, Renkler renkler);

} // namespace backgammon
