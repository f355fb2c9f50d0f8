// Moderation end to end: the real login window logs in to the fake hall, the hall
// gives the user a staff reply, and a right-click on a user in the lobby's list opens
// the staff menu whose items reach the hall byte for byte.
#include "core/wire.h"
#include "moderation/ui/invite_list_window.h"
#include "support/combo_pick.h"
#include "support/mouse_click.h"
#include "tests/app/login_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTreeWidget>

namespace
{

class ModerationEndToEnd : public LoginFixture
{
protected:
    // A right-click on the user's row of the lobby's list.
    void rightClick(const QString& nick)
    {
        QTreeWidget* list = lobby->ListView2;
        const auto rows = list->findItems(nick, Qt::MatchExactly);
        ASSERT_FALSE(rows.isEmpty());
        mousePress(list->viewport(), Qt::RightButton, list->visualItemRect(rows.first()).center());
    }

    // The item of the open staff menu.
    QAction* item(const char* name)
    {
        return lobby->ymanu->findChild<QAction*>(QLatin1String(name));
    }
};

QString user(const QString& head, const QString& id)
{
    return QStringLiteral("%1 0 1600 10 1 3 255 %2 0 0 0 0 0 0").arg(head, id);
}

} // namespace

TEST_F(ModerationEndToEnd, StaffRightClickMutesAndBansAUser)
{
    logIn();
    if (HasFatalFailure()) return;
    hall.send(QStringLiteral(":105 ") + user(QStringLiteral("460ali"), QStringLiteral("5")) + u' ' +
              user(QStringLiteral("860Veli"), QStringLiteral("101")));
    hall.send(QStringLiteral(":997"));
    ASSERT_TRUE(waitFor([&] {
        return lobby->yetkisorgu() == 1 &&
               !lobby->ListView2->findItems(QStringLiteral("Veli"), Qt::MatchExactly).isEmpty();
    }));
    hall.clearPending();

    rightClick(QStringLiteral("Veli"));
    ASSERT_TRUE(lobby->ymanu->isVisible());
    item("sustur")->trigger();
    lobby->ymanu->hide();
    EXPECT_EQ(nextBytes(), QByteArray("VOICE+ 101 Veli\xFA"));

    rightClick(QStringLiteral("Veli"));
    ASSERT_TRUE(lobby->ymanu->isVisible());
    item("bankoy")->trigger();
    lobby->ymanu->hide();
    Form15* ban = Form15::banPenceresi(false);
    ASSERT_TRUE(ban);
    comboPick(ban->Combo1, 0);
    ban->Flatbutton1[0]->click();
    EXPECT_EQ(nextBytes(), QByteArray("BANLA 101 Veli\xFFHakaret\xFF"
                                      "0\xFF"
                                      "6\xFA"));
    lobby->hide();
}
