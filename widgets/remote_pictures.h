#pragma once

// The pictures that the chat panes show from the service's web host (emoticons,
// rank icons, backgrounds): fetched once over one QNetworkAccessManager and kept for
// as long as the application lives. Only http addresses on the web host are fetched; anything else is
// refused without a request.

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QUrl>

class QNetworkAccessManager;

class RemotePictures : public QObject {
    Q_OBJECT
public:
    static RemotePictures& instance();

    // The picture's bytes when they have arrived; otherwise null, and a fetch starts
    // when the address is allowed and none is under way.
    const QByteArray* bytes(const QUrl& url);
    // The first frame of the picture, or a null image while it is not there.
    QImage image(const QUrl& url);

    // Forgets everything kept (tests).
    void clear();

signals:
    void arrived(const QUrl& url);

private:
    explicit RemotePictures(QObject* parent = nullptr);
    void fetch(const QUrl& url);

    QNetworkAccessManager* nam_;
    QHash<QUrl, QByteArray> bytes_;
    QHash<QUrl, QImage> images_;
    QSet<QUrl> pending_;
    QSet<QUrl> failed_;
};
