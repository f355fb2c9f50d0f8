#include "core/numbers.h"
#include "core/step_failure.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

struct Reading {
    const char16_t* text;
    std::optional<int> whole16; // nullopt: the reading fails
    std::optional<int> lead16;
};

class NumberReadings : public ::testing::TestWithParam<Reading> {};

TEST_P(NumberReadings, WholeAndLeading)
{
    const Reading& r = GetParam();
    const QString text = QString::fromUtf16(r.text);
    if (r.whole16)
        EXPECT_EQ(numbers::whole16(text), *r.whole16) << text.toStdString();
    else
        EXPECT_THROW(numbers::whole16(text), StepFailure) << text.toStdString();
    if (r.lead16)
        EXPECT_EQ(numbers::lead16(text), *r.lead16) << text.toStdString();
    else
        EXPECT_THROW(numbers::lead16(text), StepFailure) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberReadings,
    ::testing::Values(Reading{u"12", 12, 12}, Reading{u" 12 ", 12, 12},
                      Reading{u"12 abc", std::nullopt, 12}, Reading{u"1 2", std::nullopt, 12},
                      Reading{u"1\t2\n3", std::nullopt, 123}, Reading{u"", std::nullopt, 0},
                      Reading{u"abc", std::nullopt, 0}, Reading{u"-7", -7, -7},
                      Reading{u"+7", 7, 7}, Reading{u"2.5", 2, 2}, Reading{u"3.5", 4, 4},
                      Reading{u"-2.5", -2, -2}, Reading{u"1e3", 1000, 1000},
                      Reading{u"32767", 32767, 32767},
                      Reading{u"32768", std::nullopt, std::nullopt},
                      Reading{u"-32768", -32768, -32768}, Reading{u"12x", std::nullopt, 12},
                      Reading{u"1.2.3", std::nullopt, 1}, Reading{u".5", 0, 0},
                      Reading{u"1e", std::nullopt, 1}, Reading{u"- 4", std::nullopt, -4}));

TEST(NumberReadings, ThirtyTwoBitAndText)
{
    EXPECT_EQ(numbers::whole32(u"16777215"), 16777215);
    EXPECT_EQ(numbers::lead32(u"2147483647"), 2147483647);
    EXPECT_THROW(numbers::whole32(u"2147483648"), StepFailure);
    EXPECT_EQ(numbers::leadText(u"12 abc"), QStringLiteral("12"));
    EXPECT_EQ(numbers::leadText(u"x"), QStringLiteral("0"));
    EXPECT_EQ(numbers::leadText(u"1.5"), QStringLiteral("1.5"));
    EXPECT_TRUE(numbers::isTableNumber(u"500"));
    EXPECT_FALSE(numbers::isTableNumber(u"501"));
    EXPECT_FALSE(numbers::isTableNumber(u"x"));
}

} // namespace
