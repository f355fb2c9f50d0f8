#pragma once

// The score list of a table window ("GAPUAN"): one row per message, each seat's total
// summed over all rows, the hand label moved on after a hand row, and the totals and
// seat score labels written by the partnership mode.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tables
{

// One "GAPUAN" body: the table number (0..500) and up to eight fields cut at every
// blank, f0 the row label, f1..f4 the seats' cells (a field the body lacks is empty).
// A body without a blank, a table number that is not a whole number in 0..500, or
// more than eight fields fails (StepFailure).
struct PuanSatiri {
    int16_t masa = 0;
    QString etiket;
    std::array<QString, 4> hucreler;
};
PuanSatiri puanSatiri(QStringView body);

// Whether a row label is a hand row: "Sonuclar" and "Ceza" are not, nor "Gosterge" at
// a tile table; labels compare exactly.
bool elSatiri(QStringView etiket, bool tasMasasi);

// After a hand row: the hand label's new text ("5. El" after hand 4 when more hands
// are to be played, N from the text of the hands label before its first blank), or
// nothing when it stays. A label without a dot fails (StepFailure).
std::optional<QString> sonrakiEl(QStringView etiket, QStringView eller);

// The four totals over every row of the list (each row: label then four cells), a
// cell counting as the number it begins with, rounded; totals stay inside 32 bits.
std::array<int32_t, 4> toplamlar(const std::vector<std::array<QString, 4>>& satirlar);

// What the totals labels (Label10) and the seat score labels (Label11) read in a
// partnership mode; nothing for a mode text other than "Herkes Kendine" and "Eşli".
// The seat labels' line break is "\n".
struct PuanYazilari {
    std::array<QString, 4> toplam;
    std::array<QString, 4> koltuk;
};
std::optional<PuanYazilari> puanYazilari(QStringView ortaklik, const std::array<int32_t, 4>& t);

// A member row's points from the lobby's "Puan" value: the number it begins with,
// in plain decimal ("01500" shows 1500, a value without a number 0).
QString uyePuani(QStringView lobiPuani);

} // namespace tables
