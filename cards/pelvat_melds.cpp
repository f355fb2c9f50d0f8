// The Pelvat meld score.
#include "cards/pelvat_melds.h"

#include <algorithm>

namespace cards
{
namespace
{

constexpr int16_t kod(int renk, int deger)
{
    // Code = (suit - 1) * 5 + rank, so suit 2 rank 2 is 7 and suit 1 rank 1 is 1.
    return int16_t((renk - 1) * 5 + deger);
}

// The meld text of slot n: the codes, each after a blank.
struct Perler {
    // Slot 1 holds bezik, 2 and 3 the trump sequence, 4 and 5 plain and trump marriages, and 6..13
    // the ranks. Only slots 0..14 enter the text.
    std::array<QString, 17> slot;
    void ekle(int n, int16_t k) { slot[size_t(n)] += QStringLiteral(" %1").arg(k); }
    // The leading blank of the first code is trimmed and the meld is closed with "{}".
    void bitir(int n) { slot[size_t(n)] = slot[size_t(n)].trimmed() + QStringLiteral("{}"); }
    // A marriage joins its slot, after a blank when the slot holds one already.
    void evlilik(int n, int16_t kiz, int16_t papaz)
    {
        slot[size_t(n)] =
            slot[size_t(n)].trimmed() + QStringLiteral(" %1 %2{}").arg(kiz).arg(papaz);
    }
    QString metin() const
    {
        QString out;
        for (int i = 0; i <= 14; ++i)
            out += slot[size_t(i)].trimmed();
        return out.trimmed();
    }
};

} // namespace

QString PelvatPuani::mesaj() const
{
    return QStringLiteral(":433 %1 ").arg(puan) + perler;
}

PelvatPuani pelvatPuani(const std::array<int16_t, elSlotu + 1>& el, int koz, int oyunturu,
                        decltype(KartMasasi::pelvatkopyalari)& kopyalar)
{
    // Copies are filled only for the Pelvat deck. For any other type every check below fails and
    // the points come to 0.
    kopyalar = {};
    if (deste(oyunturu) == Deste::Pelvat) {
        for (int i = 1; i <= elSlotu; ++i) {
            const int k = el[size_t(i)];
            if (k < 1 || k > 20) continue;
            // Code 7 maps to suit (7 - 1) / 5 + 1 = 2 and rank 7 - 5 = 2. Each card takes the
            // first free copy 1..4, and a fifth copy is not recorded.
            auto& c = kopyalar[size_t((k - 1) / 5 + 1)][size_t(k - 5 * ((k - 1) / 5))];
            auto bos = std::find(c.begin() + 1, c.end(), false);
            if (bos != c.end()) *bos = true;
        }
    }
    auto var = [&](int renk, int deger, int kopya) {
        // A suit outside 1..4 or a copy over 4 never counts, so no trump (koz 0) gives no trump
        // melds.
        return renk >= 1 && renk <= 4 && kopya <= 4 &&
               kopyalar[size_t(renk)][size_t(deger)][size_t(kopya)];
    };
    if (koz < 1 || koz > 4) koz = 0;
    Perler p;
    int16_t puan = 0;

    // Bezik: the Maça queen (7) with the Karo jack (1), copy by copy.
    int bezik = 0;
    for (int n = 1; n <= 4; ++n) {
        // Copies fill in order, so the last n found means n pairs. Two pairs write "1 7{}1 7{}"
        // and score 300.
        if (var(2, 2, n) && var(1, 1, n)) {
            bezik = n;
            p.slot[1] = QStringLiteral("1 7{}").repeated(n);
        }
    }
    constexpr std::array<int16_t, 5> bezikPuani{0, 40, 300, 340, 3500};
    puan += bezikPuani[size_t(bezik)];

    // The trump sequence: single with every rank of the trump, double with two of each.
    int sira = 2;
    for (int d = 1; d <= 5; ++d) {
        // sira starts at 2. Any trump rank without a second copy lowers it to 1, and any rank
        // without a first copy lowers it to 0.
        if (!var(koz, d, 2))
            sira = std::min(sira, 1);
        else
            p.ekle(2, kod(koz, d));
    }
    for (int d = 1; d <= 5; ++d) {
        if (!var(koz, d, 1))
            sira = 0;
        else
            p.ekle(3, kod(koz, d));
    }
    if (sira == 2) {
        p.bitir(2);
        p.bitir(3);
    } else if (sira == 1) {
        p.bitir(3);
    }
    // Codes are appended as found, so an incomplete level's slot is emptied. With five trumps once
    // and one twice, only slot 3 is kept.
    if (sira != 2) p.slot[2].clear();
    if (sira == 0) p.slot[3].clear();

    // Marriages: the queen and king of one suit, copy by copy.
    int duz = 0, kozlu = 0;
    for (int renk = 1; renk <= 4; ++renk) {
        for (int k = 1; k <= 5; ++k) {
            // k reaches 5, but copy 5 never counts, so a suit has at most four marriages.
            if (!var(renk, 2, k) || !var(renk, 3, k)) continue;
            if (renk == koz) {
                ++kozlu;
                p.evlilik(5, kod(renk, 2), kod(renk, 3));
            } else {
                ++duz;
                p.evlilik(4, kod(renk, 2), kod(renk, 3));
            }
        }
    }
    const int16_t siraDegeri = oyunturu == 4 ? 300 : 1500;
    const int k4 = std::min(kozlu, 4);
    // A double sequence scores 300 in type 4 (else 1500) plus 40 per trump marriage beyond two,
    // capped at four. A single sequence scores 150 plus 40 beyond one. With no sequence, each
    // trump marriage scores 40. A single sequence with two trump marriages gives 190.
    if (sira == 2)
        puan += int16_t(siraDegeri + 40 * std::max(k4 - 2, 0));
    else if (sira == 1)
        puan += int16_t(150 + 40 * std::max(k4 - 1, 0));
    else
        puan += int16_t(40 * kozlu);
    puan += int16_t(20 * duz);

    // Four and eight of a rank: aces, kings, queens, jacks (the tens make none).
    struct Rutbe {
        int deger, ikinci, birinci;
        int16_t sekiz, dort;
    };
    // Each row is the rank, its eight slot, its four slot, then the eight and four points. Aces
    // are rank 5 and score 1000 or 100.
    constexpr std::array<Rutbe, 4> rutbeler{
        {{5, 6, 10, 1000, 100}, {3, 7, 11, 800, 80}, {2, 8, 12, 600, 60}, {1, 9, 13, 400, 40}}};
    for (const Rutbe& r : rutbeler) {
        int durum = 2;
        for (int renk = 1; renk <= 4; ++renk) {
            if (!var(renk, r.deger, 2))
                durum = std::min(durum, 1);
            else
                p.ekle(r.ikinci, kod(renk, r.deger));
        }
        for (int renk = 1; renk <= 4; ++renk) {
            if (!var(renk, r.deger, 1))
                durum = 0;
            else
                p.ekle(r.birinci, kod(renk, r.deger));
        }
        // Eight of a rank scores only the eight points, not the four points as well.
        if (durum == 2) {
            p.bitir(r.ikinci);
            p.bitir(r.birinci);
            puan += r.sekiz;
        } else if (durum == 1) {
            p.bitir(r.birinci);
            puan += r.dort;
        }
        if (durum != 2) p.slot[size_t(r.ikinci)].clear();
        if (durum == 0) p.slot[size_t(r.birinci)].clear();
    }
    return {puan, p.metin()};
}

void oyunelpuanhesap(KartMasasi& m, const Baglam& b, Olaylar& o)
{
    if (m.seyirci) return;
    // The copies are recomputed from the hand slots at every send.
    o.gonder(pelvatPuani(m.elkartlari, m.koz, b.oyunturu, m.pelvatkopyalari).mesaj());
}

} // namespace cards
