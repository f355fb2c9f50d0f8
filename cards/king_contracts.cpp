// King's contracts.
#include "cards/king_contracts.h"

#include "cards/card_fields.h"
#include "cards/trick_play.h"

#include <array>

namespace cards
{
namespace
{

// Contract n's caption sits at index n - 1, and button i is contract i + 1.
constexpr std::array<const char16_t*, 10> kontratlar{
    u"El Almaz", u"Kupa Almaz", u"Kız Almaz", u"Erkek Almaz", u"Son İki",
    u"Rıfkı",    u"Koz Karo",   u"Koz Maça",  u"Koz Kupa",    u"Koz Sinek"};

} // namespace

QString kontratAdi(int kontrat)
{
    if (kontrat < 1 || kontrat > 10) return {};
    return QString::fromUtf16(kontratlar[size_t(kontrat - 1)]);
}

void kingoyunturleri(KartMasasi& m, const Baglam& b, QStringView alanlar, Olaylar& o)
{
    const QList<QStringView> a = alanlar.split(u' ');
    // A field the list lacks reads as nothing at all.
    auto sayi = [&](int n) -> std::optional<double> {
        // Field n is 1-based. A field past the list's end gives no value, and the checks below
        // treat that as no match.
        if (n > a.size()) return std::nullopt;
        return numbers::leadingValue(a[n - 1]);
    };
    // Every list restates the whole state, so all buttons reopen and all ticks clear before the
    // fields are applied.
    m.kingdugmeleri.fill(true);
    m.kingisaretleri.fill(false);
    for (int i = 0; i < 6; ++i) {
        const double c = sayi(i + 1).value_or(0);
        // A penalty contract's field 2 closes button i and ticks its second box (2i + 1); 1 ticks
        // only the first (2i). Field 3 = 2 closes button 2 and ticks Check2(5).
        if (c == 2) {
            m.kingdugmeleri[size_t(i)] = false;
            m.kingisaretleri[size_t(2 * i + 1)] = true;
        } else if (c == 1) {
            m.kingisaretleri[size_t(2 * i)] = true;
        }
    }
    const std::optional<double> alan11 = sayi(11), alan12 = sayi(12);
    // A missing field 11 or 12 never equals a number, so it closes nothing.
    if (alan11 == 0.0 || alan12 == 2.0)
        for (int i = 6; i < 10; ++i)
            m.kingdugmeleri[size_t(i)] = false;
    if (alan11 == 3.0)
        for (int i = 0; i < 6; ++i)
            m.kingdugmeleri[size_t(i)] = false;
    if (b.oyunturu != 7) return;
    for (int i = 6; i < 10; ++i)
        if (a.value(i) == u"2") m.kingdugmeleri[size_t(i)] = false;
    // Only a player's window with the contract panel open sends the choice.
    if (m.kingsecimi && !m.seyirci) ilkAcikKontrat(m, o);
}

void ilkAcikKontrat(KartMasasi& m, Olaylar& o)
{
    for (int i = 0; i < 10; ++i) {
        // The lowest-numbered open button wins, and its choice is sent through Command8_Click.
        if (m.kingdugmeleri[size_t(i)]) {
            Command8_Click(m, i, o);
            return;
        }
    }
}

void Command8_Click(KartMasasi&, int index, Olaylar& o)
{
    if (index < 0 || index > 9) return;
    o.gonder(QStringLiteral(":437 %1").arg(index + 1));
}

void kingoyunturu(KartMasasi& m, const Baglam& b, QStringView govde, Olaylar& o)
{
    const QList<QStringView> a = govde.split(u' ');
    const QStringView ilk = a.value(0);
    for (int n = 1; n <= 10; ++n) {
        // The first field must be exactly "1".."10". Otherwise the caption, contract and trump
        // keep what they were. Contracts 7..10 set trump 1..4, so 7 gives koz 1.
        if (ilk == QString::number(n)) {
            o.yaz(Kontrol::Label6, 0, QStringLiteral("Oyun : ") + kontratAdi(n));
            m.kingoyunu = int16_t(n);
            if (n >= 7) m.koz = int16_t(n - 6);
        }
    }
    // A field the body lacks leaves what it would have set as it was.
    if (a.size() > 1) m.kupakirildi = numbers::leadingValue(a[1]) != 0;
    if (a.size() > 3) {
        m.ihaleyazisi = QStringLiteral("Kozcu : ") + a[3].toString();
        o.yaz(Kontrol::Label6, 5, m.ihaleyazisi);
    }
    o.gizle(Kontrol::Frame4);
    o.goster(Kontrol::Frame3);
    m.kingsecimi = false;
    // Play starts only when the table is not already in the play stage.
    if (m.asama != Oyun) oyunoyunabasla(m, b, o);
    // The first seat from field 3 is taken only after play has started. A body without it leaves
    // the seat as it stands.
    if (a.size() > 2) m.siradakikoltuk = sayi16(a[2]);
    m.saatler.Timer11 = true;
}

} // namespace cards
