// The ban dialog's reasons, command and guard.
#include "moderation/ban_rules.h"

#include "chat/styled_text.h"
#include "core/wire.h"
#include "moderation/authority.h"

namespace moderation
{

const std::array<BanSebebi, 5>& banSebepleri()
{
    static const std::array<BanSebebi, 5> s = {{
        {u"Hakaret", 6},
        {u"Küfür", 48},
        {u"Yasadışı İşlemler", 6},
        {u"Üyelere Rahatsızlık Verme", 96},
        {u"Site Huzurunu Bozma", 24},
    }};
    return s;
}

// For example, "Yasadışı İşlemler" becomes "Yasadisi Islemler", while "Küfür" keeps its ü.
QString sebepMetni(QStringView sebep)
{
    QString s = sebep.toString();
    s.replace(u'ş', u's');
    s.replace(u'Ş', u'S');
    s.replace(u'ı', u'i');
    s.replace(u'İ', u'I');
    return s;
}

std::optional<QString> banemri(QStringView banturu, const QString& id, QStringView nick,
                               QStringView sebep, bool agir, QStringView saat)
{
    QString anahtar;
    if (banturu == u"1")
        anahtar = QStringLiteral("OANLA");
    else if (banturu == u"2")
        anahtar = QStringLiteral("BANLA");
    else
        return std::nullopt;
    // Cleans each free-text field so that it cannot add or split fields. The id is not cleaned.
    // For example, kind "2", id "7", nick "ali", reason "Küfür", heavy, "48" gives "BANLA 7 ali",
    // then the separator, "Küfür", the separator, "1", the separator, "48".
    auto alan = [](QStringView t) {
        QString s = wire::withoutTerminator(t);
        s.remove(wire::alanayraci);
        return s;
    };
    const QChar ff(wire::alanayraci);
    return anahtar + u' ' + id + u' ' + alan(nick) + ff + alan(sebep) + ff + (agir ? u'1' : u'0') +
           ff + alan(saat);
}

bool offlineBanEngeli(QStringView ownSeviye, bool girdi)
{
    // An unreadable own level reads as 9 and so is refused. Level 6 or below may ban offline even
    // a nick that never joined.
    return seviyeOku(ownSeviye) > 6 && !girdi;
}

QString offlineBanUyarisi(QStringView nick)
{
    return QStringLiteral("ZLERT 0 1") + chat::htmlKacis(nick) +
           QStringLiteral(" oyuncusu siz girmeden önce sistemden çıktığı için Off-line ban "
                          "atamazsınız.</font></strong>");
}

} // namespace moderation
