/*
 * Builds the same hall messages on every run from integer indexes. Nicks and rank codes come from
 * two 12-entry tables. Users are packed into ":105" messages no longer than Framer::maxMessage.
 * Each table becomes an "OPEN" and a ":161" message, and chat bodies join their fields with the
 * wire's field separator. Nothing random is used, so equal arguments give equal output.
 */
#include "support/hall_traffic.h"

#include "core/framer.h"
#include "core/wire.h"

namespace halltraffic {

namespace {
const char* const kNames[] = {"ayşe", "mehmet", "Çağrı", "gülşen", "İbrahim", "oğuz",
                              "selin", "Kaan_", "tavlaci", "ŞEBNEM", "umut", "zeynep"};
// Mostly players, some staff.
const int kCodes[] = {860, 870, 960, 970, 660, 860, 861, 970, 760, 870, 960, 160};
} // namespace

// The index is appended, so nicks stay unique even though names repeat every 12: index 13 gives
// "mehmet13".
QString nickOf(int i) { return QString::fromUtf8(kNames[i % 12]) + QString::number(i); }

// Three of the twelve codes (660, 760, 160) are below 800.
bool isStaff(int i) { return kCodes[i % 12] < 800; }

QStringList seatsOf(int t, int users)
{
    auto seat = [&](int k) {
        // A seat is free when (t + k) % 4 is 0: table 3, seat 1 gives "-".
        return (t + k) % 4 == 0 ? QStringLiteral("-") : nickOf((t * 7 + k * 131) % users);
    };
    // Seat 1 is always the owner, marked with '@'. For table 2 with 10 users, the owner is "@"
    // plus nickOf(6).
    return {u'@' + nickOf((t * 3) % users), seat(1), seat(2), seat(3)};
}

QString userLine(int i)
{
    return QStringLiteral("%1%2 %3 %4 10 1 3 %5 %6 0 %7 0 0 0 0")
        .arg(kCodes[i % 12])
        .arg(nickOf(i))
        .arg(i % 3 == 0 ? 1 + i % 500 : 0)
        .arg(1000 + (i * 37) % 3000)
        .arg((i * 2654435761u) & 0xFFFFFF)
        .arg(1000 + i)
        .arg(i % 5 == 0 ? 1 : 0);
}

QStringList userMessages(int users)
{
    QStringList out;
    QString m = QStringLiteral(":105");
    for (int i = 0; i < users; ++i) {
        const QString line = userLine(i);
        // The +1 accounts for the joining space. A message is closed before it would pass the
        // limit, and the next one starts again with ":105".
        if (m.size() + 1 + line.size() > Framer::maxMessage) {
            out << m;
            m = QStringLiteral(":105");
        }
        m += u' ' + line;
    }
    // The last message is always added, so users = 0 gives a single bare ":105".
    out << m;
    return out;
}

QStringList tableMessages(int tables, int users)
{
    QStringList out;
    for (int t = 1; t <= tables; ++t) {
        out << QStringLiteral("OPEN %1 Masa %1,%2,1,1,%3,%4,1,%5,%6,0,0 %1 %7")
                   .arg(t)
                   .arg(5 + 2 * (t % 4))
                   .arg(t % 2)
                   .arg(t % 7 == 0 ? 1 : 0)
                   .arg(1 + t % 13)
                   .arg(t % 3 == 0 ? 1 : 0)
                   .arg(seatsOf(t, users).join(u' '));
        out << QStringLiteral(":161 %1 %2").arg(t).arg(t % 9);
    }
    return out;
}

QString chatBody(int i, int who)
{
    // Colours of the settings window's palette, as users choose them.
    static const int colours[] = {0, 128, 255, 32768, 8388608, 8388736, 33023, 16711935};
    // The field separator sits between the nick with the font, the size, the colour and the text.
    const QChar ff(wire::alanayraci);
    return nickOf(who) + QStringLiteral(" Tahoma") + ff + u'9' + ff +
           QString::number(colours[who % 8]) + ff +
           QStringLiteral("merhaba arkadaşlar :) bugün %1. el /003 /048 oynuyoruz, gelen var mı? %2")
               .arg(i)
               .arg(i % 2);
}

QString chatLine(int i, int who) { return QStringLiteral("SECNMSG ") + chatBody(i, who); }

QByteArray framed(const QStringList& messages)
{
    QByteArray out;
    for (const QString& m : messages)
        out += wire::frame(m);
    return out;
}

} // namespace halltraffic
