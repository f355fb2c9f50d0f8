// The managers' chat windows: the relay of "ADMINMSG" and "UDMINMSG" into them, what
// their inputs send, their buttons, and the menus' openers; end to end on a fake hall.
#include "support/lobby_on_hall.h"

#include "app/interface_reset.h"
#include "chat/ui/emoticon_picker.h"
#include "chat/ui/log_saver.h"
#include "chat/ui/managers_window.h"
#include "chat/web_address.h"
#include "widgets/html_pane.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace
{

QUrl arkaplan(int desen)
{
    return webadres::arkaplanResmi(QStringLiteral("127.0.0.1:9"), desen);
}

} // namespace

TEST_F(LobbyOnHall, ManagersLineShowsTheHiddenWindowAndItsInputSends)
{
    Form18* salon = Module1::salonyonetim();
    ASSERT_NE(salon, nullptr);
    EXPECT_FALSE(salon->isVisible());
    EXPECT_EQ(salon->chatweb->background(), arkaplan(1));
    user(QStringLiteral("760Mudur"), 7);

    hall.send(QStringLiteral(":108 4"));
    hall.send(QStringLiteral(":997"));
    hall.send(QStringLiteral("ADMINMSG 1Mudur Tahoma") + ff + u'9' + ff + QStringLiteral("255") +
              ff + QStringLiteral("toplant\u0131 /001"));
    ASSERT_TRUE(waitFor([&] { return salon->isVisible(); }));
    EXPECT_TRUE(salon->chatweb->bodyHtml().contains(QStringLiteral(
        "color=\"#000000\">Mudur: </font></strong><font size=2 face=tahoma "
        "color=#FF0000><strong>toplant\u0131 <img src=\"http://127.0.0.1:9/zicons/1.gif\"> "
        "</strong><br></font>")));
    EXPECT_TRUE(salon->chatweb->bodyHtml().contains(QStringLiteral("/nicons/39.gif")));
    EXPECT_EQ(salon->Label1->text(), QStringLiteral("1"));
    EXPECT_EQ(salon->chatweb->background(), arkaplan(4));
    EXPECT_FALSE(Module1::ustyonetim()->isVisible());

    // Typing sends; the pane shows only what the server relays.
    const QString before = salon->chatweb->bodyHtml();
    salon->Text1->setText(QStringLiteral("tamam :)"));
    salon->Text1_KeyDown(Qt::Key_Return);
    EXPECT_TRUE(hall.expect(QStringLiteral("ADMINMSG 0 Tahoma") + ff + u'9' + ff + u'0' + ff +
                            QStringLiteral("tamam /003")));
    EXPECT_TRUE(salon->Text1->text().isEmpty());
    EXPECT_EQ(salon->chatweb->bodyHtml(), before);
}

TEST_F(LobbyOnHall, RelayRulesForShownHiddenAndPagelessWindows)
{
    Form18* salon = Module1::salonyonetim();
    Form18* ust = Module1::ustyonetim();

    // Shown: the line is added; label and background stay as they were.
    salon->show();
    salon->Label1->setText(QStringLiteral("x"));
    salon->chatweb->setBackground(QUrl(QStringLiteral("http://127.0.0.1:9/other.jpg")));
    in(QStringLiteral("ADMINMSG 0a b"));
    EXPECT_TRUE(salon->chatweb->bodyHtml().contains(QStringLiteral(">a: </font>")));
    EXPECT_EQ(salon->Label1->text(), QStringLiteral("x"));
    EXPECT_EQ(salon->chatweb->background(), QUrl(QStringLiteral("http://127.0.0.1:9/other.jpg")));

    // "UDMINMSG" goes to the upper management only, which takes the role "2".
    const QString salonPane = salon->chatweb->bodyHtml();
    in(QStringLiteral("UDMINMSG 0veli <b>toplantı"));
    EXPECT_EQ(salon->chatweb->bodyHtml(), salonPane);
    EXPECT_TRUE(ust->isVisible());
    EXPECT_EQ(ust->Label1->text(), QStringLiteral("2"));
    EXPECT_TRUE(ust->chatweb->bodyHtml().contains(
        QStringLiteral("<font size=2 face=tahoma color=#000000>&lt;b&gt;toplantı <br></font>")));

    // Closing only hides; the next line shows the window again with its old lines.
    ust->close();
    EXPECT_FALSE(ust->isVisible());
    in(QStringLiteral("UDMINMSG 0veli ikinci"));
    EXPECT_TRUE(ust->isVisible());
    EXPECT_TRUE(ust->chatweb->bodyHtml().contains(QStringLiteral("toplantı")));
    EXPECT_TRUE(ust->chatweb->bodyHtml().contains(QStringLiteral("ikinci")));

    // The reset hides the hall managers' window only.
    Module4::arayuzusifirla();
    EXPECT_FALSE(salon->isVisible());
    EXPECT_TRUE(ust->isVisible());

    // A bare keyword still shows a hidden window with a page and sets its role.
    salon->Label1->setText(QStringLiteral("x"));
    in(QStringLiteral("ADMINMSG"));
    EXPECT_TRUE(salon->isVisible());
    EXPECT_EQ(salon->Label1->text(), QStringLiteral("1"));

    // A window whose pane never got a page only gets one; the line is dropped and
    // the dispatcher is told to return.
    Form18 bos;
    EXPECT_FALSE(bos.sayfaVar());
    EXPECT_TRUE(bos.satirIlet(1, QStringLiteral("0a ilk")));
    EXPECT_FALSE(bos.isVisible());
    EXPECT_TRUE(bos.sayfaVar());
    EXPECT_TRUE(bos.chatweb->bodyHtml().isEmpty());
    EXPECT_EQ(bos.chatweb->background(), arkaplan(1));
    EXPECT_FALSE(bos.satirIlet(1, QStringLiteral("0a ikinci")));
    EXPECT_TRUE(bos.isVisible());
    EXPECT_TRUE(bos.chatweb->bodyHtml().contains(QStringLiteral("ikinci")));
}

TEST_F(LobbyOnHall, ManagersWindowControls)
{
    Form18* ust = Module1::ustyonetim();
    for (const char* name : {"chatweb", "Text1", "Command1", "Command2_0", "Command2_1", "Command3",
                             "Label1", "Timer1"})
        EXPECT_NE(ust->findChild<QObject*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(ust->windowTitle(), QStringLiteral("Yöneticilere Mesaj"));
    EXPECT_TRUE(ust->Command3->isHidden());

    // The upper-management menu names the window and its role.
    Form18::ustyonetimpanelAc();
    EXPECT_TRUE(ust->isVisible());
    EXPECT_EQ(ust->windowTitle(), QStringLiteral("Üst Yönetim Konuşma Paneli"));
    EXPECT_EQ(ust->Label1->text(), QStringLiteral("2"));
    ust->Text1->setText(QStringLiteral("söz"));
    ust->mesajyolayak();
    EXPECT_TRUE(hall.expect(QStringLiteral("UDMINMSG  söz")));

    // Pasted lines run together; an empty input sends nothing.
    ust->Text1->setText(QStringLiteral("bir\r\niki"));
    EXPECT_EQ(ust->Text1->text(), QStringLiteral("biriki"));
    ust->Text1->clear();
    ust->mesajyolayak();
    EXPECT_TRUE(sent().isEmpty());
    // A double-click quotes the word.
    emit ust->chatweb->wordDoubleClicked(QStringLiteral("kelime"));
    EXPECT_EQ(ust->Text1->text(), QStringLiteral(" kelime"));
    ust->Text1->clear();

    // Clear empties the pane and sets the background from the current pattern.
    in(QStringLiteral("UDMINMSG 0a b"));
    Module1::state().desenno = 6;
    ust->Command2_Click(0);
    EXPECT_TRUE(ust->chatweb->bodyHtml().isEmpty());
    EXPECT_EQ(ust->chatweb->background(), arkaplan(6));

    // The pattern menu and ":108" reach the hall managers' pane.
    in(QStringLiteral(":108 9"));
    EXPECT_EQ(Module1::salonyonetim()->chatweb->background(), arkaplan(9));

    // The layout follows the window's outer size (in twips, 15 to the pixel).
    ust->resize(600, 450);
    const int w = ust->frameGeometry().width() * 15, h = ust->frameGeometry().height() * 15;
    EXPECT_EQ(ust->Command1->pos(), QPoint((w - 510) / 15, (h - 885) / 15));
    EXPECT_EQ(ust->Text1->geometry(), QRect(0, (h - 885) / 15, (w - 495) / 15, 375 / 15));
    EXPECT_EQ(ust->chatweb->size(), QSize((w - 195) / 15, (h - 870) / 15));
    EXPECT_EQ(ust->Command2[0]->x(), (w - 750) / 15);
    EXPECT_EQ(ust->Command2[1]->x(), (w - 990) / 15);

    // Saved as a log with its own label and notice.
    QTemporaryDir desktop;
    Module1::state().masaustuyolu = desktop.path();
    Module1::state().salonnumarasi = QStringLiteral("3");
    sohbetkaydi::saat() = [] { return QDateTime(QDate(2011, 5, 12), QTime(21, 4, 33)); };
    in(QStringLiteral("UDMINMSG 0a kayıt"));
    ust->Command2_Click(1);
    const QStringList files = QDir(desktop.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("salon3 panel ")));
    ASSERT_EQ(dialogs.metinler().size(), 1);
    EXPECT_TRUE(dialogs.metinler()[0].startsWith(
        QStringLiteral("Masaüstüne, yönetim mesajlaşma kaydı alındı !")));
    sohbetkaydi::saat() = [] { return QDateTime::currentDateTime(); };
}
