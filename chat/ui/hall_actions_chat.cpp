#include "core/ui/hall_actions.h"

#include "core/ui/lobby_window.h"

// Not built yet: these entry points do nothing until their windows exist.

void HallActions::ozelmesajlarikapat() {}
void HallActions::resimciz(int, int) {}
void HallActions::mesajlaritemizle(int) {}
void HallActions::ozelmesajilet(const QString&, int) {}
void HallActions::masamesaji(const QString&) {}
void HallActions::kanalamesaj(const QString&) {}
void HallActions::salonuyari(const QString&) {}
void HallActions::salonnotu(const QString&) {}
void HallActions::masauyari(const QString&) {}
void HallActions::masanotu(const QString&) {}
void HallActions::duyuruislem(const QString&, int) {}
