#include "core/framer.h"

#include "core/wire.h"

#include <cstring>

void Framer::append(QByteArrayView bytes)
{
    // Move the unread tail to the front once the taken part is the larger half, so
    // the buffer never grows by what has already been handed on and each byte is
    // moved a bounded number of times.
    if (start_ > 0 && start_ >= buffer_.size() / 2) {
        buffer_.remove(0, start_);
        scanned_ -= start_;
        start_ = 0;
    }
    const char* const data = bytes.data();
    const qsizetype size = bytes.size();
    if (size == 0) return; // an empty view may have no data at all
    if (!std::memchr(data, '\n', size_t(size))) {
        buffer_.append(data, size);
        return;
    }
    // Line feeds are rare: drop them here, so that a position in the buffer counts
    // characters of messages.
    const qsizetype old = buffer_.size();
    buffer_.resize(old + size);
    char* out = buffer_.data() + old;
    for (qsizetype i = 0; i < size; ++i)
        if (data[i] != '\n')
            *out++ = data[i];
    buffer_.truncate(out - buffer_.constData());
}

qsizetype Framer::nextEnd()
{
    const char* const base = buffer_.constData();
    const void* hit =
        std::memchr(base + scanned_, wire::mesajsonuByte, size_t(buffer_.size() - scanned_));
    if (!hit) {
        scanned_ = buffer_.size();
        return -1;
    }
    return static_cast<const char*>(hit) - base;
}

bool Framer::hasMessage()
{
    return nextEnd() >= 0;
}

std::optional<QString> Framer::takeNext()
{
    for (;;) {
        const qsizetype end = nextEnd();
        if (end < 0) {
            if (discarding_ || buffer_.size() - start_ > maxMessage) {
                // No terminator within reach: what we hold can only belong to an
                // oversized message. Drop it and skip to the next terminator.
                empty();
                discarding_ = true;
            }
            return std::nullopt;
        }
        const qsizetype length = end - start_;
        const bool drop = discarding_ || length > maxMessage;
        QString message;
        if (!drop) {
            // The one copy of the message: decoded byte by byte into its own text.
            message = QString(length, Qt::Uninitialized);
            wire::decodeInto(buffer_.constData() + start_, length,
                             reinterpret_cast<char16_t*>(message.data()));
        }
        start_ = scanned_ = end + 1;
        discarding_ = false;
        if (start_ == buffer_.size())
            empty();
        if (!drop)
            return message;
    }
}

void Framer::feed(QByteArrayView bytes, const Sink& sink)
{
    append(bytes);
    while (auto message = takeNext())
        sink(*message);
}

void Framer::empty()
{
    // Keep a modest allocation for the next data; give back what a burst took.
    if (buffer_.capacity() > 4 * maxMessage)
        buffer_ = QByteArray();
    else
        buffer_.truncate(0);
    start_ = scanned_ = 0;
}

void Framer::clear()
{
    empty();
    discarding_ = false;
}
