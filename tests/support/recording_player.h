#pragma once

// A sound output for tests: it records what the lobby plays, and puts the lobby's sound
// queue on a clock of the test's own, which moves only when the test lets the waiting
// sounds play. So a test sees every sound and the spacing between them without waiting.

#include "app/lobby_window.h"
#include "core/sounds.h"

#include <QList>
#include <algorithm>
#include <cstdint>
#include <memory>

class RecordingPlayer : public sounds::Player
{
public:
    // A new recorder on the lobby's sounds (the lobby owns it).
    static RecordingPlayer* install(Form1& lobby)
    {
        auto player = std::make_unique<RecordingPlayer>(lobby.sesKuyrugu);
        RecordingPlayer* r = player.get();
        lobby.sesKuyrugu.clear();
        lobby.sesKuyrugu.setClock([now = r->now_] { return *now; });
        lobby.setSoundPlayer(std::move(player));
        return r;
    }

    explicit RecordingPlayer(sounds::SoundQueue& queue) : queue_(queue) {}

    void play(const QByteArray& wav) override
    {
        played_ << wav;
        startTimes_ << *now_;
    }

    // What has played so far, without letting anything that waits play.
    const QList<QByteArray>& played() const { return played_; }
    // When each of them started, in milliseconds on the test clock.
    const QList<int64_t>& startTimes() const { return startTimes_; }
    int64_t now() const { return *now_; }

    // Lets every waiting sound play, each when its turn comes on the test clock.
    void playWaiting()
    {
        while (const auto next = queue_.nextStart()) {
            *now_ = std::max(*now_, *next);
            queue_.tick();
        }
    }
    // Everything heard once the waiting sounds have played.
    const QList<QByteArray>& heard()
    {
        playWaiting();
        return played_;
    }
    // The waiting sounds play, everything heard is forgotten, and a quiet spell
    // follows: the next sound asked for plays at once.
    void clear()
    {
        playWaiting();
        played_.clear();
        startTimes_.clear();
        *now_ += sounds::SoundQueue::spacing;
    }

private:
    sounds::SoundQueue& queue_;
    std::shared_ptr<int64_t> now_ = std::make_shared<int64_t>(0);
    QList<QByteArray> played_;
    QList<int64_t> startTimes_;
};
