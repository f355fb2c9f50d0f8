// The hall chat in the lobby window: what the input sends, what the dispatcher's
// chat messages show, the pane modes, the warning strip, the top panes and logs.
#include "app/lobby_window.h"
#include "chat/chat_hooks.h"
#include "chat/chat_lines.h"
#include "chat/chat_log.h"
#include "chat/styled_text.h"
#include "chat/ui/hall_chat.h"
#include "chat/ui/log_saver.h"
#include "core/service_hosts.h"
#include "core/wire.h"
#include "support/bytes_before_mark.h"
#include "support/hand_clocks.h"
#include "support/qt_printers.h"
#include "support/scripted_prompts.h"
#include "widgets/html_pane.h"
#include "widgets/web_pane.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// A web host on this machine that nobody serves: pictures are asked for and refused.
const QString host = QStringLiteral("127.0.0.1:9");
// The 0xFF field separator held as a QString character. The expected wire bytes show it going out
// as the single byte 0xFF.
const QString ff = QStringLiteral("\u00FF");

// Each test gets a fresh lobby built on reset global state. Connection state, hooks and prompts
// are cleared in SetUp and again in TearDown, so no test sees another's handlers or flags.
class HallChat : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::state() = Module1::ConnectionState{};
        Module1::state().websunucusu = host;
        chathooks::hooks() = chathooks::Hooks{};
        installPrompts(&dialogs);
        // The lobby's start-up takes its web host from the run's host overrides.
        Module1::overrideServiceHosts(host, host);
        lobby = std::make_unique<Form1>();
        // The gates open when a test ticks their timers, never by themselves while
        // it waits for the link.
        holdClocks(lobby->sohbet);
    }
    void TearDown() override
    {
        // The lobby goes first, while the hooks, prompts and host overrides it was built with are
        // still in place.
        lobby.reset();
        Module1::overrideServiceHosts(QString(), QString());
        installPrompts(nullptr);
        chathooks::hooks() = chathooks::Hooks{};
        Module1::state() = Module1::ConnectionState{};
    }

    // Connects the lobby's link to a local server and returns the server's side.
    QTcpSocket* connectLink()
    {
        server = std::make_unique<QTcpServer>();
        // With no port given, listen lets the system pick a free one, which is then handed to the
        // link.
        EXPECT_TRUE(server->listen(QHostAddress::LocalHost));
        lobby->link().cncserver(QStringLiteral("127.0.0.1"), server->serverPort(), 1);
        EXPECT_TRUE(server->waitForNewConnection(waitLimitMs));
        QTcpSocket* peer = server->nextPendingConnection();
        // This waits on both sides: the server sees the connection before the lobby's link reports
        // it is connected.
        EXPECT_TRUE(spinUntil([&] { return lobby->link().isConnected(); }));
        return peer;
    }
    // What the client sent since the last call, up to a marker it sends now.
    QByteArray sent(QTcpSocket* peer)
    {
        // Each call consumes everything up to its own marker, so two calls in a row see only what
        // was sent between them.
        lobby->link().sending(QStringLiteral("MARK"));
        return bytesBeforeMark(*peer);
    }
    QString pane() const { return lobby->sohbet->chatpanel->bodyHtml(); }
    void enter(const QString& text)
    {
        lobby->sohbet->Text1->setText(text);
        // The line goes out through the key handler, the way a user sends it, not through a
        // button.
        lobby->sohbet->Text1_KeyDown(Qt::Key_Return);
    }

    ScriptedPrompts dialogs;
    std::unique_ptr<Form1> lobby;
    std::unique_ptr<QTcpServer> server;
};

TEST_F(HallChat, ControlsCarryTheirNamesAndPlaces)
{
    for (const char* name :
         {"chatpanel", "Picture1", "Text1", "Command1", "Command2_1", "Command2_2", "Command3_2",
          "Frame1", "Label4_0", "Command4", "mesaj_panel", "WebBrowser1_0", "WebBrowser1_1"})
        EXPECT_NE(lobby->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    // The fixed pixel geometry of the bottom strip, the pane and the banner browser. The strip's
    // geometry is checked again after the enlarge toggle.
    EXPECT_EQ(lobby->sohbet->Picture1->geometry(), QRect(0, 448, 731, 215));
    EXPECT_EQ(lobby->sohbet->chatpanel->geometry(), QRect(0, 0, 732, 189));
    EXPECT_EQ(lobby->sohbet->WebBrowser1[1]->geometry(), QRect(245, 5, 468, 60));
    EXPECT_TRUE(lobby->sohbet->Frame1->isHidden());
    EXPECT_FALSE(lobby->sohbet->WebBrowser1[0]->hasView()); // no browser until shown
    // The lobby's own pop-up menu carries the copy commands and is the one every
    // chat pane pops up.
    QMenu* menu = lobby->findChild<QMenu*>(QStringLiteral("Mesajbolumu"));
    ASSERT_NE(menu, nullptr);
    for (const char* item : {"copymesaj", "selectallitem"})
        EXPECT_NE(menu->findChild<QAction*>(QString::fromLatin1(item)), nullptr) << item;
    EXPECT_EQ(HtmlPane::mesajbolumu(), menu);
}

TEST_F(HallChat, EnterSendsStyledLineThroughTheGate)
{
    QTcpSocket* peer = connectLink();
    // A text colour of 255 appears as the third field of the SECNMSG line.
    chathooks::hooks().yaziRengi = [] { return int32_t(255); };
    Module1::state().konusmaizni = true;

    enter(QStringLiteral("selam :)")); // the gate is closed until Timer2 ticks
    EXPECT_EQ(lobby->sohbet->Text1->text(), QStringLiteral("selam :)"));
    lobby->sohbet->Timer2_Timer();
    // Traced: ":)" becomes "/003", "/200" is removed, and the 0xFA character, the message end
    // byte, is dropped. That leaves two blanks before x.
    enter(QStringLiteral("selam :) /200 \u00FAx"));
    EXPECT_TRUE(lobby->sohbet->Text1->text().isEmpty());
    enter(QStringLiteral("again")); // one line per tick
    EXPECT_EQ(lobby->sohbet->Text1->text(), QStringLiteral("again"));

    const QByteArray expected = QByteArray("SECNMSG Tahoma\xFF"
                                           "9\xFF"
                                           "255\xFF"
                                           "selam /003  x") +
                                wire::mesajsonuByte;
    EXPECT_EQ(sent(peer), expected);

    // Removed codes alone send nothing and keep the gate open.
    lobby->sohbet->Timer2_Timer();
    // With only removed codes the input clears, nothing is sent and the gate stays open, so the
    // lines below go out without another tick.
    enter(QStringLiteral("/200/300"));
    EXPECT_TRUE(lobby->sohbet->Text1->text().isEmpty());
    // An empty input sends nothing either.
    enter(QString());
    // "/116" and "/360" are removed while "/115" stays, so only " /115 " goes out.
    enter(QStringLiteral("/116 /115 /360"));
    EXPECT_EQ(sent(peer), QByteArray("SECNMSG Tahoma\xFF"
                                     "9\xFF"
                                     "255\xFF"
                                     " /115 ") +
                              wire::mesajsonuByte);
}

TEST_F(HallChat, EnterWithoutPermissionExplains)
{
    lobby->sohbet->Timer2_Timer();
    enter(QStringLiteral("selam"));
    EXPECT_EQ(lobby->sohbet->Text1->text(),
              QStringLiteral("Salonda Yönetici Olmadığından Mesajlaşmaya Kapalıdır."));
    // The explanation replaces the input, and the gate is still open because nothing was sent.
    EXPECT_TRUE(lobby->sohbet->konusmakapisi);
}

TEST_F(HallChat, ReceivedLinesAreRenderedEscapedAndCut)
{
    lobby->sohbet->chatTemizle();
    // The last character of the body is a style flag, not text: 1 wraps the text in strong. The
    // colour 255 shows as #FF0000. Markup in the nick and the body is escaped so it appears as
    // typed. The nick gets the picture nicons/0.gif from the web host.
    Module1::mesajisle(QStringLiteral("SECNMSG <i>ali</i> Tahoma") + ff + u'9' + ff +
                       QStringLiteral("255") + ff + QStringLiteral("<img src=x onerror=y> :)1"));
    EXPECT_EQ(pane(),
              QStringLiteral("<strong><img src=\"http://127.0.0.1:9/nicons/0.gif\"><font size=2 "
                             "face=tahoma color=#000000>&lt;i&gt;ali&lt;/i&gt; :</font></strong>"
                             "<font size=2 face=tahoma color=#FF0000><strong>&lt;img src=x "
                             "onerror=y&gt; :)</strong><br></font>"));
    lobby->sohbet->chatpanel->flush(); // the pane renders its lines as the event loop turns
    EXPECT_EQ(
        lobby->sohbet->chatpanel->toPlainText().remove(QChar::ObjectReplacementCharacter).trimmed(),
        QStringLiteral("<i>ali</i> :<img src=x onerror=y> :)"));

    // A malformed line shows nothing at all.
    const QString before = pane();
    // A colour that is not a number, or a line with too few fields, is dropped before anything
    // reaches the pane.
    Module1::mesajisle(QStringLiteral("SECNMSG ali Tahoma") + ff + u'9' + ff +
                       QStringLiteral("kirmizi") + ff + QStringLiteral("x1"));
    Module1::mesajisle(QStringLiteral("SECNMSG nobody"));
    EXPECT_EQ(pane(), before);

    // Steady state: the pane never holds more than 15000 characters and starts
    // behind a tag's end.
    for (int i = 0; i < 200; ++i)
        Module1::mesajisle(QStringLiteral("SECNMSG veli Tahoma") + ff + u'9' + ff +
                           QStringLiteral("0") + ff + QStringLiteral("satir %1 /003 /1700").arg(i));
    // Trimming stays within 400 characters of the limit, so it removes only a little more than it
    // must. Here "/1700" reads as code 170 with flag 0, so the line has no strong.
    EXPECT_LE(pane().size(), chat::panelSiniri);
    EXPECT_GT(pane().size(), chat::panelSiniri - 400);
    EXPECT_TRUE(pane().endsWith(QStringLiteral("satir 199 ") + chat::ifadeResmi(3, host) + u' ' +
                                chat::ifadeResmi(170, host) + QStringLiteral("<br></font>")));
    lobby->sohbet->chatpanel->flush();
    const QString shown = lobby->sohbet->chatpanel->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("satir 199")));
    EXPECT_FALSE(shown.contains(QStringLiteral("satir 10 ")));
    // Fewer than 200 blocks in the rendered document shows that trimmed lines are gone from the
    // view too, not only from the HTML.
    EXPECT_LT(lobby->sohbet->chatpanel->document()->blockCount(), 200);
}

TEST_F(HallChat, NoticesThroughTheDispatcher)
{
    lobby->sohbet->chatTemizle();
    // ALERT becomes a hall warning and ZLERT a hall note. A ZLERT whose first field is not a
    // number shows nothing.
    Module1::mesajisle(QStringLiteral("ALERT 255 1Sistem : dikkat"));
    Module1::mesajisle(QStringLiteral("ZLERT 99 3<strong>Sistem : 10 Saniye</strong>"));
    Module1::mesajisle(QStringLiteral("ZLERT bad 1x"));
    EXPECT_EQ(pane(), chat::salonUyarisi(u"255 1Sistem : dikkat", host) +
                          chat::salonNotu(u"99 3<strong>Sistem : 10 Saniye</strong>", host));

    // A stream of notices, with no chat line among them, keeps the pane at its limit
    // as chat lines do, starting behind a tag's end.
    for (int i = 0; i < 300; ++i) {
        Module1::mesajisle(QStringLiteral("ALERT 255 1uyari %1").arg(i));
        Module1::mesajisle(QStringLiteral("ZLERT 0 2not %1").arg(i));
        // The limit is checked after every pair, not only at the end, so it must hold at each
        // step.
        ASSERT_LE(pane().size(), chat::panelSiniri) << i;
    }
    EXPECT_GT(pane().size(), chat::panelSiniri - 400);
    EXPECT_TRUE(pane().endsWith(chat::salonNotu(u"0 2not 299", host)));
    lobby->sohbet->chatpanel->flush();
    EXPECT_FALSE(lobby->sohbet->chatpanel->toPlainText().contains(QStringLiteral("uyari 10 ")));

    QList<std::pair<int, QString>> table;
    // Table notices go through this hook with their table number instead of into the hall pane.
    chathooks::hooks().masaPaneliEkle = [&](int16_t t, const QString& html) {
        table.append({t, html});
    };
    Module1::mesajisle(QStringLiteral("MALERT 12 2Sistem : ali çay ikram etti"));
    Module1::mesajisle(QStringLiteral("ZALERT 7 1 Size verilen süre"));
    // Table 900 and a notice with no body are refused, so only two calls reach the hook.
    Module1::mesajisle(QStringLiteral("MALERT 900 1x"));
    Module1::mesajisle(QStringLiteral("MALERT"));
    ASSERT_EQ(table.size(), 2);
    EXPECT_EQ(table[0].first, 12);
    EXPECT_EQ(table[0].second, chat::masaUyarisi(u"12 2Sistem : ali çay ikram etti", host).html);
    EXPECT_EQ(table[1].first, 7);
    EXPECT_EQ(table[1].second, chat::masaNotu(u"7 1 Size verilen süre", host).html);
}

TEST_F(HallChat, PaneModes)
{
    Module1::ConnectionState& s = Module1::state();
    Module1::mesajisle(QStringLiteral("SECNMSG a Tahoma") + ff + u'9' + ff + u'0' + ff +
                       QStringLiteral("eski0"));
    // For a player, SCLEAR replaces the pane with the cleaning banner and sets the background back
    // to picture 1.
    Module1::mesajisle(QStringLiteral("SCLEAR"));
    EXPECT_EQ(pane(), chat::temizlikAfisi(false));
    EXPECT_EQ(lobby->sohbet->chatpanel->background(),
              QUrl(QStringLiteral("http://127.0.0.1:9/backpic/back1.jpg")));

    // ":108 n" picks background picture n.
    Module1::mesajisle(QStringLiteral(":108 5"));
    EXPECT_EQ(lobby->sohbet->chatpanel->background(),
              QUrl(QStringLiteral("http://127.0.0.1:9/backpic/back5.jpg")));

    // Staff keep their lines and get a note.
    lobby->sohbet->mesajlaritemizle(2);
    EXPECT_EQ(s.yoneticibayragi, 1);
    EXPECT_EQ(s.yetkidurumu, 1);
    const QString before = pane();
    Module1::mesajisle(QStringLiteral("SCLEAR"));
    EXPECT_TRUE(pane().startsWith(before));
    EXPECT_TRUE(pane().contains(QStringLiteral("Not: Yönetici olduğunuz için")));
    // Clearing by hand still empties the pane for staff, this time with the staff banner.
    lobby->sohbet->Command3_Click(2);
    EXPECT_EQ(pane(), chat::temizlikAfisi(true));

    // ":988" closes the input for players only; ":989" opens it.
    Module1::mesajisle(QStringLiteral(":988"));
    // The flag is set whatever the rank; only the controls depend on yoneticibayragi.
    EXPECT_FALSE(s.salonsohbetacik);
    EXPECT_TRUE(lobby->sohbet->Text1->isEnabled());
    s.yoneticibayragi = 0;
    Module1::mesajisle(QStringLiteral(":988"));
    EXPECT_FALSE(lobby->sohbet->Text1->isEnabled());
    EXPECT_FALSE(lobby->sohbet->Command1->isEnabled());
    EXPECT_EQ(lobby->sohbet->Text1->text(), QStringLiteral("Salon Mesajlaşmaya Kapalı..."));
    Module1::mesajisle(QStringLiteral(":989"));
    EXPECT_TRUE(s.salonsohbetacik);
    EXPECT_TRUE(lobby->sohbet->Text1->isEnabled());
    EXPECT_TRUE(lobby->sohbet->Command1->isEnabled());
}

TEST_F(HallChat, ComplaintGateWarningStripEnlargeAndQuote)
{
    int complaints = 0;
    chathooks::hooks().sikayetAc = [&](const QString& origin, const QString&) {
        EXPECT_EQ(origin, QStringLiteral("form1"));
        ++complaints;
        return true;
    };
    lobby->sohbet->chatTemizle();
    // Before Timer1 ticks the gate is shut, so the click only writes the wait notice into the
    // pane.
    lobby->sohbet->Command3_Click(1);
    EXPECT_EQ(complaints, 0);
    EXPECT_TRUE(pane().contains(QStringLiteral("Sikayetlerinizi En Az 10 Sn")));
    lobby->sohbet->Timer1_Timer();
    lobby->sohbet->Command3_Click(1);
    // A second click in the same tick is refused, giving one complaint per tick.
    lobby->sohbet->Command3_Click(1);
    EXPECT_EQ(complaints, 1);

    // The text is shown as plain text, so the tags stay visible. Timer10 hides the strip on its
    // next tick and stops itself.
    lobby->sohbet->uyariGoster(QStringLiteral("<b>Sunucu</b> bakımda"));
    EXPECT_FALSE(lobby->sohbet->Frame1->isHidden());
    EXPECT_EQ(lobby->sohbet->Label4_0->text(), QStringLiteral("<b>Sunucu</b> bakımda"));
    EXPECT_EQ(lobby->sohbet->Label4_0->textFormat(), Qt::PlainText);
    EXPECT_TRUE(lobby->sohbet->Timer10->isActive());
    lobby->sohbet->Timer10_Timer();
    EXPECT_TRUE(lobby->sohbet->Frame1->isHidden());
    EXPECT_FALSE(lobby->sohbet->Timer10->isActive());

    lobby->sohbet->Command2_Click(2);
    EXPECT_EQ(lobby->sohbet->Command2[2]->text(), QStringLiteral("_"));
    // The enlarged pane height is 8570 / 15 in integer arithmetic, which is 571.
    EXPECT_EQ(lobby->sohbet->chatpanel->height(), 8570 / 15);
    lobby->sohbet->Command2_Click(2);
    EXPECT_EQ(lobby->sohbet->Command2[2]->text(), QStringLiteral("¯"));
    // A second click restores the button caption and the original geometry.
    EXPECT_EQ(lobby->sohbet->Picture1->geometry(), QRect(0, 448, 731, 215));

    lobby->sohbet->Text1->setText(QString(150, u'a'));
    lobby->sohbet->Text1->insert(QStringLiteral("b")); // typing stops at 150
    EXPECT_EQ(lobby->sohbet->Text1->text(), QString(150, u'a'));
    // A double-clicked word is appended after a blank even past the 150-character limit, which
    // binds only typing.
    emit lobby->sohbet->chatpanel->wordDoubleClicked(QStringLiteral("kelime"));
    EXPECT_EQ(lobby->sohbet->Text1->text(), QString(150, u'a') + QStringLiteral(" kelime"));
    lobby->sohbet->Text1->backspace(); // a quoted text beyond the limit can still be shortened
    EXPECT_EQ(lobby->sohbet->Text1->text(), QString(150, u'a') + QStringLiteral(" kelim"));
}

TEST_F(HallChat, AnnouncementsTickerAndTopLists)
{
    const QString three[] = {QStringLiteral("bir [a][B]"), QStringLiteral("iki"),
                             QStringLiteral("üç [ş][1]")};
    for (const QString& t : three)
        Module1::mesajisle(QStringLiteral(":730 ") + t);
    lobby->ListView4->show();
    lobby->ListView3->hide();

    // The first tick shows the first announcement, with each bracketed Latin letter turned into a
    // lowercase letter picture. While it is up, ListView3 replaces ListView4.
    lobby->sohbet->Timer4_Timer();
    EXPECT_EQ(
        lobby->sohbet->WebBrowser1[1]->bodyHtml(),
        QStringLiteral("<marquee><font color=black size=5> bir <img "
                       "src=http://127.0.0.1:9/harf/a.gif height=30 width=30><img "
                       "src=http://127.0.0.1:9/harf/b.gif height=30 width=30></font></marquee>"));
    EXPECT_TRUE(lobby->ListView4->isHidden());
    EXPECT_FALSE(lobby->ListView3->isHidden());
    lobby->sohbet->Timer4_Timer();
    lobby->sohbet->Timer4_Timer();
    // In the third announcement, [ş] and [1] stay as typed.
    EXPECT_EQ(lobby->sohbet->WebBrowser1[1]->bodyHtml(),
              QStringLiteral("<marquee><font color=black size=5> üç [ş][1]</font></marquee>"));
    lobby->sohbet->Timer4_Timer(); // the queue is empty: the banner keeps the third
    EXPECT_TRUE(lobby->sohbet->WebBrowser1[1]->bodyHtml().contains(QStringLiteral("üç")));
    // ListView4 comes back once nothing is queued.
    EXPECT_FALSE(lobby->ListView4->isHidden());

    for (int i = 1; i <= 11; ++i)
        Module1::mesajisle(QStringLiteral(":734 haber %1").arg(i));
    const QString ticker = lobby->sohbet->WebBrowser1[0]->bodyHtml();
    EXPECT_TRUE(ticker.startsWith(QStringLiteral(
        "<marquee scrolldelay=130>&nbsp;&nbsp;<img src=http://127.0.0.1:9/default.gif>&nbsp;&nbsp;"
        "<font color=black font=verdana>haber 2</font>")));
    EXPECT_TRUE(ticker.endsWith(QStringLiteral("haber 11</font></marquee>")));
    EXPECT_FALSE(ticker.contains(QStringLiteral("haber 1<")));

    // A dedication hands nick, artist and song over apart, as they came; the rest of
    // the body (blanks too) is the song.
    QStringList song;
    chathooks::hooks().sarkiPenceresi = [&](const QString& n, const QString& a, const QString& p) {
        song = {n, a, p};
    };
    // The second field, "xq", is passed to no argument; the field after it is the artist.
    Module1::mesajisle(QStringLiteral(":733 ali xq Sezen%20Aksu Git%20Bu Yerden"));
    EXPECT_EQ(song, (QStringList{QStringLiteral("ali"), QStringLiteral("Sezen%20Aksu"),
                                 QStringLiteral("Git%20Bu Yerden")}));
    song.clear();
    // With fewer than three fields the hook is not called.
    Module1::mesajisle(QStringLiteral(":733 ali xq"));
    EXPECT_TRUE(song.isEmpty());
}

TEST_F(HallChat, SaveAndCheckLogs)
{
    QTemporaryDir desktop;
    Module1::ConnectionState& s = Module1::state();
    s.masaustuyolu = desktop.path();
    s.salonnumarasi = QStringLiteral("3");
    // A fixed clock and the Turkish locale make the file name predictable. Both are put back at
    // the end of the test.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    sohbetkaydi::saat() = [] { return QDateTime(QDate(2011, 5, 12), QTime(21, 4, 33)); };

    lobby->sohbet->chatTemizle();
    Module1::mesajisle(QStringLiteral("ALERT 0 1merhaba dünya"));
    // Button 1 saves the pane into the desktop folder under the name below.
    lobby->sohbet->Command2_Click(1);
    const QString name = QStringLiteral("salon3 genel 12.05.2011  21.04.33.html");
    const QString path = QDir(desktop.path()).filePath(name);
    ASSERT_TRUE(QFile::exists(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file holds exactly the stamped pane, the same bytes the log module builds.
    EXPECT_EQ(f.readAll(), sohbetkaydi::dosyaIcerigi(pane()));
    f.close();
    EXPECT_EQ(dialogs.turler(),
              QStringList{QStringLiteral("uyari: Masaüstüne, genel mesajlaşma kaydı alındı !\r\n"
                                         "salon3 genel 12.05.2011  21.04.33")});

    // The check: untouched, edited, and no file chosen.
    dialogs.gosterilen.clear();
    dialogs.dosya = path;
    // The untouched file is reported as original. The edit below adds a blank, which changes the
    // counts, so the next check reports a fake.
    lobby->sohbet->sahtecopykont_Click();
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    bytes.replace("merhaba", "merhaba ");
    f.seek(0);
    f.write(bytes);
    f.close();
    lobby->sohbet->sahtecopykont_Click();
    dialogs.dosya.reset();
    // A cancelled file choice shows no dialog, which is why four checks yield three entries. A
    // missing file reads as a fake.
    lobby->sohbet->sahtecopykont_Click();
    dialogs.dosya = desktop.filePath(QStringLiteral("missing.html"));
    lobby->sohbet->sahtecopykont_Click();
    EXPECT_EQ(dialogs.turler(), (QStringList{QStringLiteral("bilgi: Kayıt Orjinal"),
                                             QStringLiteral("hata: Sahte Kayıt"),
                                             QStringLiteral("hata: Sahte Kayıt")}));

    // A desktop that cannot be written says so; nothing claims the log was saved.
    dialogs.gosterilen.clear();
    // A folder that does not exist makes the save fail, and only the failure text is shown.
    s.masaustuyolu = desktop.filePath(QStringLiteral("gone"));
    lobby->sohbet->Command2_Click(1);
    EXPECT_EQ(dialogs.turler(), QStringList{QStringLiteral("uyari: ") +
                                            QString::fromUtf16(sohbetkaydi::kayitHatasi)});

    sohbetkaydi::saat() = [] { return QDateTime::currentDateTime(); };
    QLocale::setDefault(QLocale::c());
}

} // namespace
