#pragma once

// Helpers of the tile tests: tile codes by colour and number, racks laid out from lists
// with gaps, a deal as the server sends it, and the check that each of the user's
// tiles stands in one place.

#include "tiles/tile_codes.h"
#include "tiles/tile_meld_checks.h"
#include "tiles/tile_table_model.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>

namespace tiletest
{

// "OTONES" for table t: the hand, drawn or not, the seat to move, the indicator, the
// next pile tile and the pile count, play running.
inline QString dagit(int t, const QList<int>& el, bool cekti, int sira, int gosterge, int orta,
                     int sayi)
{
    QStringList f;
    for (int i = 0; i < 22; ++i)
        f << QString::number(i < el.size() ? el[i] : 0);
    f << (cekti ? QStringLiteral("1") : QStringLiteral("0")) << QStringLiteral("0")
      << QStringLiteral("0") << QStringLiteral("0 0 0 0") << QString::number(sira)
      << QString::number(gosterge) << QString::number(orta) << QString::number(sayi)
      << QStringLiteral("1 0");
    return QStringLiteral("OTONES %1 ").arg(t) + f.join(u' ');
}

// Colour 0..3, number 1..13.
constexpr int16_t tas(int renk, int numara)
{
    return int16_t(renk * 13 + numara);
}

// Fills rack slots from `ilk` on with the codes given (0 leaves a gap).
inline void diz(std::array<int16_t, 51>& raf, int ilk, std::initializer_list<int> kodlar)
{
    int i = ilk;
    for (const int k : kodlar)
        raf[size_t(i++)] = int16_t(k);
}

// The user's tiles as counts by code: the rack, his cells of this turn (an okey face
// counting as the okey), less the okeys he holds because he took them from the table.
inline std::map<int, int> kendiTaslari(const tiles::TasMasasi& m)
{
    std::map<int, int> s;
    for (int i = 1; i <= tiles::rafSlotu; ++i)
        if (m.iskarta[size_t(i)] > 0) ++s[m.iskarta[size_t(i)]];
    for (const auto* alan : {&m.serialanim, &m.ciftalanim})
        for (const auto& satir : *alan)
            for (int c = 0; c < 14; ++c)
                if (satir[size_t(c)] > 0)
                    ++s[satir[size_t(c)] == tiles::okeyYuzu ? m.okeykodu : satir[size_t(c)]];
    for (int i : {1, 2})
        if (m.alinanokeyler[size_t(i)][17] != 0) --s[m.okeykodu];
    std::erase_if(s, [](const auto& kv) { return kv.second == 0; });
    return s;
}

// Each tile of the user in exactly one place: the same tiles as at the turn's start,
// no own tile on a cell where the table holds a real tile, and every own tile on a
// table okey face recorded as an okey taken.
inline void yerlesimiDenetle(const tiles::TasMasasi& m, const std::map<int, int>& basta,
                             const char* adim)
{
    SCOPED_TRACE(adim);
    EXPECT_EQ(kendiTaslari(m), basta);
    for (int r = 0; r < tiles::seriSatiri; ++r)
        for (int c = 0; c < 14; ++c) {
            const int benim = m.serialanim[size_t(r)][size_t(c)];
            const int masa = m.serialani[size_t(r)][size_t(c)];
            if (benim <= 0 || masa <= 0) continue;
            EXPECT_TRUE(masa == tiles::okeyYuzu || masa == benim) << r << " " << c;
            if (masa != tiles::okeyYuzu || benim == tiles::okeyYuzu) continue;
            bool kayitli = false;
            for (int i : {1, 2}) {
                const auto& k = m.alinanokeyler[size_t(i)];
                kayitli = kayitli || (k[17] != 0 && k[14] == c && k[15] == r && k[16] == 1);
            }
            EXPECT_TRUE(kayitli) << "okey taken at " << r << " " << c;
        }
}

} // namespace tiletest
