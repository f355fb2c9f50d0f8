/*
 * Defines HallActions entry points for the core hall messages. Only gonder does work, handing its
 * text to Module1::gonder; every other method here takes its arguments and returns without any
 * effect on a window.
 */
#include "core/ui/hall_actions.h"

#include "core/ui/lobby_window.h"

// Not built yet: these entry points do nothing until their windows exist.

void HallActions::gonder(const QString& text) { Module1::gonder(text); }
void HallActions::sescal(int) {}
void HallActions::programiBitir() {}
void HallActions::canliTutBaslat() {}
void HallActions::desenDugmesi(const QString&) {}
void HallActions::arkaplanrengi(const QString&) {}
void HallActions::tuslariboya(int, int32_t) {}
void HallActions::kredibilgisi(const QString&) {}
void HallActions::uyariCubugu(const Body&) {}
void HallActions::sifreCevabi(const Body&) {}
void HallActions::ipBilgisi(const Body&) {}
void HallActions::ozelpencereac(const QString&, int) {}
