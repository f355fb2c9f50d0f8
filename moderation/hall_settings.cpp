// The hall's settings and the hall details text.
#include "moderation/hall_settings.h"

#include "core/numbers.h"
#include "core/wire.h"

#include <QStringList>

namespace moderation
{

SalonAyarlari salonAyarlariOku(QStringView salonayarlari)
{
    SalonAyarlari a;
    const auto items = salonayarlari.split(u',');
    // Flags past the end of the list stay false. Each flag is trimmed first, so " 1" counts as
    // allowed but "2" does not. For example, "1,0, 1" allows items 0 and 2 only.
    for (int i = 0; i < salonAyarBayraklari && i < items.size(); ++i)
        a.izin[size_t(i)] = items[i].trimmed() == u"1";
    // The limits are kept as raw text, untrimmed and not checked as numbers; `salonAyarMesaji`
    // reduces them to their leading number when it sends them back.
    if (items.size() > 19) a.girisSiniri = items[19].toString();
    if (items.size() > 20) a.konusmaSiniri = items[20].toString();
    return a;
}

QString salonAyarMesaji(const std::array<bool, salonAyarBayraklari>& izin, QStringView giris,
                        QStringView konusma)
{
    QString m = QStringLiteral(":114 0 ");
    for (bool b : izin)
        m += b ? QStringLiteral("1,") : QStringLiteral("0,");
    // Each of the 19 flags ends with a comma, so the two limits come straight after. With all
    // flags off, "50" and "abc" give ":114 0 " followed by nineteen "0," and then "50,0".
    return m + numbers::leadText(giris) + u',' + numbers::leadText(konusma);
}

const std::array<const char16_t*, salonAyarBayraklari>& salonAyarYazilari()
{
    static const std::array<const char16_t*, salonAyarBayraklari> y = {u"Eşsiz",
                                                                       u"Eşli",
                                                                       u"5 El",
                                                                       u"7 El",
                                                                       u"9 El",
                                                                       u"11 El",
                                                                       u"Pelvat (Hoşkin)",
                                                                       u"Pelvat (300-200)",
                                                                       u"Batak",
                                                                       u"Pelvat (Gömmeli)",
                                                                       u"Batak (Gömmeli)",
                                                                       u"King",
                                                                       u"King (Kanlı)",
                                                                       u"101 Oyunu",
                                                                       u"Okey",
                                                                       u"51 Oyunu",
                                                                       u"KDV li (Banko)",
                                                                       u"Tavla",
                                                                       u"Domino Oyunu"};
    return y;
}

QString salonDetayMetni(QStringView s1)
{
    // Empty input gives empty output. Otherwise every part gets the two line breaks, including the
    // last part and any empty ones, so "a", the separator, "b" yields "a\r\n\r\nb\r\n\r\n".
    if (s1.isEmpty()) return {};
    QString out;
    // The byte 0xFE, which the code page reads as a letter.
    for (QStringView part : s1.split(QChar(wire::decodeByte(0xFE))))
        out += part.toString() + QStringLiteral("\r\n\r\n");
    return out;
}

} // namespace moderation
