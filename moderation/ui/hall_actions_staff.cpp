// The dispatcher's staff actions: the authority codes and replies, the hall details.
#include "core/step_failure.h"
#include "core/ui/hall_actions.h"
#include "core/ui/lobby_window.h"
#include "moderation/ui/hall_detail_window.h"

void HallActions::yetkibelirle(int code)
{
    f.yetkibelirle(code);
}

void HallActions::yetkiMenuleri(int reply)
{
    f.yetkiYaniti(reply);
}

void HallActions::salonDetayi(const Body& text)
{
    Form22* w = Form22::instance();
    guarded([&] {
        if (text) w->detay(*text);
    });
    w->show();
    w->raise();
}

// Not built yet: these entry points do nothing until their windows exist.

void HallActions::sistemBanlariPenceresi() {}
void HallActions::sadminYankisi() {}
bool HallActions::yonetimMesaji(int, const Body&)
{
    return false;
}
