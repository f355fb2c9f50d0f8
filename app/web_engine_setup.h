#pragma once

// Chromium will not start its sandbox for root; the web panes show only the service's
// own pages, so there they run without it rather than not at all. Call before the
// QApplication is created.
void prepareWebEngine();
