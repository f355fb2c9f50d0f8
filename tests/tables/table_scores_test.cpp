// Score rows on both windows, and points updates in the user list and member lists.
#include "table_fixture.h"

#include "core/hall_link.h"
#include "tables/game_flow_rules.h"

#include <QFrame>
#include <QLabel>
#include <QTreeWidget>

TEST_F(TableTest, ScoreRowsTotalsAndHandLabelOnACardTable)
{
    masa(12, QStringLiteral("Masa,11,1,1,1,0,1,3,0,0,0"));
    kullanici(QStringLiteral("960Ali"), 1500, 11);
    in(QStringLiteral("WATCH12"));
    Form24* w = kart(12);
    w->oyunculistkontrol(QStringLiteral("@Ali"), 1, 1);
    w->oyunculistkontrol(QStringLiteral("Yok"), 1, 1);
    f->ListView2->findItems(QStringLiteral("Ali"), Qt::MatchExactly)[0]->setText(1, "01620");

    in(QStringLiteral("GAPUAN 12 4.El 10 20 30 40"));
    EXPECT_EQ(w->Label5[2]->text(), QStringLiteral("5. El"));
    EXPECT_TRUE(w->puanCercevesi->isVisible());
    EXPECT_EQ(w->Label10[0]->text(), QStringLiteral("10\\40"));
    EXPECT_EQ(w->Label10[1]->text(), QStringLiteral("20\\60"));
    EXPECT_EQ(w->Label11[0]->text(), QStringLiteral("Puan:\n10\\40"));
    EXPECT_EQ(w->Label11[2]->text(), QStringLiteral("Puan:30\\40"));
    EXPECT_EQ(w->ListView1->findItems(QStringLiteral("@Ali"), Qt::MatchExactly)[0]->text(1),
              QStringLiteral("1620"));
    EXPECT_EQ(w->ListView1->findItems(QStringLiteral("Yok"), Qt::MatchExactly)[0]->text(1),
              QString());

    // Results and penalties are summed but move nothing; the last hand stays.
    w->puanCercevesi->hide();
    in(QStringLiteral("GAPUAN 12 Ceza -5 0 x"));
    EXPECT_FALSE(w->puanCercevesi->isVisible());
    EXPECT_EQ(w->Label10[0]->text(), QStringLiteral("5\\35"));
    in(QStringLiteral("GAPUAN 12 11.El 0 0 0 0"));
    EXPECT_EQ(w->Label5[2]->text(), QStringLiteral("5. El"));
    // "Gosterge" without a dot is dropped at a card table; nine fields are dropped too.
    in(QStringLiteral("GAPUAN 12 Gosterge 1 1 1 1"));
    in(QStringLiteral("GAPUAN 12 1.El 1 2 3 4 5 6 7 8"));
    EXPECT_EQ(w->ListView2->topLevelItemCount(), 3);
}

TEST_F(TableTest, ScoreRowsOnATileTable)
{
    masa(5, QStringLiteral("Okey,11,1,1,0,0,1,9,1,0,0"));
    in(QStringLiteral("OATCH5"));
    Form20* w = tas(5);
    in(QStringLiteral("GAPUAN 5 Gosterge 3 3 3 3"));
    in(QStringLiteral("GAPUAN 5 1.El 10 20 30 40"));
    EXPECT_EQ(w->ListView2->topLevelItemCount(), 2);
    EXPECT_EQ(w->Label10[3]->text(), QStringLiteral("43"));
    EXPECT_EQ(w->Label5[2]->text(), QStringLiteral("2. El"));
    EXPECT_FALSE(Module1::kartmasalari().varsa(5));
}

TEST_F(TableTest, PointsCreditsFixerAndMemberIcons)
{
    kullanici(QStringLiteral("960Ben"), 1500, 10);
    kullanici(QStringLiteral("960Ali"), 1500, 11);
    Module1::state().oyunkredisi = 7;
    int yenilendi = 0;
    tables::hooks().kredihesap = [&] { ++yenilendi; };

    in(QStringLiteral("MAPUAN 0 BEN 1620"));    // the own nick in another case
    EXPECT_EQ(Module1::state().oyunkredisi, 7); // the list row must match exactly
    in(QStringLiteral("MAPUAN 0 Ben 1620"));
    EXPECT_EQ(Module1::state().oyunkredisi, 127);
    EXPECT_EQ(f->ListView2->findItems(QStringLiteral("Ben"), Qt::MatchExactly)[0]->text(1),
              QStringLiteral("1620"));
    in(QStringLiteral("MAPUAN 0 Ben 1580"));
    EXPECT_EQ(Module1::state().oyunkredisi, 127);
    EXPECT_EQ(yenilendi, 2);

    // The points fixer: below 1500, only for a player who is online.
    lobby::karsilamaBotuKancasi() = [] { return lobby::KarsilamaBotu{false, {}, true}; };
    in(QStringLiteral("MAPUAN 0 Ali 1499"));
    in(QStringLiteral("MAPUAN 0 Ali 1500"));
    in(QStringLiteral("MAPUAN 0 Gitti 100"));
    EXPECT_EQ(sent(), QStringList{"ZEROLA 11 Ali"});
    lobby::karsilamaBotuKancasi() = nullptr;
    in(QStringLiteral("MAPUAN 0 Ali 100"));
    EXPECT_TRUE(sent().isEmpty());

    // "ZAPUAN" writes the member row of the table's window, with its icon.
    masa(5, QStringLiteral("Okey,11,1,1,0,0,1,9,1,0,0"));
    in(QStringLiteral("OATCH5"));
    in(QStringLiteral("WATCH6"));
    tas(5)->oyunculistkontrol(QStringLiteral("@Ali"), 1, 1);
    kart(6)->oyunculistkontrol(QStringLiteral("Ali"), 1, 1);
    const int grup = tables::ikonGrubu(f->onlineuserozellik2(QStringLiteral("Ali"), 1).toInt());
    in(QStringLiteral("ZAPUAN 5 Ali 4500"));
    const QTreeWidgetItem* row = tas(5)->ListView1->topLevelItem(0);
    EXPECT_EQ(row->text(1), QStringLiteral("4500"));
    EXPECT_EQ(row->data(0, Qt::UserRole).toInt(), grup + 4);
    EXPECT_EQ(kart(6)->ListView1->topLevelItem(0)->text(1), QStringLiteral("100"));
    in(QStringLiteral("MAPUAN 6 Ali 7000")); // "MAPUAN" never reaches a member list
    EXPECT_EQ(kart(6)->ListView1->topLevelItem(0)->text(1), QStringLiteral("100"));
    // A table without a built window gets its object but no window.
    in(QStringLiteral("ZAPUAN 77 Ali 4500"));
    EXPECT_TRUE(Module1::kartmasalari().varsa(77));
    EXPECT_FALSE(kart(77));
}
