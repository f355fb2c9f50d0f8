// The rotated label's geometry and the balloon tip's settings.
#include "tables/balloon_tip_settings.h"
#include "tables/rotated_label_geometry.h"

#include <gtest/gtest.h>

using namespace tables;

// For each angle, the row gives the expected points p1 and p3 and the box around the turned text.
// The box adds the insets bx and by on every side.
TEST(RotatedLabelGeometry, WorkedAngles)
{
    const int W = 120, H = 19, bx = 2, by = 2;
    struct Case {
        float aci;
        Nokta p1, p3;
        int sol, ust, sag, alt, genislik, yukseklik;
    };
    // At 45 degrees, 120·0.707 is about 84.9 and 19·0.707 about 13.4, so p1 rounds to (85, 85) and
    // p3 to (-13, 13), and the text spans 85+13 = 98 both ways. At -90 and 360 the rows repeat
    // those for 270 and 0.
    const Case cases[] = {
        {0, {W, 0}, {0, H}, bx, by, W, H, W + 2 * bx, H + 2 * by},
        {90, {0, W}, {-H, 0}, H + bx, by, H, W, H + 2 * bx, W + 2 * by},
        {180, {-W, 0}, {0, -H}, W + bx, H + by, W, H, W + 2 * bx, H + 2 * by},
        {270, {0, -W}, {H, 0}, bx, W + by, H, W, H + 2 * bx, W + 2 * by},
        {45, {85, 85}, {-13, 13}, 13 + bx, by, 98, 98, 98 + 2 * bx, 98 + 2 * by},
        {-90, {0, -W}, {H, 0}, bx, W + by, H, W, H + 2 * bx, W + 2 * by},
        {360, {W, 0}, {0, H}, bx, by, W, H, W + 2 * bx, H + 2 * by},
    };
    for (const Case& c : cases) {
        const DonukYazi d = donukYazi(c.aci, W, H, bx, by);
        EXPECT_EQ(d.p1.x, c.p1.x) << c.aci;
        EXPECT_EQ(d.p1.y, c.p1.y) << c.aci;
        EXPECT_EQ(d.p3.x, c.p3.x) << c.aci;
        EXPECT_EQ(d.p3.y, c.p3.y) << c.aci;
        EXPECT_EQ(d.sol, c.sol) << c.aci;
        EXPECT_EQ(d.ust, c.ust) << c.aci;
        EXPECT_EQ(d.sag, c.sag) << c.aci;
        EXPECT_EQ(d.alt, c.alt) << c.aci;
        EXPECT_EQ(d.genislik, c.genislik) << c.aci;
        EXPECT_EQ(d.yukseklik, c.yukseklik) << c.aci;
    }
    // The right-hand seat label: 23 wide, 124 high, its text from (21, 2) downwards.
    const DonukYazi sag = donukYazi(90, 120, 19, 2, 2);
    EXPECT_EQ(sag.genislik, 23);
    EXPECT_EQ(sag.yukseklik, 124);
    EXPECT_EQ(sag.sol, 21);
    EXPECT_EQ(sag.ust, 2);
    // At 270 the text starts a full width below the top inset: 120 + 2 = 122.
    EXPECT_EQ(donukYazi(270, 120, 19, 2, 2).ust, 122);
}

TEST(RotatedLabelGeometry, BordersAndColours)
{
    EXPECT_EQ(kenar(1, 0).bx, 0); // no border style: no edge, no inset
    EXPECT_EQ(kenar(3, 2).bx, 0); // an unknown appearance draws no border
    EXPECT_EQ(kenar(1, 2).bx, 2);
    EXPECT_EQ(kenar(2, 1).by, 2);
    EXPECT_EQ(kenar(0, -1).bx, 1);
    // A value with the top bit set yields its low bits as an index, so 0x8000000F gives 15. The
    // all-ones value and an ordinary colour give none.
    EXPECT_EQ(sistemRengi(0x8000000Fu), 15);
    EXPECT_EQ(sistemRengi(0x80000012u), 18);
    EXPECT_EQ(sistemRengi(0xFFFFFFFFu), std::nullopt);
    EXPECT_EQ(sistemRengi(0x000000FFu), std::nullopt);
}

TEST(BalloonTip, FlagsAndTitleRulesAndTheCounter)
{
    // Each of the four combinations of the two flags pins its own value.
    EXPECT_EQ(aracBayraklari(false, false), 17);
    EXPECT_EQ(aracBayraklari(true, false), 19);
    EXPECT_EQ(aracBayraklari(true, true), 35);
    EXPECT_EQ(aracBayraklari(false, true), 289);
    EXPECT_TRUE(balonMu(1));
    EXPECT_FALSE(balonMu(2));

    // A fresh setting is checked for its defaults before any field is set.
    BalonAyarlari a;
    EXPECT_EQ(a.VisibleTime, 5000);
    EXPECT_EQ(a.DelayTime, 500);
    a.Title = QStringLiteral("Bilgi");
    EXPECT_TRUE(kurulustaBaslik(a));
    EXPECT_FALSE(yazildigindaBaslik(a)); // a live tip waits for the icon as well
    a.Icon = 1;
    EXPECT_TRUE(yazildigindaBaslik(a));

    // A new counter reads 0, and chatnor reads back what chatnos set.
    chatclass c;
    EXPECT_EQ(c.chatnor(), 0);
    c.chatnos(7);
    EXPECT_EQ(c.chatnor(), 7);
}
