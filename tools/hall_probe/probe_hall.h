#pragma once

// The probe's hall: a hall server and the demo web host on 127.0.0.1, in a thread of
// their own, so that a client that stalls cannot delay what the hall sends or when it
// notices an answer.

#include <QByteArray>
#include <QObject>
#include <QThread>
#include <atomic>
#include <chrono>
#include <functional>

class QTcpServer;
class QTcpSocket;
class DemoHall;
class Framer;

using ProbeClock = std::chrono::steady_clock;

class ProbeHall : public QObject {
    Q_OBJECT
public:
    ProbeHall();
    ~ProbeHall() override;

    // Starts the thread and waits until both servers listen.
    bool start();
    quint16 hallPort() const { return hallPort_; }
    quint16 webPort() const { return webPort_; }
    // The hall's thread, whose CPU is the hall's and not the client's.
    qint64 threadId() const { return threadId_; }
    bool clientConnected() const { return connected_; }

    // Writes these bytes to the client in one go, noting when; every ":712" that
    // comes back is timed from that moment.
    void sendBurst(const QByteArray& bytes);
    // Answers to ":714" received so far, and the time of the last one after the
    // newest burst's start.
    int answers() const { return answers_; }
    std::chrono::microseconds answerTime(int n) const;

    // Called on the hall's thread for every message the client sends.
    std::function<void(const QString&)> onMessage;

private:
    void setUp();
    void accept();
    void readClient();

    QThread thread_;
    QTcpServer* server_ = nullptr;
    QTcpSocket* client_ = nullptr;
    DemoHall* demo_ = nullptr;
    Framer* framer_ = nullptr;
    std::atomic<quint16> hallPort_{0}, webPort_{0};
    std::atomic<qint64> threadId_{0};
    std::atomic<bool> ready_{false}, connected_{false};
    std::atomic<int> answers_{0};
    std::atomic<ProbeClock::rep> burstStart_{0};
    std::atomic<ProbeClock::rep> answerAt_[8]{};
};
