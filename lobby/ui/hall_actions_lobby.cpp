/*
 * Gives each lobby HallActions handler an empty body, so the message body and mode passed in are
 * ignored and nothing is shown or sent. Unlike their table-list versions, masaac, masadanayrildi,
 * izleyicisayisi and masaoyunculari here never reach the table list.
 */
#include "core/ui/hall_actions.h"

#include "core/ui/lobby_window.h"

// Not built yet: these entry points do nothing until their windows exist.

void HallActions::onlineusercolor(const QString&, int) {}
void HallActions::ayarkontrol(const QString&) {}
void HallActions::avatargoldayar(const QString&) {}
void HallActions::goldkalangun(const QString&) {}
void HallActions::kullanicilariekle(const QString&) {}
void HallActions::kullanicicikti(const QString&) {}
void HallActions::masadanayrildi(const QString&) {}
void HallActions::masaac(const QString&, int) {}
void HallActions::izleyicisayisi(const QString&) {}
void HallActions::davetgeldi(const QString&) {}
void HallActions::masaoyunculari(const QString&, int) {}
void HallActions::yonetimlistesi(const QString&, int) {}
void HallActions::enlerlistesi(const QString&, int) {}
void HallActions::aktifoyuncular(const QString&) {}
void HallActions::radyoislem(int) {}
void HallActions::radyocal(const QString&) {}
void HallActions::arknerde(const QString&) {}
void HallActions::ayaryolla() {}
