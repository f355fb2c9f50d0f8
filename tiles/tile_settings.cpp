#include "tiles/tile_settings.h"

#include "core/numbers.h"
#include "core/step_failure.h"
#include "lobby/table_records.h"

namespace tiles
{

std::optional<TasMasaAyari> tasMasaAyari(int masa, QStringView kayit, const QString& nick)
{
    if (masa == 0) return std::nullopt;
    // The record as the lobby stores it: every field ended by a comma, the eleventh's
    // added by the lobby. Fewer than eleven commas is a record a field short, or none.
    const QString s = kayit.toString();
    if (s.count(u',') < 11) return std::nullopt;
    auto alan = [&](int n) { return lobby::recordField(s, n); };
    const QString tur = alan(8);
    TasMasaAyari a;
    a.baslik = u'[' + alan(1) + QStringLiteral("][") + QString::number(masa) +
               QStringLiteral("][") + nick + u']';
    a.label5[5] = alan(1);
    a.label5[1] = alan(2) + QStringLiteral(" El");
    a.label5[2] = alan(7) + QStringLiteral(".El");
    a.label5[3] =
        alan(3) == u"1" ? QStringLiteral("İzleyici Açık") : QStringLiteral("İzleyici Kapalı");
    a.label5[4] = alan(4) == u"1" ? QStringLiteral("Sohbet Açık") : QStringLiteral("Sohbet Kapalı");
    a.label5[0] = alan(5) == u"0" ? QStringLiteral("Herkes Kendine") : QStringLiteral("Eşli");
    const bool pot = alan(10) == u"1";
    if (tur == u"8") {
        a.label5[6] = pot ? QStringLiteral("101 (Çanak)") : QStringLiteral("101 Oyunu");
        a.puanHesapla = true;
        a.label5[7] = alan(9) == u"1" ? QStringLiteral("Cezalı") : QStringLiteral("Cezasız");
    } else if (tur == u"9") {
        a.label5[6] = pot ? QStringLiteral("Okey (Çanak)") : QStringLiteral("Okey Oyunu");
        a.ikinciCizgi = false;
        a.alanBasligi = QStringLiteral("Biten Kişini Eli");
        a.label5[1] = alan(2) + QStringLiteral(" Puan");
        a.duzen = 2;
        a.label5[7] = alan(9) == u"1" ? QStringLiteral("Renkli") : QStringLiteral("Renksiz");
    } else if (tur == u"10") {
        a.label5[6] = QStringLiteral("51 Oyunu");
    } else if (tur == u"11") {
        a.label5[6] = QStringLiteral("Banko Oyunu");
        a.ikinciCizgi = false;
        a.alanBasligi = QStringLiteral("Biten Kişini Eli");
        a.duzen = 2;
    } else if (tur == u"13") {
        a.label5[6] = QStringLiteral("Domino");
        a.ikinciCizgi = false;
        a.alanBasligi = QStringLiteral("Açılan Taşlar");
        a.domino = true;
    }
    const bool ceza = tur == u"11" || tur == u"13";
    a.label5Gorunur[8] = ceza;
    if (ceza) a.label5[8] = QStringLiteral("Ceza: 0");
    // A game without an option shows none, rather than another game's.
    if (!a.label5[7]) a.label5[7] = QString();
    a.pot = (tur == u"8" || tur == u"9") && pot;
    a.esimEli = (tur == u"8" || tur == u"9" || tur == u"10" || tur == u"11") && alan(5) == u"1";
    // Fields 2 and 7 that are no whole numbers only skip the hand check: the rest of
    // the window, the game type first, still follows the record.
    guarded([&] {
        if (numbers::whole32(alan(2)) < numbers::whole32(alan(7)))
            a.label5[2] = QStringLiteral("0.El");
    });
    a.label5[9] = alan(11) == u"1" ? QStringLiteral("Turnuva Masası") : QString();
    int t = 0;
    guarded([&] { t = numbers::lead32(tur); });
    a.oyunturu = t;
    return a;
}

} // namespace tiles
