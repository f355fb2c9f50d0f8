/*
 * Builds addresses on the chat's web host and decides which page and picture addresses belong to
 * it. webHostMu is the shared check: the host root must parse as a bare host with no path, and the
 * candidate must name the same host, ignoring case, and the same port, with scheme defaults filled
 * in. resimIzinli also requires the host's own scheme. sayfaIzinli accepts http or https, and
 * about:blank. The script builders insert every string through betikMetni, so ids, names and
 * values reach JavaScript as quoted literals.
 */
#include "chat/web_address.h"

#include "core/web_address.h"

namespace webadres {
namespace
{

int defaultPort(const QUrl& url)
{
    return url.scheme() == u"https" ? 443 : 80;
}

} // namespace

QUrl webHostAdresi(const QString& host, const QString& path)
{
    return QUrl(Module1::hostRoot(host) + path, QUrl::StrictMode);
}

bool webHostMu(const QUrl& url, const QString& host)
{
    if (host.isEmpty() || !url.isValid())
        return false;
    const QUrl base(Module1::hostRoot(host), QUrl::StrictMode);
    // An address that carries user info never matches.
    if (!base.isValid() || base.host().isEmpty() || !base.path().isEmpty() ||
        !url.userInfo().isEmpty())
        return false;
    return url.host().compare(base.host(), Qt::CaseInsensitive) == 0 &&
           url.port(defaultPort(url)) == base.port(defaultPort(base));
}

bool resimIzinli(const QUrl& url, const QString& host)
{
    // Pictures come over the web host's own scheme; an https host's pictures never
    // fall back to plain http.
    const QString scheme =
        Module1::usesHttps(host) ? QStringLiteral("https") : QStringLiteral("http");
    return url.scheme() == scheme && webHostMu(url, host);
}

bool sayfaIzinli(const QUrl& url, const QString& host)
{
    if (url == QUrl(QStringLiteral("about:blank")))
        return true;
    return (url.scheme() == u"http" || url.scheme() == u"https") && webHostMu(url, host);
}

QUrl arkaplanResmi(const QString& host, int desenno)
{
    // For desenno 3 this gives "/backpic/back3.jpg" under the host root.
    return webHostAdresi(host, QStringLiteral("/backpic/back") + QString::number(desenno) +
                                   QStringLiteral(".jpg"));
}

} // namespace webadres

#include <QJsonArray>
#include <QJsonDocument>

namespace webadres {

QUrl sayfaAdresi(const QString& host, const QString& pathOrUrl)
{
    // A leading '/' puts the path under the web host; anything else is parsed as a whole address.
    if (pathOrUrl.startsWith(u'/'))
        return webHostAdresi(host, pathOrUrl);
    return QUrl(pathOrUrl, QUrl::StrictMode);
}

QString betikMetni(const QString& text)
{
    // The text becomes a one-element JSON array, and stripping its brackets leaves a quoted,
    // escaped string literal: a"b gives "a\"b".
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

QString ogeBetigi(const QString& idOrName)
{
    const QString key = betikMetni(idOrName);
    // The id is tried first; otherwise the first element with that name is used.
    return QStringLiteral("(document.getElementById(%1) || document.getElementsByName(%1)[0])")
        .arg(key);
}

QString ogeYazBetigi(const QString& idOrName, const QString& property, const QString& value)
{
    return QStringLiteral("(function(){var e=%1;if(e)e[%2]=%3;})();")
        .arg(ogeBetigi(idOrName), betikMetni(property), betikMetni(value));
}

QString ogeTiklaBetigi(const QString& idOrName)
{
    return QStringLiteral("(function(){var e=%1;if(e)e.click();})();").arg(ogeBetigi(idOrName));
}

QString ogeOkuBetigi(const QString& idOrName, const QString& property)
{
    // A missing element reads as an empty string.
    return QStringLiteral("(function(){var e=%1;return e?String(e[%2]):'';})();")
        .arg(ogeBetigi(idOrName), betikMetni(property));
}

QString govdeYazBetigi(const QString& html)
{
    return QStringLiteral("if(document.body)document.body.innerHTML=%1;").arg(betikMetni(html));
}

} // namespace webadres
