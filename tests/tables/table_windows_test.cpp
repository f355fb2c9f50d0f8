// The table windows' lives: created hidden by the first message, opened by the seat
// and watch replies, closed only by the server, reopened on the same object, and all
// closed when the link goes.
#include "table_fixture.h"

#include "widgets/html_pane.h"
#include "widgets/rotated_label.h"

#include <QLabel>
#include <QTreeWidget>

TEST_F(TableTest, MessagesBeforeTheSeatReplyReachAHiddenWindowThatTheReplyShows)
{
    masa(9, QStringLiteral("Masa,11,1,1,0,0,1,3,0,0,0"), QStringLiteral("@Ali Ben - -"));
    in(QStringLiteral("GAPUAN 9 1.El 10 20 30 40"));
    Form24* w = kart(9);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->ListView2->topLevelItemCount(), 1);
    // Codes without an action and bad numbers create nothing.
    for (const char* m : {":480 5 x", ":437 6 x", ":434 501 1", ":434 -1 1", ":434 7", "STONES"})
        in(QLatin1String(m));
    for (int t : {5, 6, 7})
        EXPECT_FALSE(Module1::kartmasalari().varsa(t)) << t;

    hall.send(QStringLiteral("GAMER9 2"));
    ASSERT_TRUE(waitFor([&] { return w->isVisible(); }));
    EXPECT_EQ(kart(9), w);
    EXPECT_EQ(w->ListView2->topLevelItemCount(), 1); // the hidden window's state stays
    EXPECT_EQ(w->Label7->text(), QStringLiteral("9"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("[Nick : Ben][Masano : 9]"));
    EXPECT_EQ(Module1::state().benimmasam, 9);
    EXPECT_TRUE(Module1::tableState().acik(9));
    EXPECT_FALSE(w->d.seyirci);
    EXPECT_EQ(w->d.benimkoltuk, 2);
    EXPECT_FALSE(w->oyuncu[0]->isVisible());
    EXPECT_EQ(w->oyuncu[0]->Caption(), QStringLiteral(" Ben "));
    EXPECT_EQ(w->oyuncu[3]->Caption(), QStringLiteral(" Ali "));
    EXPECT_EQ(w->oyuncu[1]->Caption(), QStringLiteral("   "));
    EXPECT_EQ(w->ListView2->headerItem()->text(1), QStringLiteral("Ben"));
    EXPECT_EQ(w->Label5[6]->text(), QStringLiteral("Batak"));
    // The welcome text, without its leading style character.
    EXPECT_TRUE(w->chatweb->toPlainText().contains(QStringLiteral("Masaya Hoş Geldiniz")));
    QStringList members;
    for (int i = 0; i < w->ListView1->topLevelItemCount(); ++i)
        members << w->ListView1->topLevelItem(i)->text(0);
    members.sort();
    EXPECT_EQ(members, (QStringList{"@Ali", "Ben"}));
}

TEST_F(TableTest, WatchingATileTableOverTheWire)
{
    masa(7, QStringLiteral("Okey,11,1,1,0,0,1,9,1,0,0"), QStringLiteral("@Ali Veli - Can"));
    Module1::state().benimmasam = 3;
    hall.send(QStringLiteral("OATCH7"));
    ASSERT_TRUE(waitFor([&] { return tas(7) && tas(7)->isVisible(); }));
    Form20* w = tas(7);
    EXPECT_TRUE(w->d.seyirci);
    EXPECT_EQ(w->d.benimkoltuk, 1);
    EXPECT_TRUE(w->oyuncu[0]->isVisible());
    EXPECT_EQ(w->oyuncu[0]->Caption(), QStringLiteral(" Ali "));
    EXPECT_EQ(Module1::state().benimmasam, 3); // watching keeps the own table
    EXPECT_TRUE(Module1::tableState().acik(7));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("[Okey][7][Ben]"));
    EXPECT_EQ(w->Label5[6]->text(), QStringLiteral("Okey Oyunu"));
    EXPECT_EQ(w->Label5[7]->text(), QStringLiteral("Renkli"));
    EXPECT_FALSE(Module1::kartmasalari().varsa(7));
}

TEST_F(TableTest, OnlyTheServerClosesAndTheObjectOutlivesTheWindow)
{
    masa(12, QStringLiteral("Masa,11,1,1,0,0,1,4,0,0,0"), QStringLiteral("Ben - - -"));
    in(QStringLiteral("GAMER12 1"));
    Form24* w = kart(12);
    ASSERT_TRUE(w && w->isVisible());
    w->d.koz = 3;
    w->d.gomukartlari = QStringLiteral("1 2 3");
    // The title bar's close asks the server and keeps everything.
    w->close();
    w->close();
    EXPECT_EQ(sent(), (QStringList{":361 12", ":361 12"}));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->d.koz, 3);
    EXPECT_EQ(w->d.gomukartlari, QStringLiteral("1 2 3"));

    hall.send(QStringLiteral("ROOMCL 12"));
    ASSERT_TRUE(waitFor([&] { return !kart(12); }));
    EXPECT_FALSE(Module1::tableState().acik(12));
    KartMasasiNesnesi* n = Module1::kartmasalari().varsa(12);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->durum.koz, 0);
    EXPECT_TRUE(n->durum.gomukartlari.isEmpty());
    EXPECT_TRUE(n->durum.kapatmaonayi);

    // The next seat reply builds the window again on the same object.
    in(QStringLiteral("GAMER12 1"));
    ASSERT_TRUE(kart(12));
    EXPECT_EQ(Module1::kartmasalari().varsa(12), n);
    EXPECT_FALSE(n->durum.kapatmaonayi);
    EXPECT_TRUE(kart(12)->isVisible());
}

TEST_F(TableTest, TwoRepliesListATableTwiceAndOneCloseRemovesBoth)
{
    in(QStringLiteral("GAMER7 1"));
    in(QStringLiteral("WATCH7"));
    const auto& open = Module1::tableState().acikmasalar;
    EXPECT_EQ(std::count(open.begin(), open.end(), 7), 2);
    EXPECT_TRUE(kart(7)->d.seyirci); // the watcher reply switched the same window
    in(QStringLiteral("ROOMCL 7"));
    EXPECT_FALSE(Module1::tableState().acik(7));
    EXPECT_FALSE(kart(7));
}

TEST_F(TableTest, LinkLossClosesEveryTableWindowTableZeroIncluded)
{
    masa(5, QStringLiteral("Okey,11,1,1,0,0,1,9,1,0,0"));
    in(QStringLiteral("GAMER0 1"));
    in(QStringLiteral("OAMER5 1"));
    in(QStringLiteral("WATCH44"));
    ASSERT_TRUE(kart(0) && tas(5) && kart(44));
    EXPECT_TRUE(Module1::tableState().acik(0));
    hall.drop();
    ASSERT_TRUE(waitFor([&] { return !kart(0) && !tas(5) && !kart(44); }));
    EXPECT_FALSE(Module1::tableState().acik(0));
    EXPECT_TRUE(hall.received().filter(QStringLiteral(":361")).isEmpty());
}

TEST_F(TableTest, ACloseWhileOfflineClosesThroughTheLocalAnswer)
{
    in(QStringLiteral("GAMER3 1"));
    f->cncserver(QString(), 0, 2); // our own close: the link is down, no event
    kart(3)->close();
    EXPECT_FALSE(kart(3));
}

TEST_F(TableTest, SeatRepliesWithBadNumbers)
{
    in(QStringLiteral("GAMER 12 3")); // a blank before the number: nothing opens
    EXPECT_FALSE(Module1::kartmasalari().varsa(12));
    in(QStringLiteral("GAMER600 1")); // out of range: no window, the own table moves
    EXPECT_FALSE(Module1::kartmasalari().varsa(600));
    EXPECT_EQ(Module1::state().benimmasam, 600);
    in(QStringLiteral("GAMER8 x")); // a seat that does not read: open but not seated
    ASSERT_TRUE(kart(8));
    EXPECT_TRUE(kart(8)->isVisible());
    in(QStringLiteral("OATCH 9")); // the whole reading skips the blank
    ASSERT_TRUE(kart(8));
    EXPECT_TRUE(Module1::tasmasalari().varsa(9));
}

TEST_F(TableTest, TheServersCloseFindsTheWindowWhateverTheTableNowPlays)
{
    // The lobby dropped the tile table's record before the close: the game type now
    // names the card window, but the open tile window closes, and its clock with it.
    masa(9, QStringLiteral("Okey,7,1,1,0,0,1,9,1,0,0"), QStringLiteral("Ben - - -"));
    in(QStringLiteral("OAMER9 1"));
    Form20* w = tas(9);
    ASSERT_TRUE(w);
    w->Timer7->start();
    lobby::tableRecords().masaayar(9, QString());
    in(QStringLiteral("ROOMCL 9"));
    EXPECT_FALSE(tas(9));
    EXPECT_FALSE(kart(9));
    EXPECT_FALSE(Module1::tableState().acik(9));
}
