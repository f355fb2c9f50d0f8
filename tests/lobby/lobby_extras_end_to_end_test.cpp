// The lobby's extras end to end: the real login and lobby windows against the fake
// hall and the fake web host; the nick change goes to the web host and, on its
// answer, to the hall; the hall's credits reach the special menu.
#include "lobby/ui/nick_window.h"
#include "lobby/ui/page_request.h"
#include "lobby/ui/personal_menu_window.h"
#include "support/sent_before_mark.h"
#include "tests/app/login_fixture.h"
#include "widgets/prompts.h"

#include <QLabel>
#include <QPointer>

namespace
{

class LobbyExtrasEndToEnd : public LoginFixture
{
protected:
    // Types the new nick, presses "Tamam" and waits for the web host's answer.
    void changeNick(const QString& nick)
    {
        // The window may unload itself once the answer is in.
        QPointer<Form5> w = Form5::goster();
        w->Text1->setText(nick);
        w->ARButton1->click();
        ASSERT_TRUE(waitFor([&] { return !w || !w->Web1->suruyor(); }));
    }
};

} // namespace

TEST_F(LobbyExtrasEndToEnd, NickChangeCountsOnlyTheWebHostsOwnAnswer)
{
    logIn(QStringLiteral("abc"), QStringLiteral("ş1"));
    if (HasFatalFailure()) return;
    hall.clearPending();

    web.serve(QStringLiteral("/chgnick.php"), " Request:2 ", "text/plain");
    changeNick(QStringLiteral("Yeni"));
    EXPECT_TRUE(hall.expect(QStringLiteral(":738 Yeni")));
    // The lobby's own pages may be fetched meanwhile: only the nick change's request counts.
    EXPECT_EQ(
        web.requests().filter(QStringLiteral("/chgnick.php")),
        QStringList{QStringLiteral("/chgnick.php?usr=97-98-99&ps1=254-49&usr2=89-101-110-105")});
    EXPECT_FALSE(Form5::acik() && Form5::acik()->isVisible());

    // Another host answers "request:2" too; the web host now sends the request there.
    FakeWebHost other;
    other.serve(QStringLiteral("/chgnick.php"), "request:2");
    web.redirect(QStringLiteral("/chgnick.php"),
                 QStringLiteral("http://localhost:%1/chgnick.php").arg(other.port()).toLatin1());
    prompts.gosterilen.clear();
    changeNick(QStringLiteral("Baska"));
    EXPECT_EQ(other.requestCount(QStringLiteral("/chgnick.php")), 1);
    EXPECT_TRUE(sentBeforeMark(hall).isEmpty());
    EXPECT_EQ(prompts.basliklar(u' '), QStringList{QStringLiteral("Pelvat ") + sayfaYuklenemedi});
    ASSERT_TRUE(Form5::acik());
    EXPECT_TRUE(Form5::acik()->isVisible()); // still usable
    delete Form5::acik();

    // The hall's credits reach the special menu.
    hall.send(QStringLiteral(":490 5 3 120"));
    ASSERT_TRUE(waitFor([] { return form8().Label2[2]->text() == QLatin1String("5"); }));
    EXPECT_EQ(form8().Label2[1]->text(), QStringLiteral("3"));
    EXPECT_EQ(form8().Label2[3]->text(), QStringLiteral("0 Gün , 2 Saat , 0 Dakika"));
    lobby->hide();
}
