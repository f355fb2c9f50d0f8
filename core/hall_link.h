#pragma once

#include "core/framer.h"

#include <QObject>
#include <QString>
#include <functional>

class QTcpSocket;

// The one TCP link to the hall server: the lobby window's socket `server`, its framing,
// and the send routine every part of the client goes through.
class HallLink : public QObject {
    Q_OBJECT
public:
    using Sink = std::function<void(const QString&)>;

    // `dispatch` receives every complete message and the two local answers.
    explicit HallLink(Sink dispatch, QObject* parent = nullptr);
    ~HallLink() override;

    // Form1.sending: writes the message with its terminator while connected;
    // otherwise answers ":363" with a local ":364", turns ":361 N" into a local
    // "ROOMCL N", and drops anything else. Terminator bytes in the text are removed.
    void sending(const QString& text);

    // Form1.cncserver: mode 1 closes, then connects to host and port; mode 2 closes.
    // A close of our own raises no close event.
    void cncserver(const QString& host, int port, int mode);

    bool isConnected() const;
    QTcpSocket* socket() const { return server_; }
    const Framer& framer() const { return framer_; }

signals:
    void connected();      // server_Connect
    void closedByServer(); // server_Close: the socket is already closed
    void failed();         // server_Error: the socket is already closed

private:
    void close();
    void onReadyRead();
    void onDisconnected();
    void onError();

    QTcpSocket* server_;
    Framer framer_;
    Sink dispatch_;
    quint64 generation_ = 0; // counts our own closes, so a handler can tell one happened
};

namespace Module1 {

// The send routine of the whole client; reports nothing.
void gonder(const QString& text);
// The link that gonder writes to; installed by the lobby window at start-up.
void installLink(HallLink* link);
HallLink* link();

} // namespace Module1
