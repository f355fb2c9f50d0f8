/*
 * Builds the hall chat pane's welcome banner as HTML, putting the given year into the credit line
 * through %1.
 */
#include "core/lobby_banner.h"

namespace Module1 {

QString karsilamaBandi(int year)
{
    return QStringLiteral("<center><strong><font face=tahoma color=blue size=1.5>"
                          "Pelvat, Batak, King Oyunu, 101, Okey, 51, Banko, Tavla v1.31<br>"
                          "Pelvat Oyun Salonları, tüm hakları saklıdır -%1"
                          "</font></strong></center><hr color=blue size=1>")
        .arg(year);
}

} // namespace Module1
