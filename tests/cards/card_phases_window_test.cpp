// The card games' own phases on the card-table window: a Pelvat hand from the deal to
// the first trick over the fake hall, the bid panels with their scripted question and
// clock, King's contract panel, the hand-end reveal, and a cancelled close.
#include "cards/bidding.h"
#include "cards/card_window_fixture.h"
#include "support/mouse_click.h"
#include "support/scripted_prompts.h"
#include "widgets/flat_button.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>

using cardtest::c;
using cardtest::p;
using cardtest::stones;

namespace
{

// The questions and the information boxes apart.
struct Sorular : ScriptedPrompts {
    QStringList turu(Kutu::Tur tur) const
    {
        QStringList out;
        for (const Kutu& k : gosterilen)
            if (k.tur == tur) out << k.metin;
        return out;
    }
    QStringList sorulan() const { return turu(Kutu::Tur::Soru); }
    QStringList bildirilen() const { return turu(Kutu::Tur::Mesaj); }
};

class CardPhasesTest : public CardWindowTest
{
protected:
    void SetUp() override
    {
        CardWindowTest::SetUp();
        installPrompts(&sorular);
    }
    void TearDown() override
    {
        installPrompts(nullptr);
        CardWindowTest::TearDown();
    }
    // The slot that holds the n-th copy (from 1) of code k.
    static int slotu(const Form24* w, int k, int n = 1)
    {
        for (int i = 1; i <= cards::elSlotu; ++i)
            if (w->d.elkartlari[size_t(i)] == k && --n == 0) return i;
        return 0;
    }
    Sorular sorular;
};

} // namespace

TEST_F(CardPhasesTest, APelvatHandFromTheDealToTheFirstTrick)
{
    Form24* w = otur(40, 4, QStringLiteral("Ben Ali Veli -"), 1);
    ASSERT_TRUE(w);
    // The hand that stays after the bury holds the worked meld example's melds and
    // thirteen cards that add none; the kitty brings five cards that are buried.
    const std::initializer_list<int> el = {1, 1,  6,  7,  8,  9,  10, 12, 13, 5, 15, 20, 4,
                                           4, 14, 14, 19, 19, 11, 11, 5,  15, 2, 6,  10};
    hall.send(stones(40, el, {-1, -1, -1, -1}, 1, 0, 1, QStringLiteral("-"), -1));
    hall.send(QStringLiteral(":430 40 0 -1 1 350"));
    ASSERT_TRUE(waitFor([&] { return w->Frame1[0]->isVisibleTo(w); }));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("350"));
    EXPECT_TRUE(w->Timer12->isActive());
    for (int i = 1; i <= 25; ++i)
        EXPECT_TRUE(w->Image1[size_t(i)]->isVisibleTo(w)) << i;

    w->Text1->setText(QStringLiteral("360"));
    w->Command4[0]->click();
    ASSERT_TRUE(hall.expect(QStringLiteral(":430 360")));
    EXPECT_FALSE(w->Frame1[0]->isVisibleTo(w));
    EXPECT_FALSE(w->Timer12->isActive());

    hall.send(QStringLiteral(":430 40 1 360 2 350"));
    hall.send(QStringLiteral(":430 40 2 0 3 350"));
    hall.send(QStringLiteral(":430 40 3 0 0 350"));
    hall.send(QStringLiteral(":456 40 3 16 16 17 18"));
    hall.send(QStringLiteral(":431 40"));
    ASSERT_TRUE(waitFor([&] { return w->Frame1[1]->isVisibleTo(w); }));
    EXPECT_EQ(w->Label6[1]->text(), QStringLiteral("360 Dedi"));
    EXPECT_EQ(w->Label6[2]->text(), QStringLiteral("Pas Dedi"));
    EXPECT_TRUE(w->Image1[30]->isVisibleTo(w)); // the kitty joined the hand
    EXPECT_EQ(w->d.elkartlari[30], 20);

    w->Option1[1]->click(); // Maça
    EXPECT_EQ(w->Label4[3]->text(), QStringLiteral("Koz : Maça"));
    w->Command4[3]->click();
    ASSERT_TRUE(hall.expect(QStringLiteral(":431 2")));

    hall.send(QStringLiteral(":432 40 2 Ben 360 1 3"));
    ASSERT_TRUE(waitFor([&] { return w->Frame3->isVisibleTo(w); }));
    EXPECT_FALSE(w->Frame1[1]->isVisibleTo(w));
    EXPECT_EQ(w->Label6[0]->text(), QStringLiteral("Koz : Maça"));
    EXPECT_EQ(w->Label6[5]->text(), QStringLiteral("Kim : Ben"));
    EXPECT_EQ(w->Label6[6]->text(), QStringLiteral("Teklif : 360"));

    // The bury: the five kitty cards raised, the button enabled at the fifth.
    const int gomu[5] = {slotu(w, 3), slotu(w, 16), slotu(w, 16, 2), slotu(w, 17), slotu(w, 18)};
    for (int k = 0; k < 5; ++k) {
        mouseClick(w->Image1[size_t(gomu[k])]);
        EXPECT_EQ(w->Image1[size_t(gomu[k])]->y(), 426);
        EXPECT_EQ(w->Arbutton1->isEnabled(), k == 4) << k;
    }
    w->Arbutton1->click();
    ASSERT_TRUE(hall.expect(QStringLiteral(":456 3 16 16 17 18")));
    EXPECT_FALSE(w->Arbutton1->isEnabled());
    for (int s : gomu)
        EXPECT_FALSE(w->Image1[size_t(s)]->isVisibleTo(w));

    // The melds of the hand that remains, then trick play with the user to lead.
    hall.send(QStringLiteral(":439 40 -"));
    ASSERT_TRUE(hall.expect(QStringLiteral(":433 310 1 7{}6 7 8 9 10{}12 13{}7 8{}5 10 15 20{}")))
        << hall.received().join(u'|').toStdString();
    hall.send(QStringLiteral(":435 40 -"));
    hall.send(QStringLiteral(":436 40 -"));
    ASSERT_TRUE(waitFor([&] { return w->d.asama == cards::Oyun; }));
    w->Timer11_Timer();
    EXPECT_TRUE(w->Label3->isVisibleTo(w));
    EXPECT_TRUE(w->Timer7->isActive());
    EXPECT_TRUE(w->Picture4->isVisibleTo(w));
    EXPECT_EQ(w->Image1[1]->y(), 440);
    mouseClick(w->Image1[1]);
    ASSERT_TRUE(hall.expect(QStringLiteral(":434 1 1")));
    // Nothing else went out, and in this order.
    EXPECT_EQ(sent(), QStringList{});
    const QStringList giden = hall.received().filter(QRegularExpression(QStringLiteral("^:4")));
    EXPECT_EQ(giden,
              (QStringList{":430 360", ":431 2", ":456 3 16 16 17 18",
                           ":433 310 1 7{}6 7 8 9 10{}12 13{}7 8{}5 10 15 20{}", ":434 1 1"}));
}

TEST_F(CardPhasesTest, PointsBidsBatakBidsAndTheBiddingClock)
{
    Form24* w = otur(41, 1, QStringLiteral("Ben Ali Veli Can"), 1);
    ASSERT_TRUE(w);
    in(stones(41, {p("KJ"), p("MQ")}, {-1, -1, -1, -1}, 1, 0, 1, QStringLiteral("-"), -1));
    in(QStringLiteral(":430 41 4 400 1 350"));
    sent();
    struct Teklif {
        QString yazi;
        bool cevap;       // the answer to the question over 1000
        QStringList soru; // asked
        QStringList giden;
        QString satir;    // Label4(0) afterwards ("" unchanged)
        QStringList kutu; // information boxes
    };
    const QString az = QStringLiteral("En Az 410 Puan Teklif Verebilirsiniz");
    const QString soru = QString::fromUtf16(cards::buyukTeklifSorusu);
    const Teklif satirlar[] = {
        {"400", true, {}, {}, az, {}},
        {"", true, {}, {}, az, {}},
        {"415", true, {}, {}, "Teklifleriniz 10 un Katı Olmalıdır", {}},
        {"7010", true, {}, {}, "", {"En Fazla 7000 Yazabilirisiniz"}},
        {"1010", false, {soru}, {}, "", {}},
        {"1010", true, {soru}, {":430 1010"}, "", {}},
        {"410", true, {}, {":430 410"}, "", {}},
    };
    for (const Teklif& t : satirlar) {
        w->Label4[0]->setText({});
        w->Frame1[0]->show();
        sorular.gosterilen.clear();
        sorular.evet = t.cevap;
        w->Text1->setText(t.yazi);
        w->Command4[0]->click();
        EXPECT_EQ(sorular.sorulan(), t.soru) << t.yazi.toStdString();
        EXPECT_EQ(sent(), t.giden) << t.yazi.toStdString();
        EXPECT_EQ(w->Label4[0]->text(), t.satir) << t.yazi.toStdString();
        EXPECT_EQ(sorular.bildirilen(), t.kutu) << t.yazi.toStdString();
        EXPECT_EQ(w->Frame1[0]->isVisibleTo(w), t.giden.isEmpty()) << t.yazi.toStdString();
    }
    w->Command4[1]->click();
    EXPECT_EQ(sent(), QStringList{":430 0"});

    // The clock runs out while the question over 1000 is open: its pass is the answer,
    // a "Yes" afterwards sends no second bid.
    in(QStringLiteral(":430 41 4 400 1 350"));
    ASSERT_TRUE(w->Timer12->isActive());
    w->d.kalanteklifsuresi = 1;
    sorular.evet = true;
    sorular.gosterirken = [&](const Prompts::Kutu&) { w->Timer12_Timer(); };
    w->Text1->setText(QStringLiteral("1500"));
    w->Command4[0]->click();
    sorular.gosterirken = nullptr;
    EXPECT_EQ(sent(), QStringList{":430 0"});
    EXPECT_FALSE(w->Frame1[0]->isVisibleTo(w));

    // Batak: the buttons against the highest bid, and the clock's pass at 0.
    Form24* b = otur(42, 3, QStringLiteral("Ben Ali Veli Can"), 1);
    ASSERT_TRUE(b);
    in(stones(42, {c("K2")}, {-1, -1, -1, -1}, 1, 0, 1, QStringLiteral("-"), -1));
    in(QStringLiteral(":430 42 4 7 1 4"));
    sent();
    ASSERT_TRUE(b->Frame1[3]->isVisibleTo(b));
    b->Command1[5]->click(); // "6"
    EXPECT_EQ(sorular.bildirilen().value(sorular.bildirilen().size() - 1),
              QStringLiteral("En Az 8 Diyebilirsiniz"));
    EXPECT_TRUE(sent().isEmpty());
    b->Command1[7]->click(); // "8"
    EXPECT_EQ(sent(), QStringList{":430 8"});
    EXPECT_FALSE(b->Frame1[3]->isVisibleTo(b));

    in(QStringLiteral(":430 42 2 9 1 4"));
    ASSERT_TRUE(b->Timer12->isActive());
    b->Timer12_Timer();
    EXPECT_EQ(b->Label6[7]->text(), QStringLiteral("00:58"));
    for (int i = 0; i < 58; ++i)
        b->Timer12_Timer();
    EXPECT_EQ(b->Label6[7]->text(), QStringLiteral("00:00"));
    EXPECT_EQ(sent(), QStringList{":430 0"});
    EXPECT_FALSE(b->Timer12->isActive());
    EXPECT_FALSE(b->Frame1[3]->isVisibleTo(b));
}

TEST_F(CardPhasesTest, KingsContractsForTheChooserOnly)
{
    Form24* w = otur(43, 6, QStringLiteral("Ben Ali Veli Can"), 1);
    ASSERT_TRUE(w);
    in(stones(43, {c("K2"), c("U9")}, {-1, -1, -1, -1}, 1, 0, 1, QStringLiteral("-"), -1));
    in(QStringLiteral(":430 43 4 -1 1 2 1 0 0 0 0 0 0 0 0 1 0"));
    sent();
    ASSERT_TRUE(w->Frame4->isVisibleTo(w));
    EXPECT_FALSE(w->Command8[0]->isEnabled());
    EXPECT_TRUE(w->Check2[1]->isChecked());
    EXPECT_TRUE(w->Command8[1]->isEnabled());
    EXPECT_TRUE(w->Check2[2]->isChecked());
    EXPECT_TRUE(w->Command8[9]->isEnabled());
    mouseClick(w->Check2[2]); // the ticks only show
    EXPECT_TRUE(w->Check2[2]->isChecked());
    w->Command8[8]->click();
    EXPECT_EQ(sent(), QStringList{":437 9"});

    // ":442" closes the trump contracts; the clock then sends the first open one.
    in(QStringLiteral(":442 43 2 2 0 0 0 0 0 0 0 0 0 0"));
    EXPECT_FALSE(w->Command8[6]->isEnabled());
    w->d.kalanteklifsuresi = 1;
    w->Timer12_Timer();
    EXPECT_EQ(sent(), QStringList{":437 3"});

    // The contract of the hand: its label, its trump, the panel closed, play begun.
    in(QStringLiteral(":441 43 9 1 3 Ali"));
    EXPECT_EQ(w->Label6[0]->text(), QStringLiteral("Oyun : Koz Kupa"));
    EXPECT_EQ(w->Label6[5]->text(), QStringLiteral("Kozcu : Ali"));
    EXPECT_EQ(w->d.koz, 3);
    EXPECT_TRUE(w->d.kupakirildi);
    EXPECT_FALSE(w->Frame4->isVisibleTo(w));
    EXPECT_TRUE(w->Frame3->isVisibleTo(w));
    EXPECT_EQ(w->d.asama, cards::Oyun);
    w->Timer11_Timer();
    EXPECT_TRUE(w->Image2[2]->isVisibleTo(w)); // seat 3 leads, at the top

    // King(Kanlı): the chooser's window sends the first open contract at once; another
    // player's window and a watcher's send nothing.
    Form24* k = otur(44, 7, QStringLiteral("Ben Ali Veli Can"), 1);
    ASSERT_TRUE(k);
    in(stones(44, {c("K2")}, {-1, -1, -1, -1}, 1, 0, 1, QStringLiteral("-"), -1));
    in(QStringLiteral(":430 44 4 -1 2 2 0 0 0 0 0 0 0 0 0 1 0"));
    in(QStringLiteral(":442 44 2 0 0 0 0 0 0 0 0 0 1 0"));
    EXPECT_TRUE(sent().isEmpty());
    in(QStringLiteral(":430 44 4 -1 1 2 0 0 0 0 0 0 2 0 0 1 0"));
    EXPECT_EQ(sent(), QStringList{":437 2"});
    EXPECT_FALSE(k->Command8[7]->isEnabled());
}

TEST_F(CardPhasesTest, TheHandEndRevealAndTheOwnersGoOn)
{
    in(QStringLiteral("OPEN 45 Keyifli,11,1,1,0,0,1,3,0,0,0 45 @ben Ali Veli Can"));
    Form24* w = otur(45, 3, QStringLiteral("@Ben Ali Veli Can"), 1);
    ASSERT_TRUE(w);
    in(QStringLiteral("ADDGAME 45 @ben Ali Veli Can"));
    sent();
    const QChar ff(0xFF);
    in(QStringLiteral(":438 45 40 1 2 3{}4 5{}") + ff + QStringLiteral("-20 14 15") + ff +
       QStringLiteral("7") + ff + QStringLiteral("x 27{}") + ff);
    EXPECT_EQ(w->d.asama, cards::Puanlar);
    // Seat 1's two rows at columns 0.., seat 2's unfinished group not drawn.
    EXPECT_TRUE(cardtest::boyali(w->Picture2, QRect(0, 0, 10, 10)));
    EXPECT_TRUE(cardtest::boyali(w->Picture2, QRect(0, 20, 10, 10)));
    EXPECT_FALSE(cardtest::boyali(w->Picture2, QRect(11 * 200 / 15, 0, 10, 10)));
    EXPECT_TRUE(cardtest::boyali(w->Picture2, QRect(33 * 200 / 15, 0, 10, 10)));
    const QString adlar[4] = {"ben", "Ali", "Veli", "Can"};
    const QString puanlar[4] = {"Puan : 40", "Puan : -20", "Puan : 0", "Puan : 0"};
    for (size_t s = 0; s < 4; ++s) {
        EXPECT_EQ(w->Label8[s]->text(), adlar[s]);
        EXPECT_EQ(w->Label2[s]->text(), puanlar[s]);
        EXPECT_TRUE(w->Label8[s]->isVisibleTo(w));
    }
    // The owner's window, by the nick in any letter case, says go on once.
    ASSERT_TRUE(w->Timer5->isActive());
    w->Timer5_Timer();
    EXPECT_EQ(sent(), QStringList{":436 45 -"});
    EXPECT_FALSE(w->Timer5->isActive());
}

TEST_F(CardPhasesTest, ACancelledCloseKeepsTheTrumpAndTheKitty)
{
    Form24* w = otur(46, 4, QStringLiteral("Ben Ali Veli -"), 1);
    ASSERT_TRUE(w);
    in(stones(46, {1, 2, 3}, {-1, -1, -1, -1}, 1, 0, 1, QStringLiteral("-"), -1));
    in(QStringLiteral(":456 46 4 5 6 7 8"));
    in(QStringLiteral(":432 46 2 Ben 360 1 3"));
    sent();
    w->Flatbutton1_Click(6);
    EXPECT_EQ(sent(), QStringList{":361 46"});
    ASSERT_EQ(kart(46), w);
    EXPECT_EQ(w->d.koz, 2);
    EXPECT_EQ(w->d.gomukartlari, QStringLiteral("4 5 6 7 8"));
    EXPECT_EQ(w->Label6[0]->text(), QStringLiteral("Koz : Maça"));
    // The server's close lets it go and clears them.
    in(QStringLiteral("ROOMCL 46"));
    ASSERT_TRUE(waitFor([&] { return kart(46) == nullptr; }));
    const cards::KartMasasi& d = Module1::kartmasalari().al(46).durum;
    EXPECT_EQ(d.koz, 0);
    EXPECT_TRUE(d.gomukartlari.isEmpty());
}
