// Cleaning a complaint copy's HTML down to what a chat pane's lines are made of.
#include "chat/complaint_html.h"

#include "chat/styled_text.h"
#include "chat/web_address.h"

#include <QUrl>
#include <utility>
#include <vector>

namespace chat
{
namespace
{

// Elements whose whole content goes with them.
bool icerigiAtilir(QStringView name)
{
    static constexpr const char16_t* names[] = {
        u"script",   u"style",  u"iframe", u"object",   u"embed", u"noscript", u"title",
        u"textarea", u"select", u"head",   u"template", u"xmp",   u"frameset", u"applet"};
    for (const char16_t* n : names)
        if (name.compare(QStringView(n), Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool adHarfi(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// A tag's name and attributes, from what stands between "<" and ">".
struct Etiket {
    bool kapanis = false;
    QString ad; // lower case
    std::vector<std::pair<QString, QString>> nitelikler;
};

Etiket etiketiOku(QStringView ic)
{
    Etiket e;
    qsizetype i = 0;
    if (i < ic.size() && ic[i] == u'/') {
        e.kapanis = true;
        ++i;
    }
    const qsizetype basla = i;
    while (i < ic.size() && adHarfi(ic[i]))
        ++i;
    e.ad = ic.mid(basla, i - basla).toString().toLower();
    while (i < ic.size()) {
        while (i < ic.size() && (ic[i].isSpace() || ic[i] == u'/'))
            ++i;
        const qsizetype ad = i;
        while (i < ic.size() && !ic[i].isSpace() && ic[i] != u'=' && ic[i] != u'/')
            ++i;
        QString isim = ic.mid(ad, i - ad).toString().toLower();
        while (i < ic.size() && ic[i].isSpace())
            ++i;
        QString deger;
        if (i < ic.size() && ic[i] == u'=') {
            ++i;
            while (i < ic.size() && ic[i].isSpace())
                ++i;
            if (i < ic.size() && (ic[i] == u'"' || ic[i] == u'\'')) {
                const QChar tirnak = ic[i++];
                const qsizetype son = ic.indexOf(tirnak, i);
                const qsizetype bitis = son < 0 ? ic.size() : son;
                deger = ic.mid(i, bitis - i).toString();
                i = son < 0 ? ic.size() : son + 1;
            } else {
                const qsizetype d = i;
                while (i < ic.size() && !ic[i].isSpace())
                    ++i;
                deger = ic.mid(d, i - d).toString();
            }
        }
        if (!isim.isEmpty()) e.nitelikler.emplace_back(std::move(isim), std::move(deger));
        if (ad == i && deger.isEmpty() && i < ic.size()) ++i; // a character that starts nothing
    }
    return e;
}

// Font attributes keep letters, digits and the few signs colours and faces use.
bool yaziDegeri(QStringView v)
{
    if (v.isEmpty() || v.size() > 64) return false;
    for (QChar c : v)
        if (!adHarfi(c) && c != u'#' && c != u' ' && c != u',' && c != u'-' && c != u'+' &&
            c != u'.')
            return false;
    return true;
}

QString fontEtiketi(const Etiket& e)
{
    QString out = QStringLiteral("<font");
    for (const auto& [ad, deger] : e.nitelikler)
        if ((ad == u"size" || ad == u"face" || ad == u"color") && yaziDegeri(deger))
            out += u' ' + ad + QStringLiteral("=\"") + deger + u'"';
    return out + u'>';
}

// Whether a picture's path stays inside its folder, as the fetch and any web host
// read it. The fetch itself drops "." and ".." segments (QUrl reads "%2e" as "."); a
// host may decode once more ("%252e"), take "%2F", a backslash or "%5C" for a slash,
// and strip a segment's ";" parameters. So the path is decoded until nothing changes,
// and then no segment may be dots alone.
bool klasordeKalir(const QUrl& url)
{
    QString path = url.path(QUrl::FullyDecoded);
    for (;;) {
        QString cozulmus = QUrl::fromPercentEncoding(path.toUtf8());
        if (cozulmus == path) break;
        path = std::move(cozulmus);
    }
    path.replace(u'\\', u'/');
    for (QStringView parca : QStringView(path).split(u'/')) {
        parca = parca.left(parca.indexOf(u';'));
        if (!parca.isEmpty() && parca.count(u'.') == parca.size()) return false;
    }
    return true;
}

// Only the web host's emoticons and system icons.
QString resimEtiketi(const Etiket& e, const QString& host)
{
    for (const auto& [ad, deger] : e.nitelikler) {
        if (ad != u"src") continue;
        const QUrl url(deger, QUrl::StrictMode);
        if (!webadres::resimIzinli(url, host) || url.hasQuery() || url.hasFragment()) return {};
        const QString path = url.path();
        if (!path.startsWith(u"/zicons/") && !path.startsWith(u"/nicons/")) return {};
        if (!klasordeKalir(url)) return {};
        return QStringLiteral("<img src=\"") + url.toString(QUrl::FullyEncoded) +
               QStringLiteral("\">");
    }
    return {};
}

QString etiketYaz(const Etiket& e, const QString& host)
{
    if (e.ad == u"br") return e.kapanis ? QString() : QStringLiteral("<br>");
    if (e.ad == u"strong" || e.ad == u"b")
        return e.kapanis ? QStringLiteral("</") + e.ad + u'>' : u'<' + e.ad + u'>';
    if (e.ad == u"font") return e.kapanis ? QStringLiteral("</font>") : fontEtiketi(e);
    if (e.ad == u"img" && !e.kapanis) return resimEtiketi(e, host);
    return {};
}

// Text between tags: character references stay, every other sign of markup is escaped.
void metinYaz(QStringView text, QString& out)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'&') {
            qsizetype j = i + 1;
            if (j < text.size() && text[j] == u'#') ++j;
            const qsizetype bas = j;
            while (j < text.size() && adHarfi(text[j]) && j - bas < 10)
                ++j;
            if (j > bas && j < text.size() && text[j] == u';') {
                out += text.mid(i, j - i + 1);
                i = j;
                continue;
            }
            out += QStringLiteral("&amp;");
        } else if (c == u'<') {
            out += QStringLiteral("&lt;");
        } else if (c == u'>') {
            out += QStringLiteral("&gt;");
        } else {
            out += c;
        }
    }
}

} // namespace

QString sikayetHtmlTemizle(QStringView html, const QString& host)
{
    QString out;
    out.reserve(html.size());
    qsizetype i = 0;
    while (i < html.size()) {
        const qsizetype lt = html.indexOf(u'<', i);
        if (lt < 0) {
            metinYaz(html.mid(i), out);
            break;
        }
        metinYaz(html.mid(i, lt - i), out);
        // A "<" that opens no tag is text.
        const QChar sonraki = lt + 1 < html.size() ? html[lt + 1] : QChar();
        if (!adHarfi(sonraki) && sonraki != u'/' && sonraki != u'!') {
            out += QStringLiteral("&lt;");
            i = lt + 1;
            continue;
        }
        if (html.mid(lt).startsWith(u"<!--")) {
            const qsizetype son = html.indexOf(u"-->", lt + 4);
            i = son < 0 ? html.size() : son + 3;
            continue;
        }
        const qsizetype gt = html.indexOf(u'>', lt + 1);
        if (gt < 0) {
            metinYaz(html.mid(lt), out);
            break;
        }
        const Etiket e = etiketiOku(html.mid(lt + 1, gt - lt - 1));
        i = gt + 1;
        if (!e.kapanis && icerigiAtilir(e.ad)) {
            // Everything up to the element's own end goes; without an end, all of it.
            const QString son = QStringLiteral("</") + e.ad;
            qsizetype k = i;
            for (;;) {
                k = html.indexOf(son, k, Qt::CaseInsensitive);
                if (k < 0 || k + son.size() >= html.size() || !adHarfi(html[k + son.size()])) break;
                k += son.size();
            }
            if (k < 0) break;
            const qsizetype kapanis = html.indexOf(u'>', k);
            i = kapanis < 0 ? html.size() : kapanis + 1;
            continue;
        }
        out += etiketYaz(e, host);
    }
    return out;
}

} // namespace chat
