#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The wire speaks Windows code page 1254: one byte a character, both ways, lossless
// for all 256 byte values. A message ends with the byte 0xFA, which is "ú" here.
namespace wire {

inline constexpr char mesajsonuByte = char(0xFA);
inline constexpr char16_t mesajsonu = u'\u00FA';
// The field separator inside styled chat text and several bodies.
inline constexpr char16_t alanayraci = u'\u00FF';

QString decode(QByteArrayView bytes);
QByteArray encode(QStringView text);

// The bytes of one outgoing message: the text without any terminator character,
// followed by the terminator.
QByteArray frame(QStringView text);

// Removes what would cut a message in two when typed by a user: the terminator.
QString withoutTerminator(QStringView text);

} // namespace wire
