#pragma once

// Reading the blank-separated numbers of a tile message body: each field by its leading
// numeric part (0 when there is none), rounded to 16 bits; a field that is missing or
// out of range gives nothing.

#include "core/numbers.h"
#include "core/step_failure.h"

#include <QList>
#include <QStringView>
#include <optional>

namespace tiles
{

inline QList<QStringView> govdeAlanlari(QStringView govde)
{
    return govde.split(u' ');
}

inline std::optional<int> alanSayisi(const QList<QStringView>& alanlar, qsizetype i)
{
    if (i < 0 || i >= alanlar.size()) return std::nullopt;
    try {
        return numbers::lead16(alanlar[i]);
    } catch (const StepFailure&) {
        return std::nullopt;
    }
}

} // namespace tiles
