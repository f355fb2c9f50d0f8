// The dispatcher's chat actions: hall lines, notices, pane modes, announcements.
#include "app/hall_actions.h"

#include "app/lobby_window.h"
#include "chat/announcements.h"
#include "chat/chat_hooks.h"
#include "chat/chat_notices.h"
#include "chat/ui/hall_chat.h"
#include "chat/ui/private_registry.h"
#include "core/connection_state.h"
#include "widgets/web_pane.h"

void HallActions::ozelmesajlarikapat()
{
    f.ozelmesajlarikapat();
}
void HallActions::resimciz(int mode, int pattern)
{
    f.sohbet->resimciz(mode, pattern);
}
void HallActions::mesajlaritemizle(int mode)
{
    f.sohbet->mesajlaritemizle(mode);
}
void HallActions::kanalamesaj(const QString& body)
{
    f.sohbet->kanalamesaj(body);
}
void HallActions::salonuyari(const QString& body)
{
    f.sohbet->salonuyari(body);
}
void HallActions::salonnotu(const QString& body)
{
    f.sohbet->salonnotu(body);
}
void HallActions::masauyari(const QString& body)
{
    Module1::masauyari(body);
}
void HallActions::masanotu(const QString& body)
{
    Module1::masanotu(body);
}

void HallActions::ozelmesajilet(const QString& body, int kind)
{
    if (OzelPencereler* r = ozelpencereler()) r->ozelmesaj(body, kind);
}

// Table chat lines go to the table management (hall_actions_tables.cpp).

void HallActions::duyuruislem(const QString& body, int kind)
{
    Module1::ConnectionState& s = Module1::state();
    chathooks::Hooks& h = chathooks::hooks();
    switch (kind) {
    case 1: // ":730": an announcement waits for its beat
        duyuru::kuyrugaEkle(s, body);
        break;
    case 2: // ":731": the radio's answer
        h.dinlemebaslat(h.kaydirmayiCoz(body));
        break;
    case 4: { // ":733": a song dedicated to the user
        const duyuru::SarkiIstegi istek = duyuru::sarkiIstegi(body);
        h.sarkiPenceresi(istek.nick, istek.sanatci, istek.parca);
        break;
    }
    case 5: { // ":734": the ticker
        const QString html = duyuru::kayanYaziEkle(s, body, s.websunucusu);
        if (f.sohbet->WebBrowser1[0]) f.sohbet->WebBrowser1[0]->setBodyHtml(html);
        break;
    }
    default: // ":732" changes nothing
        break;
    }
}
