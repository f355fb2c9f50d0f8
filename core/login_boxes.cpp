/*
 * Keeps one process-wide set of box readers, made on first use.
 */
#include "core/login_boxes.h"

namespace Module1
{

GirisKutulari& girisKutulari()
{
    static GirisKutulari k;
    return k;
}

} // namespace Module1
