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

// The character of each byte, as Qt's windows-1254 converter gives it, read once into
// a table so that framing decodes a byte with one look-up. Bytes that the code page
// leaves undefined keep their own value (U+0081 for 0x81), so nothing is lost.
const std::array<char16_t, 256>& decodeTable();

inline char16_t decodeByte(unsigned char byte) { return decodeTable()[byte]; }

QString decode(QByteArrayView bytes);
// Decodes `n` bytes into `out`, which has room for `n` characters.
void decodeInto(const char* in, qsizetype n, char16_t* out);
// Through Qt's windows-1254 converter; characters the code page lacks become its
// substitute byte.
QByteArray encode(QStringView text);

// The bytes of one outgoing message: the text without any terminator byte, followed
// by the terminator.
QByteArray frame(QStringView text);

// Removes what would cut a message in two when typed by a user: the terminator.
QString withoutTerminator(QStringView text);

} // namespace wire
