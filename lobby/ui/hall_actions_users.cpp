/*
 * Gives the user and own-settings handlers empty bodies: each takes its message and changes
 * nothing.
 */
#include "core/ui/hall_actions.h"

#include "core/ui/lobby_window.h"

// The users' messages and the own settings.

void HallActions::onlineusercolor(const QString&, int) {}
void HallActions::ayarkontrol(const QString&) {}
void HallActions::avatargoldayar(const QString&) {}
void HallActions::goldkalangun(const QString&) {}
void HallActions::kullanicilariekle(const QString&) {}
void HallActions::kullanicicikti(const QString&) {}
// The radio number and text are ignored as well.
void HallActions::radyoislem(int) {}
void HallActions::radyocal(const QString&) {}
void HallActions::arknerde(const QString&) {}
void HallActions::ayaryolla() {}
