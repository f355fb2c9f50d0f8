#include "core/framer.h"

#include "core/wire.h"

void Framer::append(QByteArrayView bytes)
{
    QString text = wire::decode(bytes);
    text.remove(u'\n');
    if (start_ > 0 && start_ >= buffer_.size() / 2) {
        buffer_.remove(0, start_);
        scanned_ -= start_;
        start_ = 0;
    }
    buffer_.append(text);
}

std::optional<QString> Framer::takeNext()
{
    for (;;) {
        const qsizetype end = buffer_.indexOf(wire::mesajsonu, scanned_);
        if (end < 0) {
            scanned_ = buffer_.size();
            if (buffer_.size() - start_ > maxMessage) {
                // No terminator in sight: drop what we hold and skip to the next one.
                buffer_.clear();
                start_ = scanned_ = 0;
                discarding_ = true;
            }
            return std::nullopt;
        }
        const qsizetype length = end - start_;
        const bool drop = discarding_ || length > maxMessage;
        QString message = drop ? QString() : buffer_.mid(start_, length);
        start_ = scanned_ = end + 1;
        discarding_ = false;
        if (start_ == buffer_.size()) {
            buffer_.clear();
            start_ = scanned_ = 0;
        }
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

void Framer::clear()
{
    buffer_.clear();
    start_ = scanned_ = 0;
    discarding_ = false;
}
