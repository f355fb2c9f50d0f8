// The program's audio output: with or without a device it never blocks beyond its
// pause and never fails.
#include "core/ui/audio_player.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

TEST(AudioPlayer, PlaysFromMemoryOrStaysSilentAndPausesAsAsked)
{
    AudioPlayer player;
    QElapsedTimer t;
    t.start();
    player.play(sounds::synthesise(105));
    player.play(sounds::synthesise(109)); // cuts off the first
    player.play(QByteArray("not a wave"));
    player.play({});
    player.wait(70);
    EXPECT_GE(t.elapsed(), 70);
    EXPECT_LT(t.elapsed(), 3000);
}
