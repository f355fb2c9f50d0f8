#include "core/wire.h"

#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wire {

const std::array<char16_t, 256>& decodeTable()
{
    static const std::array<char16_t, 256> table = [] {
        QByteArray all(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        QStringDecoder decoder("windows-1254", QStringConverter::Flag::Stateless);
        const QString text = decoder.decode(all);
        std::array<char16_t, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = i < text.size() ? text[i].unicode() : char16_t(i);
        return t;
    }();
    return table;
}

namespace {

#if defined(__SSE2__)
// The table, read for decoding many bytes at a time. In the code page most bytes stand
// for the character of their own value (all of the lower half, most of the upper half
// from 0xA0 on); of the rest, the few from 0xA0 on (the Turkish letters) lie a small
// step above their byte, which is added in the vector registers, and those from 0x80
// to 0x9F, rare in text, are looked up one by one.
struct VectorDecoder {
    static constexpr int kMaxSteps = 8;
    bool usable = true;
    int count = 0;
    __m128i stepByte[kMaxSteps];
    __m128i stepSize[kMaxSteps];

    explicit VectorDecoder(const std::array<char16_t, 256>& table)
    {
        for (int b = 0; b < 256; ++b) {
            const int delta = int(table[size_t(b)]) - b;
            if (delta == 0 || (b >= 0x80 && b < 0xA0))
                continue;
            if (b < 0x80 || delta < 0 || delta > 0xFF || count == kMaxSteps) {
                usable = false;
                return;
            }
            stepByte[count] = _mm_set1_epi8(char(b));
            stepSize[count] = _mm_set1_epi8(char(delta));
            ++count;
        }
    }

    // The steps above their own value of the characters of the bytes in `v`.
    __m128i steps(__m128i v) const
    {
        __m128i step = _mm_setzero_si128();
        for (int j = 0; j < count; ++j)
            step = _mm_or_si128(step, _mm_and_si128(_mm_cmpeq_epi8(v, stepByte[j]), stepSize[j]));
        return step;
    }

    // Bytes from 0x80 to 0x9F among `lanes` of `v`: below 0xA0 when read as signed
    // bytes, as no byte of the lower half is.
    static void rare(__m128i v, unsigned lanes, const unsigned char* in, char16_t* out,
                     const char16_t* table)
    {
        auto found = unsigned(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(char(0xA0))))) & lanes;
        for (; found; found &= found - 1) {
            const int k = std::countr_zero(found);
            out[k] = table[in[k]];
        }
    }

    // Decodes the 16 bytes at `in`.
    void block16(const unsigned char* in, char16_t* out, const char16_t* table) const
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i step = steps(v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                         _mm_add_epi16(_mm_unpacklo_epi8(v, zero), _mm_unpacklo_epi8(step, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8),
                         _mm_add_epi16(_mm_unpackhi_epi8(v, zero), _mm_unpackhi_epi8(step, zero)));
        rare(v, 0xFFFFu, in, out, table);
    }

    // Decodes the 8 bytes at `in`.
    void block8(const unsigned char* in, char16_t* out, const char16_t* table) const
    {
        const __m128i zero = _mm_setzero_si128();
        const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                         _mm_add_epi16(_mm_unpacklo_epi8(v, zero), _mm_unpacklo_epi8(steps(v), zero)));
        rare(v, 0xFFu, in, out, table);
    }
};

const VectorDecoder& vectorDecoder()
{
    static const VectorDecoder decoder(decodeTable());
    return decoder;
}
#endif

} // namespace

void decodeInto(const char* in, qsizetype n, char16_t* out)
{
    static const char16_t* const table = decodeTable().data();
    const auto* bytes = reinterpret_cast<const unsigned char*>(in);
#if defined(__SSE2__)
    static const VectorDecoder& vector = vectorDecoder();
    if (vector.usable && n >= 8) {
        // Whole blocks, the last one overlapping the one before it: it writes some
        // characters again, the same.
        if (n < 16) {
            vector.block8(bytes, out, table);
            vector.block8(bytes + n - 8, out + n - 8, table);
            return;
        }
        for (qsizetype i = 0; i + 16 < n; i += 16)
            vector.block16(bytes + i, out + i, table);
        vector.block16(bytes + n - 16, out + n - 16, table);
        return;
    }
#endif
    for (qsizetype i = 0; i < n; ++i)
        out[i] = table[bytes[i]];
}

QString decode(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    decodeInto(bytes.data(), bytes.size(), reinterpret_cast<char16_t*>(out.data()));
    return out;
}

QByteArray encode(QStringView text)
{
    // A character the code page lacks goes out as "?", as the system's own conversion
    // writes it (the converter would write the control byte 0x1A); a character outside
    // the basic plane is one such character.
    static const QSet<char16_t> known = [] {
        QSet<char16_t> set;
        for (char16_t c : decodeTable())
            set.insert(c);
        return set;
    }();
    QString mapped;
    mapped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            mapped.append(u'?');
            ++i;
        } else {
            mapped.append(known.contains(c.unicode()) ? c : QChar(u'?'));
        }
    }
    QStringEncoder encoder("windows-1254", QStringConverter::Flag::Stateless);
    return encoder.encode(mapped);
}

QString withoutTerminator(QStringView text)
{
    QString out = text.toString();
    out.remove(mesajsonu);
    return out;
}

QByteArray frame(QStringView text)
{
    // The terminator byte is left out after encoding, so nothing in the text can end
    // the message early whatever character it came from.
    QByteArray bytes = encode(text);
    bytes.removeIf([](char b) { return b == mesajsonuByte; });
    bytes.append(mesajsonuByte);
    return bytes;
}

} // namespace wire
