#include "chat/chat_log.h"

#include "core/wire.h"

#include <QDir>
#include <QSaveFile>

namespace Module1 {
namespace {

QString onaltilik(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size() * 3);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i)
            out += u'-';
        out += QString::number(uchar(bytes[i]), 16).toUpper();
    }
    return out;
}

} // namespace

QString kayitdamgasi(QStringView text)
{
    const QString h1 = onaltilik(wire::encode(text));
    const QString h2 = onaltilik(h1.toLatin1());
    return QStringLiteral("<!--") + h1 + u'-' + h2 + QStringLiteral("-->");
}

} // namespace Module1

namespace sohbetkaydi {
namespace {

// Pieces minus one when split at `what`: -1 for an empty text.
qsizetype parcaEksiBir(QStringView text, QStringView what)
{
    return text.isEmpty() ? -1 : text.count(what);
}

QString sayilar(QStringView content, qsizetype length)
{
    const QString lower = content.toString().toLower();
    return QString::number(parcaEksiBir(lower, u"<br>")) + u' ' +
           QString::number(parcaEksiBir(content, u" ")) + u' ' + QString::number(length);
}

QString dosyaAdinaUygun(QString text)
{
    for (QChar& c : text) {
        const bool uygun = c.isLetterOrNumber() || c == u' ' || c == u'.' || c == u'-' ||
                           c == u'_' || c == u'(' || c == u')';
        if (!uygun)
            c = u'.';
    }
    return text;
}

} // namespace

QString sayilar(QStringView content) { return sayilar(content, content.size()); }

QByteArray dosyaIcerigi(QStringView content)
{
    // The length is that of the content as written, one byte a character: the check
    // takes it from the file's size, so a character that the code page writes as
    // one substitute byte (one outside its plane among them) still counts once.
    const QByteArray bytes = wire::encode(content);
    return wire::encode(Module1::kayitdamgasi(sayilar(content, bytes.size()))) + "\r\n" +
           bytes + "\r\n";
}

TarihSaat tarihSaat(const QDateTime& when, const QLocale& locale)
{
    // The long time format without its time zone: the system this follows writes
    // none.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(QChar(u't'));
    timeFormat = timeFormat.trimmed();
    TarihSaat ts{locale.toString(when.date(), QLocale::ShortFormat),
                 locale.toString(when.time(), timeFormat)};
    for (QString* s : {&ts.tarih, &ts.saat})
        for (QChar& c : *s)
            if (QStringView(u":/\\<>\"?*|").contains(c))
                c = u'.';
    return ts;
}

QString dosyaAdi(const QString& salonnumarasi, const QString& label, const TarihSaat& ts)
{
    return dosyaAdinaUygun(QStringLiteral("salon") + salonnumarasi + label + ts.tarih +
                           QStringLiteral("  ") + ts.saat) +
           QStringLiteral(".html");
}

QString kaydet(const QString& folder, const QString& name, QStringView content)
{
    if (folder.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == u"." ||
        name == u"..")
        return {};
    const QDir dir(folder);
    if (!dir.exists())
        return {};
    const QString path = dir.filePath(name);
    // Written beside and renamed over the old file when complete: the log exists only
    // once it is whole and closed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    const QByteArray bytes = dosyaIcerigi(content);
    if (file.write(bytes) != bytes.size() || !file.commit())
        return {};
    return path;
}

bool orjinalMi(const QByteArray& fileBytes)
{
    // The lines joined without their ends: breaks inside the content are neither
    // "<br>" nor blanks, and the byte count below still holds them.
    QString joined = wire::decode(fileBytes);
    joined.remove(u'\r');
    joined.remove(u'\n');
    const qsizetype p = joined.indexOf(QStringLiteral("-->")) + 1; // 1-based, 0 if none
    const qsizetype stampLength = qMin(p + 2, joined.size());
    const QStringView stored = QStringView(joined).left(stampLength);
    const QStringView content = QStringView(joined).mid(stampLength);
    const qsizetype length = fileBytes.size() - stampLength - 4;
    return stored == Module1::kayitdamgasi(sayilar(content, length));
}

} // namespace sohbetkaydi
