/*
 * Reads the machine's identity values on Linux: the Ethernet adapter's address, the default
 * gateway, the gateway's hardware address and the first disk's serial. The free functions parse
 * text or paths handed to them, so each can run on sample data. LinuxProbes only reads the files
 * under its Sources roots and passes their text in. An unreadable file reads as empty text, which
 * the parsers turn into an empty result or nullopt rather than an error.
 */
#include "core/identity_probes.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QStringList>
#include <QRegularExpression>

#include <algorithm>

namespace identity {

namespace {

// Gives an empty array when the file cannot be opened and never more than `limit` bytes (1 MiB by
// default), so an unreadable file and an empty one look the same to callers.
QByteArray readFile(const QString& path, qint64 limit = 1 << 20)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(limit);
}

// Splits on runs of whitespace and drops empty parts, so the leading blanks of an aligned column
// table give no empty first field.
QStringList fields(const QString& line)
{
    return line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

QList<Adapter> systemAdapters()
{
    QList<Adapter> out;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        Adapter a;
        a.ethernet = i.type() == QNetworkInterface::Ethernet;
        // The address text comes colon-separated; with the colons gone it decodes to raw bytes,
        // and an interface without a hardware address gives an empty array.
        a.address = QByteArray::fromHex(i.hardwareAddress().toLatin1().replace(':', ""));
        out.append(a);
    }
    return out;
}

// Serial texts keep no blanks, line ends or NUL padding.
QString cleanSerial(QByteArray raw)
{
    QString s = QString::fromLatin1(raw);
    s.remove(u' ');
    s.remove(u'\n');
    s.remove(u'\r');
    s.remove(QChar(0));
    return s;
}

} // namespace

QString macbicimle(const QByteArray& bytes)
{
    QStringList parts;
    for (int i = 0; i < 6; ++i) {
        // Bytes past the end of a short address count as zero.
        const uint8_t b = i < bytes.size() ? uint8_t(bytes[i]) : 0;
        // Each byte is padded to two hex digits and upper-cased, e.g. bytes 0A 1B give
        // "0A-1B-00-00-00-00".
        parts.append(QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper());
    }
    return parts.join(u'-');
}

QString ethernetmac(const QList<Adapter>& adapters)
{
    if (adapters.isEmpty())
        return {};
    // The count text is the result only if no Ethernet adapter follows, e.g. three adapters, none
    // Ethernet, give "3 Adapter(s):\r\n".
    QString result = QString::number(adapters.size()) + QStringLiteral(" Adapter(s):\r\n");
    // Each Ethernet adapter overwrites the result, so the last one in list order wins.
    for (const Adapter& a : adapters)
        if (a.ethernet)
            result = macbicimle(a.address);
    return result;
}

QString gatewayFromRoute(const QString& procNetRoute)
{
    constexpr unsigned rtfGateway = 0x2;
    QString result;
    const QStringList lines = procNetRoute.split(u'\n');
    for (qsizetype n = 1; n < lines.size(); ++n) { // the first line names the columns
        const QStringList f = fields(lines[n]);
        // A line with fewer than four columns, such as the empty piece after a final line feed, is
        // skipped.
        if (f.size() < 4)
            continue;
        bool okDest = false, okGw = false, okFlags = false;
        // Columns 1 to 3 are destination, gateway and flags in hex; a field that is not hex skips
        // the line.
        const uint dest = f[1].toUInt(&okDest, 16);
        const uint gw = f[2].toUInt(&okGw, 16);
        const uint flags = f[3].toUInt(&okFlags, 16);
        // Only a default route (destination 0) through a nonzero gateway with the gateway flag
        // counts, and a later such line replaces an earlier one. E.g. gateway "0101A8C0" swaps to
        // 0xC0A80101, that is 192.168.1.1.
        if (!okDest || !okGw || !okFlags || dest != 0 || gw == 0 || !(flags & rtfGateway))
            continue;
        // The kernel writes the address in memory order: little-endian on the page.
        result = QHostAddress(quint32(((gw & 0xFF) << 24) | ((gw & 0xFF00) << 8) |
                                      ((gw >> 8) & 0xFF00) | (gw >> 24)))
                     .toString();
    }
    return result;
}

std::optional<QString> arpFromTable(const QString& procNetArp, const QString& ip)
{
    // An unparsable, non-IPv4 or all-zero address is rejected before the table is read.
    QHostAddress wanted;
    if (!wanted.setAddress(ip) || wanted.protocol() != QAbstractSocket::IPv4Protocol ||
        wanted.toIPv4Address() == 0)
        return std::nullopt;
    const QStringList lines = procNetArp.split(u'\n');
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QStringList f = fields(lines[n]);
        // Rows match by parsed address, and the first matching row decides the answer.
        if (f.size() < 4 || QHostAddress(f[0]) != wanted)
            continue;
        bool ok = false;
        // Column 2 holds the flags in hex; a value that does not parse also gives nothing.
        if (f[2].toUInt(&ok, 16) == 0 || !ok)
            return std::nullopt; // incomplete: the neighbour did not answer
        const QByteArray hw = QByteArray::fromHex(f[3].toLatin1().replace(':', ""));
        // An address that decodes to fewer than four bytes, or starts with four zero bytes, gives
        // nothing.
        if (hw.size() < 4 || hw.left(4) == QByteArray(4, '\0'))
            return std::nullopt;
        QStringList parts;
        for (char c : hw) {
            const uint8_t b = uint8_t(c);
            // Nonzero bytes lose their leading zero, so "52:54:00:0a:0b:0c" becomes
            // "52-54-00-A-B-C".
            parts.append(b == 0 ? QStringLiteral("00") : QString::number(b, 16).toUpper());
        }
        return parts.join(u'-');
    }
    return std::nullopt;
}

QString diskSerial(const QString& sysRoot, const QString& udevRoot)
{
    // A block device whose name starts with one of these prefixes is never taken as the disk.
    static const QStringList notDisks = {QStringLiteral("loop"), QStringLiteral("ram"),
                                         QStringLiteral("zram"), QStringLiteral("dm-"),
                                         QStringLiteral("sr"),   QStringLiteral("md"),
                                         QStringLiteral("fd"),   QStringLiteral("nbd")};
    const QDir block(sysRoot + QStringLiteral("/block"));
    // Sorted by name and the first survivor is used: with "nvme0n1" and "sda" present, "nvme0n1"
    // is read.
    QStringList disks = block.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    disks.removeIf([](const QString& d) {
        return std::any_of(notDisks.begin(), notDisks.end(),
                           [&](const QString& p) { return d.startsWith(p); });
    });
    if (disks.isEmpty())
        return {};
    const QString disk = block.filePath(disks.first());

    // A serial file that is missing or holds only blanks falls through to the next source.
    for (const QString& rel : {QStringLiteral("/device/serial"), QStringLiteral("/serial")}) {
        const QString s = cleanSerial(readFile(disk + rel, 256));
        if (!s.isEmpty())
            return s;
    }
    // SCSI unit serial number page: a four-byte head, then the serial.
    const QByteArray vpd = readFile(disk + QStringLiteral("/device/vpd_pg80"), 512);
    if (vpd.size() > 4) {
        // Byte 3 gives the serial's length; mid stops at the end of what was read if that length
        // runs past it.
        const QString s = cleanSerial(vpd.mid(4, uint8_t(vpd[3])));
        if (!s.isEmpty())
            return s;
    }
    // The dev file holds "major:minor", and "b" plus it names the udev database entry, e.g. "8:0"
    // gives data/b8:0.
    const QString dev = QString::fromLatin1(readFile(disk + QStringLiteral("/dev"), 64)).trimmed();
    if (!dev.isEmpty()) {
        const QString db = QString::fromLatin1(
            readFile(udevRoot + QStringLiteral("/data/b") + dev, 1 << 16));
        for (const QString& line : db.split(u'\n'))
            if (line.startsWith(QLatin1String("E:ID_SERIAL_SHORT=")))
                return cleanSerial(line.mid(18).toLatin1());
    }
    return {};
}

LinuxProbes::LinuxProbes(Sources sources) : s_(std::move(sources))
{
    // A default-constructed Sources leaves the function empty, so the live interface list is used.
    if (!s_.adapters)
        s_.adapters = systemAdapters;
}

// Blanks are removed from whatever ethernetmac gives, the count text included.
QString LinuxProbes::macadresi() { return ethernetmac(s_.adapters()).remove(u' '); }

QString LinuxProbes::agecidiadresi()
{
    return gatewayFromRoute(
        QString::fromLatin1(readFile(s_.procRoot + QStringLiteral("/net/route"))));
}

// `out` is written only when the table has a usable entry for `ip`.
bool LinuxProbes::arpmac(const QString& ip, QString& out)
{
    const auto hw =
        arpFromTable(QString::fromLatin1(readFile(s_.procRoot + QStringLiteral("/net/arp"))), ip);
    if (!hw)
        return false;
    out = *hw;
    return true;
}

QString LinuxProbes::diskserisi()
{
    // Trimming also drops the tabs at the ends, which cleanSerial leaves in place.
    return diskSerial(s_.sysRoot, s_.udevRoot).trimmed();
}

} // namespace identity
