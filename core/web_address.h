#pragma once

#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <utility>
#include <vector>

namespace Module1
{

// A service host as the client keeps it (websunucusu, islemsunucusu): "host[:port]",
// optionally with a base path, spoken over plain http as the service does; or, when
// the settings or the command line gave it so, the same behind "https://".
bool usesHttps(const QString& host);
// The host without its scheme: what names the host (the login's settings key).
QString hostWithoutScheme(const QString& host);
// The beginning of every address on the host: "http://" + host, or the host as it is
// when it carries "https://".
QString hostRoot(const QString& host);

// A page or picture address of the service: the host's scheme, the host (which may
// carry a port and a base path, as the transaction host "host/dizizozi/" does) and a
// path beginning with "/", with the query's values percent-encoded. The path is
// appended as it is, so a base path ending in "/" gives two slashes in a row.
QUrl webAdresi(const QString& host, const QString& path, const QUrlQuery& query = {});

// A query value percent-encoded in full: everything but letters, digits and "-._~",
// so "+", "/", "&", "#", "%" and blanks reach the page as they were typed.
QString sorguDegeri(const QString& value);

// The same address with a query already encoded by sorguDegeri ("k=v&k2=v2").
QUrl webAdresiKodlu(const QString& host, const QString& path, const QString& encodedQuery);

// Keys and values joined into such a query, each value encoded by sorguDegeri.
QString kodluSorgu(const std::vector<std::pair<QString, QString>>& items);

} // namespace Module1
