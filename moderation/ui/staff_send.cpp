// The link check and the id lookup of the staff windows.
#include "moderation/ui/staff_send.h"

#include "core/hall_link.h"
#include "lobby/user_table.h"
#include "widgets/prompts.h"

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
    lobby::KullaniciTablosu* kullanicilar = lobby::kullaniciTablosu();
    return kullanicilar ? kullanicilar->onlineuserozellik2(nick, 7) : QStringLiteral("0");
}

} // namespace moderation::ui
