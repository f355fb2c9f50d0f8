#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>

// The wire speaks Windows code page 1254: one byte a character, both ways, lossless
// for all 256 byte values. A message ends with the byte 0xFA, which is "ú" here.
namespace wire {

inline constexpr char mesajsonuByte = char(0xFA);
inline constexpr char16_t mesajsonu = u'\u00FA';
// The field separator inside styled chat text and several bodies.
inline constexpr char16_t alanayraci = u'\u00FF';

namespace detail {
// Code page 1254 differs from Latin-1 in 0x80..0x9F and in six Turkish letters.
constexpr std::array<char16_t, 256> makeDecodeTable()
{
    std::array<char16_t, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[i] = char16_t(i);
    constexpr char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178};
    for (int i = 0; i < 32; ++i)
        t[0x80 + i] = high[i];
    t[0xD0] = 0x011E; // Ğ
    t[0xDD] = 0x0130; // İ
    t[0xDE] = 0x015E; // Ş
    t[0xF0] = 0x011F; // ğ
    t[0xFD] = 0x0131; // ı
    t[0xFE] = 0x015F; // ş
    return t;
}
} // namespace detail

// The character of each byte. Bytes that the code page leaves undefined keep their
// own value (U+0081 for 0x81), as the system's converter does, so nothing is lost.
inline constexpr std::array<char16_t, 256> decodeTable = detail::makeDecodeTable();

inline char16_t decodeByte(unsigned char byte) { return decodeTable[byte]; }

QString decode(QByteArrayView bytes);
// Characters the code page lacks become "?".
QByteArray encode(QStringView text);

// The bytes of one outgoing message: the text without any terminator byte, followed
// by the terminator.
QByteArray frame(QStringView text);

// Removes what would cut a message in two when typed by a user: the terminator.
QString withoutTerminator(QStringView text);

} // namespace wire
