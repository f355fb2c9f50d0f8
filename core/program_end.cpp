#include "core/program_end.h"

#include <cstdio>
#include <cstdlib>

namespace Module1 {
namespace {

// Returning to the event loop would let the rest of the received bytes, and every
// window's close handler, run after the order to end; the process stops here instead.
void endNow()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

std::function<void()>& current()
{
    static std::function<void()> end = endNow;
    return end;
}

} // namespace

void programiSonlandir()
{
    // Copied: the hook may replace itself while it runs.
    const auto end = current();
    end();
}

std::function<void()> setProgramEnd(std::function<void()> end)
{
    auto previous = current();
    current() = end ? std::move(end) : std::function<void()>(endNow);
    return previous;
}

} // namespace Module1
