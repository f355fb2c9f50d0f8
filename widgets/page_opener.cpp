/*
 * Opens web pages, passing on only http and https addresses: to the installed opener when one is
 * set, otherwise to the desktop's browser.
 */
#include "widgets/page_opener.h"

#include <QDesktopServices>

namespace {
std::function<void(const QUrl&)>& opener()
{
    static std::function<void(const QUrl&)> o;
    return o;
}
} // namespace

void sayfaAc(const QUrl& url)
{
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return;
    if (opener())
        opener()(url);
    else
        QDesktopServices::openUrl(url); // a failure is ignored
}

void installPageOpener(std::function<void(const QUrl&)> o) { opener() = std::move(o); }
