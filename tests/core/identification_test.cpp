// The identification reply: challenge answer, scrambler, rotation, escapes, the
// marker file and the reply's exact text; the Linux identity readings.
#include "core/identification.h"
#include "core/identity_probes.h"
#include "core/login_constants.h"
#include "identity_fakes.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace identification;

namespace {

// Every expected value in the tests below is computed with these constants, so the worked numbers
// assume k = 13 and l = 250 for the scrambler.
const Module1::LoginConstants c; // the documented defaults

// The parent folders are made first because opening the file does not create them; a failed ASSERT
// here ends only this helper, and the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// The cases show that only the first eight characters count: "123456789" gives the same 1804 as
// "12345678", and "abcdefgh9" gives 0 because its one digit is ninth.
TEST(Identification, ChallengeAnswerCountsTheDigitsOfTheFirstEight)
{
    const std::pair<const char*, int> cases[] = {
        {"", 0},          {"1", 110},       {"a1b2", 253},    {"00", 154},
        {"12345678", 1804}, {"123456789", 1804}, {"abcdefgh9", 0},
    };
    // Each failing case prints its own challenge text.
    for (const auto& [challenge, answer] : cases)
        EXPECT_EQ(challengeAnswer(QString::fromLatin1(challenge), c), answer) << challenge;
}

TEST(Identification, ScramblerAndRotationWorkOnCodePageBytes)
{
    // Each character is moved by its 1-based position plus k: 'A' gives 65 + 1 + 13 = 79, 'O', and
    // 'B' gives 66 + 2 + 13 = 81, 'Q'.
    EXPECT_EQ(karistir(QStringLiteral("AB"), c), QStringLiteral("OQ"));
    EXPECT_EQ(karistir(QString(), c), QString());
    // ğ is 0xF0: 240 + 1 + 13 passes the limit 250 and wraps to 4.
    EXPECT_EQ(karistir(QStringLiteral("ğ"), c), QString(QChar(4)));

    // Mode 2 adds the shift to each byte: 'a' is 97, and 97 + 19 = 116, 't'.
    EXPECT_EQ(decodeencode(QStringLiteral("abc"), 2, 19), QStringLiteral("tuv"));
    // ú is 0xFA: 250 + 19 wraps past 255 to 14; ş (0xFE) to 18.
    EXPECT_EQ(decodeencode(QStringLiteral("úş"), 2, 19), QString(QChar(14)) + QChar(18));
    // Any mode other than 2 returns the text unchanged.
    EXPECT_EQ(decodeencode(QStringLiteral("abc"), 1, 19), QStringLiteral("abc"));
    // Rotating by k and then by 255 - k gives the text back.
    EXPECT_EQ(decodeencode(decodeencode(QStringLiteral("http://radyo/ş"), 2, 19), 2, 236),
              QStringLiteral("http://radyo/ş"));
}

// The two passes agree up to the last two characters: firstPass keeps ƒ and ˆ as they are, while
// secondPass also writes them as (!m) and (!p).
TEST(Identification, EscapePasses)
{
    const QString raw = QStringLiteral("a\\b/c\r\n") + QChar(0x2039) + QChar(0x0192) + QChar(0x02C6);
    EXPECT_EQ(firstPass(raw), QStringLiteral("a(!)b(#)c(!k)") + QChar(0x0192) + QChar(0x02C6));
    EXPECT_EQ(secondPass(raw), QStringLiteral("a(!)b(#)c(!k)(!m)(!p)"));
}

// The reply is five fields joined by CR: version, challenge answer, escaped id, a gateway field,
// and nick|password. The marker's line is reused when it is usable, and otherwise a new id is
// built from the probes and written once.
TEST(Identification, ReplyTextByteForByte)
{
    // "!t" scrambles to "/" and 0x83 (ƒ): the file keeps "(#)ƒ", the wire "(#)(!m)".
    FakeProbes probes;
    probes.mac = QStringLiteral("!t");
    probes.disk = QStringLiteral("D1");
    probes.gateway = QStringLiteral("192.168.1.1");
    probes.gatewayHw = QStringLiteral("A");
    Inputs in{QStringLiteral("12345678"), QStringLiteral("ali"), QStringLiteral("gizli"),
              QStringLiteral("13.12.2026/18:00")};

    // markerAfter is the line the marker holds after the call, and writes is how many times it was
    // written.
    struct Case {
        const char* what;
        QString stored;
        FakeProbes probes;
        QString nick, password;
        QString reply, markerAfter;
        int writes;
    };
    // With the gateway's hardware address empty, the gateway field becomes the date and time from
    // the inputs, sent without escapes.
    FakeProbes noGateway = probes;
    noGateway.gatewayHw.clear();
    // This is the first-pass form, as kept in the marker; on the wire the same id goes out with ƒ
    // escaped.
    const QString fresh = QStringLiteral("(#)") + QChar(0x0192) + QStringLiteral("D1");
    const Case cases[] = {
        {"first identification", "", probes, "ali", "gizli",
         ":701 2.04\r1804\r(#)(!m)D1\rO\rali|gizli", fresh, 1},
        {"stored id is sent", "SAKLI" + QString(QChar(0x0192)), probes, "ali", "gizli",
         ":701 2.04\r1804\rSAKLI(!m)\rO\rali|gizli", "SAKLI" + QString(QChar(0x0192)), 0},
        {"stored id with a backslash is replaced", "ES\\KI", probes, "ali", "gizli",
         ":701 2.04\r1804\r(#)(!m)D1\rO\rali|gizli", fresh, 1},
        {"stored id with a euro sign is replaced", "ES" + QString(QChar(0x20AC)), probes, "ali",
         "gizli", ":701 2.04\r1804\r(#)(!m)D1\rO\rali|gizli", fresh, 1},
        {"blank stored line", "   ", probes, "ali", "gizli",
         ":701 2.04\r1804\r(#)(!m)D1\rO\rali|gizli", fresh, 1},
        {"gateway silent: date and time, unescaped", "", noGateway, "ali", "gizli",
         ":701 2.04\r1804\r(#)(!m)D1\r13.12.2026/18:00\rali|gizli", fresh, 1},
        {"guest: blank nick and empty password", "", probes, "  ", "",
         ":701 2.04\r1804\r(#)(!m)D1\rO\r---|---", fresh, 1},
        {"nick and password trimmed", "", probes, " ali ", " gizli", 
         ":701 2.04\r1804\r(#)(!m)D1\rO\rali|gizli", fresh, 1},
    };
    // Each case gets its own marker and its own copies of the probes and inputs, so a write in one
    // case cannot reach the next.
    for (const Case& k : cases) {
        MemoryMarker marker;
        marker.line = k.stored;
        FakeProbes p = k.probes;
        Inputs i = in;
        i.nick = k.nick;
        i.password = k.password;
        EXPECT_EQ(kimlikyaniti(i, p, marker, c), k.reply) << k.what;
        EXPECT_EQ(marker.line, k.markerAfter) << k.what;
        EXPECT_EQ(marker.writes, k.writes) << k.what;
    }
}

TEST(Identification, MarkerFileIsOwnerOnlyAndReadOnly)
{
    QTemporaryDir dir;
    MarkerFileOnDisk marker(dir.filePath(QStringLiteral("app/config.sdk")));
    EXPECT_EQ(marker.firstLine(), QString());
    marker.write(QStringLiteral("kimlik") + QChar(0x0192));
    // Owner, group and others (the "user" bits say what the test's own user may do).
    EXPECT_EQ(QFile::permissions(marker.path()) & 0x7077, QFile::ReadOwner);
    EXPECT_EQ(marker.firstLine(), QStringLiteral("kimlik") + QChar(0x0192));
    QFile raw(marker.path());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // ƒ is stored as the single code-page byte 0x83, and the line ends in CR LF.
    EXPECT_EQ(raw.readAll(), QByteArray("kimlik\x83\r\n"));
    raw.close();
    // A read-only file of an earlier run is replaced all the same.
    marker.write(QStringLiteral("yeni"));
    EXPECT_EQ(marker.firstLine(), QStringLiteral("yeni"));
    marker.remove();
    EXPECT_FALSE(QFile::exists(marker.path()));
}

// With an empty settings file every constant keeps its default.
TEST(LoginConstants, DefaultsAndSettings)
{
    QTemporaryDir dir;
    QSettings s(dir.filePath(QStringLiteral("c.ini")), QSettings::IniFormat);
    const Module1::LoginConstants d = Module1::loginConstants(s);
    EXPECT_EQ(std::tie(d.f1, d.f2, d.f3, d.k, d.l, d.kaydirma), std::make_tuple(3, 7, 11, 13, 250, 19));
    s.setValue(QStringLiteral("LoginProtocol/F1"), 5);
    // A stored value that is out of range or is not a number falls back to the default; only F1
    // takes the new value.
    s.setValue(QStringLiteral("LoginProtocol/Shift"), 300); // out of range: default
    s.setValue(QStringLiteral("LoginProtocol/L"), QStringLiteral("x"));
    const Module1::LoginConstants v = Module1::loginConstants(s);
    EXPECT_EQ(v.f1, 5);
    EXPECT_EQ(v.kaydirma, 19);
    EXPECT_EQ(v.l, 250);
}

// ---- The Linux readings ------------------------------------------------------------

TEST(IdentityProbes, AdapterAddresses)
{
    using identity::Adapter;
    // A short address is padded with zero bytes to six, and each byte is written as two upper-case
    // hex digits joined by dashes.
    EXPECT_EQ(identity::macbicimle(QByteArray("\x0a\x00\xff", 3)), QStringLiteral("0A-00-FF-00-00-00"));
    const QList<Adapter> two = {{true, QByteArray::fromHex("001122334455")},
                                {false, QByteArray::fromHex("AAAAAAAAAAAA")},
                                {true, QByteArray::fromHex("0a0b0c0d0e0f")}};
    // When two adapters are flagged, the later one's address is returned.
    EXPECT_EQ(identity::ethernetmac(two), QStringLiteral("0A-0B-0C-0D-0E-0F"));
    const QList<Adapter> none = {{false, {}}, {false, {}}};
    // With no adapter flagged, the result is a count header instead of an address; with no
    // adapters at all it is empty.
    EXPECT_EQ(identity::ethernetmac(none), QStringLiteral("2 Adapter(s):\r\n"));
    EXPECT_EQ(identity::ethernetmac({}), QString());
    identity::Sources src;
    src.adapters = [&] { return none; };
    // The probe gives the same header with its space removed.
    EXPECT_EQ(identity::LinuxProbes(src).macadresi(), QStringLiteral("2Adapter(s):\r\n"));
}

TEST(IdentityProbes, GatewayAndItsHardwareAddress)
{
    // Gateways are little-endian hex, as in the kernel's route table: 0101A8C0 has the bytes C0 A8
    // 01 01, which is 192.168.1.1.
    const QString route = QStringLiteral(
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
        "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
        "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
        "wlan0\t00000000\t FE00000A\t0003\t0\t0\t600\t00000000\t0\t0\t0\n");
    // With two default routes the later one wins, and the blank before its gateway is tolerated.
    EXPECT_EQ(identity::gatewayFromRoute(route), QStringLiteral("10.0.0.254"));
    EXPECT_EQ(identity::gatewayFromRoute(route.section(u'\n', 0, 2) + u'\n'),
              QStringLiteral("192.168.1.1"));
    EXPECT_EQ(identity::gatewayFromRoute(QStringLiteral("Iface\tDestination\n")), QString());

    const QString arp = QStringLiteral(
        "IP address       HW type     Flags       HW address            Mask     Device\n"
        "192.168.1.1      0x1         0x2         0a:00:c0:1b:ff:0e     *        eth0\n"
        "192.168.1.9      0x1         0x0         00:00:00:00:00:00     *        eth0\n"
        "192.168.1.7      0x1         0x2         00:00:00:00:12:34     *        eth0\n");
    // Leading zeros inside each byte are dropped, so "0a" becomes "A" and "0e" becomes "E".
    EXPECT_EQ(identity::arpFromTable(arp, QStringLiteral("192.168.1.1")),
              QStringLiteral("A-00-C0-1B-FF-E"));
    // Incomplete entries, the all-zero-led row, addresses that are absent, and text that is not an
    // address all give no result.
    for (const char* ip : {"192.168.1.9", "192.168.1.7", "192.168.1.2", "0.0.0.0", "", "yok"})
        EXPECT_EQ(identity::arpFromTable(arp, QString::fromLatin1(ip)), std::nullopt) << ip;

    QTemporaryDir proc;
    writeFile(proc.filePath(QStringLiteral("net/route")), route.toLatin1());
    writeFile(proc.filePath(QStringLiteral("net/arp")), arp.toLatin1());
    identity::Sources src;
    src.procRoot = proc.path();
    identity::LinuxProbes probes(src);
    EXPECT_EQ(probes.agecidiadresi(), QStringLiteral("10.0.0.254"));
    QString hw;
    EXPECT_TRUE(probes.arpmac(QStringLiteral("192.168.1.1"), hw));
    EXPECT_EQ(hw, QStringLiteral("A-00-C0-1B-FF-E"));
    EXPECT_FALSE(probes.arpmac(probes.agecidiadresi(), hw));
}

// The sysfs serial is used with every blank removed; the loop device, which has no serial, does
// not stop the search.
TEST(IdentityProbes, DiskSerialFromSysfsOrUdev)
{
    {
        QTemporaryDir sys;
        QDir(sys.path()).mkpath(QStringLiteral("block/loop0"));
        writeFile(sys.filePath(QStringLiteral("block/nvme0n1/device/serial")), "  S4EV NX0 123 \n");
        writeFile(sys.filePath(QStringLiteral("block/sda/device/serial")), "SDA\n");
        EXPECT_EQ(identity::diskSerial(sys.path(), QString()), QStringLiteral("S4EVNX0123"));
    }
    {
        QTemporaryDir sys;
        // The four-byte page header ends with the length 5, so the serial is "AB C ", and its
        // blanks are dropped.
        writeFile(sys.filePath(QStringLiteral("block/sda/device/vpd_pg80")),
                  QByteArray("\x00\x80\x00\x05" "AB C ", 9));
        EXPECT_EQ(identity::diskSerial(sys.path(), QString()), QStringLiteral("ABC"));
    }
    {
        QTemporaryDir sys, udev;
        // The device number 8:0 names the udev record b8:0, whose short serial is preferred to the
        // long one and loses its blank.
        writeFile(sys.filePath(QStringLiteral("block/sda/dev")), "8:0\n");
        writeFile(udev.filePath(QStringLiteral("data/b8:0")),
                  "S:disk/by-id/x\nE:ID_SERIAL=WDC_1\nE:ID_SERIAL_SHORT=WD-XYZ 9\n");
        identity::Sources src;
        src.sysRoot = sys.path();
        src.udevRoot = udev.path();
        EXPECT_EQ(identity::LinuxProbes(src).diskserisi(), QStringLiteral("WD-XYZ9"));
    }
    QTemporaryDir nothing;
    // With neither source holding anything, the serial is empty.
    EXPECT_EQ(identity::diskSerial(nothing.path(), nothing.path()), QString());
}
