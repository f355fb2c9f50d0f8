// The table chat: lines into the right window's pane, treats, the picker's writes,
// the chat input, the complaint, the log and clearing the pane.
#include "table_fixture.h"

#include "chat/chat_log.h"
#include "chat/ui/hall_chat.h"
#include "chat/ui/log_saver.h"
#include "support/scripted_prompts.h"
#include "widgets/html_pane.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

namespace
{

// This character separates the fields after the font name: two numbers, then the text.
const QChar ff(0xFF);

// Builds an incoming table chat line: table and nick, then the font, the numbers 10 and 255 and
// the text.
QString satir(int masa, const QString& nick, const QString& text)
{
    return QStringLiteral("TABLEMSG %1 %2 Tahoma").arg(masa).arg(nick) + ff + "10" + ff + "255" +
           ff + text;
}

} // namespace

// A Domino table's line goes to the tile window, and a Tavla table's line goes to the card window.
TEST_F(TableTest, LinesGoToTheWindowOfTheTablesKind)
{
    masa(13, QStringLiteral("Domino,5,1,1,0,0,1,13,0,0,0"));
    masa(14, QStringLiteral("Tavla,5,1,1,0,0,1,12,0,0,0"));
    // The line goes through the hall connection rather than in(), so the test waits for the window
    // to appear.
    hall.send(satir(13, QStringLiteral("Ali"), QStringLiteral("selam1")));
    ASSERT_TRUE(waitFor([&] { return tas(13) != nullptr; }));
    // The text's last character is not shown. With 1 the text appears inside strong tags.
    EXPECT_TRUE(
        tas(13)->chatweb->bodyHtml().contains(QStringLiteral("<strong>selam</strong><br>")));
    // The tile window is built hidden, and table 13 gets no card table entry.
    EXPECT_FALSE(tas(13)->isVisible());
    EXPECT_FALSE(Module1::kartmasalari().varsa(13));
    // The nick and the text are both HTML-escaped, and a trailing 0 leaves the text plain.
    in(satir(14, QStringLiteral("<i>"), QStringLiteral("a<b>c0")));
    const QString html = kart(14)->chatweb->bodyHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;i&gt; :</font></strong>")));
    EXPECT_TRUE(html.contains(QStringLiteral("a&lt;b&gt;c<br>")));
    // A line for table 501 builds no table.
    in(satir(501, QStringLiteral("Ali"), QStringLiteral("x0")));
    EXPECT_FALSE(Module1::kartmasalari().varsa(501));
}

TEST_F(TableTest, TreatsAnnounceAndShowForAMinute)
{
    in(QStringLiteral("WATCH3"));
    Form24* w = kart(3);
    // Three of the same code are not enough for a treat.
    in(satir(3, QStringLiteral("Ali"), QStringLiteral("/010/010/010 0")));
    EXPECT_TRUE(w->Image7[0]->pixmap().isNull()); // three raise nothing
    // The trailing 0 is dropped, leaving four of each code. The four /011 announce lemonade first,
    // and the four /010 announce tea after.
    in(satir(3, QStringLiteral("Ali"), QStringLiteral("/011/011/011/011 /010/010/010/0100")));
    const QString html = w->chatweb->bodyHtml();
    const qsizetype limonata = html.indexOf(QStringLiteral("Ali Herkese Limonata Ismarladı"));
    const qsizetype cay = html.indexOf(QStringLiteral("Ali Herkese Çay Ismarladı"));
    EXPECT_GE(limonata, 0);
    EXPECT_GT(cay, limonata);
    for (QLabel* l : w->Image7)
        EXPECT_FALSE(l->pixmap().isNull());
    EXPECT_TRUE(w->Timer3->isActive());
    EXPECT_EQ(w->Timer3->interval(), 60000);
    // When the minute clock ticks, every treat image is cleared and the clock stops.
    w->Timer3_Timer();
    for (QLabel* l : w->Image7)
        EXPECT_TRUE(l->pixmap().isNull());
    EXPECT_FALSE(w->Timer3->isActive());
}

TEST_F(TableTest, ThePickerWritesIntoTheTablesInput)
{
    in(QStringLiteral("WATCH3"));
    Form24* w = kart(3);
    w->Text2->setText(QStringLiteral("selam"));
    // A picked code is appended to whatever is already in the input.
    chathooks::hooks().masaSohbetYaz(3, QStringLiteral("/004"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("selam/004"));
    // "setfocus" only moves focus and leaves the text unchanged.
    chathooks::hooks().masaSohbetYaz(3, QStringLiteral("setfocus"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("selam/004"));
    QString hedef;
    int16_t numara = -1;
    chathooks::hooks().ifadeSeciciAc = [&](const QString& h, int16_t n) {
        hedef = h;
        numara = n;
    };
    // The picker is opened with the window's kind and the table number, so its writes come back to
    // this input.
    w->ifadeDugmesi->click();
    EXPECT_EQ(hedef, QStringLiteral("form24"));
    EXPECT_EQ(numara, 3);
}

TEST_F(TableTest, SendingALineThroughTheGates)
{
    ScriptedPrompts kutular;
    installPrompts(&kutular);
    masa(5, QStringLiteral("Okey,7,1,1,1,0,1,9,1,0,0"));
    in(QStringLiteral("WATCH4"));
    in(QStringLiteral("OATCH5"));
    Form24* c = kart(4);
    Form20* t = tas(5);
    c->Text2->setText(QStringLiteral("merhaba :)"));
    c->Text2_KeyDown(Qt::Key_Return); // the gate is shut until Timer6 ticks
    EXPECT_TRUE(sent().isEmpty());
    // Timer6 opens the gate. Of the two Returns that follow, only the first sends, so the gate
    // shuts again after one line.
    c->Timer6_Timer();
    c->Text2_KeyDown(Qt::Key_Return);
    c->Text2_KeyDown(Qt::Key_Return);
    // At the card window ":)" becomes /011. The outgoing line carries no nick, only the table, the
    // font, 9, 0 and the text.
    EXPECT_EQ(sent(), QStringList{QStringLiteral("TABLEMSG 4 Tahoma") + ff + "9" + ff + "0" + ff +
                                  "merhaba /011"});
    EXPECT_TRUE(c->Text2->text().isEmpty());

    // The tile window turns ":)" otherwise and allows a gold member five animated codes.
    kullanici(QStringLiteral("960Ben"), 1500, 10, 0, 1);
    // The tile window has its own gate, which must be opened the same way.
    t->Timer6_Timer();
    t->Text2->setText(QStringLiteral("/170/170/170/170/170/170 :)"));
    t->Text2_KeyDown(Qt::Key_Return);
    // Six animated codes are refused with a prompt, but ":)" in the input is still turned into
    // /003.
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(kutular.metinler().value(0),
              QStringLiteral("Hareketli İconlarda Sadece 5 Tane Kullanabilirsiniz"));
    EXPECT_EQ(t->Text2->text(), QStringLiteral("/170/170/170/170/170/170 /003"));
    installPrompts(nullptr);
}

TEST_F(TableTest, ComplaintGateLogAndClear)
{
    ScriptedPrompts kutular;
    installPrompts(&kutular);
    QTemporaryDir masaustu;
    // The hall number carries a path. The log name keeps only its leading 3, and the file stays in
    // the temporary desktop folder.
    Module1::state().masaustuyolu = masaustu.path();
    Module1::state().salonnumarasi = QStringLiteral("3/../dışarı");
    in(QStringLiteral("WATCH12"));
    Form24* w = kart(12);
    for (int i = 0; i < 30; ++i)
        w->sohbetEkle(QStringLiteral("satir%1<BR>").arg(i));

    // Within ten seconds of the load: the notice goes to the hall pane.
    QString origin, text;
    chathooks::hooks().sikayetAc = [&](const QString& o, const QString& t) {
        origin = o;
        text = t;
        return true;
    };
    w->Command2_Click(0);
    EXPECT_TRUE(origin.isEmpty());
    EXPECT_TRUE(f->sohbet->chatpanel->bodyHtml().contains(
        QStringLiteral("Sistem : Sikayetlerinizi En Az 10 Sn Aralıklarla Yapabilirsiniz")));
    // Timer9 ends the ten-second wait, so the next click reaches the complaint hook with the table
    // number as its origin.
    w->Timer9_Timer();
    w->Command2_Click(0);
    EXPECT_EQ(origin, QStringLiteral("12"));
    // The complaint carries the tail of the pane from satir20 on, with <BR> lowered to <br>. That
    // makes 11 breaks in all.
    EXPECT_EQ(text.count(QStringLiteral("<br>")), 11);
    EXPECT_TRUE(text.startsWith(QStringLiteral("satir20<br>")));
    // After sending, the complaint permission is spent until the timer grants it again.
    EXPECT_FALSE(w->d.sikayetizni);

    // The log's name is built from the table number, inside the desktop folder.
    w->Command2_Click(1);
    const QStringList logs = QDir(masaustu.path()).entryList({"*.html"});
    ASSERT_EQ(logs.size(), 1);
    EXPECT_TRUE(logs[0].startsWith(QStringLiteral("salon3 kagitmasasi(Masa12) ")));
    EXPECT_TRUE(kutular.metinler().last().startsWith(
        QStringLiteral("Masaüstüne, masanın mesajlaşma kaydı alındı !")));

    // "x" empties the pane, writes the banner and sends ":436".
    w->Command3_Click(2);
    EXPECT_FALSE(w->chatweb->bodyHtml().contains(QStringLiteral("satir")));
    EXPECT_TRUE(w->chatweb->bodyHtml().contains(QStringLiteral("Pelvat, Batak, King Oyunu")));
    EXPECT_EQ(sent(), QStringList{":436"});
    installPrompts(nullptr);
}
