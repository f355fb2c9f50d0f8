#include "core/hall_link.h"

#include "core/wire.h"

#include <QTcpSocket>

namespace {
constexpr qint64 kReadBufferSize = 256 * 1024;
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
        return;
    }
    if (text == QLatin1String(":363")) {
        dispatch_(QStringLiteral(":364"));
    } else if (text.startsWith(QLatin1String(":361"))) {
        dispatch_(QStringLiteral("ROOMCL ") + text.mid(5));
    }
    // Anything else is dropped: nothing is queued for a later connection.
}

void HallLink::close()
{
    ++generation_;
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

void HallLink::onReadyRead()
{
    // The buffer is read again after each message: a handler that lets events run
    // (a modal prompt) may take further messages out meanwhile. The socket does not
    // announce data again while this handler runs, so what arrived during a handler
    // is collected here before returning; a close of the link empties the socket and
    // ends the loop.
    do {
        framer_.append(server_->readAll());
        while (auto message = framer_.takeNext())
            dispatch_(*message);
    } while (server_->bytesAvailable() > 0);
}

void HallLink::onDisconnected()
{
    // What the server sent just before it closed still counts.
    if (server_->bytesAvailable() > 0) {
        const quint64 link = generation_;
        onReadyRead();
        if (link != generation_)
            return; // a message closed or replaced the link itself: not the server's close
    }
    close();
    framer_.clear();
    emit closedByServer();
}

void HallLink::onError()
{
    if (server_->error() == QAbstractSocket::RemoteHostClosedError)
        return; // the close event reports it
    close();
    framer_.clear();
    emit failed();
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
