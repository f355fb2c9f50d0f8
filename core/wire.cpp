#include "core/wire.h"

#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

namespace wire {

const std::array<char16_t, 256>& decodeTable()
{
    static const std::array<char16_t, 256> table = [] {
        QByteArray all(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        QStringDecoder decoder("windows-1254", QStringConverter::Flag::Stateless);
        const QString text = decoder.decode(all);
        std::array<char16_t, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = i < text.size() ? text[i].unicode() : char16_t(i);
        return t;
    }();
    return table;
}

void decodeInto(const char* in, qsizetype n, char16_t* out)
{
    // One look-up a byte: a plain loop over the table beats widening runs of ASCII
    // first, for text in which Turkish letters are common.
    const auto& table = decodeTable();
    const auto* bytes = reinterpret_cast<const unsigned char*>(in);
    for (qsizetype i = 0; i < n; ++i)
        out[i] = table[bytes[i]];
}

QString decode(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    decodeInto(bytes.data(), bytes.size(), reinterpret_cast<char16_t*>(out.data()));
    return out;
}

QByteArray encode(QStringView text)
{
    // A character the code page lacks goes out as "?", as the system's own conversion
    // writes it (the converter would write the control byte 0x1A); a character outside
    // the basic plane is one such character.
    static const QSet<char16_t> known = [] {
        QSet<char16_t> set;
        for (char16_t c : decodeTable())
            set.insert(c);
        return set;
    }();
    QString mapped;
    mapped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            mapped.append(u'?');
            ++i;
        } else {
            mapped.append(known.contains(c.unicode()) ? c : QChar(u'?'));
        }
    }
    QStringEncoder encoder("windows-1254", QStringConverter::Flag::Stateless);
    return encoder.encode(mapped);
}

QString withoutTerminator(QStringView text)
{
    QString out = text.toString();
    out.remove(mesajsonu);
    return out;
}

QByteArray frame(QStringView text)
{
    // The terminator byte is left out after encoding, so nothing in the text can end
    // the message early whatever character it came from.
    QByteArray bytes = encode(text);
    bytes.removeIf([](char b) { return b == mesajsonuByte; });
    bytes.append(mesajsonuByte);
    return bytes;
}

} // namespace wire
