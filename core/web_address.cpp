#include "core/web_address.h"

namespace Module1 {

QUrl webAdresi(const QString& host, const QString& path, const QUrlQuery& query)
{
    const qsizetype slash = host.indexOf(u'/');
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setAuthority(slash < 0 ? host : host.left(slash));
    url.setPath((slash < 0 ? QString() : host.mid(slash)) + path);
    if (!query.isEmpty())
        url.setQuery(query);
    return url;
}

} // namespace Module1
