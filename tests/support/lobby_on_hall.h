#pragma once

// The whole lobby window on a fake hall, as its start-up builds it, with the chat's
// notices and boxes scripted (answered at once); messages go in through the dispatcher, users
// through
// ":105", and what the client sends comes out of the hall.

#include "app/lobby_window.h"
#include "app/login_window.h"
#include "chat/chat_hooks.h"
#include "core/service_hosts.h"
#include "support/fake_hall.h"
#include "support/qt_printers.h"
#include "support/scripted_prompts.h"
#include "support/sent_before_mark.h"
#include "support/spin_until.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <memory>

class LobbyOnHall : public ::testing::Test
{
protected:
    // A web host on this machine that nobody serves.
    static inline const QString host = QStringLiteral("127.0.0.1:9");
    static inline const QString ff = QStringLiteral("\u00FF");

    void SetUp() override
    {
        Module1::state() = {};
        chathooks::hooks() = chathooks::Hooks{};
        installPrompts(&dialogs);
        Module1::overrideServiceHosts(host, host);
        loginWindow()->Text1[0]->setText(QStringLiteral("Ben"));
        f = std::make_unique<Form1>();
        f->cncserver(QStringLiteral("127.0.0.1"), hall.port(), 1);
        ASSERT_TRUE(hall.waitForClient());
        waitFor([&] { return f->link().isConnected(); });
        ASSERT_TRUE(f->link().isConnected());
    }
    void TearDown() override
    {
        f.reset();
        Module1::overrideServiceHosts(QString(), QString());
        installPrompts(nullptr);
        chathooks::hooks() = chathooks::Hooks{};
        Module1::state() = {};
    }

    static bool waitFor(const std::function<bool()>& done, int ms = waitLimitMs)
    {
        return spinUntil(done, ms);
    }

    void in(const QString& message) { f->dispatcher().mesajisle(message); }

    // One user arrives: rank code and nick, id and hall role.
    void user(const QString& rankAndNick, int id, const QString& salon = QStringLiteral("0"))
    {
        in(QStringLiteral(":105 ") + rankAndNick + QStringLiteral(" 0 1600 10 1 3 0 ") +
           QString::number(id) + QStringLiteral(" 0 0 ") + salon + QStringLiteral(" 0 0 0"));
    }

    // Everything the client sent up to (not including) a marker it sends now.
    QStringList sent() { return sentBeforeMark(hall); }

    ScriptedPrompts dialogs;
    FakeHall hall;
    std::unique_ptr<Form1> f;
};
