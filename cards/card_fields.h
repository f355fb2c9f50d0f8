#pragma once

// Reading the blank-separated fields of a card-table message body.

#include "core/numbers.h"
#include "core/step_failure.h"

#include <QList>
#include <QStringView>
#include <cstdint>

namespace cards
{

// The body cut at its first `n` blanks: n fields and the rest, n + 1 parts; the parts
// past the last blank are empty.
inline QList<QStringView> kes(QStringView govde, int n)
{
    QList<QStringView> out;
    out.reserve(n + 1);
    for (int i = 0; i < n; ++i) {
        const qsizetype bosluk = govde.indexOf(u' ');
        if (bosluk < 0) {
            out << govde;
            govde = {};
        } else {
            out << govde.first(bosluk);
            govde = govde.sliced(bosluk + 1);
        }
    }
    out << govde;
    return out;
}

// The leading reading rounded to 16 bits, 0 when there is no number or it does not
// fit: a failing read skips its step as the system's handlers do.
inline int16_t sayi16(QStringView alan)
{
    try {
        return numbers::lead16(alan);
    } catch (const StepFailure&) {
        return 0;
    }
}

} // namespace cards
