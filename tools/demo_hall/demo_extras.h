#pragma once

// The demo hall's share of the lobby's extras: the radio, song list and player pages,
// the nick and password pages, and the hall's answers to credits, songs, the friend
// finder and the password change.

#include "support/fake_web_host.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace demo
{

// A page of the extras for a path and its query, or nothing for other paths.
std::optional<FakeWebHost::Answer> extrasPage(const QString& path, const QString& query,
                                              const QStringList& takenNicks);

// The hall's side: what the demo hall answers to one of the extras' messages (empty
// for a message that is not theirs).
struct Credits {
    int game = 5;
    int waiting = 3;
    int minutes = 120;
    QString message() const;
};
QStringList extrasReply(const QString& message, const QString& ownNick, Credits& credits,
                        const std::function<QString(const QString&)>& whereIs);

// What the hall sends after the login: the credits, gold days, the radio and the
// request line.
QStringList extrasWelcome(quint16 webPort, const Credits& credits);

} // namespace demo
