// Trick play: card legality, the card sent, the cards played, the trick end.
#include "cards/trick_play.h"

#include "cards/bidding.h"
#include "cards/card_fields.h"
#include "cards/kitty.h"
#include "cards/table_snapshot.h"
#include "cards/turn_clock.h"

#include <algorithm>

namespace cards
{
namespace
{

// Suit numbers as kartRengi yields them and the King rules compare them; varNotu passes the same
// numbers to renkAdi for the notice.
constexpr int karo = 0, maca = 1, kupa = 2, sinek = 3;
// Two codes the King rules single out by name: in kingKurali the holder of kupaPapazi must play it
// on a void discard, or when kupaAsi lies on the table under a kupa lead.
constexpr int16_t kupaPapazi = 38, kupaAsi = 39;

// Only game types 6 and 7 run kingKurali in oyunyerekartat and the broken-suit tracking in
// sirakontrol; every other type skips both.
bool kingOyunu(int oyunturu)
{
    return oyunturu == 6 || oyunturu == 7;
}

// The hand and the trick as the rules see them.
struct El {
    // Borrowed for the length of one check, so the table must outlive the El built over it.
    const KartMasasi& m;
    // The deck that gives each code its suit and value; oyunyerekartat refuses every card before
    // building El when it is Deste::Yok.
    Deste d;

    int renk(int kod) const { return kartRengi(kod, d); }
    int deger(int kod) const { return kartDegeri(kod, d); }

    // Visits hand slots 1..elSlotu in order, skips slots whose code is 0 or below, and stops at
    // the first code for which f is true; enBuyuk uses it as a plain loop by always returning
    // false.
    template <typename F> bool herhangi(F&& f) const
    {
        for (int i = 1; i <= elSlotu; ++i) {
            const int kod = m.elkartlari[size_t(i)];
            if (kod > 0 && f(kod)) return true;
        }
        return false;
    }
    bool tutar(int kod) const
    {
        return herhangi([&](int k) { return k == kod; });
    }
    bool renktenVar(int r) const
    {
        return herhangi([&](int k) { return renk(k) == r; });
    }
    // The highest code of suit r in the hand, 0 when none.
    int enBuyuk(int r) const
    {
        int en = 0;
        herhangi([&](int k) {
            if (renk(k) == r) en = std::max(en, k);
            return false;
        });
        return en;
    }
    bool yerde(int kod) const
    {
        // Searches trick places 1..4 only; index 0 of yerdekikartlar is never looked at.
        return std::find(m.yerdekikartlar.begin() + 1, m.yerdekikartlar.end(), kod) !=
               m.yerdekikartlar.end();
    }
    // The highest code of suit r in the trick, 0 when none.
    int yerdeEnBuyuk(int r) const
    {
        // Empty places hold -1 and are skipped by kod >= 0; the largest code of the suit is kept,
        // not the largest value.
        int en = 0;
        for (int i = 1; i <= 4; ++i) {
            const int kod = m.yerdekikartlar[size_t(i)];
            if (kod >= 0 && renk(kod) == r) en = std::max(en, kod);
        }
        return en;
    }
    // sirakontrol fills places from 1 onward, so an empty place 1 means nothing has been led yet.
    bool bos() const { return m.yerdekikartlar[1] == -1; }
    // Callers test bos() before they rely on this suit.
    int acilan() const { return renk(m.yerdekikartlar[1]); }
};

QString varNotu(int renk)
{
    // Both the follow-suit and the trump refusal use this text, with the suit named by renkAdi.
    return QStringLiteral("Elinizde ") + renkAdi(renk) + QStringLiteral(" Var");
}

// The King contracts' own rules; the refusal's notice, or nothing when the card
// passes them.
QString kingKurali(const El& el, int kingoyunu, bool kupakirildi, int kod)
{
    const int r = el.renk(kod);
    const int acilan = el.acilan();
    // The rules that speak of the led suit need a card on the table.
    const bool acildi = !el.bos();
    // True only when a card leads and the hand holds none of its suit; the forced discards below
    // apply only then.
    const bool yok = acildi && !el.renktenVar(acilan);
    const QString erkek = QStringLiteral("Erkek Atmanız Gerekiyor");
    const QString kiz = QStringLiteral("Kız Atmanız Gerekiyor");
    const QString papaz = QStringLiteral("Kupa Papazını Atın");

    // Contracts 2 and 6: kupa may not be led while kupakirildi is false and another suit is held;
    // a void in a non-kupa lead with kupa in hand must discard kupa.
    if (kingoyunu == 2 || kingoyunu == 6) {
        if (el.bos() && !kupakirildi && r == kupa &&
            (el.renktenVar(karo) || el.renktenVar(maca) || el.renktenVar(sinek)))
            return QStringLiteral("Elden Kupa Oynayamazsınız");
        if (acildi && acilan != kupa && acilan >= 0 && yok && el.renktenVar(kupa) && r != kupa)
            return QStringLiteral("Kupa Atmak Zorundasınız");
    }
    if (kingoyunu == 4) {
        for (int s = 0; s < renkSayisi; ++s) {
            // For suit s the loop takes as = s*13+13. With that card on the table, s led and as-3
            // or as-1 held, only a code above as-4 other than as-2 passes. Example s = 1: as = 26;
            // with 23 or 25 held, only 23, 25 or 26 is accepted.
            const int as = s * 13 + 13;
            if (el.yerde(as) && acilan == s && (el.tutar(as - 3) || el.tutar(as - 1)) &&
                !(kod > as - 4 && kod != as - 2))
                return erkek;
        }
        // Contract 4 demands the values 10 and 12: a void in the led suit with either held forces
        // one of them.
        const bool erkekVar = el.herhangi([&](int k) {
            const int d = el.deger(k);
            return d == 10 || d == 12;
        });
        const int d = el.deger(kod);
        if (yok && erkekVar && d != 10 && d != 12) return erkek;
    }
    if (kingoyunu == 3) {
        for (int s = 0; s < renkSayisi; ++s) {
            // Contract 3: kizKod = s*13+11. Example s = 2: with 39 or 38 on the table under a lead
            // of suit 2 and 37 in hand, every card but 37 is refused.
            const int kizKod = s * 13 + 11;
            if ((el.yerde(s * 13 + 13) || el.yerde(s * 13 + 12)) && acilan == s &&
                el.tutar(kizKod) && kod != kizKod)
                return kiz;
        }
        // A void in the led suit with any value-11 card in hand forces a value-11 card.
        const bool kizVar = el.herhangi([&](int k) { return el.deger(k) == 11; });
        if (yok && kizVar && el.deger(kod) != 11) return kiz;
    }
    if (kingoyunu == 6) {
        if (yok && el.tutar(kupaPapazi) && kod != kupaPapazi) return papaz;
        if (el.yerde(kupaAsi) && acilan == kupa && el.tutar(kupaPapazi) && kod != kupaPapazi)
            return papaz;
    }
    // An empty string means the card passes; oyunyerekartat tests isEmpty().
    return {};
}

// The suit that opens the forbidden or trump suit of a King contract.
int kirilanRenk(int kingoyunu)
{
    // sirakontrol compares each played card's suit with this and sets kupakirildi on a match;
    // contracts not listed yield -1.
    switch (kingoyunu) {
    case 2:
    case 6:
    case 9:
        return kupa;
    case 7:
        return karo;
    case 8:
        return maca;
    case 10:
        return sinek;
    default:
        return -1;
    }
}

// The controls a phase panel shows and hides; the others keep their state.
void panelGorunurlugu(int panel, Olaylar& o)
{
    using enum Kontrol;
    auto yerlerde = [&](Kontrol k, bool gorunur) {
        // Label9 and Label6 count places from 1, the others from 0.
        const int ilk = k == Label9 || k == Label6 ? 1 : 0;
        for (int i = ilk; i < ilk + 4; ++i)
            o.goster(k, i, gorunur);
    };
    // Only panel 5, trick play, shows Frame3(0), Picture4 and the place rows of Label9 and Label6.
    const bool oyun = panel == 5;
    // Panels 1..3 show Frame1(1) only on panel 2, hide Frame1(0), Frame1(3) and all of Frame3, and
    // show the clock label Label6(7) only on panel 1.
    if (panel <= 3) {
        o.goster(Frame1, 1, panel == 2);
        o.gizle(Frame1, 0);
        o.gizle(Frame1, 3);
        o.gizle(Frame3);
        o.goster(Label6, 7, panel == 1);
        if (panel == 1) o.gizle(Picture4);
    } else {
        o.goster(Frame3, 0, oyun);
        o.goster(Label6, 7, oyun);
        if (oyun) o.goster(Picture4);
    }
    // Image2 at places 0..3 is hidden on every panel except 5, where it is left as it is.
    if (!oyun) yerlerde(Image2, false);
    // The Label2 and Label8 rows show only on panel 4 and are hidden on all the others.
    yerlerde(Label2, panel == 4);
    yerlerde(Label8, panel == 4);
    // Label9 is set from panel 2 on and Label6 from panel 3 on; on lower panels they keep their
    // state.
    if (panel >= 2) yerlerde(Label9, oyun);
    if (panel >= 3) yerlerde(Label6, oyun);
}

} // namespace

bool oyunbuyutmelimi(const KartMasasi& m, const Baglam& b, int slot, int bildirim, Olaylar& o)
{
    // A slot outside 1..elSlotu never causes a refusal.
    if (slot < 1 || slot > elSlotu) return false;
    const El el{m, deste(b.oyunturu)};
    // m.koz counts suits from 1 and is 0 without trump, so kozRengi is then -1; each trump test
    // below also checks m.koz > 0.
    const int kozRengi = m.koz - 1;
    const int acilan = el.acilan();
    const int kod = m.elkartlari[size_t(slot)];
    // Whether the trick already holds a trump decides whether the card must beat the led suit or
    // the trump.
    bool kozYerde = false;
    for (int i = 1; i <= 4; ++i) {
        const int k = m.yerdekikartlar[size_t(i)];
        if (k >= 0 && m.koz > 0 && el.renk(k) == kozRengi) kozYerde = true;
    }
    const int eldeKoz = m.koz > 0 ? el.enBuyuk(kozRengi) : 0;
    const int yerdeKoz = m.koz > 0 ? el.yerdeEnBuyuk(kozRengi) : 0;
    const int eldeAcilan = el.enBuyuk(acilan);
    const int yerdeAcilan = el.yerdeEnBuyuk(acilan);

    // The hand has a trump above every trump on the table, yet the chosen code does not exceed the
    // table's highest trump. Example: table trump 30, best trump in hand 33; choosing 28 makes
    // this true, choosing 33 makes it false.
    const bool kozDaha = eldeKoz > 0 && eldeKoz > yerdeKoz && kod <= yerdeKoz;
    QString not_;
    // Three cases: a trump lead demands overtaking the highest trump; a trick without trump
    // demands overtaking the led suit; a trumped non-trump lead demands a higher trump, and only
    // when the hand is void in the led suit.
    if (m.koz > 0 && acilan == kozRengi) {
        if (kozDaha) not_ = QStringLiteral("Elinizde Daha Büyük Bir Koz Var");
    } else if (!kozYerde) {
        // Example: yerdeAcilan 9 and eldeAcilan 11; code 3 is refused and code 11 passes.
        if (kod <= yerdeAcilan && eldeAcilan > 0 && eldeAcilan > yerdeAcilan)
            not_ = QStringLiteral("Elinizde Daha Büyük Kart Var");
    } else if (eldeAcilan == 0 && kozDaha) {
        not_ = QStringLiteral("Elinizde Daha Büyük Bir Koz Var");
    }
    if (not_.isEmpty()) return false;
    // bildirim only decides whether the notice is shown, not the verdict, so the automatic play
    // skips refused cards without a notice.
    if (bildirim == 1) o.uyari(not_);
    return true;
}

bool oyunyerekartat(KartMasasi& m, const Baglam& b, int slot, int bildirim, Olaylar& o)
{
    // No card is sent between hands.
    if (!m.oyundevam) return false;
    if (slot < 1 || slot > elSlotu) return false;
    const int kod = m.elkartlari[size_t(slot)];
    // Code 0 marks an empty slot, as kartsil writes it; kartgonderildi is cleared by sirabelirt
    // when the user's turn comes.
    if (kod == 0 || m.kartgonderildi) return false;
    const Deste d = deste(b.oyunturu);
    if (d == Deste::Yok) return false;
    const El el{m, d};

    // The King rules run before the follow-suit check, so their notice is the one shown.
    if (kingOyunu(b.oyunturu)) {
        const QString not_ = kingKurali(el, m.kingoyunu, m.kupakirildi, kod);
        if (!not_.isEmpty()) {
            o.uyari(not_);
            return false;
        }
    }
    if (!el.bos()) {
        const int acilan = el.acilan();
        const int r = el.renk(kod);
        // Following suit comes first: any held card of the led suit forces it.
        if (r != acilan && el.renktenVar(acilan)) {
            if (bildirim == 1) o.uyari(varNotu(acilan));
            return false;
        }
        const int kozRengi = m.koz - 1;
        // Void in the led suit but holding trump: a card that is neither of the led suit nor trump
        // is refused.
        if (m.koz > 0 && r != acilan && r != kozRengi && el.renktenVar(kozRengi)) {
            if (bildirim == 1) o.uyari(varNotu(kozRengi));
            return false;
        }
        // The overtake duty applies outside the King games, and inside them only for contracts
        // numbered 7 and up.
        if ((!kingOyunu(b.oyunturu) || m.kingoyunu >= 7) &&
            oyunbuyutmelimi(m, b, slot, bildirim, o))
            return false;
    }

    m.kartgonderildi = true;
    // gonderilenkart is cleared only by sirabelirt, so once a card has gone out this turn nothing
    // more is sent.
    if (m.gonderilenkart > 0) return false;
    m.gonderilenkart = int16_t(kod);
    o.gonder(QStringLiteral(":434 %1 %2").arg(kod).arg(slot));
    // The move clock stops and is reloaded; sirabelirt starts Timer7 only when it is stopped, so
    // the next own turn starts it afresh.
    m.saatler.Timer7 = false;
    m.kalanhamlesuresi = yeniSaatSuresi(m);
    return true;
}

void Image1_MouseDown(KartMasasi& m, const Baglam& b, int slot, bool solTus, Olaylar& o)
{
    // Watchers and presses of other buttons do nothing.
    if (m.seyirci || !solTus) return;
    if (m.asama != Oyun) {
        kagitsec(m, b, slot, o);
        return;
    }
    // bildirim 1: a press by the user shows every refusal.
    if (m.oyundevam && m.sirabende)
        oyunyerekartat(m, b, slot, 1, o);
    else
        o.uyari(QString::fromUtf16(siraSizdeDegil));
}

void sirakontrol(KartMasasi& m, const Baglam& b, QStringView govde, Olaylar& o)
{
    // A blank body changes nothing, not even a pending trick end.
    if (govde.trimmed().isEmpty()) return;
    // A trick end still waiting for Timer8 is finished now, so the new card does not land in the
    // old trick.
    if (m.saatler.Timer8) {
        m.saatler.Timer8 = false;
        oyuneldondu(m, b, m.bekleyenelsonu, 2, o);
    }
    const QList<QStringView> alan = kes(govde, 2);
    const int koltuk_ = sayi16(alan[0]);
    const int16_t sonraki = sayi16(alan[1]);
    const int16_t kart = sayi16(alan[2]);
    const int yerNo = yer(koltuk_, m.benimkoltuk) + 1; // 0: no place

    // A card below 1 is no card: nothing joins the trick and nothing is painted.
    if (kart >= 1) {
        // The card takes the first free place (-1); with all four places filled the model keeps
        // nothing, but the card is still painted at its place.
        auto bos = std::find(m.yerdekikartlar.begin() + 1, m.yerdekikartlar.end(), -1);
        if (bos != m.yerdekikartlar.end()) *bos = kart;
        // The suit is read under Deste::Elliiki, whatever the game's deck is.
        if (kingOyunu(b.oyunturu) && kartRengi(kart, Deste::Elliiki) == kirilanRenk(m.kingoyunu))
            m.kupakirildi = true;
        if (yerNo > 0) {
            o.ekle(Olay::Tur::KartCiz, yerNo, kart);
            // sonel keeps the trick by place for the last-trick box that oyuneldondu draws.
            m.sonel[size_t(yerNo)] = kart;
        }
    }
    // The turn is not shown at once: Timer11 fires later, and sirabelirt then shows
    // siradakikoltuk.
    m.siradakikoltuk = sonraki;
    m.saatler.Timer11 = true;
}

void oyuneldondu(KartMasasi& m, const Baglam& b, QStringView govde, int mod, Olaylar& o)
{
    if (mod == 1) {
        const QList<QStringView> alan = kes(govde, 2);
        // The last card goes through sirakontrol with next seat 0, so Timer11 shows nobody's turn;
        // the taker and points wait in bekleyenelsonu.
        sirakontrol(m, b, QStringLiteral("%1 0 %2").arg(alan[0], alan[1]), o);
        m.bekleyenelsonu = alan[2].toString();
        // The full trick stays visible until mode 2 runs, from Timer8_Timer or from the next
        // sirakontrol, whichever comes first.
        m.saatler.Timer8 = true;
    } else if (mod == 2) {
        const QList<QStringView> alan = kes(govde.trimmed(), 1);
        const int16_t kazanan = sayi16(alan[0]);
        const int16_t puan = sayi16(alan[1]);
        Olay kucuk(Olay::Tur::KucukKartCiz);
        // The last-trick box is filled by place before yereatilankart empties sonel.
        std::copy(m.sonel.begin(), m.sonel.end(), kucuk.kartlar.begin());
        o.push_back(kucuk);
        yereatilankart(m, o);
        m.siradakikoltuk = kazanan;
        // The taker leads next; if the taker is the user, sirabelirt also starts the move clock.
        sirabelirt(m, b, kazanan, o);
        // Zero points leaves the taker's shown count as it was.
        if (puan > 0) oyunkazananelpuan(m, kazanan, puan, o);
    }
}

void Timer8_Timer(KartMasasi& m, const Baglam& b, Olaylar& o)
{
    m.saatler.Timer8 = false;
    oyuneldondu(m, b, m.bekleyenelsonu, 2, o);
}

void kartsil(KartMasasi& m, int slot, Olaylar& o)
{
    if (slot < 1 || slot > elSlotu) return;
    o.gizle(Kontrol::Image1, slot);
    // Slot code 0 is what oyunyerekartat and Timer7 treat as empty.
    m.elkartlari[size_t(slot)] = 0;
}

void oyunkazananelpuan(const KartMasasi& m, int koltuk_, int sayi, Olaylar& o)
{
    if (koltuk_ == 0) {
        o.gizle(Kontrol::Label3);
        return;
    }
    const int y = yer(koltuk_, m.benimkoltuk);
    // A seat without a place shows nothing.
    if (y < 0) return;
    // Label9 counts places from 1, hence y + 1.
    o.yaz(Kontrol::Label9, y + 1, QString::number(sayi) + QStringLiteral(" Aldı"));
}

void yereatilankart(KartMasasi& m, Olaylar& o)
{
    o.ekle(Olay::Tur::MasaTemizle);
    // -1 is the empty-place mark that El::bos and sirakontrol's free-place search rely on.
    m.yerdekikartlar.fill(-1);
    m.sonel.fill(-1);
}

void cntvisiblekontrol(KartMasasi& m, const Baglam& b, int panel, Olaylar& o)
{
    // A panel outside 1..5 changes nothing, and no Panel event goes out.
    if (panel < 1 || panel > 5) return;
    o.ekle(Olay::Tur::Panel, panel);
    panelGorunurlugu(panel, o);
    switch (panel) {
    case 2:
        // With no extra codes the hand is redrawn from elmetni alone.
        if (b.esli) oyunelkartciz(m, b, {}, o);
        if (m.bot) Command4_Click(m, b, 3, o);
        break;
    case 4:
        m.asama = Puanlar;
        break;
    case 5:
        o.ekle(Olay::Tur::MasaTemizle);
        m.asama = Oyun;
        m.yerdekikartlar.fill(-1);
        m.sonel.fill(-1);
        // kalkik is cleared so no card raised for the bury stays raised when ElCiz redraws the
        // hand.
        m.kalkik.fill(false);
        o.ekle(Olay::Tur::ElCiz);
        break;
    default:
        break;
    }
}

void oyunoyunabasla(KartMasasi& m, const Baglam& b, Olaylar& o)
{
    cntvisiblekontrol(m, b, 5, o);
    // The panel goes first so that m.asama is already Oyun when sirabelirt decides whether to
    // start the move clock.
    sirabelirt(m, b, m.siradakikoltuk, o);
}

void eslikagitlari(KartMasasi& m, QStringView govde, int mod, Olaylar& o)
{
    const QList<QStringView> alan = kes(govde, 1);
    const int y = yer(sayi16(alan[0]), m.benimkoltuk);
    if (y <= 0) return; // the own place, or no seat
    // Places 1, 2 and 3 map to Image6, Image8 and Image9, the right, upright and left backs that
    // the window builds.
    const Kontrol resim = y == 1 ? Kontrol::Image6 : y == 2 ? Kontrol::Image8 : Kontrol::Image9;
    const QList<QStringView> liste = alan[1].split(u'-');
    if (mod == 1) {
        // In code order, each code as often as the list holds it.
        std::array<int, 53> adet{};
        for (QStringView k : liste) {
            const int16_t kod = sayi16(k);
            // Codes outside 1..52 are ignored.
            if (kod >= 1 && kod <= 52) ++adet[size_t(kod)];
        }
        Olay acik(Olay::Tur::YuzuAcik);
        acik.deger = y + 1;
        int j = 1;
        // Fills slots 1..arkaSayisi in ascending code, each code as often as it was counted; later
        // slots stay 0. Example list 7-3-7: slots 3, 7, 7, then 0.
        for (int kod = 1; kod <= 52 && j <= arkaSayisi; ++kod)
            for (int n = 0; n < adet[size_t(kod)] && j <= arkaSayisi; ++n)
                acik.kartlar[size_t(j++)] = int16_t(kod);
        // eslikartlari records which code sits in which slot, so mode 2 can find the card.
        for (int i = 1; i <= arkaSayisi; ++i)
            m.eslikartlari[size_t(i)] = acik.kartlar[size_t(i)];
        o.push_back(acik);
    } else if (mod == 2) {
        const int16_t kod = sayi16(liste.value(0));
        // Every slot holding the named code is hidden and set to 0, so a code listed twice loses
        // both copies.
        for (int j = 1; j <= arkaSayisi; ++j) {
            if (m.eslikartlari[size_t(j)] == kod) {
                o.gizle(resim, j);
                m.eslikartlari[size_t(j)] = 0;
            }
        }
    }
}

void ihalecikartciz(KartMasasi& m, QStringView liste, Olaylar& o)
{
    const QList<QStringView> kodlar = liste.trimmed().split(u' ');
    // The grid steps take thirteen columns each: one per thirteen codes.
    Olay satir(Olay::Tur::IzgaraCiz);
    // Every event of this call carries the same row, yersirasi, which moves on by one per call.
    satir.kart = m.yersirasi;
    for (qsizetype k = 0; k < kodlar.size(); ++k) {
        // Example with 15 codes: one event with 13 codes and deger 0, then one with 2 codes,
        // columns 2..12 zero, and deger 13.
        const size_t sutun = size_t(k % 13);
        if (sutun == 0) {
            satir.kartlar.fill(0);
            satir.deger = int(k);
        }
        satir.kartlar[sutun] = sayi16(kodlar[k]);
        if (sutun == 12 || k + 1 == kodlar.size()) o.push_back(satir);
    }
    ++m.yersirasi;
}

} // namespace cards
