/*
 * Holds the program's single store of table settings records and reads comma-separated fields out
 * of them. Records go in through masaayar and come back as references or views into the stored
 * strings, so a view from kayitAlani lasts only until that table's record is replaced. fieldNumber
 * reads a number through numbers::lead32 under guarded, so a failing read gives 0 instead of
 * reaching the caller.
 */
#include "lobby/table_records.h"

#include "core/numbers.h"
#include "core/step_failure.h"

#include <cmath>
#include <limits>

namespace lobby
{

bool TableRecords::masaayar(int table, const QString& record)
{
    // The check keeps every write inside the vector's maxTable + 1 entries.
    if (table < 0 || table > maxTable) return false;
    records_[size_t(table)] = record;
    return true;
}

const QString& TableRecords::kayit(int table) const
{
    // A static empty string lets an out-of-range number hand back a reference just as an in-range
    // one does.
    static const QString none;
    if (table < 0 || table > maxTable) return none;
    return records_[size_t(table)];
}

TableRecords& tableRecords()
{
    static TableRecords store;
    return store;
}

QString recordField(QStringView text, int n)
{
    return alanGorunumu(text, n).toString();
}

QStringView alanGorunumu(QStringView text, int n, bool sonVirgul)
{
    if (n < 1) return {};
    // One pass over the text, up to the field's end.
    qsizetype start = 0;
    int field = 1;
    const char16_t* p = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (p[i] != u',') continue;
        // The function returns at the n-th comma: "a,b,c," gives "b" for n 2 and nothing for n 4
        // unless the end counts as a comma.
        if (field == n) return text.mid(start, i - start);
        ++field;
        start = i + 1;
    }
    // With sonVirgul, "a,b" and n 2 give "b".
    if (sonVirgul && field == n) return text.mid(start);
    return {};
}

QStringView kayitAlani(int table, int n)
{
    // A number that has no record at all reads empty, unlike a table without one.
    if (table < 0 || table > TableRecords::maxTable) return {};
    const QString& stored = tableRecords().kayit(table);
    // A table with no stored record reads "0" for every field, so its game type reads as 0.
    if (stored.isEmpty()) return u"0";
    return alanGorunumu(stored, n, true);
}

int fieldNumber(QStringView field)
{
    int value = 0;
    // value stays 0 when the read fails.
    guarded([&] { value = numbers::lead32(field); });
    return value;
}

bool isTileGame(int oyunturu)
{
    return (oyunturu >= 8 && oyunturu <= 11) || oyunturu == 13;
}

QString davetOyunAdi(int oyunturu)
{
    static const char16_t* const names[] = {u"Pelvat",         u"Pelvat(300-200)",
                                            u"Batak",          u"Pelvat(Gömmeli)",
                                            u"Batak(Gömmeli)", u"King",
                                            u"King(Kanlı)",    u"101",
                                            u"Okey",           u"51",
                                            u"Banko (KDVli)",  u"Tavla"};
    // Type 13 and any value outside 1..12 give an empty name.
    if (oyunturu < 1 || oyunturu > 12) return {};
    return QString::fromUtf16(names[oyunturu - 1]);
}

} // namespace lobby

namespace Module4
{

QString masaayaralani(int table, int n)
{
    // The view is copied out, so the text stays valid after the store changes.
    return lobby::kayitAlani(table, n).toString();
}

} // namespace Module4
