// The emoticon picker: a choice's code into each kind of target, what it refuses,
// and how it hides and gives the focus back.
#include "support/lobby_on_hall.h"

#include "app/interface_reset.h"
#include "chat/ui/emoticon_picker.h"
#include "chat/ui/hall_chat.h"
#include "chat/ui/managers_window.h"
#include "support/fake_web_host.h"
#include "widgets/web_pane.h"

#include <QLabel>

class PickerTest : public LobbyOnHall
{
protected:
    void SetUp() override
    {
        LobbyOnHall::SetUp();
        chathooks::Hooks& h = chathooks::hooks();
        h.masaSohbetYaz = [this](int16_t masa, const QString& t) {
            doors << QStringLiteral("masa %1 %2").arg(masa).arg(t);
        };
        h.ozelPencereyeYaz = [this](int16_t pencere, const QString& t) {
            doors << QStringLiteral("ozel %1 %2").arg(pencere).arg(t);
        };
        picker = Form9::instance(false);
    }
    QStringList doors;
    Form9* picker = nullptr;
};

TEST_F(PickerTest, ChoicesGoToTheLastOpener)
{
    ASSERT_NE(picker, nullptr); // made by the lobby's start-up, hidden
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(picker->WebBrowser1->address().path(), QStringLiteral("/iconlist.php"));

    // No opener yet: no input changes, the label shows the code.
    picker->WebBrowser1_TitleChange(QStringLiteral("7"));
    EXPECT_EQ(picker->Label4->text(), QStringLiteral("Mesaj Kodu : /007"));
    EXPECT_TRUE(f->sohbet->Text1->text().isEmpty());
    EXPECT_TRUE(doors.isEmpty());

    // The hall: two picks in a row append both codes.
    f->sohbet->Text1->setText(QStringLiteral("selam"));
    f->sohbet->Command1_Click();
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->Label1->text(), QStringLiteral("form1"));
    picker->WebBrowser1_TitleChange(QStringLiteral("7"));
    picker->WebBrowser1_TitleChange(QStringLiteral("360"));
    EXPECT_EQ(f->sohbet->Text1->text(), QStringLiteral("selam/007/360"));
    // Titles that name no emoticon change nothing.
    for (const char* title : {"0", "abc", "", "7abc", "-3", "1000"})
        picker->WebBrowser1_TitleChange(QLatin1String(title));
    EXPECT_EQ(f->sohbet->Text1->text(), QStringLiteral("selam/007/360"));
    EXPECT_EQ(picker->Label4->text(), QStringLiteral("Mesaj Kodu : /360"));

    // A table window (card or tile alike) and a private window through their doors.
    chathooks::hooks().ifadeSeciciAc(QStringLiteral("form24"), 12);
    picker->WebBrowser1_TitleChange(QStringLiteral("7"));
    chathooks::hooks().ifadeSeciciAc(QStringLiteral("form10"), 4321);
    picker->Picture1_Click(0);
    EXPECT_EQ(doors,
              (QStringList{QStringLiteral("masa 12 /007"), QStringLiteral("ozel 4321 /001")}));

    // The managers' inputs, by the window's role.
    Form18* salon = Module1::salonyonetim();
    Form18* ust = Module1::ustyonetim();
    salon->Command1_Click();
    picker->WebBrowser1_TitleChange(QStringLiteral("48"));
    ust->Label1->setText(QStringLiteral("2"));
    ust->Command1_Click();
    picker->WebBrowser1_TitleChange(QStringLiteral("5"));
    EXPECT_EQ(salon->Text1->text(), QStringLiteral("/048"));
    EXPECT_EQ(ust->Text1->text(), QStringLiteral("/005"));
    EXPECT_EQ(picker->Label1->text(), QStringLiteral("ustyonetim"));
}

TEST_F(PickerTest, ClosingHidesAndGivesTheFocusBack)
{
    chathooks::hooks().ifadeSeciciAc(QStringLiteral("form24"), 12);
    picker->close();
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(doors, QStringList{QStringLiteral("masa 12 setfocus")});

    // Enter in the page only hides it.
    picker->show();
    emit picker->WebBrowser1->keyPressed(Qt::Key_Return);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(doors.size(), 1);

    // The reset's unload request is refused the same way, and the picker stays.
    chathooks::hooks().ifadeSeciciAc(QStringLiteral("form10"), 3);
    Module4::arayuzusifirla();
    EXPECT_EQ(Form9::instance(false), picker);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(doors.last(), QStringLiteral("ozel 3 setfocus"));

    // A private window index that is no 16-bit number is refused quietly.
    picker->Label2->setText(QStringLiteral("70000"));
    picker->WebBrowser1_TitleChange(QStringLiteral("9"));
    EXPECT_EQ(doors.last(), QStringLiteral("ozel 3 setfocus"));
    EXPECT_EQ(picker->Label4->text(), QStringLiteral("Mesaj Kodu : /009"));
}

TEST_F(PickerTest, AClickOnThePagesPictureChoosesIt)
{
    // The web host's page, its own scripts never run: a click on an emoticon picture
    // still names the choice through the title.
    FakeWebHost web;
    web.serve(QStringLiteral("/iconlist.php"),
              QByteArray("<html><head><title>Iconlar</title></head><body>"
                         "<a href=\"#\" onclick=\"document.title='99'\"><img id=\"e7\" "
                         "src=\"/zicons/7.gif\"></a><img id=\"e48\" src=\"zicons/48.gif\">"
                         "</body></html>"),
              "text/html");
    Module1::state().websunucusu = web.hostAndPort();
    bool loaded = false;
    QObject::connect(picker->WebBrowser1, &WebPane::documentComplete, picker,
                     [&](const QUrl&, bool ok) { loaded = ok; });
    picker->WebBrowser1->navigate(QStringLiteral("/iconlist.php"));
    f->sohbet->Command1_Click();
    // Clicks count once the page has loaded.
    ASSERT_TRUE(waitFor([&] { return loaded; }));
    picker->WebBrowser1->clickElement(QStringLiteral("e7"));
    picker->WebBrowser1->clickElement(QStringLiteral("e48"));
    picker->WebBrowser1->clickElement(QStringLiteral("e7"));
    EXPECT_TRUE(waitFor([&] { return f->sohbet->Text1->text().size() >= 12; }));
    EXPECT_EQ(f->sohbet->Text1->text(), QStringLiteral("/007/048/007"));
}
