#include "moderation/staff_replies.h"

#include "chat/private_messages.h"

namespace yetki
{

QString sadminYankisi(const QString& id, const QString& nick, const QString& sonozelmesaj)
{
    // The stored text is what the user typed; it goes out cleaned as every private
    // line does, so a typed 0xFF cannot add a field to the server's echo.
    return ozel::privmsg(id, nick, QStringLiteral("Arial"), QStringLiteral("8"), 0, sonozelmesaj);
}

} // namespace yetki
