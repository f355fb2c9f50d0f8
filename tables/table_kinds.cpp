/*
 * Classifies a table by field 8 of its settings. Tile kinds match as exact texts, while card and
 * backgammon kinds go by the leading number, so a value such as "14" satisfies neither test.
 */
#include "tables/table_kinds.h"

#include "core/numbers.h"
#include "core/step_failure.h"
#include "lobby/table_records.h"

namespace tables
{

bool tasMasasiTuru(QStringView oyunturu)
{
    return oyunturu == u"8" || oyunturu == u"9" || oyunturu == u"10" || oyunturu == u"11" ||
           oyunturu == u"13";
}

bool kartVeyaTavlaTuru(QStringView oyunturu)
{
    if (oyunturu == u"12") return true;
    double value = 0;
    // A value that does not read stays 0, so it counts as a card or backgammon table.
    guarded([&] { value = numbers::leadingValue(oyunturu); });
    return value < 8;
}

bool tasMasasi(int table)
{
    return tasMasasiTuru(Module4::masaayaralani(table, 8));
}

bool kartVeyaTavla(int table)
{
    return kartVeyaTavlaTuru(Module4::masaayaralani(table, 8));
}

} // namespace tables
