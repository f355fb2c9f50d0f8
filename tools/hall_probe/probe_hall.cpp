/*
 * Runs a local TCP hall server and a DemoHall on a private QThread. start() starts that thread and
 * runs setUp() on it, blocking until the ports are known. The newest accepted connection becomes
 * the client. Its bytes go through the Framer, each complete message is passed to onMessage, and
 * each ":712" is stamped with the steady clock. sendBurst() resets the count, stamps the start and
 * writes on the hall thread, so answerTime() measures each answer from that start.
 */
#include "probe_hall.h"

#include "core/framer.h"
#include "process_meter.h"
#include "demo_hall.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

ProbeHall::ProbeHall()
{
    // Everything of the hall lives on its own thread.
    moveToThread(&thread_);
}

ProbeHall::~ProbeHall()
{
    // The objects were made on the hall thread, so they are deleted there, and the thread is
    // stopped only after that.
    QMetaObject::invokeMethod(
        this,
        [this] {
            delete demo_;
            delete server_;
            delete framer_;
            demo_ = nullptr;
            server_ = nullptr;
            framer_ = nullptr;
        },
        Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

bool ProbeHall::start()
{
    thread_.start();
    QMetaObject::invokeMethod(this, [this] { setUp(); }, Qt::BlockingQueuedConnection);
    return ready_;
}

void ProbeHall::setUp()
{
    threadId_ = ProcessSample::threadId();
    framer_ = new Framer;
    demo_ = new DemoHall(0, 0);
    webPort_ = demo_->webPort();
    server_ = new QTcpServer;
    if (!server_->listen(QHostAddress::LocalHost, 0))
        return;
    hallPort_ = server_->serverPort();
    connect(server_, &QTcpServer::newConnection, this, &ProbeHall::accept);
    // ready_ stays false if listening fails or the demo host reports port 0.
    ready_ = webPort_ != 0;
}

void ProbeHall::accept()
{
    // Only the newest connection is kept as the client. The Framer is cleared so partial bytes
    // from an earlier client cannot join its messages.
    while (QTcpSocket* s = server_->nextPendingConnection()) {
        if (client_)
            client_->deleteLater();
        client_ = s;
        // Unparented from the server, so deleting the server does not delete the client.
        client_->setParent(nullptr);
        framer_->clear();
        connect(client_, &QTcpSocket::readyRead, this, &ProbeHall::readClient);
        connected_ = true;
    }
}

void ProbeHall::readClient()
{
    framer_->append(client_->readAll());
    while (auto m = framer_->takeNext()) {
        if (*m == QLatin1String(":712")) {
            const int n = answers_;
            // answerAt_ has eight slots, so only the first eight answers get a time, while
            // answers_ keeps counting.
            if (n < 8)
                answerAt_[n] = ProbeClock::now().time_since_epoch().count();
            ++answers_;
        }
        if (onMessage)
            onMessage(*m);
    }
}

void ProbeHall::sendBurst(const QByteArray& bytes)
{
    QMetaObject::invokeMethod(
        this,
        [this, bytes] {
            if (!client_)
                return;
            answers_ = 0;
            burstStart_ = ProbeClock::now().time_since_epoch().count();
            client_->write(bytes);
        },
        Qt::BlockingQueuedConnection);
}

std::chrono::microseconds ProbeHall::answerTime(int n) const
{
    // -1 µs means no time: after three answers, answerTime(3) and answerTime(9) both give -1.
    if (n < 0 || n >= answers_ || n >= 8)
        return std::chrono::microseconds(-1);
    return std::chrono::duration_cast<std::chrono::microseconds>(
        ProbeClock::duration(answerAt_[n] - burstStart_));
}
