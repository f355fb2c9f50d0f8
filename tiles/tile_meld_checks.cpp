/*
 * Reads the runs and pairs rules off two copies of each area: the table's (serialani, ciftalani)
 * and the user's this-turn copy (serialanim, ciftalanim). A cell is occupied when either copy
 * holds a code above 0. tasuyumkontrol learns a row's span, reference tile and kind from ozet,
 * ilkGercek and satirerkekkontrol before it picks a cell. tatirnokontrol sets acmaturu, which
 * elpuanhesaplakontrol then reads to sum either the runs rows or the pair rows.
 */
#include "tiles/tile_meld_checks.h"

#include "tiles/tile_codes.h"

namespace tiles
{

namespace
{

bool seriSatiriGecerli(int satir)
{
    return satir >= 0 && satir < seriSatiri;
}
bool ciftSatiriGecerli(int satir)
{
    return satir >= 0 && satir < ciftSatiri;
}

// No bounds check here: callers validate satir with seriSatiriGecerli and keep hucre inside the
// grid.
int masada(const TasMasasi& m, int satir, int hucre)
{
    return m.serialani[size_t(satir)][size_t(hucre)];
}
int benim(const TasMasasi& m, int satir, int hucre)
{
    return m.serialanim[size_t(satir)][size_t(hucre)];
}
bool dolu(const TasMasasi& m, int satir, int hucre)
{
    return masada(m, satir, hucre) > 0 || benim(m, satir, hucre) > 0;
}
bool gercek(int kod)
{
    return kod >= 1 && kod <= sahteOkey;
}

// The real tile of a runs cell, the table's copy first; 0 when neither is real.
int hucreninGercegi(const TasMasasi& m, int satir, int hucre)
{
    if (gercek(masada(m, satir, hucre))) return masada(m, satir, hucre);
    if (gercek(benim(m, satir, hucre))) return benim(m, satir, hucre);
    return 0;
}

int ilkGercek(const TasMasasi& m, int satir)
{
    for (int c = 0; c < seriHucresi; ++c)
        if (const int k = hucreninGercegi(m, satir, c)) return k;
    return 0;
}

// A false joker counts as the okey's own tile where a colour or a code is compared.
int okeyYerine(int kod, int okey)
{
    return kod == sahteOkey ? okey : kod;
}

// Span of a runs row: the first and last occupied cell (-1 while the row is empty) and the count.
// Gaps inside the span are not counted, so cells 3, 4 and 6 give ilk 3, son 6, sayi 3.
struct SatirOzeti {
    int ilk = -1, son = -1, sayi = 0;
};
SatirOzeti ozet(const TasMasasi& m, int satir)
{
    SatirOzeti o;
    for (int c = 0; c < seriHucresi; ++c) {
        if (!dolu(m, satir, c)) continue;
        if (o.ilk < 0) o.ilk = c;
        o.son = c;
        ++o.sayi;
    }
    return o;
}

int okeyYerineGecer(const TasMasasi& m, int hucre, int satir, int alan, int tas);

} // namespace

int seciliTas(const TasMasasi& m)
{
    return m.secilislot > 0 && m.secilislot < int(m.iskarta.size())
               ? m.iskarta[size_t(m.secilislot)]
               : 0;
}

bool satirtaskontrol(const TasMasasi& m, int satir)
{
    if (!seriSatiriGecerli(satir)) return false;
    for (int c = 0; c < seriHucresi; ++c)
        if (dolu(m, satir, c)) return true;
    return false;
}

bool satiraynitaskontrol(const TasMasasi& m, int satir, int tas)
{
    if (!seriSatiriGecerli(satir)) return false;
    for (int c = 0; c < seriHucresi; ++c)
        if (masada(m, satir, c) == tas || benim(m, satir, c) == tas) return true;
    return false;
}

// Compares the values of the first two real tiles in cell order; with only one, the candidate tile
// stands in for the second. A row holding only a red 5 gives 2 for a blue 5 and 1 for a red 6.
int satirerkekkontrol(const TasMasasi& m, int satir, int tas)
{
    if (!seriSatiriGecerli(satir)) return 0;
    int birinci = 0, ikinci = 0;
    for (int c = 0; c < seriHucresi && !ikinci; ++c) {
        const int k = hucreninGercegi(m, satir, c);
        if (!k) continue;
        (birinci ? ikinci : birinci) = k;
    }
    if (!birinci) return 0;
    const int n = tasindegeri(birinci, m.okeykodu);
    const int karsi = ikinci ? tasindegeri(ikinci, m.okeykodu) : tasindegeri(tas, m.okeykodu);
    return n == karsi ? 2 : 1;
}

int tasuyumkontrol(const TasMasasi& m, int satir, int tiklananHucre, int tas)
{
    if (!seriSatiriGecerli(satir) || tas <= 0) return -1;
    const int okey = m.okeykodu;
    const bool okeyMi = tas == okey;
    int sonuc = -1;
    if (!satirtaskontrol(m, satir)) {
        if (okeyMi) return -1; // the okey never starts a row
        // An empty row puts the tile at the cell of its value: a 7 goes to cell 6.
        sonuc = tasindegeri(tas, okey) - 1;
    } else {
        const SatirOzeti o = ozet(m, satir);
        const int r = okeyYerine(ilkGercek(m, satir), okey);
        const int tur = satirerkekkontrol(m, satir, tas);
        if (tur == 0) return -1; // only okey faces: nothing to build on
        if (tur == 2 && o.sayi >= 4) return -1;
        // An okey goes to whichever end the click lies beyond; a click inside the span falls to
        // the set or run rule below.
        if (okeyMi && tiklananHucre < o.ilk)
            sonuc = o.ilk - 1;
        else if (okeyMi && tiklananHucre > o.son)
            sonuc = o.son + 1;
        else if (tur == 2) {
            if (satiraynitaskontrol(m, satir, tas)) return -1;
            const int n = tasindegeri(okeyYerine(tas, okey), okey);
            if (n != tasindegeri(r, okey)) return -1;
            // A set of 5s or lower grows to the right, a higher one to the left; a left end at
            // cell 0 yields -1, which the final check refuses.
            sonuc = n <= 5 ? o.son + 1 : o.ilk - 1;
        } else {
            const int s = okeyYerine(tas, okey);
            if (satiraynitaskontrol(m, satir, s)) return -1;
            const int v = tasindegeri(s, okey) - 1;
            if (v < 0 || v >= seriHucresi || dolu(m, satir, v)) return -1;
            // A run tile may fill a gap inside the span or extend it by one cell: with red 5, 6, 7
            // in cells 4..6, a red 8 goes to cell 7, while a red 10 (cell 9) is refused.
            if (v < o.ilk - 1 || v > o.son + 1) return -1;
            if (tasRengi(s) != tasRengi(r)) return -1;
            sonuc = v;
        }
    }
    // Never a second tile in a cell: cell 13 may already hold an okey put past a 13.
    if (sonuc < 0 || sonuc > seriHucresi || dolu(m, satir, sonuc)) return -1;
    return sonuc;
}

// Half 0 when the user's copy of the pair is empty. With one own half filled, the other half takes
// the same code, any tile beside an okey face, or the okey itself. The table copy must still have
// that half free.
int casuyumkontrol(const TasMasasi& m, int satir, int tas)
{
    if (!ciftSatiriGecerli(satir) || tas <= 0) return -1;
    const SatirKaydi& a = m.ciftalani[size_t(satir)];
    const SatirKaydi& b = m.ciftalanim[size_t(satir)];
    if (a[0] > 0 && a[1] > 0) return -1; // the pair is complete
    int yarim = -1;
    if (b[0] <= 0 && b[1] <= 0)
        yarim = 0;
    else if (b[0] > 0 && b[1] > 0)
        return -1;
    else {
        const int yan = b[0] > 0 ? b[0] : b[1];
        if (yan == tas || yan == okeyYuzu || tas == m.okeykodu) yarim = b[0] > 0 ? 1 : 0;
    }
    if (yarim < 0 || a[size_t(yarim)] > 0) return -1;
    return yarim;
}

// Only the user's own tiles count. In a run each tile is worth its cell plus one, so own tiles in
// cells 9..11 give 10+11+12 = 33. In a set the count is multiplied by the value of the last own
// tile coded below okeyYuzu, so three 8s give 24.
int satirpuanhesap(const TasMasasi& m, int satir, int tas)
{
    if (!seriSatiriGecerli(satir)) return 0;
    const int tur = satirerkekkontrol(m, satir, tas);
    int puan = 0, adet = 0, numara = 0;
    for (int c = 0; c < seriHucresi; ++c) {
        const int k = benim(m, satir, c);
        if (k <= 0) continue;
        puan += c + 1;
        ++adet;
        if (k < okeyYuzu) numara = tasindegeri(k, m.okeykodu);
    }
    if (tur == 1) return puan;
    if (tur == 2) return adet * numara;
    return 0;
}

int catirpuanhesap(const TasMasasi& m, int satir)
{
    if (!ciftSatiriGecerli(satir)) return 0;
    const SatirKaydi& b = m.ciftalanim[size_t(satir)];
    return b[0] > 0 && b[1] > 0 && (b[0] == b[1] || b[0] == okeyYuzu || b[1] == okeyYuzu) ? 1 : 0;
}

// Nothing changes once oncekiacildi is set, or when acmaturu is neither 1 nor 2. A runs opening
// needs more than 50 points when oyunturu is 10 and more than 100 otherwise, so exactly 100 is not
// enough. A pairs opening needs at least five complete pairs.
void elpuanhesaplakontrol(TasMasasi& m, int tas)
{
    if (m.oncekiacildi) return;
    if (m.acmaturu == 1) {
        m.puansatirigorunur = true;
        int toplam = 0;
        for (int r = 0; r < seriSatiri; ++r)
            toplam += satirpuanhesap(m, r, tas);
        m.acildi = toplam > (m.oyunturu == 10 ? 50 : 100);
        m.puansatiri = QStringLiteral("Seri Toplam : ") + QString::number(toplam);
    } else if (m.acmaturu == 2) {
        int toplam = 0;
        for (int r = 0; r < ciftSatiri; ++r)
            toplam += catirpuanhesap(m, r);
        m.acildi = toplam > 4;
        m.puansatiri = QStringLiteral("Çift Toplam : ") + QString::number(toplam);
    }
}

// Own runs tiles win while the mode is 0 or 1, then own pair tiles while it is 0 or 2. With no own
// pair tile and more than 13 rack tiles the mode falls back to 0; otherwise it stays.
void tatirnokontrol(TasMasasi& m)
{
    int seri = 0, cift = 0;
    for (int r = 0; r < seriSatiri; ++r)
        for (int c = 0; c < seriHucresi; ++c)
            seri += benim(m, r, c) > 0;
    for (int r = 0; r < ciftSatiri; ++r)
        for (int h = 0; h < 2; ++h)
            cift += m.ciftalanim[size_t(r)][size_t(h)] > 0;
    if (seri > 0 && (m.acmaturu == 0 || m.acmaturu == 1))
        m.acmaturu = 1;
    else if (cift > 0 && (m.acmaturu == 0 || m.acmaturu == 2))
        m.acmaturu = 2;
    else if (cift == 0 && m.raftakiTasSayisi() > 13)
        m.acmaturu = 0;
}

Izin sericiftkontrol(const TasMasasi& m, int alan, int satir)
{
    auto ret = [](const char16_t* yazi) { return Izin{false, QString::fromUtf16(yazi)}; };
    const bool tasli = alan == 1 && satirtaskontrol(m, satir);
    if (m.acmaturu == 2 && alan == 1) {
        if (tasli && !m.acildi) return ret(u"Elinizi Açmadan İşlek Yapamazsınız");
        if (!tasli) return ret(u"Çift Açmışken Seri Açamazsınız");
        return {};
    }
    if (m.acmaturu == 0 && alan == 1 && tasli) return ret(u"Elinizi Açmadan İşlek Yapamazsınız");
    if (m.acmaturu == 1 && alan == 2) {
        if (!m.acildi) return ret(u"Seri Açmışken Çift Açamazsınız");
        int tam = 0;
        for (const SatirKaydi& s : m.ciftalani)
            tam += s[0] > 0 && s[0] == s[1];
        if (tam < 3) return ret(u"Çift Açan Olmadığından İşlek Yapamazsınız");
        return {};
    }
    if (m.acmaturu == 1 && alan == 1 && tasli && !m.acildi) {
        bool kendi = false;
        for (int c = 0; c < seriHucresi; ++c)
            kendi = kendi || benim(m, satir, c) > 0;
        if (!kendi) return ret(u"Elinizi Açmadan İşlek Yapamazsınız");
    }
    return {};
}

bool iskartasontaskontrol(const TasMasasi& m)
{
    return m.raftakiTasSayisi() < 2;
}

// A runs row is faulty with one or two tiles across both copies. A pair row is skipped when either
// copy holds a complete pair with an okey face; otherwise only the table copy is checked for a
// single filled half.
bool oyuntashatakontrol(const TasMasasi& m)
{
    for (int r = 0; r < seriSatiri; ++r) {
        const int n = ozet(m, r).sayi;
        if (n == 1 || n == 2) return true;
    }
    for (int r = 0; r < ciftSatiri; ++r) {
        const SatirKaydi& a = m.ciftalani[size_t(r)];
        const SatirKaydi& o = m.ciftalanim[size_t(r)];
        auto okeyliTam = [](const SatirKaydi& s) {
            return s[0] > 0 && s[1] > 0 && (s[0] == okeyYuzu || s[1] == okeyYuzu);
        };
        if (okeyliTam(a) || okeyliTam(o)) continue;
        if ((a[0] > 0) != (a[1] > 0)) return true;
    }
    return false;
}

// Checked in order: the okey always fits. Next comes any occupied runs row where tasuyumkontrol
// finds a cell (clicked cell 0). Then any runs okey face the tile could replace, skipped while the
// layout is faulty. Last, a pair row in either copy where the tile matches the half beside an okey
// face.
bool tasislekkontrol(const TasMasasi& m, int tas)
{
    if (tas <= 0) return false;
    if (tas == m.okeykodu) return true;
    for (int r = 0; r < seriSatiri; ++r)
        if (satirtaskontrol(m, r) && tasuyumkontrol(m, r, 0, tas) >= 0) return true;
    // An okey face that the tile could take back; a faulty layout takes none back.
    const bool dizilimHatali = oyuntashatakontrol(m);
    for (int r = 0; r < seriSatiri && !dizilimHatali; ++r)
        for (int c = 0; c < seriHucresi; ++c)
            if ((masada(m, r, c) == okeyYuzu || benim(m, r, c) == okeyYuzu) &&
                okeyYerineGecer(m, c, r, 1, tas) >= 0)
                return true;
    for (const auto* alan : {&m.ciftalani, &m.ciftalanim})
        for (const SatirKaydi& s : *alan)
            if ((s[0] == okeyYuzu && s[1] == tas) || (s[1] == okeyYuzu && s[0] == tas)) return true;
    return false;
}

OkeyAlma oyunokeyalkontrol(const TasMasasi& m, int hucre, int satir, int alan, int tas)
{
    if (oyuntashatakontrol(m)) return {-1, QString::fromUtf16(dizilimHatasiYazisi) + u' '};
    return {okeyYerineGecer(m, hucre, satir, alan, tas), {}};
}

namespace
{

// For a run the tile replaces the face only in the cell its value names, in the colour of the
// row's first real tile: with red 3, 4, okey face, 6 in cells 2..5, a red 5 matches clicked cell
// 4. For a set the row needs four tiles, none of this code, and the last real tile's value.
int okeyYerineGecer(const TasMasasi& m, int hucre, int satir, int alan, int tas)
{
    if (tas <= 0) return -1;
    const int okey = m.okeykodu;
    if (alan == 1 && seriSatiriGecerli(satir) && hucre >= 0 && hucre <= seriHucresi) {
        const int tur = satirerkekkontrol(m, satir, tas);
        const int t = okeyYerine(tas, okey);
        if (tur == 1) {
            const int r = okeyYerine(ilkGercek(m, satir), okey);
            if (r > 0 && tasRengi(t) == tasRengi(r) && tasindegeri(t, okey) - 1 == hucre)
                return hucre;
        } else if (tur == 2) {
            if (ozet(m, satir).sayi < 4 || satiraynitaskontrol(m, satir, tas)) return -1;
            int r = 0;
            for (int c = 0; c < seriHucresi; ++c) {
                if (gercek(benim(m, satir, c)))
                    r = benim(m, satir, c);
                else if (gercek(masada(m, satir, c)))
                    r = masada(m, satir, c);
            }
            if (r > 0 && tasindegeri(t, okey) == tasindegeri(r, okey)) return hucre;
        }
    } else if (alan == 2 && ciftSatiriGecerli(satir) && (hucre == 0 || hucre == 1)) {
        const int yan = hucre == 1 ? 0 : 1;
        if (tas == m.ciftalani[size_t(satir)][size_t(yan)] ||
            tas == m.ciftalanim[size_t(satir)][size_t(yan)])
            return hucre;
    }
    return -1;
}

} // namespace

} // namespace tiles
