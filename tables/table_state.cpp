/*
 * Keeps the table record that lobby and table windows share behind one function-local static
 * returned by tableState(). Seat strings are read by checked table number. The open-table list is
 * searched, filled at its first free entry or grown, and freed entry by entry. Mode 1 frees every
 * entry and returns the numbers that were listed.
 */
#include "tables/table_state.h"

#include "core/numbers.h"

#include <algorithm>

namespace Module1
{

const QString& TableState::koltuklarigetir(int table) const
{
    return koltukdizisi[size_t(numbers::checkedTable(table))];
}

bool TableState::acik(int table) const
{
    // The bos test comes first, so asking about -1 is false even though every free entry holds -1.
    return table != bos &&
           std::find(acikmasalar.begin(), acikmasalar.end(), table) != acikmasalar.end();
}

std::vector<int16_t> TableState::acikmasaguncelle(int mode, int16_t table)
{
    std::vector<int16_t> toClose;
    switch (mode) {
    case 1:
        for (auto& entry : acikmasalar) {
            if (entry != bos) toClose.push_back(entry);
            entry = bos;
        }
        break;
    case 2: {
        if (table == bos) break;
        const auto free = std::find(acikmasalar.begin(), acikmasalar.end(), bos);
        if (free != acikmasalar.end())
            *free = table;
        else
            acikmasalar.push_back(table);
        break;
    }
    case 3:
        if (table == bos) break;
        std::replace(acikmasalar.begin(), acikmasalar.end(), table, bos);
        break;
    default:
        break;
    }
    return toClose;
}

TableState& tableState()
{
    static TableState s;
    return s;
}

} // namespace Module1
