#pragma once

// The lobby window on a fake hall, with the table windows behind it: messages go in
// through the dispatcher or over the socket, what the client sends comes out of the
// hall, and the table registries start empty.

#include "app/lobby_window.h"
#include "app/login_window.h"
#include "app/table_windows.h"
#include "chat/chat_hooks.h"
#include "core/connection_state.h"
#include "lobby/online_users.h"
#include "lobby/table_records.h"
#include "support/fake_hall.h"
#include "support/qt_printers.h"
#include "support/sent_before_mark.h"
#include "support/spin_until.h"
#include "tables/table_hooks.h"
#include "tables/table_state.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

class TableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::state() = {};
        Module1::tableState() = {};
        tables::hooks() = {};
        lobby::karsilamaBotuKancasi() = nullptr;
        gecikme = Module1::gecikme();
        loginWindow()->Text1[0]->setText(QStringLiteral("Ben"));
        f = std::make_unique<Form1>();
        Module1::state().benimnick = QStringLiteral("Ben");
        f->cncserver(QStringLiteral("127.0.0.1"), hall.port(), 1);
        ASSERT_TRUE(hall.waitForClient());
        waitFor([&] { return f->link().isConnected(); });
        ASSERT_TRUE(f->link().isConnected());
    }

    void TearDown() override
    {
        f.reset(); // the table windows go with the lobby
        for (int t : usedRecords)
            lobby::tableRecords().masaayar(t, QString());
        lobby::karsilamaBotuKancasi() = nullptr;
        Module1::gecikme() = gecikme;
    }

    static bool waitFor(const std::function<bool()>& done, int ms = waitLimitMs)
    {
        return spinUntil(done, ms);
    }

    void in(const QString& message) { f->dispatcher().mesajisle(message); }

    // Everything the client sent up to a marker it sends now.
    QStringList sent() { return sentBeforeMark(hall); }

    // A table's settings record as the server sends it (name, hands, watchers, chat,
    // partners, invitation, current hand, game type, option, pot, tournament), stored as
    // the lobby stores it with one more comma, and its seats.
    void masa(int t, const QString& record, const QString& seats = {})
    {
        lobby::tableRecords().masaayar(t, record + u',');
        usedRecords << t;
        if (!seats.isEmpty()) Module1::tableState().koltukdizisi[size_t(t)] = seats;
    }

    // Users in the hall: rank code and nick, points, colour, id.
    void kullanici(const QString& rankNick, int puan, int id, int renk = 0, int gold = 0)
    {
        in(QStringLiteral(":105 %1 0 %2 1 0 0 %3 %4 0 %5 0 0 0 0")
               .arg(rankNick)
               .arg(puan)
               .arg(renk)
               .arg(id)
               .arg(gold));
    }

    Form24* kart(int t)
    {
        auto* n = Module1::kartmasalari().varsa(t);
        return n ? n->yuklu() : nullptr;
    }
    Form20* tas(int t)
    {
        auto* n = Module1::tasmasalari().varsa(t);
        return n ? n->yuklu() : nullptr;
    }

    FakeHall hall;
    std::unique_ptr<Form1> f;
    QList<int> usedRecords;
    std::function<void(int, QObject*, std::function<void()>)> gecikme;
};
