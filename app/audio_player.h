#pragma once

#include "core/sounds.h"

#include <QBuffer>
#include <memory>

class QAudioSink;

// Plays the sound table's WAV bytes on the default audio output, from memory. One
// sound at a time: a new one cuts off the one playing. Where there is no audio device
// it stays silent.
class AudioPlayer final : public sounds::Player {
public:
    AudioPlayer();
    ~AudioPlayer() override;

    void play(const QByteArray& wav) override;

private:
    std::unique_ptr<QAudioSink> sink_;
    QBuffer buffer_;
    QByteArray samples_;
};
