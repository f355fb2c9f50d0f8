#include "core/framer.h"

#include "core/wire.h"

#include <QIODevice>
#include <algorithm>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The first terminator or line feed in [p, end), or end: both looked for in one pass,
// sixteen bytes at a time.
const char* findStop(const char* p, const char* const end)
{
#if defined(__SSE2__)
    const __m128i terminator = _mm_set1_epi8(wire::mesajsonuByte);
    const __m128i lineFeed = _mm_set1_epi8('\n');
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto hits = unsigned(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(v, terminator), _mm_cmpeq_epi8(v, lineFeed))));
        if (hits)
            return p + std::countr_zero(hits);
    }
#endif
    for (; p < end; ++p)
        if (*p == wire::mesajsonuByte || *p == '\n')
            return p;
    return end;
}

} // namespace

char* Framer::space(qsizetype n)
{
    // Move the unread tail to the front once the taken part is the larger half, so
    // the buffer never grows by what has already been handed on and each byte is
    // moved a bounded number of times.
    if (start_ > 0 && start_ >= buffer_.size() / 2) {
        buffer_.remove(0, start_);
        scanned_ -= start_;
        if (end_ >= 0)
            end_ -= start_;
        start_ = 0;
    }
    const qsizetype old = buffer_.size();
    buffer_.resize(old + n);
    return buffer_.data() + old;
}

void Framer::append(QByteArrayView bytes)
{
    if (!bytes.isEmpty())
        std::memcpy(space(bytes.size()), bytes.data(), size_t(bytes.size()));
}

qint64 Framer::readFrom(QIODevice& device, qint64 max)
{
    const qint64 n = std::min(max, device.bytesAvailable());
    if (n <= 0)
        return 0;
    const qint64 got = std::max<qint64>(device.read(space(n), n), 0);
    buffer_.truncate(buffer_.size() - n + got);
    return got;
}

void Framer::dropLineFeeds(qsizetype from)
{
    char* const data = buffer_.data();
    buffer_.truncate(std::remove(data + from, data + buffer_.size(), '\n') - data);
}

qsizetype Framer::nextEnd()
{
    if (end_ >= 0)
        return end_;
    for (;;) {
        const char* const base = buffer_.constData();
        const char* const stop = findStop(base + scanned_, base + buffer_.size());
        scanned_ = stop - base;
        if (scanned_ == buffer_.size())
            return -1;
        if (*stop == wire::mesajsonuByte)
            return end_ = scanned_;
        // Line feeds are rare: every one still in the buffer goes at once, so that a
        // position in the buffer counts characters of messages again.
        dropLineFeeds(scanned_);
    }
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
            // The one copy of the message: decoded from the buffer into its own text.
            message = QString(length, Qt::Uninitialized);
            wire::decodeInto(buffer_.constData() + start_, length,
                             reinterpret_cast<char16_t*>(message.data()));
        }
        start_ = scanned_ = end + 1;
        end_ = -1;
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

qsizetype Framer::pending() const
{
    // The part not scanned yet may still hold line feeds.
    const char* const base = buffer_.constData();
    return buffer_.size() - start_ - std::count(base + scanned_, base + buffer_.size(), '\n');
}

void Framer::empty()
{
    // Keep a modest allocation for the next data; give back what a burst took.
    if (buffer_.capacity() > 4 * maxMessage)
        buffer_ = QByteArray();
    else
        buffer_.truncate(0);
    start_ = scanned_ = 0;
    end_ = -1;
}

void Framer::clear()
{
    empty();
    discarding_ = false;
}
