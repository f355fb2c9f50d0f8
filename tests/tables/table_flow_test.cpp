// The game flow on both windows: new game, going on and stopping, members joining and
// leaving, settings changed, the ":452" answer, start and continue signals, nudges and
// the partner's hand.
#include "table_fixture.h"

#include "support/hand_clocks.h"
#include "support/scripted_prompts.h"
#include "tables/game_flow_rules.h"
#include "tiles/ui/partner_hand_window.h"
#include "widgets/flat_button.h"
#include "widgets/html_pane.h"
#include "widgets/rotated_label.h"

#include <QLabel>
#include <QTreeWidget>

namespace
{
const QColor nudgeColour(0xE8, 0xFF, 0x01); // 131048

} // namespace

TEST_F(TableTest, NewGameOnACardAndATileTable)
{
    masa(12, QStringLiteral("Keyifli,11,1,1,1,0,4,3,0,0,0"));
    in(QStringLiteral("WATCH12"));
    Form24* w = kart(12);
    in(QStringLiteral("GAPUAN 12 1.El 1 2 3 4"));
    ASSERT_EQ(w->ListView2->topLevelItemCount(), 1);
    in(QStringLiteral(":450 12 x"));
    EXPECT_EQ(w->ListView2->topLevelItemCount(), 0);
    EXPECT_EQ(w->Label5[2]->text(), QStringLiteral("1. EL"));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(w->Label10[size_t(k)]->text(), QStringLiteral("0/0"));
        EXPECT_EQ(w->Label11[size_t(k)]->text(), QStringLiteral("Puan: 0/0"));
    }
    EXPECT_TRUE(w->chatweb->bodyHtml().contains(
        QStringLiteral("Yeni oyun başladı. Oyun Ayarları: Batak, Eşli, 11 El<br>")));

    masa(5, QStringLiteral("Okey,7,1,1,0,0,1,9,1,0,0"));
    in(QStringLiteral("OATCH5"));
    in(QStringLiteral(":450 5 x"));
    EXPECT_TRUE(tas(5)->chatweb->bodyHtml().contains(
        QStringLiteral("Yeni oyun başladı. Oyun Ayarları: Renkli, Okey Oyunu, 7 Puan")));
    EXPECT_EQ(tas(5)->Label10[0]->text(), QStringLiteral("0"));
    EXPECT_FALSE(Module1::kartmasalari().varsa(5));

    // A hostile table name is shown as text in the settings notice.
    masa(12, QStringLiteral("<b>x</b>,<img src=y>,1,1,1,0,4,3,0,0,0"));
    in(QStringLiteral(":MDGS 12"));
    EXPECT_TRUE(w->chatweb->bodyHtml().contains(QStringLiteral("Masa Ayarları Değişti: Batak, "
                                                               "Eşli, &lt;img src=y&gt; El")));
    EXPECT_FALSE(w->chatweb->bodyHtml().contains(QStringLiteral("<img src=y>")));
}

TEST_F(TableTest, GoOnStopAndBadBodies)
{
    masa(8, QStringLiteral("Masa,11,1,1,0,0,1,3,0,0,0"));
    in(QStringLiteral("WATCH8"));
    Form24* w = kart(8);
    in(QStringLiteral("DEVAM 8 -"));
    EXPECT_TRUE(w->d.oyundevam);
    EXPECT_TRUE(w->chatweb->bodyHtml().contains(QStringLiteral("Yarım kalan oyun devam ediyor")));
    in(QStringLiteral("STPGAME 8")); // the table number alone does nothing
    EXPECT_TRUE(w->d.oyundevam);
    in(QStringLiteral("STPGAME 8 x"));
    EXPECT_FALSE(w->d.oyundevam);
    for (const char* m : {":450 x y", ":450 70000 y", ":450", "DEVAM  "})
        in(QLatin1String(m));
    EXPECT_FALSE(w->d.oyundevam);
}

TEST_F(TableTest, MembersJoinAndLeaveWithTheirIcons)
{
    kullanici(QStringLiteral("960Ali"), 1600, 11);
    kullanici(QStringLiteral("870Veli"), 4600, 12);
    const int aliGroup = tables::ikonGrubu(f->onlineuserozellik2(QStringLiteral("Ali"), 1).toInt());
    in(QStringLiteral("WATCH3"));
    in(QStringLiteral(":581 3 Ali"));
    in(QStringLiteral(":581 3 Yok"));
    Form24* w = kart(3);
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);
    const QTreeWidgetItem* ali =
        w->ListView1->findItems(QStringLiteral("Ali"), Qt::MatchExactly)[0];
    EXPECT_EQ(ali->data(0, Qt::UserRole).toInt(), aliGroup == 1 ? 9 : 10);
    EXPECT_EQ(ali->text(1), QStringLiteral("1600"));
    EXPECT_EQ(
        w->ListView1->findItems(QStringLiteral("Yok"), Qt::MatchExactly)[0]->data(0, Qt::UserRole),
        8); // not online: icon 0 plus 8, points 0

    // A seated player with many points gets a raised icon; adding twice keeps one row;
    // the owner's mark renames the row.
    w->oyunculistkontrol(QStringLiteral("Veli"), 1, 2);
    w->oyunculistkontrol(QStringLiteral("@Veli"), 1, 2);
    const auto veli = w->ListView1->findItems(QStringLiteral("@Veli"), Qt::MatchExactly);
    ASSERT_EQ(veli.size(), 1);
    EXPECT_EQ(veli[0]->data(0, Qt::UserRole).toInt(), 6);
    EXPECT_EQ(w->ListView1->topLevelItem(0)->text(0), QStringLiteral("@Veli")); // players first

    in(QStringLiteral(":582 3 Ali"));
    EXPECT_TRUE(w->ListView1->findItems(QStringLiteral("Ali"), Qt::MatchExactly).isEmpty());
    // A player who leaves the table loses his row with or without the mark.
    in(QStringLiteral("XART 3 Veli 3 - - - -"));
    EXPECT_TRUE(w->ListView1->findItems(QStringLiteral("@Veli"), Qt::MatchExactly).isEmpty());
}

TEST_F(TableTest, SettingsChangeOnlyForOpenTables)
{
    masa(4, QStringLiteral("Masa,11,1,1,0,0,1,1,0,0,0"), QStringLiteral("Ben - - -"));
    in(QStringLiteral(":MDGS 4"));
    EXPECT_FALSE(Module1::kartmasalari().varsa(4));
    in(QStringLiteral("GAMER4 1"));
    masa(4, QStringLiteral("Masa,9,1,1,0,0,1,6,0,0,0"), QStringLiteral("Ben Ali - -"));
    in(QStringLiteral(":MDGS 4"));
    Form24* w = kart(4);
    EXPECT_EQ(w->Label5[6]->text(), QStringLiteral("King"));
    EXPECT_EQ(w->oyuncu[1]->Caption(), QStringLiteral(" Ali "));
    EXPECT_TRUE(w->chatweb->bodyHtml().contains(
        QStringLiteral("Masa Ayarları Değişti: King, Herkes Kendine, 9 El")));
}

TEST_F(TableTest, TheAnswerTo451WaitsAHundredMilliseconds)
{
    std::vector<std::pair<int, std::function<void()>>> bekleyen;
    Module1::gecikme() = [&](int ms, QObject*, std::function<void()> f) {
        bekleyen.emplace_back(ms, f);
    };
    in(QStringLiteral("GAMER6 1"));
    sent();
    in(QStringLiteral(":451 6 -"));
    in(QStringLiteral(":451 6 -"));
    in(QStringLiteral(":451 6")); // no blank: nothing
    EXPECT_TRUE(sent().isEmpty());
    ASSERT_EQ(bekleyen.size(), 2u);
    for (auto& [ms, then] : bekleyen) {
        EXPECT_GE(ms, 100);
        then();
    }
    EXPECT_EQ(sent(), (QStringList{":452", ":452"}));
}

TEST_F(TableTest, StartSignalsGoToTheOwnTable)
{
    masa(5, QStringLiteral("Okey,7,1,1,0,0,1,9,1,0,0"), QStringLiteral("Ben - - -"));
    in(QStringLiteral("OAMER5 1"));
    holdClocks(tas(5)); // the start wait ends only when ticked, never during a read
    sent();
    in(QStringLiteral(":410 8"));
    EXPECT_EQ(sent(), (QStringList{":000 5 8", ":450"})); // the tile window answers at once
    EXPECT_FALSE(Module1::kartmasalari().varsa(5));
    EXPECT_FALSE(Module1::tasmasalari().varsa(8));
    in(QStringLiteral(":411 5"));
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(TableTest, NudgeButtonsAndTheShake)
{
    masa(5, QStringLiteral("Okey,7,1,1,0,0,1,9,1,0,0"));
    in(QStringLiteral("OAMER5 1"));
    Form20* t = tas(5);
    EXPECT_FALSE(t->Flatbutton2[14]->isEnabled());
    in(QStringLiteral(":796 5"));
    EXPECT_TRUE(t->Flatbutton2[14]->isEnabled());
    EXPECT_EQ(t->Flatbutton2[14]->foreColor(), nudgeColour);
    EXPECT_EQ(t->Flatbutton2[14]->foreColorOnMouse(), nudgeColour);
    EXPECT_EQ(t->Flatbutton2[14]->foreColorOnFocus(), nudgeColour);
    in(QStringLiteral(":797 5"));
    EXPECT_FALSE(t->Flatbutton2[14]->isEnabled());
    in(QStringLiteral(":791 5"));
    EXPECT_TRUE(t->Flatbutton2[14]->isEnabled());

    in(QStringLiteral("GAMER6 1"));
    Form24* c = kart(6);
    in(QStringLiteral(":796 6"));
    in(QStringLiteral(":797 6"));
    EXPECT_FALSE(c->Flatbutton1[7]->isEnabled());
    EXPECT_EQ(c->Flatbutton1[7]->foreColor(), nudgeColour);

    // The own press, while no hand runs, sends the nudge and disables the button.
    c->Flatbutton1[7]->setEnabled(true);
    c->Flatbutton1_Click(7);
    EXPECT_EQ(sent(), QStringList{":790 6"});
    EXPECT_FALSE(c->Flatbutton1[7]->isEnabled());

    // A shake moves the window and brings it back, on a timer.
    const QPoint start = c->pos();
    const int aralik = MasaPenceresi::sarsintiAraligi();
    MasaPenceresi::sarsintiAraligi() = 0;
    in(QStringLiteral(":790 6"));
    MasaPenceresi::sarsintiAraligi() = aralik;
    EXPECT_TRUE(c->sarsiliyor());
    ASSERT_TRUE(waitFor([&] { return !c->sarsiliyor(); }));
    EXPECT_EQ(c->pos(), start);
}

TEST_F(TableTest, PartnersHandIsSentOnlyWhenItShould)
{
    masa(12, QStringLiteral("Batak,11,1,1,1,0,1,3,0,0,0"));
    in(QStringLiteral("GAMER12 1"));
    cards::KartMasasi& d = Module1::kartmasalari().al(12).durum;
    d.elkartlari[1] = 5;
    d.elkartlari[3] = 17;
    d.elkartlari[7] = 33;
    in(QStringLiteral(":794 12")); // no hand running
    EXPECT_TRUE(sent().isEmpty());
    d.oyundevam = true;
    in(QStringLiteral(":794 12"));
    EXPECT_EQ(sent(), QStringList{":793 5 17 33"});
    in(QStringLiteral(":794 13")); // not the own table
    masa(12, QStringLiteral("Batak,11,1,1,0,0,1,3,0,0,0"));
    in(QStringLiteral(":794 12")); // each for himself
    EXPECT_TRUE(sent().isEmpty());

    masa(5, QStringLiteral("Okey,7,1,1,1,0,1,9,1,0,0"));
    in(QStringLiteral("OAMER5 1"));
    tiles::TasMasasi& t = Module1::tasmasalari().al(5).durum;
    t.oyundevam = true;
    t.iskarta[2] = 14;
    in(QStringLiteral(":794 5"));
    const QStringList out = sent();
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0].mid(5).split(u' ').size(), 40);
    EXPECT_TRUE(out[0].startsWith(QLatin1String(":793 0 14 0")));
    // A watcher never answers.
    t.seyirci = true;
    in(QStringLiteral(":794 5"));
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(TableTest, PartnersHandShownByTheTablesPictures)
{
    masa(5, QStringLiteral("Okey,7,1,1,1,0,1,9,1,0,0"));
    in(QStringLiteral(":793 5 1 0 53 x 99999999999 7"));
    Form21& w = form21();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.Image1[0]->pixmap().isNull());
    EXPECT_TRUE(w.Image1[1]->pixmap().isNull()); // 0 leaves the picture
    EXPECT_FALSE(w.Image1[2]->pixmap().isNull());
    EXPECT_TRUE(w.Image1[3]->pixmap().isNull());
    EXPECT_FALSE(w.Image1[5]->pixmap().isNull()); // a bad code before it changes nothing else
    // 41 codes: the 41st has no picture and nothing fails.
    QString many = QStringLiteral(":793 3");
    for (int i = 0; i < 41; ++i)
        many += QStringLiteral(" 1");
    in(many);
    EXPECT_FALSE(w.Image1[39]->pixmap().isNull());
}

TEST_F(TableTest, CardButtonsForPlayersAndWatchersAndTheKickGuard)
{
    ScriptedPrompts kutu;
    installPrompts(&kutu);
    masa(12, QStringLiteral("Batak,11,1,1,1,0,1,3,0,0,0"), QStringLiteral("@Ben Işık - -"));
    kullanici(QStringLiteral("960Ben"), 1500, 10);
    kullanici(QStringLiteral("960Işık"), 1500, 21);
    in(QStringLiteral("GAMER12 1"));
    Form24* w = kart(12);
    EXPECT_TRUE(w->Flatbutton1[8]->isVisibleTo(w)); // Batak with partners
    w->Flatbutton1_Click(8);
    EXPECT_EQ(sent(), QStringList{":794 12"});
    w->Flatbutton1_Click(5);
    EXPECT_TRUE(w->puanCercevesi->isVisible());
    w->Command6_Click();
    EXPECT_FALSE(w->puanCercevesi->isVisible());

    // No staff online: any player may ask to kick the selected member.
    w->ListView1->setCurrentItem(
        w->ListView1->findItems(QStringLiteral("Işık"), Qt::MatchExactly)[0]);
    w->Flatbutton1_Click(9);
    EXPECT_EQ(sent(), QStringList{"KXMASA 21 Işık 12"});
    // With a staff member online an ordinary player is refused, and nothing goes out.
    kullanici(QStringLiteral("760Yonetici"), 2400, 30);
    w->Flatbutton1_Click(9);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(kutu.metinler(), QStringList{"Yöneticiler Varken Masadan Oyuncu Atamazsınız"});

    // A watcher keeps only help, scores, leaving and the kick.
    in(QStringLiteral("WATCH12"));
    w->Flatbutton1_Click(8);
    EXPECT_TRUE(sent().isEmpty());
    w->Flatbutton1_Click(6);
    EXPECT_EQ(sent(), QStringList{":361 12"});
    installPrompts(nullptr);
}
