/*
 * Builds the tool flags of a tool tip from two choices: whether it is centred, and whether it is
 * shown on demand or follows the mouse.
 */
#include "tables/balloon_tip_settings.h"

namespace tables
{

int aracBayraklari(bool centered, bool popupOnDemand)
{
    constexpr int idIsHwnd = 1, centerTip = 2, subclass = 16, track = 32, transparent = 256;
    int flags = idIsHwnd;
    if (centered) flags |= centerTip;
    if (popupOnDemand)
        flags |= track | (centered ? 0 : transparent);
    else
        flags |= subclass;
    return flags;
}

} // namespace tables
