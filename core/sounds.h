#pragma once

// The program's twelve sounds and the table they are played from. The WAV files are
// synthesised by our own code at start-up (uncompressed PCM, each in the format its
// number calls for) and kept in memory for the whole run, so playing never touches a
// file.

#include <QByteArray>
#include <array>
#include <cstdint>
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
    // The pause after every request, 70 ms for the program.
    virtual void wait(int milliseconds) = 0;
};

// sestablosu: entries 0 to 500; 101 to 106 and 109 to 114 hold a WAV file.
class SoundTable {
public:
    static constexpr int size = 501;

    // Loads every resource; one that cannot be made leaves its entry empty.
    void yukle();
    // The entry's bytes; empty outside 0..500 or where no sound is held.
    QByteArray entry(int64_t number) const;

    // Form1.sescal: plays the entry (nothing when it is empty or out of range), then
    // waits 70 ms in every case.
    void sescal(int64_t number, Player& player) const;

private:
    std::array<QByteArray, size> entries_;
};

} // namespace sounds
