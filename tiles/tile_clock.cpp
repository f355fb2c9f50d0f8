#include "tiles/tile_clock.h"

#include "tiles/dominoes.h"
#include "tiles/tile_laying.h"
#include "tiles/tile_meld_checks.h"
#include "tiles/tile_rack.h"

#include <algorithm>

namespace tiles
{

std::vector<int> startkontrol(TasMasasi& m)
{
    std::vector<int> temizle;
    // The board of 51 is cleared as that of 101: its rows are emptied below, and the
    // picture shows what the rows hold.
    if (m.oyunturu < 9 || m.oyunturu == 10 || m.oyunturu == dominoTuru) temizle.push_back(2);
    temizle.push_back(3);
    m.solucx = m.sagucx = 3800;
    m.solucy = m.sagucy = 280;
    m.dominozinciri.fill(0);
    for (auto& kayit : m.alinanokeyler)
        kayit[17] = 0;
    m.acmaturu = 0;
    m.sonacilanturu = m.sonacilansatir = m.sonacilansutun = -1;
    m.sonacilanokeyyuzu = false;
    m.acildi = false;
    m.oncekiacildi = false;
    if (yuzbirVeyaElliBir(m.oyunturu)) {
        for (auto* alan : {&m.serialanim, &m.ciftalani, &m.ciftalanim})
            for (auto& satir : *alan)
                satir.fill(0);
        for (auto& satir : m.serialani)
            satir.fill(0);
    }
    return temizle;
}

std::optional<SiraGosterimi> oyundurdur(TasMasasi& m, int islem)
{
    if (islem == 1) {
        m.sirabende = false;
        m.saatcalisiyor = false;
        m.oyundevam = false;
        return std::nullopt;
    }
    if (islem == 2) {
        m.oyundevam = true;
        return sirabelirt(m, m.siradakikoltuk);
    }
    return std::nullopt;
}

SaatTiki saatTiki(TasMasasi& m)
{
    SaatTiki t;
    m.kalanhamlesuresi = int16_t(m.kalanhamlesuresi - 1);
    const int kalan = m.kalanhamlesuresi;
    t.kirmizi = kalan <= 10;
    if (!m.oyundevam) {
        m.saatcalisiyor = false;
        m.kalanhamlesuresi = int16_t(m.oyunturu == dominoTuru ? 30 : 50);
        return t;
    }
    const int dakika = kalan / 60;
    const int saniye = kalan - 60 * dakika;
    auto iki = [](int n) {
        const QString s = QString::number(n);
        return s.size() == 1 ? u'0' + s : s;
    };
    t.yazi = iki(dakika) + u':' + iki(saniye);
    t.ses110 = kalan < 10;
    t.sureBitti = kalan <= 0;
    return t;
}

namespace
{

// What a time-out can change: the rack, the user's lays of the turn, the domino line
// and whose turn it is.
struct Iz {
    std::array<int16_t, 51> iskarta;
    std::array<SatirKaydi, 41> serialanim, ciftalanim;
    std::array<int16_t, 61> dominozinciri;
    bool sirabende;

    explicit Iz(const TasMasasi& m)
        : iskarta(m.iskarta), serialanim(m.serialanim), ciftalanim(m.ciftalanim),
          dominozinciri(m.dominozinciri), sirabende(m.sirabende)
    {
    }
    bool operator==(const Iz&) const = default;
};

bool kendiAlanlari(const TasMasasi& m, const Iz& once)
{
    return m.serialanim == once.serialanim && m.ciftalanim == once.ciftalanim;
}

} // namespace

bool otomatikOyun(TasMasasi& m, const OtomatikAdimlar& adim)
{
    const Iz basta(m);
    m.saatcalisiyor = false;
    if (const auto s = hamleSuresi(m.otooynaseviyesi, m.oyunturu)) m.kalanhamlesuresi = int16_t(*s);
    const int tur = m.oyunturu;

    if (tur == dominoTuru) {
        adim.domino();
    } else if (tur >= 8 && tur <= 11) {
        const bool yuzbir = yuzbirVeyaElliBir(tur);
        if (yuzbir) {
            if (!m.acildi && m.acmaturu > 0) adim.geriTopla();
            // The table's own rows do not change here: take back again only while a
            // take-back still brings something of the user's back.
            while (oyuntashatakontrol(m) && kendiTasiVar(m)) {
                const Iz once(m);
                adim.geriTopla();
                if (kendiAlanlari(m, once)) break;
            }
            // A taken side tile must be laid; one that cannot be goes back. Lays that
            // left it in the rack come back first, as "Geri Bırak" needs a clear table.
            if (m.yandanaldi && kendiTasiVar(m) && yanTasKullanilmadi(m)) adim.geriTopla();
            if (m.yandanaldi && (!m.acildi || !kendiTasiVar(m))) adim.geriBirak();
        }
        int bos = 0, dolu = 0;
        for (int i = 1; i <= rafSlotu; ++i) {
            const int kod = m.iskarta[size_t(i)];
            if (kod <= 0)
                bos = i;
            else if (yuzbir || !m.yandanaldi || kod != m.yandantas)
                dolu = i;
        }
        if (!m.yerdencekti && !m.yandanaldi && bos > 0 && m.iskarta[size_t(ortaSlot)] > 0)
            adim.tasi(ortaSlot, bos);
        if (dolu > 0) {
            m.secilislot = int16_t(dolu);
            adim.tasi(dolu, atilanSlot);
            m.secilislot = 0;
        }
    }
    m.otooynaseviyesi = int16_t(std::min(3, m.otooynaseviyesi + 1));
    return !(Iz(m) == basta);
}

OtomatikOyun otomatikOyun(TasMasasi& m)
{
    OtomatikOyun o;
    o.hamleVar = otomatikOyun(
        m, {[&] { o.ekle(oyungeritoplakontrol(m)); }, [&] { o.ekle(Command1_Click(m)); },
            [&](int s, int t) { o.ekle(iskartahareket(m, s, t)); },
            [&] { o.ekle(dominooyunkontrol(m, 2)); }});
    return o;
}

QString zamanAsimiNotu(const QString& masanumarasi)
{
    return QStringLiteral("ZALERT ") + masanumarasi +
           QStringLiteral(
               " 1 Size verilen süre içinde oynamadığınız için bilgisayar yerinize oynadı");
}

} // namespace tiles
