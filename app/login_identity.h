#pragma once

// Where the identification reply takes the computer's readings and keeps its marker
// file: the Linux probes and the user's app-data folder, unless a test installs its
// own (nullptr restores the program's).

namespace identification {
class Probes;
class MarkerFile;
} // namespace identification

void installIdentitySources(identification::Probes* probes, identification::MarkerFile* marker);
