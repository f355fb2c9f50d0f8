/*
 * Keeps the one Hooks set that all chat code shares.
 */
#include "chat/chat_hooks.h"

namespace chathooks {

Hooks& hooks()
{
    static Hooks h;
    return h;
}

} // namespace chathooks
