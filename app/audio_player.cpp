/*
 * Plays one in-memory WAV at a time: its sample bytes go into samples_, buffer_ reads them, and a
 * new QAudioSink streams buffer_ to the default output.
 */
#include "app/audio_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

AudioPlayer::AudioPlayer() = default;

AudioPlayer::~AudioPlayer()
{
    // Members are destroyed after this body, sink_ last, so it is stopped here while buffer_ still
    // exists.
    if (sink_)
        sink_->stop();
}

void AudioPlayer::play(const QByteArray& wav)
{
    const auto info = sounds::readWav(wav);
    // Other bit depths get no sample format below, so they stay silent.
    if (!info || (info->bits != 8 && info->bits != 16))
        return;
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
    buffer_.close();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(info->sampleRate);
    format.setChannelCount(info->channels);
    format.setSampleFormat(info->bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    samples_ = wav.mid(info->dataOffset, info->dataSize);
    buffer_.setData(samples_);
    buffer_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->start(&buffer_);
}
