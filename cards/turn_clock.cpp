// The turn display and the user's move clock.
#include "cards/turn_clock.h"

#include "cards/trick_play.h"

namespace cards
{

int16_t yeniSaatSuresi(const KartMasasi& m)
{
    // Integer division: a 20-second turn time gives 5. Ticking Oto Oyna sets the count to 3 and
    // the time to 5, so the clock then runs 1.
    return m.otohamlesayisi >= 2 ? int16_t(m.hamlesuresi / 4) : m.hamlesuresi;
}

QString sureYazisi(int saniye)
{
    saniye = std::max(saniye, 0);
    return QStringLiteral("%1:%2")
        .arg(saniye / 60, 2, 10, QLatin1Char('0'))
        .arg(saniye % 60, 2, 10, QLatin1Char('0'));
}

bool geriSayim(int16_t& kalan, bool& calisiyor, bool fazinda, int16_t sure, bool oyundevam,
               Olaylar& o)
{
    // The count drops before the phase test; outside the phase the reload overwrites it at once.
    --kalan;
    if (!fazinda) {
        calisiyor = false;
        kalan = sure;
        return false;
    }
    // Label6(7) is written on every tick inside the phase, also on the tick that stops the clock
    // because no hand runs.
    o.yaz(Kontrol::Label6, 7, sureYazisi(kalan));
    if (!oyundevam) calisiyor = false;
    if (!oyundevam || kalan > 0) return false;
    calisiyor = false;
    return true;
}

QString otomatikOyunNotu(int16_t masa)
{
    return QStringLiteral("ZALERT %1 1 Size verilen süre içinde oynamadığınız için bilgisayar "
                          "yerinize oynadı")
        .arg(masa);
}

void sirabelirt(KartMasasi& m, const Baglam& b, int koltuk_, Olaylar& o)
{
    if (koltuk_ == -1) return;
    m.siradakikoltuk = int16_t(koltuk_);
    const int c = yer(koltuk_, m.benimkoltuk);
    if (c < 0) {
        // Nobody (0, or no seat): every arrow and highlight off, "Sira Sizde" hidden.
        o.ekle(Olay::Tur::SiraGoster, -1);
        return;
    }
    // Clearing gonderilenkart lets oyunyerekartat send again on this turn.
    m.gonderilenkart = 0;
    Olay sira(Olay::Tur::SiraGoster);
    sira.deger = c;
    sira.kendi = c == 0 && !m.seyirci;
    o.push_back(sira);
    // Another seat's turn stops the user's clock.
    if (!sira.kendi) {
        m.sirabende = false;
        m.saatler.Timer7 = false;
        return;
    }
    m.sirabende = true;
    m.kartgonderildi = false;
    // The clock starts only in trick play and only when stopped, so showing the same turn again
    // keeps the running count.
    if (m.oyundevam && m.asama == Oyun && !m.saatler.Timer7) {
        m.kalanhamlesuresi = yeniSaatSuresi(m);
        m.saatler.Timer7 = true;
    }
    // In the trump-selection phase the user's turn also opens panel 2.
    if (m.asama == KozSecimi) cntvisiblekontrol(m, b, 2, o);
}

void Timer11_Timer(KartMasasi& m, const Baglam& b, Olaylar& o)
{
    sirabelirt(m, b, m.siradakikoltuk, o);
    m.saatler.Timer11 = false;
}

void Timer7_Timer(KartMasasi& m, const Baglam& b, Olaylar& o)
{
    if (!geriSayim(m.kalanhamlesuresi, m.saatler.Timer7, m.asama >= Oyun, m.hamlesuresi,
                   m.oyundevam, o))
        return;
    const int16_t sure = yeniSaatSuresi(m);
    bool gonderildi = false;
    // Slots are tried in order with bildirim 2; the first card that passes is sent and ends the
    // loop.
    for (int slot = 1; slot <= elSlotu && !gonderildi; ++slot)
        if (m.elkartlari[size_t(slot)] != 0) gonderildi = oyunyerekartat(m, b, slot, 2, o);
    // The reload uses the length worked out before this play is counted, and happens whether or
    // not a card went out.
    m.kalanhamlesuresi = sure;
    if (!gonderildi) return;
    ++m.otohamlesayisi;
    o.yerel(otomatikOyunNotu(b.masa));
}

void Check4_Click(KartMasasi& m, bool isaretli)
{
    if (isaretli) {
        // Ticking applies the quarter clock at once, over a 5-second turn time.
        m.otohamlesayisi = 3;
        m.kalanhamlesuresi = 5;
        m.hamlesuresi = 5;
    } else {
        m.otohamlesayisi = 0;
    }
}

void Option2_Click(KartMasasi& m, int index)
{
    if (index == 0) {
        // The bidding and move times the clocks load; indices other than 0 and 1 change nothing.
        m.teklifsuresi = 59;
        m.hamlesuresi = 20;
        m.bot = false;
    } else if (index == 1) {
        m.teklifsuresi = 3;
        m.hamlesuresi = 1;
        m.bot = true;
    }
}

} // namespace cards
