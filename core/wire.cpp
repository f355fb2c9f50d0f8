#include "core/wire.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace wire {

QString decode(QByteArrayView bytes)
{
    // Single-byte code page: every chunk decodes on its own, no state carries over.
    QStringDecoder decoder("windows-1254", QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

QByteArray encode(QStringView text)
{
    QStringEncoder encoder("windows-1254", QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

QString withoutTerminator(QStringView text)
{
    QString out = text.toString();
    out.remove(mesajsonu);
    return out;
}

QByteArray frame(QStringView text)
{
    QByteArray bytes = encode(withoutTerminator(text));
    bytes.append(mesajsonuByte);
    return bytes;
}

} // namespace wire
