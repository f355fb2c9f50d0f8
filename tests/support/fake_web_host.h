#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QTcpServer;

// A small HTTP server on 127.0.0.1 for tests and the demo hall: it serves canned
// answers by path (the query is kept apart), answers 404 for the rest, and records
// every request line's path with its query.
class FakeWebHost : public QObject
{
    Q_OBJECT
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "text/html; charset=windows-1254";
    };

    explicit FakeWebHost(quint16 port = 0, QObject* parent = nullptr);

    quint16 port() const;
    // "127.0.0.1:port": the form the client keeps as its web host.
    QString hostAndPort() const;

    void serve(const QString& path, const QByteArray& body,
               const QByteArray& contentType = "text/html; charset=windows-1254", int status = 200);
    void remove(const QString& path);
    // Answers the path with a redirect (302) to `location`, before anything else.
    void redirect(const QString& path, const QByteArray& location);
    // Answers computed per request (path and query); takes precedence over serve().
    std::function<std::optional<Answer>(const QString& path, const QString& query)> handler;

    // Every request so far: the path, "?" and the query when there is one.
    const QStringList& requests() const { return requests_; }
    int requestCount(const QString& path) const;

private:
    void accept();

    QTcpServer* server_;
    QHash<QString, Answer> answers_;
    QHash<QString, QByteArray> redirects_;
    QStringList requests_;
};
