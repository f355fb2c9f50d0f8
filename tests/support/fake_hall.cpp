/*
 * Runs a scripted TCP hall server for tests. It listens on localhost, treats the newest accepted
 * connection as the current client, and splits that client's bytes into messages with a Framer.
 * Each message is kept in two lists: pending_, which next, expect and expectPrefix consume from
 * the front, and all_, which keeps everything. Every wait runs a local event loop that checks its
 * condition every 2 ms until a deadline, so socket signals keep being delivered while a test
 * waits.
 */
#include "fake_hall.h"

#include "core/wire.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

FakeHall::FakeHall(quint16 port, QObject* parent) : QObject(parent), server_(new QTcpServer(this))
{
    // With port 0 the system picks a free port, and port() reads back the one actually bound.
    server_->listen(QHostAddress::LocalHost, port);
    connect(server_, &QTcpServer::newConnection, this, &FakeHall::accept);
}

FakeHall::~FakeHall()
{
    if (client_)
        client_->abort();
}

quint16 FakeHall::port() const { return server_->serverPort(); }

bool FakeHall::hasClient() const
{
    return client_ && client_->state() == QAbstractSocket::ConnectedState;
}

void FakeHall::accept()
{
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        // A newer connection replaces the current one: the old socket is cut off from this object,
        // aborted and deleted later, so only the newest connection feeds messages.
        if (client_) {
            client_->disconnect(this);
            client_->abort();
            client_->deleteLater();
        }
        client_ = socket;
        // Clearing the framer keeps a half-received frame from the old socket from being joined to
        // the new client's first bytes.
        framer_.clear();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            // A queued readyRead from a socket that is no longer current is ignored.
            if (socket != client_)
                return;
            framer_.feed(socket->readAll(), [this](const QString& m) {
                pending_.append(m);
                all_.append(m);
                if (onMessage)
                    onMessage(m);
            });
        });
        if (onConnect)
            onConnect();
    }
}

bool FakeHall::waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    // If the condition already holds, no event loop is started.
    if (done())
        return true;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    // The single-shot deadline ends the loop, and the 2 ms poll ends it as soon as the condition
    // holds.
    deadline.start(timeoutMs);
    poll.start(2);
    loop.exec();
    // The condition is checked once more, so a condition met exactly at the deadline still counts
    // as success.
    return done();
}

bool FakeHall::waitForClient(int timeoutMs)
{
    return waitUntil([this] { return hasClient(); }, timeoutMs);
}

bool FakeHall::waitForDisconnect(int timeoutMs)
{
    return waitUntil([this] { return !hasClient(); }, timeoutMs);
}

void FakeHall::send(const QString& message) { sendRaw(wire::frame(message)); }

void FakeHall::sendRaw(const QByteArray& bytes)
{
    if (!client_)
        return;
    client_->write(bytes);
    client_->flush();
}

void FakeHall::sendSplit(const QByteArray& bytes, const QList<int>& cuts)
{
    int from = 0;
    QList<int> ends = cuts;
    // The total size is added as a final end, so the last piece runs to the end. With 10 bytes and
    // cuts {3,7}, the pieces are [0,3), [3,7) and [7,10).
    ends.append(int(bytes.size()));
    for (int end : ends) {
        // A cut beyond the data is clamped: a cut of 20 on 10 bytes becomes 10. A cut smaller than
        // the previous one becomes that previous one, which gives an empty piece that is skipped.
        end = qBound(from, end, int(bytes.size()));
        if (end > from) {
            sendRaw(bytes.mid(from, end - from));
            if (client_)
                client_->waitForBytesWritten(1000);
            // Let the client read this piece on its own before the next arrives.
            waitUntil([] { return false; }, 5);
        }
        from = end;
    }
}

std::optional<QString> FakeHall::next(int timeoutMs)
{
    if (!waitUntil([this] { return !pending_.isEmpty(); }, timeoutMs))
        return std::nullopt;
    return pending_.takeFirst();
}

std::optional<QString> FakeHall::takeFirstMatching(const std::function<bool(const QString&)>& match,
                                                   int timeoutMs)
{
    std::optional<QString> found;
    waitUntil(
        [&] {
            // Asked again after a match, it takes nothing more.
            if (found)
                return true;
            // Messages that do not match are removed as well, so a later next() will not see them.
            while (!pending_.isEmpty()) {
                QString m = pending_.takeFirst();
                if (match(m)) {
                    found = m;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

bool FakeHall::expect(const QString& message, int timeoutMs)
{
    return takeFirstMatching([&](const QString& m) { return m == message; }, timeoutMs)
        .has_value();
}

std::optional<QString> FakeHall::expectPrefix(const QString& prefix, int timeoutMs)
{
    return takeFirstMatching([&](const QString& m) { return m.startsWith(prefix); }, timeoutMs);
}

void FakeHall::drop()
{
    // disconnectFromHost closes the link after pending writes. hasClient() turns false once the
    // socket leaves the connected state.
    if (client_)
        client_->disconnectFromHost();
}
