// The staff menu on a table window's member list: the row's nick without the owner
// mark is the target; beside the rows nothing opens.
#include "tests/tables/table_fixture.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidget>

class TableStaffMenu : public TableTest
{
};

TEST_F(TableStaffMenu, OnTheMemberList)
{
    masa(9, QStringLiteral("Masa,11,1,1,0,0,1,3,0,0,0"), QStringLiteral("@Ali Ben - -"));
    kullanici(QStringLiteral("860Ali"), 1600, 55);
    hall.send(QStringLiteral("GAMER9 2"));
    ASSERT_TRUE(waitFor([&] { return kart(9) && kart(9)->isVisible(); }));
    QTreeWidget* members = kart(9)->ListView1;
    const auto rows = members->findItems(QStringLiteral("@Ali"), Qt::MatchExactly);
    ASSERT_FALSE(rows.isEmpty());
    const QPoint onRow = members->visualItemRect(rows.first()).center();
    const QPoint blank(5, members->viewport()->height() - 3);
    ASSERT_EQ(members->itemAt(blank), nullptr);

    // Without authority nothing is offered.
    emit members->customContextMenuRequested(onRow);
    EXPECT_FALSE(f->ymanu->isVisible());
    EXPECT_TRUE(f->islemnick.isEmpty());

    in(QStringLiteral(":994"));
    emit members->customContextMenuRequested(onRow);
    EXPECT_EQ(f->islemnick, QStringLiteral("Ali"));
    EXPECT_TRUE(f->ymanu->isVisible());
    f->ymanu->hide();
    f->ymanu->findChild<QAction*>(QStringLiteral("sustur"))->trigger();
    EXPECT_EQ(sent(), QStringList{QStringLiteral("VOICE+ 55 Ali")});

    f->islemnickim(QStringLiteral("Başka"));
    emit members->customContextMenuRequested(blank);
    EXPECT_FALSE(f->ymanu->isVisible());
    EXPECT_EQ(f->islemnick, QStringLiteral("Başka"));
}
