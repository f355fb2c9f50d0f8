// The tile-table rules: runs of the hall's tile messages, the user's clicks on the rack,
// lays and take-backs, and the move clock with its automatic play against one tile
// table, driven as its window drives them.
//
// The input is lines. The first sets the table, numbers separated by blanks: game type
// (8 "101", 9 "Okey", 10 "51", 11 "Banko", 13 dominoes), the indicator, own seat,
// watching (1), the next tile of the centre pile, then the rack's slots 1..40 as a
// restored rack gives them; the hand is running and the user is to move. Each further
// line is a step: a hall message as the server sends it ("OTONES 7 ...", ":771 7 2 3 40
// 12 0", ":792 7 ..."), through the real dispatcher and the tile-table router to this
// table whatever its number; or a step of the user or the clock, "!" and a letter:
//   !k N     a left click on slot N (a tile selected, then where it goes: a rack slot,
//            42 the discard; 41 the side tile and 43 the pile to take and draw)
//   !r N     a right click on slot N (the tile turned over)
//   !b       "Geri Bırak"
//   !S X Y   a click on the runs area               !P X Y  a click on the pairs area
//   !o       "Otomatik Seri Aç"                     !O      "Oto. Çift Aç"
//   !g       "Geri Al"                              !G      "Geri Topla"
//   !i       the indicator clicked                  !D X    the selected domino laid at X
//   !p       the domino "Pas"                       !t K    K ticks of the move clock (1..60)
//   !l       the window loaded again
//
// Properties, after every step: only the step failure escapes a step; every step of the
// user keeps each of his tiles in exactly one place (a rack slot, the side tile's and
// the pile's slot, or a cell of his own lays, an okey taken from the table counted
// once), less what he discarded, what an accepted discard gave the table and a side
// tile of the server's that "Geri Bırak" covers, and lays no tile onto a cell where the
// table has a real one; every domino he lays leaves his rack for the line, and his
// dominoes change by nothing else but a side tile that "Geri Bırak" covers; the
// selection, the rack and the areas hold slots, cells and codes in range, and every
// small tile, domino, pile and turn a step paints has a row, half and place that exists; the automatic play ends, draws only into an empty slot and
// discards only a tile the rack holds; every message sent is one the tile table sends,
// without the terminator, and a discard or a domino sent names a tile the user held.
#include "core/numbers.h"
#include "table_steps.h"
#include "tables/game_flow_rules.h"
#include "tables/table_routers.h"
#include "tiles/dominoes.h"
#include "tiles/tile_clock.h"
#include "tiles/tile_codes.h"
#include "tiles/tile_deal.h"
#include "tiles/tile_laying.h"
#include "tiles/tile_meld_checks.h"
#include "tiles/tile_rack.h"
#include "tiles/tile_rack_rules.h"
#include "tiles/tile_turn.h"

#include <bitset>

namespace
{

using namespace tiles;

constexpr int16_t masaNo = 7;
constexpr int dominoSlotu = 24;

// The tile window's members that the router calls, on the one table's state; what they
// paint is kept for the checks.
class Masa final : public tables::TasMasasiHedefi
{
public:
    TasMasasi m;
    Tepki t;
    std::vector<DominoCizimi> dominolar;
    std::vector<YiginDegisimi> yiginlar;
    std::vector<SiraGosterimi> siralar;
    int ortulen = 0; // the server's side tile that "Geri Bırak" covered in this step

    void al(const Tepki& r) { t.ekle(r); }
    void al(const DominoSonucu& r)
    {
        t.ekle(r);
        dominolar.insert(dominolar.end(), r.dominolar.begin(), r.dominolar.end());
    }
    void sira(const std::optional<SiraGosterimi>& s)
    {
        if (s) siralar.push_back(*s);
    }
    void yigin(const std::optional<YiginDegisimi>& y)
    {
        if (y) yiginlar.push_back(*y);
    }

    void oyuntasdiz(const QString& r) override
    {
        const Dagitim d = tiles::oyuntasdiz(m, r);
        sira(d.sira);
        t.temizle.insert(t.temizle.end(), d.temizle.begin(), d.temizle.end());
    }
    void oyuntasislemleri(const QString& r, int tur) override
    {
        yigin(tiles::oyuntasislemleri(m, r, tur).yigin);
    }
    void sirakontrol(const QString& r) override
    {
        const AtisBildirimi b = tiles::sirakontrol(m, r);
        yigin(b.yigin);
        sira(b.sira);
    }
    void kazananiskarta(const QString& r) override { al(tiles::kazananiskarta(r)); }
    void yereacilantaslar(const QString& r, int tur) override
    {
        al(tiles::yereacilantaslar(m, r, tur));
    }
    void okeyyerleri(const QString&) override {}
    void biteneltas(const QString& r) override { al(tiles::biteneltas(r)); }
    void iskartataslaridiz(const QString& r) override { tiles::iskartataslaridiz(m, r); }
    void taslarigeriduzenle() override {}
    void dominosirakontrol(const QString& r) override
    {
        const DominoBildirimi b = tiles::dominosirakontrol(m, r);
        al(b);
        sira(b.sira);
    }
    void dominosirakontrol2(const QString& r) override { al(tiles::dominosirakontrol2(m, r)); }
    void potYazisi(const QString&) override {}
};

// Tiles counted by code (0 and codes past the blank cell are no tile).
using Sayim = std::array<int, bosHucre + 1>;
FUZZ_UNGUIDED void say(Sayim& s, int kod, int n = 1)
{
    if (kod > 0 && kod <= bosHucre) s.data()[kod] += n;
}

// The rack's tiles, slots 1..40, with the side tile and the pile tile that he may take.
FUZZ_UNGUIDED Sayim raftakiler(const TasMasasi& m)
{
    Sayim s{};
    for (int i = 1; i <= rafSlotu; ++i)
        say(s, m.iskarta.data()[i]);
    say(s, m.iskarta.data()[yanTasSlotu]);
    say(s, m.iskarta.data()[ortaSlot]);
    return s;
}

// The user's tiles: the rack's, his own cells of this turn (an okey face counting as
// the okey), less the okeys he took from the table.
FUZZ_UNGUIDED Sayim kendiTaslari(const TasMasasi& m)
{
    Sayim s = raftakiler(m);
    for (const auto* alan : {&m.serialanim, &m.ciftalanim})
        for (const SatirKaydi& satir : *alan)
            for (const int16_t* h = satir.data(); h <= satir.data() + seriHucresi; ++h)
                say(s, *h == okeyYuzu ? m.okeykodu : *h);
    for (const SatirKaydi& k : m.alinanokeyler)
        if (&k != m.alinanokeyler.data() && k.data()[17] != 0) say(s, m.okeykodu, -1);
    return s;
}

// The user's own runs cells that lie on a real tile of the table's, or on a table okey
// face without the record of an okey taken there.
using Hucreler = std::bitset<seriSatiri*(seriHucresi + 1)>;
FUZZ_UNGUIDED Hucreler ustusteler(const TasMasasi& m)
{
    Hucreler out;
    for (int r = 0; r < seriSatiri; ++r)
        for (int c = 0; c <= seriHucresi; ++c) {
            const int benim = m.serialanim.data()[r].data()[c];
            const int masa = m.serialani.data()[r].data()[c];
            if (benim <= 0 || masa <= 0) continue;
            bool kayitli = masa == okeyYuzu && benim == okeyYuzu;
            for (int i : {1, 2}) {
                const int16_t* k = m.alinanokeyler.data()[i].data();
                kayitli = kayitli || (masa == okeyYuzu && k[17] != 0 && k[14] == c && k[15] == r &&
                                      k[16] == 1);
            }
            if (!kayitli) out.set(size_t(r * (seriHucresi + 1) + c));
        }
    return out;
}

// The dominoes in the rack (with the side tile's and the pile's slot) and on the line.
FUZZ_UNGUIDED Sayim dominolar(const TasMasasi& m)
{
    Sayim s{};
    for (int i = 1; i <= ortaSlot; ++i)
        if (i != atilanSlot && domino(m.iskarta.data()[i])) say(s, m.iskarta.data()[i]);
    for (int16_t k : m.dominozinciri)
        say(s, k);
    return s;
}

// Triples of cell, row and code after ":780 <kind> <area> ", ":781 ..."; each in its area.
FUZZ_UNGUIDED void ucluler(const QString& mesaj)
{
    const QStringList f = mesaj.split(u' ', Qt::SkipEmptyParts);
    FUZZ_CHECK(f.size() >= 3);
    const int alan = f[2].toInt();
    FUZZ_CHECK(alan == 1 || alan == 2);
    FUZZ_CHECK((f.size() - 3) % 3 == 0);
    for (qsizetype i = 3; i + 2 < f.size(); i += 3) {
        const int hucre = f[i].toInt(), satir = f[i + 1].toInt(), kod = f[i + 2].toInt();
        if (alan == 1)
            FUZZ_CHECK(hucre >= 0 && hucre <= seriHucresi && satir >= 0 && satir < seriSatiri);
        else
            FUZZ_CHECK(hucre >= 0 && hucre <= 1 && satir >= 0 && satir < ciftSatiri);
        FUZZ_CHECK(kod >= 1 && kod <= okeyYuzu);
    }
}

const QStringList gidenler{
    QStringLiteral(":771 "), QStringLiteral(":772 "), QStringLiteral(":773 "),
    QStringLiteral(":774 "), QStringLiteral(":792 "), QStringLiteral(":777 "),
    QStringLiteral(":778"),  QStringLiteral(":776 "), QStringLiteral(":739 "),
    QStringLiteral(":775 "), QStringLiteral(":780 "), QStringLiteral(":781 "),
    QStringLiteral(":783"),  QStringLiteral(":779 ")};

// What one step sent and painted. `raf` is the rack before the step, `tutulan` the
// user's tiles then.
FUZZ_UNGUIDED void denetle(const Masa& t, const std::array<int16_t, 51>& raf, const Sayim& tutulan)
{
    for (const QString& s : t.t.mesajlar) {
        FUZZ_CHECK(!s.contains(wire::mesajsonu) && !s.contains(u'\n'));
        FUZZ_CHECK(std::any_of(gidenler.begin(), gidenler.end(),
                               [&](const QString& g) { return s.startsWith(g) || s == g; }));
        const QStringList f = s.split(u' ');
        if (s.startsWith(u":771 ")) {
            // table, seat, next seat, pile count, the tile, the rack's sum and okeys, kind
            FUZZ_CHECK(f.size() == 9);
            const int tas = f[5].toInt();
            // Held: in the rack, laid this turn, or drawn or taken in this step.
            FUZZ_CHECK(tas > 0 && tas <= bosHucre && tutulan.data()[tas] > 0);
        } else if (s.startsWith(u":780 ") || s.startsWith(u":781 ")) {
            ucluler(s);
        } else if (s.startsWith(u":779 ")) {
            // table, seat, next seat, domino (0: a pass), cell, penalty, count
            FUZZ_CHECK(f.size() == 8);
            const int kod = f[4].toInt(), hucre = f[5].toInt();
            FUZZ_CHECK(kod == 0 ||
                       (domino(kod) && std::find(raf.begin() + 1, raf.begin() + dominoSlotu + 1,
                                                 kod) != raf.begin() + dominoSlotu + 1));
            FUZZ_CHECK(hucre >= 0 && hucre <= 60);
        }
    }
    for (const KucukTas& k : t.t.cizimler) {
        FUZZ_CHECK(k.kod >= 1 && k.kod <= bosHucre);
        // A finished hand and the winner's rack run along row 0 as far as they reach.
        if (k.alan == 2)
            FUZZ_CHECK(k.sutun >= 0 && k.satir >= 0 && k.satir < seriSatiri);
        else
            FUZZ_CHECK(k.alan == 3 && k.sutun >= 0 && k.sutun <= 1 && k.satir >= 0 &&
                       k.satir < ciftSatiri);
    }
    for (int a : t.t.temizle)
        FUZZ_CHECK(a == 2 || a == 3);
    for (const DominoCizimi& c : t.dominolar)
        FUZZ_CHECK(domino(c.kod) && c.tur >= 1 && c.tur <= 6);
    for (const YiginDegisimi& y : t.yiginlar)
        FUZZ_CHECK(y.konum >= 1 && y.konum <= 4 && y.tas >= 0 && y.tas <= okeyYuzu);
    for (const SiraGosterimi& s : t.siralar)
        FUZZ_CHECK(s.vurgulanan >= -1 && s.vurgulanan <= 3 && (!s.sirasizde || !t.m.seyirci));

    const TasMasasi& m = t.m;
    FUZZ_CHECK(m.secilislot >= 0 && m.secilislot <= ortaSlot);
    for (int16_t k : m.iskarta)
        FUZZ_CHECK(k >= 0 && k <= okeyYuzu);
    for (const auto* alan : {&m.serialanim, &m.ciftalanim})
        for (const SatirKaydi& satir : *alan)
            for (const int16_t* h = satir.data(); h <= satir.data() + seriHucresi; ++h)
                FUZZ_CHECK(*h >= 0 && *h <= okeyYuzu);
    for (int16_t k : m.dominozinciri)
        FUZZ_CHECK(k >= 0 && k <= 28);
}

// What a rack operation did: an accepted discard ends the turn, and the tiles laid in
// it are the table's from then on; the tile discarded leaves the user. `once`: the
// rack's tiles before the operation.
void raf(Masa& t, const RafSonucu& r, const Sayim& once, Sayim& beklenen)
{
    t.al(r);
    if (!r.atis || !r.atis->kabul) return;
    beklenen = once;
    if (r.atis->tasinir) say(beklenen, t.m.iskarta[size_t(atilanSlot)], -1);
}

// The rack routine's move of slot s to slot n.
void tasi(Masa& t, int s, int n, Sayim& beklenen)
{
    const Sayim once = raftakiler(t.m);
    raf(t, iskartahareket(t.m, s, n), once, beklenen);
}

// "Geri Bırak": the side tile taken goes back onto slot 41, over a side tile that the
// server may have put there since (a ":771" out of turn); that one leaves the count.
void geriBirak(Masa& t, Sayim& beklenen)
{
    const int onceki = t.m.iskarta[size_t(yanTasSlotu)];
    const bool alinmisti = t.m.yandanaldi;
    t.al(Command1_Click(t.m));
    if (alinmisti && !t.m.yandanaldi) {
        say(beklenen, onceki, -1);
        t.ortulen = onceki;
    }
}

// The clock's ticks and, when the time is up, the automatic play carried out as the
// window's rack routine carries it out.
void tik(Masa& t, int kac, Sayim& beklenen)
{
    TasMasasi& m = t.m;
    bool bitti = false;
    for (int n = std::clamp(kac, 1, 60); n > 0 && m.saatcalisiyor && !bitti; --n)
        bitti = saatTiki(m).sureBitti;
    if (!bitti) return;
    otomatikOyun(m, {[&] { t.al(oyungeritoplakontrol(m)); },
                     [&] {
                         FUZZ_CHECK(m.yandanaldi);
                         geriBirak(t, beklenen);
                     },
                     [&](int s, int n) {
                         FUZZ_CHECK(s >= 1 && s <= ortaSlot && n >= 1 && n <= ortaSlot);
                         if (s == ortaSlot)
                             FUZZ_CHECK(n <= rafSlotu && m.iskarta[size_t(n)] == 0);
                         else
                             FUZZ_CHECK(s <= rafSlotu && n == atilanSlot &&
                                        m.iskarta[size_t(s)] > 0 && m.secilislot == s);
                         tasi(t, s, n, beklenen);
                     },
                     [&] { t.al(dominooyunkontrol(m, 2)); }});
}

// One step of the user or the clock, where the window allows it.
void kullanici(Masa& t, const fuzz::UserStep& s, Sayim& beklenen)
{
    TasMasasi& m = t.m;
    const bool domino = m.oyunturu == dominoTuru;
    switch (s.letter) {
    case u'k':
    case u'r': {
        const Sayim once = raftakiler(m);
        raf(t, Image1_MouseDown(m, s.a, s.letter == u'k' ? Tus::Sol : Tus::Sag), once, beklenen);
        break;
    }
    case u'b':
        geriBirak(t, beklenen);
        break;
    case u'S':
        t.al(seriAlaninaTikla(m, s.a, s.b, true));
        break;
    case u'P':
        t.al(ciftAlaninaTikla(m, s.a, s.b, true));
        break;
    case u'o':
        t.al(oyunotoseriackontrol(m));
        break;
    case u'O':
        t.al(oyunotociftackontrol(m));
        break;
    case u'g':
        t.al(oyunsontasialkontrol(m));
        break;
    case u'G':
        t.al(oyungeritoplakontrol(m));
        break;
    case u'i': {
        const GostergeSonucu r = gostergeyeTikla(m);
        t.al(r);
        if (r.yereAt) tasi(t, m.secilislot, atilanSlot, beklenen);
        if (r.yereAt) m.secilislot = 0;
        break;
    }
    case u'D':
        if (domino && m.secilislot >= 1 && m.secilislot <= dominoSlotu && seciliTas(m) > 0)
            t.al(dominoalankontrol(m, s.a, 400, seciliTas(m), true));
        break;
    case u'p':
        if (domino) t.al(dominooyunkontrol(m, 1));
        break;
    case u't':
        tik(t, s.a, beklenen);
        break;
    case u'l':
        m.yuklemeVarsayilanlari();
        break;
    default:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList satirlar = fuzz::lines(data, size);
    const QStringList kurulum = satirlar.first().split(u' ');
    Masa t;
    TasMasasi& m = t.m;
    const int tur = fuzz::number(kurulum, 0, 8, 8, 13);
    m.oyunturu = int16_t(tur == 12 ? 13 : tur);
    m.okeykodu = int16_t(okeyKodu(fuzz::number(kurulum, 1, 1, 0, 52)));
    m.benimkoltuk = int16_t(fuzz::number(kurulum, 2, 1, 1, 4));
    m.seyirci = fuzz::number(kurulum, 3, 0, 0, 1) == 1;
    m.masanumarasi = QString::number(masaNo);
    m.yuklemeVarsayilanlari();
    if (!m.seyirci) {
        m.iskarta[size_t(ortaSlot)] = int16_t(fuzz::number(kurulum, 4, 0, 0, 53));
        for (int i = 1; i <= rafSlotu; ++i)
            m.iskarta[size_t(i)] = int16_t(fuzz::number(kurulum, 4 + i, 0, 0, 53));
    }
    m.oyundevam = true;
    sirabelirt(m, m.benimkoltuk);

    fuzz::Hall salon;
    salon.actions.tas = [&](const QString& body, int code) {
        tables::tasmasamesaji(body, code, [&](int16_t masa) -> tables::TasMasasiHedefi& {
            numbers::checkedTable(masa);
            return t;
        });
    };
    salon.actions.akis = [&](const QString& body, int code) {
        tables::oyunIslemi(body);
        if (code == 4) t.t.temizle = startkontrol(m);
        if (code == 7) t.sira(oyundurdur(m, 2));
        if (code == 8) oyundurdur(m, 1);
    };

    for (qsizetype i = 1; i < satirlar.size(); ++i) {
        const QString& satir = satirlar[i];
        const auto raf = m.iskarta;
        const auto tutulan = kendiTaslari(m);
        t.t = {};
        t.dominolar.clear();
        t.yiginlar.clear();
        t.siralar.clear();
        t.ortulen = 0;
        if (const auto s = fuzz::userStep(satir)) {
            auto beklenen = tutulan;
            const auto ustuste = ustusteler(m);
            const auto dominolarOnce = dominolar(m);
            fuzz::step([&] { kullanici(t, *s, beklenen); });
            if (m.oyunturu == dominoTuru) {
                auto beklenenDomino = dominolarOnce;
                if (domino(t.ortulen)) say(beklenenDomino, t.ortulen, -1);
                FUZZ_CHECK(dominolar(m) == beklenenDomino);
            } else {
                FUZZ_CHECK(kendiTaslari(m) == beklenen);
                const auto simdi = ustusteler(m);
                FUZZ_CHECK((simdi & ~ustuste).none());
            }
        } else {
            salon(satir);
        }
        denetle(t, raf, tutulan);
    }
    return 0;
}
