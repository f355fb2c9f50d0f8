#pragma once

// Chat logs (sohbetkaydi): a pane's HTML saved on the desktop behind a stamp
// (kayitdamgasi) of its counts, and the check that tells an untouched log from an
// edited one. The stamp has no secret; it only catches careless edits.

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace Module1 {
// The stamp of a text: "<!--", the code-page codes of its characters in hex joined
// by "-", "-", the same over that hex text, and "-->".
QString kayitdamgasi(QStringView text);
} // namespace Module1

namespace sohbetkaydi {

// The counts of a content: "<br>" tags (any case), blanks, and the length, each
// count of the first two being the pieces minus one ("-1 -1 0" for nothing).
QString sayilar(QStringView content);

// The file's bytes in code page 1254: the stamp of the counts, CR LF, the content,
// CR LF.
QByteArray dosyaIcerigi(QStringView content);

// Date and time as the locale writes them (short date, long time without a time
// zone), each of : / \ < > " ? * | turned into ".".
struct TarihSaat {
    QString tarih;
    QString saat;
};
TarihSaat tarihSaat(const QDateTime& when, const QLocale& locale);

// The file name: "salon", the hall number, the window's label, the date, two blanks,
// the time and ".html". Characters that a file name must not carry become ".", so
// the name stays one name inside its folder.
QString dosyaAdi(const QString& salonnumarasi, const QString& label, const TarihSaat& ts);

// Writes the log into `folder` (created, or overwritten when it exists) and closes
// it. Returns the file's path, or an empty text when it could not be written.
QString kaydet(const QString& folder, const QString& name, QStringView content);

// The check of a log file's bytes: true for "Kayıt Orjinal", false for "Sahte Kayıt".
bool orjinalMi(const QByteArray& fileBytes);

// The labels and notices of the windows that save logs.
inline constexpr char16_t salonEtiketi[] = u" genel ";
inline constexpr char16_t salonNotu[] = u"Masaüstüne, genel mesajlaşma kaydı alındı !";
inline constexpr char16_t yonetimEtiketi[] = u" panel ";
inline constexpr char16_t yonetimNotu[] = u"Masaüstüne, yönetim mesajlaşma kaydı alındı !";
// Our own notice when the file could not be written.
inline constexpr char16_t kayitHatasi[] =
    u"Mesajlaşma kaydı masaüstüne yazılamadı ! Klasörü ve boş yeri denetleyin.";

} // namespace sohbetkaydi
