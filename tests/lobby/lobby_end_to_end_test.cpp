// The lobby end to end: the real login window logs in to the fake hall, the hall
// reports its users and tables over the socket, the lobby's lists show them, and the
// seat and watch buttons send their requests back to the hall.
#include "core/wire.h"
#include "tests/app/login_fixture.h"

#include <QPushButton>
#include <QTreeWidget>

namespace
{

QStringList rowTexts(const QTreeWidget* list, int columns)
{
    QStringList out;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << list->topLevelItem(r)->text(c);
        out << cells.join(u'|');
    }
    return out;
}

class LobbyEndToEnd : public LoginFixture
{
protected:
    QPushButton* button(int index) const
    {
        return lobby->findChild<QPushButton*>(QStringLiteral("Command5_%1").arg(index));
    }
};

// One user line: rank code and nick, table, points, the rest ordinary.
QString user(const QString& head, const QString& table, const QString& points)
{
    return QStringLiteral("%1 %2 %3 10 1 3 255 100 0 0 0 0 0 0").arg(head, table, points);
}

} // namespace

TEST_F(LobbyEndToEnd, HallStateFillsTheListsAndTheButtonsSendTheirRequests)
{
    logIn();
    if (HasFatalFailure()) return;

    // Everything in one burst, as a hall sends it after the login.
    QByteArray burst;
    for (const QString& m : {
             // The users present: two players, the own user and a staff member (660).
             QStringLiteral(":105 ") +
                 user(QStringLiteral("860Çağrı"), QStringLiteral("0"), QStringLiteral("1650")) +
                 u' ' +
                 user(QStringLiteral("970ali"), QStringLiteral("0"), QStringLiteral("1500")) +
                 u' ' +
                 user(QStringLiteral("660Mert"), QStringLiteral("0"), QStringLiteral("2000")),
             QStringLiteral("JOIN ") +
                 user(QStringLiteral("870Veli"), QStringLiteral("12"), QStringLiteral("1400")),
             QStringLiteral("JOIN ") +
                 user(QStringLiteral("860Geçici"), QStringLiteral("0"), QStringLiteral("1000")),
             QStringLiteral("PART Geçici"),
             // A King table with partners, seats 2 and 4 free.
             QStringLiteral("OPEN 12 Keyifli Masa,7,1,1,1,0,1,6,0,0,0 12 @Veli - Çağrı -"),
             // An Okey table that needs an invitation: its free seats read "Davetli".
             QStringLiteral("OPEN 15 Okey Keyfi,20,1,1,0,1,1,9,1,0,0 15 @Mert - - -"),
             // A table with nobody seated comes and goes in the same step.
             QStringLiteral("OPEN 20 Boş,5,1,1,0,0,1,8,1,0,0 20 - - - -"),
             QStringLiteral("ADDGAME 15 @Mert ali - -"),
             QStringLiteral(":161 12 3"),
             QStringLiteral(":161 15 2"),
         })
        burst += wire::frame(m);
    hall.sendRaw(burst);
    ASSERT_TRUE(waitFor([&] {
        const auto rows = lobby->ListView1->findItems(QStringLiteral("15"), Qt::MatchExactly, 2);
        return !rows.isEmpty() && rows.first()->text(7) == QLatin1String("2");
    }));

    // Users: staff first, then the players in their order of arrival; nick, "Puan",
    // "Masa" (from the user line, then from the seats), hidden level.
    EXPECT_EQ(rowTexts(lobby->ListView2, 4),
              QStringList({QStringLiteral("Mert|2000|15|7"), QStringLiteral("Çağrı|1650|12|9"),
                           QStringLiteral("ali|1500|15|9"), QStringLiteral("Veli|1400|12|9")}));
    auto* headcount = lobby->findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_TRUE(headcount);
    EXPECT_EQ(headcount->text(), QStringLiteral("4 Oyuncu-1 Op"));

    // Tables: name, summary, number, four seats, watchers.
    EXPECT_EQ(rowTexts(lobby->ListView1, 8),
              QStringList({QStringLiteral("Keyifli Masa|7 EL,Eşli|12|Veli||Çağrı||3"),
                           QStringLiteral("Okey Keyfi|20 EL|15|Mert|ali|Davetli|Davetli|2")}));

    // The grid over the first two rows: "Oyna" over the free seats 2 and 4 of table
    // 12, none over table 15's, "İzle" on both rows, nothing below.
    lobby->Timer5_Timer();
    QList<int> shown;
    for (int i = 0; i < 95; ++i)
        if (button(i) && !button(i)->isHidden()) shown << i;
    EXPECT_EQ(shown, QList<int>({1, 3, 4, 9}));

    hall.clearPending();
    button(1)->click();
    EXPECT_EQ(nextBytes(), QByteArray("JOIN 2 12\xFA"));
    button(9)->click();
    EXPECT_EQ(nextBytes(), QByteArray("WATCH 15\xFA"));
    lobby->hide();
}
