#include "chat/web_address.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using namespace webadres;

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
    EXPECT_TRUE(resimIzinli(QUrl("http://WEB.test/a.gif"), QStringLiteral("web.test")));
    EXPECT_TRUE(resimIzinli(QUrl("http://web.test:80/a.gif"), QStringLiteral("web.test")));
    EXPECT_FALSE(resimIzinli(QUrl("http://web.test/a.gif"), QString()));
    EXPECT_FALSE(resimIzinli(QUrl("http://web.test/a.gif"), QStringLiteral("web.test/path")));
}

TEST(WebAddress, PagesAndBackgrounds)
{
    EXPECT_EQ(sayfaAdresi(QStringLiteral("web.test"), QStringLiteral("/orta.html")),
              QUrl(QStringLiteral("http://web.test/orta.html")));
    EXPECT_EQ(arkaplanResmi(QStringLiteral("web.test"), 7),
              QUrl(QStringLiteral("http://web.test/backpic/back7.jpg")));
}

TEST(WebAddress, ScriptsQuoteWhatTheyAreGiven)
{
    EXPECT_EQ(betikMetni(QStringLiteral("a\"b'</script>\n")),
              QStringLiteral("\"a\\\"b'</script>\\n\""));
    EXPECT_EQ(ogeYazBetigi(QStringLiteral("nick"), QStringLiteral("value"), QStringLiteral("x\")")),
              QStringLiteral("(function(){var e=(document.getElementById(\"nick\") || "
                             "document.getElementsByName(\"nick\")[0]);if(e)e[\"value\"]=\"x\\\")\";})();"));
    EXPECT_EQ(govdeYazBetigi(QStringLiteral("<b>")),
              QStringLiteral("if(document.body)document.body.innerHTML=\"<b>\";"));
}

} // namespace
