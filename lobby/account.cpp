// The nick change, password change and friend finder rules.
#include "lobby/account.h"

#include "core/web_address.h"
#include "core/wire.h"

#include <QStringList>

namespace hesap
{

namespace
{

// nickDenetle tests each character against this text, so the Turkish letters it lacks (ı, ş, ğ, ç
// and their capitals) and the blank are refused.
const QString izinliler = QStringLiteral("abcdefghijklmnoöpqrstuüvwxyz_ABCDEFGHIJKLMNOÖPQRSTUÜVWXYZ"
                                         "1234567890-.*(){}$!^=");

// Blanks only, as the pages' answers are read.
QString bosluklariKirp(const QString& text)
{
    // Only U+0020 is trimmed, not tabs or line breaks; an all-blank text gives an empty one.
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.mid(from, to - from);
}

} // namespace

std::optional<QString> nickDenetle(const QString& nick)
{
    // Sizes count UTF-16 units, and the checks run in order: "ab" is refused as too short before
    // its characters are looked at, and "a b c" names the first blank.
    if (nick.size() <= 2) return QStringLiteral("Nick 3 karakterden az olamaz");
    if (nick.size() > 20) return QStringLiteral("Nick 20 karakterden fazla olamaz");
    for (const QChar c : nick)
        if (!izinliler.contains(c))
            return QString(c) + QStringLiteral(" karakterini kullanamazsınız");
    return std::nullopt;
}

QString charyap(const QString& text)
{
    QStringList codes;
    // The uchar cast keeps bytes above 127 positive, so a byte 0xFC is written 252, not -4; an
    // empty text gives an empty result.
    for (const char byte : wire::encode(text))
        codes << QString::number(uint(uchar(byte)));
    return codes.join(u'-');
}

QUrl nickAdresi(const QString& host, const QString& nick, const QString& sifre,
                const QString& yeniNick)
{
    return Module1::webAdresiKodlu(
        host, QStringLiteral("/chgnick.php"),
        Module1::kodluSorgu({{QStringLiteral("usr"), charyap(nick)},
                             {QStringLiteral("ps1"), charyap(sifre)},
                             {QStringLiteral("usr2"), charyap(yeniNick)}}));
}

QUrl sifreAdresi(const QString& host, const QString& nick, const QString& eskiSifre,
                 const QString& yeniSifre)
{
    return Module1::webAdresiKodlu(
        host, QStringLiteral("/chgpass.php"),
        Module1::kodluSorgu({{QStringLiteral("usr"), charyap(nick)},
                             {QStringLiteral("ps1"), charyap(eskiSifre)},
                             {QStringLiteral("ps2"), charyap(yeniSifre)}}));
}

NickCevabi nickCevabi(const QString& body)
{
    // Compared whole after trimming: " Request:2 " gives Tamam, but "request:20" gives Bilinmiyor.
    const QString a = bosluklariKirp(body).toLower();
    if (a == u"request:2") return NickCevabi::Tamam;
    if (a == u"request:3") return NickCevabi::Kullanimda;
    if (a == u"request:1") return NickCevabi::Uyusmuyor;
    if (a == u"request:4") return NickCevabi::YenidenGir;
    return NickCevabi::Bilinmiyor;
}

SifreCevabi sifreCevabi(const QString& body)
{
    QString a = body;
    a.remove(u'\n');
    a.remove(u'\r');
    a = bosluklariKirp(a);
    // Substring tests in this order: a body holding both, or "Request:12", counts as Uyusmuyor;
    // line breaks are removed first, so "Request:\r\n1" also matches.
    if (a.contains(QLatin1String("Request:1"))) return SifreCevabi::Uyusmuyor;
    if (a.contains(QLatin1String("Request:2"))) return SifreCevabi::Tamam;
    return SifreCevabi::Degistirilemiyor;
}

QString arkadasCevabi(const QString& nick, const QString& answer)
{
    // The answer is appended as it is, without trimming.
    return nick + QStringLiteral(" Oyuncusu ") + answer;
}

} // namespace hesap
