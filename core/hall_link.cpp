#include "core/hall_link.h"

#include "core/wire.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>
#include <utility>

namespace {
constexpr qint64 kReadBufferSize = 256 * 1024;
// What the framer takes from the socket at a time: the rest waits in the socket's
// bounded buffer until the framer has handed this on.
constexpr qint64 kReadChunk = 64 * 1024;
}

HallLink::HallLink(Sink dispatch, QObject* parent)
    : QObject(parent), server_(new QTcpSocket(this)), dispatch_(std::move(dispatch))
{
    server_->setObjectName(QStringLiteral("server"));
    // While a handler waits for the user, the socket keeps reading but does not
    // announce it; a bounded read buffer makes a flooding server wait (TCP flow
    // control) instead of growing memory without end.
    server_->setReadBufferSize(kReadBufferSize);
    connect(server_, &QTcpSocket::connected, this, [this] {
        // A half message of an earlier link must never prefix the first one of this.
        framer_.clear();
        pendingEnd_ = LinkEnd::None;
        emit connected();
    });
    connect(server_, &QTcpSocket::readyRead, this, &HallLink::onReadyRead);
    connect(server_, &QTcpSocket::disconnected, this, &HallLink::onDisconnected);
    connect(server_, &QTcpSocket::errorOccurred, this, &HallLink::onError);
}

HallLink::~HallLink()
{
    server_->blockSignals(true);
    server_->abort();
}

bool HallLink::isConnected() const
{
    return server_->state() == QAbstractSocket::ConnectedState;
}

void HallLink::sending(const QString& text)
{
    if (isConnected()) {
        server_->write(wire::frame(text));
        // Out now, not when the event loop next turns: an answer the server waits for
        // does not wait behind the rest of a slice.
        server_->flush();
        return;
    }
    if (text == QLatin1String(":363")) {
        dispatch_(QString(QStringLiteral(":364")));
    } else if (text.startsWith(QLatin1String(":361"))) {
        dispatch_(QString(QStringLiteral("ROOMCL ") + text.mid(5)));
    }
    // Anything else is dropped: nothing is queued for a later connection.
}

void HallLink::close()
{
    ++generation_;
    pendingEnd_ = LinkEnd::None;
    server_->blockSignals(true);
    server_->abort();
    server_->blockSignals(false);
}

void HallLink::cncserver(const QString& host, int port, int mode)
{
    if (mode == 1) {
        close();
        framer_.clear();
        if (port < 1 || port > 65535) {
            // A port that cannot exist: report a failed connection as the socket
            // would, after this call has returned, rather than dial a wrapped number;
            // unless the link has been closed or reconnected meanwhile.
            QMetaObject::invokeMethod(
                this,
                [this, link = generation_] {
                    if (link == generation_)
                        emit failed();
                },
                Qt::QueuedConnection);
            return;
        }
        server_->connectToHost(host, quint16(port));
    } else if (mode == 2) {
        close();
    }
}

bool HallLink::busy() const
{
    return framer_.pending() > 0 || server_->bytesAvailable() > 0;
}

bool HallLink::readMore()
{
    if (server_->bytesAvailable() <= 0)
        return false;
    framer_.append(server_->read(kReadChunk));
    return true;
}

void HallLink::scheduleSlice()
{
    if (sliceQueued_)
        return;
    sliceQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        sliceQueued_ = false;
        runSlice();
    });
}

void HallLink::onReadyRead()
{
    runSlice();
}

void HallLink::runSlice()
{
    // A handler that lets events run (a modal prompt) may bring us back here: the
    // slice that called it goes on when it returns, so the order stays.
    if (inSlice_)
        return;
    inSlice_ = true;
    QElapsedTimer clock;
    clock.start();
    bool more = false;
    for (;;) {
        auto message = framer_.takeNext();
        if (!message) {
            if (readMore())
                continue;
            break;
        }
        dispatch_(std::move(*message));
        if (std::chrono::nanoseconds(clock.nsecsElapsed()) >= sliceBudget_) {
            more = framer_.hasMessage() || server_->bytesAvailable() > 0;
            break;
        }
    }
    inSlice_ = false;
    if (more) {
        scheduleSlice();
        return;
    }
    // Everything that came before the link's end has been handed on. (When a
    // message closed or replaced the link itself, that close forgot the end: it is
    // not the server's doing.)
    if (pendingEnd_ != LinkEnd::None)
        reportEnd(std::exchange(pendingEnd_, LinkEnd::None));
}

void HallLink::reportEnd(LinkEnd end)
{
    close();
    framer_.clear();
    if (end == LinkEnd::Closed)
        emit closedByServer();
    else
        emit failed();
}

void HallLink::onDisconnected()
{
    // What the server sent just before it closed still counts: it is handed on
    // first, in slices like the rest, and the close is reported after it.
    if (pendingEnd_ == LinkEnd::None)
        pendingEnd_ = LinkEnd::Closed;
    if (!inSlice_)
        runSlice();
}

void HallLink::onError()
{
    if (server_->error() == QAbstractSocket::RemoteHostClosedError)
        return; // the close event reports it
    if (pendingEnd_ == LinkEnd::None)
        pendingEnd_ = LinkEnd::Failed;
    if (!inSlice_)
        runSlice();
}

namespace Module1 {
namespace {
HallLink* installed = nullptr;
}

void installLink(HallLink* l) { installed = l; }
HallLink* link() { return installed; }

void gonder(const QString& text)
{
    if (installed)
        installed->sending(text);
}

} // namespace Module1
