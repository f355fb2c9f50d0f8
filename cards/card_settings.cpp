/*
 * Turns a table's comma-separated record into the settings captions and panel flags of the card
 * window, with no settings for table 0 or an empty record. A comma is appended before fields are
 * read by number. Field 8, the game type, shows the bid label except for King (6, 7) and
 * backgammon (12), the bury button for 4 and 5, and the backgammon panel for 12.
 */
#include "cards/card_settings.h"

#include "cards/card_codes.h"
#include "lobby/table_records.h"

namespace cards
{

std::optional<KartMasaAyari> kartMasaAyari(int masa, QStringView kayit)
{
    if (masa == 0 || kayit.isEmpty()) return std::nullopt;
    const QString s = kayit.toString() + u',';
    auto alan = [&](int n) { return lobby::recordField(s, n); };
    KartMasaAyari a;
    a.label5[5] = alan(1);
    a.label5[1] = alan(2) + QStringLiteral(" El");
    a.label5[3] =
        alan(3) == u"1" ? QStringLiteral("İzleyici Açık") : QStringLiteral("İzleyici Kapalı");
    a.label5[4] = alan(4) == u"1" ? QStringLiteral("Sohbet Açık") : QStringLiteral("Sohbet Kapalı");
    // Any field 5 other than "0" counts as partnered. esimEli is set only for Batak type 3 with
    // field 5 exactly "1".
    a.label5[0] = alan(5) == u"0" ? QStringLiteral("Herkes Kendine") : QStringLiteral("Eşli");
    a.label5[2] = alan(7) + QStringLiteral(".El");
    const QString tur = alan(8);
    a.label5[6] = oyunAdi(tur);
    a.teklifEtiketi = !(tur == u"6" || tur == u"7" || tur == u"12");
    if (tur == u"4" || tur == u"5") a.gomeButonu = true;
    if (tur == u"12") {
        a.gomeButonu = false;
        a.tavlaPaneli = true;
    }
    a.esimEli = tur == u"3" && alan(5) == u"1";
    return a;
}

} // namespace cards
