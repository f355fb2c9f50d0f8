#include "chat/styled_text.h"

#include "core/numbers.h"
#include "core/step_failure.h"
#include "core/web_address.h"
#include "core/wire.h"

#include <QLocale>
#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace chat {
namespace {

struct Yuz {
    const char16_t* typed;
    const char16_t* code;
};

// Longer faces stand before the faces they contain.
constexpr std::array<Yuz, 14> ifadetablosu{{
    {u":)))", u"/005"},
    {u":))", u"/004"},
    {u":)", u"/003"},
    {u":S", u"/016"},
    {u":D", u"/048"},
    {u":d", u"/048"},
    {u":p", u"/002"},
    {u":P", u"/002"},
    {u":(((", u"/025"},
    {u":((", u"/001"},
    {u":(", u"/006"},
    {u":K", u"/006"},
    {u":o", u"/035"},
    {u":'(", u"/010"},
}};

struct Renk {
    int32_t number;
    const char16_t* html;
};

// The settings window's 22 text colours in palette order.
constexpr std::array<Renk, 22> palet{{
    {128, u"#800000"},      {32768, u"#008000"},    {32896, u"#808000"},
    {8388608, u"#000080"},  {8388736, u"#800080"},  {8421376, u"#008080"},
    {255, u"#FF0000"},      {12632256, u"#C0C0C0"}, {33023, u"#FF8000"},
    {16711935, u"#FF00FF"}, {8421504, u"#808080"},  {64, u"#400000"},
    {192, u"#c00000"},      {49152, u"#00c000"},    {12582912, u"#0000c0"},
    {12583104, u"#c000c0"}, {12632064, u"#00c0c0"}, {8421631, u"#ff8080"},
    {16744576, u"#8080ff"}, {8438015, u"#ffc080"},  {16777088, u"#80ffff"},
    {0, u"#000000"},
}};

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The code written at `i` ("/" and three digits), or 0.
int kodAt(QStringView text, qsizetype i)
{
    if (i + 3 >= text.size() || text[i] != u'/' || !isDigit(text[i + 1]) ||
        !isDigit(text[i + 2]) || !isDigit(text[i + 3]))
        return 0;
    const int n = (text[i + 1].unicode() - u'0') * 100 + (text[i + 2].unicode() - u'0') * 10 +
                  (text[i + 3].unicode() - u'0');
    return n <= sonKod ? n : 0;
}

// Length of the character reference at `i` ("&amp;", "&#255;", "&#x41;"), or 0.
qsizetype referansAt(QStringView text, qsizetype i)
{
    if (text[i] != u'&')
        return 0;
    qsizetype j = i + 1;
    if (j < text.size() && text[j] == u'#') {
        ++j;
        const bool hex = j < text.size() && (text[j] == u'x' || text[j] == u'X');
        if (hex)
            ++j;
        const qsizetype start = j;
        while (j < text.size() && (isDigit(text[j]) ||
                                   (hex && QStringView(u"abcdefABCDEF").contains(text[j]))))
            ++j;
        if (j == start)
            return 0;
    } else {
        const qsizetype start = j;
        while (j < text.size() && j - start < 32 &&
               (text[j].isLetterOrNumber() && text[j].unicode() < 128))
            ++j;
        if (j == start || !text[start].isLetter())
            return 0;
    }
    return (j < text.size() && text[j] == u';') ? j - i + 1 : 0;
}

} // namespace

QString ifadeleriKodla(QString text, bool kartMasasi)
{
    for (const Yuz& y : ifadetablosu) {
        const bool gulen = QStringView(y.typed) == u":)";
        text.replace(QString::fromUtf16(y.typed),
                     (gulen && kartMasasi) ? QStringLiteral("/011") : QString::fromUtf16(y.code));
    }
    return text;
}

QString goldFiltre(QString text, bool gold)
{
    if (gold)
        return text;
    // Code by code in rising order, as the codes were removed from the start.
    for (int n = goldIlkKod; n <= sonKod; ++n)
        text.remove(u'/' + QString::number(n));
    return text;
}

QString htmlKacis(QStringView text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += u"&amp;"; break;
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        case u'"': out += u"&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

QString ifadeResmi(int n, const QString& host)
{
    return QStringLiteral("<img src=\"") + Module1::hostRoot(host) + QStringLiteral("/zicons/") +
           QString::number(n) + QStringLiteral(".gif\">");
}

QString ifadeleriCiz(QStringView text, const QString& host, bool sinirli)
{
    // Which of the animated codes may become pictures: the lowest distinct ones.
    std::array<bool, sonKod + 1> izinli{};
    for (int n = 1; n < hareketliIlkKod; ++n)
        izinli[size_t(n)] = true;
    std::array<bool, sonKod + 1> var{};
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const int n = kodAt(text, i)) {
            var[size_t(n)] = true;
            i += 3;
        }
    }
    int hareketli = 0;
    for (int n = hareketliIlkKod; n <= sonKod; ++n) {
        if (!var[size_t(n)])
            continue;
        if (sinirli && hareketli >= hareketliSiniri)
            break;
        izinli[size_t(n)] = true;
        ++hareketli;
    }

    QString out;
    out.reserve(text.size() + 64);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int n = kodAt(text, i);
        if (n && izinli[size_t(n)]) {
            out += ifadeResmi(n, host);
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

QString mesajayarla(QStringView text, int room, int width)
{
    // The text as units: one character each, or a whole picture tag or character
    // reference, which the breaker measures as one character and never cuts.
    // However many pictures a line holds, each is kept whole.
    static const QString imgSrc = QStringLiteral("<img src");
    std::vector<QStringView> units;
    units.reserve(size_t(text.size()));
    qsizetype sonrakiResim = text.indexOf(imgSrc);
    for (qsizetype i = 0; i < text.size();) {
        if (i == sonrakiResim) {
            const qsizetype kapanis = text.indexOf(u'>', i);
            if (kapanis < 0) {
                sonrakiResim = -1; // an unclosed tag ends the protection
            } else {
                units.push_back(text.mid(i, kapanis - i + 1));
                i = kapanis + 1;
                sonrakiResim = text.indexOf(imgSrc, i);
                continue;
            }
        }
        if (const qsizetype r = referansAt(text, i)) {
            units.push_back(text.mid(i, r));
            i += r;
            continue;
        }
        units.push_back(text.mid(i, 1));
        ++i;
    }

    QString out;
    out.reserve(text.size() + text.size() / 16 + 2);
    bool ilk = true;
    std::vector<QStringView> word;
    auto kelimeyiYaz = [&] {
        const int w = ilk ? width - room - 1 : width;
        ilk = false;
        // Cut points counted in the word as it reads after the earlier blanks went
        // in: the first piece has w units, every later one w - 1. With w = 1 a cut
        // can fall right behind the blank of the one before, so several blanks may
        // stand before one unit.
        const qsizetype n = w > 0 ? qsizetype(word.size()) / w : 0;
        qsizetype cut = 1;
        auto kes = [&](qsizetype k) {
            while (cut <= n && k + (cut - 1) == qsizetype(w) * cut) {
                out += u' ';
                ++cut;
            }
        };
        for (size_t k = 0; k < word.size(); ++k) {
            kes(qsizetype(k));
            out += word[k];
        }
        // A cut that falls on the word's end leaves a blank behind it.
        kes(qsizetype(word.size()));
        out += u' ';
        word.clear();
    };
    for (QStringView u : units) {
        if (u.size() == 1 && u[0] == u' ')
            kelimeyiYaz();
        else
            word.push_back(u);
    }
    kelimeyiYaz();
    return out;
}

QString bosluklariKirp(QStringView text)
{
    qsizetype a = 0, b = text.size();
    while (a < b && text[a] == u' ')
        ++a;
    while (b > a && text[b - 1] == u' ')
        --b;
    return text.mid(a, b - a).toString();
}

QString kalinUygula(QStringView text)
{
    if (text.endsWith(u'1'))
        return QStringLiteral("<strong>") + text.chopped(1).toString() + QStringLiteral("</strong>");
    if (text.endsWith(u'0'))
        return text.chopped(1).toString();
    return text.toString();
}

QString htmlrengi(int32_t colour)
{
    for (const Renk& r : palet)
        if (r.number == colour)
            return QString::fromUtf16(r.html);
    return QString::number(colour);
}

QString nickrengi(const QString&) { return QStringLiteral("#000000"); }

SohbetSatiri sohbetSatiriniAyir(QStringView body)
{
    const qsizetype blank = body.indexOf(u' ');
    if (blank < 0)
        throw StepFailure("chat line without a nick");
    SohbetSatiri s;
    s.nick = body.left(blank).toString();
    qsizetype from = blank + 1;
    QString* fields[] = {&s.font, &s.size, &s.colour};
    for (QString* f : fields) {
        const qsizetype sep = body.indexOf(wire::alanayraci, from);
        if (sep < 0)
            throw StepFailure("chat line without its fields");
        *f = body.mid(from, sep - from).toString();
        from = sep + 1;
    }
    s.text = body.mid(from).toString();
    return s;
}

QString bicimlimetin(const QString& font, const QString& size, int32_t colour,
                     const QString& text)
{
    auto temiz = [](QString s) {
        s.remove(wire::mesajsonu);
        s.remove(wire::alanayraci);
        return s;
    };
    return temiz(font) + wire::alanayraci + temiz(size) + wire::alanayraci +
           QString::number(colour) + wire::alanayraci + temiz(text);
}

QString yaziBoyutu(double pointSize)
{
    return QLocale().toString(float(pointSize), 'g', QLocale::FloatingPointShortest);
}

} // namespace chat

namespace Module4 {

int32_t rastgelerenk()
{
    static constexpr std::array<int32_t, 12> renkler{
        128, 32768, 32896, 8388608, 8388736, 8421376, 255, 12632256, 33023, 16711935,
        8421504, 0};
    const double r = QRandomGenerator::global()->generateDouble();
    // Halves to the even neighbour: the first and last colours come half as often.
    const int k = int(std::nearbyint(r * 11 + 1));
    return renkler[size_t(std::clamp(k, 1, 12) - 1)];
}

} // namespace Module4
