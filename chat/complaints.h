#pragma once

// Complaints to the managers: which managers a user may address, and the "SRIVMSG"
// that carries the complaint with the lines it quotes (ozel::sikayetMetni).

#include <QString>
#include <QStringView>

namespace sikayet
{

// The level above which the managers are listed for a user: 0 for staff (own level
// below 9, which wins), 3 for a user whose title ends in "admini" (any case), else 5.
int esik(QStringView unvan, int seviye);

// Whether a user-list row's level is one of the managers listed above `esik`.
inline bool listelenir(int seviye, int esik)
{
    return seviye > esik && seviye <= 8;
}

// "SRIVMSG", the manager's id and nick, then styled text: the font name and size,
// the colour "0" and the body. The body is "Ozel Mesaj<br>" for the origin "ozel",
// else "Masa : " + origin + "<br>", then the complaint text. Terminator and separator
// characters of the text itself are dropped; then each LF becomes the byte 0xFF and
// each CR the byte 0xFE, the line breaks as the receivers read them back.
QString mesaj(const QString& id, const QString& nick, const QString& font, const QString& size,
              const QString& koken, const QString& metin);

} // namespace sikayet
