// The dispatcher's actions for the radio, the credits, the address look-up, the
// friend finder and password change, and the server's order to open a private window.
#include "app/hall_actions.h"

#include "app/lobby_window.h"
#include "core/connection_state.h"
#include "core/step_failure.h"
#include "lobby/media.h"
#include "lobby/ui/friend_window.h"
#include "lobby/ui/personal_menu_window.h"
#include "lobby/ui/settings_window.h"
#include "lobby/ui/web_windows.h"
#include "widgets/prompts.h"

void HallActions::radyoislem(int mode)
{
    f.radyoislem(mode);
}

void HallActions::radyocal(const QString& address)
{
    f.radyocal(address);
}

void HallActions::kredibilgisi(const QString& body)
{
    // No guard of its own: a body that does not read stops where it fails, and the
    // display is then not refreshed.
    medya::krediBilgisi(Module1::state(), body);
    form8().kredihesap();
    form8().dakikaSayaciniBaslat();
}

void HallActions::goldkalangun(const QString& body)
{
    form8().goldkalangun(body);
}

void HallActions::ipBilgisi(const Body& address)
{
    // The registry's look-up page for the address; a bare "IPBILGI" shows the window
    // as it is.
    guarded([&] {
        if (address) Form4::paylasilanda(medya::adresSorgusu(*address));
    });
    guarded([] { Form4::paylasilanGoster(); });
}

void HallActions::arknerde(const QString& body)
{
    if (Form23* w = Form23::acik()) w->arknerde(body);
}

void HallActions::sifreCevabi(const Body& text)
{
    // The window is asked again once the box is closed: the user may have closed it
    // meanwhile.
    const auto sonra = [] {
        guarded([] {
            if (Form23* w = Form23::acik()) w->tuslariac();
        });
        guarded([] {
            if (Form23* w = Form23::acik()) w->close();
        });
    };
    if (!text) {
        sonra();
        return;
    }
    prompts().mesaj(nullptr, Prompts::Icon::Information, QStringLiteral("Bilgi"), *text, sonra);
}

void HallActions::ozelpencereac(const QString& nick, int code)
{
    // Codes 1 and 3 do nothing; code 2 opens (or raises) the private window.
    if (code != 2) return;
    if (form2().gorunur()) form2().gizle();
    f.privatemessage(nick);
}
