/*
 * Maps the card game types 1..7 to a fixed table of seats, cards dealt, kitty, hand slots, spacing
 * and pack, and turns card codes into suits and ranks. A code runs 1..4n, where n is the pack's
 * suit size (5 or 13). Its suit is (code - 1) / n and its rank the rest, counted from 1. Any code
 * outside the pack gives -1 or an empty string. Seats and drawn places convert by rotation mod 4
 * around the own seat.
 */
#include "cards/card_codes.h"

#include <array>

namespace cards
{
namespace
{

// Row tur - 1 holds type tur; kartOyunu and oyunAdi index by that position.
constexpr std::array<KartOyunu, 7> oyunlar{{
    {1, u"Pelvat", 4, 20, 0, 20, 25, Deste::Pelvat},
    {2, u"Pelvat(300-200)", 4, 20, 0, 20, 25, Deste::Pelvat},
    {3, u"Batak", 4, 13, 0, 13, 40, Deste::Elliiki},
    {4, u"Pelvat(Gömmeli)", 3, 25, 5, 30, 20, Deste::Pelvat},
    {5, u"Batak(Gömmeli)", 3, 16, 4, 16, 30, Deste::Elliiki},
    {6, u"King", 4, 13, 0, 13, 40, Deste::Elliiki},
    {7, u"King(Kanlı)", 4, 13, 0, 13, 40, Deste::Elliiki},
}};

constexpr std::array<const char16_t*, 4> renkler{u"Karo", u"Maça", u"Kupa", u"Sinek"};

} // namespace

int desteBoyu(Deste d)
{
    switch (d) {
    case Deste::Pelvat:
        return 5;
    case Deste::Elliiki:
        return 13;
    case Deste::Yok:
        break;
    }
    return 0;
}

const KartOyunu* kartOyunu(int oyunturu)
{
    if (oyunturu < 1 || oyunturu > int(oyunlar.size())) return nullptr;
    return &oyunlar[size_t(oyunturu - 1)];
}

Deste deste(int oyunturu)
{
    const KartOyunu* o = kartOyunu(oyunturu);
    return o ? o->deste : Deste::Yok;
}

std::optional<QString> oyunAdi(QStringView field8)
{
    if (field8 == u"12") return QStringLiteral("Tavla");
    // "12" is tested first; any other text outside the single digits 1..7 has no name.
    if (field8.size() == 1 && field8[0] >= u'1' && field8[0] <= u'7')
        return QString::fromUtf16(oyunlar[size_t(field8[0].unicode() - u'1')].ad);
    return std::nullopt;
}

bool gecerliKart(int kod, Deste d)
{
    const int n = desteBoyu(d);
    return n > 0 && kod >= 1 && kod <= 4 * n;
}

int kartRengi(int kod, Deste d)
{
    return gecerliKart(kod, d) ? (kod - 1) / desteBoyu(d) : -1;
}

int kartDegeri(int kod, Deste d)
{
    // For example, in the 52-card pack code 27 is suit 26 / 13 = 2 ("Kupa") with rank 27 - 26 = 1.
    // In the Pelvat pack code 10 is suit 1 with rank 5 (ace).
    return gecerliKart(kod, d) ? kod - desteBoyu(d) * ((kod - 1) / desteBoyu(d)) : -1;
}

QString degerYazisi(int kod, Deste d)
{
    const int r = kartDegeri(kod, d);
    if (r < 0) return {};
    if (d == Deste::Pelvat) {
        static const char16_t* const pelvat[] = {u"J", u"Q", u"K", u"10", u"A"};
        return QString::fromUtf16(pelvat[r - 1]);
    }
    static const char16_t* const yuksek[] = {u"J", u"Q", u"K", u"A"};
    // Ranks 1..9 print as r + 1 ("2".."10") and 10..13 as J, Q, K, A, so code 13 prints "A".
    return r <= 9 ? QString::number(r + 1) : QString::fromUtf16(yuksek[r - 10]);
}

QString renkAdi(int renk)
{
    if (renk < 0 || renk >= renkSayisi) return {};
    return QString::fromUtf16(renkler[size_t(renk)]);
}

QString kozYazisi(int koz)
{
    const QString ad = renkAdi(koz - 1);
    // koz 0 asks for suit -1, whose name is empty, so the caption is empty too.
    return ad.isEmpty() ? QString() : QStringLiteral("Koz : ") + ad;
}

int yer(int koltuk, int benimkoltuk)
{
    if (koltuk < 1 || koltuk > 4 || benimkoltuk < 1 || benimkoltuk > 4) return -1;
    // For example, with own seat 3, seat 1 gives (1 - 3 + 4) % 4 = 2 (top). koltuk(2, 3) = (3 + 2
    // - 1) % 4 + 1 = 1 gives it back.
    return (koltuk - benimkoltuk + 4) % 4;
}

int koltuk(int yer, int benimkoltuk)
{
    if (yer < 0 || yer > 3 || benimkoltuk < 1 || benimkoltuk > 4) return -1;
    return (benimkoltuk + yer - 1) % 4 + 1;
}

} // namespace cards
