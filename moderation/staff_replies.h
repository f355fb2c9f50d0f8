#pragma once

// The S-Admin echo of ":990": the last private text sent back to the user himself.

#include <QString>

namespace yetki
{

// ":990" with S-Admin rights: the last private text, as a private message in Arial 8
// black addressed to the user's own id and nick.
QString sadminYankisi(const QString& id, const QString& nick, const QString& sonozelmesaj);

} // namespace yetki
