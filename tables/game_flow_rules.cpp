/*
 * Stateless helpers for the table windows' game flow. They parse a numbered flow message, map
 * player icons to groups and to spectator or score-tier icons, and build the HTML notices and
 * welcome banners. They also lay out the four seats so that the local player comes first. Notices
 * begin with the table number followed by " 1", and banners begin with "1"; settings quoted in
 * either are HTML-escaped and empty ones are dropped.
 */
#include "tables/game_flow_rules.h"

#include "chat/chat_lines.h"
#include "chat/styled_text.h"
#include "core/numbers.h"
#include "core/step_failure.h"

#include <QList>
#include <QStringList>
#include <algorithm>

namespace tables
{
namespace
{

// Paired tables: an icon in the first list belongs to group 1, one in the second to group 2, and
// an icon in neither keeps its own value as its group.
constexpr int tekIkonlar[] = {1, 3, 5, 7, 9, 11, 13, 31, 39, 41, 55};
constexpr int ciftIkonlar[] = {2, 4, 6, 8, 10, 12, 14, 32, 40, 42, 56};

// The settings quoted in a notice; a setting that the game does not have (the option
// of 51, Banko and dominoes) is left out rather than quoted as an empty text.
QString ayarlar(const QString& a, const QString& b, const QString& c)
{
    QStringList parcalar;
    for (const QString* s : {&a, &b, &c})
        if (!s->isEmpty()) parcalar << chat::htmlKacis(*s);
    return parcalar.join(QStringLiteral(", "));
}

QString emegi(int yil)
{
    return QStringLiteral("Tüm hakları saklıdır - ") + QString::number(yil);
}

} // namespace

OyunIslemi oyunIslemi(QStringView body)
{
    const QStringView t = body.trimmed();
    const qsizetype blank = t.indexOf(u' ');
    // A body with no blank after trimming throws StepFailure. Otherwise, " 12 abc def " gives the
    // number 12 and the text "abc def": only the first blank splits.
    if (blank < 0) throw StepFailure("flow message without a blank");
    return {numbers::whole16(t.left(blank)), t.mid(blank + 1).toString()};
}

int ikonGrubu(int ikon)
{
    if (std::find(std::begin(tekIkonlar), std::end(tekIkonlar), ikon) != std::end(tekIkonlar))
        return 1;
    if (std::find(std::begin(ciftIkonlar), std::end(ciftIkonlar), ikon) != std::end(ciftIkonlar))
        return 2;
    return ikon;
}

int izleyiciIkonu(int ikon)
{
    const int grup = ikonGrubu(ikon);
    // Worked values: icon 3 is in group 1 and gives 9, icon 4 is in group 2 and gives 10, and icon
    // 20 is in neither and gives 28.
    return grup == 1 ? 9 : grup == 2 ? 10 : ikon + 8;
}

int satirIkonu(int ikon, int puan)
{
    // Icons above 8 are returned unchanged. Otherwise the score raises the tier; for example, icon
    // 3 with 5000 points passes the 4500 threshold and gives 7, and 3001 is the lowest score that
    // adds 2.
    if (ikon > 8) return ikon;
    if (puan >= 6000) return ikon + 6;
    if (puan >= 4500) return ikon + 4;
    if (puan >= 3001) return ikon + 2;
    return ikon;
}

int siraAnahtari(int ikon)
{
    // Icon 10 sorts together with icon 9; every other icon is its own key.
    return ikon == 10 ? 9 : ikon;
}

QString yeniOyunNotu(int16_t masa, const QString& a, const QString& b, const QString& c)
{
    return QString::number(masa) + QStringLiteral(" 1Yeni oyun başladı. Oyun Ayarları: ") +
           ayarlar(a, b, c) + QStringLiteral("<br>");
}

QString devamNotu(int16_t masa)
{
    return QString::number(masa) + QStringLiteral(" 1 Yarım kalan oyun devam ediyor: ");
}

QString ayarNotu(int16_t masa, const QString& a, const QString& b, const QString& c)
{
    return QString::number(masa) + QStringLiteral(" 1Masa Ayarları Değişti: ") + ayarlar(a, b, c);
}

std::optional<YeniOyunPuanlari> yeniOyunPuanlari(QStringView ortaklik)
{
    if (ortaklik == u"Herkes Kendine")
        return YeniOyunPuanlari{QStringLiteral("0"), QStringLiteral("Puan: 0")};
    if (ortaklik == u"Eşli")
        return YeniOyunPuanlari{QStringLiteral("0/0"), QStringLiteral("Puan: 0/0")};
    // Any partnership text other than the two recognised ones yields no starting scores.
    return std::nullopt;
}

bool yerTutucu(QStringView ad)
{
    return ad == u"-" || ad == u"Davet" || ad == u"Davetli" || ad == u"(Gömü)" || ad == u"(Tavla)";
}

KoltukPlani koltukPlani(QStringView koltukdizisi, const QString& benimNick)
{
    KoltukPlani p;
    if (koltukdizisi.isEmpty()) return p;
    const QList<QStringView> girdiler = koltukdizisi.split(u' ');
    auto girdi = [&](int koltuk) -> std::optional<QStringView> {
        // Seats are numbered 1 to 4 and map to the space-separated entries in order. A seat beyond
        // the record's length has no entry.
        if (koltuk - 1 >= girdiler.size()) return std::nullopt;
        return girdiler[koltuk - 1];
    };
    auto isaretsiz = [](QStringView ad) { return ad.startsWith(u'@') ? ad.mid(1) : ad; };
    // The local player's seat is the first entry whose name, without a leading '@', matches
    // benimNick case-insensitively. Without a match, altKoltuk keeps the value it was given in
    // KoltukPlani.
    for (int k = 1; k <= 4; ++k) {
        const auto g = girdi(k);
        if (g && isaretsiz(*g).compare(benimNick, Qt::CaseInsensitive) == 0) {
            p.altKoltuk = k;
            break;
        }
    }
    for (int yer = 0; yer < 4; ++yer) {
        // Rotation puts the local seat first. For example, with altKoltuk 3, places 0 to 3 get
        // seats 3, 4, 1 and 2.
        const int koltuk = (p.altKoltuk + yer - 1) % 4 + 1;
        const auto g = girdi(koltuk);
        if (!g) break; // a short record seats what it reaches
        p.koltuk[size_t(yer)] = koltuk;
        // A placeholder entry shows as a single blank and gets no list name. A real player shows
        // without its '@', while the list name keeps it.
        if (yerTutucu(*g)) {
            p.ad[size_t(yer)] = QStringLiteral(" ");
        } else {
            p.ad[size_t(yer)] = isaretsiz(*g).toString();
            p.listeAdi[size_t(yer)] = g->toString();
        }
        // yerler counts the places filled before the first seat without an entry.
        p.yerler = yer + 1;
    }
    return p;
}

QString kartGirisMesaji(const QString& oyun, const QString& ortaklik, const QString& eller, int yil)
{
    return QStringLiteral("1<hr color=\"blue\" size=\"1\">"
                          "<center>Pelvat, Batak, King Oyunu, 101, Okey, 51, Bako, Tavla v") +
           QString::fromUtf16(chat::surum) + QStringLiteral("<br>") + emegi(yil) +
           QStringLiteral("<br></center><HR noshade size=1>Oyun Ayarları: ") +
           ayarlar(oyun, ortaklik, eller) +
           QStringLiteral("<br><HR noshade size=1>Masaya Hoş Geldiniz<br>");
}

QString tasGirisMesaji(const QString& secenek, const QString& oyun, const QString& eller, int yil)
{
    return QStringLiteral("1<font color=blue size=2 face=tahoma><HR noshade size=1>"
                          "<center>Pelvat, Batak, King Oyunu, 101, Okey, 51, Banko, Tavla v") +
           QString::fromUtf16(chat::surum) + QStringLiteral("<br>") + emegi(yil) +
           QStringLiteral("<br></center><HR noshade size=1>Oyun Ayarları: ") +
           ayarlar(secenek, oyun, eller) +
           QStringLiteral("<br><HR noshade size=1>Masaya Hoş Geldiniz<br></font>");
}

bool eliGonder(int16_t masa, int16_t benimmasam, bool seyirci, QStringView esliAlani,
               bool oyundevam)
{
    // A hand is sent only when all four conditions hold at once: the table is the player's own,
    // the player is not a spectator, the partnership field is exactly "1", and the game is
    // running.
    return masa == benimmasam && !seyirci && esliAlani == u"1" && oyundevam;
}

} // namespace tables
