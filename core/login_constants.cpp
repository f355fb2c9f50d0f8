#include "core/login_constants.h"

#include <QSettings>

namespace Module1 {

namespace {

// A value outside its range would break the wire arithmetic (a 16-bit answer, a code
// page of 256 codes), so it falls back to the default instead.
int readInt(const QSettings& s, const QString& key, int fallback, int lo, int hi)
{
    bool ok = false;
    const int v = s.value(QStringLiteral("LoginProtocol/") + key).toInt(&ok);
    return ok && v >= lo && v <= hi ? v : fallback;
}

} // namespace

LoginConstants loginConstants(const QSettings& settings)
{
    const LoginConstants d;
    LoginConstants c;
    // 8 digits of 9 each must stay within a 16-bit answer: (9*f1 + f2) * f3 * 8 < 32768.
    c.f1 = readInt(settings, QStringLiteral("F1"), d.f1, 1, 40);
    c.f2 = readInt(settings, QStringLiteral("F2"), d.f2, 0, 40);
    c.f3 = readInt(settings, QStringLiteral("F3"), d.f3, 1, 9);
    c.k = readInt(settings, QStringLiteral("K"), d.k, 1, 200);
    c.l = readInt(settings, QStringLiteral("L"), d.l, 32, 255);
    c.kaydirma = readInt(settings, QStringLiteral("Shift"), d.kaydirma, 1, 254);
    return c;
}

LoginConstants loginConstants()
{
    const QSettings settings;
    return loginConstants(settings);
}

} // namespace Module1
