/*
 * Gives the hall's table entry points bodies that accept their arguments and return at once, so
 * calls routed here leave every window and the table record unchanged.
 */
#include "core/ui/hall_actions.h"

#include "core/ui/lobby_window.h"

// Not built yet: these entry points do nothing until their windows exist.

void HallActions::masapenceresikapat(int16_t) {}
// Takes a mode and a table number but does not touch the open-table list in tableState().
void HallActions::acikmasaguncelle(int, int16_t) {}
void HallActions::oamer(const QString&) {}
void HallActions::oatch(const QString&) {}
void HallActions::gamer(const QString&) {}
void HallActions::watch(const QString&) {}
void HallActions::oyuncupuani(const QString&, int) {}
void HallActions::masaoyunislemleri(const QString&, int) {}
void HallActions::puantablosu(const QString&) {}
void HallActions::oyunyonetimi(int16_t, int) {}
void HallActions::titresimislem(int16_t, int) {}
void HallActions::elimigonder(int16_t) {}
void HallActions::esinelinigoster(const QString&) {}
void HallActions::masaayardegisti(const QString&, int) {}
void HallActions::kartmasamesaji(const QString&, int) {}
void HallActions::kozSecimPaneli(int32_t) {}
void HallActions::tasmasamesaji(const QString&, int) {}
void HallActions::titresimDugmesiAc(int32_t) {}
void HallActions::tavlamesaji(const QString&, int) {}
