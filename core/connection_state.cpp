/*
 * Gives the whole run one shared ConnectionState, created on the first call to state().
 */
#include "core/connection_state.h"

namespace Module1 {

ConnectionState& state()
{
    // Its first use initialises it once, even if threads race.
    static ConnectionState s;
    return s;
}

} // namespace Module1
