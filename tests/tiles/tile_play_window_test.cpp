// Playing on the tile-table window through the hall's messages: the turn shown with its
// sounds, the move clock and its automatic play, stop and resume, the Banko penalty,
// the indicator click and the finished hands the server reports.
#include "cards/card_window_fixture.h"
#include "core/sounds.h"
#include "support/mouse_click.h"
#include "tiles/tile_codes.h"
#include "tiles/ui/rack_slot.h"
#include "widgets/flat_button.h"
#include "widgets/game_pictures.h"
#include "widgets/html_pane.h"
#include "widgets/picture_canvas.h"
#include "widgets/rotated_label.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include <map>

namespace
{

struct Sesler : sounds::Player {
    QList<QByteArray> played;
    void play(const QByteArray& wav) override { played << wav; }
    void wait(int) override {}
};

// The rack text of ":792" for table t with the slots given, the others empty.
QString rafMetni(int t, const std::map<int, int>& slotlar)
{
    QStringList out;
    for (int i = 1; i <= 40; ++i) {
        const auto it = slotlar.find(i);
        out << QString::number(it == slotlar.end() ? 0 : it->second);
    }
    return QStringLiteral(":792 %1 ").arg(t) + out.join(u'-');
}

// "OTONES" for table t: the hand, drawn or not, the seat to move, the indicator, the
// next pile tile and the pile count, play running.
QString dagit(int t, const QList<int>& el, bool cekti, int sira, int gosterge, int orta,
              int sayi)
{
    QStringList f;
    for (int i = 0; i < 22; ++i)
        f << QString::number(i < el.size() ? el[i] : 0);
    f << (cekti ? QStringLiteral("1") : QStringLiteral("0")) << QStringLiteral("0")
      << QStringLiteral("0") << QStringLiteral("0 0 0 0") << QString::number(sira)
      << QString::number(gosterge) << QString::number(orta) << QString::number(sayi)
      << QStringLiteral("1 0");
    return QStringLiteral("OTONES %1 ").arg(t) + f.join(u' ');
}

} // namespace

class TilePlayTest : public TableTest
{
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        auto oynatici = std::make_unique<Sesler>();
        ses = oynatici.get();
        f->setSoundPlayer(std::move(oynatici));
    }

    // The user sits in seat 1 of table t, a table of the game type given.
    Form20* otur(int t, int oyunturu)
    {
        masa(t, QStringLiteral("Masa,7,1,1,0,0,1,%1,0,0,0").arg(oyunturu),
             QStringLiteral("Ben Ali Veli Can"));
        in(QStringLiteral("OAMER%1 1").arg(t));
        Form20* w = tas(t);
        if (w) w->Timer10_Timer(); // past the load's two silent seconds
        return w;
    }

    QList<QByteArray> sesler(std::initializer_list<int> l) const
    {
        QList<QByteArray> out;
        for (const int s : l)
            out << f->sestablosu.entry(s);
        return out;
    }

    Sesler* ses = nullptr;
};

TEST_F(TilePlayTest, TheTurnWithItsSoundsTheClockAndItsAutomaticPlay)
{
    masa(5, QStringLiteral("Okey,7,1,1,0,0,1,9,1,0,0"), QStringLiteral("Ben Ali Veli Can"));
    in(QStringLiteral("OAMER5 1"));
    Form20* w = tas(5);
    ASSERT_TRUE(w);
    // Tiles 1..14 (the okey is 21), seat 2 to move: the window is still silent.
    in(dagit(5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, false, 2, 20, 0, 44));
    EXPECT_TRUE(ses->played.isEmpty());
    EXPECT_FALSE(w->Timer7->isActive());
    EXPECT_EQ(w->oyuncu[1]->ForeColor(), 0xFFFFu);
    w->Timer10_Timer();

    // Seat 4 (on the left) threw 17; the user is next and will draw 30.
    in(QStringLiteral(":771 5 4 1 17 43 30 2"));
    EXPECT_EQ(ses->played, sesler({102, 104}));
    EXPECT_TRUE(w->Image1[41]->pixmap().cacheKey() == resimler::tas(17).cacheKey());
    EXPECT_EQ(w->d.yandantas, 17);
    EXPECT_EQ(w->d.iskarta[43], 30);
    EXPECT_EQ(w->Label4->text(), QStringLiteral("43"));
    EXPECT_EQ(w->Label11[3]->text(), QStringLiteral("Çift Açtı"));
    EXPECT_TRUE(w->Label3->isVisibleTo(w));
    EXPECT_EQ(w->oyuncu[0]->ForeColor(), 0xFFFFu);
    EXPECT_EQ(w->oyuncu[1]->ForeColor(), 0u);
    EXPECT_TRUE(w->Timer7->isActive());

    // The clock: mm:ss, red from 10, the warning sound from 9.
    ses->played.clear();
    for (int kalan = 49; kalan >= 1; --kalan) {
        w->Timer7_Timer();
        ASSERT_EQ(w->Label6_8->text(), QStringLiteral("00:%1").arg(kalan, 2, 10, QChar(u'0')));
        EXPECT_EQ(w->Label6_8->styleSheet().contains(QLatin1String("red")), kalan <= 10) << kalan;
    }
    EXPECT_EQ(ses->played, QList<QByteArray>(9, f->sestablosu.entry(110)));
    EXPECT_TRUE(sent().isEmpty());

    // Time is up: the pile tile into the last gap, the last tile thrown, the notice
    // in the table's chat; the next turn is shorter.
    w->Timer7_Timer();
    EXPECT_EQ(w->Label6_8->text(), QStringLiteral("00:00"));
    std::map<int, int> raf;
    for (int i = 1; i <= 11; ++i)
        raf[i] = i;
    raf[21] = 12;
    raf[22] = 13;
    raf[23] = 14;
    raf[40] = 30;
    QStringList beklenen{QStringLiteral(":772 5 1 42 30"), rafMetni(5, raf)};
    raf.erase(23);
    beklenen << QStringLiteral(":771 5 1 2 42 14 95 0 0") << rafMetni(5, raf);
    EXPECT_EQ(sent(), beklenen);
    EXPECT_FALSE(w->Timer7->isActive());
    EXPECT_FALSE(w->Label3->isVisibleTo(w));
    EXPECT_EQ(w->d.otooynaseviyesi, 2);
    EXPECT_EQ(w->d.kalanhamlesuresi, 50);
    const QString not_ = QStringLiteral("bilgisayar yerinize oynadı");
    EXPECT_EQ(w->chatweb->toPlainText().count(not_), 1);

    // A tick already queued when the turn ended plays nothing and says nothing.
    w->Timer7->start();
    w->Timer7_Timer();
    EXPECT_FALSE(w->Timer7->isActive());
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(w->chatweb->toPlainText().count(not_), 1);

    // The echo of the throw: the own pile, seat 2's turn, the clock stays off.
    in(QStringLiteral(":771 5 1 2 14 41 27 0"));
    EXPECT_TRUE(w->Image1[42]->pixmap().cacheKey() == resimler::tas(14).cacheKey());
    EXPECT_EQ(w->d.iskarta[43], 0);
    EXPECT_EQ(w->oyuncu[1]->ForeColor(), 0xFFFFu);
    EXPECT_FALSE(w->Timer7->isActive());

    // Muted: the turn comes back without a sound, at the raised level's 20 seconds.
    w->Check1->setChecked(true);
    ses->played.clear();
    in(QStringLiteral(":771 5 4 1 9 40 31 0"));
    EXPECT_TRUE(ses->played.isEmpty());
    EXPECT_EQ(w->d.kalanhamlesuresi, 20);
    EXPECT_TRUE(w->Timer7->isActive());

    // The server stops the game and lets it go on: a fresh count at the same level.
    in(QStringLiteral("STPGAME 5 x"));
    EXPECT_FALSE(w->Label3->isVisibleTo(w));
    EXPECT_FALSE(w->Timer7->isActive());
    EXPECT_TRUE(f->Flatbutton1[0]->isEnabled());
    w->Timer7_Timer();
    EXPECT_TRUE(sent().isEmpty());
    in(QStringLiteral("DEVAM 5 -"));
    EXPECT_TRUE(w->Label3->isVisibleTo(w));
    EXPECT_TRUE(w->Timer7->isActive());
    EXPECT_EQ(w->d.kalanhamlesuresi, 20);
    EXPECT_FALSE(f->Flatbutton1[0]->isEnabled());
}

TEST_F(TilePlayTest, BankoThrowShowsAndSendsThePenalty)
{
    Form20* w = otur(6, 11);
    ASSERT_TRUE(w);
    // 3, 4, 5 of colour 0 and 9, 22 and 35 (three 9s) make groups; 12 and 25 are left.
    in(dagit(6, {3, 4, 5, 9, 22, 35, 12, 25}, true, 1, 40, 0, 30));
    in(rafMetni(6, {{1, 3}, {2, 4}, {3, 5}, {5, 9}, {6, 22}, {7, 35}, {9, 12}, {10, 25}}));
    sent();
    mouseClick(w->Image1[10]);
    mouseClick(w->Image1[42]);
    EXPECT_EQ(sent(),
              (QStringList{":771 6 1 2 30 25 51 0 0",
                           rafMetni(6, {{1, 3}, {2, 4}, {3, 5}, {5, 9}, {6, 22}, {7, 35}, {9, 12}}),
                           ":777 12"}));
    EXPECT_EQ(w->Label5[8]->text(), QStringLiteral("Ceza: 12"));
    EXPECT_TRUE(w->Label5[8]->isVisibleTo(w));
    EXPECT_FALSE(w->Label3->isVisibleTo(w));
}

TEST_F(TilePlayTest, TheIndicatorShowsTheTwinRefusesABadHandAndThrowsIn101)
{
    // Okey, indicator 50 (the 11 of colour 3), so the okey is 51. The rack: 11, 12, 13
    // of colour 0 and the 1 of colour 1, which only a reading by codes takes for a run;
    // 1-2-3, three 5s, 5-6-7-8 of colour 3; the 20 to throw, and the indicator's twin.
    Form20* w = otur(7, 9);
    ASSERT_TRUE(w);
    in(dagit(7, {1, 2, 3, 5, 11, 12, 13, 14, 18, 20, 31, 44, 45, 46, 47, 50}, true, 1, 50, 0, 40));
    in(rafMetni(7, {{1, 11}, {2, 12}, {3, 13}, {4, 14}, {6, 1}, {7, 2}, {8, 3}, {10, 5},
                    {11, 18}, {12, 31}, {21, 44}, {22, 45}, {23, 46}, {24, 47}, {26, 20},
                    {28, 50}}));
    sent();
    mouseClick(w->Image1[28]);
    // Not the user's turn: the indicator's own notice.
    w->d.sirabende = false;
    mouseClick(w->Image4);
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Sira Sizde Değil"));
    w->d.sirabende = true;
    // The indicator's twin is shown to the table, as often as the user likes.
    mouseClick(w->Image4);
    EXPECT_EQ(sent(), QStringList{":775 50"});
    EXPECT_FALSE(w->d.bitirdi);
    // Throwing the 20 leaves a hand that is no finish: nothing is claimed.
    mouseClick(w->Image1[28]);
    mouseClick(w->Image1[26]);
    mouseClick(w->Image4);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Perleri Aralıklı ve Düzgün Dizin"));
    EXPECT_FALSE(w->d.bitirdi);
    EXPECT_EQ(w->d.iskarta[26], 20);

    // 101: the indicator throws the selected tile as the discard place would.
    Form20* y = otur(8, 8);
    ASSERT_TRUE(y);
    in(dagit(8, {1, 2, 3, 30, 44}, true, 1, 20, 0, 40));
    sent();
    mouseClick(y->Image1[5]);
    mouseClick(y->Image4);
    EXPECT_EQ(sent(), (QStringList{":771 8 1 2 40 44 10 0 0",
                                   rafMetni(8, {{1, 1}, {2, 2}, {3, 3}, {4, 30}})}));
    EXPECT_TRUE(y->Image1[42]->pixmap().cacheKey() == resimler::tas(44).cacheKey());
    EXPECT_EQ(y->d.secilislot, 0);
}

TEST_F(TilePlayTest, FinishedHandsFromTheServer)
{
    Form20* w = otur(9, 9);
    ASSERT_TRUE(w);
    const QRect uzak(QPoint(7800, 5000) / 15, QSize(20, 20));
    w->Picture2->PaintPicture(resimler::tas(5), uzak.topLeft());
    ASSERT_TRUE(cardtest::boyali(w->Picture2, uzak));
    ses->played.clear();
    in(QStringLiteral(":739 9  0 0 12 13 1 0 0 7"));
    EXPECT_FALSE(cardtest::boyali(w->Picture2, uzak)); // the area starts again
    EXPECT_EQ(ses->played, QList<QByteArray>(4, f->sestablosu.entry(110)));
    ses->played.clear();
    in(QStringLiteral(":776 9 5 6 7 "));
    EXPECT_TRUE(ses->played.isEmpty());
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(TilePlayTest, PuanHesaplaShowsTheRacksPointsAfterEachMove)
{
    Form20* w = otur(10, 8);
    ASSERT_TRUE(w);
    // 10, 11, 12, 13 of colour 0 and 1, 2, 3 of colour 3 side by side: one stretch.
    in(dagit(10, {10, 11, 12, 13, 40, 41, 42}, true, 1, 1, 0, 40));
    w->Check2->click();
    EXPECT_FALSE(w->Label13->isVisibleTo(w)); // nothing until the next move
    const auto tasi = [&](int s, int t) {
        mouseClick(w->Image1[size_t(s)]);
        mouseClick(w->Image1[size_t(t)]);
        return w->Label13->text();
    };
    EXPECT_EQ(tasi(5, 9), QStringLiteral("46")); // the run 10..13 stands alone
    EXPECT_TRUE(w->Label13->isVisibleTo(w));
    EXPECT_TRUE(w->Image9->isVisibleTo(w));
    EXPECT_EQ(tasi(6, 10), QStringLiteral("46"));
    EXPECT_EQ(tasi(7, 11), QStringLiteral("52")); // and 1, 2, 3 beside it
    w->Check2->click();
    EXPECT_FALSE(w->Label13->isVisibleTo(w));
}
