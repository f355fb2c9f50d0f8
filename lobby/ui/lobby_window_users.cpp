// Form1's online-user table and user list.
#include "core/ui/lobby_window.h"

void Form1::setupUsers() {}
void Form1::tumoyuncularitemizle() {}
QString Form1::onlineuserozellik2(const QString&, int) { return {}; }
