// The seat-button grid over the table list: which buttons show, what a click sends.
#include "tables_fixture.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace
{

// Buttons of a button row that are not hidden, by column.
QList<int> shown(Form1& f, int p)
{
    QList<int> out;
    for (int c = 0; c < 5; ++c)
        if (!f.Command5[size_t(5 * p + c)]->isHidden()) out << c;
    return out;
}

} // namespace

class SeatGridTest : public TablesLobbyTest
{
protected:
    void openTable(int n, const QString& seats, const char* invite = "0")
    {
        feed(QStringLiteral("OPEN %1 M%1,5,1,1,0,%2,1,3,0,0,0 %1 %3")
                 .arg(n)
                 .arg(QLatin1String(invite), seats));
    }
    void click(int index) { f->Command5[size_t(index)]->click(); }
};

TEST_F(SeatGridTest, FreeSeatShowsPlayButtonAndJoins)
{
    TablesWireCapture wire;
    ASSERT_TRUE(wire.ready());
    openTable(60, QStringLiteral("@ali - veli can"));
    EXPECT_EQ(shown(*f, 0), (QList<int>{1, 4}));
    click(1);
    click(4);
    EXPECT_EQ(wire.sent(), (QStringList{"JOIN 2 60", "WATCH 60"}));
}

TEST_F(SeatGridTest, InvitationOnlySeatHasNoPlayButton)
{
    openTable(61, QStringLiteral("@ali - veli can"), "1");
    EXPECT_EQ(row(0)->text(4), QStringLiteral("Davetli"));
    EXPECT_EQ(shown(*f, 0), (QList<int>{4}));
}

TEST_F(SeatGridTest, EachButtonRowSendsItsOwnRowsTable)
{
    TablesWireCapture wire;
    ASSERT_TRUE(wire.ready());
    for (int n : {70, 71, 72, 73})
        openTable(n, QStringLiteral("@a%1 - - -").arg(n));
    click(5 * 3 + 4);
    click(5 * 2 + 3);
    click(0 * 5 + 1);
    EXPECT_EQ(wire.sent(), (QStringList{"WATCH 73", "JOIN 4 72", "JOIN 2 70"}));
}

TEST_F(SeatGridTest, ClickWhereNoRowLiesSendsNothing)
{
    TablesWireCapture wire;
    ASSERT_TRUE(wire.ready());
    openTable(62, QStringLiteral("@ali - - -"));
    f->Command5_Click(5 * 4 + 2); // button row 4: no table there
    f->Command5_Click(95);        // no such button
    EXPECT_EQ(f->oyunaotur(855, 400 + 250 * 4), 0);
    EXPECT_EQ(f->oyunaotur(855, 400), 62);
    EXPECT_TRUE(wire.sent().isEmpty());
}

TEST_F(SeatGridTest, ScrollingRelaysTheGridOnTheNextWatchTick)
{
    openTable(80, QStringLiteral("@a - - -"));
    openTable(81, QStringLiteral("@b c - -"));
    openTable(82, QStringLiteral("@d e f -"));
    f->Timer5_Timer();
    EXPECT_EQ(f->ustmasano, 80);
    EXPECT_EQ(shown(*f, 0), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(shown(*f, 1), (QList<int>{2, 3, 4}));
    EXPECT_EQ(shown(*f, 2), (QList<int>{3, 4}));
    for (int p = 3; p < 19; ++p)
        EXPECT_TRUE(shown(*f, p).isEmpty()) << p;

    QScrollBar* bar = list()->verticalScrollBar();
    bar->setRange(0, 2);
    bar->setValue(1);
    f->Timer5_Timer();
    EXPECT_EQ(f->ustmasano, 81);
    EXPECT_EQ(shown(*f, 0), (QList<int>{2, 3, 4}));
    EXPECT_EQ(shown(*f, 1), (QList<int>{3, 4}));
    EXPECT_TRUE(shown(*f, 2).isEmpty());
}

// The watch looks by itself once the list has scrolled or its rows changed, and
// wakes for nothing while the list stays as it is.
TEST_F(SeatGridTest, TheWatchFollowsScrollingWithoutPolling)
{
    openTable(83, QStringLiteral("@a - - -"));
    openTable(84, QStringLiteral("@b c - -"));
    QCoreApplication::processEvents(); // the watch looks once after the rows came
    EXPECT_EQ(f->ustmasano, 83);
    EXPECT_FALSE(f->Timer5->isActive()); // nothing to look at until the list changes

    QScrollBar* bar = list()->verticalScrollBar();
    bar->setRange(0, 1);
    bar->setValue(1);
    EXPECT_TRUE(f->Timer5->isActive());
    QCoreApplication::processEvents();
    EXPECT_EQ(f->ustmasano, 84);
    EXPECT_EQ(shown(*f, 0), (QList<int>{2, 3, 4}));
    EXPECT_TRUE(shown(*f, 1).isEmpty());
}

TEST_F(SeatGridTest, RowsLeavingRelayTheGridAtOnce)
{
    openTable(90, QStringLiteral("@a - - -"));
    openTable(91, QStringLiteral("@b c - -"), "1");
    openTable(92, QStringLiteral("@d e f -"));
    f->Timer5_Timer();

    // Table 90 empties by a player leaving: the rows below move up at once.
    feed(QStringLiteral("XART 90 a 90 - - - -"));
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(f->ustmasano, 91);
    EXPECT_EQ(shown(*f, 0), (QList<int>{4}));
    EXPECT_EQ(shown(*f, 1), (QList<int>{3, 4}));
    EXPECT_TRUE(shown(*f, 2).isEmpty());

    // 500 ms after a player leaves, rows whose seats all read "Davetli" go; that
    // delayed removal re-lays the grid as well.
    feed(QStringLiteral("XART 92 f 92 @d e - -"));
    row(0)->setText(3, QStringLiteral("Davetli"));
    row(0)->setText(4, QStringLiteral("Davetli"));
    ASSERT_EQ(rows(), 2);
    EXPECT_TRUE(f->Timer7->isActive());
    f->Timer7_Timer();
    EXPECT_FALSE(f->Timer7->isActive());
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(f->ustmasano, 92);
    EXPECT_EQ(shown(*f, 0), (QList<int>{2, 3, 4}));
    EXPECT_TRUE(shown(*f, 1).isEmpty());
}

TEST_F(SeatGridTest, DelayedRemovalCountsFromTheLeavingThatStartedIt)
{
    // A long wait, so that the test reads how much of it is left.
    f->Timer7->setInterval(60000);
    f->Timer7->setTimerType(Qt::PreciseTimer);
    openTable(96, QStringLiteral("@a b - -"));
    feed(QStringLiteral("XART 96 b 96 @a - - -"));
    ASSERT_TRUE(f->Timer7->isActive());
    spinFor(60);
    feed(QStringLiteral("XART 97 c 97 @d - - -")); // another player leaves meanwhile
    EXPECT_TRUE(f->Timer7->isActive());
    EXPECT_LE(f->Timer7->remainingTime(), 60000 - 50);
}

TEST_F(SeatGridTest, GridFollowsTheVisibleRowOfARepeatedNumber)
{
    openTable(95, QStringLiteral("@a - - -"));
    openTable(95, QStringLiteral("@a b - -")); // a second row; the update reaches the first
    QScrollBar* bar = list()->verticalScrollBar();
    bar->setRange(0, 1);
    bar->setValue(1);
    f->Timer5_Timer();
    EXPECT_EQ(f->ustmasano, 95);
    f->butonduzenle();
    EXPECT_EQ(shown(*f, 0), (QList<int>{0, 1, 2, 3, 4})); // the second row, seats untouched
    EXPECT_TRUE(shown(*f, 1).isEmpty());
}

TEST_F(SeatGridTest, LastTableLeavingHidesTheFirstButtonRow)
{
    openTable(93, QStringLiteral("@a - - -"));
    f->Timer5_Timer();
    EXPECT_FALSE(shown(*f, 0).isEmpty());
    feed(QStringLiteral("ADDGAME 93 - - - -"));
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(shown(*f, 0).isEmpty());
}
