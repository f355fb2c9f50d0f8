#pragma once

// The table list's rules: how the server's table messages are taken apart, the
// settings summary, the seat texts and the icons of rows and seats. Plain functions
// of their inputs; the list window applies them.

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

namespace lobby
{

// The free seat's icon, and the icon of a seat cell that no report has touched yet.
inline constexpr int bosKoltukIkonu = 20;

// The parts of a message body below are views into the body: they hold as long as
// the body does.

// "OPEN" / "MOPEN": the table number text, the record (without the extra comma)
// and the seat part, itself an "ADDGAME" body.
struct MasaAcBildirimi {
    QStringView masaNo;
    QStringView kayit;
    QStringView koltuklar;
};
// Empty when the body has no blank after its table number.
std::optional<MasaAcBildirimi> masaAcCoz(QStringView body);

// "ADDGAME": the table number text and up to four seat tokens (missing ones empty
// optionals when the body has too few blanks; seat 4 is all after the fourth blank).
struct KoltukBildirimi {
    QStringView masaNo;
    std::array<std::optional<QStringView>, 4> jetonlar;
    bool tam() const { return jetonlar[3].has_value(); }
    // The four tokens joined with single blanks, as koltukdizisi keeps them.
    QString koltukdizisi() const;
};
KoltukBildirimi koltukCoz(QStringView body);

// "XART": the table number text, the nick that left and the rest, an "ADDGAME" body.
// Empty when the body has fewer than two blanks.
struct AyrilmaBildirimi {
    QStringView masaNo;
    QStringView nick;
    QStringView kalan;
};
std::optional<AyrilmaBildirimi> ayrilmaCoz(QStringView body);

// The settings summary from a record's fields 2, 5, 8 and 9:
// "7 EL,Eşli" for King, ",Cezalı,5 EL,,Eşli" for 101.
QString ayarOzeti(QStringView kayit);

// A seat cell that counts as free: "", "Davet", "Davetli", "(Gömü)", "(Tavla)".
bool bosKoltuk(QStringView hucre);

// The icon of an occupied seat, by its nick (placeholders have their own icons)
// and the user's icon number in the user table (0 when not online).
int koltukIkonu(QStringView nick, int kullaniciIkonu);

// The row icon by game type and the owner's gold flag; 0 (no icon) outside 1..13.
int satirIkonu(int oyunturu, bool gold);

// Windows colour numbers (blue * 65536 + green * 256 + red) of a "MOPEN" row.
inline constexpr std::array<int32_t, 20> satirRenkleri = {
    5669750,  255,     192,     128,     64,      33023, 4210752, 65280, 16711680, 16711935,
    12583104, 8388736, 8388608, 8421376, 4210688, 32768, 32896,   16576, 11104860, 4210816};

// A top-list row: the token's first digit picks the icon (digit + 7); the rest of
// the token is the nick. Empty when the body has no blank.
struct EnlerSatiri {
    QString nick;
    int ikon = 7;
    QString deger;
};
std::optional<EnlerSatiri> enlerCoz(QStringView body);

// Minutes online as "1 Gün,1 S,30 Dk".
QString sureMetni(int32_t dakika);

} // namespace lobby
