// Form1's table list and seat buttons.
#include "core/ui/lobby_window.h"

void Form1::setupTables() {}
void Form1::masaayar(int, const QString&) {}
QString Form1::masaayaral(int) { return {}; }
