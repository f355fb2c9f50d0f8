#pragma once

#include <QString>

// The program's title: the lobby window's, and every message box's without a title of
// its own.
inline const QString programTitle = QStringLiteral("Pelvat");
