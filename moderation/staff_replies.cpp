#include "moderation/staff_replies.h"

#include "core/wire.h"

namespace yetki
{

QString sadminYankisi(const QString& id, const QString& nick, const QString& sonozelmesaj)
{
    const QChar ff(wire::alanayraci);
    return QStringLiteral("PRIVMSG ") + id + u' ' + nick + QStringLiteral(" Arial") + ff + u'8' +
           ff + u'0' + ff + sonozelmesaj;
}

} // namespace yetki
