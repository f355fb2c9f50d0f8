#pragma once

// A made-up hall's traffic for benchmarks and the probe: a hall's full state (users,
// tables, watcher counts) and hall chat lines, the same on every run. Every message stays within the wire's
// 32,766 characters: a large hall's users come in several ":105" messages.

#include <QString>
#include <QStringList>

namespace halltraffic {

QString nickOf(int i);
// The 14 tokens of user i.
QString userLine(int i);
// ":105" messages for users 0 .. users-1, each within the wire's limit.
QStringList userMessages(int users);
// The four seat tokens of table t: the owner in seat 1, players or free seats after.
QStringList seatsOf(int t, int users);
// "OPEN" and ":161" for tables 1 .. tables, their seats taken by these users.
QStringList tableMessages(int tables, int users);
// Whether user i is staff.
bool isStaff(int i);
// One hall chat line ("SECNMSG") of user `who`, with emoticons and the bold flag.
QString chatLine(int i, int who);
// The body of that line (what follows "SECNMSG ").
QString chatBody(int i, int who);

// The bytes of these messages, each with its terminator.
QByteArray framed(const QStringList& messages);

} // namespace halltraffic
