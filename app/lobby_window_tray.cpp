// Form1's tray icon, keep-alive and quit request. Closing the lobby never ends the
// program: it hides the lobby to an icon in the tray (or minimises it where the
// desktop has no tray); the program ends only on the server's ":364".
#include "app/lobby_window.h"

#include "core/step_failure.h"

#include <QCloseEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

void Form1::closeEvent(QCloseEvent* event)
{
    event->ignore(); // the lobby stays loaded
    guarded([&] { Form_Unload(); });
}

void Form1::Form_Unload()
{
    const bool tray = tepsiVar.value_or(QSystemTrayIcon::isSystemTrayAvailable());
    if (!tray) {
        showMinimized();
        return;
    }
    if (!tepsisimgesi) {
        tepsisimgesi = new QSystemTrayIcon(windowIcon(), this);
        tepsisimgesi->setObjectName(QStringLiteral("picSysTray"));
        tepsisimgesi->setToolTip(QStringLiteral("Pelvat Oyunu"));
        tepsisimgesi->setContextMenu(OpenClose); // the right button pops up "Aç", "Kapat"
        connect(tepsisimgesi, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    // A double-click restores the lobby; a single click does nothing.
                    if (reason == QSystemTrayIcon::DoubleClick)
                        guarded([&] { MenuGoster_Click(); });
                });
    }
    tepsisimgesi->show(); // at most one icon, however often the lobby is closed
    hide();
}

void Form1::MenuGoster_Click()
{
    showNormal();
    raise();
    activateWindow();
    if (tepsisimgesi)
        tepsisimgesi->hide();
}

void Form1::MenuKapat_Click() { Module1::gonder(QStringLiteral(":363")); }

void Form1::Timer9_Timer()
{
    // The timer is never stopped: after a link loss it ticks on and sends again on the
    // next connection.
    guarded([&] {
        if (link_->isConnected())
            Module1::gonder(QStringLiteral(":PING -"));
    });
}
