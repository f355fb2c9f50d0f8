#pragma once

// The card codes (kartkodu) of the two packs, the seven card game types, trump
// names and the seat-to-place rotation of the card-table window.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace cards
{

// The two packs: Pelvat's 20 codes (four copies each, 80 cards) and the 52-card pack.
enum class Deste { Yok, Pelvat, Elliiki };

// Suits in both packs: 0 "Karo", 1 "Maça", 2 "Kupa", 3 "Sinek".
inline constexpr int renkSayisi = 4;

// One card game type of the card window (oyunturu 1..7).
struct KartOyunu {
    int tur;
    const char16_t* ad; // the name the settings label shows
    int koltuk;         // seats at the table
    int dagitilan;      // cards dealt to each seat
    int gomu;           // cards of the kitty
    int slot;           // hand slots laid out
    int aralik;         // slot spacing in pixels
    Deste deste;
};

// The game type 1..7; null for any other value (12, backgammon, included).
const KartOyunu* kartOyunu(int oyunturu);

// The pack a game type plays with; Deste::Yok outside 1..7.
Deste deste(int oyunturu);

// The name shown for field 8 of a table's settings: "1" .. "7" and "12" ("Tavla");
// nothing for any other text (the label then keeps what it shows).
std::optional<QString> oyunAdi(QStringView field8);

// The codes of one suit: 5 in the Pelvat pack, 13 in the 52-card pack, 0 for none.
int desteBoyu(Deste d);

// Suit 0..3 and rank of a code; -1 when the pack has no such code. Pelvat ranks run
// 1 J, 2 Q, 3 K, 4 ten, 5 A; the 52-card pack's 1..13 run from the two to the ace.
int kartRengi(int kod, Deste d);
int kartDegeri(int kod, Deste d);
bool gecerliKart(int kod, Deste d);
// The rank as printed on the face ("2" .. "10", "J", "Q", "K", "A"); empty for a code
// the pack lacks.
QString degerYazisi(int kod, Deste d);

// Suit names and the trump caption "Koz : " + name; koz is suit + 1 (0 none: empty).
QString renkAdi(int renk);
QString kozYazisi(int koz);

// Phases of a hand (asama).
enum Asama : int16_t { Teklif = 1, KozSecimi = 2, Gomme = 3, Puanlar = 4, Oyun = 5 };

// The place of a seat as the window draws it, relative to the own seat: 0 bottom,
// 1 right, 2 top, 3 left; and back. Seats outside 1..4 have no place (-1).
int yer(int koltuk, int benimkoltuk);
int koltuk(int yer, int benimkoltuk);

} // namespace cards
