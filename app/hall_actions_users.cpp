/*
 * Passes user and own-settings messages on: colours and avatar settings to the lobby window,
 * settings to form2(), and joins and leaves to the user list, which are dropped while the lobby
 * has none.
 */
#include "app/hall_actions.h"

#include "app/lobby_window.h"
#include "lobby/ui/settings_window.h"
#include "lobby/ui/user_list.h"

// The users' messages and the own settings.

void HallActions::onlineusercolor(const QString& body, int mode)
{
    f.onlineusercolor(body, mode);
}
void HallActions::ayarkontrol(const QString& body)
{
    form2().ayarkontrol(body);
}
void HallActions::avatargoldayar(const QString& body)
{
    f.avatargoldayar(body);
}

void HallActions::kullanicilariekle(const QString& body)
{
    if (f.kullanicilar) f.kullanicilar->kullanicilariekle(body);
}

void HallActions::kullanicicikti(const QString& body)
{
    if (f.kullanicilar) f.kullanicilar->kullanicicikti(body);
}

void HallActions::ayaryolla()
{
    form2().ayaryolla();
}
