#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

// Cuts the received byte stream into messages at each terminator 0xFA.
//
// Line feeds are dropped wherever they arrive; carriage returns stay. A message is
// taken out of the buffer before it is handed on, and the buffer is read again after
// each hand-over, so a handler that lets further data arrive in between (a modal
// prompt) does not disturb the order. An empty message (two terminators in a row) is
// handed on too.
//
// The buffer keeps the bytes as they came (less the line feeds); a message is decoded
// once, through the code page's table, straight into the text that is handed on.
//
// One message is at most `maxMessage` characters. A longer one is dropped whole and
// reading resumes after its terminator, so a stream without terminators cannot grow
// the buffer without bound.
class Framer {
public:
    static constexpr qsizetype maxMessage = 32766;
    using Sink = std::function<void(const QString&)>;

    // Appends what arrived and hands every complete message to `sink`, in order.
    void feed(QByteArrayView bytes, const Sink& sink);
    // Appends without handing anything on.
    void append(QByteArrayView bytes);
    // Takes the next complete message out of the buffer, if there is one.
    std::optional<QString> takeNext();
    // Whether a complete message is waiting.
    bool hasMessage();

    // Forgets a half-received message (on connect, close and error).
    void clear();

    qsizetype pending() const { return buffer_.size() - start_; }
    bool discarding() const { return discarding_; }

private:
    void empty();
    // The position of the next terminator at or after start_, or -1.
    qsizetype nextEnd();

    QByteArray buffer_;     // received bytes not yet taken; valid from start_ on
    qsizetype start_ = 0;   // read position, compacted now and then
    qsizetype scanned_ = 0; // positions before this hold no terminator
    bool discarding_ = false; // inside an oversized message, skipping to its end
};
