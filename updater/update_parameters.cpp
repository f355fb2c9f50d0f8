// The update program's command line and the addresses derived from it.
#include "updater/update_parameters.h"

#include <QDir>
#include <QStringList>

namespace updater
{

std::optional<guncellemeparametresi> parseArgument(const QString& argument)
{
    const QStringList parts = argument.split(u'*');
    if (parts.size() < 3) return std::nullopt;
    return guncellemeparametresi{parts[0], parts[1], parts[2]};
}

QString commandLine(const QStringList& argumentsAfterProgram)
{
    return argumentsAfterProgram.join(u' ');
}

QUrl downloadAddress(const guncellemeparametresi& p)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    // Strict: a host part with a path, a query or stray characters in it must not
    // turn into some other address.
    url.setAuthority(p.indirmesunucusu, QUrl::StrictMode);
    url.setPath(QStringLiteral("/oyun.exe"));
    if (!url.isValid() || url.host().isEmpty()) return QUrl();
    return url;
}

QString targetPath(const guncellemeparametresi& p)
{
    return p.indirmeklasoru + QDir::separator() + p.indirmedosyasi;
}

} // namespace updater
