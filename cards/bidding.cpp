// The auction, the trump choice and the result of the auction.
#include "cards/bidding.h"

#include "cards/card_fields.h"
#include "cards/king_contracts.h"
#include "cards/kitty.h"
#include "cards/pelvat_melds.h"
#include "cards/trick_play.h"
#include "cards/turn_clock.h"

#include <cmath>
#include <limits>

namespace cards
{
namespace
{

// The game-type families follow the table in card_codes.cpp: 3 and 5 are Batak, 1, 2 and 4 the
// points games, 6 and 7 King.
bool batak(int oyunturu)
{
    return oyunturu == 3 || oyunturu == 5;
}
bool puanli(int oyunturu)
{
    return oyunturu == 1 || oyunturu == 2 || oyunturu == 4;
}
bool king(int oyunturu)
{
    return oyunturu == 6 || oyunturu == 7;
}

// Hides the panel answered, cerceve being Frame1's index, and "Sira Sizde", and stops the bidding
// clock so Timer12 cannot answer a second time for the user.
void paneliKapat(KartMasasi& m, int cerceve, Olaylar& o)
{
    o.gizle(Kontrol::Frame1, cerceve);
    o.gizle(Kontrol::Label3);
    m.saatler.Timer12 = false;
}

} // namespace

void teklifkontrol(KartMasasi& m, const Baglam& b, QStringView govde, Olaylar& o)
{
    // Always four parts: a missing field is an empty view, which sayi16 reads as 0.
    const QList<QStringView> a = kes(govde, 3);
    const int16_t koltuk_ = sayi16(a[0]);
    const int16_t teklif = sayi16(a[1]);
    const double sonraki = numbers::leadingValue(a[2]);
    const QStringView kuyruk = a[3];
    // Only the four places have a bid label.
    const int etiket = koltuk_ >= 1 && koltuk_ <= 4 ? yer(koltuk_, m.benimkoltuk) + 1 : 0;

    // A bid of 0 is a pass and a negative one shows nothing. A positive bid becomes enyuksekteklif
    // as it stands, even if it is lower.
    if (teklif > -1 && etiket > 0) {
        if (teklif <= 0) {
            o.yaz(Kontrol::Label6, etiket, QStringLiteral("Pas Dedi"));
        } else {
            o.yaz(Kontrol::Label6, etiket, QString::number(teklif) + QStringLiteral(" Dedi"));
            m.enyuksekteklif = teklif;
        }
    }
    // Type 2 stops after the bid caption: no least bid, no panel, no turn change.
    if (b.oyunturu == 2) return;

    // The tail is the least bid: before the first bid a bid of at least it passes,
    // afterwards only bids above the highest. King's tail is its contract list.
    if (!king(b.oyunturu)) {
        o.yaz(Kontrol::Text1, 0, numbers::leadText(kuyruk));
        const double enAz = numbers::leadingValue(kuyruk);
        // The floor is set 10 below the tail and only ever raised. With a tail of 150 the floor
        // becomes 140, so the points box accepts 150 but not 140. The range test keeps lround
        // inside int32.
        if (enAz > m.enyuksekteklif && enAz - 10 <= std::numeric_limits<int32_t>::max())
            m.enyuksekteklif = int32_t(std::lround(enAz - 10));
    }
    // On the user's own turn the game's panel opens (Frame1 index 3 for Batak, 0 for points,
    // Frame4 with the tail's contracts for King), and the clock restarts from the full bid time.
    if (!m.seyirci && sonraki == m.benimkoltuk) {
        if (batak(b.oyunturu)) {
            o.goster(Kontrol::Frame1, 3);
        } else if (puanli(b.oyunturu)) {
            o.goster(Kontrol::Frame1, 0);
        } else if (king(b.oyunturu)) {
            o.goster(Kontrol::Frame4);
            m.kingsecimi = true;
            kingoyunturleri(m, b, kuyruk, o);
        }
        m.gomugonderildi = false;
        m.saatler.Timer12 = true;
        m.kalanteklifsuresi = m.teklifsuresi;
    } else if (king(b.oyunturu)) {
        // The choice has passed to another seat: this window chooses no more.
        m.kingsecimi = false;
    }
    if (etiket > 0) o.goster(Kontrol::Label6, etiket);
    // The next bidder is read a second time as 16 bits for the turn, while the comparison above
    // used the double value.
    m.siradakikoltuk = sayi16(a[2]);
    m.saatler.Timer11 = true;
}

void Command1_Click(KartMasasi& m, int index, Olaylar& o)
{
    // Indices 3..12 bid 4..13; 13 is the pass. For example, index 6 sends ":430 7" when the
    // highest bid is below 7.
    if (index < 3 || index > 13 || !m.oyundevam) return;
    const int deger = index + 1;
    if (m.enyuksekteklif < deger) {
        // The pass has deger 14, above any bid 4..13, so the floor test lets it through whenever
        // the highest bid is at most 13. It is sent as ":430 0".
        o.gonder(index == 13 ? QStringLiteral(":430 0") : QStringLiteral(":430 %1").arg(deger));
        paneliKapat(m, 3, o);
    } else {
        o.kutu(QStringLiteral("En Az %1 Diyebilirsiniz").arg(qint64(m.enyuksekteklif) + 1));
    }
}

TeklifSonucu Command4_Click(KartMasasi& m, const Baglam& b, int index, Olaylar& o,
                            QStringView text1, bool onaylandi)
{
    if (!m.oyundevam) return TeklifSonucu::Yok;
    switch (index) {
    case 0: {
        const double v = numbers::leadingValue(text1);
        // Acceptance only needs a value above the highest bid. The message names highest + 10
        // because the multiple-of-10 test below then makes that the least value accepted when the
        // highest is itself a multiple of 10.
        if (!(v > m.enyuksekteklif)) {
            o.yaz(Kontrol::Label4, 0,
                  QStringLiteral("En Az %1 Puan Teklif Verebilirsiniz")
                      .arg(qint64(m.enyuksekteklif) + 10));
            return TeklifSonucu::Reddedildi;
        }
        // Only multiples of 10 pass: for 155, trunc(15.5) * 10 = 150 ≠ 155.
        if (v != std::trunc(v / 10) * 10) {
            o.yaz(Kontrol::Label4, 0, QStringLiteral("Teklifleriniz 10 un Katı Olmalıdır"));
            return TeklifSonucu::Reddedildi;
        }
        if (v > 7000) {
            o.kutu(QStringLiteral("En Fazla 7000 Yazabilirisiniz"));
            return TeklifSonucu::Reddedildi;
        }
        // Returns before anything is sent or hidden, so the panel stays open while the window
        // asks.
        if (v > 1000 && !onaylandi) return TeklifSonucu::OnayGerekli;
        o.gonder(QStringLiteral(":430 %1").arg(qint64(v)));
        paneliKapat(m, 0, o);
        return TeklifSonucu::Gonderildi;
    }
    case 1:
        o.gonder(QStringLiteral(":430 0"));
        paneliKapat(m, 0, o);
        return TeklifSonucu::Gonderildi;
    case 3:
        if (b.oyunturu == 4) {
            // The kitty joins the hand for good once the trump is chosen.
            m.elmetni = m.elimdekikagitlar();
            m.gomukartlari.clear();
        }
        // The phase moves to Gomme even when no valid suit has been chosen and nothing is sent.
        if (b.oyunturu == 4 || b.oyunturu == 5) m.asama = Gomme;
        // kozsecimi holds 0..3 and is sent as 1..4.
        if (m.kozsecimi < 0 || m.kozsecimi > 3) return TeklifSonucu::Yok;
        o.gonder(QStringLiteral(":431 %1").arg(m.kozsecimi + 1));
        return TeklifSonucu::Gonderildi;
    default:
        return TeklifSonucu::Yok;
    }
}

void Option1_Click(KartMasasi& m, int index, Olaylar& o)
{
    if (index < 0 || index > 3) return;
    m.kozsecimi = int16_t(index);
    // kozYazisi takes suit + 1, hence index + 1.
    o.yaz(Kontrol::Label4, 3, kozYazisi(index + 1));
}

void Timer12_Timer(KartMasasi& m, const Baglam& b, Olaylar& o)
{
    if (!geriSayim(m.kalanteklifsuresi, m.saatler.Timer12, m.asama <= Teklif, m.teklifsuresi,
                   m.oyundevam, o))
        return;
    // The remaining time is refilled before the automatic answer, so a later countdown starts
    // full.
    m.kalanteklifsuresi = m.teklifsuresi;
    if (batak(b.oyunturu)) {
        // The automatic answer is each game's pass: Batak button 13, the points box's index 1.
        // King sends its first open contract instead.
        Command1_Click(m, 13, o);
    } else if (puanli(b.oyunturu)) {
        Command4_Click(m, b, 1, o);
    } else if (king(b.oyunturu)) {
        ilkAcikKontrat(m, o);
    }
}

void kozbelirle(KartMasasi& m, const Baglam& b, QStringView govde, Olaylar& o)
{
    // Five parts: trump, winner's nick, bid, winner's seat, phase.
    const QList<QStringView> a = kes(govde, 4);
    const int16_t koz = sayi16(a[0]);
    const int16_t teklif = sayi16(a[2]);
    const int16_t koltuk_ = sayi16(a[3]);
    m.asama = sayi16(a[4]);
    // The caption is shown only for trumps 1..4, but m.koz keeps any value read.
    if (koz >= 1 && koz <= 4) o.yaz(Kontrol::Label6, 0, kozYazisi(koz));
    m.koz = koz;
    m.ihaleyazisi = QStringLiteral("Kim : ") + a[1].toString();
    o.yaz(Kontrol::Label6, 5, m.ihaleyazisi);
    o.yaz(Kontrol::Label6, 6, QStringLiteral("Teklif : %1").arg(teklif));
    cntvisiblekontrol(m, b, 1, o);
    o.goster(Kontrol::Frame3);
    for (int i = 1; i <= 4; ++i)
        o.gizle(Kontrol::Label6, i);
    // Every hand card is lowered before ElCiz redraws the slots.
    m.kalkik.fill(false);
    o.ekle(Olay::Tur::ElCiz);

    // All four bid labels get the game's fixed caption: "200 Dedi" in type 2, "Pas Dedi" in Batak,
    // none otherwise.
    const QString sabit = b.oyunturu == 2     ? QStringLiteral("200 Dedi")
                          : batak(b.oyunturu) ? QStringLiteral("Pas Dedi")
                                              : QString();
    if (!sabit.isEmpty())
        for (int i = 1; i <= 4; ++i)
            o.yaz(Kontrol::Label6, i, sabit);
    // A made-up bid message is run through teklifkontrol. In type 2 the winner's label shows "300
    // Dedi" and the early return skips the rest. In Batak the winner's bid is shown, the next
    // bidder is 0 and the tail is 4 for type 3 or 7 for type 5.
    if (b.oyunturu == 2)
        teklifkontrol(m, b, QStringLiteral("%1 300 0 300").arg(koltuk_), o);
    else if (batak(b.oyunturu))
        teklifkontrol(
            m, b,
            QStringLiteral("%1 %2 0 %3").arg(koltuk_).arg(teklif).arg(b.oyunturu == 3 ? 4 : 7), o);
    // Restores the winner as the seat to move, which teklifkontrol's next-bidder field of 0 had
    // overwritten in Batak.
    m.siradakikoltuk = koltuk_;
    m.saatler.Timer11 = true;

    // Which step follows depends on the phase sent by the server. A Batak player in Oyun starts
    // play, a type 1 or 2 player in Puanlar gets the meld score, and otherwise a bot chooses its
    // cards.
    if (b.oyunturu == 3 && m.asama == Oyun && !m.seyirci)
        oyunoyunabasla(m, b, o);
    else if ((b.oyunturu == 1 || b.oyunturu == 2) && m.asama == Puanlar && !m.seyirci)
        oyunelpuanhesap(m, b, o);
    else if (m.bot)
        kagitlarisec(m, b, o);
}

void kozbilgileri(KartMasasi& m, QStringView govde, Olaylar& o)
{
    // Split rather than kes, so absent fields are simply missing. a.value(0) gives an empty view
    // when there is no field.
    const QList<QStringView> a = govde.split(u' ');
    const QStringView koz = a.value(0);
    // Only a single digit 1..4 changes the trump caption; "0" or longer text leaves it as it is.
    if (koz.size() == 1 && koz[0] >= u'1' && koz[0] <= u'4')
        o.yaz(Kontrol::Label6, 0, kozYazisi(koz[0].unicode() - u'0'));
    if (a.size() > 1) {
        m.ihaleyazisi = QStringLiteral("Kim : ") + a[1].toString();
        o.yaz(Kontrol::Label6, 5, m.ihaleyazisi);
    }
    if (a.size() > 2) o.yaz(Kontrol::Label6, 6, QStringLiteral("Teklif : ") + a[2].toString());
}

} // namespace cards
