/*
 * Reads the points messages and works out what follows from them: the body split at its first two
 * blanks, the credit from a rise in the user's own points, the reset test and the member-list
 * icon. The functions share no state. Each number read runs inside guarded, so text that does not
 * read as a number gives a default or no result.
 */
#include "tables/points_update.h"

#include "core/numbers.h"
#include "core/step_failure.h"
#include "lobby/online_users.h"
#include "tables/game_flow_rules.h"

#include <limits>

namespace tables
{

std::optional<PuanBildirimi> puanBildirimi(QStringView body)
{
    const qsizetype b1 = body.indexOf(u' ');
    // The second blank is searched only after the first, so the points text is everything after
    // it. For example, "12 ali 3500" gives table 12, nick "ali" and points "3500".
    const qsizetype b2 = b1 < 0 ? -1 : body.indexOf(u' ', b1 + 1);
    if (b2 < 0) return std::nullopt;
    PuanBildirimi p;
    // A table number that fails to read leaves masa at 0, and the nick and points are still taken.
    guarded([&] { p.masa = numbers::whole16(body.left(b1)); });
    p.nick = body.mid(b1 + 1, b2 - b1 - 1).toString();
    p.puan = body.mid(b2 + 1).toString();
    return p;
}

std::optional<int16_t> krediArtisi(QStringView eskiPuan, QStringView yeniPuan)
{
    int32_t eski = 0, yeni = 0;
    if (!guarded([&] {
            eski = numbers::whole32(eskiPuan);
            yeni = numbers::whole32(yeniPuan);
        }))
        return std::nullopt;
    // Equal or falling points earn nothing; 1500 rising to 1600 gives 100.
    if (eski >= yeni) return std::nullopt;
    // The difference is taken in 64 bits, so even the extreme 32-bit values cannot overflow before
    // the 16-bit check.
    const int64_t artis = int64_t(yeni) - eski;
    if (artis > std::numeric_limits<int16_t>::max()) return std::nullopt;
    return int16_t(artis);
}

bool sifirlamaGerekir(QStringView puan, int32_t kullaniciid)
{
    return kullaniciid != 0 && lobby::puanDusuk(puan);
}

int puanIkonu(int ikon, QStringView puan)
{
    int taban = ikonGrubu(ikon);
    double p = 0;
    // Points that do not read count as 0 and add nothing to the base.
    guarded([&] { p = numbers::leadingValue(puan); });
    int ek = 0;
    // The brackets do not overlap. A base of 1 with 4500 points gives 1 + 4 = 5, and 3000 exactly
    // adds nothing.
    if (p > 3000 && p < 4500) ek = 2;
    if (p > 4499 && p < 6000) ek = 4;
    if (p > 5999) ek = 6;
    return taban + ek;
}

} // namespace tables
