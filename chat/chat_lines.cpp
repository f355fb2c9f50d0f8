/*
 * Builds the HTML of hall and table chat lines, system notices, treat notices and banners. Notice
 * bodies go through bildirimiAyir, which splits off a leading field, one style character and the
 * text. bicimle then wraps the text in the markup of the chosen style. Chat lines are split by
 * sohbetSatiriniAyir; the sender's text is escaped, its emoticons drawn, and it is broken, trimmed
 * and bold-flagged. kesimNoktasi tells where the hall pane's HTML is cut.
 */
#include "chat/chat_lines.h"

#include "chat/styled_text.h"
#include "core/numbers.h"
#include "core/step_failure.h"
#include "core/web_address.h"

#include <array>

namespace chat {
namespace {

// A style is an opening markup and a closing markup with the text between them.
struct Bicim {
    const char16_t* acilis;
    const char16_t* kapanis;
};

// Styles 0 to 3 of the hall notes; 4 to 9 stand bare.
constexpr std::array<Bicim, 4> salonBicimleri{{
    {u"<font size=2 color=#000000 face=tahoma>", u"</font>"},
    {u"<strong><font size=2 color=blue face=tahoma>", u"</font></strong>"},
    {u"<strong><font size=2 face=tahoma color=#000000>Sistem: </font>"
     u"<font size=2 color=#800000 face=tahoma>",
     u"</font></strong>"},
    {u"<strong><font size=2 face=tahoma color=#000000>Sistem: </font>"
     u"<font size=2 color=blue face=tahoma>",
     u"</font></strong>"},
}};

// The table notes' label carries no colour of its own.
constexpr std::array<Bicim, 4> masaBicimleri{{
    salonBicimleri[0],
    salonBicimleri[1],
    {u"<strong><font size=2 face=tahoma>Sistem: </font><font size=2 color=#800000 face=tahoma>",
     u"</font></strong>"},
    {u"<strong><font size=2 face=tahoma>Sistem: </font><font size=2 color=blue face=tahoma>",
     u"</font></strong>"},
}};

// A notice body: the first field up to the first blank, then the style character
// and the text. A body without a blank or with nothing behind it fails.
struct Bildirim {
    QStringView alan;
    QChar bicim;
    QStringView metin;
};

// The views point into `body`, so the body must outlive the result. For example, "255 1Hello"
// gives field "255", style '1' and text "Hello". "5 " fails, and "5 x" gives an empty text.
Bildirim bildirimiAyir(QStringView body)
{
    const qsizetype blank = body.indexOf(u' ');
    if (blank < 0 || blank + 1 >= body.size())
        throw StepFailure("notice without its fields");
    return {body.left(blank), body[blank + 1], body.mid(blank + 2)};
}

// For example, '2' picks the third entry, while '7' returns the text unwrapped.
QString bicimle(const std::array<Bicim, 4>& bicimler, QChar c, const QString& text)
{
    // A character that is not a digit counts as style 0.
    const int style = (c >= u'0' && c <= u'9') ? c.unicode() - u'0' : 0;
    if (style > 3)
        return text;
    const Bicim& b = bicimler[size_t(style)];
    return QString::fromUtf16(b.acilis) + text + QString::fromUtf16(b.kapanis);
}

QString sistemSimgesi(const QString& host)
{
    return QStringLiteral("<img src=\"") + Module1::hostRoot(host) +
           QStringLiteral("/nicons/s.gif\">");
}

} // namespace

// A failing colour, nick or separator throws out of the whole line, so the hall pane never gets
// half a line.
QString salonSatiri(QStringView body, const QString& host, const IkonBulucu& ikonu)
{
    const SohbetSatiri s = sohbetSatiriniAyir(body);
    // Everything is read before anything is shown: a line that fails shows nothing.
    const int32_t colour = numbers::whole32(s.colour);
    // Without an icon finder, the icon is "0", which gives "/nicons/0.gif".
    const QString ikon = ikonu ? ikonu(s.nick) : QStringLiteral("0");
    // Escaping comes before drawing emoticons, so the picture tags that ifadeleriCiz adds are not
    // escaped themselves.
    const QString text0 = ifadeleriCiz(htmlKacis(s.text), host, true);
    const QString nick = htmlKacis(s.nick);
    // The text is broken first, then its blanks are trimmed, and bold is applied last.
    const QString text =
        kalinUygula(bosluklariKirp(mesajayarla(text0, int(nick.size()) + 4, salonGenisligi)));
    return QStringLiteral("<strong><img src=\"") + Module1::hostRoot(host) +
           QStringLiteral("/nicons/") + ikon +
           QStringLiteral(".gif\"><font size=2 face=tahoma color=") + nickrengi(s.nick) + u'>' +
           nick + QStringLiteral(" :</font></strong>") +
           QStringLiteral("<font size=2 face=tahoma color=") + htmlrengi(colour) + u'>' + text +
           QStringLiteral("<br></font>");
}

// The table number stands before the first blank, and everything behind that blank is read like a
// hall chat line.
MasaSohbetSatiri masaSohbetSatiri(QStringView body, const QString& host, const IkonBulucu& ikonu)
{
    const qsizetype blank = body.indexOf(u' ');
    if (blank < 0)
        throw StepFailure("table line without its table number");
    MasaSohbetSatiri m;
    m.masa = int16_t(numbers::checkedTable(numbers::whole16(body.left(blank))));
    const SohbetSatiri s = sohbetSatiriniAyir(body.mid(blank + 1));
    int32_t colour = 0;
    // Unlike the hall line, a colour that cannot be read leaves 0 here instead of failing the
    // line.
    guarded([&] { colour = numbers::whole32(s.colour); });
    const QString text0 = htmlKacis(s.text);
    // The codes are counted in the escaped text before emoticons are drawn. For example,
    // "/010/010/010/010" gives cay = 4, which is above ikramSiniri (3).
    m.cay = int(text0.count(QStringLiteral("/010")));
    m.limonata = int(text0.count(QStringLiteral("/011")));
    m.nick = htmlKacis(s.nick);
    const QString ikon = ikonu ? htmlKacis(ikonu(s.nick)) : QStringLiteral("0");
    m.nickHtml = QStringLiteral("<strong><img src=\"") + Module1::hostRoot(host) +
                 QStringLiteral("/nicons/") + ikon +
                 QStringLiteral(".gif\"><font size=2 face=tahoma color=") + nickrengi(s.nick) +
                 u'>' + m.nick + QStringLiteral(" :</font></strong>");
    const QString text = kalinUygula(bosluklariKirp(
        mesajayarla(ifadeleriCiz(text0, host, true), int(m.nick.size()) + 4, masaGenisligi)));
    m.metinHtml = QStringLiteral("<font size=2 face=tahoma color=") + htmlrengi(colour) + u'>' +
                  text + QStringLiteral("<br></font>");
    return m;
}

// Kind 1 maps to entry 0 and kind 4 to entry 3. Kinds 0 or 5 give an empty text.
QString ikramCumlesi(int tur)
{
    static const char16_t* const cumleler[] = {
        u" Herkese Çay Ismarladı", u" Herkese Kahve Ismarladı", u" Herkese Limonata Ismarladı",
        u" Herkese Kola Ismarladı"};
    if (tur < 1 || tur > 4) return {};
    return QString::fromUtf16(cumleler[tur - 1]);
}

// For table 7, nick "ali" and kind 1, this gives "MALERT 7 2Sistem : ali Herkese Çay Ismarladı".
// Read as a masaUyarisi body, the '2' is taken as the style character and dropped, so the pane
// shows "Sistem : ali ...".
QString ikramBildirimi(int16_t masa, const QString& nick, int tur)
{
    return QStringLiteral("MALERT ") + QString::number(masa) + QStringLiteral(" 2Sistem : ") +
           nick + ikramCumlesi(tur);
}

// The leading field is the colour and must be a whole number, or the notice fails. The style
// character is skipped, and the text stays server markup.
QString salonUyarisi(QStringView body, const QString& host)
{
    const Bildirim b = bildirimiAyir(body);
    const int32_t colour = numbers::whole32(b.alan);
    return sistemSimgesi(host) + QStringLiteral("<font size=2 face=tahoma color=") +
           htmlrengi(colour) + u'>' + mesajayarla(b.metin, 0, salonGenisligi) +
           QStringLiteral("</font><br>");
}

QString salonNotu(QStringView body, const QString& host)
{
    const Bildirim b = bildirimiAyir(body);
    numbers::whole32(b.alan); // read, not used: a field that is no number fails
    const QString text = mesajayarla(ifadeleriCiz(b.metin, host, false), 0, salonGenisligi);
    return bicimle(salonBicimleri, b.bicim, text) + QStringLiteral("<br>");
}

// The style character is dropped here too. A table number outside the range checkedTable allows
// fails the notice.
MasaSatiri masaUyarisi(QStringView body, const QString& host)
{
    const Bildirim b = bildirimiAyir(body);
    MasaSatiri m;
    m.masa = int16_t(numbers::checkedTable(numbers::whole16(b.alan)));
    m.html = QStringLiteral("<strong>") + sistemSimgesi(host) +
             QStringLiteral("<font size=2 face=tahoma color=blue>") +
             mesajayarla(b.metin, 0, masaNotuGenisligi) + QStringLiteral("</font><br></strong>");
    return m;
}

MasaSatiri masaNotu(QStringView body, const QString& host)
{
    const Bildirim b = bildirimiAyir(body);
    MasaSatiri m;
    m.masa = int16_t(numbers::checkedTable(numbers::whole16(b.alan)));
    const QString text = mesajayarla(ifadeleriCiz(b.metin, host, false), 0, masaNotuGenisligi);
    m.html = bicimle(masaBicimleri, b.bicim, text) + QStringLiteral("<br>");
    return m;
}

// Staff get their note on their rights after the welcome banner.
QString temizlikAfisi(bool yonetici)
{
    QString html = QStringLiteral(
                       "<br><br><br><br><br><center><strong><font color=\"blue\" size=2 "
                       "face=tahoma>Pelvat, Batak, King, 101, Okey, 51, Banko, Tavla v") +
                   QString::fromUtf16(surum) +
                   QStringLiteral("</center><HR noshade size=1><br>Oyuna Hoş "
                                  "Geldiniz</font></strong><br>");
    if (yonetici)
        html += QStringLiteral(
            "<br><strong><font color=\"blue\" size=2 face=tahoma>Sisteme yönetici olarak "
            "bağlısınız. Oyuncuları sağ fare tuşu ile tıklayarak yönetici işlemlerinizi "
            "yapabilirsiniz.<br>Lütfen yöneticilik hakkınızı adil "
            "kullanınız.</font></strong><br>");
    return html;
}

// The year comes from the caller and is written as given.
QString acilisAfisi(int year)
{
    return QStringLiteral("<center><strong><font color=blue face=tahoma size=1.5>"
                          "Pelvat, Batak, King Oyunu, 101, Okey, 51, Banko, Tavla v") +
           QString::fromUtf16(surum) +
           QStringLiteral("<br>Tüm hakları saklıdır - ") + QString::number(year) +
           QStringLiteral("</font></strong></center><HR color=blue size=1>");
}

// For example, with length 15010 and limit 15000, the search starts at index 9. A '>' at index 20
// gives 21, which keeps 14989 characters. With no '>' from index 9 on, the result is 0 and nothing
// is cut.
qsizetype kesimNoktasi(QStringView html, qsizetype limit)
{
    const qsizetype length = html.size();
    if (length <= limit)
        return 0;
    const qsizetype gt = html.indexOf(u'>', length - limit - 1);
    // Since gt is at least length - limit - 1, at most `limit` characters remain behind the cut.
    return gt < 0 ? 0 : gt + 1;
}

} // namespace chat
