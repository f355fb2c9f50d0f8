/*
 * Runs a small HTTP/1.1 server for tests. Each connection collects its bytes in its own buffer
 * until a blank line ends the head. It then records the head and the request target (path plus
 * query) and picks an answer in a fixed order: redirect, handler, served answer, and otherwise
 * 404. answer() writes the head and then the body, either all at once or in timed pieces. Every
 * response ends its connection.
 */
#include "fake_web_host.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

FakeWebHost::FakeWebHost(quint16 port, QObject* parent)
    : QObject(parent), server_(new QTcpServer(this))
{
    server_->listen(QHostAddress::LocalHost, port);
    connect(server_, &QTcpServer::newConnection, this, &FakeWebHost::accept);
}

quint16 FakeWebHost::port() const { return server_->serverPort(); }

QString FakeWebHost::hostAndPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

void FakeWebHost::serve(const QString& path, const QByteArray& body,
                        const QByteArray& contentType, int status)
{
    // Inserting replaces any earlier answer for the same path.
    answers_.insert(path, Answer{status, body, contentType});
}

void FakeWebHost::serve(const QString& path, const Answer& answer)
{
    answers_.insert(path, answer);
}

void FakeWebHost::remove(const QString& path) { answers_.remove(path); }

void FakeWebHost::redirect(const QString& path, const QByteArray& location)
{
    redirects_.insert(path, location);
}

int FakeWebHost::requestCount(const QString& path) const
{
    int n = 0;
    // A request counts when it is the path alone or the path followed by a query: for "/a",
    // "/a?x=1" counts but "/ab" does not.
    for (const QString& r : requests_)
        if (r == path || r.startsWith(path + u'?'))
            ++n;
    return n;
}

void FakeWebHost::accept()
{
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        // Each socket has its own heap buffer, freed together with the socket when it disconnects.
        auto* buffer = new QByteArray;
        connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // Nothing is answered until the full head has arrived, however many reads that takes.
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QByteArray head = buffer->left(end);
            const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
            // Only the head is used; any bytes after the blank line are dropped when the buffer is
            // cleared.
            buffer->clear();
            heads_.append(head);
            // A request line with fewer than two parts gives an empty target, and so an empty
            // path.
            const QUrl url(QString::fromLatin1(requestLine.value(1)));
            const QString path = url.path();
            const QString query = url.query(QUrl::FullyEncoded);
            requests_.append(query.isEmpty() ? path : path + u'?' + query);

            std::optional<Answer> found;
            // A redirect for the path takes precedence over the handler and over served answers.
            if (redirects_.contains(path))
                found = Answer{.status = 302, .body = {}, .contentType = "text/plain",
                               .location = redirects_.value(path)};
            if (!found && handler) found = handler(path, query);
            if (!found && answers_.contains(path)) found = answers_.value(path);
            answer(socket, found.value_or(Answer{404, "not found", "text/plain"}));
        });
    }
}

void FakeWebHost::answer(QTcpSocket* socket, const Answer& answer)
{
    // The reason phrase is " OK" only for status 200; every other status gets " Error".
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) +
                      (answer.status == 200 ? " OK" : " Error") + "\r\n";
    head += "Content-Type: " + answer.contentType + "\r\n";
    if (!answer.location.isEmpty())
        head += "Location: " + answer.location + "\r\n";
    // Without Content-Length, the client can only find the end of the body when the connection
    // closes.
    if (answer.withLength)
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    // With no pieces and no cut, head and body go out in one write, and the socket closes after
    // it.
    if (answer.pieces.isEmpty() && answer.cutAfter < 0) {
        socket->write(head + answer.body);
        socket->disconnectFromHost();
        return;
    }
    socket->write(head);

    // The cut is applied first, so the pieces divide only the bytes that will be sent.
    const QByteArray body = answer.cutAfter < 0 ? answer.body : answer.body.left(answer.cutAfter);
    QList<QByteArray> pieces;
    qsizetype at = 0;
    // A 10-byte body with pieces {3,4} goes out as 3, 4 and a final 3 bytes. With pieces {20} it
    // goes out as one 10-byte piece, and the loop stops once the body is used up.
    for (const qsizetype n : answer.pieces) {
        if (at >= body.size()) break;
        pieces.append(body.mid(at, n));
        at += n;
    }
    if (at < body.size()) pieces.append(body.mid(at));
    // Each piece a few milliseconds after the one before, so that the peer reads it
    // apart; then the connection ends: closed after the whole body, dropped when cut.
    const bool cut = answer.cutAfter >= 0;
    QPointer<QTcpSocket> peer(socket);
    // The loop runs one step past the last piece. That extra timer ends the connection, and the
    // timers fire at 0, 15, 30 ms and so on.
    for (qsizetype i = 0; i <= pieces.size(); ++i) {
        QTimer::singleShot(int(i) * 15, this,
                           [peer, piece = pieces.value(i), last = i == pieces.size(), cut] {
                               // The socket may already be deleted after a disconnect, in which
                               // case the QPointer is null and the step is skipped.
                               if (!peer) return;
                               if (!last) {
                                   peer->write(piece);
                                   return;
                               }
                               if (cut) {
                                   // Flushing first lets the partial body out. Aborting then
                                   // resets the connection instead of closing it in order.
                                   peer->flush();
                                   peer->abort();
                               } else {
                                   peer->disconnectFromHost();
                               }
                           });
    }
}
