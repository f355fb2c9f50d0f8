/*
 * Pure geometry for the rotated label. donukYazi turns the text's width and height edges, then
 * derives the bounding box, the drawing rectangle and the AutoSize size from them. kenar supplies
 * the border widths that donukYazi takes as bx and by. sistemRengi separates system colours from
 * plain ones.
 */
#include "tables/rotated_label_geometry.h"

#include <algorithm>
#include <cmath>

namespace tables
{
namespace
{

int yuvarla(double v)
{
    return int(std::nearbyint(v)); // the default rounding: halves to even
}

} // namespace

DonukYazi donukYazi(float aci, int w, int h, int bx, int by)
{
    const float a = aci / 180.0f * 3.14159f;
    // dik is a quarter turn past the angle: the direction in which the text's height runs.
    const float dik = a + 1.570795f;
    DonukYazi d;
    d.p1 = {yuvarla(std::cos(double(a)) * w), yuvarla(std::sin(double(a)) * w)};
    d.p3 = {yuvarla(std::cos(double(dik)) * h), yuvarla(std::sin(double(dik)) * h)};
    // The far corner is the sum of the two edges, which closes the parallelogram.
    d.p2 = {d.p1.x + d.p3.x, d.p1.y + d.p3.y};
    d.minX = std::min({0, d.p1.x, d.p2.x, d.p3.x});
    d.maxX = std::max({0, d.p1.x, d.p2.x, d.p3.x});
    d.minY = std::min({0, d.p1.y, d.p2.y, d.p3.y});
    d.maxY = std::max({0, d.p1.y, d.p2.y, d.p3.y});
    // The shift by minX keeps every corner inside the border. At 90 degrees with w = 100 and h =
    // 20, p3 is (-20, 0), so minX is -20 and sol is bx + 20.
    d.sol = bx - d.minX;
    d.ust = by - d.minY;
    d.sag = d.maxX - d.minX;
    d.alt = d.maxY - d.minY;
    d.genislik = d.maxX - d.minX + 2 * bx;
    d.yukseklik = d.maxY - d.minY + 2 * by;
    return d;
}

Kenar kenar(int appearance, int borderStyle)
{
    if (borderStyle == 0) return {};
    switch (appearance) {
    case 0:
        return {1, 1};
    case 1:
    case 2:
        return {2, 2};
    default:
        return {};
    }
}

std::optional<int> sistemRengi(uint32_t renk)
{
    // The high 24 bits must equal 0x800000 exactly, and the low byte is then the index.
    if ((renk >> 8) == 0x800000u) return int(renk & 0xFFu);
    return std::nullopt;
}

} // namespace tables
