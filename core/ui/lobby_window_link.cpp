// Form1's socket events: connection made, closed by the server, failed.
#include "core/ui/lobby_window.h"

#include "core/step_failure.h"
#include "core/ui/interface_reset.h"

namespace {

// Shown in the hall chat pane when the link is lost.
const QString baglantinotu = QStringLiteral(
    "<strong><font color=\"blue\" size=2 face=tahoma>"
    "Bağlantı kesildi. Bağlantı sağlanamazsa programı kapatıp yeniden girin<br>"
    "Bağlantı kesildi. 1 dakika içinde yeniden bağlanılanacak</font></strong><br>");

} // namespace

void Form1::server_Connect()
{
    guarded([&] { tumoyuncularitemizle(); });
    guarded([&] { Module4::arayuzusifirla(); });
    guarded([&] { ozelmesajlarikapat(); });
    Module1::state().botbayragi = false;
    guarded([&] { chatTemizle(); });
}

void Form1::server_Close()
{
    guarded([&] { tumoyuncularitemizle(); });
    guarded([&] { Module4::arayuzusifirla(); });
    guarded([&] { chatEkle(baglantinotu); });
}

void Form1::server_Error()
{
    guarded([&] { Module4::arayuzusifirla(); });
    guarded([&] { chatEkle(baglantinotu); });
}
