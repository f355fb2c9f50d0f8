#include "core/framer.h"

#include "core/wire.h"

void Framer::append(QByteArrayView bytes)
{
    // Move the unread tail to the front once the taken part is the larger half, so
    // the buffer never grows by what has already been handed on and each character
    // is moved a bounded number of times.
    if (start_ > 0 && start_ >= buffer_.size() / 2) {
        buffer_.remove(0, start_);
        scanned_ -= start_;
        start_ = 0;
    }
    // Decode and drop line feeds in one pass, straight into the buffer.
    const qsizetype old = buffer_.size();
    buffer_.resize(old + bytes.size());
    char16_t* out = reinterpret_cast<char16_t*>(buffer_.data()) + old;
    char16_t* const begin = out;
    const auto& table = wire::decodeTable();
    for (char b : bytes) {
        if (b != '\n')
            *out++ = table[static_cast<unsigned char>(b)];
    }
    buffer_.truncate(old + (out - begin));
}

std::optional<QString> Framer::takeNext()
{
    for (;;) {
        const qsizetype end = buffer_.indexOf(wire::mesajsonu, scanned_);
        if (end < 0) {
            scanned_ = buffer_.size();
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
        QString message = drop ? QString() : buffer_.mid(start_, length);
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
        buffer_ = QString();
    else
        buffer_.truncate(0);
    start_ = scanned_ = 0;
}

void Framer::clear()
{
    empty();
    discarding_ = false;
}
