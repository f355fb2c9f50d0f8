// The staff replies in the lobby: the menus and flags they show, the S-Admin echo,
// the system ban list and the hall details.
#include "support/lobby_on_hall.h"

#include "moderation/ui/hall_detail_window.h"
#include "moderation/ui/staff_list_window.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace
{

// The staff menus and "S-Admin" items that the replies show, by objectName.
const QStringList menus = {QStringLiteral("adminkomutlari"), QStringLiteral("Denetmenmenu"),
                           QStringLiteral("webmastermenu")};
// The items are looked up inside Denetmenmenu, so their visibility is checked even while that
// submenu's own action stays hidden.
const QStringList items = {QStringLiteral("asilinickisistemdenkurtar"),
                           QStringLiteral("sistembanned"),
                           QStringLiteral("openhalfgames"),
                           QStringLiteral("seviyecezasiver"),
                           QStringLiteral("offlineadminata"),
                           QStringLiteral("adminiptal"),
                           QStringLiteral("golduyedencikar"),
                           QStringLiteral("offlineadminsil"),
                           QStringLiteral("showallsistembans"),
                           QStringLiteral("showallban")};

} // namespace

class StaffMenus : public LobbyOnHall
{
protected:
    // Lists the visible menus, then the visible items, each in the order of the lists above. The
    // table's expected lists must keep that same order to compare equal.
    QStringList shown() const
    {
        QStringList out;
        for (const QString& m : menus)
            if (f->findChild<QMenu*>(m)->menuAction()->isVisible()) out << m;
        for (const QString& i : items)
            if (f->Denetmenmenu->findChild<QAction*>(i)->isVisible()) out << i;
        return out;
    }
};

TEST_F(StaffMenus, EachReplyShowsItsMenusAndFlags)
{
    struct Row {
        QStringList replies;
        QStringList shown;
        int16_t yetkidurumu;
        int16_t yoneticibayragi;
    };
    // Replies run in order within a row. ":993" after ":995" resets yetkidurumu to 0 but leaves
    // the admin menu and yoneticibayragi set. ":990" alone sets yoneticibayragi and shows nothing.
    const Row table[] = {
        {{QStringLiteral(":993")}, {}, 0, 0},
        {{QStringLiteral(":994")}, {}, 1, 0},
        {{QStringLiteral(":995")}, {QStringLiteral("adminkomutlari")}, 1, 1},
        {{QStringLiteral(":995"), QStringLiteral(":993")},
         {QStringLiteral("adminkomutlari")},
         0,
         1},
        {{QStringLiteral(":990")}, {}, 0, 1},
        // ":997" alone: its items are shown inside a submenu that stays hidden.
        {{QStringLiteral(":997")},
         {QStringLiteral("seviyecezasiver"), QStringLiteral("offlineadminata"),
          QStringLiteral("adminiptal"), QStringLiteral("golduyedencikar"),
          QStringLiteral("offlineadminsil")},
         1,
         1},
        {{QStringLiteral(":996"), QStringLiteral(":998")},
         {QStringLiteral("Denetmenmenu"), QStringLiteral("asilinickisistemdenkurtar"),
          QStringLiteral("sistembanned"), QStringLiteral("openhalfgames"),
          QStringLiteral("showallsistembans"), QStringLiteral("showallban")},
         1,
         1},
        {{QStringLiteral(":999")}, {QStringLiteral("webmastermenu")}, 1, 1},
        // A reply with a body is no authority reply.
        {{QStringLiteral(":999 x")}, {}, 0, 0},
    };
    for (const Row& r : table) {
        // Each row starts from a new window and a blank state. Menus stay shown once a reply shows
        // them, so without this they would carry into later rows.
        f.reset();
        Module1::state() = {};
        f = std::make_unique<Form1>();
        for (const QString& reply : r.replies)
            in(reply);
        // Each failure message names the row's replies, because the loop runs every row inside one
        // test.
        EXPECT_EQ(shown(), r.shown) << r.replies.join(u',').toStdString();
        EXPECT_EQ(Module1::state().yetkidurumu, r.yetkidurumu)
            << r.replies.join(u',').toStdString();
        EXPECT_EQ(Module1::state().yoneticibayragi, r.yoneticibayragi)
            << r.replies.join(u',').toStdString();
    }
}

TEST_F(StaffMenus, SAdminEchoGoesToTheUserHimself)
{
    // The own user "Ben" with id 42; the echo is addressed to this id.
    user(QStringLiteral("560Ben"), 42);
    // The last private text as typed, a 0xFF in it: the echo carries it cleaned.
    Module1::state().sonozelmesaj = QStringLiteral("son\u00FF söz");
    // ":990" echoes the last private text only after ":996" has arrived. Of the three ":990"
    // replies, the first sends nothing and each of the other two sends one echo.
    hall.send(QStringLiteral(":990"));
    hall.send(QStringLiteral(":996"));
    hall.send(QStringLiteral(":990"));
    hall.send(QStringLiteral(":990"));
    // The echo joins "Arial", 8, 0 and the text with ff separators. The 0xFF inside the saved text
    // is dropped, so it cannot split the fields.
    const QString echo = QStringLiteral("PRIVMSG 42 Ben Arial") + ff + u'8' + ff + u'0' + ff +
                         QStringLiteral("son söz");
    ASSERT_TRUE(hall.expect(echo));
    ASSERT_TRUE(hall.expect(echo));
    EXPECT_TRUE(Module1::state().sadminyetkisi);
    EXPECT_TRUE(sent().isEmpty()); // the ":990" before ":996" sent nothing
}

TEST_F(StaffMenus, SystemBanListAndHallDetails)
{
    // "SSLIST" opens the list window as the system ban list with its first command button shown.
    // Unload closes the window before the next step.
    in(QStringLiteral("SSLIST"));
    Form17* w = Form17::instance(false);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Sistem Banları"));
    EXPECT_TRUE(w->Command3[0]->isVisibleTo(w));
    Form17::unload();

    // U+015F separates the detail fields, and each field is followed by a blank line. So "Salon 5"
    // and "a" become "Salon 5\n\na\n\n".
    in(QStringLiteral(":813 Salon 5\u015Fa"));
    Form22* detay = Form22::instance(false);
    ASSERT_NE(detay, nullptr);
    EXPECT_TRUE(detay->isVisible());
    EXPECT_EQ(detay->Text1->toPlainText(), QStringLiteral("Salon 5\n\na\n\n"));
    delete detay;
}
