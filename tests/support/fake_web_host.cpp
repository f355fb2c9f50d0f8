#include "fake_web_host.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

FakeWebHost::FakeWebHost(quint16 port, QObject* parent)
    : QObject(parent), server_(new QTcpServer(this))
{
    server_->listen(QHostAddress::LocalHost, port);
    connect(server_, &QTcpServer::newConnection, this, &FakeWebHost::accept);
}

quint16 FakeWebHost::port() const
{
    return server_->serverPort();
}

QString FakeWebHost::hostAndPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

void FakeWebHost::serve(const QString& path, const QByteArray& body, const QByteArray& contentType,
                        int status)
{
    answers_.insert(path, Answer{status, body, contentType});
}

void FakeWebHost::remove(const QString& path)
{
    answers_.remove(path);
}

void FakeWebHost::redirect(const QString& path, const QByteArray& location)
{
    redirects_.insert(path, location);
}

int FakeWebHost::requestCount(const QString& path) const
{
    int n = 0;
    for (const QString& r : requests_)
        if (r == path || r.startsWith(path + u'?')) ++n;
    return n;
}

void FakeWebHost::accept()
{
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        auto* buffer = new QByteArray;
        connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0) return;
            const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
            buffer->clear();
            const QUrl url(QString::fromLatin1(requestLine.value(1)));
            const QString path = url.path();
            const QString query = url.query(QUrl::FullyEncoded);
            requests_.append(query.isEmpty() ? path : path + u'?' + query);

            std::optional<Answer> answer;
            if (redirects_.contains(path))
                answer = Answer{302, {}, "text/plain"};
            else if (handler)
                answer = handler(path, query);
            if (!answer && answers_.contains(path)) answer = answers_.value(path);
            if (!answer) answer = Answer{404, "not found", "text/plain"};

            QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer->status) +
                               (answer->status == 200 ? " OK" : " Error") + "\r\n";
            reply += "Content-Type: " + answer->contentType + "\r\n";
            if (redirects_.contains(path)) reply += "Location: " + redirects_.value(path) + "\r\n";
            reply += "Content-Length: " + QByteArray::number(answer->body.size()) + "\r\n";
            reply += "Connection: close\r\n\r\n";
            reply += answer->body;
            socket->write(reply);
            socket->disconnectFromHost();
        });
    }
}
