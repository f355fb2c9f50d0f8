#include "core/web_address.h"

namespace Module1
{

namespace
{

const QString https = QStringLiteral("https://");

QUrl hostAndPath(const QString& host, const QString& path)
{
    const QString bare = hostWithoutScheme(host);
    // For host "h:8080/dizizozi/" and path "/a", the authority is "h:8080" and the path is
    // "/dizizozi//a".
    const qsizetype slash = bare.indexOf(u'/');
    QUrl url;
    url.setScheme(usesHttps(host) ? QStringLiteral("https") : QStringLiteral("http"));
    url.setAuthority(slash < 0 ? bare : bare.left(slash));
    url.setPath((slash < 0 ? QString() : bare.mid(slash)) + path);
    return url;
}

} // namespace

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
        // The "&" goes only between items; keys are not encoded.
        if (!out.isEmpty()) out += u'&';
        out += key + u'=' + sorguDegeri(value);
    }
    return out;
}

} // namespace Module1
