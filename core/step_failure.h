#pragma once

#include <stdexcept>
#include <string>

// Thrown by a step that cannot go on: a number that does not read, a table number
// outside its range, a lookup that finds nothing. Guarded steps catch it and the
// next step runs; nothing is shown to the user.
class StepFailure : public std::runtime_error {
public:
    explicit StepFailure(const std::string& what) : std::runtime_error(what) {}
};

// Runs one guarded step: any failure inside it is swallowed. Returns whether the
// step ran to its end.
template <typename F> bool guarded(F&& step) noexcept
{
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}
