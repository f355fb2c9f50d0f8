#pragma once

// The program's twelve sounds and the table they are played from. The WAV files are
// synthesised by our own code at start-up (uncompressed PCM, each in the format its
// number calls for) and kept in memory for the whole run, so playing never touches a
// file.

#include <QByteArray>
#include <QTimer>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

namespace sounds {

// One sound resource: its number and the format of its WAV file.
struct Resource {
    int number;
    int channels;
    int sampleRate;
    int bits;
    double seconds;
    int sameAs; // the number whose bytes this one repeats, or 0
};

// The twelve resources in loading order: 101 to 106, then 109 to 114.
const std::array<Resource, 12>& resources();

// The complete WAV file of resource `number`; empty for a number that has none.
QByteArray synthesise(int number);

// What a RIFF/WAVE header says, and where its sample data lies.
struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    qsizetype dataOffset = 0;
    qsizetype dataSize = 0;
};
// Reads a PCM WAV file's "fmt " and "data" chunks; nullopt when the bytes are not one.
std::optional<WavInfo> readWav(const QByteArray& wav);

// Where the table's bytes go to be heard. The program's player plays them on the
// audio device; tests record them. `play` must not block; a sound started while
// another plays replaces it.
class Player {
public:
    virtual ~Player() = default;
    virtual void play(const QByteArray& wav) = 0;
};

// The sounds asked for, played in turn, each started `spacing` ms after the one before:
// a burst (a finished hand, a tile each) is heard one by one as the player has always
// spaced it, but by a timer, so the window goes on working meanwhile. The queue holds
// nothing but WAV bytes: a sound asked for by a window that has gone since only plays.
class SoundQueue {
public:
    static constexpr int spacing = 70;
    // At most this many sounds wait: more than a hand's worth of tiles and a few other
    // sounds besides, about two seconds of clicks. Past it the oldest waiting sound is
    // dropped, so what is heard stays close to what happens now.
    static constexpr qsizetype limit = 32;

    // Milliseconds on a clock that never goes back.
    using Clock = std::function<int64_t()>;

    explicit SoundQueue(std::function<void(const QByteArray&)> play);

    // Plays the sound now when nothing waits and the last one started `spacing` ms
    // ago or more; otherwise it waits its turn. Empty bytes are nothing to play.
    void add(const QByteArray& wav);
    // The timer's tick: plays the first waiting sound once its time has come.
    void tick();
    // Forgets every waiting sound (the one playing plays on).
    void clear();

    qsizetype waiting() const { return qsizetype(waiting_.size()); }
    // When the first waiting sound will play, on the clock; nullopt when none waits.
    std::optional<int64_t> nextStart() const;
    // Tests put their own clock in and call tick themselves. Times read on the old
    // clock mean nothing on the new one: the next sound plays at once.
    void setClock(Clock clock)
    {
        clock_ = std::move(clock);
        lastStart_.reset();
    }

private:
    void start(const QByteArray& wav, int64_t now);
    void arm(int64_t now);

    std::function<void(const QByteArray&)> play_;
    Clock clock_;
    std::deque<QByteArray> waiting_;
    std::optional<int64_t> lastStart_;
    QTimer timer_;
};

// sestablosu: entries 0 to 500; 101 to 106 and 109 to 114 hold a WAV file.
class SoundTable {
public:
    static constexpr int size = 501;

    // Loads every resource; one that cannot be made leaves its entry empty.
    void yukle();
    // The entry's bytes; empty outside 0..500 or where no sound is held.
    QByteArray entry(int64_t number) const;

    // Form1.sescal: the entry joins the queue (nothing when it is empty or out of
    // range), which keeps 70 ms between the starts of two sounds.
    void sescal(int64_t number, SoundQueue& queue) const;

private:
    std::array<QByteArray, size> entries_;
};

// Form1.sescal as the windows of every subsystem ask for a sound: the lobby window
// installs its own player; while there is none, nothing plays.
std::function<void(int64_t number)>& calici();
inline void sescal(int64_t number)
{
    if (const auto& c = calici()) c(number);
}

} // namespace sounds
