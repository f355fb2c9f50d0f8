// The complaint window: whom it lists for each rank, the "SRIVMSG" it sends from the
// hall, a table and a private window, and a manager who left in between.
#include "support/lobby_on_hall.h"

#include "app/interface_reset.h"
#include "chat/ui/complaint_window.h"
#include "chat/ui/hall_chat.h"
#include "support/hand_clocks.h"
#include "widgets/html_pane.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace
{

QStringList rows(const Form19* w)
{
    QStringList out;
    for (int i = 0; i < w->ListView1->topLevelItemCount(); ++i)
        out << w->ListView1->topLevelItem(i)->text(0);
    return out;
}

} // namespace

class ComplaintTest : public LobbyOnHall
{
protected:
    void SetUp() override
    {
        LobbyOnHall::SetUp();
        // The hall's complaint gate opens when a test ticks it, never by itself
        // while a test waits for the hall.
        holdClocks(f->sohbet);
        user(QStringLiteral("160web"), 1); // level 1
        user(QStringLiteral("460Denetmen"), 5);
        user(QStringLiteral("560as"), 6);
        user(QStringLiteral("660Admin"), 7);
        user(QStringLiteral("760Mudur"), 8);
        user(QStringLiteral("960oyuncu"), 9);
    }
    Form19* open(const QString& koken, const QString& text)
    {
        EXPECT_TRUE(chathooks::hooks().sikayetAc(koken, text));
        return Form19::instance(false);
    }
    void choose(Form19* w, const QString& nick)
    {
        const QList<QTreeWidgetItem*> found = w->ListView1->findItems(nick, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        w->ListView1->setCurrentItem(found[0]);
    }
};

TEST_F(ComplaintTest, ManagerListByOwnRank)
{
    struct Row {
        QString ben;   // the own rank code and nick
        QString salon; // the own hall role
        QStringList listed;
    };
    const Row table[] = {
        {QStringLiteral("960Ben"),
         QStringLiteral("0"),
         {QStringLiteral("Admin"), QStringLiteral("as"), QStringLiteral("Mudur")}},
        {QStringLiteral("960Ben"),
         QStringLiteral("4Ankara"),
         {QStringLiteral("Admin"), QStringLiteral("as"), QStringLiteral("Denetmen"),
          QStringLiteral("Mudur")}},
        {QStringLiteral("960Ben"),
         QStringLiteral("2Ankara"),
         {QStringLiteral("Admin"), QStringLiteral("as"), QStringLiteral("Mudur")}},
        {QStringLiteral("660Ben"),
         QStringLiteral("0"),
         {QStringLiteral("Admin"), QStringLiteral("as"), QStringLiteral("Ben"),
          QStringLiteral("Denetmen"), QStringLiteral("Mudur"), QStringLiteral("web")}},
    };
    for (const Row& r : table) {
        in(QStringLiteral("PART Ben"));
        user(r.ben, 42, r.salon);
        Form19* w = open(QStringLiteral("17"), QStringLiteral("x<br>"));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(rows(w), r.listed) << r.ben.toStdString() << " " << r.salon.toStdString();
        EXPECT_FALSE(w->ListView1->topLevelItem(0)->icon(0).isNull());
        EXPECT_TRUE(w->ListView1->currentItem()->isSelected()); // the first is chosen
        w->Command2_Click();                                    // "Çıkış"
        EXPECT_EQ(Form19::instance(false), nullptr);
    }

    // The hall's own list: every staff member in the user list's order, no pictures,
    // not listed twice when the window is still open.
    open(QStringLiteral("form1"), QString());
    Form19* w = open(QStringLiteral("form1"), QString());
    EXPECT_EQ(rows(w).size(), 6);
    EXPECT_FALSE(rows(w).contains(QStringLiteral("oyuncu")));
    EXPECT_TRUE(w->ListView1->topLevelItem(0)->icon(0).isNull());
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(ComplaintTest, SendsOneMessageFromEachPlace)
{
    struct Row {
        QString koken;
        QString text;
        QString body;
    };
    const QString head = QStringLiteral("SRIVMSG 8 Mudur Tahoma") + ff + u'9' + ff + u'0' + ff;
    const Row table[] = {
        {QStringLiteral("ozel"), QStringLiteral("kelime<br>"),
         QStringLiteral("Ozel Mesaj<br>kelime<br>")},
        {QStringLiteral("17"), QStringLiteral("a<br>b<br>"),
         QStringLiteral("Masa : 17<br>a<br>b<br>")},
        {QStringLiteral("ozel"), QStringLiteral("a\r\nb"),
         QStringLiteral("Ozel Mesaj<br>a\u015F\u00FFb")},
    };
    for (const Row& r : table) {
        Form19* w = open(r.koken, r.text);
        EXPECT_EQ(w->Label2->text(), r.koken);
        choose(w, QStringLiteral("Mudur"));
        w->Command1_Click();
        EXPECT_EQ(Form19::instance(false), nullptr); // sent and closed
        EXPECT_EQ(sent(), QStringList{head + r.body});
    }
}

TEST_F(ComplaintTest, FromTheHallPaneEndToEnd)
{
    // Lines in the hall pane, one with a planted character reference.
    for (int i = 1; i <= 12; ++i)
        hall.send(QStringLiteral("SECNMSG oyuncu Tahoma") + ff + u'9' + ff + u'0' + ff +
                  QStringLiteral("satir%1 &#250;x0").arg(i));
    ASSERT_TRUE(waitFor(
        [&] { return f->sohbet->chatpanel->bodyHtml().contains(QStringLiteral("satir12")); }));
    f->sohbet->Timer1_Timer(); // the complaint gate opens at the timer's tick
    f->sohbet->Command3_Click(1);
    Form19* w = Form19::instance(false);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label2->text(), QStringLiteral("form1"));
    choose(w, QStringLiteral("Admin"));
    w->Command1_Click();

    const std::optional<QString> m = hall.expectPrefix(QStringLiteral("SRIVMSG 7 Admin Tahoma"));
    ASSERT_TRUE(m.has_value());
    EXPECT_TRUE(m->contains(QStringLiteral("Masa : form1<br>")));
    EXPECT_TRUE(m->contains(QStringLiteral("satir12 &amp;#250;x")));
    EXPECT_FALSE(m->contains(QStringLiteral("satir1 ")));
    EXPECT_FALSE(m->contains(QChar(0xFA)));
    // One message only: what follows is the marker.
    EXPECT_TRUE(sent().isEmpty());

    // The gate stays shut until the next tick.
    f->sohbet->Command3_Click(1);
    EXPECT_EQ(Form19::instance(false), nullptr);
    EXPECT_TRUE(f->sohbet->chatpanel->bodyHtml().contains(QStringLiteral("En Az 10 Sn")));
}

TEST_F(ComplaintTest, AManagerWhoLeftKeepsTheComplaint)
{
    Form19* w = open(QStringLiteral("17"), QStringLiteral("olay<br>"));
    choose(w, QStringLiteral("Mudur"));
    in(QStringLiteral("PART Mudur"));
    w->Command1_Click();
    EXPECT_EQ(Form19::instance(false), w);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("olay<br>"));
    ASSERT_EQ(dialogs.metinler().size(), 1);
    EXPECT_TRUE(dialogs.metinler()[0].startsWith(QStringLiteral("Mudur salondan ayrıldı")));
    EXPECT_TRUE(sent().isEmpty());

    // Nobody chosen: the user is asked to choose.
    w->ListView1->clearSelection();
    w->Command1_Click();
    EXPECT_EQ(dialogs.metinler().size(), 2);
    // An empty list: nothing happens, the window stays.
    w->ListView1->clear();
    w->Command1_Click();
    EXPECT_EQ(dialogs.metinler().size(), 2);
    EXPECT_EQ(Form19::instance(false), w);
    EXPECT_TRUE(sent().isEmpty());

    // The interface reset unloads it; the next opening starts afresh.
    Module4::arayuzusifirla();
    EXPECT_EQ(Form19::instance(false), nullptr);
}
