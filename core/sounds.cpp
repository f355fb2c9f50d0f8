#include "core/sounds.h"

#include "core/step_failure.h"

#include <QtEndian>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>

namespace sounds {
namespace {

constexpr double pi = 3.14159265358979323846;

// A voice gives the sample of channel `ch` at time t (seconds), in -1..1.
using Voice = std::function<double(double t, int ch)>;

// A small deterministic noise source, so that every start makes the same bytes.
class Noise {
public:
    double next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return double(state_ >> 8) / double(1u << 24) * 2.0 - 1.0;
    }

private:
    uint32_t state_ = 0x2545F491u;
};

double tone(double hz, double t) { return std::sin(2.0 * pi * hz * t); }

void putLe16(QByteArray& out, int v)
{
    char b[2];
    qToLittleEndian<qint16>(qint16(v), b);
    out.append(b, 2);
}
void putLe32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian<quint32>(v, b);
    out.append(b, 4);
}

QByteArray render(const Resource& r, const Voice& voice)
{
    const int frames = int(std::lround(r.seconds * r.sampleRate));
    const int bytesPerSample = r.bits / 8;
    const quint32 dataSize = quint32(frames * r.channels * bytesPerSample);
    QByteArray out;
    out.reserve(int(44 + dataSize));
    out.append("RIFF", 4);
    putLe32(out, 36 + dataSize);
    out.append("WAVEfmt ", 8);
    putLe32(out, 16);
    putLe16(out, 1); // PCM
    putLe16(out, r.channels);
    putLe32(out, quint32(r.sampleRate));
    putLe32(out, quint32(r.sampleRate * r.channels * bytesPerSample));
    putLe16(out, r.channels * bytesPerSample);
    putLe16(out, r.bits);
    out.append("data", 4);
    putLe32(out, dataSize);
    // A short fade at both ends keeps the speaker from clicking.
    const double fade = std::min(0.004, r.seconds / 4);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / r.sampleRate;
        const double edge = std::min({1.0, t / fade, (r.seconds - t) / fade});
        for (int ch = 0; ch < r.channels; ++ch) {
            const double v = std::clamp(voice(t, ch) * std::max(edge, 0.0), -1.0, 1.0);
            if (r.bits == 8)
                out.append(char(uint8_t(std::lround(128 + v * 127))));
            else
                putLe16(out, int(std::lround(v * 32767)));
        }
    }
    return out;
}

// The voices, by the number whose bytes are the original of each pair.
Voice voiceOf(int number)
{
    switch (number) {
    case 101: { // a card slapped onto the trick: a breathy swish and a soft thump
        auto noise = std::make_shared<Noise>();
        return [noise](double t, int) {
            return 0.55 * noise->next() * std::exp(-t * 28) + 0.5 * tone(170, t) * std::exp(-t * 45);
        };
    }
    case 102: // the turn passes: a short wooden tock
        return [](double t, int) {
            return (0.6 * tone(1180, t) + 0.35 * tone(690, t)) * std::exp(-t * 55);
        };
    case 103: // a slow chime of four bell notes (loaded, never played)
        return [](double t, int) {
            static constexpr double notes[4] = {523.25, 659.25, 783.99, 1046.5};
            const int n = std::min(3, int(t / 0.55));
            const double u = t - n * 0.55;
            const double f = notes[n];
            return (0.5 * tone(f, u) + 0.2 * tone(f * 2.76, u) + 0.1 * tone(f * 5.4, u)) *
                   std::exp(-u * 3.2);
        };
    case 104: { // dice rattling, then a bright rising two-note call
        auto noise = std::make_shared<Noise>();
        return [noise](double t, int) {
            if (t < 0.6) {
                const double phase = std::fmod(t * (18 - t * 14), 1.0);
                return 0.7 * noise->next() * std::exp(-phase * 40) * (1 - t);
            }
            const double u = t - 0.6;
            const double f = u < 0.2 ? 784.0 : 1175.0;
            const double v = u < 0.2 ? u : u - 0.2;
            return 0.6 * tone(f, v) * std::exp(-v * 7);
        };
    }
    case 105: // a private message: a clear ding
        return [](double t, int) {
            return (0.55 * tone(1568, t) + 0.25 * tone(3136, t)) * std::exp(-t * 22);
        };
    case 106: // the own tile moves: a tiny click
        return [](double t, int) { return 0.7 * tone(2200, t) * std::exp(-t * 140); };
    case 109: // a nudge: a buzzing rattle that swings between the two speakers
        return [](double t, int ch) {
            const double buzz = std::tanh(3 * tone(95, t)) * 0.6 + 0.15 * tone(190, t);
            const double swing = 0.5 + 0.5 * tone(6, t) * (ch == 0 ? 1 : -1);
            return buzz * swing * (1 - 0.4 * t);
        };
    default:
        return {};
    }
}

} // namespace

const std::array<Resource, 12>& resources()
{
    static const std::array<Resource, 12> table{{
        {101, 1, 22050, 8, 0.155, 0},
        {102, 1, 22050, 16, 0.094, 0},
        {103, 1, 11025, 8, 2.275, 0},
        {104, 1, 11025, 8, 1.054, 0},
        {105, 1, 22050, 16, 0.124, 0},
        {106, 1, 22050, 16, 0.037, 0},
        {109, 2, 44100, 16, 0.975, 0},
        {110, 1, 22050, 16, 0.037, 106},
        {111, 1, 22050, 16, 0.094, 102},
        {112, 1, 11025, 8, 2.275, 103},
        {113, 1, 11025, 8, 1.054, 104},
        {114, 1, 22050, 16, 0.124, 105},
    }};
    return table;
}

QByteArray synthesise(int number)
{
    for (const Resource& r : resources()) {
        if (r.number != number)
            continue;
        const int original = r.sameAs ? r.sameAs : r.number;
        return render(r, voiceOf(original));
    }
    return {};
}

std::optional<WavInfo> readWav(const QByteArray& wav)
{
    const auto le16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
    const auto le32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavInfo info;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= wav.size()) {
        const QByteArray id = wav.mid(at, 4);
        const quint32 size = le32(at + 4);
        const qsizetype body = at + 8;
        if (size > quint32(wav.size() - body))
            return std::nullopt;
        if (id == "fmt ") {
            if (size < 16 || le16(body) != 1)
                return std::nullopt;
            info.channels = le16(body + 2);
            info.sampleRate = int(le32(body + 4));
            info.bits = le16(body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return std::nullopt;
            info.dataOffset = body;
            info.dataSize = size;
            return info;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

void SoundTable::yukle()
{
    // The same bytes every time: synthesised once per process, so a lobby built again
    // (the tests build one per case) takes them as they are. QByteArray shares them.
    static const std::array<QByteArray, size> made = [] {
        std::array<QByteArray, size> m;
        for (const Resource& r : resources())
            m[size_t(r.number)] = synthesise(r.number);
        return m;
    }();
    entries_ = made;
}

QByteArray SoundTable::entry(int64_t number) const
{
    if (number < 0 || number >= size)
        return {};
    return entries_[size_t(number)];
}

void SoundTable::sescal(int64_t number, SoundQueue& queue) const
{
    queue.add(entry(number));
}

SoundQueue::SoundQueue(std::function<void(const QByteArray&)> play)
    : play_(std::move(play)), clock_([] {
          return int64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count());
      })
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

void SoundQueue::add(const QByteArray& wav)
{
    if (wav.isEmpty())
        return;
    const int64_t now = clock_();
    if (waiting_.empty() && (!lastStart_ || now - *lastStart_ >= spacing)) {
        start(wav, now);
        return;
    }
    if (waiting() >= limit)
        waiting_.pop_front();
    waiting_.push_back(wav);
    arm(now);
}

void SoundQueue::tick()
{
    if (waiting_.empty())
        return;
    const int64_t now = clock_();
    // A tick may come early (or be called by hand): the sound keeps its turn.
    if (!lastStart_ || now - *lastStart_ >= spacing) {
        const QByteArray wav = std::move(waiting_.front());
        waiting_.pop_front();
        start(wav, now);
    }
    arm(now);
}

void SoundQueue::clear()
{
    waiting_.clear();
    timer_.stop();
}

std::optional<int64_t> SoundQueue::nextStart() const
{
    if (waiting_.empty())
        return std::nullopt;
    return lastStart_ ? *lastStart_ + spacing : 0;
}

void SoundQueue::start(const QByteArray& wav, int64_t now)
{
    lastStart_ = now;
    // The timer's tick plays too: nothing may leave it.
    guarded([&] { play_(wav); });
}

void SoundQueue::arm(int64_t now)
{
    if (waiting_.empty()) {
        timer_.stop();
        return;
    }
    timer_.start(int(std::clamp<int64_t>(*nextStart() - now, 0, spacing)));
}

std::function<void(int64_t)>& calici()
{
    static std::function<void(int64_t)> c;
    return c;
}

} // namespace sounds
