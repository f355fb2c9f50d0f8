/*
 * Passes the table-list messages unchanged, body and mode, to the lobby window's table list. The
 * invitation, staff, top and active-player handlers take their message and do nothing.
 */
#include "core/ui/hall_actions.h"

#include "core/ui/lobby_window.h"
#include "lobby/ui/table_list_view.h"

// The table list, invitations and the lists the server sends.

void HallActions::masadanayrildi(const QString& body) { f.masaListesi->masadanayrildi(body); }
// Each of these forwarders uses f.masaListesi directly, so it must be set before any such message
// arrives.
void HallActions::masaac(const QString& body, int mode) { f.masaListesi->masaac(body, mode); }
void HallActions::izleyicisayisi(const QString& body) { f.masaListesi->izleyicisayisi(body); }
void HallActions::davetgeldi(const QString&) {}
void HallActions::masaoyunculari(const QString& body, int mode) { f.masaListesi->masaoyunculari(body, mode); }
void HallActions::yonetimlistesi(const QString&, int) {}
void HallActions::enlerlistesi(const QString&, int) {}
void HallActions::aktifoyuncular(const QString&) {}
