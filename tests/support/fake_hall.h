#pragma once

#include "core/framer.h"
#include "support/spin_until.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QTcpServer;
class QTcpSocket;

// A scripted hall server on 127.0.0.1 that a test (or the demo hall) drives: it
// accepts the client's connections, sends framed or raw bytes, cuts a frame into
// pieces, collects what the client sends, and drops the link on request. The newest
// accepted connection is the current one.
class FakeHall : public QObject {
    Q_OBJECT
public:
    explicit FakeHall(quint16 port = 0, QObject* parent = nullptr);
    ~FakeHall() override;

    quint16 port() const;
    bool hasClient() const;

    // Waits (running the event loop) until a client is connected. A check that no
    // client comes gives its own short time.
    bool waitForClient(int timeoutMs = waitLimitMs);
    // Waits until the current client has gone.
    bool waitForDisconnect(int timeoutMs = waitLimitMs);

    // One message in code page 1254 with its terminator.
    void send(const QString& message);
    // Bytes as they are.
    void sendRaw(const QByteArray& bytes);
    // Bytes written in pieces, each flushed before the next, cut at the given offsets.
    void sendSplit(const QByteArray& bytes, const QList<int>& cuts);

    // The next message the client sent, waiting up to the timeout.
    std::optional<QString> next(int timeoutMs = waitLimitMs);
    // Waits for a message equal to `message`, skipping others; true when it came.
    bool expect(const QString& message, int timeoutMs = waitLimitMs);
    // Waits for a message that starts with `prefix`; returns it.
    std::optional<QString> expectPrefix(const QString& prefix, int timeoutMs = waitLimitMs);
    // Everything the client sent so far, in order, including what next() took.
    const QStringList& received() const { return all_; }
    // Forgets what has been received and not yet taken.
    void clearPending() { pending_.clear(); }

    // Closes the current connection from the server's side.
    void drop();

    // Called for every message the client sends (the demo hall's script).
    std::function<void(const QString&)> onMessage;
    // Called for every new connection.
    std::function<void()> onConnect;

private:
    void accept();
    std::optional<QString> takeFirstMatching(const std::function<bool(const QString&)>& match,
                                             int timeoutMs);
    bool waitUntil(const std::function<bool()>& done, int timeoutMs);

    QTcpServer* server_;
    QTcpSocket* client_ = nullptr;
    Framer framer_;
    QStringList pending_;
    QStringList all_;
};
