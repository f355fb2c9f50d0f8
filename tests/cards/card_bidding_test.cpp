// Bids, the bidding clock, the trump choice and the result of the auction.
#include "card_fixture.h"
#include "cards/bidding.h"
#include "cards/trick_play.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace cards;
using namespace cardtest;

namespace
{

// A Pelvat window whose user bids next after ":430 <govde>".
Masa sirasiGelen(int oyunturu, QStringView govde)
{
    // Makes a table of the given game type in the bidding phase and applies the ":430" body to it,
    // collecting the events in t.o.
    Masa t(oyunturu);
    t.m.asama = Teklif;
    teklifkontrol(t.m, t.b, govde, t.o);
    return t;
}

TEST(PointsBid, ChecksInOrderAndTheMessageSent)
{
    // One typed text, the result, the message sent, the Label4 line and the message box text;
    // nullptr means none.
    struct Durum {
        const char16_t* kutu;
        TeklifSonucu sonuc;
        const char* mesaj;  // sent
        const char* satir;  // Label4(0)
        const char* kutuya; // message box
    };
    // The checks run in order: multiple of 10, least allowed bid, the 7000 cap in a message box,
    // then confirmation above 1000; so "345" and "355.5" fail the multiple check, while "", "abc"
    // and "340" fail the minimum.
    const Durum durumlar[] = {
        {u"350", TeklifSonucu::Gonderildi, ":430 350", nullptr, nullptr},
        {u"345", TeklifSonucu::Reddedildi, nullptr, "Teklifleriniz 10 un Katı Olmalıdır", nullptr},
        {u"340", TeklifSonucu::Reddedildi, nullptr, "En Az 350 Puan Teklif Verebilirsiniz",
         nullptr},
        {u"", TeklifSonucu::Reddedildi, nullptr, "En Az 350 Puan Teklif Verebilirsiniz", nullptr},
        {u"abc", TeklifSonucu::Reddedildi, nullptr, "En Az 350 Puan Teklif Verebilirsiniz",
         nullptr},
        {u"355.5", TeklifSonucu::Reddedildi, nullptr, "Teklifleriniz 10 un Katı Olmalıdır",
         nullptr},
        {u"7010", TeklifSonucu::Reddedildi, nullptr, nullptr, "En Fazla 7000 Yazabilirisiniz"},
        {u"1010", TeklifSonucu::OnayGerekli, nullptr, nullptr, nullptr},
        {u"1000", TeklifSonucu::Gonderildi, ":430 1000", nullptr, nullptr},
    };
    for (const Durum& d : durumlar) {
        // After this body the highest bid is 340, so 350 is the least allowed, and the user's seat
        // 1 is next.
        Masa t = sirasiGelen(1, u"4 -1 1 350");
        EXPECT_EQ(t.m.enyuksekteklif, 340);
        // The entry box is prefilled with the least allowed bid.
        EXPECT_EQ(t.yazi(Kontrol::Text1, 0), QStringLiteral("350"));
        EXPECT_EQ(t.gorunur(Kontrol::Frame1, 0), true);
        EXPECT_TRUE(t.m.saatler.Timer12);
        t.o.clear();
        const QString kutu = QString::fromUtf16(d.kutu);
        // Index 0 is the bid button, which reads the typed text.
        EXPECT_EQ(Command4_Click(t.m, t.b, 0, t.o, kutu), d.sonuc) << kutu.toStdString();
        EXPECT_EQ(t.gonderilen(), d.mesaj ? QStringList{QString::fromUtf8(d.mesaj)} : QStringList())
            << kutu.toStdString();
        EXPECT_EQ(t.yazi(Kontrol::Label4, 0), d.satir ? QString::fromUtf8(d.satir) : QString());
        const auto kutular = t.olaylar(Olay::Tur::MesajKutusu);
        EXPECT_EQ(kutular.empty() ? QString() : kutular[0].metin,
                  d.kutuya ? QString::fromUtf8(d.kutuya) : QString());
        // A sent bid closes the panel and stops the clock; a refused one keeps both.
        EXPECT_EQ(t.m.saatler.Timer12, d.sonuc != TeklifSonucu::Gonderildi) << kutu.toStdString();
    }

    // Above 1000 the bid goes out once the user confirms.
    Masa t = sirasiGelen(4, u"2 -1 1 350");
    // Above 1000 the first click only asks and sends nothing.
    ASSERT_EQ(Command4_Click(t.m, t.b, 0, t.o, u"1010"), TeklifSonucu::OnayGerekli);
    // The repeated click with confirmation sends the bid and hides the panel and Label3.
    EXPECT_EQ(Command4_Click(t.m, t.b, 0, t.o, u"1010", true), TeklifSonucu::Gonderildi);
    EXPECT_EQ(t.gonderilen(), QStringList{QStringLiteral(":430 1010")});
    EXPECT_EQ(t.gorunur(Kontrol::Frame1, 0), false);
    EXPECT_EQ(t.gorunur(Kontrol::Label3), false);
}

TEST(PointsBid, AfterABidOnlyHigherBidsAndThePass)
{
    Masa t = sirasiGelen(1, u"2 400 1 350"); // seat 2 said 400, the user is next
    EXPECT_EQ(t.m.enyuksekteklif, 400);
    EXPECT_EQ(t.yazi(Kontrol::Label6, 2), QStringLiteral("400 Dedi"));
    EXPECT_EQ(t.gorunur(Kontrol::Label6, 2), true);
    EXPECT_EQ(t.m.siradakikoltuk, 1);
    t.o.clear();
    // The least allowed is now the highest plus 10: 410.
    Command4_Click(t.m, t.b, 0, t.o, u"400");
    EXPECT_EQ(t.yazi(Kontrol::Label4, 0), QStringLiteral("En Az 410 Puan Teklif Verebilirsiniz"));
    // Index 1 passes, sending 0 whatever the box holds.
    EXPECT_EQ(Command4_Click(t.m, t.b, 1, t.o), TeklifSonucu::Gonderildi);
    EXPECT_EQ(t.gonderilen(), QStringList{QStringLiteral(":430 0")});

    // A pass shows "Pas Dedi"; bid -1 shows nothing but still moves the turn.
    Masa u = sirasiGelen(1, u"3 0 4 350");
    EXPECT_EQ(u.yazi(Kontrol::Label6, 3), QStringLiteral("Pas Dedi"));
    // nullopt: Frame1 was never written, so no panel opens when seat 4 is next.
    EXPECT_EQ(u.gorunur(Kontrol::Frame1, 0), std::nullopt);
    Masa v = sirasiGelen(1, u"3 -1 1 350");
    // Only the entry box is written: bid -1 leaves every label alone.
    EXPECT_TRUE(v.olaylar(Olay::Tur::Yaz).size() == 1); // only the entry box
    EXPECT_EQ(v.gorunur(Kontrol::Frame1, 0), true);

    // Nothing works while no hand runs.
    t.m.oyundevam = false;
    t.o.clear();
    // With no hand running both buttons return Yok and record no event.
    EXPECT_EQ(Command4_Click(t.m, t.b, 0, t.o, u"500"), TeklifSonucu::Yok);
    EXPECT_EQ(Command4_Click(t.m, t.b, 1, t.o), TeklifSonucu::Yok);
    EXPECT_TRUE(t.o.empty());
}

TEST(PointsBid, FixedBidsAndWatchers)
{
    // "Pelvat(300-200)": the label is written, never shown, no panel opens.
    Masa t = sirasiGelen(2, u"2 300 1 350");
    // Game type 2 writes the label but never sets its visibility, and opens no panel or clock.
    EXPECT_EQ(t.yazi(Kontrol::Label6, 2), QStringLiteral("300 Dedi"));
    EXPECT_EQ(t.gorunur(Kontrol::Label6, 2), std::nullopt);
    EXPECT_EQ(t.gorunur(Kontrol::Frame1, 0), std::nullopt);
    EXPECT_FALSE(t.m.saatler.Timer12);

    Masa w(1);
    // A watcher gets no panel and no clock even when its seat is next.
    w.m.seyirci = true;
    teklifkontrol(w.m, w.b, u"4 -1 1 350", w.o);
    EXPECT_EQ(w.gorunur(Kontrol::Frame1, 0), std::nullopt);
    EXPECT_FALSE(w.m.saatler.Timer12);

    // Seats off the table write no label.
    Masa x(1);
    // Seats 9 and 0 write no label, though the next seat is still taken from the body.
    teklifkontrol(x.m, x.b, u"9 500 2 350", x.o);
    teklifkontrol(x.m, x.b, u"0 500 2 350", x.o);
    EXPECT_EQ(x.yazi(Kontrol::Label6, 0), QString());
    EXPECT_EQ(x.m.siradakikoltuk, 2);
}

TEST(BatakBid, ButtonsAgainstTheHighestBid)
{
    Masa t(3);
    t.m.asama = Teklif;
    teklifkontrol(t.m, t.b, u"4 -1 1 4", t.o);
    EXPECT_EQ(t.m.enyuksekteklif, -6);
    EXPECT_EQ(t.gorunur(Kontrol::Frame1, 3), true);
    // Buttons 3 to 12 send their index plus one, 4 to 13; button 13 sends 0, the pass.
    for (int i = 3; i <= 13; ++i) {
        Olaylar o;
        Command1_Click(t.m, i, o);
        EXPECT_EQ(o.gonderilenler(), QStringList{i == 13 ? QStringLiteral(":430 0")
                                                         : QStringLiteral(":430 %1").arg(i + 1)});
    }
    teklifkontrol(t.m, t.b, u"2 7 1 4", t.o);
    EXPECT_EQ(t.m.enyuksekteklif, 7);
    // Buttons 3 to 6 stand for 4 to 7, not above the highest, so each only shows "En Az 8".
    for (int i = 3; i <= 6; ++i) {
        Olaylar o;
        Command1_Click(t.m, i, o);
        EXPECT_TRUE(o.gonderilenler().isEmpty());
        ASSERT_EQ(o.size(), 1u);
        EXPECT_EQ(o[0].metin, QStringLiteral("En Az 8 Diyebilirsiniz"));
    }
    Olaylar o;
    Command1_Click(t.m, 7, o);
    EXPECT_EQ(o.gonderilenler(), QStringList{QStringLiteral(":430 8")});
    // Indexes 2, 14 and -1 send nothing.
    for (int i : {2, 14, -1})
        Command1_Click(t.m, i, o);
    t.m.oyundevam = false;
    // Once the hand stops even the pass sends nothing: only the bid 8 was sent.
    Command1_Click(t.m, 13, o);
    EXPECT_EQ(o.gonderilenler().size(), 1);
}

TEST(BiddingClock, TicksAndTheAnswerAtZero)
{
    // Game type, the King contract buttons left open, and what the clock sends at zero.
    struct Durum {
        int oyunturu;
        std::vector<int> acik; // open King contracts
        QStringList mesaj;
    };
    const Durum durumlar[] = {
        {3, {}, {QStringLiteral(":430 0")}},
        {5, {}, {QStringLiteral(":430 0")}},
        {1, {}, {QStringLiteral(":430 0")}},
        {4, {}, {QStringLiteral(":430 0")}},
        {6, {0, 2}, {QStringLiteral(":437 1")}},
        {7, {4}, {QStringLiteral(":437 5")}},
        {6, {}, {}},
    };
    for (const Durum& d : durumlar) {
        Masa t(d.oyunturu);
        t.m.asama = Teklif;
        t.m.saatler.Timer12 = true;
        // All are closed first, so only the listed ones are open.
        t.m.kingdugmeleri.fill(false);
        for (int i : d.acik)
            t.m.kingdugmeleri[size_t(i)] = true;
        QStringList yazilar;
        int tik = 0;
        // The 100-tick cap ends the loop if the clock never stops.
        while (t.m.saatler.Timer12 && tik < 100) {
            Timer12_Timer(t.m, t.b, t.o);
            ++tik;
            // The first two labels are kept: the clock starts at 59 and shows the time after
            // subtracting.
            if (tik <= 2) yazilar << t.yazi(Kontrol::Label6, 7);
        }
        // The clock stops at zero on the 59th tick.
        EXPECT_EQ(tik, 59) << d.oyunturu;
        EXPECT_EQ(yazilar, (QStringList{QStringLiteral("00:58"), QStringLiteral("00:57")}));
        EXPECT_EQ(t.yazi(Kontrol::Label6, 7), QStringLiteral("00:00"));
        // Bidding games pass with ":430 0"; King games send ":437" with the first open button's
        // index plus one (0 gives 1, 4 gives 5); with none open nothing goes out.
        EXPECT_EQ(t.gonderilen(), d.mesaj) << d.oyunturu;
        // The time is reloaded to 59 for the next bidding.
        EXPECT_EQ(t.m.kalanteklifsuresi, 59);
    }

    // "Bot": three ticks. A later phase stops and reloads; a stopped game stops.
    Masa b(3);
    b.m.asama = Teklif;
    b.m.teklifsuresi = 3;
    b.m.kalanteklifsuresi = 3;
    b.m.saatler.Timer12 = true;
    for (int i = 0; i < 3; ++i)
        Timer12_Timer(b.m, b.b, b.o);
    // A bidding time of 3 reaches zero on the third tick and passes.
    EXPECT_EQ(b.gonderilen(), QStringList{QStringLiteral(":430 0")});

    Masa k(3);
    k.m.asama = KozSecimi;
    k.m.saatler.Timer12 = true;
    k.m.kalanteklifsuresi = 30;
    // Outside the bidding phase one tick stops the clock and reloads 59, with no event.
    Timer12_Timer(k.m, k.b, k.o);
    EXPECT_FALSE(k.m.saatler.Timer12);
    EXPECT_EQ(k.m.kalanteklifsuresi, 59);
    EXPECT_TRUE(k.o.empty());

    Masa s(3);
    s.m.asama = Teklif;
    s.m.oyundevam = false;
    s.m.saatler.Timer12 = true;
    Timer12_Timer(s.m, s.b, s.o);
    EXPECT_FALSE(s.m.saatler.Timer12);
    EXPECT_TRUE(s.gonderilen().isEmpty());
}

TEST(TrumpChoice, SuitButtonsAndTamam)
{
    Masa t(3);
    t.m.asama = KozSecimi;
    Option1_Click(t.m, 2, t.o);
    EXPECT_EQ(t.yazi(Kontrol::Label4, 3), QStringLiteral("Koz : Kupa"));
    // Index 3 confirms: the option index plus one is sent, so Kupa goes as 3, and the phase does
    // not change.
    Command4_Click(t.m, t.b, 3, t.o);
    EXPECT_EQ(t.gonderilen(), QStringList{QStringLiteral(":431 3")});
    EXPECT_EQ(t.m.asama, KozSecimi);

    // Kitty games enter the bury phase; "Pelvat(Gömmeli)" folds the kitty in for good.
    Masa g(4);
    g.m.asama = KozSecimi;
    g.el({1, 4, 9});
    g.m.gomukartlari = QStringLiteral("4 9");
    Command4_Click(g.m, g.b, 3, g.o); // Maça as the panel starts
    // Maça, the starting option, goes as 2, just as trump 2 reads Maça in kozbelirle below.
    EXPECT_EQ(g.gonderilen(), QStringList{QStringLiteral(":431 2")});
    EXPECT_EQ(g.m.asama, Gomme);
    // The kitty cards are added to the hand text and the kitty is emptied.
    EXPECT_EQ(g.m.elmetni, QStringLiteral("1 4 9"));
    EXPECT_TRUE(g.m.gomukartlari.isEmpty());
    Masa b5(5);
    // Type 5 enters the bury phase too, with no kitty set.
    Command4_Click(b5.m, b5.b, 3, b5.o);
    EXPECT_EQ(b5.m.asama, Gomme);

    // No hand running: nothing.
    Masa d(3);
    d.m.oyundevam = false;
    Command4_Click(d.m, d.b, 3, d.o);
    EXPECT_TRUE(d.o.empty());

    // "Bot" confirms the trump as soon as its panel opens.
    Masa bot(3);
    bot.m.bot = true;
    // Opening panel 2 under "Bot" sends the trump at once.
    cntvisiblekontrol(bot.m, bot.b, 2, bot.o);
    EXPECT_EQ(bot.gonderilen(), QStringList{QStringLiteral(":431 2")});
}

TEST(AuctionResult, EachGameMovesOn)
{
    // Batak: trump, winner and bid shown, the winner's bid among the passes, play.
    Masa t(3);
    t.m.asama = KozSecimi;
    // Seat 2 is marked kalkik beforehand; the result clears it.
    t.m.kalkik[2] = true;
    // Trump 2, winner veli, bid 8: seat 3 shows "8 Dedi" and is next, seat 1 shows a pass, and the
    // last Panel event carries 5.
    kozbelirle(t.m, t.b, u"2 veli 8 3 5", t.o);
    EXPECT_EQ(t.yazi(Kontrol::Label6, 0), QStringLiteral("Koz : Maça"));
    EXPECT_EQ(t.yazi(Kontrol::Label6, 5), QStringLiteral("Kim : veli"));
    EXPECT_EQ(t.yazi(Kontrol::Label6, 6), QStringLiteral("Teklif : 8"));
    EXPECT_EQ(t.yazi(Kontrol::Label6, 1), QStringLiteral("Pas Dedi"));
    EXPECT_EQ(t.yazi(Kontrol::Label6, 3), QStringLiteral("8 Dedi"));
    EXPECT_EQ(t.gorunur(Kontrol::Frame3), true);
    EXPECT_EQ(t.m.koz, 2);
    EXPECT_EQ(t.m.asama, Oyun);
    EXPECT_FALSE(t.m.kalkik[2]);
    EXPECT_EQ(t.m.siradakikoltuk, 3);
    EXPECT_EQ(t.olaylar(Olay::Tur::Panel).back().deger, 5);
    EXPECT_TRUE(t.gonderilen().isEmpty());

    // "Pelvat(300-200)": 300 for the winner, 200 for the others, the melds scored.
    Masa p2(2);
    p2.el({p("KJ"), p("MQ")});
    // Seat 2 shows the winning 300 and seat 1 shows 200, and the melds of the user's hand go out
    // in ":433".
    kozbelirle(p2.m, p2.b, u"3 veli 300 2 4", p2.o);
    EXPECT_EQ(p2.yazi(Kontrol::Label6, 1), QStringLiteral("200 Dedi"));
    EXPECT_EQ(p2.yazi(Kontrol::Label6, 2), QStringLiteral("300 Dedi"));
    EXPECT_EQ(p2.m.enyuksekteklif, 300);
    EXPECT_EQ(p2.gonderilen(), QStringList{QStringLiteral(":433 40 1 7{}")});
    // A watcher scores nothing.
    Masa w(1);
    w.m.seyirci = true;
    kozbelirle(w.m, w.b, u"3 veli 400 2 4", w.o);
    EXPECT_TRUE(w.gonderilen().isEmpty());

    // "Batak(Gömmeli)" with "Bot": the winner buries slots 1 to 4 at once.
    Masa g(5);
    g.b.benimnick = QStringLiteral("Veli");
    g.m.bot = true;
    g.el({c("K2"), c("K3"), c("K4"), c("K5"), c("SA")});
    // Five cards in hand; the burial names slots 1 to 4.
    kozbelirle(g.m, g.b, u"1 veli 9 1 3", g.o);
    EXPECT_EQ(g.gonderilen(), QStringList{QStringLiteral(":456 1 2 3 4")});

    // ":444" shows the three captions again and changes nothing else.
    Masa k(3);
    // Trump 3, name and bid rewrite the three captions; koz stays 0.
    kozbilgileri(k.m, u"3 Veli 9", k.o);
    EXPECT_EQ(k.yazi(Kontrol::Label6, 0), QStringLiteral("Koz : Kupa"));
    EXPECT_EQ(k.yazi(Kontrol::Label6, 5), QStringLiteral("Kim : Veli"));
    EXPECT_EQ(k.yazi(Kontrol::Label6, 6), QStringLiteral("Teklif : 9"));
    EXPECT_EQ(k.m.koz, 0);
    k.o.clear();
    // A body of one field, or none, writes nothing.
    kozbilgileri(k.m, u"7", k.o);
    kozbilgileri(k.m, u"", k.o);
    EXPECT_TRUE(k.o.empty());
}

} // namespace
