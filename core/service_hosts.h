#pragma once

#include <QString>

class QSettings;

namespace Module1 {

// The service's web host and transaction host: settings with defaults, each of which
// the command line may override for one run.
struct ServiceHosts {
    QString webHost;         // host[:port], or "https://host[:port]"; no path
    QString transactionHost; // the same
};

// A host as typed into the settings or on the command line: blanks and a trailing
// path would break every address that is built from it, so only host[:port] is kept,
// behind "https://" when it was given with that scheme. Any other scheme is the
// service's own plain http, which a host without a scheme speaks.
QString serviceHost(QString host);

// The defaults: the local demo hall's web host.
ServiceHosts defaultServiceHosts();

// The hosts of this run: the command-line overrides where given, else the settings'
// "Service/WebHost" and "Service/TransactionHost", else the defaults.
ServiceHosts serviceHosts();
ServiceHosts serviceHosts(const QSettings& settings);

// Command-line overrides for this run; an empty text leaves the setting in force.
void overrideServiceHosts(const QString& webHost, const QString& transactionHost);

// websunucusu and islemsunucusu as start-up writes them.
QString websunucusuFrom(const ServiceHosts& hosts);
QString islemsunucusuFrom(const ServiceHosts& hosts);

} // namespace Module1
