#pragma once

#include <QColor>
#include <cstdint>

// Windows colour numbers (blue x 65536 + green x 256 + red), as the wire and the
// layouts give them, to and from QColor.
inline QColor winColour(int32_t bgr)
{
    const auto v = uint32_t(bgr);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

inline int32_t winColourNumber(const QColor& c)
{
    return int32_t(uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16);
}
