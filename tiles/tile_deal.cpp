#include "tiles/tile_deal.h"

#include "tiles/tile_clock.h"
#include "tiles/tile_codes.h"
#include "tiles/tile_fields.h"

namespace tiles
{

namespace
{

constexpr int elAlani = enCokElTasi; // fields 1..22: the hand
constexpr int sonAlan = 35;          // fields after the 35th are ignored
constexpr int ustSiraSonu = 11;      // a dealt hand fills eleven (or twelve) top slots

int enBuyukKod(const TasMasasi& m)
{
    return m.oyunturu == dominoTuru ? dominoArkasi - 1 : sahteOkey;
}

} // namespace

void taslarisirala(TasMasasi& m, QStringView el)
{
    for (int i = 0; i <= rafSlotu; ++i) {
        m.iskarta[size_t(i)] = 0;
        m.cevrik[size_t(i)] = 0;
    }
    std::array<int16_t, elAlani> kodlar{};
    int sayi = 0;
    for (const QStringView parca : govdeAlanlari(el.trimmed())) {
        if (sayi == elAlani) break;
        const int kod = alanSayisi({parca}, 0).value_or(0);
        if (kod >= 1 && kod <= sahteOkey) kodlar[size_t(sayi++)] = int16_t(kod);
    }
    const bool okeyYuzuVar = m.oyunturu != dominoTuru && m.okeykodu > 0;
    int bos = 1;
    for (int kod = 1; kod <= sahteOkey; ++kod) {
        if (bos > ustSiraSonu && bos <= rafSlotu / 2) bos = rafSlotu / 2 + 1;
        for (int i = 0; i < sayi && bos <= rafSlotu; ++i) {
            if (kodlar[size_t(i)] != kod) continue;
            m.iskarta[size_t(bos)] = int16_t(kod);
            if (okeyYuzuVar && kod == m.okeykodu) m.cevrik[size_t(bos)] = int16_t(kod);
            ++bos;
        }
    }
}

Dagitim oyuntasdiz(TasMasasi& m, QStringView govde)
{
    Dagitim d;
    m.yandanaldi = false;
    m.yerdencekti = false;
    m.bitirdi = false;
    const int seviye = m.otooynaseviyesi;
    m.kalanhamlesuresi = int16_t(seviye < 2    ? (m.oyunturu == dominoTuru ? 30 : 50)
                                 : seviye == 2 ? 20
                                               : 10);

    const auto alanlar = govdeAlanlari(govde.trimmed());
    // Field n (1..35): its number; 0 when the record is shorter, nothing when the
    // field is no 16-bit number.
    auto alan = [&](int n) -> std::optional<int> {
        if (n > alanlar.size()) return 0;
        return alanSayisi(alanlar, n - 1);
    };

    m.ustyiginlar.fill(0);
    for (int i = 1; i < int(m.iskarta.size()); ++i) {
        m.iskarta[size_t(i)] = 0;
        m.cevrik[size_t(i)] = 0;
    }

    QString el;
    for (int n = 1; n <= elAlani && n <= alanlar.size(); ++n)
        el += u' ' + alanlar[n - 1].toString();

    // The side tile and the next pile tile are tiles with a picture, else none.
    if (const auto yan = alan(25)) {
        m.yandantas = int16_t(resimliTas(*yan));
        m.iskarta[size_t(yanTasSlotu)] = m.yandantas;
    }
    for (int koltuk = 1; koltuk <= 4; ++koltuk)
        if (const auto acma = alan(25 + koltuk))
            oyuntasislemleri(m, QStringLiteral("%1 %2").arg(koltuk).arg(*acma), 4);
    if (const auto g = alan(31)) {
        m.gosterge = int16_t(*g);
        m.okeykodu = int16_t(okeyKodu(*g));
    }
    if (const auto orta = alan(32)) m.iskarta[size_t(ortaSlot)] = int16_t(resimliTas(*orta));
    // The pile count is shown as the server wrote it.
    m.ortasayisi = alanlar.size() >= 33 ? alanlar[32].toString() : QStringLiteral("0");
    m.ortasayisikopya = m.ortasayisi;

    taslarisirala(m, el);

    const auto oyun = alan(34);
    if (oyun && *oyun == 1) {
        m.oyundevam = true;
        d.temizle = startkontrol(m);
        d.salonDugmesi = false;
    } else {
        m.oyundevam = false;
    }
    // The user's opening, after the reset, so that a restored hand keeps it.
    if (const auto acma = alan(sonAlan)) {
        if (*acma > 0) {
            m.acildi = true;
            m.oncekiacildi = true;
            m.acmaturu = int16_t(*acma);
        } else {
            m.acildi = false;
            m.oncekiacildi = false;
        }
    }

    m.yerdencekti = alan(23).value_or(0) == 1;
    if (alan(24).value_or(0) == 1) {
        // The side tile is in the hand already; yandantas keeps its code, so that
        // "Geri Bırak" can put it back.
        m.yandanaldi = true;
        m.iskarta[size_t(yanTasSlotu)] = 0;
    } else {
        m.yandanaldi = false;
    }
    if (const auto sira = alan(30)) d.sira = sirabelirt(m, *sira);
    d.sesler.push_back(104);
    m.puansatirigorunur = true;
    return d;
}

void iskartataslaridiz(TasMasasi& m, QStringView metin)
{
    const auto degerler = metin.split(u'-');
    const int son = enBuyukKod(m);
    for (int k = 1; k <= rafSlotu && k <= degerler.size(); ++k) {
        const auto kod = alanSayisi(degerler, k - 1);
        if (!kod || *kod > son) continue;
        m.iskarta[size_t(k)] = int16_t(*kod > 0 ? *kod : 0);
        m.cevrik[size_t(k)] = 0;
    }
}

} // namespace tiles
