#include "core/ui/hall_actions.h"

#include "core/ui/lobby_window.h"

// The table list, invitations and the lists the server sends.

void HallActions::masadanayrildi(const QString&) {}
void HallActions::masaac(const QString&, int) {}
void HallActions::izleyicisayisi(const QString&) {}
void HallActions::davetgeldi(const QString&) {}
void HallActions::masaoyunculari(const QString&, int) {}
void HallActions::yonetimlistesi(const QString&, int) {}
void HallActions::enlerlistesi(const QString&, int) {}
void HallActions::aktifoyuncular(const QString&) {}
