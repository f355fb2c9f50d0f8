// The twelve sounds: their WAV files, the table they are loaded into, and playing.
#include "core/sounds.h"
#include "startup_fixture.h"

#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>
#include <cmath>

namespace {

// One row per sound number: the channel count, sample rate and bit depth its WAV header must
// declare, and the playing time in seconds its data must come to, give or take one frame.
struct Expected {
    int number, channels, rate, bits;
    double seconds;
};

// Twelve rows cover 101 to 106 and 109 to 114, with no row for 107 or 108. Rows with equal values
// are the pairs the next test requires to be byte-identical: 103 and 112, for example, are both
// mono, 11025 Hz, 8-bit and 2.275 s.
const Expected expected[] = {
    {101, 1, 22050, 8, 0.155},  {102, 1, 22050, 16, 0.094}, {103, 1, 11025, 8, 2.275},
    {104, 1, 11025, 8, 1.054},  {105, 1, 22050, 16, 0.124}, {106, 1, 22050, 16, 0.037},
    {109, 2, 44100, 16, 0.975}, {110, 1, 22050, 16, 0.037}, {111, 1, 22050, 16, 0.094},
    {112, 1, 11025, 8, 2.275},  {113, 1, 11025, 8, 1.054},  {114, 1, 22050, 16, 0.124},
};

} // namespace

TEST(SoundFiles, EachIsPcmWaveInItsFormatAndLength)
{
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.number);
        const QByteArray wav = sounds::synthesise(e.number);
        // 44 bytes is the size of a RIFF header, a 16-byte fmt chunk and a data chunk header (12 +
        // 24 + 8). The reads at fixed offsets below need at least that many bytes.
        ASSERT_GE(wav.size(), 44);
        EXPECT_EQ(wav.left(4), "RIFF");
        // The RIFF size field at offset 4 counts every byte after the first 8, so a 1000-byte file
        // must declare 992.
        EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 4), quint32(wav.size() - 8));
        EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
        const auto info = sounds::readWav(wav);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->channels, e.channels);
        EXPECT_EQ(info->sampleRate, e.rate);
        EXPECT_EQ(info->bits, e.bits);
        // The data chunk must run exactly to the end of the file, with nothing after it.
        EXPECT_EQ(info->dataOffset + info->dataSize, wav.size());
        // Frames are data bytes divided by bytes per frame. For 109, stereo 16-bit gives 4 bytes a
        // frame, so 0.975 s at 44100 Hz is about 43000 frames, or about 172000 bytes.
        const double frames = double(info->dataSize) / (e.channels * e.bits / 8);
        // The tolerance is one frame's duration, because a length can only be a whole number of
        // frames.
        EXPECT_NEAR(frames / e.rate, e.seconds, 1.0 / e.rate);
        // Byte rate and block alignment agree with the format.
        EXPECT_EQ(qFromLittleEndian<quint32>(wav.constData() + 28), quint32(e.rate * e.channels * e.bits / 8));
        // Block alignment at offset 32 is the bytes per frame, for example 2 for mono 16-bit or 4
        // for 109.
        EXPECT_EQ(qFromLittleEndian<quint16>(wav.constData() + 32), quint16(e.channels * e.bits / 8));
    }
}

TEST(SoundFiles, PairsShareBytesAndTheOthersDiffer)
{
    // Each pair joins one sound from 101 to 106 with one from 109 to 114. 101 and 109 have no
    // partner, so they must be unique.
    const std::pair<int, int> pairs[] = {{102, 111}, {103, 112}, {104, 113}, {105, 114}, {106, 110}};
    for (auto [a, b] : pairs)
        EXPECT_EQ(sounds::synthesise(a), sounds::synthesise(b)) << a << " and " << b;
    // The seven distinct sources go into a set. Any two with equal bytes would leave fewer than 7
    // entries.
    QSet<QByteArray> distinct;
    for (int n : {101, 102, 103, 104, 105, 106, 109})
        distinct.insert(sounds::synthesise(n));
    EXPECT_EQ(distinct.size(), 7);
    // The same bytes on every start.
    EXPECT_EQ(sounds::synthesise(101), sounds::synthesise(101));
}

TEST(SoundFiles, SamplesAreAudibleAndStartAndEndQuietly)
{
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.number);
        const QByteArray wav = sounds::synthesise(e.number);
        const auto info = sounds::readWav(wav);
        ASSERT_TRUE(info);
        // Bytes per sample. Stereo data interleaves its channels, so stepping by sample still
        // visits every value.
        const int step = e.bits / 8;
        const auto sample = [&](qsizetype i) -> double {
            const char* at = wav.constData() + info->dataOffset + i * step;
            // 8-bit WAV samples are unsigned, with 128 as silence, and 16-bit samples are signed
            // little-endian. Both are scaled to about -1 to 1, so byte 192 gives 0.5.
            return e.bits == 8 ? (uint8_t(*at) - 128) / 128.0 : qFromLittleEndian<qint16>(at) / 32768.0;
        };
        const qsizetype count = info->dataSize / step;
        double peak = 0;
        for (qsizetype i = 0; i < count; ++i)
            peak = std::max(peak, std::abs(sample(i)));
        // A peak above 0.2 of full scale rules out a silent or near-silent sound.
        EXPECT_GT(peak, 0.2);
        // The first sample must be within 0.02 of zero, which is about 655 in 16-bit or 2 steps in
        // 8-bit. The last sample is allowed a little more.
        EXPECT_LT(std::abs(sample(0)), 0.02);
        EXPECT_LT(std::abs(sample(count - 1)), 0.05);
    }
}

TEST(SoundFiles, ReadWavRefusesWhatIsNoPcmWave)
{
    EXPECT_FALSE(sounds::readWav({}));
    EXPECT_FALSE(sounds::readWav("RIFF\x04\0\0\0WAVE"));
    // Sound 105 is mono 16-bit at 0.124 s, about 5468 data bytes, so cutting the file at 60 bytes
    // leaves the data chunk far short of its declared size.
    QByteArray wav = sounds::synthesise(105);
    QByteArray truncated = wav.left(60); // the data chunk claims more than there is
    EXPECT_FALSE(sounds::readWav(truncated));
    QByteArray compressed = wav;
    // Offset 20 holds the fmt chunk's format tag, where 1 means PCM.
    compressed[20] = 2; // not PCM
    EXPECT_FALSE(sounds::readWav(compressed));
    // 107 has no sound, so synthesise gives an empty array for it.
    EXPECT_FALSE(sounds::synthesise(107).size());
}

TEST(SoundTable, HoldsTheTwelveSoundsAndNothingElse)
{
    sounds::SoundTable table;
    table.yukle();
    // The range covers negative numbers, zero, the 107 to 108 gap and numbers up to 502. Only the
    // twelve listed numbers may give bytes.
    for (int n = -2; n <= 502; ++n) {
        const bool held = (n >= 101 && n <= 106) || (n >= 109 && n <= 114);
        EXPECT_EQ(!table.entry(n).isEmpty(), held) << n;
    }
    // The table's entry holds the same bytes synthesise gives.
    EXPECT_EQ(table.entry(109), sounds::synthesise(109));
    // 2^40 is beyond the int range, and entry must still give an empty array for it.
    EXPECT_TRUE(table.entry(int64_t(1) << 40).isEmpty());
}

// A queue on a clock that the test moves, recording what plays and when.
struct QueueOnAClock {
    // The test's clock in milliseconds. Only the test or playWaiting moves it.
    int64_t now = 0;
    // Holds the bytes of each sound as it plays. The entry at the same index in at holds the clock
    // value when it played.
    QList<QByteArray> played;
    QList<int64_t> at;
    // The queue's play callback records the sound together with the clock reading at that moment.
    sounds::SoundQueue queue{[this](const QByteArray& wav) {
        played << wav;
        at << now;
    }};
    QueueOnAClock()
    {
        // From here on the queue reads the test's now rather than a real clock, so every timing
        // below can be checked exactly.
        queue.setClock([this] { return now; });
    }
    void playWaiting()
    {
        // Loops while something waits. Each pass moves the clock to the next start and ticks, so a
        // burst plays at its scheduled times without real waiting.
        while (const auto next = queue.nextStart()) {
            // max keeps the clock from going back when the next start is already past, as after a
            // late tick.
            now = std::max(now, *next);
            queue.tick();
        }
    }
};

TEST(SoundTable, SescalQueuesTheEntryAndNothingForAnEmptyOne)
{
    sounds::SoundTable table;
    table.yukle();
    QueueOnAClock q;
    // 104 plays inside this call at clock 0, and 105 then waits for its turn.
    table.sescal(104, q.queue);
    table.sescal(105, q.queue); // the second replaces the first: the player's concern
    // None of these numbers has an entry, so each call queues nothing and only 105 waits.
    for (int64_t silent : {107, 108, 0, 500, 501, -1})
        table.sescal(silent, q.queue);
    EXPECT_EQ(q.played, QList<QByteArray>{table.entry(104)}); // the first at once
    EXPECT_EQ(q.queue.waiting(), 1);
    q.playWaiting();
    EXPECT_EQ(q.played, (QList<QByteArray>{table.entry(104), table.entry(105)}));
    // The second sound starts 70 ms after the first, which is the queue's spacing.
    EXPECT_EQ(q.at, (QList<int64_t>{0, 70}));
}

TEST(SoundQueue, SpacesABurst70msApartAndNeverHoldsTheCaller)
{
    QueueOnAClock q;
    for (const char* s : {"a", "b", "c", "d", "e"})
        q.queue.add(s);
    // Only the first sound of the burst plays inside add. The other four wait.
    EXPECT_EQ(q.played, QList<QByteArray>{"a"});
    // The next start is 70 ms after the last play at 0.
    EXPECT_EQ(q.queue.nextStart(), 70);
    q.now = 69; // an early tick plays nothing
    q.queue.tick();
    EXPECT_EQ(q.played.size(), 1);
    q.playWaiting();
    EXPECT_EQ(q.played, (QList<QByteArray>{"a", "b", "c", "d", "e"}));
    // playWaiting moves the clock to each start exactly, so every gap is exactly 70.
    EXPECT_EQ(q.at, (QList<int64_t>{0, 70, 140, 210, 280}));
    EXPECT_FALSE(q.queue.nextStart());

    // After a quiet spell a sound plays at once; one within 70 ms of it waits its
    // turn, and a late tick plays it when it comes.
    q.now = 1000;
    // More than 70 ms have passed since the play at 280, so f plays at once at 1000.
    q.queue.add("f");
    q.now = 1030;
    // g comes 30 ms after f, so it waits until 1070.
    q.queue.add("g");
    // An empty array is not queued, so only g waits.
    q.queue.add({}); // nothing to play
    EXPECT_EQ(q.at.last(), 1000);
    EXPECT_EQ(q.queue.waiting(), 1);
    EXPECT_EQ(q.queue.nextStart(), 1070);
    // The tick comes 30 ms late. g plays then and is stamped 1100, not 1070.
    q.now = 1100;
    q.queue.tick();
    EXPECT_EQ(q.played.last(), "g");
    EXPECT_EQ(q.at.last(), 1100);
    EXPECT_EQ(q.queue.waiting(), 0);
}

TEST(SoundQueue, KeepsAtMostItsLimitTheNewestAndForgetsThemOnClear)
{
    QueueOnAClock q;
    // A hundred adds at one clock reading: the first plays and the rest compete for limit places.
    for (int i = 0; i < 100; ++i)
        q.queue.add(QByteArray::number(i));
    EXPECT_EQ(q.played.size(), 1);
    EXPECT_EQ(q.queue.waiting(), sounds::SoundQueue::limit);
    q.playWaiting();
    ASSERT_EQ(q.played.size(), 1 + sounds::SoundQueue::limit);
    // The newest ones are kept. Adds 1 to 99 waited, so the survivors run from 100 - limit to 99,
    // which would be 80 to 99 with a limit of 20.
    EXPECT_EQ(q.played[1], QByteArray::number(100 - sounds::SoundQueue::limit));
    EXPECT_EQ(q.played.last(), "99");

    // Both are added at the time of the last play, so both wait. clear drops them, which is why
    // neither ever plays.
    q.queue.add("x");
    q.queue.add("y");
    q.queue.clear();
    EXPECT_EQ(q.queue.waiting(), 0);
    EXPECT_FALSE(q.queue.nextStart());
    q.playWaiting();
    q.queue.tick();
    EXPECT_EQ(q.played.last(), "99");
}

TEST(SoundQueue, ItsTimerPlaysWhatWaitsOnTheRealClock)
{
    QElapsedTimer t;
    QList<qint64> at;
    // With no clock set, the queue's own timer does the spacing. The callback stamps each play
    // with the milliseconds elapsed.
    sounds::SoundQueue queue([&](const QByteArray&) { at << t.elapsed(); });
    t.start();
    for (const char* s : {"a", "b", "c"})
        queue.add(s);
    EXPECT_EQ(at.size(), 1); // the caller goes on at once
    // spinUntil runs the event loop until b and c have played. The ASSERT stops the test before
    // at[2] is read if they never do.
    ASSERT_TRUE(spinUntil([&] { return at.size() == 3; }));
    // Milliseconds read on two clocks: allow for their rounding.
    EXPECT_GE(at[1] - at[0], 68);
    EXPECT_GE(at[2] - at[1], 68);
}

TEST_F(LobbyTest, SescalOfTheLobbyAndOfTheDispatcherPlayFromTheTable)
{
    lobby->sescal(101, 7); // the second value is ignored
    // The dispatcher's :740 plays sound 105 from the table, so the player hears 101 and then 105.
    Module1::mesajisle(QStringLiteral(":740 x"));
    EXPECT_EQ(player->played().size(), 1);
    EXPECT_EQ(player->heard(),
              (QList<QByteArray>{sounds::synthesise(101), sounds::synthesise(105)}));
    // The recording player sees the queue's spacing: the dispatcher's sound starts 70 ms after the
    // lobby's.
    EXPECT_EQ(player->startTimes(), (QList<int64_t>{0, 70}));
}
