// SayfaIstegi: a page of the web host read as text.
#include "lobby/ui/page_request.h"

#include "chat/web_address.h"
#include "core/connection_state.h"
#include "core/step_failure.h"
#include "core/wire.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace
{
// An answer is one line of text; anything longer is not one of the pages' answers.
constexpr qint64 enFazla = 64 * 1024;
} // namespace

// The manager is a child of this object, so it is deleted along with it.
SayfaIstegi::SayfaIstegi(QObject* parent) : QObject(parent), nam_(new QNetworkAccessManager(this))
{
}

SayfaIstegi::~SayfaIstegi()
{
    // Stopping here keeps the running reply from calling cevap or basarisiz on an object that is
    // being destroyed.
    durdur();
}

void SayfaIstegi::durdur()
{
    if (QNetworkReply* r = reply_) {
        // reply_ is cleared and the reply disconnected before abort(), so the finished signal from
        // abort() never reaches bitti and a stopped request reports nothing.
        reply_ = nullptr;
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
}

void SayfaIstegi::baslat(const QUrl& url)
{
    durdur();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(30000);
    QNetworkReply* reply = nam_->get(request);
    reply_ = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 got, qint64) {
        // A reply that grows past enFazla is dropped and reported as failed; the reply == reply_
        // test ignores progress from a request that has already been replaced.
        if (got > enFazla && reply == reply_) {
            durdur();
            if (basarisiz) guarded(basarisiz);
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { bitti(reply); });
}

void SayfaIstegi::bitti(QNetworkReply* reply)
{
    if (reply != reply_) return;
    reply_ = nullptr;
    reply->deleteLater();
    // Uses the reply's final URL, after any redirect, so an answer redirected to another host
    // counts as a failure.
    const bool fromHost = webadres::webHostMu(reply->url(), Module1::state().websunucusu);
    if (reply->error() != QNetworkReply::NoError || !fromHost) {
        if (basarisiz) guarded(basarisiz);
        return;
    }
    // At most enFazla bytes are read, even when more have arrived.
    const QString text = wire::decode(reply->read(enFazla));
    if (cevap) guarded([&] { cevap(text); });
}
