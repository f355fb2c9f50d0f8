#pragma once

#include <QString>

class QSettings;

namespace Module1 {

// The fixed numbers of the service's login protocol. Client and hall must agree on
// them, so both read them through loginConstants(): the challenge answer adds
// (d * f1 + f2) * f3 for each digit d, the identity scrambler adds the position and k
// and wraps at l, and the stream-address rotation shifts every code by `kaydirma`.
struct LoginConstants {
    int f1 = 3;
    int f2 = 7;
    int f3 = 11;
    int k = 13;        // scrambler offset
    int l = 250;       // scrambler limit, at most 255
    int kaydirma = 19; // decodeencode shift, 1..254
};

// Reads the constants from the settings group "LoginProtocol" (keys "F1", "F2",
// "F3", "K", "L", "Shift"); a missing or unusable value takes its default above.
LoginConstants loginConstants(const QSettings& settings);
// The same from the program's own settings (QSettings with the application's names).
LoginConstants loginConstants();

} // namespace Module1
