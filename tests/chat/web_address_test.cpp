/*
 * Checks how web addresses are judged and built against the configured web host: which URLs may
 * load as pictures or as pages, how page, background, hall-list, emoticon, icon and letter
 * addresses are formed, and how scripts quote text. One test reads the hosts from a temporary
 * settings file and from a command-line override, feeds them to every builder, and expects an
 * https host to give https everywhere. The override and the connection state are process-wide, so
 * that test clears the override before reading and at its end, and puts the saved web host back.
 */
#include "chat/web_address.h"

#include "app/login_window.h"
#include "chat/announcements.h"
#include "chat/chat_lines.h"
#include "chat/styled_text.h"
#include "core/connection_state.h"
#include "core/hall_list.h"
#include "core/service_hosts.h"
#include "core/web_address.h"
#include "support/qt_printers.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace webadres;

// With a host that carries a port, a picture needs plain http, the same host and port and no user
// info; https on the same host and port still passes as a page, and about:blank is a page but
// never a picture.
TEST(WebAddress, PicturesOnlyOverHttpFromTheWebHost)
{
    const QString host = QStringLiteral("127.0.0.1:8080");
    struct Case {
        const char* url;
        bool picture;
        bool page;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/zicons/3.gif", true, true},
        {"https://127.0.0.1:8080/orta.html", false, true},
        {"http://127.0.0.1/zicons/3.gif", false, false},       // other port
        {"http://127.0.0.2:8080/zicons/3.gif", false, false},  // other host
        {"http://evil@127.0.0.1:8080/x.gif", false, false},    // user info
        {"file:///etc/passwd", false, false},
        {"javascript:alert(1)", false, false},
        {"qrc:/x.png", false, false},
        {"/zicons/3.gif", false, false},
        {"about:blank", false, true},
    };
    for (const Case& c : cases) {
        const QUrl url(QString::fromLatin1(c.url));
        EXPECT_EQ(resimIzinli(url, host), c.picture) << c.url;
        EXPECT_EQ(sayfaIzinli(url, host), c.page) << c.url;
    }
    // Host names compare without regard to letter case.
    EXPECT_TRUE(resimIzinli(QUrl("http://WEB.test/a.gif"), QStringLiteral("web.test")));
    // An explicit port 80 matches a host given without a port, since that is the http default.
    EXPECT_TRUE(resimIzinli(QUrl("http://web.test:80/a.gif"), QStringLiteral("web.test")));
    EXPECT_FALSE(resimIzinli(QUrl("http://web.test/a.gif"), QString()));
    // An empty host, or one written with a path, matches no URL.
    EXPECT_FALSE(resimIzinli(QUrl("http://web.test/a.gif"), QStringLiteral("web.test/path")));
}

// With no scheme on the host, page and background addresses use http; background number 7 becomes
// backpic/back7.jpg.
TEST(WebAddress, PagesAndBackgrounds)
{
    EXPECT_EQ(sayfaAdresi(QStringLiteral("web.test"), QStringLiteral("/orta.html")),
              QUrl(QStringLiteral("http://web.test/orta.html")));
    EXPECT_EQ(arkaplanResmi(QStringLiteral("web.test"), 7),
              QUrl(QStringLiteral("http://web.test/backpic/back7.jpg")));
}

// A web host and a transaction host given with "https://" in the settings or on the
// command line: the hall list, the pages and every picture go over https; without a
// scheme, or with "http://", everything stays plain http as the service speaks.
TEST(WebAddress, AnHttpsHostGivesHttpsAddressesOfEveryKind)
{
    // The settings file lives in a temporary directory that is removed with the test.
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Service/WebHost"),
                      QStringLiteral(" https://web.test:8443/x"));
    settings.setValue(QStringLiteral("Service/TransactionHost"),
                      QStringLiteral("HTTPS://islem.test"));
    // Any command-line override is cleared first, so the hosts come from the settings file.
    Module1::overrideServiceHosts({}, {});
    const Module1::ServiceHosts h = Module1::serviceHosts(settings);
    const QString web = Module1::websunucusuFrom(h);
    const QString islem = Module1::islemsunucusuFrom(h);
    EXPECT_EQ(web, QStringLiteral("https://web.test:8443"));
    EXPECT_EQ(islem, QStringLiteral("https://islem.test/dizizozi/"));
    Module1::overrideServiceHosts(QStringLiteral("https://cli.test"),
                                  QStringLiteral("http://plain.test"));
    EXPECT_EQ(Module1::serviceHosts(settings).webHost, QStringLiteral("https://cli.test"));
    EXPECT_EQ(Module1::serviceHosts(settings).transactionHost, QStringLiteral("plain.test"));
    Module1::overrideServiceHosts({}, {});

    // The hall list, where the nick and password go next.
    EXPECT_EQ(halllist::sourceUrl(1, web, islem, QStringLiteral("1")),
              QUrl(QStringLiteral("https://web.test:8443/salonlar/salonlar2.txt")));
    // Source 2 uses the transaction host, which already ends in a slash, so the path follows a
    // double slash.
    EXPECT_EQ(halllist::sourceUrl(2, web, islem, QStringLiteral("1")),
              QUrl(QStringLiteral("https://islem.test/dizizozi//salonlar.txt?t=1")));
    EXPECT_EQ(halllist::sourceUrl(3, web, islem, QStringLiteral("1")),
              QUrl(QStringLiteral("https://web.test:8443/salonlar.txt?t=1")));
    // Pages.
    EXPECT_EQ(Module1::webAdresi(web, QStringLiteral("/uyeol.html")),
              QUrl(QStringLiteral("https://web.test:8443/uyeol.html")));
    EXPECT_EQ(sayfaAdresi(web, QStringLiteral("/orta.html")),
              QUrl(QStringLiteral("https://web.test:8443/orta.html")));
    EXPECT_TRUE(sayfaIzinli(QUrl(QStringLiteral("https://web.test:8443/orta.html")), web));
    // Pictures: backgrounds, emoticons, system and rank icons, letters; only over https.
    EXPECT_EQ(arkaplanResmi(web, 7),
              QUrl(QStringLiteral("https://web.test:8443/backpic/back7.jpg")));
    // Every picture address below must begin with this root, scheme and port included.
    const QString root = QStringLiteral("https://web.test:8443/");
    EXPECT_TRUE(chat::ifadeResmi(3, web).contains(root + QStringLiteral("zicons/3.gif")));
    EXPECT_TRUE(chat::salonUyarisi(u"255 1x", web).contains(root + QStringLiteral("nicons/s.gif")));
    // The rank lookup answers 4 for any nick, so the line must carry the icon nicons/4.gif.
    const QString line = chat::salonSatiri(u"ali Tahoma\u00FF9\u00FF0\u00FFa1", web,
                                           [](const QString&) { return QStringLiteral("4"); });
    EXPECT_TRUE(line.contains(root + QStringLiteral("nicons/4.gif"))) << line.toStdString();
    EXPECT_TRUE(duyuru::harfResimleri(QStringLiteral("[a]"), web)
                    .contains(root + QStringLiteral("harf/a.gif")));
    EXPECT_TRUE(resimIzinli(QUrl(root + QStringLiteral("zicons/3.gif")), web));
    // With an https web host, plain http to the same host and port is refused, as is https without
    // the port.
    EXPECT_FALSE(resimIzinli(QUrl(QStringLiteral("http://web.test:8443/zicons/3.gif")), web));
    EXPECT_FALSE(resimIzinli(QUrl(QStringLiteral("https://web.test/zicons/3.gif")), web));

    // The saved login stays under the same key whichever way the host is spoken.
    Module1::ConnectionState& s = Module1::state();
    // The connection state is shared by the whole process, so its web host is saved here and
    // restored at the end.
    const QString saved = s.websunucusu;
    s.websunucusu = QStringLiteral("www.oyun.test");
    // The login key for the bare host must equal the key for the same host with https in front.
    const QString key = Form7::girisAnahtari();
    s.websunucusu = QStringLiteral("https://www.oyun.test");
    EXPECT_EQ(Form7::girisAnahtari(), key);
    s.websunucusu = saved;
}

TEST(WebAddress, ScriptsQuoteWhatTheyAreGiven)
{
    // The text is wrapped in double quotes; inner double quotes and the newline are escaped, while
    // the single quote and </script> pass unchanged.
    EXPECT_EQ(betikMetni(QStringLiteral("a\"b'</script>\n")),
              QStringLiteral("\"a\\\"b'</script>\\n\""));
    // The element is looked up by id, then as the first of that name, and the property is set only
    // when one is found; the value is quoted as above.
    EXPECT_EQ(ogeYazBetigi(QStringLiteral("nick"), QStringLiteral("value"), QStringLiteral("x\")")),
              QStringLiteral("(function(){var e=(document.getElementById(\"nick\") || "
                             "document.getElementsByName(\"nick\")[0]);if(e)e[\"value\"]=\"x\\\")\";})();"));
    EXPECT_EQ(govdeYazBetigi(QStringLiteral("<b>")),
              QStringLiteral("if(document.body)document.body.innerHTML=\"<b>\";"));
}

} // namespace
