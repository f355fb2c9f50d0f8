// The program's audio output: with or without a device it never blocks and never
// fails.
#include "app/audio_player.h"
#include "support/spin_until.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

TEST(AudioPlayer, PlaysFromMemoryOrStaysSilentWithoutHoldingTheCaller)
{
    AudioPlayer player;
    QElapsedTimer t;
    t.start();
    player.play(sounds::synthesise(105));
    player.play(sounds::synthesise(109)); // cuts off the first
    player.play(QByteArray("not a wave"));
    player.play({});
    // A player that waited on the audio server or the device would fail here rather
    // than at the test's time-out. The bound is the suite's wait limit, not a speed:
    // a sanitizer build on a busy machine takes a good part of a second for this.
    EXPECT_LT(t.elapsed(), waitLimitMs);
}
