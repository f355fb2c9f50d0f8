#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QTcpServer;
class QTcpSocket;

// A small HTTP server on 127.0.0.1 for tests and the demo hall: it serves canned
// answers by path (the query is kept apart), answers 404 for the rest, and records
// every request line's path with its query, and every request's head.
class FakeWebHost : public QObject {
    Q_OBJECT
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/html; charset=windows-1254";
        // How the body goes out: in these pieces, each a few milliseconds after the
        // one before, the rest in one last piece (none: all at once); cut off with the
        // connection after cutAfter bytes (-1: whole); without "Content-Length".
        QList<qsizetype> pieces = {};
        qsizetype cutAfter = -1;
        bool withLength = true;
        // Sent as "Location" (with a 3xx status: a redirect).
        QByteArray location = {};
    };

    explicit FakeWebHost(quint16 port = 0, QObject* parent = nullptr);

    quint16 port() const;
    // "127.0.0.1:port": the form the client keeps as its web host.
    QString hostAndPort() const;

    void serve(const QString& path, const QByteArray& body,
               const QByteArray& contentType = "text/html; charset=windows-1254", int status = 200);
    void serve(const QString& path, const Answer& answer);
    void remove(const QString& path);
    // Answers the path with a redirect (302) to `location`, before anything else.
    void redirect(const QString& path, const QByteArray& location);
    // Answers computed per request (path and query); takes precedence over serve().
    std::function<std::optional<Answer>(const QString& path, const QString& query)> handler;

    // Every request so far: the path, "?" and the query when there is one.
    const QStringList& requests() const { return requests_; }
    int requestCount(const QString& path) const;
    // Every request's head as it came: the request line and the header lines.
    const QList<QByteArray>& requestHeads() const { return heads_; }

private:
    void accept();
    void answer(QTcpSocket* socket, const Answer& answer);

    QTcpServer* server_;
    QHash<QString, Answer> answers_;
    QHash<QString, QByteArray> redirects_;
    QStringList requests_;
    QList<QByteArray> heads_;
};
