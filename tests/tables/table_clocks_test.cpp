// A table's clocks end with the table: a card, a tile and a backgammon table left in
// the middle of the user's turn play and send nothing more when their clocks are
// driven on, and the delayed sends stop with their table; a late message that would
// answer at once builds no window for a table the user has left and sends nothing.
// The same flows at a table the user stays at still send what they send.
#include "app/interface_reset.h"
#include "backgammon/backgammon_panel.h"
#include "cards/card_window_fixture.h"
#include "tiles/tile_fixture.h"
#include "widgets/html_pane.h"

#include <QRadioButton>
#include <tuple>

using cardtest::c;
using cardtest::p;
using cardtest::stones;

namespace
{

const QString zamanAsimi = QStringLiteral("bilgisayar yerinize oynadı");

enum class Oyun { Kart, Tas, Tavla };

// The ways a user stops being seated at a table, and staying for the control.
enum class Ayrilis { Kalir, Kapanir, BaglantiGider, Sifirlanir, BaskaMasa, Izler };

const char* ad(Ayrilis a)
{
    switch (a) {
    case Ayrilis::Kalir:
        return "stays";
    case Ayrilis::Kapanir:
        return "closes the window and the server agrees";
    case Ayrilis::BaglantiGider:
        return "loses the link and connects again";
    case Ayrilis::Sifirlanir:
        return "has the interface reset";
    case Ayrilis::BaskaMasa:
        return "sits down at another table";
    case Ayrilis::Izler:
        return "only watches the table now";
    }
    return "";
}

} // namespace

class TableClocksTest : public CardWindowTest
{
protected:
    // The user seated at table t and in his turn with his move clock running.
    void ortasinda(Oyun oyun, int t)
    {
        switch (oyun) {
        case Oyun::Kart: {
            Form24* w = otur(t, 3, QStringLiteral("Ben Ali Veli Can"), 1);
            ASSERT_TRUE(w);
            // Seat 4 led the Maça queen: the user, seat 1, is to move.
            in(stones(t, {c("MA"), c("K3"), c("S9"), c("M5"), c("U7")}, {-1, -1, -1, c("MQ")}, 1, 3,
                      5, QStringLiteral("Ali"), c("MQ")));
            in(QStringLiteral("DEVAM %1 -").arg(t));
            w->Timer11_Timer();
            ASSERT_TRUE(w->Timer7->isActive());
            break;
        }
        case Oyun::Tas: {
            masa(t, QStringLiteral("Okey,7,1,1,0,0,1,9,1,0,0"), QStringLiteral("Ben Ali Veli Can"));
            in(QStringLiteral("OAMER%1 1").arg(t));
            Form20* w = tas(t);
            ASSERT_TRUE(w);
            w->Timer7->setInterval(3600 * 1000);
            in(tiletest::dagit(t, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, false, 2, 20, 0,
                               44));
            // Seat 4 threw; the user is next.
            in(QStringLiteral(":771 %1 4 1 17 43 30 2").arg(t));
            ASSERT_TRUE(w->Timer7->isActive());
            break;
        }
        case Oyun::Tavla: {
            masa(t, QStringLiteral("Tavla,5,1,1,0,0,1,12,0,0,0"), QStringLiteral("Ben @Ali - -"));
            in(QStringLiteral("GAMER%1 1").arg(t));
            ASSERT_TRUE(kart(t));
            backgammon::BackgammonPanel& p = tavla(t);
            p.Timer14.setInterval(3600 * 1000);
            p.Timer16.setInterval(3600 * 1000);
            in(QStringLiteral(":880 %1 1 2 1-12 5 1-18 5 1-20 3 1-6 5 2-8 3 2-13 2 2-24 5 2-1-2")
                   .arg(t));
            in(QStringLiteral(":883 %1 1 2 0 0 0 0 1 1").arg(t));
            // The user rolls: the animation runs to its end and the clock runs on.
            p.ARButton2_Click(1);
            for (int i = 0; i < 11; ++i)
                p.Timer16_Timer();
            ASSERT_EQ(p.zarlar, (backgammon::Zarlar{0, 2, 3, 0, 0}));
            ASSERT_TRUE(p.Timer14.isActive());
            break;
        }
        }
        sent();
    }

    void ayril(Ayrilis a, Oyun oyun, int t)
    {
        switch (a) {
        case Ayrilis::Kalir:
            break;
        case Ayrilis::Kapanir:
            oyun == Oyun::Tas ? tas(t)->close() : kart(t)->close();
            EXPECT_EQ(sent(), QStringList{QStringLiteral(":361 %1").arg(t)});
            in(QStringLiteral("ROOMCL %1").arg(t));
            break;
        case Ayrilis::BaglantiGider:
            hall.drop();
            ASSERT_TRUE(waitFor([&] { return !f->link().isConnected() && !kart(t) && !tas(t); }));
            f->cncserver(QStringLiteral("127.0.0.1"), hall.port(), 1);
            ASSERT_TRUE(hall.waitForClient());
            ASSERT_TRUE(waitFor([&] { return f->link().isConnected(); }));
            break;
        case Ayrilis::Sifirlanir:
            Module4::arayuzusifirla();
            break;
        case Ayrilis::BaskaMasa:
            in(QStringLiteral("GAMER300 1"));
            break;
        case Ayrilis::Izler:
            in(oyun == Oyun::Tas ? QStringLiteral("OATCH%1").arg(t)
                                 : QStringLiteral("WATCH%1").arg(t));
            break;
        }
    }

    // Whether any of the table's clocks that play for the user still runs.
    bool saatCalisiyor(Oyun oyun, int t)
    {
        switch (oyun) {
        case Oyun::Kart:
            return kart(t) && kart(t)->Timer7->isActive();
        case Oyun::Tas:
            return tas(t) && tas(t)->Timer7->isActive();
        case Oyun::Tavla:
            return tavla(t).Timer14.isActive() || tavla(t).Timer16.isActive();
        }
        return false;
    }

    // The table's clocks driven on to the end of the user's time. At the card and tile
    // tables the server's message that crossed the leave comes first, giving the turn
    // to the user again on the table's window: the tile window is built hidden when it
    // had gone, the card window, for which ":434" can answer, is not.
    void suresiDolsun(Oyun oyun, int t)
    {
        switch (oyun) {
        case Oyun::Kart: {
            in(QStringLiteral(":434 %1 4 1 %2").arg(t).arg(c("MQ")));
            Form24* w = kart(t);
            if (!w) break; // nothing left to tick
            w->Timer11_Timer();
            w->d.kalanhamlesuresi = 1;
            w->Timer7_Timer();
            break;
        }
        case Oyun::Tas: {
            in(QStringLiteral(":771 %1 4 1 17 43 30 2").arg(t));
            Form20* w = tas(t);
            ASSERT_TRUE(w);
            w->d.kalanhamlesuresi = 1;
            w->Timer7_Timer();
            break;
        }
        case Oyun::Tavla: {
            backgammon::BackgammonPanel& p = tavla(t);
            p.Timer16_Timer();
            p.kalansure = 1;
            p.Timer14_Timer();
            break;
        }
        }
    }

    bool notVar(int t)
    {
        for (MasaPenceresi* w :
             {static_cast<MasaPenceresi*>(kart(t)), static_cast<MasaPenceresi*>(tas(t))})
            if (w && w->chatweb->toPlainText().contains(zamanAsimi)) return true;
        return false;
    }

    // The board's panel lives in the table's state, beside its window.
    static backgammon::BackgammonPanel& tavla(int t)
    {
        return *Module1::kartmasalari().al(t).durum.tavla;
    }
};

TEST_F(TableClocksTest, ATableLeftMidTurnPlaysAndSendsNothingMore)
{
    const Ayrilis yollar[] = {Ayrilis::Kalir, Ayrilis::Kapanir, Ayrilis::BaglantiGider,
                              Ayrilis::BaskaMasa, Ayrilis::Izler};
    // The games, and what the clock sends first when it plays for a user who stayed.
    const std::tuple<Oyun, const char*, QString> oyunlar[] = {
        {Oyun::Kart, "Batak", QStringLiteral(":434 ")},
        {Oyun::Tas, "Okey", QStringLiteral(":772 ")},
        {Oyun::Tavla, "Tavla", QStringLiteral(":884 ")}};
    int t = 100;
    for (const auto& [oyun, oyunAdi, ilkGiden] : oyunlar) {
        for (const Ayrilis yol : yollar) {
            ++t;
            SCOPED_TRACE(::testing::Message()
                         << oyunAdi << ", table " << t << ": the user " << ad(yol));
            ortasinda(oyun, t);
            if (HasFatalFailure()) return;
            ayril(yol, oyun, t);
            if (HasFatalFailure()) return;
            const bool pencereGitti = yol == Ayrilis::Kapanir || yol == Ayrilis::BaglantiGider;
            EXPECT_EQ(kart(t) == nullptr && tas(t) == nullptr, pencereGitti);
            EXPECT_EQ(saatCalisiyor(oyun, t), yol == Ayrilis::Kalir);

            suresiDolsun(oyun, t);
            if (HasFatalFailure()) return;
            const QStringList giden = sent();
            if (yol == Ayrilis::Kalir) {
                ASSERT_FALSE(giden.isEmpty());
                EXPECT_TRUE(giden[0].startsWith(ilkGiden)) << giden.join(u'|').toStdString();
                EXPECT_TRUE(notVar(t));
                continue;
            }
            EXPECT_TRUE(giden.isEmpty()) << giden.join(u'|').toStdString();
            EXPECT_FALSE(notVar(t));
            EXPECT_FALSE(saatCalisiyor(oyun, t));
            // Neither the notice nor the crossing ":434" builds a card window for the
            // table the user left.
            if (oyun != Oyun::Tas && pencereGitti) {
                EXPECT_FALSE(kart(t));
            }
        }
    }
}

TEST_F(TableClocksTest, DelayedSendsStopWithTheirTable)
{
    // Each wait starts on a short interval and the user leaves before the event loop
    // turns again, so only the leave decides whether the wait still sends.
    constexpr int kisa = 20;
    struct Gecikmeli {
        const char* ad;
        int tur; // the table's game type
        std::function<void(int t)> baslat;
        QStringList anlik; // what goes out at once, before the wait
        QStringList giden; // what the wait sends at a table the user stays at
    };
    const Gecikmeli durumlar[] = {
        {"the answer to :451",
         3,
         [this](int t) { in(QStringLiteral(":451 %1 -").arg(t)); },
         {},
         {":452"}},
        {"START after Başlat",
         3,
         [this](int t) {
             kart(t)->Timer2->setInterval(kisa);
             kart(t)->Flatbutton1_Click(0);
         },
         {":450"},
         {"START"}},
        {"the card table's continue wait",
         3,
         [this](int t) {
             kart(t)->Timer4->setInterval(kisa);
             in(QStringLiteral(":412 %1").arg(t));
         },
         {},
         {":796"}},
        {"the go-on of a backgammon table",
         12,
         [this](int t) {
             kart(t)->Timer5->setInterval(kisa);
             in(QStringLiteral("DEVAM %1 -").arg(t));
         },
         {},
         {QStringLiteral(":436 %1 -")}},
        {"the bidding clock",
         4,
         [this](int t) {
             Form24* w = kart(t);
             in(stones(t, {1, 2, 3}, {-1, -1, -1, -1}, 1, 0, 1, QStringLiteral("-"), -1));
             in(QStringLiteral(":430 %1 0 -1 1 350").arg(t));
             ASSERT_TRUE(w->Timer12->isActive());
             w->Timer12->setInterval(kisa);
             w->d.kalanteklifsuresi = 1;
         },
         {},
         {":430 0"}},
        {"the tile table's start wait",
         9,
         [this](int t) {
             in(QStringLiteral(":410 %1").arg(t));
             tas(t)->Timer2->setInterval(kisa); // it started with its own ten seconds
         },
         {":450"},
         {":796"}},
        {"the tile table's continue wait, a bot pressing Devam",
         9,
         [this](int t) {
             tas(t)->Option2[1]->setChecked(true);
             tas(t)->Timer4->setInterval(kisa);
             in(QStringLiteral(":412 %1").arg(t));
         },
         {},
         {":796", "RESUME"}},
    };

    int t = 200;
    for (const Gecikmeli& g : durumlar) {
        for (const Ayrilis yol : {Ayrilis::Kalir, Ayrilis::Kapanir, Ayrilis::BaskaMasa}) {
            ++t;
            SCOPED_TRACE(::testing::Message()
                         << g.ad << ", table " << t << ": the user " << ad(yol));
            const bool tasMasasi = g.tur == 9;
            masa(t, QStringLiteral("Masa,11,1,1,0,0,1,%1,0,0,0").arg(g.tur),
                 QStringLiteral("Ben Ali Veli Can"));
            in((tasMasasi ? QStringLiteral("OAMER%1 1") : QStringLiteral("GAMER%1 1")).arg(t));
            ASSERT_TRUE(tasMasasi ? static_cast<QWidget*>(tas(t)) : kart(t));
            sent();
            const qsizetype vardi = hall.received().size();
            g.baslat(t);
            if (HasFatalFailure()) return;
            if (yol == Ayrilis::Kapanir) in(QStringLiteral("ROOMCL %1").arg(t));
            if (yol == Ayrilis::BaskaMasa) in(QStringLiteral("GAMER300 1"));
            QStringList beklenen = g.anlik;
            if (yol == Ayrilis::Kalir) {
                for (const QString& m : g.giden)
                    beklenen << (m.contains(u'%') ? m.arg(t) : m);
                waitFor([&] { return hall.received().mid(vardi).contains(beklenen.last()); });
            } else {
                spinFor(200); // a wait that still ran would have sent by now
            }
            EXPECT_EQ(sent(), beklenen);
        }
    }
}

TEST_F(TableClocksTest, ALateMessageForALeftTableBuildsNoWindowAndAnswersNothing)
{
    // The user at a card table of a game type, with "Bot" chosen or not.
    auto kartta = [this](int t, int tur, bool bot) {
        Form24* w = otur(t, tur, QStringLiteral("Ben Ali Veli Can"), 1);
        ASSERT_TRUE(w);
        if (!bot) return;
        Module1::state().botbayragi = true;
        w->Option2[1]->click();
    };
    // A hand dealt for bidding (phase 1: a hand runs, nothing is answered yet).
    auto dagitildi = [this, kartta](int t, int tur, std::initializer_list<int> el, bool bot) {
        kartta(t, tur, bot);
        in(stones(t, el, {-1, -1, -1, -1}, 1, 0, 1, QStringLiteral("-"), -1));
    };
    const QString kingBidi = QStringLiteral(":430 %1 4 -1 1 2 0 0 0 0 0 0 2 0 0 1 0");

    // Each message in a state where it answers at once, and its answer at a table the
    // user stays at.
    struct Gec {
        const char* ad;
        std::function<void(int t)> hazirla;
        std::function<QString(int t)> mesaj;
        QStringList giden;
        bool sinyal = false; // ":410".. ":413": for the table he sits at, whichever is named
    };
    auto metin = [](const char* kalip) {
        return [kalip](int t) { return QString::fromUtf8(kalip).arg(t); };
    };
    const Gec gecler[] = {
        {"a snapshot in trick play",
         [&](int t) { kartta(t, 3, false); },
         [](int t) {
             return stones(t, {c("MA"), c("K3")}, {-1, -1, -1, c("MQ")}, 1, 3, 5,
                           QStringLiteral("Ali"), c("MQ"));
         },
         {":45x 0"}},
        {"King(Kanlı)'s bid turn takes the first open contract",
         [&](int t) { dagitildi(t, 7, {c("K2")}, false); },
         [&](int t) { return kingBidi.arg(t); },
         {":437 2"}},
        {"King(Kanlı)'s closed contracts",
         [&](int t) {
             dagitildi(t, 7, {c("K2")}, false);
             in(kingBidi.arg(t));
         },
         metin(":442 %1 2 2 0 0 0 0 0 0 0 0 0 0"),
         {":437 3"}},
        {"the Pelvat trump in the scoring phase",
         [&](int t) {
             dagitildi(t, 1, {p("KJ"), p("MQ")}, false);
         },
         metin(":432 %1 2 Ben 360 1 4"),
         {":433 40 1 7{}"}},
        {"the Pelvat meld count",
         [&](int t) {
             dagitildi(t, 1, {p("KJ"), p("MQ")}, false);
         },
         metin(":439 %1 -"),
         {":433 40 1 7{}"}},
        {"the trump panel of a bot",
         [&](int t) { dagitildi(t, 3, {c("K2")}, true); },
         metin(":431 %1"),
         {":431 2"}},
        {"a bot's game going on, his trump to choose",
         [&](int t) {
             dagitildi(t, 3, {c("K2")}, true);
             in(stones(t, {c("K2")}, {-1, -1, -1, -1}, 1, 0, 2, QStringLiteral("-"), -1));
         },
         metin("DEVAM %1 -"),
         {":431 2"}},
        {"the partner asks for the hand",
         [&](int t) {
             masa(t, QStringLiteral("Batak,11,1,1,1,0,1,3,0,0,0"),
                  QStringLiteral("Ben Ali Veli Can"));
             in(QStringLiteral("GAMER%1 1").arg(t));
             in(stones(t, {c("K2"), c("U9")}, {-1, -1, -1, -1}, 1, 0, 1, QStringLiteral("-"), -1));
         },
         metin(":794 %1"),
         {QStringLiteral(":793 %1 %2").arg(c("K2")).arg(c("U9"))}},
        {"the tile table's start signal",
         [&](int t) {
             masa(t, QStringLiteral("Okey,7,1,1,0,0,1,9,1,0,0"),
                  QStringLiteral("Ben Ali Veli Can"));
             in(QStringLiteral("OAMER%1 1").arg(t));
             ASSERT_TRUE(tas(t));
         },
         metin(":410 %1"),
         {":450"},
         true},
        {"the card table's start signal to a bot",
         [&](int t) { kartta(t, 3, true); },
         metin(":410 %1"),
         {":450"},
         true},
    };

    int t = 400;
    for (const Gec& g : gecler) {
        for (const Ayrilis yol : {Ayrilis::Kalir, Ayrilis::Kapanir, Ayrilis::BaglantiGider,
                                  Ayrilis::Sifirlanir, Ayrilis::BaskaMasa}) {
            ++t;
            SCOPED_TRACE(::testing::Message()
                         << g.ad << ", table " << t << ": the user " << ad(yol));
            Module1::state().botbayragi = false;
            g.hazirla(t);
            if (HasFatalFailure()) return;
            sent();
            ayril(yol, tas(t) ? Oyun::Tas : Oyun::Kart, t);
            if (HasFatalFailure()) return;
            sent();
            Form24* kartPenceresi = kart(t);
            Form20* tasPenceresi = tas(t);

            in(g.mesaj(t));
            QStringList beklenen;
            if (yol == Ayrilis::Kalir)
                beklenen = g.giden;
            else if (g.sinyal && yol == Ayrilis::BaskaMasa)
                beklenen = {QStringLiteral(":000 300 %1").arg(t)}; // he sits at 300 now
            EXPECT_EQ(sent(), beklenen);
            // No window of the table is built again, nor one of the other kind.
            EXPECT_EQ(kart(t), kartPenceresi);
            EXPECT_EQ(tas(t), tasPenceresi);
        }
    }
}

TEST_F(TableClocksTest, TheTurnDisplayOfATableLeftForAnotherAnswersNothing)
{
    // A bot to choose the trump at a Batak table: the turn display's tick chooses it.
    for (const Ayrilis yol : {Ayrilis::Kalir, Ayrilis::BaskaMasa}) {
        const int t = yol == Ayrilis::Kalir ? 451 : 452;
        SCOPED_TRACE(ad(yol));
        Form24* w = otur(t, 3, QStringLiteral("Ben Ali Veli Can"), 1);
        ASSERT_TRUE(w);
        Module1::state().botbayragi = true;
        w->Option2[1]->click();
        in(stones(t, {c("K2")}, {-1, -1, -1, -1}, 1, 0, 1, QStringLiteral("-"), -1));
        in(stones(t, {c("K2")}, {-1, -1, -1, -1}, 1, 0, 2, QStringLiteral("-"), -1));
        ASSERT_TRUE(w->Timer11->isActive());
        sent();
        ayril(yol, Oyun::Kart, t);
        w->Timer11_Timer();
        EXPECT_EQ(sent(), yol == Ayrilis::Kalir ? QStringList{":431 2"} : QStringList{});
        EXPECT_FALSE(w->Timer11->isActive());
    }
}

TEST_F(TableClocksTest, ATableYetToJoinIsNotALeftOne)
{
    // A snapshot before the seat reply still reaches a hidden window and answers; once
    // the user has left, it does nothing until he joins the table again.
    masa(460, QStringLiteral("Keyifli,11,1,1,0,0,1,3,0,0,0"), QStringLiteral("Ben Ali Veli Can"));
    const QString snapshot =
        stones(460, {c("MA")}, {-1, -1, -1, c("MQ")}, 1, 3, 5, QStringLiteral("Ali"), c("MQ"));
    in(snapshot);
    ASSERT_TRUE(kart(460));
    EXPECT_FALSE(kart(460)->isVisible());
    EXPECT_EQ(sent(), QStringList{":45x 0"});
    in(QStringLiteral("GAMER460 1"));
    in(QStringLiteral("ROOMCL 460"));
    sent();
    in(snapshot);
    EXPECT_FALSE(kart(460));
    EXPECT_TRUE(sent().isEmpty());
    in(QStringLiteral("WATCH460"));
    in(snapshot);
    EXPECT_EQ(sent(), QStringList{":45x 0"});
}
