// Form1's socket events: connection made, closed by the server, failed.
#include "app/lobby_window.h"

#include "app/interface_reset.h"
#include "app/login_window.h"
#include "chat/ui/hall_chat.h"
#include "core/step_failure.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Shown in the hall chat pane when the link is lost.
const QString baglantinotu = QStringLiteral(
    "<strong><font color=\"blue\" size=2 face=tahoma>"
    "Bağlantı kesildi. Bağlantı sağlanamazsa programı kapatıp yeniden girin<br>"
    "Bağlantı kesildi. 1 dakika içinde yeniden bağlanılanacak</font></strong><br>");

// The login window's status line after a lost or failed link.
const QString baglantiKesildi =
    QStringLiteral("Bağlantı Sağlanamadı yada Bağlantı Kesildi, Tekrar Deneniyor...");

} // namespace

void Form1::server_Connect()
{
    guarded([&] { siranosayaciSifirla(); });
    guarded([&] { tumoyuncularitemizle(); });
    guarded([&] { Module4::arayuzusifirla(); });
    guarded([&] { ozelmesajlarikapat(); });
    // The bot flag is a plain assignment, so unlike the steps around it it is not wrapped in
    // guarded.
    Module1::state().botbayragi = false;
    guarded([&] { loginWindow()->durum(QStringLiteral("Sisteme Giriliyor Lütfen Bekleyin")); });
    guarded([&] { loginWindow()->Timer5->start(); });
    // Clearing the hall chat here keeps messages from the previous session from showing in the new
    // one.
    guarded([&] { sohbet->chatTemizle(); });
}

// Runs when the server closes the link. The bot switches are closed only when a callback for that
// has been set. The player list and interface are reset as on connect, but the chat is not
// cleared.
void Form1::server_Close()
{
    guarded([&] {
        if (botAnahtarlariniKapat)
            botAnahtarlariniKapat();
    });
    guarded([&] { loginWindow()->durum(baglantiKesildi); });
    guarded([&] { tumoyuncularitemizle(); });
    guarded([&] { Module4::arayuzusifirla(); });
    // The notice is appended, not swapped in, so the chat from before the break stays readable
    // above it.
    guarded([&] { sohbet->chatEkle(baglantinotu); });
}

// Runs when the link could not be made. It re-enables both login fields and the login button so
// the user can try again, and it starts the login window's Timer2. Unlike a close, it does not
// clear the player list.
void Form1::server_Error()
{
    guarded([&] { loginWindow()->durum(baglantiKesildi); });
    guarded([&] {
        Form7* login = loginWindow();
        login->Text1[0]->setEnabled(true);
        login->Text1[1]->setEnabled(true);
        login->Command1->setEnabled(true);
    });
    guarded([&] { Module4::arayuzusifirla(); });
    guarded([&] { sohbet->chatEkle(baglantinotu); });
    guarded([&] { loginWindow()->Timer2->start(); });
}
