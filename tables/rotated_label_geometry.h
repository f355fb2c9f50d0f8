#pragma once

// Where the rotated label control (ctlRotLabel) draws its caption: the turned text
// box around its origin, the drawing rectangle whose left-top corner is the text's
// origin, and the control's size with AutoSize; the border widths of its border
// kinds; and its colour values, which name either a system colour or a plain colour.

#include <cstdint>
#include <optional>

namespace tables
{

struct Nokta {
    int x = 0;
    int y = 0;
};

struct DonukYazi {
    Nokta p1, p2, p3; // the far end of the top edge, the far corner, the foot of the start
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    // The drawing rectangle (left, top, right, bottom) in pixels: the text starts at
    // (sol, ust) and runs along the angle.
    int sol = 0, ust = 0, sag = 0, alt = 0;
    // The control's size with AutoSize, in pixels.
    int genislik = 0, yukseklik = 0;
};

// A measured (unturned) text of w x h pixels turned by `aci` degrees clockwise, with
// border widths bx, by. The angle runs through single precision and the constants
// 3.14159 and 1.570795; each corner is rounded to a whole pixel, halves to even.
DonukYazi donukYazi(float aci, int w, int h, int bx, int by);

// The border widths of Appearance and BorderStyle: none without a border style or
// for an unknown appearance; one pixel for the flat frame; two for the 3-D edges.
struct Kenar {
    int bx = 0;
    int by = 0;
};
Kenar kenar(int appearance, int borderStyle);

// The system colour (0..255) that a colour value names (&H80000000 plus the index),
// or nothing for a plain colour, which then is used unchanged (red in the low byte).
std::optional<int> sistemRengi(uint32_t renk);

} // namespace tables
