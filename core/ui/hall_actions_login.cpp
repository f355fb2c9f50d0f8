/*
 * Gives HallActions its login and link reply handlers. Every method defined here has an empty
 * body, so these replies change neither the login window nor the lobby.
 */
#include "core/ui/hall_actions.h"

#include "core/ui/lobby_window.h"
#include "core/ui/login_window.h"

// The login and link replies, carried out on the login window.

void HallActions::compate(bool) {}
void HallActions::icerde() {}
void HallActions::Xcompate(bool) {}
void HallActions::giris() {}
void HallActions::banSuresi(const Body&) {}
void HallActions::uyelikAskida() {}
void HallActions::bilgisayarAskida() {}
void HallActions::girisReddi(const Body&) {}
void HallActions::kimlikbildir(const QString&) {}
void HallActions::evethayirsor(const QString&) {}
void HallActions::dikkatSor(const QString&) {}
void HallActions::yenidenbaglan() {}
void HallActions::cikisEngeli() {}
