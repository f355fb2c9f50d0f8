#pragma once

// Shared pieces of the table-list, seat, dialog and list tests: a hidden lobby
// window driven through its dispatcher, and a capture of what the client sends.

#include "app/lobby_window.h"
#include "core/hall_link.h"
#include "core/wire.h"
#include "support/bytes_before_mark.h"
#include "support/spin_until.h"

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
        spinUntil([&] {
            if (!peer_ && server_.hasPendingConnections()) peer_ = server_.nextPendingConnection();
            return peer_ && link_.isConnected();
        });
        previous_ = Module1::link();
        Module1::installLink(&link_);
    }
    ~TablesWireCapture() { Module1::installLink(previous_); }

    bool ready() const { return peer_ && link_.isConnected(); }

    // Every message sent since the last call, without terminators: everything up to
    // a marker sent now, so that no answer depends on how soon the bytes come in.
    QStringList sent()
    {
        if (!peer_) return {};
        link_.sending(QStringLiteral("MARK"));
        QStringList out;
        for (const QByteArray& part : bytesBeforeMark(*peer_).split(wire::mesajsonuByte))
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
