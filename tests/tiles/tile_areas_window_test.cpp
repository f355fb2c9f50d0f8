// The tile window's laid areas and domino board on the fake hall: a 101 opening laid by
// hand and collected back, a domino hand played to its end, and the pictures drawn
// again from the table's state.
#include "support/mouse_click.h"
#include "tables/table_fixture.h"
#include "tiles/dominoes.h"
#include "tiles/tile_laying.h"
#include "tiles/ui/rack_slot.h"
#include "widgets/flat_button.h"
#include "widgets/picture_canvas.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>

namespace
{

// Whether the small tile of a cell, or the domino at a point (twips), shows: its
// middle is not the area's cloth.
bool dolu(PictureCanvas* alan, const QRect& twips)
{
    const QPoint orta = twips.center() / 15;
    return alan->picture().toImage().pixelColor(orta) != alan->background();
}

bool hucreDolu(PictureCanvas* alan, int sutun, int satir)
{
    return dolu(alan, tiles::kucukTasYeri(sutun, satir, alan->objectName() == "Picture2" ? 2 : 3));
}

// The mouse at a point of a picture, in its pixels.
void bas(PictureCanvas* alan, QPoint at)
{
    mousePress(alan, Qt::LeftButton, at);
}

void gez(QWidget* w, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

// A deal record: the hand, then fields 23 to 35 as given.
QString dagitim(int masa, const QList<int>& el, const QString& kalan)
{
    QStringList alanlar;
    for (int i = 0; i < 22; ++i)
        alanlar << QString::number(i < el.size() ? el[i] : 0);
    return QStringLiteral("OTONES %1 %2 %3").arg(masa).arg(alanlar.join(u' '), kalan);
}

} // namespace

TEST_F(TableTest, A101OpeningLaidByHandThenTakenBackWithGeriTopla)
{
    masa(9, QStringLiteral("Yüzbir,11,1,1,0,0,1,8,0,0,0"), QStringLiteral("@Ali Ben Veli Can"));
    hall.send(QStringLiteral("OAMER9 2"));
    ASSERT_TRUE(waitFor([&] { return tas(9) && tas(9)->isVisible(); }));
    Form20* w = tas(9);
    // Runs of 10 to 13 in two colours and 3 to 5 in a third among lone tiles; the
    // user to move, the okey 50, the pile's next tile 2 with 40 left.
    hall.send(dagitim(9,
                      {1, 3, 5, 10, 11, 12, 13, 15, 17, 23, 24, 25, 26, 29, 30, 31, 33, 35, 41,
                       44, 47},
                      QStringLiteral("0 0 0 0 0 0 0 2 49 2 40 1 0")));
    ASSERT_TRUE(waitFor([&] { return w->d.sirabende; }));
    sent();
    auto koy = [&](int slot, int satir) {
        mouseClick(w->Image1[size_t(slot)]);
        bas(w->Picture2, QPoint(5, satir * 28 + 5));
    };

    // Nothing is laid before a tile is drawn.
    koy(4, 0);
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Taş Çekmeden Yere Açamazsınız"));
    EXPECT_TRUE(w->Label2->isVisible());
    mouseClick(w->Image1[4]); // the selection ends
    mouseClick(w->Image1[43]);
    mouseClick(w->Image1[12]);
    const QString cekildi = QStringLiteral("1-3-5-10-11-12-13-15-17-23-24-2-0-0-0-0-0-0-0-0-25-26-"
                                           "29-30-31-33-35-41-44-47-0-0-0-0-0-0-0-0-0-0");
    EXPECT_EQ(sent(), (QStringList{":772 9 2 39 2", ":792 9 " + cekildi}));

    // Each tile goes to the cell of its number in the row clicked; a tile that does not
    // fit its row is not laid.
    for (int slot : {4, 5, 6, 7})
        koy(slot, 0);
    koy(1, 0);
    EXPECT_EQ(w->d.iskarta[1], 1);
    mouseClick(w->Image1[1]);
    for (int slot : {10, 11, 21, 22})
        koy(slot, 1);
    for (int slot : {23, 24, 25})
        koy(slot, 2);
    EXPECT_EQ(sent(), (QStringList{
                          ":780 1 1 9 0 10",
                          ":780 1 1 10 0 11",
                          ":780 1 1 11 0 12",
                          ":780 1 1 12 0 13",
                          ":780 1 1 9 1 23",
                          ":780 1 1 10 1 24",
                          ":780 1 1 11 1 25",
                          ":780 1 1 12 1 26",
                          ":780 1 1 2 2 29",
                          ":780 1 1 3 2 30",
                          ":780 1 1 4 2 31",
                      }));
    EXPECT_TRUE(w->d.acildi);
    EXPECT_EQ(w->Label8->text(), QStringLiteral("Seri Toplam : 104"));
    EXPECT_TRUE(w->Label8->isVisible());
    EXPECT_TRUE(w->Image1[4]->pixmap().isNull());
    EXPECT_TRUE(hucreDolu(w->Picture2, 9, 0));
    EXPECT_TRUE(hucreDolu(w->Picture2, 4, 2));
    EXPECT_FALSE(hucreDolu(w->Picture2, 5, 2));
    // Opened with runs, pairs wait for three complete pairs on the table.
    mouseClick(w->Image1[1]);
    bas(w->Picture1, QPoint(5, 5));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Çift Açan Olmadığından İşlek Yapamazsınız"));
    mouseClick(w->Image1[1]);
    EXPECT_TRUE(sent().isEmpty());

    // The cursor follows the mouse over the cells.
    gez(w->Picture2, QPoint(300, 60));
    const QFrame* imlec = w->findChild<QFrame*>(QStringLiteral("Shape4_0"));
    ASSERT_TRUE(imlec);
    EXPECT_TRUE(imlec->isVisible());
    EXPECT_EQ(imlec->pos(), QPoint((14 * 315 + 60) / 15, 2 * 28));

    // The hall relays the lays to the table; another player's run arrives too.
    hall.send(QStringLiteral(":780 9 2 1 1 9 0 10 10 0 11"));
    hall.send(QStringLiteral(":780 9 3 1 1 0 5 40 1 5 41 2 5 42"));
    ASSERT_TRUE(waitFor([&] { return w->d.serialani[5][2] == 42; }));
    EXPECT_TRUE(hucreDolu(w->Picture2, 2, 5));
    EXPECT_EQ(w->Label11[1]->text(), QStringLiteral("Seri Açtı"));

    // "Geri Al": the last tile back to its own slot, below the opening now.
    w->Flatbutton2[10]->click();
    EXPECT_EQ(sent(), QStringList{":781 1 1 4 2 31"});
    EXPECT_EQ(w->d.iskarta[25], 31);
    EXPECT_FALSE(hucreDolu(w->Picture2, 4, 2));
    EXPECT_FALSE(w->d.acildi);
    EXPECT_EQ(w->Label8->text(), QStringLiteral("Seri Toplam : 99"));
    w->Flatbutton2[10]->click(); // nothing more to take back singly
    EXPECT_TRUE(sent().isEmpty());

    // "Geri Topla": every tile of the turn back, the rack as it was before the first
    // lay, a penalty for the next discard.
    w->Flatbutton2[11]->click();
    EXPECT_EQ(sent(), (QStringList{":781 0 1 9 0 10 10 0 11 11 0 12 12 0 13 9 1 23 10 1 24 11 1 "
                                   "25 12 1 26 2 2 29 3 2 30 ",
                                   ":781 0 2  "}));
    EXPECT_EQ(w->d.oyuniskartasonhali(), cekildi);
    EXPECT_FALSE(w->Image1[4]->pixmap().isNull());
    EXPECT_TRUE(w->d.toplamacezasi);
    EXPECT_EQ(w->d.acmaturu, 0);
    EXPECT_FALSE(w->d.acildi);
    EXPECT_FALSE(tiles::kendiTasiVar(w->d));
    // The relayed tiles stay on the table's copy until the hall takes them off.
    EXPECT_TRUE(hucreDolu(w->Picture2, 9, 0));
    hall.send(QStringLiteral(":781 9 2 0 1 9 0 10 10 0 11"));
    ASSERT_TRUE(waitFor([&] { return w->d.serialani[0][9] == 0; }));
    EXPECT_FALSE(hucreDolu(w->Picture2, 9, 0));
    EXPECT_TRUE(hucreDolu(w->Picture2, 2, 5));
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(TableTest, ADominoHandPlayedToItsEnd)
{
    masa(12, QStringLiteral("Domino Keyfi,11,1,1,0,0,1,13,0,0,0"),
         QStringLiteral("@Ali Ben Veli Can"));
    hall.send(QStringLiteral("OAMER12 2"));
    ASSERT_TRUE(waitFor([&] { return tas(12) && tas(12)->isVisible(); }));
    Form20* w = tas(12);
    // 0-1, 3-4 and 5-6; seat 1 opens.
    const QString yeniEl = dagitim(12, {2, 20, 27}, QStringLiteral("0 0 0 0 0 0 0 1 0 0 0 1 0"));
    hall.send(yeniEl);
    hall.send(QStringLiteral(":783 12 "));
    ASSERT_TRUE(waitFor([&] { return w->d.iskarta[3] == 27; }));
    auto oyna = [&](int slot, int x) {
        mouseClick(w->Image1[size_t(slot)]);
        bas(w->Picture2, QPoint(x, 20));
    };
    // The hall's moves, each logged as it is handled.
    auto gelsin = [&](std::initializer_list<const char*> hamleler) {
        const int kayit = w->List1->count() + int(hamleler.size());
        for (const char* h : hamleler)
            hall.send(QString::fromLatin1(h));
        ASSERT_TRUE(waitFor([&] { return w->List1->count() == kayit; }));
    };
    // Where a domino of the line is drawn on the board, in twips.
    const QRect ortadaki = tiles::dominoYeri({28, 1, 3800, 280, false});

    gelsin({":779 12 1 2 28 30 0 6"});
    EXPECT_TRUE(w->Label3->isVisible());
    EXPECT_TRUE(dolu(w->Picture2, ortadaki));
    EXPECT_TRUE(w->List1->item(0)->text().endsWith(QStringLiteral(" : 1 2 28 30 0 6")));
    sent();

    // A domino fits: no pass. The 5-6 goes to the right end.
    w->Flatbutton2[16]->click();
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Elinizde oynyacak taş var"));
    oyna(3, 300);
    EXPECT_EQ(sent(), QStringList{":779 12 2 3 27 31 8 2"});
    EXPECT_EQ(w->Label5[8]->text(), QStringLiteral("Ceza: 8"));
    EXPECT_TRUE(w->Image1[3]->pixmap().isNull());
    EXPECT_FALSE(w->d.sirabende);

    // The user's own move comes back and is not laid twice; the others play and pass.
    gelsin({":779 12 2 3 27 31 8 6", ":779 12 3 4 22 29 0 6", ":779 12 4 1 26 32 0 6",
            ":779 12 1 2 0 0 0 5"});
    EXPECT_EQ(w->d.dominozinciri[31], 27);
    EXPECT_EQ(w->d.dominozinciri[32], 26);
    EXPECT_EQ(w->d.dominozinciri[33], 0);
    EXPECT_EQ(w->d.solucsayi, 3);
    for (QLabel* arka : w->Image8)
        EXPECT_EQ(arka->isVisible(), arka != w->Image8[6]); // six left, on the left
    EXPECT_FALSE(w->Image5[6]->isVisible());
    EXPECT_TRUE(w->Label3->isVisible());

    // The 3-4 on the 3 at the left end.
    oyna(2, 100);
    EXPECT_EQ(sent(), QStringList{":779 12 2 3 20 28 1 1"});
    EXPECT_EQ(w->d.solucsayi, 4);
    gelsin({":779 12 2 3 20 28 1 5", ":779 12 3 4 24 27 0 5", ":779 12 4 1 0 0 0 5",
            ":779 12 1 2 0 0 0 4"});

    // Fives at both ends: the 0-1 fits neither, so "Pas" passes.
    w->Flatbutton2[16]->click();
    EXPECT_EQ(sent(), QStringList{":779 12 2 3 0 0 1 1"});
    EXPECT_FALSE(w->d.sirabende);
    gelsin({":779 12 2 3 0 0 1 5", ":779 12 3 4 6 33 0 4", ":779 12 4 1 0 0 0 5",
            ":779 12 1 2 0 0 0 4"});

    // The last domino on the 0 at the right end empties the hand.
    oyna(1, 300);
    EXPECT_EQ(sent(), QStringList{":779 12 2 3 2 34 0 0"});
    EXPECT_EQ(w->Label5[8]->text(), QStringLiteral("Ceza: 0"));
    EXPECT_EQ(w->d.elimdekitaslar(), QString(" 0").repeated(40).mid(1));
    EXPECT_EQ(w->List1->count(), 13);

    // The next hand clears the board.
    hall.send(yeniEl);
    hall.send(QStringLiteral(":783 12 "));
    ASSERT_TRUE(waitFor([&] { return w->d.iskarta[1] == 2 && w->d.dominozinciri[30] == 0; }));
    ASSERT_TRUE(waitFor([&] { return !dolu(w->Picture2, ortadaki); }));
    EXPECT_EQ(w->List1->count(), 0);
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(TableTest, TheDominoMoveLogKeepsOneHandsMovesAtMost)
{
    masa(13, QStringLiteral("Domino Keyfi,11,1,1,0,0,1,13,0,0,0"),
         QStringLiteral("@Ali Ben Veli Can"));
    in(QStringLiteral("OAMER13 2"));
    Form20* w = tas(13);
    ASSERT_TRUE(w);
    // A hall that passes on and on and never deals again; the unread fifth field
    // numbers the moves.
    const int hamle = tiles::enCokDominoHamlesi + 50;
    for (int i = 1; i <= hamle; ++i)
        in(QStringLiteral(":779 13 3 4 0 0 %1 7").arg(i));
    ASSERT_EQ(w->List1->count(), tiles::enCokDominoHamlesi);
    EXPECT_TRUE(w->List1->item(0)->text().endsWith(
        QStringLiteral(" : 3 4 0 0 %1 7").arg(hamle - tiles::enCokDominoHamlesi + 1)));
    EXPECT_TRUE(w->List1->item(w->List1->count() - 1)
                    ->text()
                    .endsWith(QStringLiteral(" : 3 4 0 0 %1 7").arg(hamle)));
}

TEST_F(TableTest, TheBoardsAreDrawnAgainFromTheTablesState)
{
    // A 101 table: ":783" clears the pictures, and the tiles that lie there come back.
    masa(14, QStringLiteral("Yüzbir,11,1,1,0,0,1,8,0,0,0"), QStringLiteral("@Ali Ben Veli Can"));
    in(QStringLiteral("OAMER14 2"));
    Form20* w = tas(14);
    ASSERT_TRUE(w);
    in(QStringLiteral(":780 14 3 1 1 0 5 40 1 5 41 2 5 42"));
    in(QStringLiteral(":780 14 1 2 2 0 12 7 1 12 7"));
    EXPECT_TRUE(hucreDolu(w->Picture1, 1, 12));
    // The okeys' places and ":782" change nothing; ":784" is the pot's line.
    const auto seriler = w->d.serialani;
    in(QStringLiteral(":795 14 3 4 54"));
    in(QStringLiteral(":782 14 1 2"));
    in(QStringLiteral(":784 14 Pot : 400"));
    EXPECT_EQ(w->d.serialani, seriler);
    EXPECT_TRUE(hucreDolu(w->Picture2, 2, 5));
    EXPECT_EQ(w->Label14->text(), QStringLiteral("Pot : 400"));
    in(QStringLiteral(":783 14 "));
    EXPECT_TRUE(hucreDolu(w->Picture2, 2, 5));
    EXPECT_TRUE(hucreDolu(w->Picture1, 1, 12));
    // ":786" starts both areas again from its own tiles.
    in(QStringLiteral(":786 14 3 1 1 6 0 7"));
    EXPECT_FALSE(hucreDolu(w->Picture2, 2, 5));
    EXPECT_FALSE(hucreDolu(w->Picture1, 1, 12));
    EXPECT_EQ(w->d.ciftalani[12][1], 0);
    EXPECT_TRUE(hucreDolu(w->Picture2, 6, 0));

    // A domino table closed by the hall and joined again draws its line as it lies.
    masa(15, QStringLiteral("Domino,11,1,1,0,0,1,13,0,0,0"), QStringLiteral("@Ali Ben Veli Can"));
    in(QStringLiteral("OAMER15 2"));
    ASSERT_TRUE(tas(15));
    in(QStringLiteral(":783 15 30 28 29 27 31 22"));
    const QRect sol = tiles::dominoYeri({27, 2, 3080, 280, false});
    EXPECT_TRUE(dolu(tas(15)->Picture2, sol));
    in(QStringLiteral("ROOMCL 15"));
    ASSERT_TRUE(waitFor([&] { return !tas(15); }));
    in(QStringLiteral("OAMER15 2"));
    ASSERT_TRUE(tas(15));
    EXPECT_TRUE(dolu(tas(15)->Picture2, sol));
    EXPECT_TRUE(dolu(tas(15)->Picture2, tiles::dominoYeri({22, 2, 4160, 280, true})));
}
