/*
 * Holds the single Hooks object, built on first call and shared by all callers.
 */
#include "tables/table_hooks.h"

namespace tables
{

Hooks& hooks()
{
    static Hooks h;
    return h;
}

} // namespace tables
