// Form7's hall-list fetch: the three sources, the page handler and its timers.
#include "app/login_window.h"

#include "app/hall_chooser.h"
#include "core/connection_state.h"
#include "core/hall_link.h"
#include "core/identification.h"
#include "core/step_failure.h"
#include "core/wire.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTimer>

namespace {

// A hall list is a few kilobytes; a page far larger than this is no list and is not
// kept, however long the web host goes on sending.
constexpr qint64 listeSiniri = 1 << 20;

bool socketClosed()
{
    const HallLink* l = Module1::link();
    return !l || l->socket()->state() == QAbstractSocket::UnconnectedState;
}

// The page's text: in the character set its header names, the service's code page
// when it names none.
QString pageText(QNetworkReply& reply)
{
    const QByteArray body = reply.read(listeSiniri + 1);
    if (body.size() > listeSiniri)
        return {}; // as a page that could not be fetched
    const QString type = reply.header(QNetworkRequest::ContentTypeHeader).toString().toLower();
    if (type.contains(QLatin1String("charset=utf-8")))
        return QString::fromUtf8(body);
    return wire::decode(body);
}

} // namespace

void Form7::connectHallList()
{
    connect(Timer5, &QTimer::timeout, this, [this] { guarded([&] { Timer5_Timer(); }); });
    connect(Timer6, &QTimer::timeout, this, [this] {
        guarded([&] { kanalguncellekontrol(liste.listekaynagi); });
        Timer6->stop();
    });
    // The periodic reload: its page is handled only while a request is pending.
    connect(Timer7, &QTimer::timeout, this, [this] {
        if (sonAdres_.isValid())
            guarded([&] { navigate(sonAdres_); });
    });
}

void Form7::kanalguncellekontrol(int source)
{
    liste.listebekleniyor = true;
    if (source < 1 || source > 3)
        return;
    const Module1::ConnectionState& s = Module1::state();
    navigate(halllist::sourceUrl(source, s.websunucusu, s.islemsunucusu,
                                 identification::dateTimeText(QDateTime::currentDateTime())));
}

void Form7::navigate(const QUrl& url)
{
    // A new request replaces the one still on its way.
    if (bekleyen_) {
        QNetworkReply* old = bekleyen_;
        bekleyen_ = nullptr;
        old->disconnect(this);
        old->abort();
        old->deleteLater();
    }
    sonAdres_ = url;
    QNetworkRequest request(url);
    request.setTransferTimeout(30000);
    QNetworkReply* reply = nam_->get(request);
    bekleyen_ = reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received > listeSiniri && reply->isRunning())
            reply->abort(); // handled as a page that could not be fetched
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply != bekleyen_)
            return;
        bekleyen_ = nullptr;
        // A page that could not be fetched holds no list: it moves on like one.
        const QString text =
            reply->error() == QNetworkReply::NoError ? pageText(*reply) : QString();
        guarded([&] { WebBrowser1_DocumentComplete(text); });
    });
}

void Form7::WebBrowser1_DocumentComplete(const QString& pageText)
{
    const halllist::PageOutcome o = halllist::onPage(liste, pageText);
    if (o.ignored)
        return;
    if (o.rebuildFirst)
        guarded([&] { tektekayit(pageText); });
    if (o.requestNext)
        guarded([&] { kanalguncellekontrol(liste.listekaynagi); });
    if (o.startRefresh && !Timer7->isActive())
        Timer7->start();
    if (o.rebuildAfter)
        guarded([&] { tektekayit(pageText); });
}

void Form7::tektekayit(const QString& text)
{
    try {
        if (splashiKapat)
            splashiKapat();
        Form6_->listeolustur(2);
        for (const QString& line : halllist::halls(text))
            Form6_->liste(line);
        Form6_->listeolustur(1);
        if (socketClosed())
            bilgilericagir();
    } catch (...) {
        // Retried once from the same source in a moment.
        Timer6->start();
    }
}

void Form7::Timer5_Timer()
{
    // Once every source has failed, the next refresh begins again with the first.
    if (liste.listekaynagi > 3)
        liste.listekaynagi = 1;
    guarded([&] { kanalguncellekontrol(liste.listekaynagi); });
    guarded([&] { Form6_->listeolustur(1); });
}
