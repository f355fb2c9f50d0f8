// The hall list from the web host.
//
// Properties: only the step failure escapes; rebuilding from the same text twice
// gives the same table; every hall of the table, written back as a hall line and
// read into an empty table, gives the same entry; the page rules keep the source
// within 1..4 and never ask for a fifth; a host from the settings gives only http or
// https addresses.
#include "core/hall_list.h"
#include "fuzz_support.h"

namespace
{

bool sameEntry(const halllist::HallTable& a, const halllist::HallTable& b, int n)
{
    return a.salonadlari[n] == b.salonadlari[n] && a.salondoluluk[n] == b.salondoluluk[n] &&
           a.salonportlari[n] == b.salonportlari[n] && a.salonsunuculari[n] == b.salonsunuculari[n];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const uint8_t mode = data[0];
    const QString text = fuzz::text(data + 1, size - 1);

    halllist::HallTable first, second;
    FUZZ_CHECK(fuzz::step([&] { halllist::rebuild(first, text); }));
    FUZZ_CHECK(fuzz::step([&] { halllist::rebuild(second, text); }));
    for (int n = 0; n <= halllist::enBuyukSalon; ++n) {
        FUZZ_CHECK(sameEntry(first, second, n));
        if (first.salonadlari[n].isEmpty() && first.salondoluluk[n].isEmpty() &&
            first.salonsunuculari[n].isEmpty() && first.salonportlari[n] == 0)
            continue;
        const QString f = QStringLiteral("{}");
        const QString line = QString::number(n) + u'-' + first.salonadlari[n] + f +
                             first.salondoluluk[n] + f + QString::number(first.salonportlari[n]) +
                             f + first.salonsunuculari[n];
        halllist::HallTable again;
        FUZZ_CHECK(fuzz::step([&] { halllist::liste(again, line); }));
        FUZZ_CHECK(sameEntry(first, again, n));
        FUZZ_CHECK(halllist::userCount(first.salondoluluk[n]) >= 0);
    }
    fuzz::step([&] { halllist::firstFreeHall(first); });

    halllist::FetchState fetch;
    fetch.listekaynagi = int16_t(1 + (mode & 3));
    fetch.listebekleniyor = mode & 4;
    fetch.yenilemebasladi = mode & 8;
    const int16_t before = fetch.listekaynagi;
    const halllist::PageOutcome out = halllist::onPage(fetch, text);
    FUZZ_CHECK(fetch.listekaynagi == before + (out.requestNext ? 1 : 0));
    FUZZ_CHECK(!fetch.listebekleniyor);

    // The settings' host: whatever it holds, an address is http or https or none.
    const QString host = text.left(200);
    for (int source = 1; source <= 3; ++source) {
        const QUrl url = halllist::sourceUrl(source, host, host, QStringLiteral("1"));
        FUZZ_CHECK(url.isEmpty() || url.scheme() == u"http" || url.scheme() == u"https");
    }
    return 0;
}
