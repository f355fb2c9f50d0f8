// The number readings of message bodies.
//
// Properties: only the step failure escapes; each reading gives the same result
// under the Turkish locale the players run and under "C"; a 16-bit reading agrees
// with the 32-bit one; a whole reading agrees with the leading one; the leading
// reading written back is plain decimal text that reads back to the same value.
#include "core/numbers.h"
#include "fuzz_support.h"

#include <clocale>
#include <cmath>
#include <locale.h>
#include <optional>

namespace
{

locale_t cLocale = locale_t(nullptr);

struct Readings {
    std::optional<int16_t> w16, l16;
    std::optional<int32_t> w32, l32;
    std::optional<QString> text;
    double lead = 0;

    bool operator==(const Readings&) const = default;
};

Readings read(const QString& t)
{
    Readings r;
    fuzz::step([&] { r.w16 = numbers::whole16(t); });
    fuzz::step([&] { r.w32 = numbers::whole32(t); });
    fuzz::step([&] { r.l16 = numbers::lead16(t); });
    fuzz::step([&] { r.l32 = numbers::lead32(t); });
    fuzz::step([&] { r.text = numbers::leadText(t); });
    fuzz::step([&] { r.lead = numbers::leadingValue(t); });
    return r;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The process runs under the players' locale; each input is read once more
    // under "C" (thread-locally, which is cheap) and must read the same.
    std::setlocale(LC_ALL, "tr_TR.UTF-8");
    cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString t = fuzz::text(data, size);
    const Readings r = read(t);
    const locale_t old = uselocale(cLocale);
    const Readings c = read(t);
    uselocale(old);
    FUZZ_CHECK(r == c || (std::isnan(r.lead) && std::isnan(c.lead)));

    if (r.w16) FUZZ_CHECK(r.w32 && *r.w32 == *r.w16);
    if (r.l16) FUZZ_CHECK(r.l32 && *r.l32 == *r.l16);
    if (r.w32) FUZZ_CHECK(r.l32 && *r.l32 == *r.w32);
    if (r.text) {
        for (QChar ch : *r.text)
            FUZZ_CHECK((ch >= u'0' && ch <= u'9') || ch == u'-' || ch == u'.');
        FUZZ_CHECK(numbers::leadingValue(*r.text) == r.lead + 0.0);
    }
    return 0;
}
