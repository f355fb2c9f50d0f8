#pragma once

#include <functional>

namespace Module1 {

// Ends the program at once, as the server's ":364" and the splash window's close box
// do: no window runs its closing steps and nothing more is sent or handled.
void programiSonlandir();

// Replaces what "ending the program" does (tests observe it instead of exiting);
// returns the previous one. An empty function restores the real end.
std::function<void()> setProgramEnd(std::function<void()> end);

} // namespace Module1
