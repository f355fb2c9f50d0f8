/*
 * Settles the web and transaction host addresses from settings, process-wide overrides and
 * built-in defaults, normalising each to host[:port] with an optional https prefix.
 */
#include "core/service_hosts.h"

#include <QSettings>

namespace Module1 {
namespace {

// The overrides live for the whole process and stay empty until overrideServiceHosts sets them.
ServiceHosts& overrides()
{
    static ServiceHosts o;
    return o;
}

} // namespace

QString serviceHost(QString host)
{
    host = host.trimmed();
    QString scheme;
    if (const auto end = host.indexOf(QLatin1String("://")); end >= 0) {
        scheme = host.left(end).toLower();
        host = host.mid(end + 3);
    }
    if (const auto slash = host.indexOf(u'/'); slash >= 0)
        host.truncate(slash);
    if (host.isEmpty() || scheme != u"https") return host;
    return QStringLiteral("https://") + host;
}

ServiceHosts defaultServiceHosts()
{
    return {QStringLiteral("127.0.0.1:18080"), QStringLiteral("127.0.0.1:18080")};
}

ServiceHosts serviceHosts(const QSettings& settings)
{
    const ServiceHosts d = defaultServiceHosts();
    ServiceHosts h{settings.value(QStringLiteral("Service/WebHost"), d.webHost).toString(),
                   settings.value(QStringLiteral("Service/TransactionHost"), d.transactionHost)
                       .toString()};
    // An override replaces the setting before normalising, so it goes through the same clean-up.
    if (!overrides().webHost.isEmpty())
        h.webHost = overrides().webHost;
    if (!overrides().transactionHost.isEmpty())
        h.transactionHost = overrides().transactionHost;
    h.webHost = serviceHost(h.webHost);
    h.transactionHost = serviceHost(h.transactionHost);
    if (h.webHost.isEmpty())
        h.webHost = d.webHost;
    if (h.transactionHost.isEmpty())
        h.transactionHost = d.transactionHost;
    return h;
}

ServiceHosts serviceHosts()
{
    const QSettings settings;
    return serviceHosts(settings);
}

void overrideServiceHosts(const QString& webHost, const QString& transactionHost)
{
    overrides() = {webHost.trimmed(), transactionHost.trimmed()};
}

QString websunucusuFrom(const ServiceHosts& hosts) { return hosts.webHost; }

QString islemsunucusuFrom(const ServiceHosts& hosts)
{
    // The transaction address is the host with the fixed path "/dizizozi/" after it.
    return hosts.transactionHost + QStringLiteral("/dizizozi/");
}

} // namespace Module1
