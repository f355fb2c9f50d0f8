#pragma once

// The managers' chat lines: the HTML of an incoming "ADMINMSG" (hall managers) or
// "UDMINMSG" (upper management) body, and what the managers' input sends.

#include "chat/chat_lines.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace chat
{

// "ADMINMSG": the bold flag as the first character, the nick, a blank and styled
// text. Nick and text are escaped before the emoticon codes (all of them, without
// the hall's limit) become pictures. A body that lacks fields still shows: a missing
// separator leaves the whole body after the flag as the text, in black.
QString yonetimSatiri(QStringView body, const QString& host, const IkonBulucu& ikonu);

// "UDMINMSG": the bold flag first, the nick, a blank and plain text, always black.
QString ustYonetimSatiri(QStringView body, const QString& host, const IkonBulucu& ikonu);

// One Enter in a managers' input: the smiley table (no gold filter), CR removed,
// then by the role marker "1" an "ADMINMSG" in styled text, "2" an "UDMINMSG" with
// plain text. An empty text, or one that begins or ends with a line feed, sends
// nothing and stays in the input; otherwise the input is emptied, whatever the role.
struct YonetimGonderimi {
    QString girdi;                // the input afterwards
    std::optional<QString> mesaj; // what goes out
};
YonetimGonderimi yonetimGonderimi(const QString& girdi, QStringView rol, const QString& font,
                                  const QString& size, int32_t renk);

} // namespace chat
