// The tile-table window on the fake hall: the arrangement of each game type for a
// player and a watcher, the rack's places, the deal and the restore drawn from the
// state, the button column with its handshakes, and the partner's-hand viewer.
#include "support/hand_clocks.h"
#include "support/mouse_click.h"
#include "support/scripted_prompts.h"
#include "tables/table_fixture.h"
#include "tiles/tile_codes.h"
#include "tiles/ui/partner_hand_window.h"
#include "tiles/ui/rack_slot.h"
#include "widgets/flat_button.h"
#include "widgets/game_pictures.h"
#include "widgets/html_pane.h"
#include "widgets/page_opener.h"
#include "widgets/picture_canvas.h"
#include "widgets/prompts.h"
#include "widgets/rotated_label.h"
#include "widgets/win_colour.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

namespace
{

bool gorunur(Form20* w, const char* ad)
{
    auto* c = w->findChild<QWidget*>(QLatin1String(ad));
    EXPECT_TRUE(c) << ad;
    return c && c->isVisibleTo(w);
}

// The picture a place shows is the drawn picture of a code.
bool gosterir(const QLabel* l, const QPixmap& resim)
{
    return !l->pixmap().isNull() && l->pixmap().cacheKey() == resim.cacheKey();
}

// A deal for seat 1 on its own turn: tiles 1..5, 13 (the okey of indicator 12) and 40,
// the side tile 44, the pile tile 7 with 45 left, seats 2 and 3 opened with runs and
// pairs.
const QString dagitim = QStringLiteral(
    "OTONES %1 1 2 3 4 5 13 40 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 44 0 1 2 0 1 12 7 45 1 0");

} // namespace

TEST_F(TableTest, EachGameTypesArrangementForAPlayer)
{
    struct Durum {
        const char* ad;
        QString kayit;
        int oyunturu;
        std::vector<const char*> acik, kapali;
        std::vector<std::pair<int, const char*>> etiketler; // Label5(i)
        const char* alanBasligi;
        bool cerceve;
    };
    const Durum durumlar[] = {
        {"101",
         QStringLiteral("Yeni Masa,11,1,1,0,0,1,8,1,0,0"),
         8,
         {"Picture1", "Label1_1", "Flatbutton2_7", "Flatbutton2_8", "Flatbutton2_10",
          "Flatbutton2_11", "Check2", "Line2", "Line4_0", "Command1", "Label11_1", "Image1_41",
          "Image1_42", "Image3_1", "Label4", "Label8"},
         {"Flatbutton2_15", "Flatbutton2_16", "Label5_8", "Image10", "Label14"},
         {{6, "101 Oyunu"},
          {5, "Yeni Masa"},
          {0, "Herkes Kendine"},
          {7, "Cezalı"},
          {1, "11 El"},
          {2, "1.El"}},
         "Seri Açma Alanı",
         true},
        {"Okey with a pot, in partners",
         QStringLiteral("O,5,1,1,1,0,7,9,1,1,0"),
         9,
         {"Flatbutton2_15", "Image10", "Label14", "Command1", "Image1_41", "Label11_2"},
         {"Picture1", "Label1_1", "Flatbutton2_7", "Flatbutton2_10", "Check2", "Line2", "Line1",
          "Label8", "Label5_8", "Flatbutton2_16"},
         {{6, "Okey (Çanak)"}, {1, "5 Puan"}, {7, "Renkli"}, {2, "0.El"}, {0, "Eşli"}},
         "Biten Kişini Eli",
         false},
        {"51",
         QStringLiteral("Elli,9,1,1,0,0,2,10,1,0,1"),
         10,
         {"Picture1", "Flatbutton2_8", "Line2"},
         {"Check2", "Label5_8", "Image10"},
         {{6, "51 Oyunu"}, {7, ""}, {9, "Turnuva Masası"}},
         "Seri Açma Alanı",
         true},
        {"Banko",
         QStringLiteral("Banko,9,1,1,1,0,2,11,0,0,0"),
         11,
         {"Label5_8", "Flatbutton2_15"},
         {"Picture1", "Flatbutton2_11", "Line2"},
         {{6, "Banko Oyunu"}, {8, "Ceza: 0"}, {7, ""}},
         "Biten Kişini Eli",
         false},
        {"dominoes in partners",
         QStringLiteral("Domino,9,1,1,1,0,2,13,0,0,0"),
         13,
         {"Flatbutton2_16", "Label5_8", "Picture1"},
         {"Flatbutton2_7", "Flatbutton2_8", "Flatbutton2_10", "Flatbutton2_11", "Flatbutton2_15",
          "Command1", "Label8", "Label4", "Label11_0", "Label11_3", "Label1_1", "Image1_41",
          "Image1_42", "Image3_1", "Image3_2", "Line2"},
         {{6, "Domino"}, {8, "Ceza: 0"}},
         "Açılan Taşlar",
         true},
    };
    int masa = 20;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ++masa;
        this->masa(masa, d.kayit, QStringLiteral("@Ben Ali - -"));
        in(QStringLiteral("OAMER%1 1").arg(masa));
        Form20* w = tas(masa);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->d.oyunturu, d.oyunturu);
        for (const char* ad : d.acik)
            EXPECT_TRUE(gorunur(w, ad)) << ad;
        for (const char* ad : d.kapali)
            EXPECT_FALSE(gorunur(w, ad)) << ad;
        for (const auto& [i, yazi] : d.etiketler)
            EXPECT_EQ(w->Label5[size_t(i)]->text(), QString::fromUtf8(yazi)) << i;
        EXPECT_EQ(w->Label1[0]->text(), QString::fromUtf8(d.alanBasligi));
        EXPECT_EQ(w->Picture2->border(), d.cerceve);
        EXPECT_EQ(w->windowTitle(),
                  QStringLiteral("[%1][%2][Ben]").arg(d.kayit.section(u',', 0, 0)).arg(masa));
    }

    // The tile rack: forty places in two rows, 30.1 pixels apart.
    Form20* w = tas(21);
    // Every caption of the button column stays on one line of its button.
    for (const FlatButton* b : w->Flatbutton2)
        EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), b->width() - 4)
            << b->text().toStdString();
    EXPECT_TRUE(w->rafKurulu());
    EXPECT_EQ(w->Image1[1]->geometry(), QRect(112, 449, 30, 38));
    EXPECT_EQ(w->Image1[20]->pos(), QPoint(684, 449)); // 112 + 30.1 x 19
    EXPECT_EQ(w->Image1[21]->pos(), QPoint(112, 490));
    EXPECT_EQ(w->Image1[40]->pos(), QPoint(684, 490));
    EXPECT_TRUE(w->Image1[40]->isVisibleTo(w));
    EXPECT_TRUE(w->Image1[40]->pixmap().isNull()); // an empty slot shows nothing

    // The domino rack: twenty-four places 48 apart, the others' backs made and hidden,
    // the line's ends reset.
    w = tas(25);
    EXPECT_EQ(w->Image1[12]->pos(), QPoint(656, 464));
    EXPECT_EQ(w->Image1[13]->pos(), QPoint(128, 504));
    EXPECT_EQ(w->Image1[24]->pos(), QPoint(656, 504));
    EXPECT_FALSE(w->Image1[25]);
    EXPECT_EQ(w->Image5[6]->pos(), QPoint(776, 281));
    EXPECT_EQ(w->Image6[6]->pos(), QPoint(410, 30));
    EXPECT_FALSE(w->Image8[6]->isVisibleTo(w));
    EXPECT_EQ(w->d.solucx, 3800);
    EXPECT_EQ(w->d.sagucy, 280);

    // Without a settings record the game type reads 0: a tile rack.
    in(QStringLiteral("OAMER30 1"));
    ASSERT_TRUE(tas(30));
    EXPECT_TRUE(tas(30)->Image1[40]);
    EXPECT_EQ(tas(30)->Image1[13]->pos(), QPoint(473, 449));
}

TEST_F(TableTest, AWatchersTileWindowAndChangedSettings)
{
    masa(12, QStringLiteral("Yeni Masa,11,1,1,0,0,1,8,1,0,0"), QStringLiteral("@Ali Veli - -"));
    in(QStringLiteral("OATCH12"));
    Form20* w = tas(12);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->oyuncu[0]->isVisibleTo(w));
    EXPECT_FALSE(w->Image1[1]->isVisibleTo(w)); // a watcher has no rack
    EXPECT_FALSE(w->Image1[2]);
    EXPECT_FALSE(w->rafKurulu());
    EXPECT_EQ(w->Label5[7]->text(), QStringLiteral("Cezalı"));

    // The table becomes a 51 table: the option label has nothing to say. Hands that
    // are no number still let the game type through.
    masa(12, QStringLiteral("Yeni Masa,x,1,1,0,0,1,10,1,0,0"));
    in(QStringLiteral(":MDGS 12"));
    EXPECT_EQ(w->Label5[7]->text(), QString());
    EXPECT_EQ(w->Label5[6]->text(), QStringLiteral("51 Oyunu"));
    EXPECT_EQ(w->d.oyunturu, 10);
    EXPECT_TRUE(w->chatweb->toPlainText().contains(QStringLiteral("Masa Ayarları Değişti")));

    // A record a field short (ten fields and the lobby's comma) changes nothing.
    const QString title = w->windowTitle();
    masa(12, QStringLiteral("Kısa,5,1,1,0,0,1,13,0,0"));
    in(QStringLiteral(":MDGS 12"));
    EXPECT_EQ(w->windowTitle(), title);
    EXPECT_EQ(w->Label5[6]->text(), QStringLiteral("51 Oyunu"));
    EXPECT_EQ(w->Label5[5]->text(), QStringLiteral("Yeni Masa"));
    EXPECT_EQ(w->d.oyunturu, 10);
}

TEST_F(TableTest, ADealIsDrawnFromTheStateAndTheRackFollowsClicks)
{
    masa(5, QStringLiteral("Okey,7,1,1,0,0,1,9,1,0,0"), QStringLiteral("Ben Ali Veli Can"));
    in(QStringLiteral("OAMER5 1"));
    in(dagitim.arg(5));
    Form20* w = tas(5);
    ASSERT_TRUE(w);
    EXPECT_TRUE(gosterir(w->Image1[1], resimler::tas(1)));
    EXPECT_TRUE(gosterir(w->Image1[6], resimler::tas(tiles::okeyYuzu))); // the okey
    EXPECT_EQ(w->d.iskarta[6], 13);
    EXPECT_TRUE(gosterir(w->Image1[7], resimler::tas(40)));
    EXPECT_TRUE(w->Image1[8]->pixmap().isNull());
    EXPECT_TRUE(gosterir(w->Image1[41], resimler::tas(44)));
    EXPECT_TRUE(gosterir(w->Image1[43], resimler::tasArkasi()));
    EXPECT_TRUE(gosterir(w->Image4, resimler::tas(12)));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("45"));
    EXPECT_EQ(w->Label11[1]->text(), QStringLiteral("Seri Açtı"));
    EXPECT_EQ(w->Label11[2]->text(), QStringLiteral("Çift Açtı"));
    EXPECT_EQ(w->Label11[0]->text(), QStringLiteral("Açmadı"));
    EXPECT_TRUE(w->Label3->isVisibleTo(w));
    EXPECT_EQ(w->oyuncu[0]->ForeColor(), 0xFFFFu);
    EXPECT_FALSE(f->Flatbutton1[0]->isEnabled()); // no hall change while playing
    EXPECT_TRUE(w->Label8->isVisibleTo(w));

    // A selection is framed one pixel outside the tile; a right click turns it over.
    mouseClick(w->Image1[3]);
    EXPECT_EQ(w->d.secilislot, 3);
    EXPECT_TRUE(w->Shape2->isVisibleTo(w));
    EXPECT_EQ(w->Shape2->geometry(), QRect(w->Image1[3]->x() - 1, w->Image1[3]->y() - 1, 31, 40));
    mouseClick(w->Image1[3]);
    EXPECT_FALSE(w->Shape2->isVisibleTo(w));
    mousePress(w->Image1[2], Qt::RightButton, QPoint(3, 3));
    EXPECT_TRUE(gosterir(w->Image1[2], resimler::tas(tiles::okeyYuzu)));
    EXPECT_EQ(w->d.iskarta[2], 2);
    mouseClick(w->Image1[41]);
    EXPECT_TRUE(w->Shape3->isVisibleTo(w));
    EXPECT_FALSE(w->Shape2->isVisibleTo(w));

    // A refused discard blinks the marker until the notice goes.
    mouseClick(w->Image1[41]);
    mouseClick(w->Image1[4]);
    mouseClick(w->Image1[42]);
    EXPECT_EQ(w->Label2->text(), QStringLiteral("Yerden Taş Çekmediniz"));
    EXPECT_TRUE(w->Timer12->isActive());
    w->Timer12_Timer();
    EXPECT_TRUE(w->Image2->isVisibleTo(w));
    w->Timer1_Timer();
    EXPECT_FALSE(w->Timer12->isActive());
    EXPECT_FALSE(w->Image2->isVisibleTo(w));
    EXPECT_FALSE(w->Label2->isVisibleTo(w));
    EXPECT_TRUE(sent().isEmpty());

    // Dominoes show no okey face, whatever the indicator field holds.
    masa(6, QStringLiteral("Domino,5,1,1,0,0,1,13,0,0,0"), QStringLiteral("Ben Ali - -"));
    in(QStringLiteral("OAMER6 1"));
    in(QStringLiteral(
        "OTONES 6 3 4 9 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 3 0 0 1 0"));
    Form20* dw = tas(6);
    EXPECT_EQ(dw->d.okeykodu, 4);
    EXPECT_EQ(dw->d.gorunenYuz(2), 4);
    EXPECT_EQ(dw->Image1[2]->size(), QSize(46, 23));
    EXPECT_FALSE(dw->Image1[2]->pixmap().isNull());
}

TEST_F(TableTest, ARackTextBeforeTheTableNumberWaitsForIt)
{
    masa(9, QStringLiteral("Okey,7,1,1,0,0,1,9,1,0,0"), QStringLiteral("Ben Ali - -"));
    in(QStringLiteral(":792 9 0-14-15-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-0-27"));
    auto* n = Module1::tasmasalari().varsa(9);
    ASSERT_TRUE(n && n->yuklu());
    Form20* w = n->yuklu();
    EXPECT_FALSE(w->rafKurulu());
    EXPECT_EQ(w->d.iskarta[2], 0); // nothing applied before the number

    // The seat reply writes the number, makes the window a player's (an empty rack)
    // and builds the places; the waiting rack comes right after it.
    in(QStringLiteral("OAMER9 1"));
    EXPECT_TRUE(w->rafKurulu());
    ASSERT_TRUE(waitFor([&] { return w->d.iskarta[2] == 14; }));
    EXPECT_EQ(w->d.iskarta[21], 27);
    EXPECT_TRUE(gosterir(w->Image1[21], resimler::tas(27)));
    EXPECT_TRUE(w->Timer13->isActive());
    w->Timer13_Timer();
    EXPECT_FALSE(w->Timer13->isActive());
    EXPECT_TRUE(w->Image1[1]->pixmap().isNull());

    // Once the number is known a rack text is applied at once, on the same places.
    in(QStringLiteral(":792 9 5"));
    EXPECT_EQ(w->d.iskarta[1], 5);
    EXPECT_EQ(w->d.iskarta[2], 14);
    EXPECT_EQ(w->findChildren<TasResmi*>().size(), 40 + 3 + 1); // the rack, piles, indicator
}

TEST_F(TableTest, TileButtonColumnAndHandshakes)
{
    ScriptedPrompts kutu;
    installPrompts(&kutu);
    QList<QUrl> sayfalar;
    installPageOpener([&](const QUrl& u) { sayfalar << u; });
    int davet = 0;
    std::optional<bool> ayarSahibi;
    tables::hooks().davetListesi = [&] { ++davet; };
    tables::hooks().masaAyarlari = [&](int16_t, bool sahibi) { ayarSahibi = sahibi; };

    masa(12, QStringLiteral("Yeni Masa,11,1,1,1,0,1,8,1,0,0"), QStringLiteral("@Ben Işık - -"));
    kullanici(QStringLiteral("960Ben"), 1500, 10);
    kullanici(QStringLiteral("960Işık"), 1500, 21);
    in(QStringLiteral("OAMER12 1"));
    Form20* w = tas(12);
    ASSERT_TRUE(w);
    // The waits end when the test ticks them, never by themselves while it reads
    // what was sent.
    holdClocks(w);
    sent();

    // The start handshake: ":450" at once, "Başlat" ten seconds later with ":796".
    w->Flatbutton2[0]->click(); // disabled: nothing
    in(QStringLiteral(":410 12 x"));
    EXPECT_EQ(sent(), QStringList{":450"});
    EXPECT_TRUE(w->Timer2->isActive());
    EXPECT_FALSE(w->Flatbutton2[0]->isEnabled());
    w->Timer2_Timer();
    EXPECT_FALSE(w->Timer2->isActive());
    EXPECT_TRUE(w->Flatbutton2[0]->isEnabled());
    EXPECT_EQ(w->Flatbutton2[0]->foreColor(), winColour(int32_t(titresimRengi)));
    EXPECT_EQ(sent(), QStringList{":796"});
    w->Flatbutton2[0]->click();
    EXPECT_EQ(sent(), QStringList{"START"});
    EXPECT_FALSE(w->Flatbutton2[0]->isEnabled());
    // ":411" within the wait: no "Başlat" and no ":796".
    in(QStringLiteral(":410 12 x"));
    in(QStringLiteral(":411 12 x"));
    EXPECT_FALSE(w->Timer2->isActive());
    EXPECT_EQ(sent(), QStringList{":450"});
    // With "Bot" chosen, "START" follows ":796" by itself.
    w->Option2[1]->setChecked(true);
    in(QStringLiteral(":410 12 x"));
    w->Timer2_Timer();
    EXPECT_EQ(sent(), (QStringList{":450", ":796", "START"}));
    w->Option2[0]->setChecked(true);

    // The continue handshake: the end of the wait ":412" started sends ":796", once.
    in(QStringLiteral(":412 12 x"));
    EXPECT_TRUE(w->Timer4->isActive());
    w->Timer4_Timer();
    EXPECT_TRUE(w->Flatbutton2[1]->isEnabled());
    EXPECT_EQ(sent(), QStringList{":796"});
    in(QStringLiteral(":413 12 x"));
    EXPECT_FALSE(w->Flatbutton2[1]->isEnabled());
    // Enter in the chat starts the same wait, but its end sends nothing.
    w->Text2->setText(QStringLiteral("selam"));
    w->Text2_KeyDown(Qt::Key_Return);
    EXPECT_TRUE(w->Timer4->isActive());
    sent();
    w->Timer4_Timer();
    EXPECT_TRUE(sent().isEmpty());
    // ":413" cancels the wait: nothing is sent, Enter or not.
    in(QStringLiteral(":412 12 x"));
    in(QStringLiteral(":413 12 x"));
    EXPECT_FALSE(w->Timer4->isActive());
    w->Text2_KeyDown(Qt::Key_Return);
    w->Timer4_Timer();
    EXPECT_TRUE(sent().isEmpty());
    // With "Bot" chosen, ":796" and then "RESUME" go out, and "Devam" ends disabled.
    w->Option2[1]->setChecked(true);
    in(QStringLiteral(":412 12 x"));
    w->Timer4_Timer();
    EXPECT_EQ(sent(), (QStringList{":796", "RESUME"}));
    EXPECT_FALSE(w->Flatbutton2[1]->isEnabled());
    w->Option2[0]->setChecked(true);

    // "yazboz" shows and hides the scores; "x" hides them too.
    w->Flatbutton2[5]->click();
    EXPECT_TRUE(w->puanCercevesi->isVisible());
    w->Flatbutton2[5]->click();
    EXPECT_FALSE(w->puanCercevesi->isVisible());
    w->Flatbutton2[5]->click();
    w->Command6_0->click();
    EXPECT_FALSE(w->puanCercevesi->isVisible());

    // The colour: the dialog's answer paints the window and its column; a cancel
    // keeps them.
    kutu.renk = 0x00FF00;
    w->Flatbutton2[12]->click();
    EXPECT_EQ(w->BackColor, 0x00FF00);
    EXPECT_EQ(w->Flatbutton2[3]->backColor(), winColour(0x00FF00));
    EXPECT_EQ(w->Command1->backColor(), winColour(0x00FF00));
    kutu.renk.reset();
    w->Flatbutton2[12]->click();
    EXPECT_EQ(w->BackColor, 0x00FF00);

    // The meeting mode and back.
    w->Flatbutton2[13]->click();
    EXPECT_EQ(w->Picture3->geometry().top(), 72);
    EXPECT_EQ(w->Picture3->height(), 610);
    EXPECT_EQ(w->Text2->y(), 584);
    w->Flatbutton2[13]->click();
    EXPECT_EQ(w->Picture3->geometry().top(), 537);
    EXPECT_EQ(w->Picture3->height(), 146);
    EXPECT_EQ(w->Text2->y(), 120);

    // Help, partner's hand, nudge and the invitation for the owner.
    w->Flatbutton2[4]->click();
    ASSERT_EQ(sayfalar.size(), 1);
    EXPECT_EQ(sayfalar[0].path(), QStringLiteral("/nasiloynanir.asp"));
    w->Flatbutton2[15]->click();
    w->Flatbutton2[14]->setEnabled(true);
    w->Flatbutton2[14]->click();
    EXPECT_EQ(sent(), (QStringList{":794 12", ":790 12"}));
    EXPECT_FALSE(w->Flatbutton2[14]->isEnabled());
    w->Flatbutton2[2]->click();
    EXPECT_EQ(davet, 1);
    w->Command6_8->click();
    EXPECT_EQ(ayarSahibi, true);

    // Between hands anybody may kick, staff online or not; while a hand runs an
    // ordinary player may not.
    kullanici(QStringLiteral("760Yonetici"), 2400, 30);
    w->ListView1->setCurrentItem(
        w->ListView1->findItems(QStringLiteral("Işık"), Qt::MatchExactly)[0]);
    w->Flatbutton2[9]->click();
    EXPECT_EQ(sent(), QStringList{"KXMASA 21 Işık 12"});
    w->d.oyundevam = true;
    w->Flatbutton2[9]->click();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(kutu.metinler().value(kutu.metinler().size() - 1),
              QStringLiteral("Yöneticiler Varken Masadan Oyuncu Atamazsınız"));
    // ... nor invite.
    w->Flatbutton2[2]->click();
    EXPECT_EQ(davet, 1);
    // "Mola" on the own turn, once.
    w->d.sirabende = true;
    w->Flatbutton2[3]->click();
    w->Flatbutton2[3]->click();
    EXPECT_EQ(sent(), QStringList{"MOLA"});
    EXPECT_EQ(w->d.kalanhamlesuresi, 180);

    // The owner's row must match the typed nick exactly for "Davet"; "Masa Ayarları"
    // ignores the letter case.
    w->d.oyundevam = false;
    w->ListView1->topLevelItem(0)->setText(0, QStringLiteral("@ben"));
    w->Flatbutton2[2]->click();
    EXPECT_EQ(davet, 1);
    w->Command6_8->click();
    EXPECT_EQ(ayarSahibi, true);
    w->ListView1->topLevelItem(0)->setText(0, QStringLiteral("ben"));
    w->Command6_8->click();
    EXPECT_EQ(ayarSahibi, false);

    // A watcher: the colour and the meeting mode work, the game's buttons do not.
    in(QStringLiteral("OATCH12"));
    w->Flatbutton2[0]->setEnabled(true);
    for (int i : {0, 1, 2, 3, 14, 15})
        w->Flatbutton2[size_t(i)]->click();
    EXPECT_TRUE(sent().isEmpty());
    kutu.renk = 0x0000FF;
    w->Flatbutton2[12]->click();
    EXPECT_EQ(w->BackColor, 0x0000FF);
    w->Flatbutton2[13]->click();
    EXPECT_EQ(w->Picture3->height(), 610);
    w->Flatbutton2[6]->click();
    EXPECT_EQ(sent(), QStringList{":361 12"});

    installPageOpener(nullptr);
    installPrompts(nullptr);
}

TEST_F(TableTest, ThePartnersHandViewerShowsBothRowsInside)
{
    masa(5, QStringLiteral("Okey,7,1,1,1,0,1,9,1,0,0"));
    QString el = QStringLiteral(":793 5 12");
    for (int i = 2; i <= 40; ++i)
        el += i == 21   ? QStringLiteral(" 53")
              : i == 40 ? QStringLiteral(" 54")
                        : QStringLiteral(" 0");
    in(el);
    Form21& w = form21();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Eşinin Eli"));
    EXPECT_EQ(w.size(), QSize(621, 86));
    EXPECT_EQ(w.Image1[0]->geometry(), QRect(8, 0, 33, 41));
    EXPECT_EQ(w.Image1[1]->x(), 41);  // 620 twips
    EXPECT_EQ(w.Image1[20]->y(), 41); // under the first row
    EXPECT_EQ(w.Image1[21]->x(), w.Image1[1]->x());
    EXPECT_LE(w.Image1[39]->geometry().right(), w.width());
    EXPECT_TRUE(gosterir(w.Image1[0], resimler::tas(12)));
    EXPECT_TRUE(gosterir(w.Image1[20], resimler::tas(tiles::sahteOkey)));
    EXPECT_TRUE(gosterir(w.Image1[39], resimler::tas(tiles::okeyYuzu)));
    EXPECT_TRUE(w.Image1[1]->pixmap().isNull());
    // A code with no picture in the set changes nothing.
    in(QStringLiteral(":793 5 55 99"));
    EXPECT_TRUE(gosterir(w.Image1[0], resimler::tas(12)));
}
