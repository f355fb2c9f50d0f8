// The lobby's extras against the fake hall: the radio, the special menu, the song
// window, the web windows, the friend finder and password change, the toolbar and
// the links; every message they send, and what the server's messages show.
#include "chat/chat_hooks.h"
#include "chat/ui/hall_chat.h"
#include "core/identification.h"
#include "core/login_constants.h"
#include "lobby/media.h"
#include "lobby/ui/friend_window.h"
#include "lobby/ui/nick_window.h"
#include "lobby/ui/personal_menu_window.h"
#include "lobby/ui/song_player.h"
#include "lobby/ui/web_windows.h"
#include "support/fake_web_host.h"
#include "support/qt_printers.h"
#include "tests/app/login_fixture.h"
#include "tests/lobby/lobby_fixture.h"
#include "widgets/notice_box.h"
#include "widgets/page_opener.h"
#include "widgets/web_pane.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSlider>
#include <QTabBar>

namespace
{

QString addr(const WebPane* pane)
{
    return pane->address().toString(QUrl::FullyEncoded);
}

class LobbyExtras : public LobbyTest
{
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        installPrompts(&prompts);
        installPageOpener([this](const QUrl& u) { opened << u.toString(QUrl::FullyEncoded); });
        Module1::state().websunucusu = QStringLiteral("w.test:81");
        Module1::state().salonkodu = QStringLiteral("7");
        // Two users: the own one (gold, as the game-credit test needs) and Ayşe.
        Line own{QStringLiteral("960Ben")};
        own.gold = QStringLiteral("1");
        own.id = QStringLiteral("41");
        Line other{QStringLiteral("960Ayşe")};
        other.id = QStringLiteral("42");
        in(QStringLiteral(":105 ") + own.text() + u' ' + other.text());
        hall.clearPending();
    }
    void TearDown() override
    {
        installPrompts(nullptr);
        installPageOpener(nullptr);
        LobbyTest::TearDown();
    }

    Form8& menu() { return form8(); }

    ScriptedPrompts prompts;
    QStringList opened;
};

} // namespace

TEST_F(LobbyExtras, CreditMessagesShowInTheSpecialMenuAndItsActionsSendTheirMessages)
{
    in(QStringLiteral(":490 5 3 120"));
    EXPECT_EQ(menu().Label2[2]->text(), QStringLiteral("5"));
    EXPECT_EQ(menu().Label2[1]->text(), QStringLiteral("3"));
    EXPECT_EQ(menu().Label2[3]->text(), QStringLiteral("0 Gün , 2 Saat , 0 Dakika"));
    EXPECT_TRUE(menu().Timer1->isActive());
    in(QStringLiteral(":490 9 8")); // stops after the game credits: nothing redrawn
    EXPECT_EQ(Module1::state().oyunkredisi, 9);
    EXPECT_EQ(menu().Label2[2]->text(), QStringLiteral("5"));
    in(QStringLiteral(":157 12"));
    EXPECT_EQ(menu().Label1[2]->text(), QStringLiteral("Kalan Gün : 12"));
    in(QStringLiteral(":157 "));
    EXPECT_EQ(menu().Label1[2]->text(), QStringLiteral("Kalan Gün : "));

    menu().Timer1_Timer();
    menu().Command3_Click(); // "Dinle"
    EXPECT_FALSE(menu().Command3[0]->isEnabled());
    menu().Text4->setText(QStringLiteral("3"));
    EXPECT_EQ(menu().Label10[2]->text(), QStringLiteral("Kazanılacak Puan : 0"));
    menu().Command5_Click();
    menu().Text4->setText(QStringLiteral("-999")); // refused before sending
    menu().Command5_Click();
    menu().Text5->setText(QStringLiteral("5"));
    menu().Command6_Click();
    menu().Text5->setText(QStringLiteral("6"));
    menu().Command6_Click();
    EXPECT_EQ(sent(), (QStringList{":491", ":731 ", ":734 3", ":732 5"}));
    EXPECT_EQ(prompts.basliklar(u' '),
              (QStringList{
                  QStringLiteral("Pelvat ") + medya::enAzBirKredi,
                  QStringLiteral("Pelvat Kullanabileceğiniz En Fazla Kredi Sayısı 5 Kredidir")}));

    // Not gold: no game credits.
    in(QStringLiteral(":105 ") + Line{QStringLiteral("960Ben")}.text());
    prompts.gosterilen.clear();
    menu().Command6_Click();
    EXPECT_EQ(prompts.basliklar(u' '),
              QStringList{QStringLiteral("Pelvat Sadece Gold Uyeler Kullanabilir")});
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(LobbyExtras, SongsAreChosenBoughtAndDedicated)
{
    Form8& m = menu();
    // Listening: a choice in the list, the server's answer, the player.
    m.WebBrowser2_DocumentComplete(
        1, QUrl(QStringLiteral("http://w.test:81/mp3list.php?a=1&op=2&id=AC%2FDC&x")));
    m.WebBrowser2_DocumentComplete(
        1, QUrl(QStringLiteral("http://w.test:81/mp3list.php?a=1&op=3&id=Son%20Yaz")));
    EXPECT_EQ(m.Label8[2]->text(), QStringLiteral("Sanatçı : AC/DC"));
    EXPECT_EQ(m.Label8[3]->text(), QStringLiteral("Parça : Son Yaz"));
    Module1::state().bekleyenkredi = 1;
    in(QStringLiteral(":731 ok"));
    EXPECT_EQ(addr(m.WebBrowser3),
              QStringLiteral("http://w.test:81/judgebox.php?radyo=AC%2FDC/Son%20Yaz.mp3"));
    EXPECT_EQ(m.Label2[1]->text(), QStringLiteral("0"));
    EXPECT_TRUE(m.calar()->caliyor());
    EXPECT_EQ(m.calar()->resim(), 2);
    in(QStringLiteral(":731 ok")); // at 0 the waiting credits stay at 0
    EXPECT_EQ(Module1::state().bekleyenkredi, 0);
    m.calar()->oynatDuraklat(); // pauses
    EXPECT_FALSE(m.calar()->caliyor());

    // "kredi yetersiz" (unscrambled) and a song never chosen.
    // The server shifts the answer the other way round.
    in(QStringLiteral(":731 ") +
       identification::decodeencode(QStringLiteral("kredi yetersiz"), 2,
                                    255 - Module1::loginConstants().kaydirma));
    m.WebBrowser2_DocumentComplete(1, QUrl(QStringLiteral("http://w.test:81/mp3list.php")));
    in(QStringLiteral(":731 ok"));
    EXPECT_EQ(prompts.basliklar(u' '),
              (QStringList{QStringLiteral("Pelvat KREDİ YETERSİZ"),
                           QStringLiteral("Uyarı Sanatçı ve Parçasını Seçtiginize Emin Olun")}));

    // Dedicating: the nick in other letter case finds the user and goes as typed.
    prompts.gosterilen.clear();
    m.Command2_Click();
    m.WebBrowser2_DocumentComplete(
        0, QUrl(QStringLiteral("http://w.test:81/mp3list.php?a=1&op=2&id=&")));
    m.WebBrowser2_DocumentComplete(
        0, QUrl(QStringLiteral("http://w.test:81/mp3list.php?a=1&op=3&id=x&")));
    m.Command2_Click(); // an empty artist
    m.WebBrowser2_DocumentComplete(
        0, QUrl(QStringLiteral("http://w.test:81/mp3list.php?a=1&op=2&id=Mavi%20Gece&")));
    m.Command2_Click(); // an artist without a song
    m.WebBrowser2_DocumentComplete(
        0, QUrl(QStringLiteral("http://w.test:81/mp3list.php?a=1&op=3&id=G%FCl%20Yaz&")));
    EXPECT_EQ(m.Label8[1]->text(), QStringLiteral("Parça : Gül Yaz")); // a code-page name
    m.Text2->setText(QStringLiteral("Yok"));
    m.Command2_Click();
    m.Text2->setText(QStringLiteral("AYŞE"));
    m.Command2_Click();
    EXPECT_EQ(sent(), (QStringList{":733 42 AYŞE Mavi%20Gece Gül%20Yaz"}));
    EXPECT_EQ(
        prompts.basliklar(u' '),
        (QStringList{QStringLiteral("Pelvat Yan Menuden Sanatçı ve Parça Seçtiginizden Emin Olun"),
                     QStringLiteral("Pelvat İSTEK İÇİN ÖNCE SAĞDAN SANATÇI VE PARÇASINI SEÇİN"),
                     QStringLiteral("Pelvat Yan Menuden Sanatçı ve Parça Seçtiginizden Emin Olun"),
                     QStringLiteral("Pelvat OYUNCU SALONDA DEGİL"),
                     QStringLiteral("Bilgi İstek Parçanızı AYŞE Oyuncusu Dinlemekte...")}));
}

TEST_F(LobbyExtras, DedicatedSongsOpenAWindowEach)
{
    in(QStringLiteral(":733 <b>Ali</b> xq ../../x%20y Gül/Pembe%20&%20#1"));
    in(QStringLiteral(":733 Veli xq Sezen%20Aksu Git"));
    in(QStringLiteral(":733 eksik xq")); // fewer than three blanks: nothing
    const QList<Form12*> windows = Form12::acikPencereler();
    ASSERT_EQ(windows.size(), 2);
    Form12* w = windows[0];
    EXPECT_EQ(w->Label1[0]->text(), QStringLiteral("Kimden : <b>Ali</b>"));
    EXPECT_EQ(w->Label1[0]->textFormat(), Qt::PlainText);
    EXPECT_EQ(w->Label1[1]->text(), QStringLiteral("Sanatçı : ../../x y"));
    EXPECT_EQ(w->Label1[2]->text(), QStringLiteral("Parça : Gül/Pembe & #1"));
    EXPECT_EQ(addr(w->WebBrowser1),
              QStringLiteral("http://w.test:81/judgebox.php?radyo=..%2F..%2Fx%20y/"
                             "G%C3%BCl%2FPembe%20%26%20%231.mp3"));
    // Stopping one leaves the other playing.
    w->calar()->durdur();
    EXPECT_FALSE(w->calar()->caliyor());
    EXPECT_TRUE(windows[1]->calar()->caliyor());
    for (Form12* x : windows)
        delete x;
}

TEST_F(LobbyExtras, AStreamOfDedicationsReusesTheOldestSongWindows)
{
    const auto adak = [&](int i) { in(QStringLiteral(":733 Ali%1 xq Sanatçı Parça%1").arg(i)); };
    for (int i = 1; i <= Form12::enFazlaPencere; ++i)
        adak(i);
    const QList<Form12*> ilkler = Form12::acikPencereler();
    ASSERT_EQ(ilkler.size(), Form12::enFazlaPencere);
    ilkler[0]->calar()->durdur();
    adak(5);
    adak(6);
    // No new window: the two oldest play the new songs and are now the newest.
    const QList<Form12*> windows = Form12::acikPencereler();
    EXPECT_EQ(windows, (QList<Form12*>{ilkler[2], ilkler[3], ilkler[0], ilkler[1]}));
    QStringList kimden;
    for (Form12* w : windows)
        kimden << w->Label1[0]->text();
    EXPECT_EQ(kimden,
              (QStringList{"Kimden : Ali3", "Kimden : Ali4", "Kimden : Ali5", "Kimden : Ali6"}));
    EXPECT_EQ(ilkler[0]->Label1[2]->text(), QStringLiteral("Parça : Parça5"));
    EXPECT_TRUE(addr(ilkler[0]->WebBrowser1).endsWith(QStringLiteral("/Par%C3%A7a5.mp3")));
    EXPECT_TRUE(ilkler[0]->calar()->caliyor());
    for (Form12* x : windows)
        delete x;
}

TEST_F(LobbyExtras, APressOnAPageStillLoadingDoesNothing)
{
    // The page counts the presses of its button: a press kept from the load would make
    // the first press after it the second.
    FakeWebHost web;
    web.serve(QStringLiteral("/rd2.php"),
              QByteArray("<html><head><script>var n = 0;</script></head><body>"
                         "<button id=\"BtnPlay\" onclick=\"document.getElementById('c')."
                         "textContent = ++n\">p</button><span id=\"c\">0</span></body></html>"));
    Module1::state().websunucusu = web.hostAndPort();
    WebPane pane;
    pane.setPageScripts(true);
    pane.resize(200, 100);
    pane.show();
    int loads = 0;
    QObject::connect(&pane, &WebPane::documentComplete, &pane, [&](const QUrl&, bool ok) {
        if (ok) ++loads;
    });

    pane.clickElement(QStringLiteral("BtnPlay")); // no page yet
    for (int reload = 1; reload <= 2; ++reload) {
        SCOPED_TRACE(reload);
        pane.navigate(QStringLiteral("/rd2.php?salon=7"));
        pane.clickElement(QStringLiteral("BtnPlay")); // still loading
        pane.setElement(QStringLiteral("c"), QStringLiteral("textContent"), QStringLiteral("9"));
        waitFor([&] { return loads == reload; });
        ASSERT_EQ(loads, reload);
        pane.clickElement(QStringLiteral("BtnPlay"));
        QString presses;
        pane.readElement(QStringLiteral("c"), QStringLiteral("textContent"),
                         [&](const QString& v) { presses = v; });
        waitFor([&] { return !presses.isEmpty(); });
        EXPECT_EQ(presses, QStringLiteral("1"));
    }
    // A reading while loading reads nothing, at once.
    pane.navigate(QStringLiteral("/rd2.php"));
    QString read = QStringLiteral("unread");
    pane.readElement(QStringLiteral("c"), QStringLiteral("textContent"),
                     [&](const QString& v) { read = v; });
    EXPECT_EQ(read, QString());
}

TEST_F(LobbyExtras, RadioPaneVolumeAndStaffItems)
{
    form2().ayarlar.Check6 = 0;
    in(QStringLiteral("RADYO http://r.test/a"));
    EXPECT_TRUE(f->WebBrowser2->address().isEmpty());
    EXPECT_EQ(Module1::state().aktifradyo, QStringLiteral("http://r.test/a"));
    form2().ayarlar.Check6 = 1;
    in(QStringLiteral("RADYO "));
    EXPECT_EQ(addr(f->WebBrowser2), QStringLiteral("http://w.test:81/rd2.php?salon=7"));
    in(QStringLiteral("RADYO http://r.test/a b&c"));
    EXPECT_EQ(
        addr(f->WebBrowser2),
        QStringLiteral("http://w.test:81/rd2.php?radyo=http%3A%2F%2Fr.test%2Fa%20b%26c&salon=7"));
    // The form the staff's "Radyo IP:Port değiştir" sets switches the stream too.
    in(QStringLiteral("RADYO 1.2.3.4:8000"));
    EXPECT_EQ(addr(f->WebBrowser2),
              QStringLiteral("http://w.test:81/rd2.php?radyo=1.2.3.4%3A8000&salon=7"));
    in(QStringLiteral("RADYO file:///etc/passwd")); // a value of the page's query, no more
    EXPECT_EQ(
        addr(f->WebBrowser2),
        QStringLiteral("http://w.test:81/rd2.php?radyo=file%3A%2F%2F%2Fetc%2Fpasswd&salon=7"));

    // The volume bar: top 100, 8 twips a point, refused above the bar.
    f->ProgressBar1_MouseDown(1, 0, 0, 800);
    EXPECT_DOUBLE_EQ(f->sesDegeri, 0.1);
    // Shown in the user's number format, as the system shows it ("0,1" in Turkish).
    EXPECT_EQ(f->ProgressBar1->toolTip(), u'0' + QLocale().decimalPoint() + u'1');
    f->ProgressBar1_MouseMove(3, 0, 0, 0); // both buttons: the bar stays
    EXPECT_DOUBLE_EQ(f->sesDegeri, 0.1);
    f->ProgressBar1_MouseMove(1, 0, 0, 8);
    EXPECT_DOUBLE_EQ(f->sesDegeri, 99);
    f->ProgressBar1_MouseDown(1, 0, 0, -8);
    EXPECT_DOUBLE_EQ(f->sesDegeri, 99);

    // The staff's radio items, and the staff panel on operations 38 and 47.
    QStringList panel;
    f->yonetimPaneliAc = [&](const QString& k, const QString& i, const QString& e,
                             const QString& d) {
        panel << QStringList{k, i, e, d}.join(u'|');
    };
    in(QStringLiteral("ISTEKHAT http://istek.test/x"));
    for (const char* name :
         {"salonradyoac", "radyoyukapat", "radyoadresi", "radyoistekhattiekle"}) {
        QAction* a = f->findChild<QAction*>(QLatin1String(name));
        ASSERT_TRUE(a) << name;
        a->trigger();
    }
    EXPECT_EQ(sent(), (QStringList{":180", ":181"}));
    // The panel offers the stream the server set last, whatever it was.
    EXPECT_EQ(panel,
              (QStringList{
                  QStringLiteral("38|İşlem : Radyo IP:Port değiştir|URL : |file:///etc/passwd"),
                  QStringLiteral("47|İşlem : Radyo istek hattı ekle|URL : |http://istek.test/x")}));
}

TEST_F(LobbyExtras, ToolbarPatternsLinksAndTheWarningBar)
{
    f->desenler1_Click(16);
    EXPECT_EQ(Module1::state().desenno, 17);
    EXPECT_EQ(f->Flatbutton1[6]->text(), QStringLiteral("Desen (17)"));
    f->desenler1_Click(3);
    EXPECT_EQ(f->Flatbutton1[6]->text(), QStringLiteral("Desen (4)"));

    // The request line opens only over http or https, in the shared web window.
    Module1::state().istekhattiadresi = QStringLiteral("javascript:alert(1)");
    f->Flatbutton1_Click(5);
    EXPECT_FALSE(Form4::paylasilan());
    Module1::state().istekhattiadresi = QStringLiteral("http://istek.test/sayfa?a=1");
    f->Flatbutton1_Click(5);
    ASSERT_TRUE(Form4::paylasilan());
    EXPECT_EQ(addr(Form4::paylasilan()->WebBrowser1),
              QStringLiteral("http://istek.test/sayfa?a=1"));
    f->Flatbutton1_Click(3); // the radio's buttons with no radio page: nothing, no message
    f->Flatbutton1_Click(4);

    for (int i : {0, 1, 2})
        f->Label5_Click(i);
    EXPECT_EQ(opened,
              (QStringList{"http://w.test:81/salonkira.html", "http://w.test:81/golduyelik.html",
                           "http://w.test:81/uyeler/index.php"}));
    f->Label5_Click(3);
    Form23* w = Form23::acik();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Arkadaşım Nerde"));
    EXPECT_FALSE(w->Frame2->isHidden());
    f->Label5_Click(4); // the same window, the other face
    EXPECT_EQ(Form23::acik(), w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Şifremi Değiştir"));
    EXPECT_TRUE(w->Frame2->isHidden());
    EXPECT_FALSE(w->Frame1->isHidden());
    f->Label5_Click(5);
    EXPECT_FALSE(menu().isHidden());
    f->Label5_Click(7);
    EXPECT_TRUE(Form5::acik());
    f->Label5_Click(6);
    EXPECT_EQ(sent(), QStringList{":363"});

    in(QStringLiteral(":220 <b>dikkat</b>"));
    EXPECT_FALSE(f->sohbet->Frame1->isHidden());
    EXPECT_EQ(f->sohbet->Label4_0->text(), QStringLiteral("<b>dikkat</b>"));
    EXPECT_EQ(f->sohbet->Label4_0->textFormat(), Qt::PlainText);
    delete Form5::acik();
    delete w;
    menu().hide();
}

TEST_F(LobbyExtras, FriendFinderPasswordAnswersAndTheServersOrders)
{
    Form23* w = Form23::goster(false);
    w->Flatbutton1_Click(1); // empty nick: ":301 " and one blank
    EXPECT_FALSE(w->Flatbutton1[1]->isEnabled());
    w->Text1[0]->setText(QStringLiteral("ali"));
    // The answer lands whatever face the window shows.
    Form23::goster(true);
    in(QStringLiteral(":301 3 numaralı masada"));
    EXPECT_EQ(w->Text2->toPlainText(), QStringLiteral("ali Oyuncusu 3 numaralı masada"));
    EXPECT_TRUE(w->Flatbutton1[1]->isEnabled());

    // Local refusals, and the square that shows whether the new passwords agree.
    w->Flatbutton1_Click(2);
    w->Text1[1]->setText(QStringLiteral("eski"));
    w->Text1[2]->setText(QStringLiteral("yeni"));
    EXPECT_FALSE(w->yesil());
    w->Flatbutton1_Click(2);
    w->Text1[3]->setText(QStringLiteral("yeni"));
    EXPECT_TRUE(w->yesil());
    EXPECT_EQ(w->Text1[1]->echoMode(), QLineEdit::Password);
    // The web host confirms: the hall server hears old and new password.
    w->Web1_DocumentComplete(QStringLiteral("\r\nRequest:2\r\n"));
    EXPECT_FALSE(w->Flatbutton1[2]->isEnabled());
    EXPECT_EQ(sent(), (QStringList{":301 ", ":302 eski yeni"}));
    EXPECT_EQ(prompts.basliklar(u' '),
              (QStringList{QStringLiteral("Pelvat Bilgileri Girin"),
                           QStringLiteral("Pelvat Girdiğiniz Yeni Şifreler Farklı")}));
    prompts.gosterilen.clear();
    in(QStringLiteral(":302 Şifreniz değiştirildi"));
    EXPECT_EQ(prompts.basliklar(u' '), QStringList{QStringLiteral("Bilgi Şifreniz değiştirildi")});
    waitFor([] { return Form23::acik() == nullptr; });
    EXPECT_FALSE(Form23::acik());

    // ":211" opens a private window and moves the settings aside; ":210" does nothing.
    QStringList privates;
    chathooks::hooks().ozelPencereAc = [&](const QString& nick) { privates << nick; };
    form2().goster();
    in(QStringLiteral(":210 Ayşe"));
    EXPECT_TRUE(form2().gorunur());
    in(QStringLiteral(":211 Ayşe"));
    EXPECT_FALSE(form2().gorunur());
    EXPECT_EQ(privates, QStringList{QStringLiteral("Ayşe")});
    chathooks::hooks().ozelPencereAc = [](const QString&) {};

    // The hall's colours and settings are kept as sent.
    in(QStringLiteral(":112 8421376"));
    in(QStringLiteral(":114 1,2,3"));
    EXPECT_EQ(Module1::state().masarengi, QStringLiteral("8421376"));
    EXPECT_EQ(Module1::state().salonayarlari, QStringLiteral("1,2,3"));

    // The address look-up in the shared web window, its value encoded.
    in(QStringLiteral("IPBILGI 10.0.0.1&x=1#"));
    ASSERT_TRUE(Form4::paylasilan());
    EXPECT_EQ(addr(Form4::paylasilan()->WebBrowser1),
              QStringLiteral("https://www.ripe.net/perl/whois?form_type=simple&full_query_string=&"
                             "searchtext=10.0.0.1%26x%3D1%23"));
}

TEST_F(LobbyExtras, NoticeBoxKeepsOneWindowWithTheNewestText)
{
    uyarilarform* a = uyarilarform::goster(QStringLiteral("birinci"));
    uyarilarform* b = uyarilarform::goster(QStringLiteral("<i>ikinci</i>"));
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->Label1->text(), QStringLiteral("<i>ikinci</i>"));
    EXPECT_EQ(b->Label1->textFormat(), Qt::PlainText);
    EXPECT_TRUE(b->windowFlags() & Qt::WindowStaysOnTopHint);
    b->Command1->click();
    waitFor([] { return uyarilarform::acik() == nullptr; });
    EXPECT_FALSE(uyarilarform::acik());
}
