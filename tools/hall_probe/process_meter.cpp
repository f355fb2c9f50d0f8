/*
 * Samples this process from Linux /proc text files: stat files give CPU ticks and parent pids, and
 * status files give named counters. now() reads the whole process and its main thread, and can
 * subtract one thread. It then adds the CPU of every descendant, found by walking each process's
 * parent chain. A file that cannot be read counts as zero.
 */
#include "process_meter.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <malloc.h>
#include <unistd.h>

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fields of a stat file (/proc/PID/stat, /proc/PID/task/TID/stat) after the
// command's closing parenthesis.
QList<QByteArray> statFields(const QString& path)
{
    const QByteArray stat = readFile(path);
    // Searching from the end keeps a command name holding ')' or spaces out of the fields. The +2
    // skips ")" and the space after it, so the state is field 0 and the ppid is field 1.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return {};
    return stat.mid(close + 2).split(' ');
}

// Stat times are in clock ticks: at 100 ticks per second, 250 ticks give 2500 ms.
double ticksToMs(qint64 ticks) { return 1000.0 * double(ticks) / double(sysconf(_SC_CLK_TCK)); }

QString statOf(qint64 pid) { return QStringLiteral("/proc/%1/stat").arg(pid); }

// utime + stime: fields 14 and 15 of stat, 12 and 13 after the parenthesis.
double cpuOf(const QString& statPath)
{
    const QList<QByteArray> f = statFields(statPath);
    return f.size() > 12 ? ticksToMs(f[11].toLongLong() + f[12].toLongLong()) : 0.0;
}

qint64 statusValue(const QString& path, const char* key)
{
    for (const QByteArray& line : readFile(path).split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

} // namespace

qint64 ProcessSample::threadId() { return gettid(); }

ProcessSample ProcessSample::now(bool trim, qint64 leaveOut)
{
    if (trim)
        malloc_trim(0);
    ProcessSample s;
    const qint64 self = getpid();
    s.cpuMs = cpuOf(statOf(self));
    // The main thread's task id equals the process id.
    s.mainCpuMs = cpuOf(QStringLiteral("/proc/%1/task/%1/stat").arg(self));
    if (leaveOut > 0)
        s.cpuMs -= cpuOf(QStringLiteral("/proc/%1/task/%2/stat").arg(self).arg(leaveOut));
    s.mainSwitches = statusValue(QStringLiteral("/proc/%1/task/%1/status").arg(self),
                                 "voluntary_ctxt_switches:");
    s.rssKb = statusValue(QStringLiteral("/proc/%1/status").arg(self), "VmRSS:");
    // Descendants: every process whose chain of parents leads here.
    QHash<qint64, qint64> parent;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool ok = false;
        const qint64 pid = name.toLongLong(&ok);
        if (!ok || pid == self)
            continue;
        const QList<QByteArray> f = statFields(statOf(pid));
        if (f.size() > 1)
            parent.insert(pid, f[1].toLongLong());
    }
    for (auto it = parent.cbegin(); it != parent.cend(); ++it) {
        qint64 p = it.value();
        // Climbs at most eight parents, stopping at pid 1, at an unknown parent (0) or at this
        // process. Only a chain that ends here adds that process's CPU.
        for (int depth = 0; depth < 8 && p > 1 && p != self; ++depth)
            p = parent.value(p, 0);
        if (p == self)
            s.helpersCpuMs += cpuOf(statOf(it.key()));
    }
    return s;
}
