#pragma once

// The real lobby and login windows against the fake hall and the fake web host, with
// the settings in a temporary folder, the password in memory, scripted prompts, fixed
// identity readings and an opener that records the pages.

#include "app/hall_chooser.h"
#include "app/lobby_window.h"
#include "app/login_identity.h"
#include "app/login_window.h"
#include "app/splash_window.h"
#include "core/connection_state.h"
#include "core/password_store.h"
#include "core/service_hosts.h"
#include "core/wire.h"
#include "support/fake_hall.h"
#include "support/fake_web_host.h"
#include "support/hand_clocks.h"
#include "support/scripted_prompts.h"
#include "support/spin_until.h"
#include "tests/core/identity_fakes.h"
#include "widgets/page_opener.h"
#include "widgets/prompts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

inline bool waitFor(const std::function<bool()>& done, int timeoutMs = waitLimitMs)
{
    return spinUntil(done, timeoutMs);
}

class LoginFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settingsDir.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("hallclient-test"));
        QCoreApplication::setApplicationName(QStringLiteral("login"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        Module1::state() = Module1::ConnectionState{};
        // Start-up takes the hosts from the command line's overrides.
        const QString host = serviceHost();
        Module1::overrideServiceHosts(host, host);
        Module1::state().websunucusu = host;
        Module1::state().islemsunucusu = host + QStringLiteral("/dizizozi/");
        probes.mac = QStringLiteral("!t");
        probes.disk = QStringLiteral("D1");
        probes.gateway = QStringLiteral("192.168.1.1");
        probes.gatewayHw = QStringLiteral("A");
        installPrompts(&prompts);
        installIdentitySources(&probes, &marker);
        installPageOpener([this](const QUrl& u) { opened.append(u.toString()); });
        lobby = std::make_unique<Form1>();
        // The start-up's splash opens the login window on its sixth tick; these tests
        // open it themselves, and a tick in the middle of one would show it again.
        if (Form13* splash = splashWindow()) holdClocks(splash);
        w = loginWindow();
        auto memory = std::make_unique<MemoryPasswordStore>();
        store = memory.get();
        w->setPasswordStore(std::move(memory));
    }

    void TearDown() override
    {
        delete loginWindow();
        lobby.reset();
        installPrompts(nullptr);
        installIdentitySources(nullptr, nullptr);
        installPageOpener(nullptr);
        Module1::overrideServiceHosts(QString(), QString());
    }

    // The web and transaction host the client starts with: the fake web host, unless a
    // fixture built on this one runs the client against a host of its own.
    virtual QString serviceHost() const { return web.hostAndPort(); }

    // A hall line for the fake hall's port.
    QString hallLine(int n, const QString& name,
                     const QString& users = QStringLiteral("10/50")) const
    {
        return QStringLiteral("%1-%2{}%3{}%4{}127.0.0.1").arg(n).arg(name, users).arg(hall.port());
    }

    // Lists the halls and chooses one from the login window, without the web host.
    void chooseHall(int n, const QString& name = QStringLiteral("Salon"))
    {
        Form6* c = w->Form6_;
        c->kanallistele();
        c->liste(hallLine(n, name));
        c->listeolustur(1);
        c->Label2->setText(QStringLiteral("0"));
        c->salonsec(n);
    }

    // Chooses hall 1, types nick and password, presses "Bağlan" and waits for the hall.
    void connectToHall(const QString& nick = QStringLiteral("ali"),
                       const QString& password = QStringLiteral("gizli"))
    {
        chooseHall(1);
        w->show();
        w->Text1[0]->setText(nick);
        w->Text1[1]->setText(password);
        w->Command1->click();
        ASSERT_TRUE(hall.waitForClient());
        ASSERT_TRUE(waitFor([&] { return lobby->link().isConnected(); }));
    }

    // Logs in through the login window (hall 1) and waits for the lobby.
    void logIn(const QString& nick = QStringLiteral("ali"),
               const QString& password = QStringLiteral("gizli"))
    {
        connectToHall(nick, password);
        if (::testing::Test::HasFatalFailure()) return;
        hall.send(QStringLiteral(":701 12345678"));
        ASSERT_TRUE(hall.expectPrefix(QStringLiteral(":701 ")));
        hall.send(QStringLiteral("XROOMOK"));
        ASSERT_TRUE(waitFor([&] { return lobby->isVisible(); }));
    }

    // The next message the client sends, as the bytes on the wire with the terminator.
    QByteArray nextBytes()
    {
        const auto m = hall.next();
        return m ? wire::frame(*m) : QByteArray("(nothing)");
    }

    QString saved(const QString& value) const
    {
        QSettings s;
        return s.value(Form7::girisAnahtari() + u'/' + value).toString();
    }

    QTemporaryDir settingsDir;
    FakeWebHost web;
    FakeHall hall;
    ScriptedPrompts prompts;
    FakeProbes probes;
    MemoryMarker marker;
    QStringList opened;
    std::unique_ptr<Form1> lobby;
    Form7* w = nullptr;
    MemoryPasswordStore* store = nullptr;
};
