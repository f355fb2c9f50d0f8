// The demo hall's pages and answers for the lobby's extras.
#include "demo_extras.h"

#include "core/identification.h"
#include "core/login_constants.h"
#include "core/wire.h"

#include <QUrlQuery>

namespace demo
{
namespace
{

// An artist's name and songs, as the song list shows them.
struct Artist {
    const char16_t* name;
    std::initializer_list<const char16_t*> songs;
};

// Every artist whose name or one of whose songs equals an id is listed, so a song title shared by
// two artists would list both.
const Artist artists[] = {
    {u"Mavi Gece", {u"Son Yaz", u"Yağmur"}},
    {u"Barış Manço", {u"Gülpembe", u"Dağlar Dağlar"}},
    {u"Sezen Aksu", {u"Git", u"Kaybolan Yıllar"}},
};

// Wraps body and an optional script in a full page encoded by wire::encode; only the title is
// HTML-escaped, so body and script go in as markup.
QByteArray page(const QString& title, const QString& body, const QString& script = {})
{
    return wire::encode(
        QStringLiteral(
            "<html><head><meta charset=\"windows-1254\"><title>%1</title></head>"
            "<body style=\"margin:4px;font-family:Tahoma;font-size:11px;background:#eef4fb\">%2"
            "%3</body></html>")
            .arg(title.toHtmlEscaped(), body, script));
}

// The player's controls, as the radio and song pages offer them: the page shows what
// it would do; no sound is played.
QString playerControls(const QString& what, bool pause)
{
    // The pause button goes in as %2 only when pause is true: the radio page passes false, the
    // song page true. The Ses button copies the input's value into the volume span.
    return QStringLiteral(
               "<b>%1</b> <span id=\"durum\">Hazır</span> · ses <span id=\"ses\">50</span><br>"
               "<button id=\"BtnPlay\" onclick=\"d('Çalıyor')\">Çal</button>"
               "%2<button id=\"BtnStop\" onclick=\"d('Durdu')\">Dur</button>"
               "<input id=\"Ses\" size=3 value=\"50\">"
               "<button id=\"BtnValue\" onclick=\"document.getElementById('ses')."
               "textContent=document.getElementById('Ses').value\">Ses</button>")
        .arg(what.toHtmlEscaped(),
             pause ? QStringLiteral(
                         "<button id=\"BtnPause\" onclick=\"d('Duraklatıldı')\">Ara</button>")
                   : QString());
}

// d(t) writes t into the status span; each player button calls it with its own text.
const QString playerScript = QStringLiteral(
    "<script>function d(t){document.getElementById('durum').textContent=t;}</script>");

QString link(const QString& op, const QString& id)
{
    // The id is percent-encoded in the address and HTML-escaped in the visible text; l=1 comes
    // first, so op is always preceded by "&", as the song list's check expects.
    const QString href = QStringLiteral("/mp3list.php?l=1&op=%1&id=%2&s=1")
                             .arg(op, QString::fromLatin1(QUrl::toPercentEncoding(id)));
    return QStringLiteral("<a href=\"%1\">%2</a><br>").arg(href, id.toHtmlEscaped());
}

// charyap's decimal codes back into text.
QString fromCodes(const QString& codes)
{
    QByteArray bytes;
    // Empty parts are skipped, so "65-66-" gives the two bytes 65 and 66 before decoding; a part
    // that is not a number becomes byte 0.
    for (const QString& c : codes.split(u'-', Qt::SkipEmptyParts))
        bytes.append(char(c.toInt()));
    return wire::decode(bytes);
}

} // namespace

// Answers the fixed set of paths below with a page or a plain-text reply; any other path returns
// nothing so the caller can try its own handlers.
std::optional<FakeWebHost::Answer> extrasPage(const QString& path, const QString& query,
                                              const QStringList& takenNicks)
{
    const QUrlQuery q(query);
    const auto html = [](const QByteArray& body) {
        return FakeWebHost::Answer{200, body, "text/html; charset=windows-1254"};
    };
    if (path == u"/rd2.php") {
        // An empty or missing radyo value shows "-" in the player's label.
        const QString stream = q.queryItemValue(QStringLiteral("radyo"), QUrl::FullyDecoded);
        return html(page(QStringLiteral("Radyo"),
                         playerControls(QStringLiteral("Radyo ") +
                                            (stream.isEmpty() ? QStringLiteral("-") : stream),
                                        false),
                         playerScript));
    }
    if (path == u"/judgebox.php") {
        // Everything after the first "=" is taken as the song, whatever the key, decoded from
        // percent form.
        const QString song = QUrl::fromPercentEncoding(query.section(u'=', 1).toLatin1());
        return html(page(QStringLiteral("Mp3"), playerControls(song, true), playerScript));
    }
    if (path == u"/mp3list.php") {
        // The artists, or one artist's songs.
        const QString text = query;
        QString body;
        // op 2 comes from an artist link and op 3 from a song link; either way the id picks the
        // artist, whose name and every song are shown again.
        if (text.contains(QLatin1String("&op=2")) || text.contains(QLatin1String("&op=3"))) {
            const QString id = QUrl::fromPercentEncoding(
                text.section(QStringLiteral("id="), 1).section(u'&', 0, 0).toLatin1());
            for (const Artist& a : artists) {
                bool match = QString::fromUtf16(a.name) == id;
                for (const char16_t* s : a.songs)
                    match = match || QString::fromUtf16(s) == id;
                if (!match) continue;
                body +=
                    QStringLiteral("<b>%1</b><br>").arg(QString::fromUtf16(a.name).toHtmlEscaped());
                for (const char16_t* s : a.songs)
                    body += link(QStringLiteral("3"), QString::fromUtf16(s));
            }
            // The way back to the artists is added even when no artist matched, and then it is the
            // whole page.
            body += QStringLiteral("<a href=\"/mp3list.php\">« Sanatçılar</a>");
        } else {
            // Without op 2 or 3 the page lists every artist with an op=2 link.
            for (const Artist& a : artists)
                body += link(QStringLiteral("2"), QString::fromUtf16(a.name));
        }
        return html(page(QStringLiteral("Mp3 Listesi"), body));
    }
    if (path == u"/radyolar.php")
        return html(page(QStringLiteral("Radyolar"),
                         QStringLiteral("<b>Radyolar</b><br>Demo Radyo 1<br>Demo Radyo 2")));
    if (path == u"/tv.htm")
        return html(
            page(QStringLiteral("Tv"), QStringLiteral("<b>Tv-Radyo</b><br>Yayın yok (demo).")));
    if (path == u"/istek.html")
        return html(page(QStringLiteral("İstek Hattı"),
                         QStringLiteral("<b>İstek Hattı</b><br>Demo radyonun istek hattı.")));
    if (path == u"/chgnick.php") {
        // The nick arrives in fromCodes' dash-separated form; "request:3" answers a nick already
        // in takenNicks, ignoring case, and "request:2" a free one.
        const QString nick = fromCodes(q.queryItemValue(QStringLiteral("usr2")));
        const bool taken = takenNicks.contains(nick, Qt::CaseInsensitive);
        return FakeWebHost::Answer{200, taken ? "request:3" : "request:2", "text/plain"};
    }
    // The password page accepts every request.
    if (path == u"/chgpass.php") return FakeWebHost::Answer{200, "Request:2", "text/plain"};
    return std::nullopt;
}

QString Credits::message() const
{
    // With the default values this reads ":490 5 3 120".
    return QStringLiteral(":490 %1 %2 %3").arg(game).arg(waiting).arg(minutes);
}

QStringList extrasWelcome(quint16 webPort, const Credits& credits)
{
    // Both addresses point at the web host on this machine at webPort.
    const QString web = QStringLiteral("http://127.0.0.1:%1").arg(webPort);
    return {credits.message(), QStringLiteral(":157 30"),
            QStringLiteral("RADYO ") + web + QStringLiteral("/canli"),
            QStringLiteral("ISTEKHAT ") + web + QStringLiteral("/istek.html")};
}

QStringList extrasReply(const QString& message, const QString& ownNick, Credits& credits,
                        const std::function<QString(const QString&)>& whereIs)
{
    // Drops a code and its blank, five characters, so ":734 2" gives "2".
    const QString body = message.mid(5);
    // Each ":491" adds a minute and reports the credits again.
    if (message == u":491") {
        ++credits.minutes;
        return {credits.message()};
    }
    if (message.startsWith(QLatin1String(":731 "))) {
        // The answer to a purchase travels shifted.
        const bool enough = credits.waiting > 0 || credits.game > 0;
        return {QStringLiteral(":731 ") +
                identification::decodeencode(enough ? QStringLiteral("tamam")
                                                    : QStringLiteral("kredi yetersiz"),
                                             2, 255 - Module1::loginConstants().kaydirma)};
    }
    if (message.startsWith(QLatin1String(":734 ")) || message.startsWith(QLatin1String(":732 "))) {
        // ":734" draws on the waiting pot and ":732" on the game pot through a reference, so the
        // deduction changes credits itself.
        int& pot = message.startsWith(QLatin1String(":734")) ? credits.waiting : credits.game;
        const int n = body.toInt();
        // An amount outside 1..pot leaves the pot as it is: with game at 5, ":732 2" leaves 3 and
        // ":732 9" leaves 5, and the credits are reported either way.
        if (n > 0 && n <= pot) pot -= n;
        return {credits.message()};
    }
    if (message.startsWith(QLatin1String(":733 "))) {
        // id, nick, artist, song: a song dedicated to the user himself comes back.
        const QStringList f = body.split(u' ');
        // The reply keeps the nick, then 0 in place of the id, then the artist and the rest as the
        // song; a dedication to someone else gets no answer.
        if (f.size() >= 4 && f[1].compare(ownNick, Qt::CaseInsensitive) == 0)
            return {QStringLiteral(":733 ") + ownNick + QStringLiteral(" 0 ") + f[2] + u' ' +
                    f.mid(3).join(u' ')};
        return {};
    }
    // whereIs turns the nick after the code into a place.
    if (message.startsWith(QLatin1String(":301 ")))
        return {QStringLiteral(":301 ") + whereIs(body)};
    if (message.startsWith(QLatin1String(":302 ")))
        return {QStringLiteral(":302 Şifreniz değiştirildi.")};
    // ":180" and ":181" are echoed unchanged; any other message gets an empty list.
    if (message == u":180" || message == u":181") return {message};
    return {};
}

} // namespace demo
