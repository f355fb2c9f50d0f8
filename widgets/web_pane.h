#pragma once

// WebPane: a pane that shows pages of the service's web host. Only http and https
// pages of the web host (and the empty page) are loaded, or of the one outside host a
// caller opened on purpose; the pages' own scripts do not run unless the pane plays
// what its page plays, pop-up windows and the browser's menu are refused. The client drives
// elements by id or name through scripts of its own, which run apart from the page.
// The browser is created when the pane is shown with something to show, so a
// window that is never shown, or a pane never given a page, costs nothing.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWidget>
#include <functional>

class QWebEngineView;

class WebPane : public QWidget
{
    Q_OBJECT
public:
    explicit WebPane(QWidget* parent = nullptr);

    // Loads a page given by its path on the web host or its whole address; returns
    // false, and changes nothing, for an address that is not allowed.
    bool navigate(const QString& pathOrUrl);
    // Loads a page of another host that the caller opens as its job (the radio's
    // request line, the address look-up): http or https only; the pane then also
    // follows links within that host. Returns false, and changes nothing, otherwise.
    bool navigateOutside(const QUrl& url);
    // The page asked for last (LocationURL); empty while none was.
    QUrl address() const { return address_; }
    // Stops a load still running.
    void stop();
    // For panes whose page plays sound (the radio, the song players): the page's own
    // scripts run and it may play without a click. Set before the first page.
    void setPageScripts(bool on);

    // Replaces the page's body (announcements, the ticker); the last body set.
    void setBodyHtml(const QString& html);
    const QString& bodyHtml() const { return body_; }

    // Elements of the page by id or name, once it has loaded: while no page is shown
    // or one is still loading, a write or press does nothing and a reading gives the
    // empty text.
    void setElement(const QString& idOrName, const QString& property, const QString& value);
    void clickElement(const QString& idOrName);
    void readElement(const QString& idOrName, const QString& property,
                     std::function<void(const QString&)> done);

    // A script of the client's own that runs, apart from the page's scripts, in
    // every page the pane loads once its document is ready.
    void addPageScript(const QString& source);

    // A pane whose window hides for long (the login window once the lobby shows)
    // gives its browser back while hidden, and loads its page again when shown.
    void setReleasedWhileHidden(bool on) { releasedWhileHidden_ = on; }

    // The browser, created on demand.
    QWebEngineView* view();
    bool hasView() const { return view_ != nullptr; }

signals:
    // A page (or the empty page) finished loading: its address, and whether it loaded.
    void documentComplete(const QUrl& address, bool ok);
    // The shown document's own title changed (a page without a title has none).
    void titleChanged(const QString& title);
    // A key the page left unhandled.
    void keyPressed(int key);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void viewWhenShown();
    void run(const QString& script, std::function<void(const QString&)> done = {});
    void loaded(bool ok);

    QWebEngineView* view_ = nullptr;
    QUrl address_;
    QString outsideHost_; // the one other host this pane may show
    bool pageScripts_ = false;
    bool releasedWhileHidden_ = false;
    QString body_;
    QStringList scripts_;
    bool bodyPending_ = false;
    bool ready_ = false;
};
