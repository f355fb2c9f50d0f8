// The table snapshot, the own hand and the other seats' backs.
#include "cards/table_snapshot.h"

#include "cards/bidding.h"
#include "cards/card_fields.h"
#include "cards/trick_play.h"

#include <algorithm>

namespace cards
{
namespace
{

// A code as the hand text writes it: plain decimal digits without a leading zero.
int kodDegeri(QStringView alan, int enYuksek)
{
    if (alan.isEmpty() || alan.size() > 2 || alan[0] == u'0') return 0;
    int v = 0;
    for (QChar c : alan) {
        if (c < u'0' || c > u'9') return 0;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v <= enYuksek ? v : 0;
}

QStringView alan(const QList<QStringView>& alanlar, int n)
{
    if (n > alanlar.size()) throw StepFailure("STONES: field missing");
    return alanlar[n - 1];
}

} // namespace

void oyunelkartciz(KartMasasi& m, const Baglam& b, QStringView ekler, Olaylar& o)
{
    QString metin = m.elmetni;
    metin += u' ';
    metin += ekler.trimmed();
    metin = metin.trimmed();
    const int enYuksek = renkSayisi * desteBoyu(deste(b.oyunturu));
    m.elkartlari.fill(0);
    m.kalkik.fill(false);
    if (!m.seyirci) {
        const bool pelvat = deste(b.oyunturu) == Deste::Pelvat;
        if (pelvat) m.pelvatkopyalari = {};
        std::array<int, 53> adet{};
        for (QStringView k : QStringView(metin).split(u' '))
            ++adet[size_t(kodDegeri(k, enYuksek))];
        int f = 1;
        for (int g = 1; g <= enYuksek; ++g) {
            for (int n = 0; n < adet[size_t(g)] && f <= elSlotu; ++n, ++f) {
                m.elkartlari[size_t(f)] = int16_t(g);
                if (pelvat) {
                    auto& kopyalar =
                        m.pelvatkopyalari[size_t((g - 1) / 5 + 1)][size_t(g - 5 * ((g - 1) / 5))];
                    auto bos = std::find(kopyalar.begin() + 1, kopyalar.end(), false);
                    if (bos != kopyalar.end()) *bos = true;
                }
            }
        }
    }
    o.ekle(Olay::Tur::ElCiz);
}

void eslikagitlar53(KartMasasi& m, const Baglam& b, Olaylar& o)
{
    m.eslikartlari.fill(0);
    const KartOyunu* oyun = kartOyunu(b.oyunturu);
    const bool ucKisilik = oyun && oyun->koltuk == 3;
    o.ekle(Olay::Tur::Arkalar, ucKisilik ? std::max(yer(4, m.benimkoltuk), 0) : 0);
}

void oyunkartkontrol(KartMasasi& m, const Baglam& b, QStringView govde, Olaylar& o)
{
    // A snapshot replaces the trick: a trick end still pending and the cards of the
    // trick before it go with the picture.
    o.ekle(Olay::Tur::MasaTemizle);
    m.saatler.Timer7 = false;
    m.saatler.Timer8 = false;
    m.yerdekikartlar.fill(-1);
    m.sonel.fill(-1);
    m.gonderilenkart = 0;
    m.otohamlesayisi = 0;
    m.koz = 0;
    for (int i = 1; i <= 4; ++i) {
        o.yaz(Kontrol::Label9, i, QStringLiteral("0 Aldı"));
        o.yaz(Kontrol::Label6, i, QStringLiteral("0 Dedi"));
    }
    eslikagitlar53(m, b, o);
    const KartOyunu* oyun = kartOyunu(b.oyunturu);
    m.kalkik.fill(false);
    o.ekle(Olay::Tur::YuzuAsagi, oyun ? oyun->slot : 0);

    QString metin = govde.trimmed().toString();
    metin += u' ';
    const QList<QStringView> alanlar = QStringView(metin).split(u' ');
    // The last part follows the appended blank and is no field.
    const QList<QStringView> f = alanlar.first(alanlar.size() - 1);
    QString el;
    for (int i = 1; i <= 25; ++i) {
        el += u' ';
        el += alan(f, i);
    }
    m.enyuksekteklif = numbers::lead32(alan(f, 26));
    for (int s = 1; s <= 4; ++s)
        m.alinanlar[size_t(s)] = numbers::lead16(alan(f, 26 + s));
    for (int s = 1; s <= 4; ++s)
        m.masakartlari[size_t(s)] = numbers::lead16(alan(f, 30 + s));
    const int16_t sira = numbers::lead16(alan(f, 35));
    m.koz = numbers::lead16(alan(f, 36));
    m.asama = numbers::lead16(alan(f, 37));
    const QString ihaleci = alan(f, 38).toString();
    const int16_t acilan = numbers::whole16(alan(f, 39));
    m.yerdekikartlar[1] = acilan;
    m.elmetni = el;

    for (int i = 1; i <= 4; ++i)
        o.goster(Kontrol::Label9, i);
    if (b.oyunturu == 2 && m.asama == Teklif) {
        m.asama = KozSecimi;
        m.oyundevam = true;
    }
    m.siradakikoltuk = sira;
    if (m.asama == Teklif) {
        cntvisiblekontrol(m, b, 1, o);
        m.oyundevam = true;
    }
    oyunelkartciz(m, b, {}, o);
    // One pass over the pattern: a "%1" in the bidder's nick stays in the nick.
    if (ihaleci != u"-" && m.koz > 0)
        kozbelirle(m, b,
                   QStringLiteral("%1 %2 %3 0 %4")
                       .arg(QString::number(m.koz), ihaleci, QString::number(m.enyuksekteklif),
                            QString::number(m.asama)),
                   o);
    if (b.oyunturu == 4 && m.koz > 0 && m.asama == Gomme) oyunelkartciz(m, b, {}, o);
    if (m.asama == Teklif) return;

    // The replay fills an emptied trick in seat order; the led card then goes first,
    // once, so that the trick holds exactly the cards on the table.
    m.yerdekikartlar.fill(-1);
    m.sonel.fill(-1);
    for (int s = 1; s <= 4; ++s) {
        oyunkazananelpuan(m, s, m.alinanlar[size_t(s)], o);
        sirakontrol(m, b, QStringLiteral("%1 0 %2").arg(s).arg(m.masakartlari[size_t(s)]), o);
    }
    if (acilan >= 1) {
        auto ilk = m.yerdekikartlar.begin() + 1;
        auto bulunan = std::find(ilk, m.yerdekikartlar.end(), acilan);
        if (bulunan != m.yerdekikartlar.end()) {
            std::rotate(ilk, bulunan, bulunan + 1);
        } else {
            std::copy_backward(ilk, m.yerdekikartlar.end() - 1, m.yerdekikartlar.end());
            *ilk = acilan;
        }
    }
    m.siradakikoltuk = sira;
    m.saatler.Timer11 = true;
    o.goster(Kontrol::Picture4, 0, m.asama == Puanlar || m.asama == Oyun);
    o.gonder(QStringLiteral(":45x 0"));
}

} // namespace cards
