/*
 * Builds the complaint line sent to a manager and the level threshold that decides which managers
 * a user may address. mesaj puts the origin line in front of the text, drops the text's own
 * terminators and separators, then encodes its line breaks before the fields are joined.
 */
#include "chat/complaints.h"

#include "core/wire.h"

namespace sikayet
{

int esik(QStringView unvan, int seviye)
{
    if (seviye < 9) return 0;
    return unvan.endsWith(u"admini", Qt::CaseInsensitive) ? 3 : 5;
}

QString mesaj(const QString& id, const QString& nick, const QString& font, const QString& size,
              const QString& koken, const QString& metin)
{
    QString govde = koken == u"ozel" ? QStringLiteral("Ozel Mesaj<br>")
                                     : QStringLiteral("Masa : ") + koken + QStringLiteral("<br>");
    govde += metin;
    // Nothing the quoted text holds may end the message or stand for a line break.
    govde.remove(wire::mesajsonu);
    govde.remove(wire::alanayraci);
    // Removal runs before the replacements, so the separators that stand for LF are the only ones
    // left in the body.
    govde.replace(u'\n', wire::alanayraci);
    govde.replace(u'\r', QChar(wire::decodeByte(0xFE)));
    const QChar ff(wire::alanayraci);
    return QStringLiteral("SRIVMSG ") + id + u' ' + nick + u' ' + font + ff + size + ff + u'0' +
           ff + govde;
}

} // namespace sikayet
