// Form4, the web-page window, and Form26, the TV and radio window.
#include "lobby/ui/web_windows.h"

#include "chat/web_address.h"
#include "core/connection_state.h"
#include "core/step_failure.h"
#include "lobby/media.h"
#include "widgets/form_building.h"
#include "widgets/web_pane.h"

#include <QPointer>

using forms::px;

namespace
{

// QPointer goes null when the window is deleted, which happens on close because of
// WA_DeleteOnClose, so the next caller makes a new shared window.
QPointer<Form4>& paylasilanForm4()
{
    static QPointer<Form4> w;
    return w;
}

QList<QPointer<Form4>>& tumForm4ler()
{
    // Holds every Form4 ever built. Deleted windows leave null entries, which the constructor
    // prunes before each append.
    static QList<QPointer<Form4>> list;
    return list;
}

QPointer<Form26>& tekForm26()
{
    static QPointer<Form26> w;
    return w;
}

int twip(int pixels)
{
    // Example: an 800-pixel width becomes 12000, the unit the medya sizing functions take.
    return pixels * 15;
}

} // namespace

// ---- Form4 ----------------------------------------------------------------------------

Form4::Form4()
{
    setObjectName(QStringLiteral("Form4"));
    setAttribute(Qt::WA_DeleteOnClose);
    // No caption text, not in the task bar.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString());
    WebBrowser1 = new WebPane(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->move(0, px(120));
    connect(WebBrowser1, &WebPane::documentComplete, this, [this](const QUrl&, bool ok) {
        // A page that did not load says so in the caption; the window stays usable.
        setWindowTitle(ok ? QString() : QStringLiteral("Sayfa yüklenemedi"));
    });
    // Sizes the window in pixels directly, unlike the px-converted pane offset above.
    resize(800, 600);
    tumForm4ler().removeAll(nullptr);
    tumForm4ler().append(this);
}

void Form4::hepsiniSil()
{
    // A copy is walked so the shared list is already empty while windows are deleted; a null entry
    // deletes nothing.
    const QList<QPointer<Form4>> list = tumForm4ler();
    tumForm4ler().clear();
    for (const QPointer<Form4>& w : list)
        delete w.data();
}

bool Form4::yukle(const QUrl& url)
{
    // Pages the web host allows load inside the pane, and anything else goes to navigateOutside.
    // The bool is whatever the pane returns.
    if (webadres::sayfaIzinli(url, Module1::state().websunucusu))
        return WebBrowser1->navigate(url.toString(QUrl::FullyEncoded));
    return WebBrowser1->navigateOutside(url);
}

bool Form4::paylasilanda(const QUrl& url)
{
    QPointer<Form4>& w = paylasilanForm4();
    if (!w) w = new Form4;
    // If the page is refused, a window created just now stays hidden but remains the shared one.
    if (!w->yukle(url)) return false;
    w->showMaximized();
    w->raise();
    return true;
}

Form4* Form4::paylasilanGoster()
{
    QPointer<Form4>& w = paylasilanForm4();
    if (!w) w = new Form4;
    w->showMaximized();
    w->raise();
    return w;
}

Form4* Form4::yenisinde(const QUrl& url)
{
    auto* w = new Form4;
    // A refused page takes the fresh window with it, so callers must check for null.
    if (!w->yukle(url)) {
        delete w;
        return nullptr;
    }
    w->showMaximized();
    return w;
}

Form4* Form4::paylasilan()
{
    return paylasilanForm4();
}

void Form4::paylasilaniKapat()
{
    // Closing deletes the window, which nulls the shared pointer.
    if (Form4* w = paylasilanForm4()) w->close();
}

void Form4::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The size of a minimized window is not passed on to the pane.
    if (isMinimized()) return;
    if (const auto s = medya::webTarayicisi(QSize(twip(width()), twip(height()))))
        WebBrowser1->resize(px(s->width()), px(s->height()));
}

void Form4::paintEvent(QPaintEvent* event)
{
    // The lobby's colour, whenever it differs (setting it asks for another repaint).
    guarded([&] {
        const QWidget* lobby = forms::lobi();
        if (lobby && palette().color(QPalette::Window) != lobby->palette().color(QPalette::Window))
            forms::lobiRengi(this);
    });
    // The base paint runs whether or not the colour check throws, since guarded catches the
    // failure.
    QWidget::paintEvent(event);
}

// ---- Form26 ---------------------------------------------------------------------------

Form26::Form26()
{
    setObjectName(QStringLiteral("Form26"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("..::Tv-Radyo::.."));
    resize(px(6945), px(5535));
    wb1 = new WebPane(this);
    wb1->setObjectName(QStringLiteral("wb1"));
    wb1->setPageScripts(true);
    wb1->move(0, 0);
    // Each step is guarded separately, so a missing lobby icon does not stop the TV page from
    // loading.
    guarded([&] {
        if (QWidget* lobby = forms::lobi()) setWindowIcon(lobby->windowIcon());
    });
    guarded([&] {
        wb1->navigate(medya::tvSayfasi(Module1::state().websunucusu).toString(QUrl::FullyEncoded));
    });
}

Form26* Form26::goster()
{
    QPointer<Form26>& w = tekForm26();
    // The page is navigated only in the constructor, so reopening an existing window keeps its
    // current page.
    if (!w) w = new Form26;
    w->show();
    w->raise();
    return w;
}

Form26* Form26::acik()
{
    // Null when no TV window is open.
    return tekForm26();
}

void Form26::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Unlike Form4, the pane is resized even while the window is minimized.
    if (const auto s = medya::tvTarayicisi(QSize(twip(width()), twip(height()))))
        wb1->resize(px(s->width()), px(s->height()));
}
