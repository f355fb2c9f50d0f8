// Playing on the tile-table window through the hall's messages: the turn shown with its
// sounds, the move clock and its automatic play, stop and resume, the Banko penalty,
// the indicator click and the finished hands the server reports.
#include "cards/card_window_fixture.h"
#include "support/mouse_click.h"
#include "support/recording_player.h"
#include "tiles/dominoes.h"
#include "tiles/tile_codes.h"
#include "tiles/tile_fixture.h"
#include "tiles/tile_laying.h"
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

// Whether a picture shows paint inside a place given in twips (its edges left out).
bool boyali(PictureCanvas* p, const QRect& twips)
{
    return cardtest::boyali(p,
                            QRect(twips.topLeft() / 15, twips.size() / 15).adjusted(2, 2, -2, -2));
}

// Whether the small tile of a cell of an area (2 runs, 3 pairs) shows.
bool kucukTasVar(PictureCanvas* p, int sutun, int satir, int alan)
{
    return boyali(p, tiles::kucukTasYeri(sutun, satir, alan));
}

} // namespace

using tiletest::dagit;

class TilePlayTest : public TableTest
{
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        ses = RecordingPlayer::install(*f);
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

    RecordingPlayer* ses = nullptr;
};

TEST_F(TilePlayTest, TheTurnWithItsSoundsTheClockAndItsAutomaticPlay)
{
    masa(5, QStringLiteral("Okey,7,1,1,0,0,1,9,1,0,0"), QStringLiteral("Ben Ali Veli Can"));
    in(QStringLiteral("OAMER5 1"));
    Form20* w = tas(5);
    ASSERT_TRUE(w);
    // Tiles 1..14 (the okey is 21), seat 2 to move: the window is still silent.
    in(dagit(5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, false, 2, 20, 0, 44));
    EXPECT_TRUE(ses->heard().isEmpty());
    EXPECT_FALSE(w->Timer7->isActive());
    EXPECT_EQ(w->oyuncu[1]->ForeColor(), 0xFFFFu);
    w->Timer10_Timer();

    // Seat 4 (on the left) threw 17; the user is next and will draw 30.
    in(QStringLiteral(":771 5 4 1 17 43 30 2"));
    EXPECT_EQ(ses->heard(), sesler({102, 104}));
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
    ses->clear();
    for (int kalan = 49; kalan >= 1; --kalan) {
        w->Timer7_Timer();
        ASSERT_EQ(w->Label6_8->text(), QStringLiteral("00:%1").arg(kalan, 2, 10, QChar(u'0')));
        EXPECT_EQ(w->Label6_8->styleSheet().contains(QLatin1String("red")), kalan <= 10) << kalan;
    }
    EXPECT_EQ(ses->heard(), QList<QByteArray>(9, f->sestablosu.entry(110)));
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
    ses->clear();
    in(QStringLiteral(":771 5 4 1 9 40 31 0"));
    EXPECT_TRUE(ses->heard().isEmpty());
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
    ses->clear();
    // The winner's rack from column 1 on, over what the board shows, without a sound.
    in(QStringLiteral(":776 9 5 6 7 "));
    for (int sutun = 0; sutun <= 4; ++sutun)
        EXPECT_EQ(kucukTasVar(w->Picture2, sutun, 0, 2), sutun >= 1 && sutun <= 3) << sutun;
    EXPECT_TRUE(cardtest::boyali(w->Picture2, uzak));
    EXPECT_TRUE(ses->heard().isEmpty());
    // A finished hand: the board starts again; a gap after the 13-1 leaves one column.
    in(QStringLiteral(":739 9  0 0 12 13 1 0 0 7"));
    EXPECT_FALSE(cardtest::boyali(w->Picture2, uzak));
    for (int sutun = 0; sutun <= 5; ++sutun)
        EXPECT_EQ(kucukTasVar(w->Picture2, sutun, 0, 2), sutun != 3 && sutun != 5) << sutun;
    EXPECT_EQ(ses->heard(), QList<QByteArray>(4, f->sestablosu.entry(110)));
    EXPECT_TRUE(sent().isEmpty());
}

// A finished hand or a lay that names more tiles than a hand holds: every tile is
// drawn at once, a hand's worth of sounds waits its turn 70 ms apart, and the
// keep-alive right behind the message is answered while those sounds still wait.
TEST_F(TilePlayTest, ATileASoundButNeverMoreThanAHandAndNeverAStall)
{
    struct Durum {
        int masa, oyunturu;
        QString mesaj;
        std::function<bool(Form20*)> cizildi;
    };
    QStringList yuzTas, ikiYuzUclu;
    for (int i = 0; i < 100; ++i)
        yuzTas << QString::number(1 + i % 52);
    for (int i = 0; i < 200; ++i)
        ikiYuzUclu << QStringLiteral("%1 %2 %3").arg(i % 14).arg(i / 14).arg(1 + i % 13);
    const Durum durumlar[] = {
        {9, 9, QStringLiteral(":739 9  ") + yuzTas.join(u' '),
         [](Form20* w) { return kucukTasVar(w->Picture2, 13, 0, 2); }},
        {10, 8, QStringLiteral(":780 10 2 1 1 ") + ikiYuzUclu.join(u' '),
         // The last triple: cell 3 of row 14, the 5.
         [](Form20* w) {
             return w->d.serialani[14][3] == 5 && kucukTasVar(w->Picture2, 3, 14, 2);
         }},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.mesaj.left(4).toStdString());
        Form20* w = otur(d.masa, d.oyunturu);
        ASSERT_TRUE(w);
        ses->clear();
        hall.send(d.mesaj);
        hall.send(QStringLiteral(":714 -"));
        ASSERT_TRUE(hall.expect(QStringLiteral(":712")));
        EXPECT_TRUE(d.cizildi(w));
        // One sound at once, the rest of a hand waiting; none played while waiting.
        EXPECT_EQ(ses->played().size(), 1);
        EXPECT_EQ(f->sesKuyrugu.waiting(), tiles::enCokElTasi - 1);
        ses->playWaiting();
        QList<int64_t> araliklar;
        for (int i = 0; i < tiles::enCokElTasi; ++i)
            araliklar << ses->startTimes()[0] + i * sounds::SoundQueue::spacing;
        EXPECT_EQ(ses->startTimes(), araliklar);
        EXPECT_EQ(ses->played(), QList<QByteArray>(tiles::enCokElTasi, f->sestablosu.entry(110)));
    }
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

TEST_F(TilePlayTest, TimeUpIn101TakesAShortOpeningAndTheSideTileBackBeforeTheThrow)
{
    Form20* w = otur(20, 8);
    ASSERT_TRUE(w);
    // The okey is 2. Seat 4 to move; then it throws the 7 of colour 0 and the user
    // takes it beside his 5 and 6 of that colour.
    in(dagit(20, {5, 6, 9, 11, 13, 15, 17, 19, 20, 22, 24, 28, 31, 33, 35, 38, 41, 44, 46, 47, 50},
             false, 4, 1, 0, 41));
    in(QStringLiteral(":771 20 4 1 7 40 30 0"));
    ASSERT_TRUE(w->d.sirabende);
    mouseClick(w->Image1[41]);
    mouseClick(w->Image1[12]);
    for (const int slot : {1, 2, 12}) {
        mouseClick(w->Image1[size_t(slot)]);
        mousePress(w->Picture2, Qt::LeftButton, QPoint(5, 5));
    }
    const QStringList hazirlik = sent();
    ASSERT_EQ(hazirlik.size(), 5) << hazirlik.join(u'|').toStdString();
    EXPECT_EQ(hazirlik.mid(2), (QStringList{":780 1 1 4 0 5", ":780 1 1 5 0 6", ":780 1 1 6 0 7"}));
    ASSERT_FALSE(w->d.acildi); // 18 points open nothing
    EXPECT_TRUE(kucukTasVar(w->Picture2, 4, 0, 2));

    // The time is up: the lays come back, the side tile goes back to its pile, a tile
    // is drawn, the last one thrown; the collecting costs a penalty first.
    w->d.kalanhamlesuresi = 1;
    w->Timer7_Timer();
    std::map<int, int> raf{{3, 9},   {4, 11},  {5, 13},  {6, 15},  {7, 17},  {8, 19},  {9, 20},
                           {10, 22}, {11, 24}, {21, 28}, {22, 31}, {23, 33}, {24, 35}, {25, 38},
                           {26, 41}, {27, 44}, {28, 46}, {29, 47}, {30, 50}, {1, 5},   {2, 6}};
    QStringList beklenen{QStringLiteral(":781 0 1 4 0 5 5 0 6 6 0 7 "),
                         QStringLiteral(":781 0 2  "), QStringLiteral(":774 20 1 4 7"),
                         rafMetni(20, raf)};
    raf[40] = 30;
    beklenen << QStringLiteral(":772 20 1 39 30") << rafMetni(20, raf);
    raf.erase(30);
    beklenen << QStringLiteral(":778") << QStringLiteral(":771 20 1 2 39 50 144 0 0")
             << rafMetni(20, raf);
    EXPECT_EQ(sent(), beklenen);
    EXPECT_FALSE(kucukTasVar(w->Picture2, 4, 0, 2));
    EXPECT_FALSE(tiles::kendiTasiVar(w->d));
    EXPECT_TRUE(w->Image1[41]->pixmap().cacheKey() == resimler::tas(7).cacheKey());
    EXPECT_TRUE(w->Image1[42]->pixmap().cacheKey() == resimler::tas(50).cacheKey());
    EXPECT_FALSE(w->Label3->isVisibleTo(w));
    EXPECT_FALSE(w->Timer7->isActive());
    EXPECT_EQ(w->d.otooynaseviyesi, 2);
    EXPECT_EQ(w->chatweb->toPlainText().count(QStringLiteral("bilgisayar yerinize oynadı")), 1);
}

TEST_F(TilePlayTest, TimeUpAtDominoesPlaysADominoOrPassesAndOpensAnEmptyBoard)
{
    Form20* w = otur(21, 13);
    ASSERT_TRUE(w);
    // 0-1, 3-4 and 5-6; seat 4 opens with the 6-6 and the user is next.
    in(dagit(21, {2, 20, 27}, false, 4, 0, 0, 0));
    in(QStringLiteral(":783 21 "));
    in(QStringLiteral(":779 21 4 1 28 30 0 6"));
    ASSERT_TRUE(w->Timer7->isActive());
    sent();
    const auto zamanDoldu = [&] {
        w->d.kalanhamlesuresi = 1;
        w->Timer7_Timer();
        return sent();
    };
    const QString not_ = QStringLiteral("bilgisayar yerinize oynadı");

    // The 5-6 goes on the 6 at the left end, shown on the board, out of the rack.
    EXPECT_EQ(zamanDoldu(), QStringList{":779 21 1 2 27 29 8 2"});
    EXPECT_EQ(w->d.dominozinciri[29], 27);
    EXPECT_TRUE(boyali(w->Picture2, tiles::dominoYeri({27, 2, 3080, 280, false})));
    EXPECT_TRUE(w->Image1[3]->pixmap().isNull());
    EXPECT_EQ(w->Label5[8]->text(), QStringLiteral("Ceza: 8"));
    EXPECT_FALSE(w->d.sirabende);
    EXPECT_FALSE(w->Timer7->isActive());
    EXPECT_EQ(w->d.otooynaseviyesi, 2);
    EXPECT_EQ(w->chatweb->toPlainText().count(not_), 1);

    // Fives and sixes at the ends: nothing fits, so the clock passes.
    for (const char* h : {":779 21 1 2 27 29 8 6", ":779 21 2 3 0 0 0 6", ":779 21 3 4 0 0 0 6",
                          ":779 21 4 1 0 0 0 6"})
        in(QString::fromLatin1(h));
    ASSERT_TRUE(w->Timer7->isActive());
    EXPECT_EQ(w->d.kalanhamlesuresi, 20);
    EXPECT_EQ(zamanDoldu(), QStringList{":779 21 1 2 0 0 8 2"});
    EXPECT_FALSE(w->d.sirabende);
    EXPECT_EQ(w->d.otooynaseviyesi, 3);
    EXPECT_EQ(w->chatweb->toPlainText().count(not_), 2);

    // A new hand that the user opens: any domino fits the empty line, the first one
    // goes to the middle.
    in(dagit(21, {20, 26}, false, 1, 0, 0, 0));
    in(QStringLiteral(":783 21 "));
    ASSERT_TRUE(w->Timer7->isActive());
    EXPECT_EQ(zamanDoldu(), QStringList{":779 21 1 2 20 30 10 1"});
    EXPECT_EQ(w->d.dominozinciri[30], 20);
    EXPECT_TRUE(boyali(w->Picture2, tiles::dominoYeri({20, 2, 3800, 280, false})));
    EXPECT_EQ(w->chatweb->toPlainText().count(not_), 3);
}
