#include "lobby/server_lists.h"

#include "core/wire.h"
#include "lobby/table_records.h"

#include <optional>

namespace lobby
{
namespace
{

// Level text of the admin and operator list: "Op" for 1..3, level 0 as sent, and
// "Admin" for every other number: 4 and 5, and levels the list does not know (above
// 5 or below 0), whose rows are kept so that they can still be acted on. Empty when
// the level is no number.
std::optional<QString> seviyeAdi(const QString& level)
{
    bool ok = false;
    const int n = level.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    if (n == 0) return level;
    if (n >= 1 && n <= 3) return QStringLiteral("Op");
    return QStringLiteral("Admin");
}

} // namespace

StaffList listeKayitlari(QStringView body, int mode)
{
    StaffList list;
    qsizetype start = 0;
    for (;;) {
        if (start >= body.size()) return list; // empty body, or an 0xFF after the last field
        ListeKaydi rec;
        qsizetype pos = start;
        bool last = false;
        for (int field = 0; field < 6; ++field) {
            const qsizetype sep = body.indexOf(wire::alanayraci, pos);
            if (sep < 0) {
                if (field < 5) return list; // a last record short of six fields
                rec[5] = body.mid(pos).toString();
                last = true;
                break;
            }
            rec[size_t(field)] = body.mid(pos, sep - pos).toString();
            pos = sep + 1;
        }
        if (mode == 1) {
            rec[2] = rec[1];
            if (last && rec[2].trimmed() == u"0") {
                list.tam = true;
                return list;
            }
            const auto level = seviyeAdi(rec[2]);
            if (!level) return list; // a level that is no number ends the list
            rec[1] = *level;
        }
        list.kayitlar.push_back(rec);
        if (last) {
            list.tam = true;
            return list;
        }
        start = pos;
    }
}

QString davetMetni(const QString& nick, const QString& masaIsmi, const QString& kayit)
{
    const QStringList items = kayit.split(u',');
    const auto item = [&](int i) { return i < items.size() ? items[i] : QString(); };
    const QString esli = fieldNumber(item(4)) != 0 ? QStringLiteral(",Eşli") : QString();
    return nick + QStringLiteral(" oyuncusu sizi ") + masaIsmi +
           QStringLiteral(" masasına davet ediyor.\r\nOyuna Davet( ") +
           davetOyunAdi(fieldNumber(item(7))) + QStringLiteral(" Oyunu, ") + item(1) +
           QStringLiteral(" El") + esli + QStringLiteral(" )");
}

} // namespace lobby
