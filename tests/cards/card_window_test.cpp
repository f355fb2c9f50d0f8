// The card-table window on the fake hall: the server's card messages reach the rules
// through the router, the window paints what they say, and the user's clicks, clocks
// and buttons send exactly what they should.
#include "cards/card_window_fixture.h"
#include "support/mouse_click.h"
#include "support/recording_player.h"
#include "widgets/flat_button.h"
#include "widgets/html_pane.h"
#include "widgets/rotated_label.h"

#include <QCheckBox>
#include <QRegularExpression>

using cardtest::boyali;
using cardtest::c;
using cardtest::stones;

TEST_F(CardWindowTest, ABatakTrickPlayedByClickingOverTheWire)
{
    Form24* w = otur(21, 3, QStringLiteral("Ben Ali Veli Can"), 1);
    ASSERT_TRUE(w);
    // Seat 4 led the Maça queen; the user, seat 1, holds the Maça five and ace.
    hall.send(stones(21, {c("MA"), c("K3"), c("S9"), c("M5"), c("U7")}, {-1, -1, -1, c("MQ")}, 1, 3,
                     5, QStringLiteral("Ali"), c("MQ")));
    ASSERT_TRUE(hall.expect(QStringLiteral(":45x 0")));
    ASSERT_TRUE(w->Timer11->isActive());
    // The server lets the resynchronised hand go on.
    hall.send(QStringLiteral("DEVAM 21 -"));
    ASSERT_TRUE(waitFor([&] { return w->d.oyundevam; }));
    w->Timer11_Timer();
    EXPECT_TRUE(w->Label3->isVisibleTo(w));
    EXPECT_TRUE(w->Image2[0]->isVisibleTo(w));
    EXPECT_TRUE(w->Timer7->isActive());
    // The hand in code order: K3, M5, MA, U7, S9 in slots 1..5, the others hidden.
    EXPECT_EQ(w->d.elkartlari[3], c("MA"));
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(w->Image1[size_t(i)]->isVisibleTo(w), i <= 5) << i;
    EXPECT_TRUE(w->Picture4->isVisibleTo(w));
    // The pointer marker follows the mouse over the hand: the slot's left edge + 8 px.
    EXPECT_FALSE(w->Image4->isVisibleTo(w));
    for (int i : {3, 1, 5}) {
        mouseMove(w->Image1[size_t(i)]);
        EXPECT_TRUE(w->Image4->isVisibleTo(w));
        EXPECT_EQ(w->Image4->x(), w->Image1[size_t(i)]->x() + 8) << i;
        EXPECT_EQ(w->Image4->y(), w->Image1[size_t(i)]->y() + w->Image1[size_t(i)]->height() + 1);
    }
    EXPECT_NE(w->Image1[1]->x(), w->Image1[5]->x());
    EXPECT_TRUE(sent().isEmpty()); // moving plays nothing
    // The led card lies at the left place.
    EXPECT_TRUE(boyali(w->Picture2, QRect(QPoint(2160, 2000) / 15, QSize(40, 30))));

    // An off-suit card and a Maça that does not beat the queen: notices, nothing sent.
    mouseClick(w->Image1[1]);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Elinizde Maça Var"));
    EXPECT_TRUE(w->Label1->isVisibleTo(w));
    mouseClick(w->Image1[2]);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Elinizde Daha Büyük Kart Var"));
    EXPECT_TRUE(sent().isEmpty());
    w->Timer1_Timer();
    EXPECT_FALSE(w->Label1->isVisibleTo(w));

    // The ace goes out; it stays in the hand until the server echoes it.
    mouseClick(w->Image1[3]);
    EXPECT_EQ(sent(), QStringList{QStringLiteral(":434 %1 3").arg(c("MA"))});
    EXPECT_TRUE(w->Image1[3]->isVisibleTo(w));
    EXPECT_FALSE(w->Timer7->isActive());
    mouseClick(w->Image1[4]); // a second click in the same turn
    EXPECT_TRUE(sent().isEmpty());

    hall.send(QStringLiteral(":434 21 1 2 %1").arg(c("MA")));
    hall.send(QStringLiteral(":443 21 3"));
    ASSERT_TRUE(waitFor([&] { return !w->Image1[3]->isVisibleTo(w); }));
    EXPECT_EQ(w->d.elkartlari[3], 0);
    EXPECT_TRUE(boyali(w->Picture2, QRect(QPoint(3700, 2470) / 15, QSize(50, 60))));
    w->Timer11_Timer();
    EXPECT_FALSE(w->Label3->isVisibleTo(w));
    EXPECT_EQ(w->oyuncu[1]->ForeColor(), 0xFFFFu); // seat 2, on the right, to move

    // The rest of the trick; seat 3's card ends it and the user takes it.
    hall.send(QStringLiteral(":434 21 2 3 %1").arg(c("M2")));
    hall.send(QStringLiteral(":433 21 3 %1 1 1").arg(c("M9")));
    ASSERT_TRUE(waitFor([&] { return w->Timer8->isActive(); }));
    EXPECT_FALSE(boyali(w->Picture4));
    w->Timer8_Timer();
    EXPECT_FALSE(w->Timer8->isActive());
    EXPECT_TRUE(boyali(w->Picture4, QRect(QPoint(400, 450) / 15, QSize(20, 28))));
    EXPECT_TRUE(boyali(w->Picture4, QRect(QPoint(100, 250) / 15, QSize(20, 28))));
    EXPECT_FALSE(boyali(w->Picture2));
    EXPECT_EQ(w->Label9[1]->text(), QStringLiteral("1 Aldı"));
    EXPECT_TRUE(w->Label3->isVisibleTo(w)); // the taker leads
    EXPECT_TRUE(w->Timer7->isActive());
}

TEST_F(CardWindowTest, SnapshotsOfAWatcherAThreeSeatTableAndBadBodies)
{
    // A watcher sees backs at the other places but no hand of his own.
    masa(22, QStringLiteral("Keyifli,11,1,1,0,0,1,3,0,0,0"), QStringLiteral("Ali Veli Can Cem"));
    in(QStringLiteral("WATCH22"));
    Form24* w = kart(22);
    ASSERT_TRUE(w);
    in(stones(22, {1, 2, 3}, {-1, -1, -1, -1}, 2, 1, 5, QStringLiteral("Ali"), -1));
    for (int i = 1; i <= 30; ++i)
        EXPECT_FALSE(w->Image1[size_t(i)]->isVisibleTo(w));
    EXPECT_TRUE(w->Image8[13]->isVisibleTo(w));
    w->Timer11_Timer();
    EXPECT_FALSE(w->Label3->isVisibleTo(w));
    EXPECT_TRUE(w->Image2[1]->isVisibleTo(w)); // seat 2 is to the watcher's right
    EXPECT_FALSE(w->Timer7->isActive());
    EXPECT_EQ(sent(), QStringList{":45x 0"}); // a watcher acknowledges too

    // Pelvat(Gömmeli) from seat 2: the empty seat 4's place, the top, shows no backs.
    Form24* p = otur(23, 4, QStringLiteral("Ali Ben Veli -"), 2);
    ASSERT_TRUE(p);
    in(stones(23, {5, 5, 12, 1}, {-1, -1, -1, -1}, 1, 0, 1, QStringLiteral("-"), -1));
    EXPECT_FALSE(p->Image8[1]->isVisibleTo(p));
    EXPECT_TRUE(p->Image6[1]->isVisibleTo(p));
    EXPECT_TRUE(p->Label6[7]->isVisibleTo(p)); // the bidding panel's clock
    EXPECT_EQ(sent(), QStringList{});          // phase 1 sends nothing back
    EXPECT_EQ((std::vector<int>{p->d.elkartlari[1], p->d.elkartlari[2], p->d.elkartlari[3],
                                p->d.elkartlari[4]}),
              (std::vector<int>{1, 5, 5, 12}));
    EXPECT_EQ(p->Image1[2]->y(), 440);

    // Short and malformed bodies end where they fail and leave the window usable.
    for (const QString& bozuk :
         {QStringLiteral("STONES 23 1 2 3"), QStringLiteral("STONES 23"),
          stones(23, {7}, {-1, -1, -1, -1}, 1, 0, 5, QStringLiteral("-"), 0)
              .replace(QRegularExpression(QStringLiteral(" 0$")), QStringLiteral(" x"))}) {
        in(bozuk);
        EXPECT_TRUE(sent().isEmpty()) << bozuk.toStdString();
    }
    in(stones(23, {7}, {-1, -1, -1, -1}, 1, 0, 5, QStringLiteral("-"), -1));
    EXPECT_EQ(sent(), QStringList{":45x 0"});
    EXPECT_EQ(p->d.elkartlari[1], 7);
}

TEST_F(CardWindowTest, TheMoveClockCountsDownAndPlaysForTheUser)
{
    Form24* w = otur(24, 3, QStringLiteral("Ben Ali Veli Can"), 1);
    ASSERT_TRUE(w);
    in(stones(24, {c("K2"), c("K5"), c("MA")}, {-1, -1, -1, -1}, 1, 0, 5, QStringLiteral("Ali"),
              -1));
    in(QStringLiteral("DEVAM 24 -"));
    sent();
    w->Timer11_Timer();
    ASSERT_TRUE(w->Timer7->isActive());
    w->Timer7_Timer();
    EXPECT_EQ(w->Label6[7]->text(), QStringLiteral("00:19"));
    for (int i = 0; i < 18; ++i)
        w->Timer7_Timer();
    EXPECT_EQ(w->Label6[7]->text(), QStringLiteral("00:01"));
    EXPECT_TRUE(sent().isEmpty());
    w->Timer7_Timer();
    EXPECT_EQ(w->Label6[7]->text(), QStringLiteral("00:00"));
    EXPECT_EQ(sent(), QStringList{QStringLiteral(":434 %1 1").arg(c("K2"))});
    EXPECT_FALSE(w->Timer7->isActive());
    EXPECT_EQ(w->d.otohamlesayisi, 1);
    const QString not_ = QStringLiteral("bilgisayar yerinize oynadı");
    EXPECT_EQ(w->chatweb->toPlainText().count(not_), 1);

    // A time-out after the card went out sends nothing and says nothing.
    w->Timer7->start();
    w->d.kalanhamlesuresi = 1;
    w->Timer7_Timer();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(w->chatweb->toPlainText().count(not_), 1);
    EXPECT_EQ(w->d.otohamlesayisi, 1);

    // "Oto Oyna" and "Bot" set the clock's lengths.
    w->Check4->click();
    EXPECT_EQ(w->d.hamlesuresi, 5);
    EXPECT_EQ(w->d.otohamlesayisi, 3);
    w->Check4->click();
    EXPECT_EQ(w->d.otohamlesayisi, 0);
    w->Option2[1]->click();
    EXPECT_EQ(w->d.hamlesuresi, 1);
    EXPECT_EQ(w->d.teklifsuresi, 3);
    w->Option2[0]->click();
    EXPECT_EQ(w->d.hamlesuresi, 20);
}

TEST_F(CardWindowTest, TheButtonColumnForAPlayerAndAWatcher)
{
    Form24* w = otur(25, 3, QStringLiteral("@Ben Ali Veli Can"), 1);
    ASSERT_TRUE(w);
    sent();
    struct Satir {
        int index;
        QStringList oyuncu; // what a player's press sends
    };
    const Satir satirlar[] = {
        {0, {":450"}}, {1, {"RESUME"}}, {7, {":790 25"}}, {8, {":794 25"}}, {2, {}}, {10, {}},
    };
    for (const Satir& s : satirlar) {
        w->Flatbutton1_Click(s.index);
        EXPECT_EQ(sent(), s.oyuncu) << s.index;
    }
    EXPECT_FALSE(w->Flatbutton1[0]->isEnabled());
    EXPECT_FALSE(w->Flatbutton1[1]->isEnabled());
    EXPECT_FALSE(w->Flatbutton1[7]->isEnabled());
    EXPECT_TRUE(w->Timer2->isActive());
    w->Timer2_Timer();
    EXPECT_EQ(sent(), QStringList{"START"});
    EXPECT_FALSE(w->Timer2->isActive());

    // The meeting mode twice gives the normal layout back.
    EXPECT_EQ(w->Picture3->geometry(), QRect(96, 88, 489, 577)); // after the press above
    w->Flatbutton1_Click(10);
    EXPECT_EQ(w->Picture3->geometry(), QRect(96, 520, 489, 145));
    EXPECT_EQ(w->chatweb->height(), 121);
    EXPECT_EQ(w->Text2->y(), 120);

    // "Mola" on the user's turn: both clocks get 180 seconds, once per load.
    w->d.oyundevam = true;
    w->d.sirabende = true;
    w->Flatbutton1_Click(3);
    EXPECT_EQ(sent(), QStringList{"MOLA"});
    EXPECT_EQ(w->d.kalanhamlesuresi, 180);
    EXPECT_EQ(w->tavlaPaneli().kalansure, 180);
    w->Flatbutton1_Click(3);
    EXPECT_TRUE(sent().isEmpty());

    // A watcher's presses of the player's buttons do nothing.
    masa(26, QStringLiteral("Keyifli,11,1,1,0,0,1,3,0,0,0"), QStringLiteral("Ali Veli Can Cem"));
    in(QStringLiteral("WATCH26"));
    Form24* z = kart(26);
    ASSERT_TRUE(z);
    for (int i : {0, 1, 2, 3, 7, 8, 10})
        z->Flatbutton1_Click(i);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(z->Flatbutton1[0]->isEnabled());
    EXPECT_EQ(z->Picture3->y(), 520);
    z->Flatbutton1_Click(5);
    EXPECT_TRUE(z->puanCercevesi->isVisible());
}

TEST_F(CardWindowTest, StartAndContinueSignalsWithAndWithoutTheBot)
{
    Form24* w = otur(27, 3, QStringLiteral("Ben Ali Veli Can"), 1);
    ASSERT_TRUE(w);
    sent();
    // ":411" within ten seconds of "Başlat": "START" never goes.
    in(QStringLiteral(":410 27"));
    EXPECT_TRUE(w->Flatbutton1[0]->isEnabled());
    w->Flatbutton1[0]->click();
    EXPECT_EQ(sent(), QStringList{":450"});
    in(QStringLiteral(":411 27"));
    EXPECT_FALSE(w->Timer2->isActive());
    EXPECT_FALSE(w->Flatbutton1[0]->isEnabled());

    // ":412": ten seconds later "Devam" and ":796"; ":413" cancels a pending wait.
    in(QStringLiteral(":412 27"));
    ASSERT_TRUE(w->Timer4->isActive());
    w->Timer4_Timer();
    EXPECT_EQ(sent(), QStringList{":796"});
    EXPECT_TRUE(w->Flatbutton1[1]->isEnabled());
    in(QStringLiteral(":412 27"));
    in(QStringLiteral(":413 27"));
    EXPECT_FALSE(w->Timer4->isActive());
    EXPECT_FALSE(w->Flatbutton1[1]->isEnabled());

    // With "Bot" the window presses both buttons itself.
    Module1::state().botbayragi = true;
    w->Option2[1]->click();
    in(QStringLiteral(":410 27"));
    EXPECT_EQ(sent(), QStringList{":450"});
    EXPECT_FALSE(w->Flatbutton1[0]->isEnabled());
    w->Timer2_Timer();
    in(QStringLiteral(":412 27"));
    w->Timer4_Timer();
    EXPECT_EQ(sent(), (QStringList{"START", ":796", "RESUME"}));
    EXPECT_FALSE(w->Flatbutton1[1]->isEnabled());

    // Stop and resume: the turn, its banner and the clock follow.
    in(stones(27, {c("K2")}, {-1, -1, -1, -1}, 1, 0, 5, QStringLiteral("Ali"), -1));
    w->Timer11_Timer();
    in(QStringLiteral("STPGAME 27 -"));
    EXPECT_FALSE(w->Label3->isVisibleTo(w));
    EXPECT_FALSE(w->Timer7->isActive());
    in(QStringLiteral("DEVAM 27 -"));
    EXPECT_TRUE(w->Label3->isVisibleTo(w));
    EXPECT_TRUE(w->Timer7->isActive());
    EXPECT_EQ(w->d.kalanhamlesuresi, 1); // "Bot"'s turn time
}

TEST_F(CardWindowTest, PlayedCardsSoundUnlessMutedAndFaceUpCardsShowSorted)
{
    RecordingPlayer* ses = RecordingPlayer::install(*f);
    Form24* w = otur(28, 6, QStringLiteral("Ben Ali Veli Can"), 1);
    ASSERT_TRUE(w);

    struct Kart {
        int kart;
        bool sessiz;
        int sesler; // sounds played
        bool boyandi;
    };
    for (const Kart& k : {Kart{0, false, 0, false}, Kart{-1, false, 0, false},
                          Kart{c("UQ"), true, 0, true}, Kart{c("UK"), false, 1, true}}) {
        w->Picture2->Cls();
        w->d.yerdekikartlar.fill(-1);
        ses->clear();
        w->Check1->setChecked(k.sessiz);
        in(QStringLiteral(":434 28 3 4 %1").arg(k.kart)); // seat 3 sits at the top
        EXPECT_EQ(ses->heard().size(), k.sesler) << k.kart;
        if (k.sesler) {
            EXPECT_EQ(ses->heard()[0], f->sestablosu.entry(101));
        }
        EXPECT_EQ(boyali(w->Picture2, QRect(QPoint(3700, 910) / 15, QSize(53, 72))), k.boyandi)
            << k.kart;
    }

    // Seat 2's cards face up on the right, in code order; the own seat's never.
    in(QStringLiteral(":445 28 2 40-3-52-14-1-27-2-26-13-39-15-28-41"));
    const int sirali[13] = {1, 2, 3, 13, 14, 15, 26, 27, 28, 39, 40, 41, 52};
    for (int j = 1; j <= 13; ++j) {
        EXPECT_EQ(w->d.eslikartlari[size_t(j)], sirali[j - 1]) << j;
        EXPECT_TRUE(w->Image6[size_t(j)]->isVisibleTo(w));
        EXPECT_EQ(w->Image6[size_t(j)]->x(), 576);
    }
    in(QStringLiteral(":446 28 2 27"));
    EXPECT_FALSE(w->Image6[8]->isVisibleTo(w));
    in(QStringLiteral(":446 28 2 50")); // not on display
    EXPECT_TRUE(w->Image6[9]->isVisibleTo(w));
    in(QStringLiteral(":445 28 1 5-6"));
    EXPECT_EQ(w->d.eslikartlari[1], 1);
}

TEST_F(CardWindowTest, BadBodiesOfEveryCardMessageLeaveTheWindowUsable)
{
    Form24* w = otur(29, 5, QStringLiteral("Ben Ali Veli -"), 1);
    ASSERT_TRUE(w);
    const QStringList anahtarlar = {"STONES", ":430", ":432", ":433", ":434", ":435",
                                    ":436",   ":438", ":439", ":441", ":442", ":443",
                                    ":444",   ":445", ":446", ":456", ":481"};
    const QStringList govdeler = {"",
                                  "x",
                                  "-7",
                                  "0 0 0 0 0",
                                  "99999 99999 99999 99999 99999",
                                  "-32768 70000 5 -1 x y z",
                                  "1 2 3{}{}{}" + QString(QChar(0xFF)).repeated(9),
                                  QStringLiteral("7 ").repeated(80)};
    for (const QString& a : anahtarlar)
        for (const QString& g : govdeler)
            in(a + QStringLiteral(" 29 ") + g);
    for (auto tick : {&Form24::Timer7_Timer, &Form24::Timer8_Timer, &Form24::Timer11_Timer,
                      &Form24::Timer12_Timer, &Form24::Timer5_Timer})
        (w->*tick)();
    sent();

    // A fresh deal still plays.
    in(stones(29, {c("K2"), c("M3")}, {-1, -1, -1, -1}, 1, 0, 5, QStringLiteral("Ali"), -1));
    in(QStringLiteral("DEVAM 29 -"));
    EXPECT_EQ(sent(), QStringList{":45x 0"});
    mouseClick(w->Image1[2]);
    EXPECT_EQ(sent(), QStringList{QStringLiteral(":434 %1 2").arg(c("M3"))});
}

TEST_F(CardWindowTest, ThePanelsStandOnTheTableCentreAndLeaveTheClockInSight)
{
    Form24* w = otur(30, 6, QStringLiteral("Ben Ali Veli Can"), 1);
    ASSERT_TRUE(w);
    // Places inside the table centre, in twips.
    for (QFrame* panel : {w->Frame1[0], w->Frame1[1], w->Frame1[3]})
        EXPECT_EQ(panel->geometry(), QRect(1920 / 15, 1440 / 15, 4335 / 15, 2055 / 15))
            << panel->objectName().toStdString();
    EXPECT_EQ(w->Frame4->pos(), QPoint(3000 / 15, 720 / 15));
    EXPECT_EQ(w->Picture4->geometry(), QRect(6720 / 15, 120 / 15, 1095 / 15, 880 / 15));
    for (QWidget* x : {static_cast<QWidget*>(w->Frame1[0]), static_cast<QWidget*>(w->Frame4),
                       static_cast<QWidget*>(w->Label6[7])}) {
        EXPECT_EQ(x->parentWidget(), w->Picture2);
        EXPECT_TRUE(w->Picture2->rect().contains(x->geometry())) << x->objectName().toStdString();
    }
    // The bidding clock runs while a bid or contract panel is open.
    for (QWidget* panel : {w->Frame1[0], w->Frame1[1], w->Frame1[3], w->Frame4})
        EXPECT_FALSE(panel->geometry().intersects(w->Label6[7]->geometry()))
            << panel->objectName().toStdString();
}
