#pragma once

#include <QString>

namespace Module1 {

// The welcome banner that start-up puts at the top of the hall chat pane: the games
// and the version, a credit line ending with the year, and a blue rule.
QString karsilamaBandi(int year);

} // namespace Module1
