// The framer: bytes from the hall server, in chunks of any size.
//
// Properties: the messages are the stream's pieces between terminators, line feeds
// removed and oversized ones dropped, whatever the chunking; no message holds the
// terminator or a line feed; what waits in the buffer never exceeds one message.
#include "core/framer.h"
#include "fuzz_support.h"

#include <QStringList>

namespace
{

// The first byte picks the chunking; with its high bit set every 0x00 of the rest
// stands for 1024 letters (up to a stream of three messages' size), so short inputs
// reach the message size limit.
struct Input {
    uint8_t seed = 0;
    QByteArray stream;
};

Input input(const uint8_t* data, size_t size)
{
    Input in;
    in.seed = data[0];
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == 0 && (in.seed & 0x80) && in.stream.size() < 3 * Framer::maxMessage)
            in.stream.append(1024, 'a');
        else
            in.stream.append(char(data[i]));
    }
    return in;
}

QStringList expected(const QByteArray& stream)
{
    QByteArray bytes = stream;
    bytes.replace('\n', QByteArray());
    QStringList pieces = wire::decode(bytes).split(wire::mesajsonu);
    pieces.removeLast(); // not ended yet
    QStringList out;
    for (const QString& p : pieces)
        if (p.size() <= Framer::maxMessage) out.append(p);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const Input in = input(data, size);
    const QStringList want = expected(in.stream);

    // Whole, in chunks through feed(), and in chunks through append() and takeNext().
    Framer whole, fed, pulled;
    QStringList got1, got2, got3;
    whole.feed(in.stream, [&](const QString& m) { got1.append(m); });
    FUZZ_CHECK(whole.pending() <= Framer::maxMessage);

    uint32_t state = in.seed * 2654435761u + 1;
    // Chunks of up to 64 bytes, of up to 32 KiB for a stretched stream.
    const qsizetype maxChunk = ((in.seed & 0x3F) + 1) * (in.stream.size() > 4096 ? 512 : 1);
    for (qsizetype at = 0; at < in.stream.size();) {
        state = state * 1664525u + 1013904223u;
        const qsizetype n =
            std::min<qsizetype>(1 + qsizetype(state >> 8) % maxChunk, in.stream.size() - at);
        const QByteArrayView chunk(in.stream.constData() + at, n);
        fed.feed(chunk, [&](const QString& m) { got2.append(m); });
        FUZZ_CHECK(fed.pending() <= Framer::maxMessage);
        pulled.append(chunk);
        while (auto m = pulled.takeNext())
            got3.append(*m);
        FUZZ_CHECK(pulled.pending() <= Framer::maxMessage);
        at += n;
    }

    FUZZ_CHECK(got1 == want);
    FUZZ_CHECK(got2 == want);
    FUZZ_CHECK(got3 == want);
    for (const QString& m : got1) {
        FUZZ_CHECK(!m.contains(wire::mesajsonu));
        FUZZ_CHECK(!m.contains(u'\n'));
    }
    return 0;
}
