#include "widgets/web_pane.h"

#include "chat/web_address.h"
#include "core/connection_state.h"

#include <QKeyEvent>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace
{

// A page that goes nowhere but the web host (or the pane's one outside host) and
// opens no windows.
class GuardedPage : public QWebEnginePage
{
public:
    GuardedPage(const QString& outsideHost, QObject* parent)
        : QWebEnginePage(parent), outsideHost_(outsideHost)
    {
    }
    QString outsideHost_;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool) override
    {
        // The client's own content arrives as a data address; a click never may.
        if (url.scheme() == u"data") return type != NavigationTypeLinkClicked;
        return izinli(url, outsideHost_);
    }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

public:
    static bool izinli(const QUrl& url, const QString& outsideHost)
    {
        if (webadres::sayfaIzinli(url, Module1::state().websunucusu)) return true;
        return !outsideHost.isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https") &&
               url.userInfo().isEmpty() &&
               url.host().compare(outsideHost, Qt::CaseInsensitive) == 0;
    }
};

// One of the client's scripts, run in its own world when a page's document is ready.
QWebEngineScript pageScript(const QString& source)
{
    QWebEngineScript script;
    script.setSourceCode(source);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setRunsOnSubFrames(false);
    return script;
}

} // namespace

WebPane::WebPane(QWidget* parent) : QWidget(parent) {}

bool WebPane::navigate(const QString& pathOrUrl)
{
    const QString& host = Module1::state().websunucusu;
    const QUrl url = webadres::sayfaAdresi(host, pathOrUrl);
    if (!webadres::sayfaIzinli(url, host)) return false;
    address_ = url;
    ready_ = false;
    if (view_)
        view_->load(url);
    else
        viewWhenShown();
    return true;
}

bool WebPane::navigateOutside(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() ||
        (url.scheme() != u"http" && url.scheme() != u"https"))
        return false;
    outsideHost_ = url.host();
    if (view_) static_cast<GuardedPage*>(view_->page())->outsideHost_ = outsideHost_;
    address_ = url;
    ready_ = false;
    if (view_)
        view_->load(url);
    else
        viewWhenShown();
    return true;
}

void WebPane::stop()
{
    if (view_) view_->stop();
}

void WebPane::setPageScripts(bool on)
{
    pageScripts_ = on;
}

void WebPane::setBodyHtml(const QString& html)
{
    body_ = html;
    bodyPending_ = true;
    if (!view_) {
        viewWhenShown();
        return;
    }
    if (address_.isEmpty()) {
        // No page yet: the body becomes a page of its own, on the web host's base.
        ready_ = false;
        bodyPending_ = false;
        view_->setHtml(QStringLiteral("<html><body>") + html + QStringLiteral("</body></html>"),
                       webadres::webHostAdresi(Module1::state().websunucusu, QStringLiteral("/")));
        return;
    }
    if (ready_) {
        bodyPending_ = false;
        run(webadres::govdeYazBetigi(html));
    }
}

void WebPane::setElement(const QString& idOrName, const QString& property, const QString& value)
{
    run(webadres::ogeYazBetigi(idOrName, property, value));
}

void WebPane::clickElement(const QString& idOrName)
{
    run(webadres::ogeTiklaBetigi(idOrName));
}

void WebPane::readElement(const QString& idOrName, const QString& property,
                          std::function<void(const QString&)> done)
{
    run(webadres::ogeOkuBetigi(idOrName, property), std::move(done));
}

QWebEngineView* WebPane::view()
{
    if (view_) return view_;
    view_ = new QWebEngineView(this);
    auto* page = new GuardedPage(outsideHost_, view_);
    QWebEngineSettings* s = page->settings();
    // The pages' own scripts stay off, but for a player's page; ours run in a world of
    // their own.
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, pageScripts_);
    s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, !pageScripts_);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    for (const QString& source : std::as_const(scripts_))
        page->scripts().insert(pageScript(source));
    // A document without a title shows its address as its title: that is no title.
    connect(page, &QWebEnginePage::titleChanged, this, [this, page](const QString& title) {
        const QUrl url = page->url();
        const bool adres = title == url.toString() || title == url.toDisplayString() ||
                           title == url.toString(QUrl::RemoveScheme).mid(2);
        emit titleChanged(adres ? QString() : title);
    });
    view_->setPage(page);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setGeometry(rect());
    connect(view_, &QWebEngineView::loadFinished, this, &WebPane::loaded);
    if (!address_.isEmpty())
        view_->load(address_);
    else if (bodyPending_)
        setBodyHtml(body_);
    view_->show();
    return view_;
}

void WebPane::addPageScript(const QString& source)
{
    scripts_ << source;
    if (view_) view_->page()->scripts().insert(pageScript(source));
}

void WebPane::keyPressEvent(QKeyEvent* event)
{
    // The browser hands the keys its page did not take to its parent, this pane.
    emit keyPressed(event->key());
    QWidget::keyPressEvent(event);
}

void WebPane::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    viewWhenShown();
}

void WebPane::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!releasedWhileHidden_ || !view_) return;
    // The page and its renderer go; the address stays for the next show.
    view_->disconnect(this);
    view_->page()->disconnect(this);
    view_->deleteLater();
    view_ = nullptr;
    ready_ = false;
    bodyPending_ = !body_.isEmpty();
}

void WebPane::viewWhenShown()
{
    // A pane with nothing to show needs no browser yet.
    if (!view_ && isVisible() && (!address_.isEmpty() || bodyPending_)) view();
}

void WebPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (view_) view_->setGeometry(rect());
}

void WebPane::loaded(bool ok)
{
    ready_ = true;
    if (bodyPending_) {
        bodyPending_ = false;
        run(webadres::govdeYazBetigi(body_));
    }
    emit documentComplete(view_ ? view_->url() : address_, ok);
}

void WebPane::run(const QString& script, std::function<void(const QString&)> done)
{
    // With no page, or a page still loading, there is nothing to act on: a press
    // then does nothing (it is not kept for later), and a reading reads nothing.
    if (!view_ || !ready_) {
        if (done) done(QString());
        return;
    }
    view_->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                 [done = std::move(done)](const QVariant& result) {
                                     if (done) done(result.toString());
                                 });
}
