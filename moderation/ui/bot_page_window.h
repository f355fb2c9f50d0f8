#pragma once

// Form27, "Salon Bot İşlemleri": the service's bot management page.

#include <QWidget>

class WebPane;

class Form27 : public QWidget
{
    Q_OBJECT
public:
    // The one window; each load goes to the bot page.
    static Form27* instance(bool create = true);

    WebPane* WebBrowser1 = nullptr;

    // One window of its kind: reach it through its accessor above.
    Form27();

protected:
    void closeEvent(QCloseEvent* event) override;
};
