/*
 * Turns a picker page title into an emoticon number from 1 to 999 and a number into its
 * three-digit code.
 */
#include "chat/picker_codes.h"

#include "core/numbers.h"
#include "core/step_failure.h"

namespace ifadesecici
{

std::optional<int> basliktakiSayi(QStringView title)
{
    if (numbers::leadingValue(title) == 0) return std::nullopt;
    int n = 0;
    if (!guarded([&] { n = numbers::whole16(title); })) return std::nullopt;
    if (n < 1 || n > 999) return std::nullopt;
    return n;
}

QString kod(int n)
{
    return QString::number(n).rightJustified(3, u'0');
}

} // namespace ifadesecici
