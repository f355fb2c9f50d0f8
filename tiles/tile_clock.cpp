#include "tiles/tile_clock.h"

#include "tiles/tile_laying.h"
#include "tiles/tile_meld_checks.h"

#include <algorithm>

namespace tiles
{

std::vector<int> startkontrol(TasMasasi& m)
{
    std::vector<int> temizle;
    if (m.oyunturu < 9 || m.oyunturu == dominoTuru) temizle.push_back(2);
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
    if (m.oyunturu == 8 || m.oyunturu == 10) {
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

OtomatikOyun otomatikOyun(TasMasasi& m)
{
    OtomatikOyun o;
    m.saatcalisiyor = false;
    if (const auto s = hamleSuresi(m.otooynaseviyesi, m.oyunturu)) m.kalanhamlesuresi = int16_t(*s);
    const int tur = m.oyunturu;

    if (tur == dominoTuru) {
        o.domino = dominooyunkontrol(m, 2);
        o.hamleVar = !o.domino->mesajlar.isEmpty();
    } else if (tur >= 8 && tur <= 11) {
        if (tur == 8 || tur == 10) {
            if (!m.acildi && m.acmaturu > 0) o.ekle(oyungeritoplakontrol(m));
            // Take back again while the layout is faulty, but only while something of
            // the user's lies on the table and comes back: the table's own rows do not
            // change here, and a full rack keeps the tiles where they lie.
            while (oyuntashatakontrol(m) && kendiTasiVar(m)) {
                const auto seri = m.serialanim;
                const auto cift = m.ciftalanim;
                o.ekle(oyungeritoplakontrol(m));
                if (m.serialanim == seri && m.ciftalanim == cift) break;
            }
            o.geriBirak = !m.acildi && m.yandanaldi;
        }
        // The slots are chosen on the rack as it stands after the take-backs: "Geri
        // Bırak" empties the first slot holding the side tile.
        int birakilan = 0;
        if (o.geriBirak)
            for (int i = 1; i <= rafSlotu && !birakilan; ++i)
                if (m.iskarta[size_t(i)] == m.yandantas) birakilan = i;
        int bos = 0, dolu = 0;
        for (int i = 1; i <= rafSlotu; ++i) {
            if (m.iskarta[size_t(i)] > 0 && i != birakilan)
                dolu = i;
            else
                bos = i;
        }
        const bool yandan = m.yandanaldi && !o.geriBirak;
        if (!m.yerdencekti && !yandan && m.iskarta[size_t(ortaSlot)] > 0) o.cekilecekSlot = bos;
        o.atilacakSlot = dolu;
        o.hamleVar = o.cekilecekSlot > 0 || o.atilacakSlot > 0;
    }
    m.otooynaseviyesi = int16_t(std::min(3, m.otooynaseviyesi + 1));
    return o;
}

QString zamanAsimiNotu(const QString& masanumarasi)
{
    return QStringLiteral("ZALERT ") + masanumarasi +
           QStringLiteral(
               " 1 Size verilen süre içinde oynamadığınız için bilgisayar yerinize oynadı");
}

} // namespace tiles
