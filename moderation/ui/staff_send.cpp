// The link check and the id lookup of the staff windows.
#include "moderation/ui/staff_send.h"

#include "core/hall_link.h"
#include "core/ui/lobby_window.h"
#include "core/ui/prompts.h"

namespace moderation::ui
{

bool baglantiVar()
{
    if (HallLink* l = Module1::link(); l && l->isConnected()) return true;
    prompts().mesaj(nullptr, Prompts::Icon::Warning, QStringLiteral("Uyarı"),
                    QStringLiteral("Sunucu ile bağlantı yok; işlem gönderilemedi."));
    return false;
}

QString kullaniciId(const QString& nick)
{
    Form1* lobi = lobbyWindow();
    return lobi ? lobi->onlineuserozellik2(nick, 7) : QStringLiteral("0");
}

} // namespace moderation::ui
