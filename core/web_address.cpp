#include "core/web_address.h"

namespace Module1 {
namespace
{
const QString https = QStringLiteral("https://");
}

bool usesHttps(const QString& host)
{
    return host.startsWith(https, Qt::CaseInsensitive);
}

QString hostWithoutScheme(const QString& host)
{
    return usesHttps(host) ? host.mid(https.size()) : host;
}

QString hostRoot(const QString& host)
{
    return usesHttps(host) ? https + hostWithoutScheme(host) : QStringLiteral("http://") + host;
}

QUrl webAdresi(const QString& host, const QString& path, const QUrlQuery& query)
{
    const QString bare = hostWithoutScheme(host);
    const qsizetype slash = bare.indexOf(u'/');
    QUrl url;
    url.setScheme(usesHttps(host) ? QStringLiteral("https") : QStringLiteral("http"));
    url.setAuthority(slash < 0 ? bare : bare.left(slash));
    url.setPath((slash < 0 ? QString() : bare.mid(slash)) + path);
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

} // namespace Module1
