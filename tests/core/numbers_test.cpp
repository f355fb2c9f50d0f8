#include "core/numbers.h"
#include "core/step_failure.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace {

// Runs the readings under one C library locale: "C", and the Turkish one that players
// run, whose decimal separator is a comma. QApplication has already set the process
// to the user's locale, so each case sets its own and puts the old one back.
class NumericLocale
{
public:
    explicit NumericLocale(const char* name) : old_(std::setlocale(LC_ALL, nullptr))
    {
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~NumericLocale() { std::setlocale(LC_ALL, old_.c_str()); }
    bool ok() const { return ok_; }

private:
    std::string old_;
    bool ok_ = false;
};

// Strings, so that a case's parameter prints as the name and not as a pointer.
const std::string kLocales[] = {"C", "tr_TR.UTF-8"};

struct Reading {
    const char16_t* text;
    std::optional<int> whole16; // nullopt: the reading fails
    std::optional<int> lead16;
};

bool asciiAlnum(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// "GetParam() = ..." in the log: the text as a C++ literal, then the two readings.
void PrintTo(const Reading& r, std::ostream* os)
{
    *os << '"';
    for (const char16_t* c = r.text; *c; ++c) {
        if (*c == u'\t')
            *os << "\\t";
        else if (*c == u'\n')
            *os << "\\n";
        else if (*c == u'"' || *c == u'\\')
            *os << '\\' << char(*c);
        else if (*c >= 0x20 && *c < 0x7f)
            *os << char(*c);
        else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04x", unsigned(*c));
            *os << hex;
        }
    }
    const auto reading = [os](const std::optional<int>& v) {
        if (v)
            *os << *v;
        else
            *os << "fails";
    };
    *os << "\": whole ";
    reading(r.whole16);
    *os << ", leading ";
    reading(r.lead16);
}

// How a case's name spells the signs of its text.
const std::pair<char16_t, const char*> kSigns[] = {
    {u' ', "sp"},    {u'\t', "tab"}, {u'\n', "lf"},   {u'.', "dot"},
    {u',', "comma"}, {u'+', "plus"}, {u'-', "minus"},
};

// A case's name: the text with its signs spelled out, then the locale ("1_dot_5_in_C"
// for "1.5" under "C"). Only letters, digits and "_" may stand in a test's name.
std::string caseName(const ::testing::TestParamInfo<std::tuple<Reading, std::string>>& info)
{
    const auto& [r, localeName] = info.param;
    std::string name;
    bool inWord = false;
    for (const char16_t* c = r.text; *c; ++c) {
        if (asciiAlnum(*c)) {
            if (!inWord && !name.empty()) name += '_';
            name += char(*c);
            inWord = true;
            continue;
        }
        if (!name.empty()) name += '_';
        inWord = false;
        const auto sign = std::find_if(std::begin(kSigns), std::end(kSigns),
                                       [c](const auto& s) { return s.first == *c; });
        name +=
            sign != std::end(kSigns) ? std::string(sign->second) : 'u' + std::to_string(int(*c));
    }
    if (name.empty()) name = "empty";
    name += "_in_";
    for (char c : localeName)
        name += asciiAlnum(char16_t(c)) ? c : '_';
    return name;
}

class NumberReadings : public ::testing::TestWithParam<std::tuple<Reading, std::string>>
{
};

TEST_P(NumberReadings, WholeAndLeading)
{
    const auto& [r, localeName] = GetParam();
    const NumericLocale locale(localeName.c_str());
    ASSERT_TRUE(locale.ok()) << "locale " << localeName
                             << " is missing: scripts/install-deps.sh generates it";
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
    ::testing::Combine(
        ::testing::Values(
            Reading{u"12", 12, 12}, Reading{u" 12 ", 12, 12}, Reading{u"12 abc", std::nullopt, 12},
            Reading{u"1 2", std::nullopt, 12}, Reading{u"1\t2\n3", std::nullopt, 123},
            Reading{u"", std::nullopt, 0}, Reading{u"abc", std::nullopt, 0}, Reading{u"-7", -7, -7},
            Reading{u"+7", 7, 7}, Reading{u"2.5", 2, 2}, Reading{u"3.5", 4, 4},
            Reading{u"-2.5", -2, -2}, Reading{u"1e3", 1000, 1000}, Reading{u"32767", 32767, 32767},
            Reading{u"32768", std::nullopt, std::nullopt}, Reading{u"-32768", -32768, -32768},
            Reading{u"12x", std::nullopt, 12}, Reading{u"1.2.3", std::nullopt, 1},
            Reading{u".5", 0, 0}, Reading{u"1e", std::nullopt, 1},
            Reading{u"- 4", std::nullopt, -4}, Reading{u"1.5", 2, 2}, Reading{u"12.7", 13, 13},
            Reading{u"1,5", std::nullopt, 1}, Reading{u"1e999", std::nullopt, std::nullopt},
            Reading{u"1e-999", 0, 0},
            // Plain integers and what may follow them.
            Reading{u"000123", 123, 123}, Reading{u"12,5", std::nullopt, 12},
            Reading{u"12-3", std::nullopt, 12}, Reading{u"12d2", 1200, 1200}, Reading{u"-0", 0, 0},
            Reading{u"-", std::nullopt, 0}, Reading{u"0000000032767", 32767, 32767},
            Reading{u"12\n3", std::nullopt, 123}),
        ::testing::ValuesIn(kLocales)),
    caseName);

TEST(NumberReadings, TextUnderEveryLocale)
{
    for (const std::string& name : kLocales) {
        const NumericLocale locale(name.c_str());
        ASSERT_TRUE(locale.ok()) << name;
        EXPECT_EQ(numbers::leadText(u"1.5"), QStringLiteral("1.5")) << name;
        EXPECT_EQ(numbers::leadText(u"-2147483648"), QStringLiteral("-2147483648")) << name;
        EXPECT_EQ(numbers::leadText(u"-0"), QStringLiteral("0")) << name;
        // Beyond what any reading holds: the step fails, no "inf" or exponent.
        for (const char16_t* text : {u"1e999", u"-1e999", u"1e20", u"2147483648"})
            EXPECT_THROW(numbers::leadText(text), StepFailure) << name;
    }
}

TEST(NumberReadings, ThirtyTwoBitAndText)
{
    EXPECT_EQ(numbers::whole32(u"16777215"), 16777215);
    EXPECT_EQ(numbers::lead32(u"2147483647"), 2147483647);
    EXPECT_THROW(numbers::whole32(u"2147483648"), StepFailure);
    EXPECT_EQ(numbers::whole32(u"-2147483648"), std::numeric_limits<int32_t>::min());
    EXPECT_THROW(numbers::lead32(u"9999999999"), StepFailure);
    EXPECT_EQ(numbers::leadingValue(u"999999999,"), 999999999.0);
    EXPECT_TRUE(std::signbit(numbers::leadingValue(u"-0")));
    EXPECT_EQ(numbers::leadText(u"12 abc"), QStringLiteral("12"));
    EXPECT_EQ(numbers::leadText(u"x"), QStringLiteral("0"));
    EXPECT_EQ(numbers::leadText(u"1.5"), QStringLiteral("1.5"));
    EXPECT_TRUE(numbers::isTableNumber(u"500"));
    EXPECT_FALSE(numbers::isTableNumber(u"501"));
    EXPECT_FALSE(numbers::isTableNumber(u"x"));
}

} // namespace
