/*
 * Keeps the domino line as 61 cells: the first domino goes in the middle cell 30, the left end
 * grows towards cell 0 and the right end towards cell 60. Each domino is drawn at a twip point
 * that walks a snake: along the top row, down a side, then back along the bottom row.
 * dominoalankontrol is the only place that lays a domino; the user's moves, the automatic move,
 * moves replayed from the server and a rebuilt line all go through it. That keeps the end points,
 * directions and open pip counts in TasMasasi in step with the cells. A rebuild first resets those
 * end states, then lays the cells again in laying order.
 */
#include "tiles/dominoes.h"

#include "tiles/tile_codes.h"
#include "tiles/tile_fields.h"

namespace tiles
{

namespace
{

// Rack slots 1..24 hold the hand; slot 0 is never read.
constexpr int dominoSlotu = 24;
// Cells up to 30 belong to the left end and cells above it to the right end; an empty line is
// always started in this cell.
constexpr int ortaHucre = 30;
// x 3800 also splits the board: a drop at x up to 3800 plays the left end, anything further right
// plays the right end.
constexpr int baslangicX = 3800, baslangicY = 280;

bool cift(const Domino& d)
{
    return d.sol == d.sag;
}

bool dominoSeriliMi(const TasMasasi& m)
{
    for (const int16_t k : m.dominozinciri)
        if (k > 0) return true;
    return false;
}

// Seats run 1..4 in a circle, so seat 4 is followed by seat 1.
int sonrakiKoltuk(int koltuk)
{
    return koltuk + 1 == 5 ? 1 : koltuk + 1;
}

// The user's move or pass to the server, with the hand's penalty after it.
QString hamleMesaji(const TasMasasi& m, int kod, int hucre)
{
    // One pass over the pattern, so that no text put in is read as a placeholder.
    return QStringLiteral(":779 %1 %2 %3 %4 %5 %6")
        .arg(m.masanumarasi, QString::number(m.benimkoltuk),
             QString::number(sonrakiKoltuk(m.benimkoltuk)), QString::number(kod),
             QString::number(hucre), dominoelpuan(m.iskarta).metin());
}

// The stretch a laying used: 1 top row, 2 side, 3 bottom row; 0 when no row of the
// snake applied (drawn in place, as on the top row).
struct Adim {
    int yon = 0;
    // The drawing kind that DominoCizimi::tur and dominoYeri use.
    int tur = 0;
};

// Moves the left end's point to where the new domino is drawn. Drawings are anchored at their left
// edge, so the top row steps left by the new domino's own width: 360 for a standing double, 720
// otherwise. The side test comes first, so a point past x 850 on the top row turns down. From 3800
// a plain domino lands at 3080.
Adim solaIlerle(TasMasasi& m, bool uctakiCift, bool yeniCift)
{
    int32_t& x = m.solucx;
    int32_t& y = m.solucy;
    if (x < 850 && y < 4239) {
        // Leaving the top row the step is shorter, because the first side domino starts beside the
        // corner rather than below it.
        y += y == baslangicY ? (uctakiCift ? 540 : 360) : (uctakiCift ? 360 : 720);
        m.solucyon = 2;
        return {2, yeniCift ? 4 : 3};
    }
    if (x > 849 && y < 300) {
        x -= yeniCift ? 360 : 720;
        m.solucyon = 1;
        return {1, yeniCift ? 1 : 2};
    }
    if (y > 4239) {
        // Turning the corner from the side onto the bottom row needs an extra shift so the row
        // starts clear of the side column.
        if (m.solucyon == 2) {
            if (uctakiCift)
                x += 540;
            else {
                y += 360;
                x += 360;
            }
        } else {
            x += uctakiCift ? 360 : 720;
        }
        m.solucyon = 3;
        return {3, yeniCift ? 6 : 2};
    }
    return {0, yeniCift ? 1 : 2};
}

// The right end steps by the width of the domino already at the end, because the new drawing
// starts where that one stops. A lying 720-wide end at 3800 puts the next domino at 4520. On the
// right the side is tested first, then the bottom row, then the top row.
Adim sagaIlerle(TasMasasi& m, bool uctakiCift, bool yeniCift)
{
    int32_t& x = m.sagucx;
    int32_t& y = m.sagucy;
    if (x > 6679 && y < 4239) {
        // Coming from the top row, a lying end needs 360 more before the side column starts.
        if (m.sagucyon == 1 && !uctakiCift) x += 360;
        y += y == baslangicY ? (uctakiCift ? 540 : 360) : (uctakiCift ? 360 : 720);
        m.sagucyon = 2;
        return {2, yeniCift ? 4 : 3};
    }
    if (y > 4239) {
        if (m.sagucyon == 2 && !uctakiCift && x > 6679) {
            y += 360;
            x -= yeniCift ? 360 : 720;
        } else if (m.sagucyon == 2 && uctakiCift) {
            x -= yeniCift ? 540 : 900;
        } else if (m.sagucyon == 3) {
            x -= yeniCift ? 360 : 720;
        }
        m.sagucyon = 3;
        return {3, yeniCift ? 6 : 2};
    }
    if (x >= 3800 && x < 6680 && y < 300) {
        x += uctakiCift ? 360 : 720;
        m.sagucyon = 1;
        return {1, yeniCift ? 1 : 2};
    }
    return {0, yeniCift ? 1 : 2};
}

// Which strip puts the matching pip count against the line.
bool yuksekOnce(bool sol, int yon, bool yeniCift, bool yuksekEslesti)
{
    // A domino drawn in place (stretch 0) is treated as lying on the top row.
    const bool ustSira = yon == 1 || yon == 0;
    // A double shows its high strip first everywhere except on the left end's top row.
    if (yeniCift) return !(sol && ustSira);
    if (sol) return ustSira ? !yuksekEslesti : yuksekEslesti;
    if (yon == 3) return !yuksekEslesti;
    return yuksekEslesti;
}

} // namespace

// A 0-0 counts 20 and every other domino its pip sum. For example, 6-5 and 0-0 give ceza 31 and
// sayi 2.
DominoCezasi dominoelpuan(const std::array<int16_t, 51>& iskarta)
{
    DominoCezasi c;
    for (int i = 1; i <= dominoSlotu; ++i) {
        const auto d = domino(iskarta[size_t(i)]);
        if (!d) continue;
        c.ceza += d->sol == 0 && d->sag == 0 ? 20 : d->sol + d->sag;
        ++c.sayi;
    }
    return c;
}

QRect dominoYeri(const DominoCizimi& c)
{
    // Kinds 1 and 6 stand lifted by 180 and kind 5 is lowered by 180, so a standing domino is
    // centred on the row line. Kind 4 lies shifted left by 180. Unknown kinds get an empty
    // rectangle.
    switch (c.tur) {
    case 1:
    case 6:
        return {c.x, c.y - 180, 360, 720};
    case 2:
        return {c.x, c.y, 720, 360};
    case 3:
        return {c.x, c.y, 360, 720};
    case 4:
        return {c.x - 180, c.y, 720, 360};
    case 5:
        return {c.x, c.y + 180, 360, 720};
    default:
        return {};
    }
}

QRect dominoKaynagi(const DominoCizimi& c)
{
    // Any kind other than 2 or 4, even 0, is cut from the standing strip. For example, kod 3 lying
    // starts at x 1440.
    const bool yatik = c.tur == 2 || c.tur == 4;
    return yatik ? QRect((c.kod - 1) * 720, 0, 720, 360) : QRect((c.kod - 1) * 360, 0, 360, 720);
}

DominoSonucu dominoalankontrol(TasMasasi& m, int x, int /*y*/, int kod, bool kendi)
{
    DominoSonucu s;
    const auto d = domino(kod);
    if (!d) return s;
    // Only the user's own moves are checked against the turn; replays and rebuilds lay regardless.
    if (kendi && !m.sirabende) {
        s.uyari = QStringLiteral("Sira sizde değil");
        return s;
    }

    auto& zincir = m.dominozinciri;
    // Both stay -1 on an empty line. enSol is the first filled cell from 0 up to 30 and enSag the
    // last filled cell from 60 down to 30.
    int enSol = -1, enSag = -1;
    for (int i = 0; i <= ortaHucre; ++i)
        if (zincir[size_t(i)] > 0) {
            enSol = i;
            break;
        }
    for (int i = int(zincir.size()) - 1; i >= ortaHucre; --i)
        if (zincir[size_t(i)] > 0) {
            enSag = i;
            break;
        }
    const bool bos = !dominoSeriliMi(m);

    int hucre = ortaHucre;
    DominoCizimi c{kod, 0, 0, 0, false};
    if (bos) {
        // The first domino opens both ends with its own pips.
        m.solucsayi = int16_t(d->sol);
        m.sagucsayi = int16_t(d->sag);
        // A new line starts on the top row at both ends.
        m.solucyon = m.sagucyon = 1;
        // The first domino is drawn at the left end's start point: standing if it is a double,
        // lying otherwise.
        c = {kod, cift(*d) ? 1 : 2, m.solucx, m.solucy, false};
    } else if (x > 0) {
        const bool sol = x <= baslangicX;
        hucre = sol ? enSol - 1 : enSag + 1;
        // The line never runs past its 61 cells.
        if (enSol < 0 || enSag < 0 || hucre < 0 || hucre >= int(zincir.size())) return s;
        const int uc = sol ? m.solucsayi : m.sagucsayi;
        // yuksek means the right pip meets the open count. For example, with the end open on 5, a
        // 2-5 has yuksek true and leaves 2 open.
        const bool yuksek = d->sag == uc;
        if (!yuksek && d->sol != uc) return s;
        // The spacing depends on whether the domino now at the end is a double.
        const auto uctaki = domino(zincir[size_t(sol ? enSol : enSag)]);
        const bool uctakiCift = uctaki && cift(*uctaki);
        const Adim a =
            sol ? solaIlerle(m, uctakiCift, cift(*d)) : sagaIlerle(m, uctakiCift, cift(*d));
        // A double keeps the count it matched, and so does a domino drawn in place.
        if (a.yon != 0 && !cift(*d))
            (sol ? m.solucsayi : m.sagucsayi) = int16_t(yuksek ? d->sol : d->sag);
        c = {kod, a.tur, sol ? m.solucx : m.sagucx, sol ? m.solucy : m.sagucy,
             yuksekOnce(sol, a.yon, cift(*d), yuksek)};
    } else {
        // A non-empty line with x of 0 or less lays nothing.
        return s;
    }
    zincir[size_t(hucre)] = int16_t(kod);
    s.dominolar.push_back(c);

    if (kendi) {
        // secilislot names the rack slot the domino came from; it is emptied and reported so the
        // window can hide it.
        if (m.secilislot > 0 && m.secilislot <= dominoSlotu) {
            m.iskarta[size_t(m.secilislot)] = 0;
            s.bosaltilanSlot = m.secilislot;
        }
        m.secilislot = 0;
        s.gonder(hamleMesaji(m, kod, hucre));
        m.sirabende = false;
        m.saatcalisiyor = false; // the turn is over; the clock must not play again
    }
    return s;
}

DominoSonucu dominooyunkontrol(TasMasasi& m, int tur)
{
    DominoSonucu s;
    if (!m.sirabende) {
        s.uyari = QStringLiteral("Sira sizde değil");
        return s;
    }
    // On an empty line every domino fits; the open counts are the last hand's.
    const bool bos = !dominoSeriliMi(m);
    for (int i = 1; i <= dominoSlotu; ++i) {
        const auto d = domino(m.iskarta[size_t(i)]);
        if (!d) continue;
        const bool solda = d->sol == m.solucsayi || d->sag == m.solucsayi;
        const bool sagda = d->sol == m.sagucsayi || d->sag == m.sagucsayi;
        if (!bos && !solda && !sagda) continue;
        if (tur == 1) {
            s.uyari = QStringLiteral("Elinizde oynyacak taş var");
            return s;
        }
        m.secilislot = int16_t(i);
        // The slot is selected first so the laying empties it. A domino that fits the left end, or
        // any domino on an empty line, goes left (x 3000); otherwise it goes right (x 4000).
        return dominoalankontrol(m, bos || solda ? 3000 : 4000, 400, m.iskarta[size_t(i)], true);
    }
    if (bos) return s; // nothing to pass on an empty board
    // A pass is sent as domino 0 in cell 0.
    s.gonder(hamleMesaji(m, 0, 0));
    m.sirabende = false;
    m.saatcalisiyor = false;
    return s;
}

DominoBildirimi dominosirakontrol(TasMasasi& m, QStringView govde)
{
    DominoBildirimi b;
    b.kayit = govde.toString();
    // Fields used: 0 the seat that moved, 1 the next seat, 2 the domino, 3 its cell, 5 the next
    // seat's count of dominoes.
    const auto alan = govdeAlanlari(govde);
    const auto koltuk = alanSayisi(alan, 0);
    const auto sonraki = alanSayisi(alan, 1);
    if (sonraki && *sonraki >= 1 && *sonraki <= 4) {
        const int p = oyuncusirasi(*sonraki, m.benimkoltuk);
        if (p >= 2 && p <= 4) {
            b.arkaKonumu = p;
            const auto n = alanSayisi(alan, 5);
            // A count outside 0..6 or a missing count shows all seven backs.
            b.arkaSayisi = n && *n >= 0 && *n <= 6 ? *n : 7;
        }
    }
    const auto kod = alanSayisi(alan, 2);
    const auto hucre = alanSayisi(alan, 3);
    // The user's own move was already laid locally, so it is skipped unless the user is watching.
    // A pass carries domino 0, which decodes to nothing and lays nothing. Cells up to 30 go to the
    // left end.
    if (koltuk && kod && hucre && !(*koltuk == m.benimkoltuk && !m.seyirci)) {
        const DominoSonucu r =
            dominoalankontrol(m, *hucre <= ortaHucre ? 3000 : 4000, 400, *kod, false);
        b.dominolar = r.dominolar;
    }
    if (sonraki) b.sira = sirabelirt(m, *sonraki);
    return b;
}

namespace
{

struct HatHucresi {
    int hucre, kod;
};

// The line laid again from the first domino outwards: the cells 30 down to 1 at the
// left end, then 31 up to 60 at the right, as they were laid; the ends start again on
// the middle of the top row.
std::vector<DominoCizimi> hattiDiz(TasMasasi& m, const std::vector<HatHucresi>& hucreler)
{
    std::vector<DominoCizimi> cizimler;
    // The end points, the cells and, through the first laying, the open counts start again from
    // scratch. Otherwise a replay would continue from the old snake.
    m.solucx = m.sagucx = baslangicX;
    m.solucy = m.sagucy = baslangicY;
    m.dominozinciri.fill(0);
    auto yerlestir = [&](int hucre, int x) {
        // Every pair naming this cell is laid, so a cell given twice is laid twice.
        for (const HatHucresi& c : hucreler) {
            if (c.hucre != hucre) continue;
            const DominoSonucu r = dominoalankontrol(m, x, 400, c.kod, false);
            cizimler.insert(cizimler.end(), r.dominolar.begin(), r.dominolar.end());
        }
    };
    for (int h = ortaHucre; h >= 1; --h)
        yerlestir(h, 3000);
    for (int h = ortaHucre + 1; h <= 60; ++h)
        yerlestir(h, 4000);
    return cizimler;
}

} // namespace

DominoSonucu dominosirakontrol2(TasMasasi& m, QStringView govde)
{
    DominoSonucu s;
    // Picture 2 is cleared only for game types below 9 and for dominoes; picture 3 is always
    // cleared.
    if (m.oyunturu < 9 || m.oyunturu == dominoTuru) s.temizle.push_back(2);
    s.temizle.push_back(3);
    const auto alan = govdeAlanlari(govde.trimmed());
    std::vector<HatHucresi> hucreler;
    // Fields are read as pairs of cell and domino. An odd last field is ignored, and a pair that
    // is not two numbers is skipped.
    for (qsizetype i = 0; i + 1 < alan.size(); i += 2) {
        const auto h = alanSayisi(alan, i);
        const auto k = alanSayisi(alan, i + 1);
        if (h && k) hucreler.push_back({*h, *k});
    }
    s.dominolar = hattiDiz(m, hucreler);
    return s;
}

std::vector<DominoCizimi> dominoCizimleri(const TasMasasi& m)
{
    // The rebuild resets the end states and cells, so it runs on a copy to leave m untouched.
    TasMasasi kopya = m;
    std::vector<HatHucresi> hucreler;
    for (int h = 0; h < int(m.dominozinciri.size()); ++h)
        if (m.dominozinciri[size_t(h)] > 0) hucreler.push_back({h, m.dominozinciri[size_t(h)]});
    return hattiDiz(kopya, hucreler);
}

} // namespace tiles
