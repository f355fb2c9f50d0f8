#pragma once

#include <QString>
#include <QUrl>
#include <QUrlQuery>

namespace Module1 {

// A page or picture address of the service: "http://", the host (which may carry a
// port and a base path, as the transaction host "host/dizizozi/" does) and a path
// beginning with "/", with the query's values percent-encoded. The path is appended
// as it is, so a base path ending in "/" gives two slashes in a row.
QUrl webAdresi(const QString& host, const QString& path, const QUrlQuery& query = {});

} // namespace Module1
