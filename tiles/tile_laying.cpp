#include "tiles/tile_laying.h"

#include "tiles/tile_codes.h"
#include "tiles/tile_fields.h"
#include "tiles/tile_meld_checks.h"

#include <algorithm>

namespace tiles
{

namespace
{

constexpr int hucreGenisligi = 315;
constexpr int hucreYuksekligi = 420;

using Alan = std::array<SatirKaydi, 41>;

// The small-tile area number of a laying area: runs 1 → 2, pairs 2 → 3.
int resimAlani(int alan)
{
    return alan == 1 ? 2 : 3;
}

Alan& kendiAlani(TasMasasi& m, int alan)
{
    return alan == 1 ? m.serialanim : m.ciftalanim;
}

// The table's copy of a cell of an area; the place must be valid.
int masaHucresi(const TasMasasi& m, int alan, int satir, int sutun)
{
    return (alan == 1 ? m.serialani[size_t(satir)] : m.ciftalani[size_t(satir)])[size_t(sutun)];
}

int sutunSayisi(int alan)
{
    return alan == 1 ? seriHucresi + 1 : 2;
}
int satirSayisi(int alan)
{
    return alan == 1 ? seriSatiri : ciftSatiri;
}
bool yerGecerli(int alan, int satir, int sutun)
{
    return (alan == 1 || alan == 2) && satir >= 0 && satir < satirSayisi(alan) && sutun >= 0 &&
           sutun < sutunSayisi(alan);
}

QString uclu(int sutun, int satir, int kod)
{
    return QString::number(sutun) + u' ' + QString::number(satir) + u' ' + QString::number(kod);
}

QString serMesaji(const char* anahtar, int acmaturu, int alan, const QString& ucluler)
{
    return QLatin1String(anahtar) + u' ' + QString::number(acmaturu) + u' ' +
           QString::number(alan) + u' ' + ucluler;
}

void sonAcilan(TasMasasi& m, int alan, int satir, int sutun, bool okeyYuzu = false)
{
    m.sonacilanturu = int16_t(alan);
    m.sonacilansatir = int16_t(satir);
    m.sonacilansutun = int16_t(sutun);
    m.sonacilanokeyyuzu = okeyYuzu;
}

void sonAcilaniSil(TasMasasi& m)
{
    m.sonacilanturu = m.sonacilansatir = m.sonacilansutun = -1;
    m.sonacilanokeyyuzu = false;
}

// Snapshots before a lay: the turn's first one, then the last one.
void yedekle(TasMasasi& m)
{
    if (m.acilansayisi == 0) m.iskratkayit(2);
    m.iskratkayit(1);
}

void acilanSay(TasMasasi& m, int kac, int saatEsigi)
{
    m.acilansayisi = int16_t(m.acilansayisi + kac);
    if (m.acilansayisi == saatEsigi) m.kalanhamlesuresi = 120;
}

void yenidenHesapla(TasMasasi& m)
{
    tatirnokontrol(m);
    elpuanhesaplakontrol(m, seciliTas(m));
}

// After a take-back: how the user opened, and whether what he still has laid this
// turn reaches the opening. Tiles collected back open nothing, so a discard after them
// does not freeze an opening that no longer lies on the table.
void geriAlinincaHesapla(TasMasasi& m)
{
    tatirnokontrol(m);
    if (m.oncekiacildi) return;
    if (m.acmaturu == 0)
        m.acildi = false;
    else
        elpuanhesaplakontrol(m, seciliTas(m));
}

int ilkSlot(const TasMasasi& m, int kod)
{
    for (int i = 1; i <= rafSlotu; ++i)
        if (m.iskarta[size_t(i)] == kod) return i;
    return 0;
}

// The tiles of rack slots 1..40 counted by code.
using Sayim = std::array<int, 56>;
Sayim raftakiler(const TasMasasi& m)
{
    Sayim s{};
    for (int i = 1; i <= rafSlotu; ++i) {
        const int k = m.iskarta[size_t(i)];
        if (k > 0 && k < int(s.size())) ++s[size_t(k)];
    }
    return s;
}

// Restores the rack from a snapshot only when the snapshot holds exactly the tiles that
// the rack holds now (it then only gives them back their slots); a snapshot that no
// longer matches is dropped, so no tile is doubled or lost.
void yedektenDiz(TasMasasi& m, int amac)
{
    QString& yedek = amac == 1 ? m.iskartayedek1 : m.iskartayedek2;
    if (yedek.isEmpty()) return;
    TasMasasi deneme;
    deneme.iskarta = m.iskarta;
    (amac == 1 ? deneme.iskartayedek1 : deneme.iskartayedek2) = yedek;
    deneme.iskartaeldiz(amac);
    if (raftakiler(deneme) == raftakiler(m)) m.iskarta = deneme.iskarta;
    yedek.clear();
}

// Form20.tasigerial: the tile of one own cell back into the first free rack slot; an
// okey face returns as the okey. Returns the code as it lay (0 when none moved).
int tasigerial(TasMasasi& m, int satir, int sutun, int alan, Tepki& t)
{
    if (!yerGecerli(alan, satir, sutun)) return 0;
    int16_t& hucre = kendiAlani(m, alan)[size_t(satir)][size_t(sutun)];
    const int kod = hucre;
    if (kod <= 0) return 0;
    const int bos = ilkSlot(m, 0);
    if (bos == 0) return 0; // a full rack keeps the tile where it lies
    hucre = 0;
    m.iskarta[size_t(bos)] = int16_t(kod == okeyYuzu ? m.okeykodu : kod);
    t.sesler.push_back(110);
    // The cell shows what the table's copy still holds there (the lay as the hall
    // relayed it, until it takes it off), else it is blank.
    const int masa = masaHucresi(m, alan, satir, sutun);
    t.ciz(resimAlani(alan), sutun, satir, masa > 0 ? masa : bosHucre);
    return kod;
}

// An okey taken from the table goes back on its cell: the okey leaves the rack.
void okeyiGeriKoy(TasMasasi& m, SatirKaydi& kayit, Tepki& t)
{
    const int alan = kayit[16], satir = kayit[15], sutun = kayit[14];
    const int slot = ilkSlot(m, m.okeykodu);
    kayit[17] = 0;
    if (slot == 0 || !yerGecerli(alan, satir, sutun)) return;
    t.ciz(resimAlani(alan), sutun, satir, okeyYuzu);
    m.iskarta[size_t(slot)] = 0;
    geriAlinincaHesapla(m);
    t.gonder(serMesaji(":780", m.acmaturu, alan, uclu(sutun, satir, okeyYuzu)));
}

bool cekti(const TasMasasi& m)
{
    return m.yerdencekti || m.yandanaldi;
}

Tepki cekmedi()
{
    Tepki t;
    t.uyari = QStringLiteral("Taş Çekmeden Yere Açamazsınız");
    t.yanipsonme = true;
    return t;
}

// The selected tile takes the place of an okey face (the user's own of this turn, or
// the table's): the okey comes into the rack slot, which stays selected.
Tepki okeyAl(TasMasasi& m, int alan, int satir, int sutun, bool masadan, int saatEsigi)
{
    Tepki t;
    const int tas = seciliTas(m);
    yedekle(m);
    acilanSay(m, 1, saatEsigi);
    kendiAlani(m, alan)[size_t(satir)][size_t(sutun)] = int16_t(tas);
    t.ciz(resimAlani(alan), sutun, satir, tas);
    m.iskarta[size_t(m.secilislot)] = m.okeykodu;
    sonAcilan(m, alan, satir, sutun, !masadan);
    if (masadan) {
        SatirKaydi& kayit = m.alinanokeyler[m.alinanokeyler[1][17] == 0 ? 1 : 2];
        kayit[14] = int16_t(sutun);
        kayit[15] = int16_t(satir);
        kayit[16] = int16_t(alan);
        kayit[17] = -1;
    }
    t.gonder(QStringLiteral(":783"));
    t.gonder(serMesaji(":780", m.acmaturu, alan, uclu(sutun, satir, tas)));
    return t;
}

// A plain lay of the selected tile into an own cell that the rules chose.
void koy(TasMasasi& m, int alan, int satir, int sutun, Tepki& t)
{
    const int tas = seciliTas(m);
    const int kod = tas == m.okeykodu ? okeyYuzu : tas;
    sonAcilan(m, alan, satir, sutun);
    yedekle(m);
    kendiAlani(m, alan)[size_t(satir)][size_t(sutun)] = int16_t(kod);
    t.ciz(resimAlani(alan), sutun, satir, kod);
    m.iskarta[size_t(m.secilislot)] = 0;
    yenidenHesapla(m);
    t.gonder(serMesaji(":780", m.acmaturu, alan, uclu(sutun, satir, kod)));
    m.secilislot = 0;
    acilanSay(m, 1, 1);
}

// A click on an area that may lay a tile: 101 or 51, a hand running, the left button,
// a rack tile selected, and the user's turn (else siraDegilse gives the notice).
bool tiklanabilir(const TasMasasi& m, bool solTus, int x, int y)
{
    return yuzbirVeyaElliBir(m.oyunturu) && m.oyundevam && solTus && seciliTas(m) > 0 &&
           m.secilislot < yanTasSlotu && x >= 0 && y >= 0 && m.sirabende;
}

Tepki siraDegilse(const TasMasasi& m, bool solTus)
{
    Tepki t;
    if (yuzbirVeyaElliBir(m.oyunturu) && m.oyundevam && solTus && seciliTas(m) > 0 &&
        m.secilislot < yanTasSlotu && !m.sirabende)
        t.uyari = QStringLiteral("Sira Sizde Değil");
    return t;
}

// One attempt of the automatic opening: the own cells it filled.
struct Deneme {
    std::vector<int> slotlar;
    std::vector<AlanYeri> hucreler;
    QStringList ucluler;
};

// One tile of an attempt into an own cell; the rack slot keeps it until the row is kept.
void denemeyeKoy(TasMasasi& m, int alan, int satir, int yer, int kod, int slot, Deneme& d, Tepki& t)
{
    sonAcilan(m, alan, satir, yer);
    kendiAlani(m, alan)[size_t(satir)][size_t(yer)] = int16_t(kod);
    t.ciz(resimAlani(alan), yer, satir, kod);
    d.slotlar.push_back(slot);
    d.hucreler.push_back({yer, satir});
    d.ucluler << uclu(yer, satir, kod);
}

// The last-tile guard within an attempt: the attempt's tiles stay in their rack slots
// until the row is kept, yet they are on their way to the table. True when laying one
// more tile would leave the rack without a tile to discard.
bool sonTasiBirakir(const TasMasasi& m, const Deneme& d)
{
    return m.raftakiTasSayisi() - int(d.slotlar.size()) < 2;
}

void denemeyiGeriAl(TasMasasi& m, int alan, const Deneme& d, Tepki& t)
{
    for (const AlanYeri& y : d.hucreler) {
        kendiAlani(m, alan)[size_t(y.satir)][size_t(y.hucre)] = 0;
        t.ciz(resimAlani(alan), y.hucre, y.satir, bosHucre);
    }
}

void denemeyiTut(TasMasasi& m, const Deneme& d, QStringList& tutulan)
{
    for (const int slot : d.slotlar) {
        m.iskratkayit(1);
        m.iskarta[size_t(slot)] = 0;
    }
    tutulan << d.ucluler;
}

// Both automatic openings: walk each rack row, one attempt at a time. `dene` fills an
// attempt from slot a and reports whether the whole operation must stop (the next
// tile would have been the rack's last); `tut` says whether the attempt is kept and
// does the keeping.
template <typename Dene, typename Tut> Tepki otomatikAc(TasMasasi& m, int alan, Dene dene, Tut tut)
{
    Tepki t;
    if (!yuzbirVeyaElliBir(m.oyunturu) || !m.oyundevam) return t;
    if (!cekti(m)) return cekmedi();
    QStringList tutulan;
    // The one ":780" of the rows kept, also when the search stops in the middle. Its
    // opened kind is that of the rows kept: an attempt taken back opens nothing, even
    // though it was counted while it lay.
    auto bildir = [&] {
        yenidenHesapla(m);
        t.gonder(serMesaji(":780", m.acmaturu, alan, tutulan.join(u' ')));
        return t;
    };
    for (const auto& [bas, son] : {std::pair{1, 20}, std::pair{21, 40}}) {
        int a = bas;
        do {
            Deneme d;
            if (dene(a, son, d, t)) {
                // Stopping in the middle: the attempt in hand goes back (its tiles
                // never left the rack) and the rows kept so far are reported.
                denemeyiGeriAl(m, alan, d, t);
                return bildir();
            }
            if (tut(d)) {
                denemeyiTut(m, d, tutulan);
                a += int(d.slotlar.size());
            } else {
                denemeyiGeriAl(m, alan, d, t);
                a += 1;
            }
        } while (a < son);
    }
    return bildir();
}

// The triples of one area's own tiles taken back by "Geri Topla", joined row by row
// as the message has always carried them.
bool alaniTopla(TasMasasi& m, int alan, bool gizle, int& n, Tepki& t)
{
    QString metin;
    bool eklendi = false;
    for (int r = 0; r < satirSayisi(alan); ++r) {
        QStringList satirUcluleri;
        for (int c = 0; c < sutunSayisi(alan); ++c) {
            const int kod = kendiAlani(m, alan)[size_t(r)][size_t(c)];
            if (kod <= 0) continue;
            if (tasigerial(m, r, c, alan, t) == 0) continue;
            satirUcluleri << uclu(c, r, kod);
            ++n;
        }
        if (gizle) continue;
        metin = metin.trimmed() + u' ' + satirUcluleri.join(u' ');
        eklendi = true;
    }
    if (eklendi) {
        geriAlinincaHesapla(m);
        t.gonder(serMesaji(":781", m.acmaturu, alan, metin));
    }
    return eklendi;
}

} // namespace

QRect kucukTasYeri(int sutun, int satir, int alan)
{
    if (alan == 2) {
        const int d = satir / 13;
        const int c = satir >= 13 ? sutun + 13 : sutun;
        const int e = satir >= 13 ? satir - 13 : satir;
        return {hucreGenisligi * c + 60 * d, hucreYuksekligi * e, 315, 413};
    }
    const int d = satir / 10;
    return {hucreGenisligi * (sutun + 2 * d) + 10 * d, hucreYuksekligi * (satir - 10 * d), 315,
            413};
}

QRect kucukTasKaynagi(int kod)
{
    return {(kod - 1) * hucreGenisligi, 0, 315, 413};
}

AlanYeri seriAlaniYeri(int x, int y)
{
    const int a = x / hucreGenisligi, b = y / hucreYuksekligi;
    return a >= 13 ? AlanYeri{a - 13, b + 13} : AlanYeri{a, b};
}

AlanYeri ciftAlaniYeri(int x, int y)
{
    const int a = x / hucreGenisligi, b = y / hucreYuksekligi;
    const bool sag = a == 1 || a == 3 || a == 5 || a == 7;
    return {sag ? 1 : 0, 10 * (a / 2) + b};
}

QPoint seriImleci(int x, int y)
{
    const int a = x / hucreGenisligi, b = y / hucreYuksekligi;
    return {a * hucreGenisligi + 60 * (a / 13), b * hucreYuksekligi};
}

QPoint ciftImleci(int x, int y)
{
    const int a = x / hucreGenisligi, b = y / hucreYuksekligi;
    return {a * hucreGenisligi + 10 * (a / 2), b * hucreYuksekligi};
}

Tepki seriAlaninaTikla(TasMasasi& m, int x, int y, bool solTus)
{
    if (!tiklanabilir(m, solTus, x, y)) return siraDegilse(m, solTus);
    const AlanYeri y2 = seriAlaniYeri(x, y);
    return serialankontrol(m, y2.hucre, y2.satir);
}

Tepki ciftAlaninaTikla(TasMasasi& m, int x, int y, bool solTus)
{
    if (!tiklanabilir(m, solTus, x, y)) return siraDegilse(m, solTus);
    const AlanYeri y2 = ciftAlaniYeri(x, y);
    return ciftalankontrol(m, y2.hucre, y2.satir);
}

namespace
{

// Both areas' lay of the selected tile at (row, cell or half): an okey face there may
// be taken back by its tile; otherwise the rules choose the cell and the tile is laid.
Tepki alanaKoy(TasMasasi& m, int alan, int sutun, int satir)
{
    const int tas = seciliTas(m);
    if (tas <= 0 || m.secilislot > rafSlotu) return {};
    if (!cekti(m)) return cekmedi();
    Tepki t;
    auto okeyeSor = [&] {
        const OkeyAlma o = oyunokeyalkontrol(m, sutun, satir, alan, tas);
        if (!o.uyari.isEmpty()) t.uyari = o.uyari;
        return o.hucre;
    };
    const int kendi = kendiAlani(m, alan)[size_t(satir)][size_t(sutun)];
    const int masa = masaHucresi(m, alan, satir, sutun);
    const int a = kendi == okeyYuzu ? okeyeSor() : -1;
    const int b = masa == okeyYuzu && m.acildi ? okeyeSor() : -1;
    // Taking an okey face back in the pairs area leaves the move clock as it is.
    const int saatEsigi = alan == 1 ? 1 : 0;
    if (a >= 0) return okeyAl(m, alan, satir, sutun, false, saatEsigi);
    if (b >= 0) return okeyAl(m, alan, satir, sutun, true, saatEsigi);

    if (alan == 2 && (kendi > 0 || masa > 0)) return t; // the clicked half is taken
    if (iskartasontaskontrol(m)) return t;
    yenidenHesapla(m);
    const Izin izin = sericiftkontrol(m, alan, satir);
    const int yer =
        alan == 1 ? tasuyumkontrol(m, satir, sutun, tas) : casuyumkontrol(m, satir, tas);
    if (!izin.verildi) t.uyari = izin.uyari;
    if (!izin.verildi || yer < 0) return t;
    koy(m, alan, satir, yer, t);
    return t;
}

} // namespace

Tepki serialankontrol(TasMasasi& m, int hucre, int satir)
{
    if (!yerGecerli(1, satir, hucre)) return {};
    return alanaKoy(m, 1, hucre, satir);
}

Tepki ciftalankontrol(TasMasasi& m, int yarim, int satir)
{
    // Row 40 exists in the arrays but is never laid into.
    if (satir < 0 || satir > 39 || yarim < 0 || yarim > 1) return {};
    return alanaKoy(m, 2, yarim, satir);
}

Tepki oyunotoseriackontrol(TasMasasi& m)
{
    if (yuzbirVeyaElliBir(m.oyunturu) && m.oyundevam && cekti(m) && m.acilansayisi == 0)
        m.iskratkayit(2);
    int satir = 0;
    auto dene = [&](int a, int son, Deneme& d, Tepki& t) {
        for (int r = 0; r < seriSatiri; ++r)
            if (!satirtaskontrol(m, r)) {
                satir = r;
                break;
            }
        for (int j = a; j <= son; ++j) {
            m.secilislot = int16_t(j);
            const int tas = m.iskarta[size_t(j)];
            if (tas == m.okeykodu) continue; // the okey is never laid by this search
            yenidenHesapla(m);
            const Izin izin = sericiftkontrol(m, 1, satir);
            if (!izin.verildi) t.uyari = izin.uyari;
            const int yer = tasuyumkontrol(m, satir, 0, tas);
            if (!izin.verildi || yer < 0) break;
            if (sonTasiBirakir(m, d)) return true;
            denemeyeKoy(m, 1, satir, yer, tas, j, d, t);
        }
        return false;
    };
    auto tut = [&](const Deneme& d) {
        const bool tutuldu = d.slotlar.size() >= 3;
        if (tutuldu) m.acilansayisi = int16_t(m.acilansayisi + 1);
        if (m.acilansayisi == 1) m.kalanhamlesuresi = 120;
        return tutuldu;
    };
    return otomatikAc(m, 1, dene, tut);
}

Tepki oyunotociftackontrol(TasMasasi& m)
{
    int satir = 0;
    auto dene = [&](int a, int, Deneme& d, Tepki& t) {
        for (int r = 0; r < ciftSatiri; ++r)
            if (m.ciftalanim[size_t(r)][0] <= 0 && m.ciftalani[size_t(r)][0] <= 0) {
                satir = r;
                break;
            }
        for (int j = a; j <= a + 1; ++j) {
            m.secilislot = int16_t(j);
            yenidenHesapla(m);
            const int tas = m.iskarta[size_t(j)];
            const Izin izin = sericiftkontrol(m, 2, satir);
            if (!izin.verildi) t.uyari = izin.uyari;
            const int yer = casuyumkontrol(m, satir, tas);
            if (!izin.verildi || yer < 0) break;
            if (sonTasiBirakir(m, d)) return true;
            denemeyeKoy(m, 2, satir, yer, tas == m.okeykodu ? okeyYuzu : tas, j, d, t);
        }
        return false;
    };
    auto tut = [&](const Deneme& d) {
        const SatirKaydi& s = m.ciftalanim[size_t(satir)];
        const bool tutuldu =
            d.slotlar.size() == 2 && s[0] >= 1 && s[0] <= sahteOkey && s[0] == s[1];
        if (tutuldu) {
            if (m.acilansayisi == 0) m.iskratkayit(2);
            acilanSay(m, 2, 2);
        }
        return tutuldu;
    };
    return otomatikAc(m, 2, dene, tut);
}

Tepki oyunsontasialkontrol(TasMasasi& m)
{
    Tepki t;
    const int alan = m.sonacilanturu, satir = m.sonacilansatir, sutun = m.sonacilansutun;
    const bool okeyYuzunden = m.sonacilanokeyyuzu;
    // Whatever happens below, there is no further lay to take back singly.
    sonAcilaniSil(m);
    if (!yerGecerli(alan, satir, sutun)) return t;
    int16_t& hucre = kendiAlani(m, alan)[size_t(satir)][size_t(sutun)];
    const int kod = hucre;
    if (kod <= 0) {
        m.iskartayedek1.clear();
        return t;
    }

    SatirKaydi* kayit = nullptr;
    for (const int i : {1, 2}) {
        SatirKaydi& k = m.alinanokeyler[size_t(i)];
        if (!kayit && k[17] != 0 && k[15] == satir && k[16] == alan && k[14] == sutun) kayit = &k;
    }
    const int okeySlotu = ilkSlot(m, m.okeykodu);
    if ((kayit || okeyYuzunden) && okeySlotu > 0) {
        // The lay took an okey (the table's, or the user's own okey face of this turn):
        // the tile comes back into the okey's slot and the okey goes back on its cell.
        m.iskarta[size_t(okeySlotu)] = int16_t(kod);
        hucre = int16_t(kayit ? 0 : okeyYuzu);
        if (kayit) (*kayit)[17] = 0;
        t.ciz(resimAlani(alan), sutun, satir, okeyYuzu);
        geriAlinincaHesapla(m);
        t.gonder(serMesaji(":780", m.acmaturu, alan, uclu(sutun, satir, okeyYuzu)));
        yedektenDiz(m, 1);
        return t;
    }
    if (tasigerial(m, satir, sutun, alan, t) == 0) return t;
    geriAlinincaHesapla(m);
    t.gonder(serMesaji(":781", m.acmaturu, alan, uclu(sutun, satir, kod)));
    yedektenDiz(m, 1);
    return t;
}

Tepki oyungeritoplakontrol(TasMasasi& m)
{
    Tepki t;
    bool seriOkeyi = false, ciftOkeyi = false;
    for (const int i : {1, 2}) {
        const SatirKaydi& k = m.alinanokeyler[size_t(i)];
        if (k[17] == 0) continue;
        seriOkeyi = seriOkeyi || k[16] != 2;
        ciftOkeyi = ciftOkeyi || k[16] != 1;
    }
    int n = 0;
    const bool seri = alaniTopla(m, 1, seriOkeyi, n, t);
    const bool cift = alaniTopla(m, 2, ciftOkeyi, n, t);
    if (n > 1 && !m.toplamacezasi) m.toplamacezasi = true;
    for (const int i : {1, 2})
        if (m.alinanokeyler[size_t(i)][17] != 0) okeyiGeriKoy(m, m.alinanokeyler[size_t(i)], t);
    if (seri || cift) yedektenDiz(m, 2);
    sonAcilaniSil(m);
    m.iskartayedek1.clear();
    return t;
}

bool kendiTasiVar(const TasMasasi& m)
{
    for (int r = 0; r < seriSatiri; ++r)
        for (int c = 0; c <= seriHucresi; ++c)
            if (m.serialanim[size_t(r)][size_t(c)] > 0) return true;
    for (const SatirKaydi& s : m.ciftalanim)
        if (s[0] > 0 || s[1] > 0) return true;
    return false;
}

Tepki yereacilantaslar(TasMasasi& m, QStringView govde, int tur)
{
    Tepki t;
    if (tur == 4) {
        t.temizle = {3, 2};
        for (auto& s : m.serialani)
            s.fill(0);
        for (auto* a : {&m.serialanim, &m.ciftalani, &m.ciftalanim})
            for (auto& s : *a)
                s.fill(0);
    }
    const auto alan = govdeAlanlari(govde.trimmed());
    const auto koltuk = alanSayisi(alan, 0);
    const auto acma = alanSayisi(alan, 1);
    const auto hangi = alanSayisi(alan, 2);
    if (!koltuk || !acma || !hangi) return t;
    for (qsizetype i = 3; i + 2 < alan.size(); i += 3) {
        const auto sutun = alanSayisi(alan, i);
        const auto satir = alanSayisi(alan, i + 1);
        const auto kod = alanSayisi(alan, i + 2);
        // A field out of range drops its own tile only.
        if (!sutun || !satir || !kod || !yerGecerli(*hangi, *satir, *sutun) || *kod < 0 ||
            *kod > bosHucre)
            continue;
        int16_t& hucre = (*hangi == 1 ? m.serialani[size_t(*satir)]
                                      : m.ciftalani[size_t(*satir)])[size_t(*sutun)];
        const int yeni = tur == 2 ? 0 : *kod;
        hucre = int16_t(yeni);
        t.ciz(resimAlani(*hangi), *sutun, *satir, yeni == 0 ? bosHucre : yeni);
        if (tur == 1) t.tasSesi(110);
    }
    yenidenHesapla(m);
    if (*koltuk != 0) {
        const int p = *koltuk >= 1 && *koltuk <= 4 ? oyuncusirasi(*koltuk, m.benimkoltuk) : 0;
        if (p >= 1 && p <= 4 && *acma >= 0 && *acma <= 2)
            m.acmaturleri[size_t(p - 1)] = int16_t(*acma);
    }
    return t;
}

} // namespace tiles
