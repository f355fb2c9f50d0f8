#pragma once

// What the client sent to a plain socket peer, read up to a marker message that the
// test has the client send last. The read ends at the marker, never on a pause, so no
// answer depends on how soon the bytes come in.

#include "core/wire.h"
#include "support/spin_until.h"

#include <QByteArray>
#include <QTcpSocket>

// The bytes before the marker's frame, terminators included; what has come in when
// the marker does not come within the wait limit.
inline QByteArray bytesBeforeMark(QTcpSocket& peer, QStringView mark = u"MARK")
{
    const QByteArray marker = wire::frame(mark);
    QByteArray bytes = peer.readAll();
    const auto markedEnd = [&] {
        return bytes.endsWith(marker) &&
               (bytes.size() == marker.size() ||
                bytes[bytes.size() - marker.size() - 1] == wire::mesajsonuByte);
    };
    while (!markedEnd()) {
        if (!peer.waitForReadyRead(waitLimitMs)) return bytes;
        bytes += peer.readAll();
    }
    bytes.chop(marker.size());
    return bytes;
}
