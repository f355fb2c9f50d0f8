#pragma once

// Addresses on the service's web host, and the rules for what the panes may load:
// pictures only from the web host over its own scheme, pages only over http or https
// from the web host (and the empty page).

#include <QString>
#include <QUrl>

namespace webadres {

// The host's root (Module1::hostRoot: "http://" + host, or an https host as it is)
// + path, with host as the client keeps it and path beginning with "/".
QUrl webHostAdresi(const QString& host, const QString& path);

// True when `url` names the web host `host` (same name, same port).
bool webHostMu(const QUrl& url, const QString& host);

// A picture may be fetched: from the web host, over the host's scheme.
bool resimIzinli(const QUrl& url, const QString& host);

// A page may be shown: http or https from the web host, or about:blank.
bool sayfaIzinli(const QUrl& url, const QString& host);

// The background picture of the chat panes for a pattern number.
QUrl arkaplanResmi(const QString& host, int desenno);

} // namespace webadres

namespace webadres {

// The address of a page given by its path on the web host ("/orta.html") or whole.
QUrl sayfaAdresi(const QString& host, const QString& pathOrUrl);

// A text as a JavaScript string literal.
QString betikMetni(const QString& text);

// The script that finds an element by id, or else by name, of the shown page.
QString ogeBetigi(const QString& idOrName);
// Sets a property of the element ("value", "innerHTML", "checked" ...).
QString ogeYazBetigi(const QString& idOrName, const QString& property, const QString& value);
// Clicks the element.
QString ogeTiklaBetigi(const QString& idOrName);
// Reads a property of the element as text ("" when there is no such element).
QString ogeOkuBetigi(const QString& idOrName, const QString& property);
// Replaces the whole body of the page.
QString govdeYazBetigi(const QString& html);

} // namespace webadres
