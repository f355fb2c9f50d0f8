// The demo hall as a new user meets it, through the client's own windows: the splash
// opens the login window, which fetches the hall list from the demo's web host and
// picks a hall; the user types a nick and connects, the lobby opens, and a line typed
// into the hall chat goes out and comes back under his nick.
#include "demo_hall/demo_hall.h"

#include "chat/ui/hall_chat.h"
#include "support/type_keys.h"
#include "tests/app/login_fixture.h"
#include "widgets/html_pane.h"

#include <QTextDocument>

namespace
{

// The login fixture's client, started against the demo's web host instead of the
// fake one: the hall list, and with it the hall, are the demo's.
class DemoHallLobby : public LoginFixture
{
protected:
    QString serviceHost() const override
    {
        return QStringLiteral("127.0.0.1:%1").arg(demo.webPort());
    }
    void SetUp() override
    {
        ASSERT_TRUE(demo.listening());
        LoginFixture::SetUp();
        // The hall chat's gate opens when the test ticks it.
        holdClocks(lobby->sohbet);
    }

    DemoHall demo{0, 0};
};

TEST_F(DemoHallLobby, ANewUserTalksInTheHallChat)
{
    // The sixth tick of the splash opens the login window; the hall list comes from
    // the demo's web host and the window picks a hall of it.
    Form7* login = loginWindow();
    const QString noHall = login->Label3_3->text();
    for (int tick = 0; tick < 6; ++tick)
        tickTimer(splashWindow()->Timer2);
    ASSERT_TRUE(login->isVisible());
    ASSERT_TRUE(spinUntil([&] { return login->Label3_3->text() != noHall; }));

    login->Text1[0]->setText(QStringLiteral("Deniz"));
    login->Text1[1]->setText(QStringLiteral("gizli"));
    login->Command1->click();
    ASSERT_TRUE(spinUntil([&] { return lobby->isVisible(); }));

    // The welcome ends with the staff member's greeting in the hall chat.
    SalonSohbeti& chat = *lobby->sohbet;
    const auto shown = [&] { return chat.chatpanel->document()->toPlainText(); };
    ASSERT_TRUE(spinUntil([&] { return shown().contains(QStringLiteral("Yönetici :")); }));

    // A couple of seconds on, the user types his first line.
    tickTimer(chat.Timer2);
    typeLine(chat.Text1, QStringLiteral("Herkese merhaba"));
    ASSERT_TRUE(chat.Text1->text().isEmpty())
        << "the line did not leave; the input holds: " << chat.Text1->text().toStdString();
    EXPECT_TRUE(spinUntil([&] {
        return shown().contains(QStringLiteral("Deniz :Herkese merhaba"));
    })) << shown().toStdString();
}

} // namespace
