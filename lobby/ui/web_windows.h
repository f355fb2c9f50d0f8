#pragma once

// The windows that show web pages in the client: Form4, the web-page window (the
// radio's request line, the address look-up, the login window's links, the staff's
// radio administration), and Form26, the TV and radio window.

#include <QUrl>
#include <QWidget>

class WebPane;

class Form4 : public QWidget
{
    Q_OBJECT
public:
    Form4();

    // Loads a page of the web host, or an outside http/https page that the caller
    // opens as its job; false (nothing loaded) for any other address.
    bool yukle(const QUrl& url);

    // The shared window (created on first use), shown with the page; false when the
    // page was refused (the window then stays as it was).
    static bool paylasilanda(const QUrl& url);
    // The shared window shown as it is (created empty when there is none).
    static Form4* paylasilanGoster();
    // A window of its own for one caller, shown with the page.
    static Form4* yenisinde(const QUrl& url);
    // The shared window when it exists.
    static Form4* paylasilan();
    // The interface reset closes the shared window; the next caller gets a fresh one.
    static void paylasilaniKapat();
    // Deletes every web-page window (the program's end).
    static void hepsiniSil();

    WebPane* WebBrowser1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

class Form26 : public QWidget
{
    Q_OBJECT
public:
    Form26();

    // The toolbar's TV button: the one window, created (and its page loaded) when it
    // is not open.
    static Form26* goster();
    static Form26* acik();

    WebPane* wb1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
