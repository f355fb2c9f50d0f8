// The hand-end reveal.
#include "cards/hand_reveal.h"

#include "cards/trick_play.h"
#include "core/numbers.h"
#include "core/step_failure.h"

namespace cards
{
namespace
{

// Each record of the reveal body ends with this character.
constexpr char16_t kayitSonu = u'\u00FF';
// Each group inside a record ends with this character; "{}" is turned into it before parsing.
constexpr char16_t grupSonu = u'\u00FE';

// The parts of `metin` each ended by `son`; what follows the last end is dropped.
QList<QStringView> bitenler(QStringView metin, char16_t son)
{
    QList<QStringView> parcalar = metin.split(son);
    parcalar.removeLast();
    return parcalar;
}

} // namespace

std::vector<AcilisKaydi> acilisKayitlari(QStringView govde)
{
    QString metin = govde.trimmed().toString();
    // Both group markers are made the same so one split handles them.
    metin.replace(QStringLiteral("{}"), QString(grupSonu));
    std::vector<AcilisKaydi> kayitlar;
    for (QStringView kayit : bitenler(metin, kayitSonu)) {
        AcilisKaydi k;
        kayit = kayit.trimmed();
        const qsizetype bosluk = kayit.indexOf(u' ');
        // A record without a blank keeps points 0 and no groups, but it is still pushed so record
        // k stays seat k + 1.
        if (bosluk >= 0) {
            try {
                k.puan = numbers::whole32(kayit.first(bosluk));
            } catch (const StepFailure&) {
                k.puan = 0;
            }
            for (QStringView grup : bitenler(kayit.sliced(bosluk + 1).trimmed(), grupSonu)) {
                std::array<int16_t, 13> satir{};
                size_t i = 0;
                for (QStringView kod : grup.split(u' ', Qt::SkipEmptyParts)) {
                    // At most 13 codes per row; further codes are dropped.
                    if (i == satir.size()) break;
                    try {
                        satir[i] = numbers::whole16(kod);
                    } catch (const StepFailure&) {
                    }
                    // A code that is no whole number stays 0 but still takes its column, so the
                    // codes after it keep their places.
                    ++i;
                }
                k.gruplar.push_back(satir);
            }
        }
        kayitlar.push_back(std::move(k));
    }
    return kayitlar;
}

void oyunherkesineli(KartMasasi& m, const Baglam& b, QStringView govde,
                     const QList<std::array<QString, 4>>& masaSatirlari, Olaylar& o)
{
    o.ekle(Olay::Tur::MasaTemizle);
    cntvisiblekontrol(m, b, 4, o);
    const std::vector<AcilisKaydi> kayitlar = acilisKayitlari(govde);
    for (size_t k = 0; k < kayitlar.size(); ++k) {
        for (size_t g = 0; g < kayitlar[k].gruplar.size(); ++g) {
            Olay satir(Olay::Tur::IzgaraCiz);
            // Record k's block starts at column 11 * k and group g is its row. Record 2, group 1
            // is drawn at column 22, row 1.
            satir.deger = acilisSutunu * int(k);
            satir.kart = int(g);
            std::copy(kayitlar[k].gruplar[g].begin(), kayitlar[k].gruplar[g].end(),
                      satir.kartlar.begin());
            o.push_back(satir);
        }
    }
    for (const std::array<QString, 4>& adlar : masaSatirlari) {
        for (int s = 1; s <= 4; ++s) {
            QString ad = adlar[size_t(s - 1)];
            // "@" marks the owner. It is stripped before the name is shown, and the user's nick is
            // matched without case.
            if (ad.startsWith(u'@')) {
                ad.remove(0, 1);
                if (ad.compare(b.benimnick, Qt::CaseInsensitive) == 0) m.saatler.Timer5 = true;
            }
            // Seat s reads record s - 1. A seat past the last record gets 0: with three records,
            // seat 4 shows "Puan : 0".
            const int32_t puan = size_t(s) <= kayitlar.size() ? kayitlar[size_t(s - 1)].puan : 0;
            o.yaz(Kontrol::Label8, s - 1, ad);
            o.yaz(Kontrol::Label2, s - 1, QStringLiteral("Puan : %1").arg(puan));
            oyunkazananelpuan(m, s, puan, o);
        }
    }
}

void Timer5_Timer(KartMasasi& m, const Baglam& b, Olaylar& o)
{
    // Clearing Timer5 right after sending makes the go-on fire once.
    o.gonder(QStringLiteral(":436 %1 -").arg(b.masa));
    m.saatler.Timer5 = false;
}

} // namespace cards
