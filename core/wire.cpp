#include "core/wire.h"

namespace wire {
namespace {

constexpr const std::array<char16_t, 256>& kDecode = decodeTable;

// The byte of a character, or -1 when the code page has none.
int encodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c < 0x100)) {
        // Latin-1 positions that 1254 gives to Turkish letters are not in it.
        return kDecode[c] == c ? int(c) : -1;
    }
    for (int i = 0x80; i < 0xA0; ++i)
        if (kDecode[i] == c)
            return i;
    for (int i : {0xD0, 0xDD, 0xDE, 0xF0, 0xFD, 0xFE})
        if (kDecode[i] == c)
            return i;
    return -1;
}

QByteArray encodeWithout(QStringView text, int skippedByte)
{
    QByteArray out;
    out.reserve(text.size() + 1);
    for (QChar ch : text) {
        const int b = encodeChar(ch.unicode());
        if (b < 0)
            out.append('?');
        else if (b != skippedByte)
            out.append(char(b));
    }
    return out;
}

} // namespace

QString decode(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    for (char b : bytes)
        *d++ = kDecode[static_cast<unsigned char>(b)];
    return out;
}

QByteArray encode(QStringView text) { return encodeWithout(text, -1); }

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
    QByteArray bytes = encodeWithout(text, static_cast<unsigned char>(mesajsonuByte));
    bytes.append(mesajsonuByte);
    return bytes;
}

} // namespace wire
