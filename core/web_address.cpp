#include "core/web_address.h"

namespace Module1
{

namespace
{

QUrl hostAndPath(const QString& host, const QString& path)
{
    const qsizetype slash = host.indexOf(u'/');
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setAuthority(slash < 0 ? host : host.left(slash));
    url.setPath((slash < 0 ? QString() : host.mid(slash)) + path);
    return url;
}

} // namespace

QUrl webAdresi(const QString& host, const QString& path, const QUrlQuery& query)
{
    QUrl url = hostAndPath(host, path);
    if (!query.isEmpty()) url.setQuery(query);
    return url;
}

QString sorguDegeri(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QUrl webAdresiKodlu(const QString& host, const QString& path, const QString& encodedQuery)
{
    QUrl url = hostAndPath(host, path);
    if (!encodedQuery.isEmpty()) url.setQuery(encodedQuery, QUrl::StrictMode);
    return url;
}

QString kodluSorgu(const std::vector<std::pair<QString, QString>>& items)
{
    QString out;
    for (const auto& [key, value] : items) {
        if (!out.isEmpty()) out += u'&';
        out += key + u'=' + sorguDegeri(value);
    }
    return out;
}

} // namespace Module1
