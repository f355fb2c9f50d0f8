#include "core/service_hosts.h"

#include <QSettings>

namespace Module1 {
namespace {

ServiceHosts& overrides()
{
    static ServiceHosts o;
    return o;
}

// A host as typed: blanks, a scheme and a trailing path would break every address
// that is built from it, so only host[:port] is kept.
QString bareHost(QString host)
{
    host = host.trimmed();
    if (const auto scheme = host.indexOf(QLatin1String("://")); scheme >= 0)
        host = host.mid(scheme + 3);
    if (const auto slash = host.indexOf(u'/'); slash >= 0)
        host.truncate(slash);
    return host;
}

} // namespace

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
    if (!overrides().webHost.isEmpty())
        h.webHost = overrides().webHost;
    if (!overrides().transactionHost.isEmpty())
        h.transactionHost = overrides().transactionHost;
    h.webHost = bareHost(h.webHost);
    h.transactionHost = bareHost(h.transactionHost);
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
    return hosts.transactionHost + QStringLiteral("/dizizozi/");
}

} // namespace Module1
