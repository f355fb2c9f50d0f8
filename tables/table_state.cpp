#include "tables/table_state.h"

#include "core/numbers.h"

namespace Module1 {

const QString& TableState::koltuklarigetir(int table) const
{
    return koltukdizisi[size_t(numbers::checkedTable(table))];
}

std::vector<int16_t> TableState::acikmasaguncelle(int mode, int16_t table)
{
    std::vector<int16_t> toClose;
    switch (mode) {
    case 1:
        for (auto& entry : acikmasalar) {
            if (entry > 0)
                toClose.push_back(entry);
            entry = 0;
        }
        break;
    case 2:
        for (auto& entry : acikmasalar) {
            if (entry == 0) {
                entry = table;
                break;
            }
        }
        break;
    case 3:
        for (auto& entry : acikmasalar)
            if (entry == table)
                entry = 0;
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
