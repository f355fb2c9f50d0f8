// The local player's backgammon move rules.
#include "backgammon/move_rules.h"

namespace backgammon
{
namespace
{

bool inHome(int hane, int renk)
{
    // Colour 1's home is points 13 to 18; colour 2's is 19 to 24.
    return renk == 1 ? hane >= 13 && hane <= 18 : hane >= 19 && hane <= 24;
}

} // namespace

int distance(int hane, int renk)
{
    if (renk != 1 && renk != 2) return 0;
    if (hane == benimBar) return 25;
    // Colour 1 on point 15 has distance 3; colour 2 on point 20 has distance 5.
    if (hane >= 13 && hane <= 24) return renk == 1 ? hane - 12 : 25 - hane;
    // Colour 1 on point 3 has distance 22; colour 2 on point 3 has distance 15.
    if (hane >= 1 && hane <= 12) return renk == 1 ? 25 - hane : 12 + hane;
    return 0;
}

bool toplabasla(const Tavlatahtasi& board, int benimrenk, int zar, int hane)
{
    if (benimrenk != 1 && benimrenk != 2) return false;
    if (board.count(benimBar, benimrenk) > 0) return false;
    // One own checker outside home is enough to forbid bearing off.
    for (int p = 1; p <= 24; ++p)
        if (board.count(p, benimrenk) > 0 && !inHome(p, benimrenk)) return false;
    if (!inHome(hane, benimrenk) || board.count(hane, benimrenk) == 0) return false;
    // The farthest own checker from bearing off.
    int farthest = 0;
    for (int p = 1; p <= 24; ++p)
        if (board.count(p, benimrenk) > 0 && distance(p, benimrenk) > farthest)
            farthest = distance(p, benimrenk);
    const int d = distance(hane, benimrenk);
    // The exact die bears off from its point; a higher one only the farthest checker.
    return zar == d || (zar > d && d == farthest);
}

int step(const Tavlatahtasi& board, int benimrenk, int h, int renk, int d)
{
    // Only points and the own bar are starting places, and only dice 1 to 6 move.
    if (d < 1 || d > 6 || !(isPoint(h) || h == benimBar)) return 0;
    if (renk == 1) {
        // Bearing off is tried first, and it is judged for benimrenk rather than renk.
        if (h >= 13 && h <= 18 && toplabasla(board, benimrenk, d, h)) return benimKale;
        if (h == benimBar) return d;
        if (h >= 19) return h - d;
        // Crossing example: h 10 with d 5 gives 37 - 15 = 22. The distance drops from 15 to 10.
        if (h <= 12 && h + d >= 13) return 37 - h - d; // from the top row onto the bottom row
        if (h + d <= 12) return h + d;
        // A home checker that may not bear off, such as h 14 with d 3, gets 0.
        return h - d >= 13 ? h - d : 0;
    }
    if (renk == 2) {
        // Colour 2 enters on points 12 down to 7.
        if (h == benimBar) return 13 - d;
        if (h >= 19 && h <= 24 && toplabasla(board, benimrenk, d, h)) return benimKale;
        if (h >= 1 && h <= 6 && h - d >= 1) return h - d;
        // h 3 with d 5 gives 15, and the distance drops from 15 to 10.
        if (h >= 1 && h <= 6) return 13 - h + d; // from the top row onto the bottom row
        if (h <= 12 && h - d >= 1) return h - d;
        // Points 13 to 24 move up. Passing 24 without a bear-off gives 0.
        return h + d <= 24 ? h + d : 0;
    }
    return 0;
}

bool hedefAcik(const Tavlatahtasi& board, Renkler renkler, int t, int renk)
{
    if (t == benimKale) return true;
    if (!isPoint(t)) return false;
    const Hanedurumu& p = board.at(t);
    // An open target is empty, holds own checkers, or holds a single opposing checker.
    return p.adet == 0 || p.renk == renk || (p.renk == renkler.rakiprenk && p.adet == 1);
}

Hedefler hareketkontrol(const Tavlatahtasi& board, Renkler renkler, const Zarlar& zarlar, int hane,
                        int renk)
{
    Hedefler h{};
    for (int i = 1; i <= 4; ++i) {
        // An empty slot (die 0) makes step return 0, so it gets no target.
        const int t = step(board, renkler.benimrenk, hane, renk, zarlar[size_t(i)]);
        if (t != 0 && hedefAcik(board, renkler, t, renk)) h[size_t(i)] = int16_t(t);
    }
    return h;
}

namespace
{

bool any(const Hedefler& h)
{
    return h[1] > 0 || h[2] > 0 || h[3] > 0 || h[4] > 0;
}

} // namespace

Oyunyeri oyunyerivarmi(const Tavlatahtasi& board, Renkler renkler, const Zarlar& zarlar)
{
    Oyunyeri r;
    const int me = renkler.benimrenk;
    if (board.count(benimBar, me) > 0) {
        r.hedefler = hareketkontrol(board, renkler, zarlar, benimBar, me);
        r.var = any(r.hedefler);
        return r;
    }
    for (int p = 1; p <= 24; ++p) {
        if (board.count(p, me) == 0) continue;
        r.hedefler = hareketkontrol(board, renkler, zarlar, p, me);
        // Stops at the first own checker, counted from point 1, that has any target.
        if (any(r.hedefler)) {
            r.var = true;
            return r;
        }
    }
    return r;
}

int oynanacakZar(Renkler renkler, const Zarlar& zarlar, const Hedefler& hedefler, int kaynak, int t)
{
    if (t == 0) return 0;
    int chosen = 0;
    // need is the exact die for a bear-off from kaynak.
    const int need = distance(kaynak, renkler.benimrenk);
    for (int k = 1; k <= 4; ++k) {
        if (hedefler[size_t(k)] != t) continue;
        // For a target on the board, the first matching slot is played.
        if (t != benimKale) return k;
        const int d = zarlar[size_t(k)];
        if (d == need) return k;
        // With need 3 and bear-off dice 5 and 4, the 4 is kept; a slot with a 3 returns at once.
        if (chosen == 0 || d < zarlar[size_t(chosen)]) chosen = k;
    }
    return chosen;
}

} // namespace backgammon
