#include "platform/audio/audio_source.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"

namespace tt {

void AudioSource::reflect(TypeBuilder<AudioSource>& b) {
  b.field("clip", &AudioSource::clip).field("playOnEnable", &AudioSource::playOnEnable);
  b.op("play", &AudioSource::play).op("stop", &AudioSource::stop);
}
TT_REGISTER(AudioSource)

int AudioSource::channel() {
  if (channel_ < 0) {
    device_ = &engine().audio();
    channel_ = device_->createChannel();
    device_->setVolume(channel_, volume_);
  }
  return channel_;
}

void AudioSource::setVolume(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  if (v == volume_) return;
  volume_ = v;
  if (channel_ >= 0) device_->setVolume(channel_, volume_);
}

void AudioSource::playOneShot(const AudioClip& c, float scale) {
  if (!c) return;
  int ch = channel();
  device_->playOneShot(ch, c, scale);
}

void AudioSource::play() {
  if (!clip) return;
  int ch = channel();
  device_->playLoop(ch, clip);
  playing_ = true;
}

void AudioSource::stop() {
  if (channel_ >= 0 && playing_) device_->stopLoop(channel_);
  playing_ = false;
}

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

void AudioSource::onDisable() { stop(); }

AudioSource::~AudioSource() {
  if (channel_ >= 0 && device_) {
    if (playing_) device_->stopLoop(channel_);
    device_->destroyChannel(channel_);
  }
}

}  // namespace tt
