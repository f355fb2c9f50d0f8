/*
 * Provides the single shared Hooks instance, created on first call.
 */
#include "moderation/moderation_hooks.h"

namespace moderation
{

Hooks& hooks()
{
    static Hooks h;
    return h;
}

} // namespace moderation
