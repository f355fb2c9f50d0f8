#pragma once

// Shared pieces of the table-list, seat, dialog and list tests: a hidden lobby
// window driven through its dispatcher, and a capture of what the client sends.

#include "app/lobby_window.h"
#include "core/hall_link.h"
#include "core/wire.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Readable texts in failure messages.
static inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Installs a link connected to a local peer, so that Module1::gonder's bytes can be
// read back as messages.
class TablesWireCapture
{
public:
    TablesWireCapture() : link_([](const QString&) {})
    {
        server_.listen(QHostAddress::LocalHost);
        link_.cncserver(QStringLiteral("127.0.0.1"), server_.serverPort(), 1);
        QElapsedTimer t;
        t.start();
        while ((!peer_ || !link_.isConnected()) && t.elapsed() < 3000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (!peer_ && server_.hasPendingConnections()) peer_ = server_.nextPendingConnection();
        }
        previous_ = Module1::link();
        Module1::installLink(&link_);
    }
    ~TablesWireCapture() { Module1::installLink(previous_); }

    bool ready() const { return peer_ && link_.isConnected(); }

    // Every message sent since the last call, without terminators.
    QStringList sent()
    {
        link_.socket()->flush();
        QByteArray bytes;
        while (peer_ && peer_->waitForReadyRead(150))
            bytes += peer_->readAll();
        QStringList out;
        for (const QByteArray& part : bytes.split(wire::mesajsonuByte))
            if (!part.isEmpty()) out << wire::decode(part);
        return out;
    }

private:
    QTcpServer server_;
    HallLink link_;
    QTcpSocket* peer_ = nullptr;
    HallLink* previous_ = nullptr;
};

// A lobby window that stays hidden, fed through its dispatcher.
class TablesLobbyTest : public ::testing::Test
{
protected:
    void SetUp() override { f = std::make_unique<Form1>(); }
    void TearDown() override { f.reset(); }

    void feed(const QString& message) { f->dispatcher().mesajisle(message); }
    QTreeWidget* list() const { return f->ListView1; }
    int rows() const { return f->ListView1->topLevelItemCount(); }
    QTreeWidgetItem* row(int r) const { return f->ListView1->topLevelItem(r); }
    // The eight column texts of a table-list row.
    QStringList texts(int r) const
    {
        QStringList t;
        for (int c = 0; c < 8; ++c)
            t << row(r)->text(c);
        return t;
    }
    // Adds a user-list row: nick, points, table.
    void addUser(const QString& nick, const QString& puan, const QString& masa)
    {
        f->ListView2->addTopLevelItem(new QTreeWidgetItem(QStringList{nick, puan, masa}));
    }

    std::unique_ptr<Form1> f;
};
