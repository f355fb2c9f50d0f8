#pragma once

// The settings of a balloon or standard tool tip for one parent window (HDSN): the
// properties with their first values, the tool's flags, and the small counter class
// (chatclass) that holds one 16-bit value.

#include <QString>
#include <cstdint>

namespace tables
{

struct BalonAyarlari {
    int32_t VisibleTime = 5000; // ms the tip stays up
    int32_t DelayTime = 500;    // ms the mouse must rest
    int32_t Icon = 0;           // 0 none, 1 information, 2 warning, 3 error
    uint32_t ForeColor = 0;     // 0 keeps the system's colour when the tip is built
    QString Title;
    bool PopupOnDemand = false; // shown only when asked
    uint32_t BackColor = 0;     // 0 keeps the system's colour when the tip is built
    QString TipText;
    int32_t Style = 0;     // 1 balloon, anything else the plain rectangle
    bool Centered = false; // centred below the parent
};

// The tool's flags: id-is-window (1), centre (2), subclass (16) when the tip follows
// the mouse by itself, track (32) when shown on demand, and transparent (256) for an
// uncentred tip on demand: 17, 19, 35 or 289.
int aracBayraklari(bool centered, bool popupOnDemand);

// Whether the tip is drawn as a balloon.
inline bool balonMu(int32_t style)
{
    return style == 1;
}

// The title shows with its icon when the tip is built if either is given; writing
// one of them on a live tip shows it only when both are.
inline bool kurulustaBaslik(const BalonAyarlari& a)
{
    return !a.Title.isEmpty() || a.Icon != 0;
}
inline bool yazildigindaBaslik(const BalonAyarlari& a)
{
    return !a.Title.isEmpty() && a.Icon != 0;
}

// chatclass: one 16-bit value, 0 in a new instance.
class chatclass
{
public:
    int16_t chatnor() const { return n_; }
    void chatnos(int16_t value) { n_ = value; }

private:
    int16_t n_ = 0;
};

} // namespace tables
