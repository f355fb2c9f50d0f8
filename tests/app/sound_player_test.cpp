// The program's audio output: with or without a device it never blocks and never
// fails.
#include "app/audio_player.h"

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
    EXPECT_LT(t.elapsed(), 3000);
}
