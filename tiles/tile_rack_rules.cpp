#include "tiles/tile_rack_rules.h"

#include "tiles/tile_codes.h"

#include <algorithm>

namespace tiles
{

namespace
{

constexpr int joker = -1;
constexpr int grupSiniri = 13; // no run is longer than 1..13 (or 12, 13, 1)

// What a rack code stands for in a meld: joker for the okey, the okey's own tile for
// the false joker, 0 for a code that is no tile.
int anlam(int kod, int okey)
{
    if (okey > 0 && kod == okey) return joker;
    if (kod == sahteOkey) kod = okey;
    return kod >= 1 && kod <= 52 ? kod : 0;
}

struct Grup {
    std::array<int16_t, grupSiniri> kod{};
    int boy = 0;
};

// At most five groups of three fit in a rack row of twenty.
struct Gruplar {
    std::array<Grup, 12> grup{};
    int sayi = 0;
};

// Stretches of occupied slots within a rack row, the selected slot counting as empty;
// a repeated code (the okey aside) and tiles past the thirteenth stay out of the group
// without ending it; groups of fewer than three tiles are dropped.
void gruplariKur(const Raf& raf, int secili, int okey, Gruplar& out)
{
    Grup acik;
    auto kapat = [&] {
        if (acik.boy >= 3 && out.sayi < int(out.grup.size())) out.grup[size_t(out.sayi++)] = acik;
        acik.boy = 0;
    };
    for (int i = 1; i <= rafSlotu; ++i) {
        if (i == rafSlotu / 2 + 1) kapat();
        const int kod = i == secili ? 0 : raf[size_t(i)];
        if (kod <= 0) {
            kapat();
            continue;
        }
        if (acik.boy >= grupSiniri) continue;
        const bool tekrar = kod != okey && std::find(acik.kod.begin(), acik.kod.begin() + acik.boy,
                                                     int16_t(kod)) != acik.kod.begin() + acik.boy;
        if (!tekrar) acik.kod[size_t(acik.boy++)] = int16_t(kod);
    }
    kapat();
}

int numara(int tas)
{
    return (tas - 1) % 13 + 1;
}
int renk(int tas)
{
    return (tas - 1) / 13;
}

// A rising run read forwards (or, `ters`, backwards: a falling run). Every real tile
// has the colour of the first; places run over the numbers 1..13 and a 1 may close the
// run after a 13 (place number 14). Returns the points (each place's number, the 1
// after a 13 counting 1), or -1 when the group is no such run.
int seriPuani(const std::array<int, grupSiniri>& v, int n, bool ters)
{
    auto at = [&](int m) { return v[size_t(ters ? n - 1 - m : m)]; };
    int p0 = 0;
    while (p0 < n && at(p0) == joker)
        ++p0;
    if (p0 == n || at(p0) == 0) return -1;
    const int ilk = at(p0);
    const int n0 = numara(ilk);
    for (const int taban : {n0 - p0, n0 == 1 ? 14 - p0 : 0}) {
        if (taban < 1 || taban + n - 1 > 14) continue;
        int puan = 0;
        bool uyar = true;
        for (int m = 0; m < n && uyar; ++m) {
            const int beklenen = taban + m;
            const int x = at(m);
            if (x != joker) {
                const int num = numara(x);
                uyar = x != 0 && renk(x) == renk(ilk) &&
                       (num == beklenen || (num == 1 && beklenen == 14));
            }
            puan += beklenen == 14 ? 1 : beklenen;
        }
        if (uyar) return puan;
    }
    return -1;
}

// A set: the first real tile, each okey, and each other tile of the same number with
// another code. Returns how many tiles match; `puan` gets their points.
int perSayisi(const std::array<int, grupSiniri>& v, int n, int& puan)
{
    int p0 = 0;
    while (p0 < n && v[size_t(p0)] == joker)
        ++p0;
    puan = 0;
    if (p0 == n || v[size_t(p0)] == 0) return 0;
    const int r = v[size_t(p0)];
    int k = 0;
    for (int m = 0; m < n; ++m) {
        const int x = v[size_t(m)];
        if (m == p0 || x == joker || (x != 0 && x != r && numara(x) == numara(r))) {
            ++k;
            puan += numara(r);
        }
    }
    return k;
}

struct GrupDegeri {
    int kabul = 0; // tiles the group makes valid
    int puan = 0;
};

// A group as a rising run, else a falling run, else a set. `butun`: a set must use
// every tile of the group (the finish check); otherwise the matching tiles are taken
// and the others stay outside (the Banko scoring).
GrupDegeri grupDegeri(const Grup& g, int okey, bool butun)
{
    std::array<int, grupSiniri> v{};
    for (int m = 0; m < g.boy; ++m)
        v[size_t(m)] = anlam(g.kod[size_t(m)], okey);
    for (const bool ters : {false, true}) {
        const int puan = seriPuani(v, g.boy, ters);
        if (puan >= 0) return {g.boy, puan};
    }
    int puan = 0;
    const int k = perSayisi(v, g.boy, puan);
    if (k >= 3 && k <= 4 && (!butun || k == g.boy)) return {k, puan};
    return {};
}

} // namespace

int oyunelbittikontrol(const Raf& iskarta, int secilislot, int okeykodu)
{
    // Seven pairs: the first fourteen tiles in slot order, two by two.
    std::array<int, 14> ilk{};
    int sayi = 0;
    for (int i = 1; i <= rafSlotu && sayi < 14; ++i)
        if (i != secilislot && iskarta[size_t(i)] > 0) ilk[size_t(sayi++)] = iskarta[size_t(i)];
    if (sayi == 14) {
        bool cift = true;
        for (int p = 0; p < 14 && cift; p += 2) {
            const int a = ilk[size_t(p)], b = ilk[size_t(p + 1)];
            cift = a == b || a == okeykodu || b == okeykodu;
        }
        if (cift) return 2;
    }

    Gruplar gruplar;
    gruplariKur(iskarta, secilislot, okeykodu, gruplar);
    int toplam = 0;
    for (int i = 0; i < gruplar.sayi; ++i)
        toplam += grupDegeri(gruplar.grup[size_t(i)], okeykodu, true).kabul;
    return toplam >= 14 ? 1 : 0;
}

QString oyuniskartataslari(const Raf& iskarta, int secilislot)
{
    QString out;
    out.reserve(rafSlotu * 3);
    for (int i = 1; i <= rafSlotu; ++i) {
        if (i == secilislot) continue;
        out += u' ';
        out += QString::number(iskarta[size_t(i)]);
    }
    out += u' ';
    out += QString::number(
        secilislot >= 0 && secilislot < int(iskarta.size()) ? iskarta[size_t(secilislot)] : 0);
    return out;
}

BankoSonucu bankooyunu(const Raf& iskarta, int secilislot, int okeykodu, int amac)
{
    Raf raf = iskarta;
    if (secilislot >= 0 && secilislot < int(raf.size())) raf[size_t(secilislot)] = 0;
    raf[size_t(yanTasSlotu)] = 0;

    int toplam = 0;
    for (int i = 1; i <= rafSlotu; ++i)
        if (raf[size_t(i)] > 0) toplam += tasindegeri(raf[size_t(i)], okeykodu);

    int ciftCezasi = 0;
    if (amac == 1) {
        std::array<int, 14> ilk{};
        for (int i = 1, sayi = 0; i <= rafSlotu && sayi < 14; ++i)
            if (raf[size_t(i)] > 0) ilk[size_t(sayi++)] = raf[size_t(i)];
        for (int p = 0; p < 14; p += 2) {
            const int a = ilk[size_t(p)], b = ilk[size_t(p + 1)];
            const bool cift = a == b || (okeykodu > 0 && (a == okeykodu || b == okeykodu));
            if (!cift)
                ciftCezasi +=
                    std::max(0, tasindegeri(a, okeykodu)) + std::max(0, tasindegeri(b, okeykodu));
        }
    }

    Gruplar gruplar;
    gruplariKur(raf, 0, okeykodu, gruplar);
    int gruplanan = 0;
    for (int i = 0; i < gruplar.sayi; ++i) {
        const GrupDegeri d = grupDegeri(gruplar.grup[size_t(i)], okeykodu, false);
        if (d.kabul == 0) continue;
        toplam -= d.puan;
        gruplanan += d.puan;
    }

    BankoSonucu s;
    s.ceza = std::max(0, std::min(toplam, 2 * ciftCezasi));
    s.gruplanan = gruplanan;
    s.sonuc = amac == 1 ? s.ceza : gruplanan;
    return s;
}

std::optional<PuanEtiketi> elsayitoplam(const TasMasasi& m, bool puanHesapla)
{
    if (!puanHesapla) return std::nullopt;
    if (m.acildi) return PuanEtiketi{};
    const BankoSonucu b = bankooyunu(m.iskarta, m.secilislot, m.okeykodu, 2);
    return PuanEtiketi{true, QString::number(b.sonuc)};
}

QString iskartataspuanlari(const Raf& iskarta, int secilislot, int okeykodu)
{
    int toplam = 0, okeyler = 0;
    for (int i = 1; i <= rafSlotu; ++i) {
        int kod = i == secilislot ? 0 : iskarta[size_t(i)];
        if (kod <= 0) continue;
        if (kod == okeykodu) {
            ++okeyler;
            continue;
        }
        if (kod == sahteOkey) kod = tasNumarasi(okeykodu) == 13 ? okeykodu - 12 : okeykodu;
        toplam += kod - 13 * ((kod - 1) / 13);
    }
    return QString::number(toplam) + u' ' + QString::number(okeyler);
}

} // namespace tiles
