// Form1's hall chat pane, its input, the warning bar and the top panes.
#include "core/ui/lobby_window.h"

void Form1::setupChat() {}
void Form1::chatEkle(const QString&) {}
void Form1::chatTemizle() {}
void Form1::ozelmesajlarikapat() {}
