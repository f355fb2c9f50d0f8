// Invitations: the pop-up's text, its answers, and the invite list.
#include "tables_fixture.h"

#include "lobby/server_lists.h"
#include "lobby/table_records.h"
#include "lobby/ui/invitation_window.h"
#include "moderation/ui/invite_list_window.h"

#include <QLabel>
#include <QPushButton>

TEST(InvitationText, DescribesTheTable)
{
    // Each record is a table's comma-separated settings. The expected second line shows the second
    // field becoming the "El" count. The empty record leaves blanks where the game name and count
    // would go.
    struct Case {
        const char* record;
        const char* secondLine;
    } cases[] = {
        {"Akşam,9,1,1,1,0,1,8,1,0,0,", "Oyuna Davet( 101 Oyunu, 9 El,Eşli )"},
        {"Taş,5,1,1,0,0,1,13,0,0,0,", "Oyuna Davet(  Oyunu, 5 El )"},
        {"Okey,20,1,1,0,0,1,9,1,0,0,", "Oyuna Davet( Okey Oyunu, 20 El )"},
        {"K,7,1,1,2,0,1,7,0,0,0,", "Oyuna Davet( King(Kanlı) Oyunu, 7 El,Eşli )"},
        {"", "Oyuna Davet(  Oyunu,  El )"},
    };
    for (const Case& c : cases) {
        const QString text = lobby::davetMetni(QStringLiteral("kaptan"), QStringLiteral("Akşam"),
                                               QString::fromUtf8(c.record));
        EXPECT_EQ(text, QStringLiteral("kaptan oyuncusu sizi Akşam masasına davet ediyor.\r\n") +
                            QString::fromUtf8(c.secondLine))
            << c.record;
    }
}

class InvitationTest : public TablesLobbyTest
{
protected:
    // The pop-up and the invite list are looked up without being created and deleted if still
    // open, so neither carries over into the next test.
    void TearDown() override
    {
        if (Form11* w = Form11::instance(false)) delete w;
        if (Form15* w = Form15::davetPenceresi(false)) delete w;
        TablesLobbyTest::TearDown();
    }
    // Only pending deferred deletes are run, so windows closed with deleteLater are really gone
    // before the next check.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(InvitationTest, PopupShowsTextAndAcceptSendsTableTextUnchanged)
{
    TablesWireCapture wire;
    ASSERT_TRUE(wire.ready());
    // Table 7's name carries markup, which the label must show as plain text.
    lobby::tableRecords().masaayar(7, QStringLiteral("<b>Akşam</b>,9,1,1,1,0,1,8,1,0,0,"));
    // The table number arrives as "007". It is shown and later sent back exactly as written, not
    // as 7.
    feed(QStringLiteral("INVITE kaptan 007"));
    Form11* w = Form11::instance(false);
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Davet"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("007"));
    EXPECT_EQ(w->Label1_0->textFormat(), Qt::PlainText);
    EXPECT_EQ(w->Label1_0->text(),
              QStringLiteral("kaptan oyuncusu sizi <b>Akşam</b> masasına davet ediyor.\r\n"
                             "Oyuna Davet( 101 Oyunu, 9 El,Eşli )"));

    // A second invitation while the first is shown is dropped.
    feed(QStringLiteral("INVITE baska 9"));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("007"));

    // The first button accepts, and its reply reuses the table text from the invitation.
    w->Command1[0]->click();
    settle();
    EXPECT_FALSE(Form11::gosteriliyor());
    EXPECT_EQ(wire.sent(), (QStringList{"IKABUL 007"}));

    // After any button the next invitation shows again.
    feed(QStringLiteral("INVITE baska 9"));
    ASSERT_TRUE(Form11::gosteriliyor());
    EXPECT_EQ(Form11::instance(false)->Label2->text(), QStringLiteral("9"));
}

TEST_F(InvitationTest, RefuseSendsNothingCloseInvitationsSendsDavet)
{
    TablesWireCapture wire;
    ASSERT_TRUE(wire.ready());
    int unticked = 0;
    // The hook is reset at the end of the test because it is shared by every pop-up.
    Form11::davetlerKapandi = [&] { ++unticked; };

    feed(QStringLiteral("INVITE a 3"));
    // The second button refuses: the pop-up closes and nothing reaches the wire.
    Form11::instance(false)->Command1[1]->click();
    EXPECT_FALSE(Form11::gosteriliyor());
    // An invitation right after a close shows in a new pop-up, even before the
    // closed one is deleted.
    feed(QStringLiteral("INVITE a 4"));
    ASSERT_TRUE(Form11::gosteriliyor());
    settle();
    ASSERT_TRUE(Form11::gosteriliyor());
    EXPECT_EQ(Form11::instance(false)->Label2->text(), QStringLiteral("4"));
    // The third button closes invitations altogether, firing the hook once and sending "davet 1".
    Form11::instance(false)->Command1[2]->click();
    settle();
    // A message with no blank after INVITE shows no pop-up.
    feed(QStringLiteral("INVITE-without-blank"));
    EXPECT_FALSE(Form11::gosteriliyor());
    Form11::davetlerKapandi = nullptr;

    EXPECT_EQ(unticked, 1);
    EXPECT_EQ(wire.sent(), (QStringList{"davet 1"}));
}

TEST_F(InvitationTest, InviteListHoldsFreeUsersAndInvitesOnce)
{
    TablesWireCapture wire;
    ASSERT_TRUE(wire.ready());
    // The third field is the user's table: "0" and "-" are listed as free, while the user at table
    // "12" is left out.
    addUser("serbest", "1500", "0");
    addUser("ayakta", "99999", "-");
    addUser("oturan", "1500", "12");
    Form15* w = Form15::davetListesiniAc();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Aktif Oyuncu Listesi"));
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(w->ListView1->topLevelItem(0)->text(0), QStringLiteral("serbest"));
    EXPECT_EQ(w->ListView1->topLevelItem(0)->text(1), QStringLiteral("1500"));
    EXPECT_EQ(w->ListView1->topLevelItem(1)->text(1),
              QStringLiteral("99999")); // beyond 16 bits: as sent

    // With no current item the first button sends nothing.
    w->Command1[0]->click(); // nothing chosen: nothing sent
    w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
    w->Command1[0]->click();
    // The invited user's row is taken out of the list.
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 1);
    // The row was added without a user record: the user table answers id 0.
    EXPECT_EQ(wire.sent(), (QStringList{"INVITE 0 serbest"}));

    // Opening it again appends the eligible users again; "Kapat" forgets them.
    Form15::davetListesiniAc();
    // Reopening appends both eligible users to the one row left, duplicates included, giving
    // three.
    EXPECT_EQ(w->ListView1->topLevelItemCount(), 3);
    w->Command1[1]->click();
    settle();
    // Pressing "Kapat" and settling deletes the window, so the next open starts from an empty list
    // and holds just the two.
    EXPECT_EQ(Form15::davetPenceresi(false), nullptr);
    EXPECT_EQ(Form15::davetListesiniAc()->ListView1->topLevelItemCount(), 2);
}
