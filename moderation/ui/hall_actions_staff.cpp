#include "core/ui/hall_actions.h"

#include "core/ui/lobby_window.h"

// Not built yet: these entry points do nothing until their windows exist.

void HallActions::sistemBanlariPenceresi() {}
void HallActions::salonDetayi(const Body&) {}
void HallActions::yetkibelirle(int) {}
void HallActions::sadminYankisi() {}
void HallActions::yetkiMenuleri(int) {}
bool HallActions::yonetimMesaji(int, const Body&) { return false; }
