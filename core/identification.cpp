/*
 * Builds the reply to the hall's ":701" challenge from the login inputs, the machine probes and a
 * marker file. kimlikyaniti runs each step through guarded, so a failed step leaves its part empty
 * instead of ending the reply. The machine id passes firstPass, then the marker file, then
 * secondPass, in that order. MarkerFileOnDisk keeps the first-pass id between runs as one
 * read-only line.
 */
#include "core/identification.h"

#include "core/step_failure.h"
#include "core/wire.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace identification {

namespace {

// The system's Trim: blanks only, at both ends; other white space stays.
QString trimBlanks(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == u' ')
        ++a;
    while (b > a && s[b - 1] == u' ')
        --b;
    return s.mid(a, b - a);
}

// The replacements common to both passes, in their order.
QString commonEscapes(QString t)
{
    // CR and LF go first: CR separates the reply's parts and the marker file holds one line, so an
    // id must contain neither.
    t.remove(u'\r');
    t.remove(u'\n');
    t.replace(u'\\', QStringLiteral("(!)"));
    t.replace(u'/', QStringLiteral("(#)"));
    t.replace(QChar(0x2039), QStringLiteral("(!k)")); // ‹, byte 0x8B
    return t;
}

template <typename F> QString mapCodes(QStringView text, F&& map)
{
    // Codes are mapped as code-page bytes, not UTF-16 units, with each byte's position counted
    // from 1 as the scrambler's rule needs.
    QByteArray bytes = wire::encode(text);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(map(uint8_t(bytes[i]), int(i) + 1));
    return wire::decode(bytes);
}

} // namespace

int16_t challengeAnswer(QStringView challenge, const Module1::LoginConstants& c)
{
    int sum = 0;
    // With f1=2, f2=1 and f3=3, the challenge "a7b" adds only for 7: (7*2+1)*3 = 45. Characters
    // past the eighth are never read.
    for (qsizetype i = 0; i < challenge.size() && i < 8; ++i) {
        const char16_t ch = challenge[i].unicode();
        if (ch >= u'0' && ch <= u'9')
            sum += (int(ch - u'0') * c.f1 + c.f2) * c.f3;
    }
    if (sum > 32767)
        throw StepFailure("challenge answer overflows 16 bits");
    return int16_t(sum);
}

QString karistir(QStringView text, const Module1::LoginConstants& c)
{
    return mapCodes(text, [&](int code, int pos) {
        int v = code + pos + c.k;
        // With k=10 and l=200, code 100 at position 2 gives 112 and stays. Code 250 at position 3
        // gives 263, and less 200 that is 63.
        if (v > c.l)
            v -= c.l;
        if (v > 255)
            throw StepFailure("scrambled code beyond the code page");
        return v;
    });
}

QString decodeencode(QStringView text, int mode, int shift)
{
    if (mode != 2)
        return text.toString();
    return mapCodes(text, [&](int code, int) {
        int v = code + shift;
        if (v > 255)
            v -= 255;
        return v;
    });
}

QString firstPass(QString text) { return commonEscapes(std::move(text)); }

QString secondPass(QString text)
{
    text = commonEscapes(std::move(text));
    // These two escapes belong to the second pass alone, so the marker file, written after the
    // first pass, keeps these characters unescaped.
    text.replace(QChar(0x0192), QStringLiteral("(!m)")); // ƒ, byte 0x83
    text.replace(QChar(0x02C6), QStringLiteral("(!p)")); // ˆ, byte 0x88
    return text;
}

QString dateTimeText(const QDateTime& when)
{
    const QLocale locale = QLocale::system();
    return locale.toString(when.date(), QLocale::ShortFormat) +
           when.time().toString(QStringLiteral("HH:mm:ss"));
}

// ---- The marker file -------------------------------------------------------------

QString MarkerFileOnDisk::defaultPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("config.sdk"));
}

QString MarkerFileOnDisk::firstLine()
{
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Cutting at the first CR anywhere also strips the "\r\n" that write appends.
    QByteArray line = f.readLine(4096);
    // A line ends at CR or at LF.
    const qsizetype cut = line.indexOf('\r');
    if (cut >= 0)
        line.truncate(cut);
    if (line.endsWith('\n'))
        line.chop(1);
    return wire::decode(line);
}

void MarkerFileOnDisk::remove()
{
    // write leaves the file read-only, so it is made writable before it is deleted.
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(path_);
}

void MarkerFileOnDisk::write(const QString& line)
{
    QDir().mkpath(QFileInfo(path_).absolutePath());
    // A read-only file of an earlier run must be writable again to be replaced.
    if (QFile::exists(path_))
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    QFile f(path_);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return; // not kept: the fresh id is sent and computed again next time
    f.write(wire::encode(line) + "\r\n");
    f.close();
    // Only its owner may read it, and nobody may change it unawares.
    QFile::setPermissions(path_, QFile::ReadOwner);
}

// ---- The reply -------------------------------------------------------------------

QString kimlikyaniti(const Inputs& in, Probes& probes, MarkerFile& marker,
                     const Module1::LoginConstants& c)
{
    QString gatewayAddress, answer, nick, password, machineId, gatewayId, stored;

    guarded([&] {
        QString hw;
        // gatewayAddress is set only when the lookup succeeds. An empty one scrambles to an empty
        // gatewayId, which then falls back to the date below.
        if (probes.arpmac(probes.agecidiadresi(), hw))
            gatewayAddress = hw;
    });
    guarded([&] { answer = QString::number(challengeAnswer(in.challenge, c)); });
    guarded([&] {
        // Only the blank test trims; a non-blank nick or password is kept as typed until the final
        // trim.
        nick = trimBlanks(in.nick).isEmpty() ? QStringLiteral("---") : in.nick;
        password = trimBlanks(in.password).isEmpty() ? QStringLiteral("---") : in.password;
    });
    guarded([&] {
        // Only the adapter address is scrambled; the disk serial is appended as read.
        machineId = karistir(probes.macadresi().remove(u' '), c) + probes.diskserisi();
    });
    guarded([&] { gatewayId = trimBlanks(karistir(gatewayAddress, c)); });
    machineId = firstPass(machineId);
    gatewayId = firstPass(gatewayId);
    if (trimBlanks(gatewayId).isEmpty())
        gatewayId = in.now; // no escapes: a date with "/" keeps them
    guarded([&] { stored = marker.firstLine(); });
    // A stored line with either character was damaged: write it again.
    for (QChar bad : {QChar(u'\\'), QChar(0x20AC)}) {
        if (stored.contains(bad)) {
            guarded([&] { marker.remove(); });
            stored.clear();
        }
    }
    // A stored id wins over the one just computed, so the machine id stays the same across runs;
    // only a blank one is replaced and written.
    if (!trimBlanks(stored).isEmpty())
        machineId = stored;
    else
        guarded([&] { marker.write(trimBlanks(machineId)); });
    machineId = secondPass(machineId);

    const QChar cr(u'\r');
    // With answer 45, the reply is ":701 2.04", "45", the machine id, the gateway id and
    // "nick|password", joined by CR.
    return QStringLiteral(":701 ") + QString::fromUtf16(surum) + cr + answer + cr +
           trimBlanks(machineId) + cr + trimBlanks(gatewayId) + cr + trimBlanks(nick) + u'|' +
           trimBlanks(password);
}

} // namespace identification
