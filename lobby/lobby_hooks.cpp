/*
 * Keeps one Hooks object, built on first call and shared by every caller.
 */
#include "lobby/lobby_hooks.h"

namespace lobby
{

Hooks& hooks()
{
    static Hooks h;
    return h;
}

} // namespace lobby
