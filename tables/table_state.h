#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace Module1
{

// The table bookkeeping that the lobby and the table windows share: each table's four
// seat names and the list of open table windows.
struct TableState {
    static constexpr int maxTable = 500;
    // A free entry of the open-table list: -1, so that table 0 can be listed too.
    static constexpr int16_t bos = -1;

    // Four seat names per table number 0..500, separated by blanks; "-" for an empty
    // seat, "@" before the owner's nick.
    std::array<QString, maxTable + 1> koltukdizisi;
    // Numbers of the open table windows, 201 entries to begin with; a full list grows,
    // so that every open window is listed and closed on a link loss.
    std::vector<int16_t> acikmasalar = std::vector<int16_t>(201, bos);

    // The table's seat string as stored; throws StepFailure outside 0..500.
    const QString& koltuklarigetir(int table) const;

    // Whether a table's window is listed as open.
    bool acik(int table) const;

    // acikmasaguncelle modes 2 and 3: 2 writes the number into the first free entry
    // (no test for a number already listed), 3 frees every entry holding it. Mode 1
    // (close all) needs the windows and lives with them; here it returns the tables
    // to close, in list order, and frees every entry.
    std::vector<int16_t> acikmasaguncelle(int mode, int16_t table);
};

TableState& tableState();

} // namespace Module1
