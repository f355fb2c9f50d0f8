/*
 * Tests the chat log helpers: the stamp, the file bytes, the file name built from a hall number
 * and a locale's date and time, saving into a folder, and the check that tells a saved log from an
 * edited one. The stamp turns a text into hex and then turns that hex text into hex again.
 * dosyaIcerigi puts the stamp of the content's counts before the content. kaydet writes those
 * bytes through the LogCheck fixture into a temporary folder and returns the path, or an empty
 * string when it cannot write. orjinalMi then judges bytes read back from disk or built in memory.
 */
#include "chat/chat_log.h"
#include "core/wire.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace sohbetkaydi;

TEST(LogStamp, HexOfHex)
{
    // Each character's hex code is joined with dashes, and the same is then done to that hex text.
    // So a, b and c give 61-62-63, and the characters of "61-62-63" give 36-31-2D-36-32-2D-36-33.
    EXPECT_EQ(Module1::kayitdamgasi(u"abc"),
              QStringLiteral("<!--61-62-63-36-31-2D-36-32-2D-36-33-->"));
    // The three numbers match the two breaks in either letter case, the one blank and the twelve
    // characters. An empty text reads -1 for the first two, not 0.
    EXPECT_EQ(sayilar(u"a<BR>b c<br>"), QStringLiteral("2 1 12"));
    EXPECT_EQ(sayilar(u""), QStringLiteral("-1 -1 0"));
}

TEST(LogFile, BytesAndNameForAFixedClock)
{
    const QString content = QStringLiteral("a<br>b c");
    // The stamp comes first and each part ends in CR LF. Its first hex digits, 31-20-31-20-38,
    // read "1 1 8": the one break, one blank and eight characters of "a<br>b c", which are then
    // hexed again.
    EXPECT_EQ(dosyaIcerigi(content),
              QByteArray("<!--31-20-31-20-38-33-31-2D-32-30-2D-33-31-2D-32-30-2D-33-38-->\r\n"
                         "a<br>b c\r\n"));
    // Turkish letters are one byte each in code page 1254.
    EXPECT_EQ(dosyaIcerigi(u"ş").mid(dosyaIcerigi(u"ş").indexOf("\r\n") + 2),
              QByteArray("\xFE\r\n"));

    const QDateTime when(QDate(2011, 5, 12), QTime(21, 4, 33));
    // The expected values keep each locale's own order of fields, with dots between them in both
    // locales, so no slash or colon reaches the file name.
    const TarihSaat tr = tarihSaat(when, QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_EQ(tr.tarih, QStringLiteral("12.05.2011"));
    EXPECT_EQ(tr.saat, QStringLiteral("21.04.33"));
    // The name is "salon", the hall number, the middle part with its blanks as given, the date,
    // two blanks, the time and ".html".
    EXPECT_EQ(dosyaAdi(QStringLiteral("3"), QStringLiteral(" genel "), tr),
              QStringLiteral("salon3 genel 12.05.2011  21.04.33.html"));
    const TarihSaat us = tarihSaat(when, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(us.tarih, QStringLiteral("5.12.11"));
    EXPECT_EQ(us.saat, QStringLiteral("9.04.33 PM"));
    // A hall number from outside cannot lead the file out of its folder.
    EXPECT_EQ(dosyaAdi(QStringLiteral("../../x"), QStringLiteral(" genel "), tr),
              QStringLiteral("salon......x genel 12.05.2011  21.04.33.html"));
}

class LogCheck : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Every save uses one fixed name in the temporary folder, so two saves in one test land on the
    // same file. The return is the path written, or empty on failure.
    QString save(const QString& content)
    {
        return kaydet(dir.path(), QStringLiteral("salon1 genel a  b.html"), content);
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

TEST_F(LogCheck, UntouchedAndEditedLogs)
{
    const QString content =
        QStringLiteral("<strong>ali :</strong><font color=#FF0000>merhaba dünya</font><br>\nçay");
    const QString path = save(content);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFileInfo(path).absolutePath() == QDir(dir.path()).absolutePath());
    const QByteArray bytes = read(path);
    EXPECT_EQ(bytes, dosyaIcerigi(content));
    EXPECT_TRUE(orjinalMi(bytes));

    struct Edit {
        const char* what;
        QByteArray from, to;
        bool orjinal;
    };
    // A replacement that keeps the break count, blank count and length leaves the stamp matching.
    // Each other row changes one of these or the stamp itself.
    const Edit edits[] = {
        {"same-length word", "merhaba", "selamla", true},
        {"one more blank", "merhaba", "merhaba ", false},
        {"one letter less", "merhaba", "merhab", false},
        {"a break removed", "<br>", "<bx>", false},
        {"stamp changed", "<!--3", "<!--4", false},
    };
    for (const Edit& e : edits) {
        QByteArray edited = bytes;
        edited.replace(e.from, e.to);
        EXPECT_EQ(orjinalMi(edited), e.orjinal) << e.what;
    }
    // Bytes with no stamp, and no bytes at all, are not judged original.
    EXPECT_FALSE(orjinalMi("<html>not a log</html>"));
    EXPECT_FALSE(orjinalMi(QByteArray()));
}

TEST(LogFile, EveryLogTheClientWritesPassesItsCheck)
{
    // Characters the code page lacks are written as one substitute byte each, one
    // outside the basic plane included; the stamp counts what the file holds.
    const char16_t* contents[] = {
        u"", u"a b<br>c", u"çay şeker ğ İı", u"a\r\nb<BR>\n c", u"中文 x", u"\U0001F600 gül",
        u"\U0001F600\U0001F600<br>",
    };
    for (const char16_t* c : contents) {
        const QByteArray bytes = dosyaIcerigi(QStringView(c));
        EXPECT_TRUE(orjinalMi(bytes)) << bytes.toStdString();
    }
}

TEST_F(LogCheck, EmptyPaneAndOverwrite)
{
    const QString path = save(QString());
    ASSERT_FALSE(path.isEmpty());
    // Empty content puts the counts "-1 -1 0" into its stamp, followed by an empty content line,
    // hence two CR LF pairs in a row.
    EXPECT_TRUE(read(path).startsWith(Module1::kayitdamgasi(u"-1 -1 0").toLatin1() + "\r\n\r\n"));
    EXPECT_TRUE(orjinalMi(read(path)));
    EXPECT_EQ(save(QStringLiteral("ikinci")), path); // same second: overwritten
    EXPECT_TRUE(read(path).contains("ikinci"));
}

TEST_F(LogCheck, UnwritableFolderReportsFailure)
{
    // A missing folder, an empty folder path and a name that climbs out of the folder all give an
    // empty path instead of a file elsewhere.
    EXPECT_TRUE(kaydet(dir.filePath(QStringLiteral("missing")), QStringLiteral("x.html"), u"a")
                    .isEmpty());
    EXPECT_TRUE(kaydet(QString(), QStringLiteral("x.html"), u"a").isEmpty());
    EXPECT_TRUE(kaydet(dir.path(), QStringLiteral("../x.html"), u"a").isEmpty());
}

} // namespace
