/*
 * Builds the score list from "GAPUAN" bodies. puanSatiri parses one row, elSatiri and sonrakiEl
 * move the hand label on after a hand row, and toplamlar sums the cells that puanYazilari then
 * formats by partnership mode. Every cell and label number goes through sayi, so text that does
 * not read counts as 0 rather than failing.
 */
#include "tables/scoreboard.h"

#include "core/numbers.h"
#include "core/step_failure.h"

#include <QList>
#include <cmath>
#include <limits>

namespace tables
{
namespace
{

// The number a text begins with, rounded to a whole number (halves to even) and held
// inside 32 bits.
int64_t sayi(QStringView text)
{
    double v = 0;
    guarded([&] { v = numbers::leadingValue(text); });
    // A failed read leaves v at 0. A non-finite value, such as one too large for a double, also
    // counts as 0.
    if (!std::isfinite(v)) return 0;
    v = std::nearbyint(v);
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    return int64_t(std::clamp(v, lo, hi));
}

// Saturates instead of wrapping, so a running total stops at the 32-bit limits.
int32_t sinirla(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

} // namespace

PuanSatiri puanSatiri(QStringView body)
{
    const qsizetype blank = body.indexOf(u' ');
    if (blank < 0) throw StepFailure("score row without its table number");
    PuanSatiri s;
    // checkedTable rejects numbers outside 0..500.
    s.masa = int16_t(numbers::checkedTable(numbers::whole16(body.left(blank))));
    // Splitting keeps empty fields, so a double blank yields an empty cell. The list always has at
    // least one entry, so reading alanlar[0] is safe even for "3 ". Fields 5 to 7 are accepted but
    // not stored.
    const QList<QStringView> alanlar = body.mid(blank + 1).split(u' ');
    if (alanlar.size() > 8) throw StepFailure("score row with more than eight fields");
    s.etiket = alanlar[0].toString();
    for (qsizetype i = 1; i <= 4 && i < alanlar.size(); ++i)
        s.hucreler[size_t(i - 1)] = alanlar[i].toString();
    return s;
}

bool elSatiri(QStringView etiket, bool tasMasasi)
{
    if (etiket == u"Sonuclar" || etiket == u"Ceza") return false;
    return !(tasMasasi && etiket == u"Gosterge");
}

std::optional<QString> sonrakiEl(QStringView etiket, QStringView eller)
{
    const qsizetype nokta = etiket.indexOf(u'.');
    if (nokta < 0) throw StepFailure("hand row without a dot");
    // For label "4. El" and hands text "7 El", n is 4 and toplam is 7. Since 7 > 4, the result is
    // "5. El". With hands text "4", the label stays.
    const int64_t n = sayi(etiket.left(nokta));
    const qsizetype blank = eller.indexOf(u' ');
    const int64_t toplam = sayi(blank < 0 ? eller : eller.left(blank));
    if (toplam > n) return QString::number(n + 1) + QStringLiteral(". El");
    return std::nullopt;
}

std::array<int32_t, 4> toplamlar(const std::vector<std::array<QString, 4>>& satirlar)
{
    std::array<int32_t, 4> t{};
    for (const auto& satir : satirlar)
        for (size_t k = 0; k < 4; ++k)
            t[k] = sinirla(int64_t(t[k]) + sayi(satir[k]));
    return t;
}

std::optional<PuanYazilari> puanYazilari(QStringView ortaklik, const std::array<int32_t, 4>& t)
{
    const bool esli = ortaklik == u"Eşli";
    if (!esli && ortaklik != u"Herkes Kendine") return std::nullopt;
    PuanYazilari y;
    for (size_t k = 0; k < 4; ++k) {
        QString deger = QString::number(t[k]);
        // Partners sit opposite each other: seat k pairs with seat (k + 2) % 4. For totals {10, 5,
        // 20, 7}, seat 0 reads "10\30" and seat 1 reads "5\12".
        if (esli) deger += u'\\' + QString::number(int64_t(t[k]) + t[(k + 2) % 4]);
        y.toplam[k] = deger;
        // Only seat 2's label has no line break after "Puan:".
        y.koltuk[k] = (k == 2 ? QStringLiteral("Puan:") : QStringLiteral("Puan:\n")) + deger;
    }
    return y;
}

QString uyePuani(QStringView lobiPuani)
{
    // Goes through sayi, so "01500" becomes 1500 and a fractional value is rounded.
    return QString::number(sayi(lobiPuani));
}

} // namespace tables
