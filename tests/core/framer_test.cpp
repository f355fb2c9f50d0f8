// The 1254 codec and the framing of the received stream.
#include "core/framer.h"
#include "core/wire.h"
#include "support/qt_printers.h"

#include <QList>
#include <QStringDecoder>
#include <QStringList>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <random>

namespace {

// Everything the framer hands on, in order.
QStringList feedAll(Framer& framer, const QList<QByteArray>& chunks)
{
    QStringList got;
    for (const QByteArray& chunk : chunks)
        framer.feed(chunk, [&](const QString& m) { got.append(m); });
    return got;
}

// A recorded stretch of a hall's stream: Turkish letters, a styled chat line with its
// 0xFF separators, an empty message, line feeds in odd places and a carriage return.
const QByteArray kStream =
    "JOIN 160 1 0 0 0 9 45 1 ay\xFE" "e 0 0 0 0 1\xFA"
    ":105 200 5 1\n 2 3\xFA"
    "SECNMSG ay\xFE" "e Tahoma\xFF" "8\xFF" "0\xFFmerhaba \xD0\xFD\xFE\xDD\xF0\xFD" "0\xFA"
    "\xFA"
    "OPEN 12 Masa,1,1,1,0,0,0,3,0,0,0\r\xFA"
    "\n:434 12 1 \n23\xFA"
    "ADDGAME 12 @ali - - -\xFA";

QStringList streamMessages()
{
    return {
        QStringLiteral("JOIN 160 1 0 0 0 9 45 1 ayşe 0 0 0 0 1"),
        QStringLiteral(":105 200 5 1 2 3"),
        QStringLiteral("SECNMSG ayşe Tahoma\u00FF8\u00FF0\u00FFmerhaba Ğışİğı0"),
        QString(),
        QStringLiteral("OPEN 12 Masa,1,1,1,0,0,0,3,0,0,0\r"),
        QStringLiteral(":434 12 1 23"),
        QStringLiteral("ADDGAME 12 @ali - - -"),
    };
}

TEST(Framer, EverySplitPointGivesTheSameMessages)
{
    for (int cut = 0; cut <= kStream.size(); ++cut) {
        Framer framer;
        EXPECT_EQ(feedAll(framer, {kStream.left(cut), kStream.mid(cut)}), streamMessages())
            << "cut at " << cut;
        EXPECT_EQ(framer.pending(), 0);
    }
}

TEST(Framer, RandomChunkingsGiveTheSameMessages)
{
    std::mt19937 rng(20261213);
    for (int round = 0; round < 300; ++round) {
        // Several copies of the stream, so chunks also straddle its seams.
        const QByteArray stream = kStream.repeated(3);
        QList<QByteArray> chunks;
        for (qsizetype at = 0; at < stream.size();) {
            const qsizetype n = std::uniform_int_distribution<int>(0, 40)(rng);
            chunks.append(stream.mid(at, n));
            at += n;
        }
        Framer framer;
        EXPECT_EQ(feedAll(framer, chunks), streamMessages() + streamMessages() + streamMessages())
            << "round " << round;
    }
}

TEST(Framer, OneByteAtATime)
{
    // With an empty read (a null array) before each byte, as a socket may give.
    Framer framer;
    QList<QByteArray> chunks;
    for (char b : kStream) {
        chunks.append(QByteArray());
        chunks.append(QByteArray(1, b));
    }
    EXPECT_EQ(feedAll(framer, chunks), streamMessages());
}

TEST(Framer, LineFeedsVanishCarriageReturnsStayTerminatorsCut)
{
    struct Case {
        QByteArray in;
        QStringList out;
    };
    const QList<Case> cases = {
        {"\nJO\nIN a\n\xFA", {"JOIN a"}},
        {"\n\n\n\xFA", {""}},
        {"a\r\nb\xFA", {"a\rb"}},
        {"\r\xFA", {"\r"}},
        {"a\xFA" "b\xFA", {"a", "b"}},
        {"\xFA\xFA", {"", ""}},
        {"a\xFA\xFA" "b\xFA", {"a", "", "b"}},
        {"half", {}},
    };
    for (const Case& c : cases) {
        Framer framer;
        EXPECT_EQ(feedAll(framer, {c.in}), c.out) << c.in.toStdString();
    }
}

TEST(Framer, ClearForgetsAHalfMessage)
{
    Framer framer;
    EXPECT_EQ(feedAll(framer, {"JOIN a\xFA" "SECNMSG ha"}), QStringList{"JOIN a"});
    EXPECT_EQ(framer.pending(), 10);
    framer.clear();
    EXPECT_EQ(feedAll(framer, {"lo\xFA" ":701 x\xFA"}), (QStringList{"lo", ":701 x"}));
}

// One message is at most 32,766 characters; a longer one is dropped whole, the buffer
// never holds more than that, and the next message arrives.
TEST(Framer, OversizedMessageIsDroppedAndReadingResumes)
{
    const qsizetype max = Framer::maxMessage;
    ASSERT_EQ(max, 32766);
    {
        Framer framer;
        const QByteArray longest(max, 'x');
        const QStringList got = feedAll(framer, {longest + '\xFA' + "JOIN a\xFA"});
        ASSERT_EQ(got.size(), 2);
        EXPECT_EQ(got[0].size(), max);
        EXPECT_EQ(got[1], QStringLiteral("JOIN a"));
    }
    {
        // Line feeds do not count towards the limit.
        Framer framer;
        const QByteArray withFeeds = QByteArray(max, 'x') + QByteArray(100, '\n');
        EXPECT_EQ(feedAll(framer, {withFeeds + '\xFA'}).value(0).size(), max);
    }
    {
        // One character too many, in one piece and in many.
        const QByteArray tooLong = QByteArray(max + 1, 'x') + '\xFA' + "JOIN a\xFA";
        Framer whole;
        EXPECT_EQ(feedAll(whole, {tooLong}), QStringList{"JOIN a"});
        Framer pieces;
        QList<QByteArray> chunks;
        for (qsizetype at = 0; at < tooLong.size(); at += 1000)
            chunks.append(tooLong.mid(at, 1000));
        EXPECT_EQ(feedAll(pieces, chunks), QStringList{"JOIN a"});
    }
    {
        // A stream without terminators keeps the buffer bounded, then resynchronises.
        Framer framer;
        QStringList got;
        const QByteArray chunk(4096, 'y');
        for (int i = 0; i < 2000; ++i) {
            framer.feed(chunk, [&](const QString& m) { got.append(m); });
            ASSERT_LE(framer.pending(), max);
        }
        EXPECT_TRUE(framer.discarding());
        framer.feed("tail of it\xFA" "JOIN b\xFA", [&](const QString& m) { got.append(m); });
        EXPECT_EQ(got, QStringList{"JOIN b"});
        EXPECT_FALSE(framer.discarding());
    }
    {
        // A new link forgets an oversized message in progress.
        Framer framer;
        feedAll(framer, {QByteArray(max + 5, 'z')});
        framer.clear();
        EXPECT_EQ(feedAll(framer, {"JOIN c\xFA"}), QStringList{"JOIN c"});
    }
}

// A handler may let more data in before it returns (a modal prompt runs the event
// loop): messages still come out one at a time, in the order they arrived.
TEST(Framer, ASinkThatFeedsMoreDataKeepsTheOrder)
{
    Framer framer;
    QStringList got;
    std::function<void(const QString&)> sink = [&](const QString& m) {
        got.append(m);
        if (m == QLatin1String("A"))
            framer.feed("2\xFA" "C\xFA" "D", sink);
        if (m == QLatin1String("C"))
            framer.feed("\xFA" "E\xFA", sink);
    };
    framer.feed("A\xFA" "B1", sink);
    EXPECT_EQ(got, (QStringList{"A", "B12", "C", "D", "E"}));
    EXPECT_EQ(framer.pending(), 0);
}

TEST(Wire, AllBytesRoundTripThroughTheCodePage)
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    const QString text = wire::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(wire::encode(text), all);
    // The same characters as the system's converter gives.
    QStringDecoder system("windows-1254");
    if (system.isValid()) {
        EXPECT_EQ(text, QString(system.decode(all)));
    }
    EXPECT_EQ(text[0xFA], QChar(wire::mesajsonu));
    EXPECT_EQ(text[0xFF], QChar(wire::alanayraci));
    EXPECT_EQ(wire::decode("\xD0\xDD\xDE\xF0\xFD\xFE\x80"), QStringLiteral("ĞİŞğış€"));
}

// Decoding works on blocks of bytes: every length and alignment, every byte value
// (those from 0x80 to 0x9F, the Turkish letters, the plain ones) gives what the table
// gives one byte at a time.
TEST(Wire, DecodingInBlocksMatchesTheTable)
{
    std::mt19937 rng(1254);
    const auto& table = wire::decodeTable();
    for (int round = 0; round < 2000; ++round) {
        const qsizetype n = round % 70;
        const qsizetype offset = (round / 70) % 16;
        QByteArray bytes(offset + n, Qt::Uninitialized);
        for (char& b : bytes)
            b = char(round % 3 == 0 ? rng() % 256 : "a\xD0\xDD\xDE\xF0\xFD\xFE\x80\x9F\xA0\xFFz"[rng() % 12]);
        QString want(n, Qt::Uninitialized);
        for (qsizetype i = 0; i < n; ++i)
            want[i] = QChar(table[static_cast<unsigned char>(bytes[offset + i])]);
        EXPECT_EQ(wire::decode(QByteArrayView(bytes).sliced(offset)), want) << "round " << round;
    }
}

TEST(Wire, EncodingAndFraming)
{
    EXPECT_EQ(wire::encode(u"çöüÇÖÜ ĞİŞğış"), QByteArray("\xE7\xF6\xFC\xC7\xD6\xDC \xD0\xDD\xDE\xF0\xFD\xFE"));
    // Characters the code page lacks (Latin-1 letters it replaced among them).
    EXPECT_EQ(wire::encode(u"\u00D0\u00FD\u4E00a"), QByteArray("???a"));
    // One outside the basic plane is one such character; a real control byte stays.
    EXPECT_EQ(wire::encode(u"a\U0001F600b\x1A"), QByteArray("a?b\x1A"));
    EXPECT_EQ(wire::frame(u"SECNMSG a"), QByteArray("SECNMSG a\xFA"));
    EXPECT_EQ(wire::frame(u"kúúl ú"), QByteArray("kl \xFA"));
    EXPECT_EQ(wire::frame(u""), QByteArray("\xFA"));
    EXPECT_EQ(wire::withoutTerminator(u"aúbú"), QStringLiteral("ab"));
}

} // namespace
