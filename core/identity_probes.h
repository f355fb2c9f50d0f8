#pragma once

// The computer's identity readings on Linux: the Ethernet adapter's hardware address,
// the default gateway (/proc/net/route) and its hardware address (/proc/net/arp),
// and the first disk's serial number (sysfs, then udev). Every reading is silent:
// what cannot be read gives an empty or substitute text.

#include "core/identification.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace identity {

struct Adapter {
    bool ethernet = false;
    QByteArray address; // hardware address bytes
};

// mLVSort.macbicimle: the first six bytes as two upper-case hex digits joined by "-";
// a missing byte is "00".
QString macbicimle(const QByteArray& bytes);

// mLVSort.ethernetmac over a list of adapters: empty without adapters; the last
// Ethernet adapter's address; with none, the count followed by " Adapter(s):" CR LF.
QString ethernetmac(const QList<Adapter>& adapters);

// The default gateway of a /proc/net/route text: the last default route that has a
// gateway, dotted decimal; empty when there is none.
QString gatewayFromRoute(const QString& procNetRoute);

// The hardware address of `ip` in a /proc/net/arp text, bytes in upper-case hex
// without leading zero ("00" for a zero byte) joined by "-"; nothing for an unknown
// or incomplete entry, or one whose first four bytes are zero.
std::optional<QString> arpFromTable(const QString& procNetArp, const QString& ip);

// The first disk's serial under a sysfs root (and the udev database), blanks removed.
QString diskSerial(const QString& sysRoot, const QString& udevRoot);

// Where the readings come from; tests point them at sample files.
struct Sources {
    QString procRoot = QStringLiteral("/proc");
    QString sysRoot = QStringLiteral("/sys");
    QString udevRoot = QStringLiteral("/run/udev");
    // The adapters in the system's order; by default from QNetworkInterface.
    std::function<QList<Adapter>()> adapters;
};

class LinuxProbes final : public identification::Probes {
public:
    explicit LinuxProbes(Sources sources = {});
    QString macadresi() override;
    QString agecidiadresi() override;
    bool arpmac(const QString& ip, QString& out) override;
    QString diskserisi() override;

private:
    Sources s_;
};

} // namespace identity
