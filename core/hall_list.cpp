/*
 * Reads the published hall list into a table of halls 0..200 and decides what the login window
 * does with each fetched page. A page is normalised by linesOf and cut into records by halls.
 * rebuild empties the table, then liste reads each record into it. userCount and firstFreeHall
 * read the filled table. onPage only changes the FetchState flags and reports the steps to take;
 * fetching and rebuilding are left to its caller.
 */
#include "core/hall_list.h"

#include "core/numbers.h"
#include "core/step_failure.h"
#include "core/web_address.h"
#include "core/wire.h"

#include <QUrlQuery>

namespace halllist {

namespace {

QString withoutTrailingBlanks(QString s)
{
    while (!s.isEmpty() && (s.back() == u' ' || s.back() == u'\r'))
        s.chop(1);
    return s;
}

// The message terminator becomes a line break, so a page using either one counts as having lines
// in both halls and onPage.
QString linesOf(QString text)
{
    text.replace(wire::mesajsonu, u'\n');
    return text;
}

} // namespace

void HallTable::clear()
{
    for (int i = 0; i <= enBuyukSalon; ++i) {
        salonadlari[i].clear();
        salondoluluk[i].clear();
        salonportlari[i] = 0;
        salonsunuculari[i].clear();
    }
}

void liste(HallTable& table, const QString& line)
{
    const qsizetype p1 = line.indexOf(u'-');
    int n = 0;
    // Without "-", p1 is -1 and the number is read from an empty view; n stays 0 when the read
    // fails, so such a line lands in hall 0.
    guarded([&] { n = numbers::whole16(QStringView(line).left(p1 < 0 ? 0 : p1)); });
    if (n < 0 || n > enBuyukSalon)
        return;
    // Without "-" the name starts at the beginning of the line.
    const qsizetype p2 = line.indexOf(QLatin1String("{}"), p1 + 1);
    if (p2 < 0)
        return;
    // For "5-Lobby{}12/30{}7000{}host ", p1=1 and p2=7 give the name mid(2,5), "Lobby". p3=14
    // gives "12/30", and p4=20 gives port 7000 and the host "host". Each field is stored before
    // the next search, so a line cut short updates only its leading fields.
    table.salonadlari[n] = line.mid(p1 + 1, p2 - p1 - 1);
    const qsizetype p3 = line.indexOf(QLatin1String("{}"), p2 + 2);
    if (p3 < 0)
        return;
    table.salondoluluk[n] = line.mid(p2 + 2, p3 - p2 - 2);
    const qsizetype p4 = line.indexOf(QLatin1String("{}"), p3 + 2);
    if (p4 < 0)
        return;
    guarded([&] {
        table.salonportlari[n] =
            numbers::whole32(withoutTrailingBlanks(line.mid(p3 + 2, p4 - p3 - 2)));
    });
    table.salonsunuculari[n] = withoutTrailingBlanks(line.mid(p4 + 2));
}

QStringList halls(const QString& text)
{
    const QString t = linesOf(text);
    QStringList out;
    if (t.contains(u'\n')) {
        out = t.split(u'\n');
    } else {
        out = t.split(wire::alanayraci);
        // For "H", separator, "a", separator, "b", separator, the split gives H, a, b and an empty
        // tail; dropping the tail and the header leaves a and b.
        out.removeLast(); // the text after the last separator is no record
    }
    if (!out.isEmpty())
        out.removeFirst(); // the header
    return out;
}

void rebuild(HallTable& table, const QString& text)
{
    table.clear();
    for (const QString& line : halls(text))
        liste(table, line);
}

int userCount(const QString& doluluk)
{
    int count = 0;
    for (QChar c : doluluk) {
        // Stopping once count passes 100000 keeps the next multiply far from int overflow; "12/30"
        // stops at "/" and gives 12.
        if (c < u'0' || c > u'9' || count > 100000)
            break;
        count = count * 10 + (c.unicode() - u'0');
    }
    return count;
}

std::optional<int> firstFreeHall(const HallTable& table)
{
    // Only halls 0..99 are tried, though the table reaches 200.
    for (int i = 0; i < 100; ++i)
        if (table.exists(i) && userCount(table.salondoluluk[i]) < 30)
            return i;
    return std::nullopt;
}

QUrl sourceUrl(int source, const QString& websunucusu, const QString& islemsunucusu,
               const QString& stamp)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("t"), stamp);
    switch (source) {
    case 1: return Module1::webAdresi(websunucusu, QStringLiteral("/salonlar/salonlar2.txt"));
    case 2: return Module1::webAdresi(islemsunucusu, QStringLiteral("/salonlar.txt"), query);
    case 3: return Module1::webAdresi(websunucusu, QStringLiteral("/salonlar.txt"), query);
    default: return {};
    }
}

PageOutcome onPage(FetchState& state, const QString& text)
{
    PageOutcome out;
    if (!state.listebekleniyor) {
        out.ignored = true;
        return out;
    }
    state.listebekleniyor = false;
    const QString t = linesOf(text);
    // With refresh not yet started, a page with line breaks returns only rebuildFirst and
    // startRefresh, whether or not it holds "slnlist". Once refresh runs, a page with line breaks
    // and "slnlist" sets both rebuildFirst and rebuildAfter, so it is parsed twice.
    if (t.contains(u'\n')) {
        out.rebuildFirst = true;
        if (!state.yenilemebasladi) {
            out.startRefresh = state.yenilemebasladi = true;
            return out;
        }
    }
    if (!t.contains(QLatin1String("slnlist"))) {
        out.requestNext = true;
        ++state.listekaynagi;
        if (!state.yenilemebasladi) {
            out.startRefresh = state.yenilemebasladi = true;
            return out;
        }
    }
    out.rebuildAfter = !t.isEmpty();
    return out;
}

} // namespace halllist
