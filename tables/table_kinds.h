#pragma once

// Which window serves a table: the tile-table window for the tile games and dominoes,
// the card-table window for the card games, backgammon and tables without settings.

#include <QStringView>
#include <cstdint>

namespace tables
{

// Field 8 of the settings exactly "8", "9", "10", "11" or "13".
bool tasMasasiTuru(QStringView oyunturu);
// Field 8 that reads as a number below 8 ("0" and the empty text included), or
// exactly "12": the rule of going on, stopping and the member list.
bool kartVeyaTavlaTuru(QStringView oyunturu);

// The same by table number, from the table's settings record.
bool tasMasasi(int table);
bool kartVeyaTavla(int table);

} // namespace tables
