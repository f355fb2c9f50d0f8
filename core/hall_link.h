#pragma once

#include "core/framer.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

class QTcpSocket;

// The one TCP link to the hall server: the lobby window's socket `server`, its framing,
// and the send routine every part of the client goes through.
//
// Received messages are handed on in slices: one turn of the event loop hands on
// messages for at most `sliceBudget`, then the rest waits for the next turn, so a burst
// of thousands of messages never freezes the windows and a question the server asks
// in the middle of it is answered as soon as its turn comes. Messages keep their
// order; a close or failure of the link is reported after every message that came
// before it.
class HallLink : public QObject {
    Q_OBJECT
public:
    // Receives each message; it may take the text over.
    using Sink = std::function<void(QString&&)>;
    static constexpr std::chrono::milliseconds defaultSliceBudget{8};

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

    // The longest a turn of the event loop hands on messages; zero hands on one
    // message a turn.
    void setSliceBudget(std::chrono::microseconds budget) { sliceBudget_ = budget; }
    // Whether received bytes still wait to be handed on as messages.
    bool busy() const;

signals:
    void connected();      // server_Connect
    void closedByServer(); // server_Close: the socket is already closed
    void failed();         // server_Error: the socket is already closed

private:
    // A close or failure reported by the socket while messages before it still wait.
    enum class LinkEnd { None, Closed, Failed };

    // Our own close: raises no event, and forgets an end the server reported.
    void close();
    void onReadyRead();
    void onDisconnected();
    void onError();
    // Hands on messages until none is left or the slice's time is up.
    void runSlice();
    void scheduleSlice();
    // Moves what the socket holds into the framer, a bounded amount at a time.
    bool readMore();
    void reportEnd(LinkEnd end);

    QTcpSocket* server_;
    Framer framer_;
    Sink dispatch_;
    quint64 generation_ = 0; // counts our own closes, so a handler can tell one happened
    std::chrono::microseconds sliceBudget_ = defaultSliceBudget;
    bool inSlice_ = false;     // a slice is handing on (a handler may run the event loop)
    bool sliceQueued_ = false; // the next slice waits for its turn of the event loop
    LinkEnd pendingEnd_ = LinkEnd::None; // forgotten by a close of our own
};

namespace Module1 {

// The send routine of the whole client; reports nothing.
void gonder(const QString& text);
// The link that gonder writes to; installed by the lobby window at start-up.
void installLink(HallLink* link);
HallLink* link();

} // namespace Module1
