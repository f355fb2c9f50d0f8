#include "moderation/staff_replies.h"

#include "core/wire.h"

namespace yetki
{

Etki yetkikodu(int code)
{
    Etki e;
    e.yetkidurumu = int16_t(code == 0 || code == 5 ? 0 : 1);
    e.yonetici = code == 1 || code == 2 || code == 3 || code == 5;
    switch (code) {
    case 1:
        e.gorunenler = {QStringLiteral("Denetmenmenu"), QStringLiteral("adminkomutlari"),
                        QStringLiteral("webmastermenu")};
        break;
    case 2:
        e.gorunenler = {QStringLiteral("Denetmenmenu"), QStringLiteral("adminkomutlari")};
        break;
    case 3:
        e.gorunenler = {QStringLiteral("adminkomutlari")};
        break;
    default:
        break;
    }
    return e;
}

Etki yetkiMenusu(int reply)
{
    // The menu replies only show items; the dispatcher's pane mode 2 that follows
    // each of them makes the user staff.
    Etki e;
    switch (reply) {
    case 996:
        e.gorunenler = {QStringLiteral("Denetmenmenu"), QStringLiteral("asilinickisistemdenkurtar"),
                        QStringLiteral("sistembanned"), QStringLiteral("openhalfgames")};
        break;
    case 997:
        e.gorunenler = {QStringLiteral("seviyecezasiver"), QStringLiteral("offlineadminata"),
                        QStringLiteral("adminiptal"), QStringLiteral("golduyedencikar"),
                        QStringLiteral("offlineadminsil")};
        break;
    case 998:
        e.gorunenler = {QStringLiteral("showallsistembans"), QStringLiteral("showallban")};
        break;
    case 999:
        e.gorunenler = {QStringLiteral("webmastermenu")};
        break;
    default:
        break;
    }
    return e;
}

QString sadminYankisi(const QString& id, const QString& nick, const QString& sonozelmesaj)
{
    const QChar ff(wire::alanayraci);
    return QStringLiteral("PRIVMSG ") + id + u' ' + nick + QStringLiteral(" Arial") + ff + u'8' +
           ff + u'0' + ff + sonozelmesaj;
}

SalonDetayi& salonDetayi()
{
    static SalonDetayi d;
    return d;
}

} // namespace yetki
