#pragma once

namespace Module4 {

// Makes the lobby forget what it showed of the previous connection: secondary
// windows, table windows, seat buttons and lists. Every step runs on its own.
void arayuzusifirla();

} // namespace Module4
