#pragma once

// The staff lists the server sends in one message: records of six fields joined by
// the byte 0xFF, and the invitation text of an incoming "INVITE".

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <vector>

namespace lobby
{

using ListeKaydi = std::array<QString, 6>;

struct StaffList {
    std::vector<ListeKaydi> kayitlar;
    // False when the body broke the layout (empty, 0xFF after the last field, a last
    // record short of six fields): the complete records before the fault are kept.
    bool tam = false;
};

// Reads the records of a staff-list body. In the admin and operator list (mode 1)
// the third field takes the level from the second, which becomes "Op" (1..3) or
// "Admin" (4, 5 and any level outside 0..5); a last record of level 0 ends the list
// without a row, and a level that is no number ends it as a fault.
StaffList listeKayitlari(QStringView body, int mode);

// The two lines of the invitation pop-up for an invitation from `nick` to the
// table whose stored record is `kayit` (with its trailing comma) and whose name is
// `masaIsmi`.
QString davetMetni(const QString& nick, const QString& masaIsmi, const QString& kayit);

} // namespace lobby
