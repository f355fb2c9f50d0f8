#pragma once

// The rules of the nick and password changes and the friend finder: the new nick's
// checks, the decimal encoding of the web requests, the requests' addresses and the
// web host's answers. No window here.

#include <QString>
#include <QUrl>
#include <optional>

namespace hesap
{

// The new nick's checks, in order; the refusal's text, or nothing when it passes:
// 3 to 20 characters, each one of the 78 allowed (letter case counts).
std::optional<QString> nickDenetle(const QString& nick);

// charyap: each character's byte in code page 1254 in decimal, joined by "-" ("abc"
// gives "97-98-99"; a character the code page lacks counts as "?").
QString charyap(const QString& text);

// "/chgnick.php?usr=U&ps1=P&usr2=N" and "/chgpass.php?usr=U&ps1=O&ps2=N", every
// value encoded by charyap.
QUrl nickAdresi(const QString& host, const QString& nick, const QString& sifre,
                const QString& yeniNick);
QUrl sifreAdresi(const QString& host, const QString& nick, const QString& eskiSifre,
                 const QString& yeniSifre);

// The nick page's answer: blanks trimmed, lower-cased, compared whole.
enum class NickCevabi { Tamam, Kullanimda, Uyusmuyor, YenidenGir, Bilinmiyor };
NickCevabi nickCevabi(const QString& body);

// The password page's answer: line breaks removed, blanks trimmed, searched (letter
// case counts) for "Request:1", then "Request:2".
enum class SifreCevabi { Uyusmuyor, Tamam, Degistirilemiyor };
SifreCevabi sifreCevabi(const QString& body);

// The friend finder's answer line: "<nick> Oyuncusu <answer>".
QString arkadasCevabi(const QString& nick, const QString& answer);

} // namespace hesap
