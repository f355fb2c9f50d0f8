#include "core/numbers.h"

#include "core/step_failure.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <locale.h> // newlocale (POSIX)
#include <optional>
#include <stdlib.h> // strtod_l
#include <string>

namespace numbers {
namespace {

// The readings write what they took in the C library's own spelling and convert it
// under the "C" locale: the program runs under the user's locale, and a Turkish one
// would read the decimal point as the end of the number ("1.5" as 1).
double cReading(const std::string& text)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(text.c_str(), nullptr, c);
}

// Parses sign, digits, one decimal point and an exponent from `s` starting at `i`;
// returns the value and leaves `i` after what was consumed. `skipBlanks` lets
// blanks, tabs and line feeds stand anywhere inside the number.
std::optional<double> parseNumber(QStringView s, qsizetype& i, bool skipBlanks)
{
    auto skip = [&] {
        if (!skipBlanks)
            return;
        while (i < s.size() && (s[i] == u' ' || s[i] == u'\t' || s[i] == u'\n'))
            ++i;
    };
    std::string buf;
    skip();
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        buf += char(s[i].unicode());
        ++i;
    }
    bool digits = false, point = false;
    for (;;) {
        skip();
        if (i >= s.size())
            break;
        const char16_t c = s[i].unicode();
        if (c >= u'0' && c <= u'9') {
            buf += char(c);
            digits = true;
            ++i;
        } else if (c == u'.' && !point) {
            buf += '.';
            point = true;
            ++i;
        } else {
            break;
        }
    }
    if (!digits)
        return std::nullopt;
    // Exponent: E or D, optional sign, digits. Without digits it is not consumed.
    skip();
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        qsizetype j = i + 1;
        std::string exp = "e";
        auto skipAt = [&] {
            if (skipBlanks)
                while (j < s.size() && (s[j] == u' ' || s[j] == u'\t' || s[j] == u'\n'))
                    ++j;
        };
        skipAt();
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) {
            exp += char(s[j].unicode());
            ++j;
        }
        bool expDigits = false;
        for (;;) {
            skipAt();
            if (j < s.size() && s[j] >= u'0' && s[j] <= u'9') {
                exp += char(s[j].unicode());
                expDigits = true;
                ++j;
            } else {
                break;
            }
        }
        if (expDigits) {
            buf += exp;
            i = j;
        }
    }
    return cReading(buf);
}

// Most numbers on the wire are plain integers: a sign and a few digits, followed by
// the end of the text or by a character that cannot continue a number. Those are read
// here, exactly as the full reading would read them; anything else (more digits than
// fit, a point, an exponent, blanks that the reading might skip) is left to it.
// `i` is where the number starts and moves past it.
std::optional<double> plainInteger(QStringView s, qsizetype& i)
{
    qsizetype j = i;
    const bool negative = j < s.size() && s[j] == u'-';
    if (j < s.size() && (s[j] == u'-' || s[j] == u'+')) ++j;
    const qsizetype first = j;
    int64_t value = 0;
    while (j < s.size() && j - first < 10 && s[j] >= u'0' && s[j] <= u'9')
        value = value * 10 + (s[j++].unicode() - u'0');
    if (j == first || j - first == 10) return std::nullopt;
    if (j < s.size()) {
        switch (s[j].unicode()) {
        case u'.':
        case u'e':
        case u'E':
        case u'd':
        case u'D':
        case u' ':
        case u'\t':
        case u'\n':
            return std::nullopt;
        default:
            break;
        }
    }
    i = j;
    // -0 stays -0.0, as the C library reads it.
    return negative ? -double(value) : double(value);
}

template <typename T> T roundInto(double v)
{
    if (!std::isfinite(v))
        throw StepFailure("number out of range");
    const double r = std::nearbyint(v); // the default rounding mode: halves to even
    if (r < double(std::numeric_limits<T>::min()) || r > double(std::numeric_limits<T>::max()))
        throw StepFailure("number out of range");
    return static_cast<T>(r);
}

double wholeValue(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    qsizetype end = i;
    if (const auto v = plainInteger(text, end); v && end == text.size()) return *v;
    auto v = parseNumber(text, i, false);
    if (!v)
        throw StepFailure("not a number");
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i != text.size())
        throw StepFailure("not a number");
    return *v;
}

} // namespace

double leadingValue(QStringView text)
{
    qsizetype i = 0;
    if (const auto v = plainInteger(text, i)) return *v;
    return parseNumber(text, i, true).value_or(0.0);
}

int16_t whole16(QStringView text) { return roundInto<int16_t>(wholeValue(text)); }
int32_t whole32(QStringView text) { return roundInto<int32_t>(wholeValue(text)); }
int16_t lead16(QStringView text) { return roundInto<int16_t>(leadingValue(text)); }
int32_t lead32(QStringView text) { return roundInto<int32_t>(leadingValue(text)); }

QString leadText(QStringView text)
{
    // Written back as plain decimal digits; a value that no whole reading could hold
    // ("1e999", "1e20") fails like any number that does not fit, rather than turning
    // into "inf" or an exponent.
    const double v = leadingValue(text) + 0.0; // no "-0"
    if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()))
        throw StepFailure("number out of range");
    char buf[400]; // room for the smallest fraction the reading can give
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    return QString::fromLatin1(buf, r.ptr - buf);
}

bool isTableNumber(QStringView text)
{
    return guarded([&] { checkedTable(whole16(text)); });
}

int checkedTable(int table)
{
    if (!tableInRange(table))
        throw StepFailure("table number out of range");
    return table;
}

} // namespace numbers
