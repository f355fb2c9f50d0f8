// The backgammon move rules: worked cases, and a few hundred positions checked against
// a second implementation of the standard rules written here in the player's pips.
#include "backgammon/move_rules.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>

using namespace backgammon;

namespace
{

Tavlatahtasi board(std::initializer_list<std::tuple<int, int, int>> places)
{
    Tavlatahtasi b;
    for (auto [h, n, c] : places)
        b.at(h) = {int16_t(n), int16_t(c)};
    return b;
}

Zarlar dice(int a, int b)
{
    return a == b ? Zarlar{0, int16_t(a), int16_t(a), int16_t(a), int16_t(a)}
                  : Zarlar{0, int16_t(a), int16_t(b), 0, 0};
}

Zarlar one(int d)
{
    return Zarlar{0, int16_t(d), 0, 0, 0};
}

} // namespace

TEST(MoveRules, TargetsOfTheWorkedCases)
{
    struct Case {
        const char* what;
        Tavlatahtasi b;
        int me;
        Zarlar z;
        int from;
        Hedefler want;
    } cases[] = {
        {"1: 12 with 1 and 6", board({{12, 1, 1}}), 1, dice(1, 6), 12, {0, 24, 19, 0, 0}},
        {"1: 8 with 4", board({{8, 1, 1}}), 1, one(4), 8, {0, 12, 0, 0, 0}},
        {"1: 19 with 6 to 13", board({{19, 1, 1}}), 1, one(6), 19, {0, 13, 0, 0, 0}},
        {"2: 3 with 5", board({{3, 1, 2}}), 2, one(5), 3, {0, 15, 0, 0, 0}},
        {"2: 7 with 6", board({{7, 1, 2}}), 2, one(6), 7, {0, 1, 0, 0, 0}},
        {"2: 18 with 6", board({{18, 1, 2}}), 2, one(6), 18, {0, 24, 0, 0, 0}},
        {"2: 3 with 3 to 13", board({{3, 1, 2}}), 2, one(3), 3, {0, 13, 0, 0, 0}},
        {"1: bar with 4", board({{26, 1, 1}}), 1, one(4), 26, {0, 4, 0, 0, 0}},
        {"2: bar with 4", board({{26, 1, 2}}), 2, one(4), 26, {0, 9, 0, 0, 0}},
        {"2: bar with 1 and 6", board({{26, 2, 2}}), 2, dice(1, 6), 26, {0, 12, 7, 0, 0}},
        {"blot is hit, pair blocks",
         board({{8, 1, 1}, {10, 1, 2}, {11, 2, 2}}),
         1,
         dice(2, 3),
         8,
         {0, 10, 0, 0, 0}},
        {"bar entry blocked", board({{26, 1, 1}, {4, 2, 2}}), 1, dice(4, 4), 26, {}},
        {"doubles give four", board({{5, 1, 1}}), 1, dice(2, 2), 5, {0, 7, 7, 7, 7}},
        {"no dice, no targets", board({{5, 1, 1}}), 1, Zarlar{}, 5, {}},
        // Own checkers on 13 to 16 only: the farthest stands 4 away.
        {"4 bears off the farthest",
         board({{13, 1, 1}, {14, 1, 1}, {16, 2, 1}}),
         1,
         one(4),
         16,
         {0, 28, 0, 0, 0}},
        {"6 bears off the farthest",
         board({{13, 1, 1}, {14, 1, 1}, {16, 2, 1}}),
         1,
         one(6),
         16,
         {0, 28, 0, 0, 0}},
        {"6 does not bear off a nearer one",
         board({{13, 1, 1}, {14, 1, 1}, {16, 2, 1}}),
         1,
         one(6),
         14,
         {}},
        {"4 on a nearer one has nowhere to go",
         board({{13, 1, 1}, {14, 1, 1}, {16, 2, 1}}),
         1,
         one(4),
         13,
         {}},
        {"exact 2 bears off from 14",
         board({{13, 1, 1}, {14, 1, 1}, {16, 2, 1}}),
         1,
         one(2),
         14,
         {0, 28, 0, 0, 0}},
        {"2 moves 16 to 14",
         board({{13, 1, 1}, {14, 1, 1}, {16, 2, 1}}),
         1,
         one(2),
         16,
         {0, 14, 0, 0, 0}},
        {"2 gives 13 nothing", board({{13, 1, 1}, {14, 1, 1}, {16, 2, 1}}), 1, one(2), 13, {}},
        {"2: one outside, none bear off", board({{24, 3, 2}, {18, 1, 2}}), 2, one(1), 24, {}},
        {"2: 22 with 5 has no target", board({{22, 3, 2}, {18, 1, 2}}), 2, one(5), 22, {}},
        {"2: 22 with 5 when home", board({{22, 3, 2}}), 2, one(5), 22, {0, 28, 0, 0, 0}},
        {"both dice bear off", board({{21, 1, 2}}), 2, dice(6, 4), 21, {0, 28, 28, 0, 0}},
        {"colour 0 gives nothing", board({{5, 1, 1}}), 0, one(2), 5, {}},
    };
    for (const Case& c : cases) {
        const Renkler r{int16_t(c.me), int16_t(c.me == 1 ? 2 : 1)};
        EXPECT_EQ(hareketkontrol(c.b, r, c.z, c.from, c.me), c.want) << c.what;
    }
}

TEST(MoveRules, AnyMoveLeftLooksAtTheBarAlone)
{
    // The bar checker cannot enter on 4 (blocked); a point checker could move.
    const Tavlatahtasi b = board({{26, 1, 1}, {4, 2, 2}, {10, 1, 1}});
    const Renkler r{1, 2};
    EXPECT_FALSE(oyunyerivarmi(b, r, dice(4, 4)).var);
    const Oyunyeri y = oyunyerivarmi(b, r, dice(4, 2));
    EXPECT_TRUE(y.var);
    EXPECT_EQ(y.hedefler, (Hedefler{0, 0, 2, 0, 0}));
    EXPECT_FALSE(oyunyerivarmi(b, r, Zarlar{}).var);
    // Points are examined in ascending order: the first that can move leaves its targets.
    const Oyunyeri p = oyunyerivarmi(board({{3, 1, 1}, {9, 1, 1}, {5, 2, 2}}), r, one(2));
    EXPECT_TRUE(p.var);
    EXPECT_EQ(p.hedefler, (Hedefler{0, 11, 0, 0, 0}));
}

TEST(MoveRules, BearingOffPlaysTheExactDieElseTheSmallestThatSuffices)
{
    const Renkler two{2, 1};
    struct Case {
        Zarlar z;
        int from;
        int slot;
    } cases[] = {
        {dice(6, 4), 21, 2}, // 21 is 4 away: the exact 4, not the 6 of slot 1
        {dice(4, 6), 21, 1},
        {dice(6, 5), 21, 2}, // neither exact: the 5
        {dice(5, 6), 21, 1},
        {dice(3, 3), 22, 1}, // doubles go in slot order
        {Zarlar{0, 0, 6, 5, 0}, 21, 3},
    };
    for (const Case& c : cases) {
        const Tavlatahtasi b = board({{c.from, 1, 2}});
        const Hedefler h = hareketkontrol(b, two, c.z, c.from, 2);
        EXPECT_EQ(oynanacakZar(two, c.z, h, c.from, benimKale), c.slot) << c.from;
    }
    // A move on the board plays the first slot that reaches the point.
    const Tavlatahtasi b = board({{5, 1, 1}});
    const Renkler one{1, 2};
    EXPECT_EQ(oynanacakZar(one, dice(3, 2), hareketkontrol(b, one, dice(3, 2), 5, 1), 5, 7), 2);
    EXPECT_EQ(oynanacakZar(one, dice(3, 2), {}, 5, 7), 0);
}

// ---- A second implementation of the standard rules, in the player's own pips ----

namespace
{

// The path of each colour over the places, from its entry to its home end: the
// checker on path[i] is 24 - i pips from bearing off.
std::array<int, 24> path(int colour)
{
    std::array<int, 24> p{};
    for (int i = 0; i < 12; ++i) {
        p[size_t(i)] = colour == 1 ? 1 + i : 12 - i;       // the top row
        p[size_t(12 + i)] = colour == 1 ? 24 - i : 13 + i; // the bottom row
    }
    return p;
}

struct Pips {
    std::array<int, 26> own{};   // 1..24 points, 25 bar
    std::array<int, 25> rival{}; // 1..24 points, in the player's pips
    std::array<int, 25> placeOf{};
};

Pips toPips(const Tavlatahtasi& b, int me, int rival)
{
    Pips p;
    const auto route = path(me);
    for (int i = 0; i < 24; ++i) {
        const int pip = 24 - i, h = route[size_t(i)];
        p.placeOf[size_t(pip)] = h;
        p.own[size_t(pip)] = b.count(h, me);
        p.rival[size_t(pip)] = b.count(h, rival);
    }
    p.own[25] = b.count(benimBar, me);
    return p;
}

// The place a die takes the checker on pip `from` to, 28 when it bears off, 0 when
// the move is not allowed.
int standardTarget(const Pips& p, int from, int die)
{
    if (p.own[25] > 0 && from != 25) return 0; // the bar first
    const int to = from - die;
    if (to >= 1) return p.rival[size_t(to)] >= 2 ? 0 : p.placeOf[size_t(to)];
    for (int pip = 7; pip <= 25; ++pip)
        if (p.own[size_t(pip)] > 0) return 0; // not everyone home
    if (to == 0) return 28;
    for (int pip = from + 1; pip <= 6; ++pip)
        if (p.own[size_t(pip)] > 0) return 0; // a higher die only from the farthest point
    return 28;
}

// A random position: fifteen own checkers spread by `kind` (0 anywhere, 1 all home or
// off, 2 home with a straggler or two), the opponent's on the points left free.
Tavlatahtasi randomPosition(std::mt19937& rng, int me, int kind)
{
    const int rival = me == 1 ? 2 : 1;
    Tavlatahtasi b;
    const auto route = path(me);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int n = 0; n < 15; ++n) {
        int pip;
        if (kind == 0)
            pip = uniform(0, 26) == 26 ? 25 : uniform(0, 24);
        else if (kind == 1 || n >= 2)
            pip = uniform(0, 6);
        else
            pip = uniform(0, 3) == 0 ? 25 : uniform(7, 12);
        const int h = pip == 0 ? benimKale : pip == 25 ? benimBar : route[size_t(24 - pip)];
        b.at(h).adet += 1;
        b.at(h).renk = int16_t(me);
    }
    for (int n = 0; n < 15; ++n) {
        const int h = uniform(1, 26) == 26 ? rakipBar : uniform(1, 24);
        if (b.count(h, me) > 0) {
            b.at(rakipKale).adet += 1;
            b.at(rakipKale).renk = int16_t(rival);
            continue;
        }
        b.at(h).adet += 1;
        b.at(h).renk = int16_t(rival);
    }
    return b;
}

std::string describe(const Tavlatahtasi& b)
{
    std::ostringstream s;
    for (int h = 1; h <= 29; ++h)
        if (b.at(h).adet > 0) s << h << ':' << b.at(h).adet << 'x' << b.at(h).renk << ' ';
    return s.str();
}

} // namespace

TEST(MoveRules, AgreeWithTheStandardRulesOnRandomPositions)
{
    std::mt19937 rng(20240517);
    int positions = 0, withMoves = 0, bearOffs = 0;
    for (int kind = 0; kind < 3; ++kind) {
        for (int n = 0; n < 120; ++n) {
            const int me = 1 + (n % 2), rival = me == 1 ? 2 : 1;
            const Tavlatahtasi b = randomPosition(rng, me, kind);
            ASSERT_TRUE(isSound(b)) << describe(b);
            const Renkler r{int16_t(me), int16_t(rival)};
            const Pips p = toPips(b, me, rival);
            ++positions;
            for (int d1 = 1; d1 <= 6; ++d1) {
                for (int d2 = d1; d2 <= 6; ++d2) {
                    const Zarlar z = dice(d1, d2);
                    bool anyMove = false;
                    for (int pip = 1; pip <= 25; ++pip) {
                        if (p.own[size_t(pip)] == 0) continue;
                        const int from = pip == 25 ? benimBar : p.placeOf[size_t(pip)];
                        const Hedefler got = hareketkontrol(b, r, z, from, me);
                        for (int i = 1; i <= 4; ++i) {
                            const int want =
                                z[size_t(i)] ? standardTarget(p, pip, z[size_t(i)]) : 0;
                            // A point checker while the bar is taken: the pick-up refuses
                            // it, so only the bar's targets count.
                            if (p.own[25] > 0 && pip != 25) continue;
                            EXPECT_EQ(got[size_t(i)], want)
                                << describe(b) << " colour " << me << " from " << from << " die "
                                << z[size_t(i)];
                            anyMove = anyMove || want != 0;
                            bearOffs += want == 28;
                        }
                    }
                    EXPECT_EQ(oyunyerivarmi(b, r, z).var, anyMove)
                        << describe(b) << " dice " << d1 << d2;
                    withMoves += anyMove;
                }
            }
        }
    }
    EXPECT_EQ(positions, 360);
    // The table reaches every kind of case: blocked turns, moves and bearing off.
    EXPECT_GT(withMoves, 360 * 21 / 2);
    EXPECT_LT(withMoves, 360 * 21);
    EXPECT_GT(bearOffs, 500);
}
