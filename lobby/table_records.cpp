#include "lobby/table_records.h"

#include "core/numbers.h"
#include "core/step_failure.h"

#include <cmath>
#include <limits>

namespace lobby
{

bool TableRecords::masaayar(int table, const QString& record)
{
    if (table < 0 || table > maxTable) return false;
    records_[size_t(table)] = record;
    return true;
}

QString TableRecords::masaayaral(int table) const
{
    if (table < 0 || table > maxTable) return {};
    return records_[size_t(table)];
}

TableRecords& tableRecords()
{
    static TableRecords store;
    return store;
}

QString recordField(QStringView text, int n)
{
    if (n < 1) return {};
    qsizetype start = 0;
    for (int i = 1; i < n; ++i) {
        const qsizetype comma = text.indexOf(u',', start);
        if (comma < 0) return {};
        start = comma + 1;
    }
    const qsizetype end = text.indexOf(u',', start);
    if (end < 0) return {};
    return text.mid(start, end - start).toString();
}

int fieldNumber(QStringView field)
{
    int value = 0;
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
    if (oyunturu < 1 || oyunturu > 12) return {};
    return QString::fromUtf16(names[oyunturu - 1]);
}

} // namespace lobby

namespace Module4
{

QString masaayaralani(int table, int n)
{
    // A number that has no record at all reads empty, unlike a table without one.
    if (table < 0 || table > lobby::TableRecords::maxTable) return {};
    const QString stored = lobby::tableRecords().masaayaral(table);
    if (stored.isEmpty()) return QStringLiteral("0");
    return lobby::recordField(QString(stored + u','), n);
}

} // namespace Module4
