#include "chat/managers_chat.h"

#include "chat/styled_text.h"
#include "core/numbers.h"
#include "core/step_failure.h"
#include "core/web_address.h"
#include "core/wire.h"

namespace chat
{
namespace
{

// The managers' lines read their fields the way a failed search reads: a separator
// that is not found stands at position 0, so the field behind it starts at the
// beginning of the body. Positions here count from 1.
qsizetype bul(QStringView body, qsizetype from, QChar c)
{
    const qsizetype i = body.indexOf(c, from - 1);
    return i < 0 ? 0 : i + 1;
}

struct YonetimGovdesi {
    bool kalin = false;
    QString nick;
    QString text;
    int32_t colour = 0;
};

// Drops the bold flag: only the value 1 makes the line bold; any other character,
// a letter included, leaves it plain. An empty body has no flag to drop and fails.
YonetimGovdesi bayragiAyir(QStringView& body)
{
    if (body.isEmpty()) throw StepFailure("empty managers' line");
    YonetimGovdesi g;
    g.kalin = body.front() == u'1';
    body = body.mid(1);
    return g;
}

QString satir(const YonetimGovdesi& g, const QString& host, const IkonBulucu& ikonu)
{
    QString ikon = QStringLiteral("0");
    guarded([&] {
        if (ikonu) {
            const QString i = ikonu(g.nick);
            if (!i.isEmpty()) ikon = htmlKacis(i);
        }
    });
    const QString head = QStringLiteral("<strong><img src=\"") + Module1::hostRoot(host) +
                         QStringLiteral("/nicons/") + ikon +
                         QStringLiteral(".gif\"><font size=2 face=tahoma color=\"") +
                         nickrengi(g.nick) + QStringLiteral("\">") + htmlKacis(g.nick) +
                         QStringLiteral(": </font></strong>");
    // The room is what the nick takes on the first line, as it shows.
    QString text = mesajayarla(ifadeleriCiz(htmlKacis(g.text), host, false), int(g.nick.size()) + 4,
                               yonetimGenisligi);
    // Bold wraps the broken text, so that no cut ever falls inside its tags.
    if (g.kalin) text = QStringLiteral("<strong>") + text + QStringLiteral("</strong>");
    return head + QStringLiteral("<font size=2 face=tahoma color=") + htmlrengi(g.colour) + u'>' +
           text + QStringLiteral("<br></font>");
}

} // namespace

QString yonetimSatiri(QStringView body, const QString& host, const IkonBulucu& ikonu)
{
    YonetimGovdesi g = bayragiAyir(body);
    const qsizetype p1 = bul(body, 1, u' ');
    const qsizetype p2 = bul(body, p1 + 1, wire::alanayraci);
    const qsizetype p3 = bul(body, p2 + 1, wire::alanayraci);
    const qsizetype p4 = bul(body, p3 + 1, wire::alanayraci);
    if (p1 > 0) g.nick = body.left(p1 - 1).toString();
    // Font name and size are read by the sender's side only; a colour that does not
    // read leaves the line black.
    if (p4 > p3) guarded([&] { g.colour = numbers::whole32(body.mid(p3, p4 - p3 - 1)); });
    g.text = body.mid(p4).toString();
    return satir(g, host, ikonu);
}

QString ustYonetimSatiri(QStringView body, const QString& host, const IkonBulucu& ikonu)
{
    YonetimGovdesi g = bayragiAyir(body);
    const qsizetype p1 = bul(body, 1, u' ');
    if (p1 > 0) g.nick = body.left(p1 - 1).toString();
    g.text = body.mid(p1).toString();
    return satir(g, host, ikonu);
}

YonetimGonderimi yonetimGonderimi(const QString& girdi, QStringView rol, const QString& font,
                                  const QString& size, int32_t renk)
{
    QString text = ifadeleriKodla(girdi);
    text.remove(u'\r');
    if (text.isEmpty() || text.startsWith(u'\n') || text.endsWith(u'\n'))
        return {text, std::nullopt};
    YonetimGonderimi out;
    if (rol == u"1")
        out.mesaj = QStringLiteral("ADMINMSG 0 ") + bicimlimetin(font, size, renk, text);
    else if (rol == u"2")
        // The keyword, an empty second field and the text: two blanks.
        out.mesaj = QStringLiteral("UDMINMSG  ") + wire::withoutTerminator(text);
    return out;
}

} // namespace chat
