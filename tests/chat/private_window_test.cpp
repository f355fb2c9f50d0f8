// The private windows in a lobby on a fake hall: the sending rules, the openers and
// the header, incoming lines of every kind, buzzes both ways, ignore and allow, the end
// of a conversation, reconnects, complaints, logs and the emoticon picker.
#include "chat/private_messages.h"
#include "chat/styled_text.h"
#include "chat/ui/complaint_window.h"
#include "chat/ui/log_saver.h"
#include "lobby/user_settings.h"
#include "private_fixture.h"
#include "support/hand_clocks.h"
#include "widgets/page_opener.h"
#include "widgets/prompts.h"
#include "widgets/web_pane.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

namespace
{

using PrivateWindow = PrivateTest;

// The peer's id is 100, so opening the window sends ":827 100" and every reply starts "PRIVMSG 100
// ali". The ":)" typed in each case goes out as /003.
TEST_F(PrivateWindow, SendRuleMatrix)
{
    katil(QStringLiteral("ali"));
    r().privatemessage(QStringLiteral("ali"));
    Form10* p = w(QStringLiteral("ali"));
    ASSERT_TRUE(p);
    EXPECT_EQ(sent(), QStringList{QStringLiteral(":827 100")});

    const QString reply =
        cevap(QStringLiteral("100"), QStringLiteral("ali"), QStringLiteral("merhaba /003"));
    // The start of the own echo in black Tahoma, up to the blank before the emoticon, so each case
    // counts its echo without the picture markup.
    const QString echo =
        QStringLiteral("Ben: </font></strong><font size=2 face=Tahoma color=#000000>merhaba ");
    struct Case {
        const char* name;
        bool ownOpen;
        int closed, allowed;
        bool staff;
        QString typed;
        bool sends;
        int echoes;
        bool blue, closedLine;
    };
    // Every refused send still echoes the text once and keeps it in the input. Staff pass a peer
    // whose messages are closed but still see the closed line. The peer's allowance also passes,
    // and while his messages are open the same flag means he ignores the user.
    const Case cases[] = {
        {"open to open", true, 0, 0, false, QStringLiteral("merhaba :)"), true, 1, false, false},
        {"own closed", false, 0, 0, false, QStringLiteral("merhaba :)"), true, 1, true, false},
        {"peer closed", true, 1, 0, false, QStringLiteral("merhaba :)"), false, 1, false, true},
        {"peer closed, staff", true, 1, 0, true, QStringLiteral("merhaba :)"), true, 1, false,
         true},
        {"peer ignores", true, 0, 1, false, QStringLiteral("merhaba :)"), false, 1, false, false},
        {"peer allowed the user", true, 1, 1, false, QStringLiteral("merhaba :)"), true, 1, false,
         false},
        {"empty input", false, 1, 0, true, QString(), false, 0, false, false},
    };
    // Each case sets every input the rule reads: the own setting, the buttons, the peer's
    // attributes 5 and 4, the staff flag and the last message. Command3_Click runs between cases
    // so the pane counts hold one case's lines.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lobby::kullaniciAyarlari().Check2 = c.ownOpen ? 1 : 0;
        // The button rule runs again after Check2 changes, so the buttons follow the own setting.
        r().dugmeKurali(*p, QStringLiteral("ali"));
        f->onlineusercolor(QStringLiteral("ali %1").arg(c.closed), 5);
        f->onlineusercolor(QStringLiteral("ali %1").arg(c.allowed), 4);
        Module1::state().yetkidurumu = c.staff ? 1 : 0;
        Module1::state().sonozelmesaj.clear();
        p->Command3_Click();
        p->Text1->setText(c.typed);
        p->Text1_KeyDown(Qt::Key_Return);

        EXPECT_EQ(sent(), c.sends ? QStringList{reply} : QStringList{});
        const QString pane = govde(p);
        EXPECT_EQ(pane.count(echo), c.echoes);
        EXPECT_EQ(pane.contains(ozel::maviNot()), c.blue);
        EXPECT_EQ(pane.contains(ozel::kapaliSatiri(0)), c.closedLine);
        if (c.blue) {
            EXPECT_LT(pane.indexOf(ozel::maviNot()), pane.indexOf(echo));
        }
        if (c.closedLine) {
            EXPECT_LT(pane.indexOf(echo), pane.indexOf(ozel::kapaliSatiri(0)));
        }
        EXPECT_EQ(p->Text1->text(), c.sends ? QString() : c.typed);
        // sonozelmesaj holds the wire form of the last sent text, so the emoticon appears as its
        // code.
        EXPECT_EQ(Module1::state().sonozelmesaj,
                  c.sends ? QStringLiteral("merhaba /003") : QString());
    }
}

TEST_F(PrivateWindow, UserListOpenerFillsTheHeaderAndRaisesAnOpenWindow)
{
    // Nothing while the user list is empty.
    in(QStringLiteral("PART Ben"));
    r().privatemessage(QStringLiteral("ali"));
    EXPECT_FALSE(w(QStringLiteral("ali")));
    // Joining the own nick again refills the list for the rest of the checks.
    katil(QStringLiteral("Ben"));

    // The header reads the peer's row: points, 61 games all won, gold 2 and 7 in ek. That gives
    // 100 percent and the list-side title for more than 60 games.
    Line ali{QStringLiteral("160ali")};
    ali.puan = QStringLiteral("1750");
    ali.won = QStringLiteral("61");
    ali.half = QStringLiteral("0");
    ali.lost = QStringLiteral("0");
    ali.gold = QStringLiteral("2");
    ali.ek = QStringLiteral("7");
    katil(ali);
    list()->setCurrentItem(row(QStringLiteral("ali")));
    row(QStringLiteral("ali"))->setSelected(true);
    r().ListView2_DblClick();
    Form10* p = w(QStringLiteral("ali"));
    ASSERT_TRUE(p);
    // A window opened from the list is shown at once and titled without the trailing blank that an
    // incoming line adds.
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->windowTitle(), QStringLiteral("[Nick : ali]"));
    EXPECT_EQ(p->Label1->text(), QStringLiteral("ali"));
    EXPECT_EQ(p->Label6->text(), QStringLiteral("100"));
    EXPECT_EQ(p->Label5[0]->text(), QStringLiteral("1750"));
    EXPECT_EQ(p->Label5[1]->text(), QStringLiteral("61"));
    EXPECT_EQ(p->Label5[5]->text(), QStringLiteral("7"));
    EXPECT_EQ(p->Label4[2]->text(), QStringLiteral("Kazandığı : %100"));
    EXPECT_EQ(p->Label4[6]->text(), QStringLiteral("~Mükemmel Oyuncu~"));
    EXPECT_EQ(p->Label4[5]->text(), QStringLiteral("Web Master"));
    EXPECT_FALSE(p->Image1->isHidden());
    EXPECT_FALSE(p->Image2->isHidden());
    EXPECT_FALSE(p->Image3->isHidden());
    // Attribute 13 of the peer's row becomes 1 while a talk with him runs. Closing a running
    // talk's window puts it back to 0.
    EXPECT_EQ(attr(QStringLiteral("ali"), 13), QStringLiteral("1"));
    // A fresh window's pane is exactly the empty page.
    EXPECT_EQ(govde(p), ozel::bosSayfa());
    EXPECT_EQ(sent(), QStringList{QStringLiteral(":827 100")});

    // A second double-click changes nothing in the open window.
    p->Label5[0]->setText(QStringLiteral("x"));
    // The lookup ignores case, so "ALI" finds the open window and the header is not filled again.
    r().privatemessage(QStringLiteral("ALI"));
    EXPECT_EQ(p->Label5[0]->text(), QStringLiteral("x"));
    EXPECT_EQ(w(QStringLiteral("ali")), p);

    // While the settings window is shown the double-click only warns.
    dialogs.gosterilen.clear();
    chathooks::hooks().ayarlarGorunur = [] { return true; };
    // Closing the window takes it out of the lookup, so the warning is the only effect of the
    // double-click.
    p->close();
    r().ListView2_DblClick();
    EXPECT_EQ(dialogs.metinler(), QStringList{ozel::ikiKisiMetni});
    EXPECT_FALSE(w(QStringLiteral("ali")));
}

// The top list opens a window only for names the lobby lists; "yok" never joined, so no window
// appears for it.
TEST_F(PrivateWindow, TopListOpensTheSameWindowOnlyForOnlinePeers)
{
    katil(QStringLiteral("ali"));
    r().privatemessage(QStringLiteral("ali"));
    Form10* p = w(QStringLiteral("ali"));
    ASSERT_TRUE(p);
    ozelSatir(QStringLiteral("ali"), QStringLiteral("selam0"));
    auto* top = new QTreeWidgetItem(f->ListView3, QStringList{QStringLiteral("ali")});
    auto* gone = new QTreeWidgetItem(f->ListView3, QStringList{QStringLiteral("yok")});
    top->setSelected(true);
    r().ListView3_DblClick();
    EXPECT_EQ(w(QStringLiteral("ali")), p);
    // After an incoming line the title carries a trailing blank, and the scrolling caption is that
    // title behind ten blanks.
    EXPECT_EQ(p->windowTitle(), QStringLiteral("[Nick : ali] "));
    EXPECT_TRUE(govde(p).contains(QStringLiteral(">selam<br>")));
    EXPECT_EQ(p->durum.kayanbaslik, QStringLiteral("          [Nick : ali] "));
    top->setSelected(false);
    gone->setSelected(true);
    r().ListView3_DblClick();
    EXPECT_FALSE(w(QStringLiteral("yok")));
}

TEST_F(PrivateWindow, FirstContactOpensMinimisedWithSoundAndASecondLineOnlyAppends)
{
    Line ali{QStringLiteral("860ali")};
    ali.won = QStringLiteral("34");
    ali.half = QStringLiteral("6");
    ali.lost = QStringLiteral("10");
    katil(ali);
    ozelSatir(QStringLiteral("ali"), QStringLiteral("selam1"), QStringLiteral("255"));
    Form10* p = w(QStringLiteral("ali"));
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->isMinimized());
    EXPECT_EQ(sesler(), QList<int>{105});
    EXPECT_EQ(p->windowTitle(), QStringLiteral("[Nick : ali] "));
    // 34, 6 and 10 give 50 games and 68 percent, and the incoming side shows the same title the
    // list side would at that share.
    EXPECT_EQ(p->Label5[1]->text(), QStringLiteral("50"));
    EXPECT_EQ(p->Label4[2]->text(), QStringLiteral("Kazandığı : %68"));
    EXPECT_EQ(p->Label4[6]->text(), QStringLiteral("~Çok İyi Oyuncu~"));
    EXPECT_EQ(attr(QStringLiteral("ali"), 13), QStringLiteral("1"));
    EXPECT_EQ(govde(p),
              ozel::bosSayfa() +
                  QStringLiteral("<strong><img src=\"http://%1/nicons/11.gif\"><font size=2 "
                                 "face=tahoma color=#000000>ali: </font></strong><font "
                                 "size=2 face=tahoma color=#FF0000><strong>selam</strong>"
                                 "<br></font>")
                      .arg(Module1::state().websunucusu));

    // The header is filled only when the window is created. The changed total survives the second
    // line, which plays no sound and does not minimise the restored window again.
    p->Label5[1]->setText(QStringLiteral("x"));
    p->showNormal();
    ozelSatir(QStringLiteral("ali"), QStringLiteral("naber0"));
    EXPECT_EQ(sesler(), QList<int>{105});
    EXPECT_FALSE(p->isMinimized());
    EXPECT_EQ(p->Label5[1]->text(), QStringLiteral("x"));
    EXPECT_TRUE(govde(p).endsWith(QStringLiteral(">naber<br></font>")));

    // No sound with "Sesli Mesaj Alımı Açık" off; a sender nobody lists gets his own window.
    lobby::kullaniciAyarlari().Check4 = 0;
    ozelSatir(QStringLiteral("hayalet"), QStringLiteral("hey0"));
    ASSERT_TRUE(w(QStringLiteral("hayalet")));
    EXPECT_NE(w(QStringLiteral("hayalet")), p);
    // A sender with no row gets a minimised window, like any first contact.
    EXPECT_TRUE(w(QStringLiteral("hayalet"))->isMinimized());
    EXPECT_EQ(sesler(), QList<int>{105});
}

TEST_F(PrivateWindow, IncomingKindsThreeAndFour)
{
    katil(QStringLiteral("mudur"));
    // Kind 3 arrives as SRIVMSG, and its text is cleaned the way a complaint copy is: the script
    // goes, the handler is dropped and the colour is quoted.
    in(QStringLiteral("SRIVMSG mudur ") +
       bicimli(QStringLiteral("0"),
               QStringLiteral("Ozel Mesaj<br><script>alert(1)</script><font color=red "
                              "onclick=x>ok</font><br>")));
    Form10* p = w(QStringLiteral("mudur"));
    ASSERT_TRUE(p);
    EXPECT_TRUE(
        govde(p).endsWith(QStringLiteral("Ozel Mesaj<br><font color=\"red\">ok</font><br>")));
    EXPECT_FALSE(govde(p).contains(QStringLiteral("script")));

    // A picture notice loads the peer's picture page, the identifier encoded; this
    // peer's window stays hidden, so no browser starts.
    katil(QStringLiteral("resimli"));
    // A :827 notice carries the peer's picture identifier after the nick, blanks included, and the
    // window stores it in profilkimligi.
    in(QStringLiteral(":827 resimli r&s 1"));
    Form10* q = w(QStringLiteral("resimli"));
    ASSERT_TRUE(q);
    EXPECT_FALSE(q->isVisible());
    EXPECT_EQ(q->durum.profilkimligi, QStringLiteral("r&s 1"));
    const QString address = q->WebBrowser1->address().toString(QUrl::FullyEncoded);
    EXPECT_TRUE(address.startsWith(QStringLiteral("http://%1/uyeler/uyeresim.php?user=r%26s%201&t=")
                                       .arg(Module1::state().websunucusu)))
        << address.toStdString();
    QUrl profil;
    installPageOpener([&](const QUrl& url) { profil = url; });
    // Only picture 1 opens the profile page; picture 0 opens nothing.
    q->Picture1_Click(0);
    EXPECT_TRUE(profil.isEmpty());
    q->Picture1_Click(1);
    installPageOpener(nullptr);
    EXPECT_EQ(profil.toString(QUrl::FullyEncoded),
              QStringLiteral("http://%1/uyeler/profil.php%3Fuser=r%26s%201")
                  .arg(Module1::state().websunucusu));
    // Bodies without a nick or without what their kind carries change nothing.
    const int windows = int(r().pencereler().size());
    // Bare commands, a nick with no text and notices without their payload are all refused before
    // any window is made.
    for (const char* bad : {"PRIVMSG", "PRIVMSG ", "PRIVMSG x", ":827 y", "SRIVMSG z", ":826 "})
        in(QString::fromLatin1(bad));
    EXPECT_EQ(r().pencereler().size(), windows);
    // A flood of made-up senders stops at the window limit, and the refused ones are
    // not entered either; known windows still work.
    r().enFazlaPencere = windows + 1;
    // Ten made-up senders, five buzzes and five lines, meet a limit one above the current count,
    // so in all one window and one record are added.
    const qsizetype kayitlar = r().kayitSayisi();
    for (int i = 0; i < 5; ++i)
        in(QStringLiteral(":826 sahte%1").arg(i));
    for (int i = 0; i < 5; ++i)
        ozelSatir(QStringLiteral("uyduruk%1").arg(i), QStringLiteral("selam0"));
    EXPECT_EQ(r().pencereler().size(), windows + 1);
    EXPECT_EQ(r().kayitSayisi(), kayitlar + 1);
    ozelSatir(QStringLiteral("mudur"), QStringLiteral("hâlâ burada0"));
    EXPECT_TRUE(govde(p).contains(QStringLiteral("hâlâ burada")));
}

TEST_F(PrivateWindow, BuzzOutOnceAndRefusals)
{
    katil(QStringLiteral("ali"));
    r().privatemessage(QStringLiteral("ali"));
    Form10* p = w(QStringLiteral("ali"));
    sent();
    // The first click disables Command2, so the second click sends nothing.
    p->Command2->click();
    p->Command2->click();
    EXPECT_EQ(sent(), QStringList{QStringLiteral(":826 100")});
    EXPECT_FALSE(p->Command2->isEnabled());

    // A window loaded again may buzz again; the refusals send nothing.
    p->close();
    // Opening again loads a fresh window whose buzz button is enabled.
    r().privatemessage(QStringLiteral("ali"));
    p = w(QStringLiteral("ali"));
    EXPECT_TRUE(p->Command2->isEnabled());
    sent();
    // Attribute 3 set to 1 means the peer blocks the user, so the buzz writes the block line and
    // sends nothing.
    f->onlineusercolor(QStringLiteral("ali 1"), 3);
    p->Command2_Click();
    EXPECT_TRUE(govde(p).endsWith(ozel::engelSatiri(QStringLiteral("ali"), 0)));
    f->onlineusercolor(QStringLiteral("ali 0"), 3);
    // With the block cleared and attribute 5 showing the peer's messages closed, the buzz echoes
    // the typed text and the closed line. It sends nothing, keeps the input and leaves the button
    // enabled.
    f->onlineusercolor(QStringLiteral("ali 1"), 5);
    p->Text1->setText(QStringLiteral("hey"));
    p->Command2_Click();
    EXPECT_TRUE(govde(p).endsWith(QStringLiteral(">hey<br></font>") + ozel::kapaliSatiri(0)));
    EXPECT_EQ(p->Text1->text(), QStringLiteral("hey"));
    EXPECT_EQ(sent(), QStringList{});
    EXPECT_TRUE(p->Command2->isEnabled());
}

TEST_F(PrivateWindow, BuzzInShakesBackToWhereItBeganUnlessMinimised)
{
    katil(QStringLiteral("ali"));
    // A buzz for a peer with no window creates it hidden, marks the talk and plays sound 109.
    in(QStringLiteral(":826 ali"));
    Form10* p = w(QStringLiteral("ali"));
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(attr(QStringLiteral("ali"), 13), QStringLiteral("1"));
    EXPECT_EQ(sesler(), QList<int>{109});
    const QPoint start = p->pos();
    // The shake runs 200 steps. The first moves the window ten pixels down, the second brings it
    // back and the third moves it ten pixels left.
    ASSERT_EQ(p->titresimKalan(), 200);
    p->sarsinti->stop(); // the test takes the steps
    p->titresimAdimi();
    EXPECT_EQ(p->pos(), start + QPoint(0, 10));
    p->titresimAdimi();
    EXPECT_EQ(p->pos(), start);
    p->titresimAdimi();
    EXPECT_EQ(p->pos(), start + QPoint(-10, 0));
    // A line that arrives during the shake comes before the buzz line.
    ozelSatir(QStringLiteral("ali"), QStringLiteral("orada mısın0"));
    // The remaining steps end at the starting point. Only then is the buzz line written, after the
    // line that came meanwhile.
    while (p->titresimKalan() > 0)
        p->titresimAdimi();
    EXPECT_EQ(p->pos(), start);
    const QString pane = govde(p);
    EXPECT_TRUE(pane.endsWith(QStringLiteral("ali: </font></strong><font size=2 face=Tahoma "
                                             "color=#000000>Size Titreşim Gönderdi..<br></font>")));
    EXPECT_LT(pane.indexOf(QStringLiteral("orada")), pane.indexOf(QStringLiteral("Titreşim")));

    // Minimised: the sound, no shake, no line.
    p->showMinimized();
    in(QStringLiteral(":826 ali"));
    // The 105 in the middle is the line that came during the shake. A buzz to a minimised window
    // plays 109 but neither shakes it nor writes a line.
    EXPECT_EQ(sesler(), (QList<int>{109, 105, 109}));
    EXPECT_EQ(p->titresimKalan(), 0);
    EXPECT_EQ(govde(p), pane);
}

TEST_F(PrivateWindow, IgnoreAndAllow)
{
    katil(QStringLiteral("ali"));
    r().privatemessage(QStringLiteral("ali"));
    Form10* p = w(QStringLiteral("ali"));
    sent();
    p->Text1->setText(QStringLiteral("yarım"));
    // Ignoring with text in the input sends the notice as a reply in place of that text, then :335
    // with the id. Attribute 10 of the peer's row records the ignore.
    p->Command6[0]->click();
    EXPECT_EQ(
        sent(),
        (QStringList{
            cevap(QStringLiteral("100"), QStringLiteral("ali"),
                  QStringLiteral("[Engellendiniz] Bu oyuncu sizden gelen mesajları görmeyecek")),
            QStringLiteral(":335 100")}));
    EXPECT_EQ(p->Command6[0]->text(), ozel::gozardiEtme);
    EXPECT_EQ(attr(QStringLiteral("ali"), 10), QStringLiteral("1"));
    EXPECT_EQ(p->Text1->text(), QString()); // the notice went out and emptied the input
    EXPECT_FALSE(govde(p).contains(QStringLiteral("Engellendiniz"))); // never echoed
    // A second click undoes it with the lifted notice and :336.
    p->Command6[0]->click();
    EXPECT_EQ(sent(),
              (QStringList{cevap(QStringLiteral("100"), QStringLiteral("ali"),
                                 QStringLiteral("[Engelleme kaldırıldı] Bu oyuncuya özel mesaj "
                                                "gönderebilirsiniz.")),
                           QStringLiteral(":336 100")}));
    EXPECT_EQ(p->Command6[0]->text(), ozel::gozardiEt);
    EXPECT_EQ(attr(QStringLiteral("ali"), 10), QStringLiteral("0"));

    // Own messages closed: the allow button, with the blue notice first.
    lobby::kullaniciAyarlari().Check2 = 0;
    // With own messages closed the rule hands the live button to allow. The blue notice the click
    // writes stays in the pane; only the allow notice and :335 go out.
    r().dugmeKurali(*p, QStringLiteral("ali"));
    EXPECT_FALSE(p->Command6[0]->isEnabled());
    ASSERT_TRUE(p->Command6[1]->isEnabled());
    p->Command6[1]->click();
    EXPECT_TRUE(govde(p).endsWith(ozel::maviNot()));
    EXPECT_EQ(sent(),
              (QStringList{cevap(QStringLiteral("100"), QStringLiteral("ali"),
                                 QStringLiteral("[İzin verildi] Bu oyuncunun özel mesajları kapalı "
                                                "ancak siz mesaj yazabilirsiniz")),
                           QStringLiteral(":335 100")}));
    EXPECT_EQ(p->Command6[1]->text(), ozel::izinVerme);
    // The rule keeps "İzin Verme" while gozardi is 1; the ignore button stays off.
    r().dugmeKurali(*p, QStringLiteral("ali"));
    EXPECT_EQ(p->Command6[1]->text(), ozel::izinVerme);
    EXPECT_FALSE(p->Command6[0]->isEnabled());
    // The buzz now says the user blocked the peer.
    p->Command2_Click();
    EXPECT_TRUE(govde(p).endsWith(ozel::engelSatiri(QStringLiteral("ali"), 0)));
}

TEST_F(PrivateWindow, DepartureEndsTheTalkAndTheNextTalkGetsAFreshWindow)
{
    // The peer's nick holds markup, so the departure line has to escape it.
    Line ali{QStringLiteral("860<ali>")};
    katil(ali);
    ozelSatir(QStringLiteral("<ali>"), QStringLiteral("selam0"));
    Form10* p = w(QStringLiteral("<ali>"));
    ASSERT_TRUE(p);
    in(QStringLiteral("PART <ali>"));
    EXPECT_TRUE(govde(p).endsWith(ozel::ayrilmaSatiri(QStringLiteral("<ali>"), 0)));
    EXPECT_EQ(govde(p).count(QStringLiteral("Sistemden Ayrıldı")), 1);
    EXPECT_TRUE(govde(p).contains(QStringLiteral("&lt;ali&gt; Oyuncusu")));
    EXPECT_FALSE(p->Text1->isEnabled());
    // The ended window's input is disabled and shows kapandiMetni in place of typed text.
    EXPECT_EQ(p->Text1->text(), ozel::kapandiMetni);
    // The window stays, apart from the peer: his next talk opens a new one.
    EXPECT_FALSE(w(QStringLiteral("<ali>")));
    EXPECT_TRUE(r().pencereler().contains(p));
    // Joining again and writing opens a second window, and the old pane gets none of the new
    // lines.
    katil(ali);
    ozelSatir(QStringLiteral("<ali>"), QStringLiteral("yine ben0"));
    Form10* yeni = w(QStringLiteral("<ali>"));
    ASSERT_TRUE(yeni);
    EXPECT_NE(yeni, p);
    EXPECT_TRUE(yeni->Text1->isEnabled());
    EXPECT_FALSE(govde(p).contains(QStringLiteral("yine")));
    // Closing the ended window forgets nothing of the new talk.
    p->close();
    // Delivers pending deferred deletions, so the closed window is gone before the registry and
    // the row are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Attribute 13 stays 1 because the talk in the new window still runs.
    EXPECT_EQ(attr(QStringLiteral("<ali>"), 13), QStringLiteral("1"));
    EXPECT_EQ(r().pencereler(), QList<Form10*>{yeni});
    // Closing a window with a talk running forgets it.
    yeni->close();
    EXPECT_EQ(attr(QStringLiteral("<ali>"), 13), QStringLiteral("0"));
}

TEST_F(PrivateWindow, ReconnectGivesANewPeerOnTheOldSerialHisOwnWindow)
{
    katil(QStringLiteral("ali"));
    // Attribute 14 is the row's serial. After the reconnect it goes to veli, yet his line must not
    // land in ali's window.
    const QString serial = attr(QStringLiteral("ali"), 14);
    ozelSatir(QStringLiteral("ali"), QStringLiteral("eski konuşma0"));
    Form10* eski = w(QStringLiteral("ali"));
    ASSERT_TRUE(eski);
    // Reconnecting ends every running talk with a departure line and disables its input. The own
    // nick joins again before the next peer.
    f->server_Connect();
    katil(QStringLiteral("Ben"));
    EXPECT_TRUE(govde(eski).endsWith(ozel::ayrilmaSatiri(QStringLiteral("ali"), 0)));
    EXPECT_FALSE(eski->Text1->isEnabled());

    katil(QStringLiteral("veli"));
    EXPECT_EQ(attr(QStringLiteral("veli"), 14), serial);
    ozelSatir(QStringLiteral("veli"), QStringLiteral("yeni0"));
    Form10* yeni = w(QStringLiteral("veli"));
    ASSERT_TRUE(yeni);
    EXPECT_NE(yeni, eski);
    EXPECT_FALSE(govde(yeni).contains(QStringLiteral("eski")));
    EXPECT_FALSE(govde(eski).contains(QStringLiteral("yeni")));
    EXPECT_TRUE(yeni->Text1->isEnabled());

    // The system's close-all ends every open talk with its own line.
    r().ozelmesajlarikapat();
    // The close-all writes kapatmaSatiri, disables the input and clears attribute 13.
    EXPECT_TRUE(govde(yeni).endsWith(ozel::kapatmaSatiri(0)));
    EXPECT_FALSE(yeni->Text1->isEnabled());
    EXPECT_EQ(attr(QStringLiteral("veli"), 13), QStringLiteral("0"));
    // The window that had already ended gets no second system line.
    EXPECT_EQ(govde(eski).count(QStringLiteral("Sistem :")), 1);
}

TEST_F(PrivateWindow, ComplaintSaveAndPicker)
{
    katil(QStringLiteral("ali"));
    ozelSatir(QStringLiteral("ali"), QStringLiteral("kötü söz0"));
    Form10* p = w(QStringLiteral("ali"));
    ASSERT_TRUE(p);

    // The lobby's complaint window opens for the private window.
    p->Command4->click();
    ASSERT_NE(Form19::instance(false), nullptr);
    EXPECT_EQ(Form19::instance(false)->Label2->text(), QStringLiteral("ozel"));
    Form19::unload();
    // Without a complaint window the button says so.
    chathooks::hooks().sikayetAc = chathooks::Hooks{}.sikayetAc;
    p->Command4->click();
    EXPECT_EQ(dialogs.turler(), QStringList{QStringLiteral("uyari: ") + ozel::sikayetYokMetni});
    QString koken, metin;
    chathooks::hooks().sikayetAc = [&](const QString& k, const QString& m) {
        koken = k;
        metin = m;
        return true;
    };
    p->Command4->click();
    EXPECT_EQ(koken, QStringLiteral("ozel"));
    // The text equals sikayetMetni of the pane: its last eleven pieces between line breaks.
    EXPECT_EQ(metin, ozel::sikayetMetni(govde(p)));
    EXPECT_TRUE(metin.contains(QStringLiteral("kötü söz")));

    // The log goes to masaustuyolu, named from the hall number, "Özel" and the clock's time, with
    // two blanks between date and time. The Turkish locale is set only around the click, and the
    // clock is put back after it.
    QTemporaryDir desktop;
    Module1::state().masaustuyolu = desktop.path();
    Module1::state().salonnumarasi = QStringLiteral("3");
    sohbetkaydi::saat() = [] { return QDateTime(QDate(2011, 5, 12), QTime(21, 4, 33)); };
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    dialogs.gosterilen.clear();
    p->Command5[0]->click();
    QLocale::setDefault(QLocale::c());
    sohbetkaydi::saat() = [] { return QDateTime::currentDateTime(); };
    EXPECT_TRUE(QFile::exists(
        QDir(desktop.path()).filePath(QStringLiteral("salon3 Özel 12.05.2011  21.04.33.html"))));
    // The warning names the file without its extension, after a CRLF.
    EXPECT_EQ(dialogs.turler(),
              QStringList{QStringLiteral("uyari: Masaüstüne, özel mesajlaşma kaydı alındı !\r\n"
                                         "salon3 Özel 12.05.2011  21.04.33")});

    // The picker names the window by its number and writes back into its input.
    QString hedef;
    int16_t numara = -1;
    // The picker hook gets the target "form10" and the window's 16-bit number.
    chathooks::hooks().ifadeSeciciAc = [&](const QString& h, int16_t n) {
        hedef = h;
        numara = n;
    };
    p->Command1->click();
    EXPECT_EQ(hedef, QStringLiteral("form10"));
    EXPECT_EQ(numara, p->durum.numara);
    p->Text1->setText(QStringLiteral("a"));
    // Writes reach only the window with that number, so the neighbour's /008 is dropped, and
    // "setfocus" adds no text.
    chathooks::hooks().ozelPencereyeYaz(numara, QStringLiteral("/007"));
    chathooks::hooks().ozelPencereyeYaz(int16_t(numara + 1), QStringLiteral("/008"));
    chathooks::hooks().ozelPencereyeYaz(numara, QStringLiteral("setfocus"));
    EXPECT_EQ(p->Text1->text(), QStringLiteral("a/007"));
}

TEST_F(PrivateWindow, InputKeepsOneLineAndEscapeClosesTheWindow)
{
    katil(QStringLiteral("ali"));
    r().privatemessage(QStringLiteral("ali"));
    Form10* p = w(QStringLiteral("ali"));
    ASSERT_TRUE(p);
    // Setting the text strips carriage returns and line feeds, so "bir\r\niki\n" becomes "biriki".
    p->Text1->setText(QStringLiteral("bir\r\niki\n"));
    EXPECT_EQ(p->Text1->text(), QStringLiteral("biriki"));
    // Text the picker puts in is not held to the 150 typed characters.
    p->Text1->setText(QString(150, u'x'));
    // An insert past the 150 characters is refused.
    p->Text1->insert(QStringLiteral("y"));
    EXPECT_EQ(p->Text1->text().size(), 150);
    chathooks::hooks().ozelPencereyeYaz(p->durum.numara, QStringLiteral("/007"));
    EXPECT_TRUE(p->Text1->text().endsWith(QStringLiteral("/007")));

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(p->Text1, &escape);
    // The close need not happen at once, so the test waits until the lookup no longer finds the
    // window; the talk's mark is then back at 0.
    waitFor([&] { return !w(QStringLiteral("ali")); });
    EXPECT_FALSE(w(QStringLiteral("ali")));
    EXPECT_EQ(attr(QStringLiteral("ali"), 13), QStringLiteral("0"));
}

TEST_F(PrivateWindow, FriendRemovalWaitsForTheGateAndAsks)
{
    new QTreeWidgetItem(f->ListView3, QStringList{QStringLiteral("ali")});
    ScriptedPrompts& prompts = dialogs;
    prompts.gosterilen.clear();
    // The friend gate opens when the test ticks it, never by itself while the test
    // waits for the hall.
    holdClocks(f->sohbet);
    f->sohbet->arkadaskapisi = false;
    // Removal runs only through the friend gate. With the gate closed, a ten-second notice goes to
    // the hall's chat pane and no question is asked.
    r().arkadassil(QStringLiteral("ali"));
    EXPECT_TRUE(prompts.gosterilen.isEmpty());
    EXPECT_TRUE(f->sohbet->chatpanel->bodyHtml().contains(
        QStringLiteral("Arkadaslik İslemlerinizi 10 Sn")));
    // Timer3_Timer opens the gate. The "no" answer leaves the friend listed and the gate open.
    f->sohbet->Timer3_Timer();
    prompts.evet = false;
    r().arkadassil(QStringLiteral("ali"));
    EXPECT_TRUE(f->sohbet->arkadaskapisi);
    prompts.evet = true;
    // The "yes" answer sends FRIRMV with the nick, removes the top-list item and closes the gate
    // again.
    r().arkadassil(QStringLiteral("ali"));
    ASSERT_EQ(prompts.gosterilen.size(), 2);
    // Removing a friend is asked under the stop sign.
    for (const Prompts::Kutu& kutu : prompts.gosterilen) {
        EXPECT_EQ(kutu.tur, Prompts::Kutu::Tur::Soru);
        EXPECT_EQ(kutu.simge, Prompts::Icon::Critical);
    }
    EXPECT_EQ(sent(), QStringList{QStringLiteral("FRIRMV ali")});
    EXPECT_EQ(f->ListView3->topLevelItemCount(), 0);
    EXPECT_FALSE(f->sohbet->arkadaskapisi);
}

} // namespace
