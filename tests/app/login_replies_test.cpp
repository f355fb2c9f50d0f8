// The server's login and link replies on the real windows: refusals, suspensions, the
// questions, the ordered reconnect, and a lost or failed link.
#include "chat/ui/hall_chat.h"
#include "core/wire.h"
#include "login_fixture.h"
#include "support/hand_clocks.h"
#include "widgets/html_pane.h"

#include <QTcpServer>

namespace
{

const QString kesildi =
    QStringLiteral("Bağlantı Sağlanamadı yada Bağlantı Kesildi, Tekrar Deneniyor...");
// The notice both link events append to the hall chat pane, byte for byte.
const QString baglantinotu = QStringLiteral(
    "<strong><font color=\"blue\" size=2 face=tahoma>Bağlantı kesildi. Bağlantı sağlanamazsa "
    "programı kapatıp yeniden girin<br>Bağlantı kesildi. 1 dakika içinde yeniden "
    "bağlanılanacak</font></strong><br>");

} // namespace

TEST_F(LoginFixture, RefusalsShowTheReasonCloseTheLinkAndEnableTheInputs)
{
    struct Case {
        QString message;
        QString status;
        bool button, boxes;
    };
    const Case cases[] = {
        {"denied", "Kullanıcı adı veya şifre hatalı, kontrol ederek tekrar deneyiniz", true, true},
        {"allready", "ali Şu An Sistemde", true, false},
        // The status line keeps its text; the user may try again, as after "denied".
        {"XROOMFULL", "Sisteme Giriliyor Lütfen Bekleyin", true, true},
        {"UYEIPT", "Üyeliğiniz Askıya Alınmıştır", true, true},
        {"BILIPT", "Bu Bilgisayardan Girişler Askıya Alınmıştır.", true, true},
        {"BNSURE 3 gün <b>uzaklaştırıldınız</b>", "3 gün <b>uzaklaştırıldınız</b>", true, true},
        {":712 Bu salona giremezsiniz", "Bu salona giremezsiniz", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        connectToHall();
        ASSERT_FALSE(w->Command1->isEnabled());
        hall.send(c.message);
        ASSERT_TRUE(hall.waitForDisconnect());
        ASSERT_TRUE(waitFor([&] { return w->Label5->text() == c.status; }));
        EXPECT_EQ(w->Label5->textFormat(), Qt::PlainText);
        EXPECT_TRUE(w->Label5->isVisibleTo(w));
        EXPECT_EQ(w->Command1->isEnabled(), c.button);
        EXPECT_EQ(w->Text1[0]->isEnabled(), c.boxes);
        EXPECT_EQ(w->Text1[1]->isEnabled(), c.boxes);
        EXPECT_FALSE(lobby->isVisible());
        EXPECT_FALSE(lobby->link().isConnected());
        w->Text1[0]->setEnabled(true);
        w->Text1[1]->setEnabled(true);
    }
}

TEST_F(LoginFixture, BareRefusalsKeepTheStatusLine)
{
    connectToHall();
    w->Label5->setText(QStringLiteral("önceki"));
    hall.send(QStringLiteral(":712"));
    ASSERT_TRUE(hall.waitForDisconnect());
    EXPECT_EQ(w->Label5->text(), QStringLiteral("önceki"));
    EXPECT_TRUE(w->Command1->isEnabled());
}

TEST_F(LoginFixture, OrderedReconnectAfterTenSeconds)
{
    // The ten seconds are the test's to end: the clock is held far off and ticked by
    // hand, so a slow run never reconnects before the test looks.
    EXPECT_EQ(w->Timer4->interval(), 10000);
    w->Timer4->setInterval(3600 * 1000);
    connectToHall();
    hall.send(QStringLiteral(":367"));
    ASSERT_TRUE(hall.waitForDisconnect());
    EXPECT_TRUE(w->Timer4->isActive());
    EXPECT_FALSE(hall.waitForClient(100)); // nothing connects before the tick
    tickTimer(w->Timer4);
    EXPECT_FALSE(w->Timer4->isActive());
    ASSERT_TRUE(hall.waitForClient());
    ASSERT_TRUE(waitFor([&] { return lobby->link().isConnected(); }));
    // The same hall logs in again.
    hall.send(QStringLiteral(":701 0"));
    EXPECT_EQ(hall.next(), QStringLiteral(":701 2.04\r77\r(#)(!m)D1\rO\rali|gizli"));
}

TEST_F(LoginFixture, ServerQuestionsAndAnswers)
{
    connectToHall();
    hall.send(QStringLiteral(":714 ne olursa"));
    EXPECT_EQ(hall.next(), QStringLiteral(":712"));

    prompts.evet = true;
    hall.send(QStringLiteral(":460 Masaya oturmak ister misiniz?"));
    EXPECT_EQ(hall.next(), QStringLiteral(":460"));
    hall.send(QStringLiteral(":362 bir") + QChar(0xFF) + QStringLiteral("iki") + QChar(0xFF) +
              QStringLiteral("üç"));
    EXPECT_EQ(hall.next(), QStringLiteral(":362"));
    hall.send(QStringLiteral(":365"));

    prompts.evet = false;
    hall.send(QStringLiteral(":460 <b>Hayır</b> mı?"));
    hall.send(QStringLiteral(":362 son"));
    hall.send(QStringLiteral(":714"));
    EXPECT_EQ(hall.next(), QStringLiteral(":712")); // nothing was sent for the two No's
    EXPECT_EQ(
        prompts.basliklar(u' '),
        (QStringList{QStringLiteral("Pelvat Masaya oturmak ister misiniz?"),
                     QStringLiteral("Dikkat bir\r\niki\r\nüç"),
                     QStringLiteral("Pelvat Oyunu Bitirmeden Çıkış Yapamazsınız"),
                     QStringLiteral("Pelvat <b>Hayır</b> mı?"), QStringLiteral("Dikkat son")}));
}

TEST_F(LoginFixture, LinkLossShowsTheNoticeOnTheLoginWindow)
{
    int botsOff = 0;
    lobby->botAnahtarlariniKapat = [&] { ++botsOff; };
    connectToHall();
    // The connect emptied the hall chat pane.
    EXPECT_EQ(lobby->sohbet->chatpanel->bodyHtml(), QString());
    hall.drop();
    ASSERT_TRUE(waitFor([&] { return w->Label5->text() == kesildi; }));
    EXPECT_EQ(botsOff, 1); // the bot window's switches go off
    EXPECT_TRUE(w->Label5->isVisibleTo(w));
    EXPECT_EQ(lobby->sohbet->chatpanel->bodyHtml(), baglantinotu);
    EXPECT_FALSE(lobby->link().isConnected());
    EXPECT_FALSE(w->Timer4->isActive()); // nothing reconnects by itself
}

TEST_F(LoginFixture, FailedConnectEnablesTheInputs)
{
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    int botsOff = 0;
    lobby->botAnahtarlariniKapat = [&] { ++botsOff; };
    // The failure's one-second timer is held off, so that the test still finds it
    // running however long the failure takes to be seen.
    w->Timer2->setInterval(3600 * 1000);
    chooseHall(1);
    w->giris2(QStringLiteral("127.0.0.1"), closedPort, QStringLiteral("Yok"), 1);
    w->Text1[0]->setText(QStringLiteral("ali"));
    w->Text1[1]->setText(QStringLiteral("gizli"));
    w->Command1->click();
    ASSERT_FALSE(w->Command1->isEnabled());
    ASSERT_TRUE(waitFor([&] { return w->Label5->text() == kesildi; }));
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_TRUE(w->Text1[0]->isEnabled());
    EXPECT_TRUE(w->Text1[1]->isEnabled());
    EXPECT_TRUE(w->Timer2->isActive());
    EXPECT_TRUE(lobby->sohbet->chatpanel->bodyHtml().endsWith(baglantinotu));
    EXPECT_EQ(botsOff, 0); // a failure leaves them as they are
}
