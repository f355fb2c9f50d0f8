#pragma once

// What every fuzz target shares: the input as the client would read it, and checks
// that stop the run with a message when a property does not hold.

#include "core/step_failure.h"
#include "core/wire.h"

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace fuzz
{

// The bytes as text, one character a byte, through the wire's code page.
inline QString text(const uint8_t* data, size_t size)
{
    return wire::decode(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
}

[[noreturn]] inline void fail(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, what);
    std::abort();
}

// Runs one step of a reader: the step failure is the one way a reader may give up;
// anything else that escapes is a fault.
template <typename F> bool step(F&& f)
{
    try {
        f();
        return true;
    } catch (const StepFailure&) {
        return false;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "unexpected exception: %s\n", e.what());
        std::abort();
    } catch (...) {
        std::fprintf(stderr, "unexpected exception of unknown type\n");
        std::abort();
    }
}

} // namespace fuzz

// A target's own checking code: kept out of the coverage that guides the fuzzer, so that
// its guidance and its time go to the code under test.
#define FUZZ_UNGUIDED __attribute__((no_sanitize("coverage")))

#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond)) ::fuzz::fail(#cond, __FILE__, __LINE__);                                      \
    } while (0)
