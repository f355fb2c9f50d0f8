/*
 * Each test gets a lobby window connected to a fake hall on the loopback address. SetUp clears the
 * shared module state, settings and hooks, puts a nick in the login window, builds Form1, points
 * it at the hall's port and waits until its link reports connected. Tests push hall messages
 * straight into the dispatcher with in() and read back what the client sent with sent(). The
 * user-list helpers read the window's tree. TearDown unloads the second form before destroying the
 * lobby window.
 */
#pragma once

// A lobby window connected to a fake hall: messages go in through the dispatcher,
// what the client sends comes out of the hall.

#include "app/lobby_window.h"
#include "app/login_window.h"
#include "chat/ui/hall_chat.h"
#include "core/connection_state.h"
#include "lobby/online_users.h"
#include "lobby/ui/settings_window.h"
#include "lobby/ui/user_list.h"
#include "support/fake_hall.h"
#include "support/sent_before_mark.h"
#include "support/spin_until.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

class LobbyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These are shared objects reached through accessors, so they are reset before every test;
        // otherwise a previous test's state or hooks would leak into this one.
        Module1::state() = {};
        lobby::kullaniciAyarlari() = {};
        lobby::karsilamaBotuKancasi() = nullptr;
        lobby::ozelPencereKancalari() = {};
        // The nick goes into the login window's first text box before the lobby window is created
        // and connected.
        loginWindow()->Text1[0]->setText(QStringLiteral("Ben"));
        f = std::make_unique<Form1>();
        f->cncserver(QStringLiteral("127.0.0.1"), hall.port(), 1);
        // A fatal assertion here stops SetUp, so the test body is skipped when the hall never sees
        // a client.
        ASSERT_TRUE(hall.waitForClient());
        // waitFor returns false on timeout instead of failing, so the assertion below is what
        // reports a link that never came up.
        waitFor([&] { return f->link().isConnected(); });
        ASSERT_TRUE(f->link().isConnected());
    }

    void TearDown() override
    {
        form2().unload();
        f.reset();
        // Cleared again so a hook a test installed cannot outlive that test.
        lobby::karsilamaBotuKancasi() = nullptr;
    }

    static bool waitFor(const std::function<bool()>& done, int ms = waitLimitMs)
    {
        return spinUntil(done, ms);
    }

    // The message is handled inside this call, as if the hall had sent it, with no socket round
    // trip.
    void in(const QString& message) { f->dispatcher().mesajisle(message); }

    // Everything the client sent up to (not including) a marker it sends now.
    QStringList sent() { return sentBeforeMark(hall); }

    QTreeWidget* list() const { return f->ListView2; }
    // First-column texts of the top-level rows in display order; an empty list means no rows.
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            out << list()->topLevelItem(i)->text(0);
        return out;
    }
    QTreeWidgetItem* row(const QString& nick) const { return f->kullaniciSatiri(nick); }
    QString attr(const QString& nick, int a) const { return f->onlineuserozellik2(nick, a); }

    // One user line; the fields default to an ordinary player's.
    struct Line {
        QString head;
        QString masa = QStringLiteral("0");
        QString puan = QStringLiteral("1600");
        QString won = QStringLiteral("10"), half = QStringLiteral("1"), lost = QStringLiteral("3");
        QString renk = QStringLiteral("0");
        QString id = QStringLiteral("100");
        QString davet = QStringLiteral("0"), gold = QStringLiteral("0");
        QString salon = QStringLiteral("0");
        QString ozel = QStringLiteral("0"), avatar = QStringLiteral("0");
        QString ek = QStringLiteral("0");
        // Fields are joined with single spaces, head first; a Line with head "X" and every default
        // gives "X 0 1600 10 1 3 0 100 0 0 0 0 0 0".
        QString text() const
        {
            return QStringList{head, masa, puan, won, half, lost, renk, id, davet, gold, salon, ozel,
                               avatar, ek}
                .join(u' ');
        }
    };

    // Declared before f, so on destruction f goes first and the hall is still there while the
    // window tears down its link.
    FakeHall hall;
    std::unique_ptr<Form1> f;
};
