#include "widgets/remote_pictures.h"

#include "chat/web_address.h"
#include "core/connection_state.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace
{
// A picture larger than this is no emoticon or background: refused.
constexpr qint64 enBuyukResim = 4 * 1024 * 1024;
// Kept pictures before the cache starts over.
constexpr qsizetype enCokResim = 2000;

QPointer<RemotePictures> resimler;

// Called by the application's destructor before it lets go of the application: the
// network manager's worker thread is stopped and joined while the application is still
// there to deliver its events (among the application's children it would be stopped
// only after that, racing with the application's end).
void resimleriKapat()
{
    delete resimler.data();
}
} // namespace

RemotePictures& RemotePictures::instance()
{
    // One cache per application, deleted with it: never among the static destructors at
    // exit; a later application gets a cache of its own.
    if (!resimler) {
        resimler = new RemotePictures(QCoreApplication::instance());
        qAddPostRoutine(resimleriKapat);
    }
    return *resimler;
}

RemotePictures::RemotePictures(QObject* parent)
    : QObject(parent), nam_(new QNetworkAccessManager(this))
{
}

void RemotePictures::clear()
{
    bytes_.clear();
    images_.clear();
    failed_.clear();
}

const QByteArray* RemotePictures::bytes(const QUrl& url)
{
    if (auto it = bytes_.constFind(url); it != bytes_.cend()) return &it.value();
    if (!pending_.contains(url) && !failed_.contains(url) &&
        webadres::resimIzinli(url, Module1::state().websunucusu))
        fetch(url);
    return nullptr;
}

QImage RemotePictures::image(const QUrl& url)
{
    if (auto it = images_.constFind(url); it != images_.cend()) return it.value();
    const QByteArray* data = bytes(url);
    if (!data) return {};
    QImage img = QImage::fromData(*data);
    images_.insert(url, img);
    return img;
}

void RemotePictures::fetch(const QUrl& url)
{
    QNetworkRequest request(url);
    // Never followed elsewhere: only the web host is asked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = nam_->get(request);
    pending_.insert(url);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > enBuyukResim) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        reply->deleteLater();
        pending_.remove(url);
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            failed_.insert(url);
            return;
        }
        if (bytes_.size() >= enCokResim) {
            bytes_.clear();
            images_.clear();
        }
        bytes_.insert(url, reply->readAll());
        emit arrived(url);
    });
}
