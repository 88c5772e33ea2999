/*
 * Ties a component to one channel of the audio device, opened on first use and kept until the
 * destructor. One-shots go straight to that channel, while a loop either starts at once or is
 * parked in waiting_ until update() finds its samples ready. The loop is also counted as a use of
 * its clip, so ClipMaking::release() leaves the samples alone between play and stop.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>

#include "platform/audio/clip_making.hpp"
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
  // Without a channel the value is only stored; channel() applies it on creation.
  if (channel_ >= 0) device_->setVolume(channel_, volume_);
}

void AudioSource::count(const AudioClip& c) {
  if (c == counted_) return;
  if (counted_ && counted_->making) counted_->making->addUse(-1);
  counted_ = c;
  if (counted_ && counted_->making) counted_->making->addUse(1);
}

void AudioSource::playOneShot(const AudioClip& c, float scale) {
  if (!c) return;
  int ch = channel();
  if (device_->isReal()) awaitSamples(c);
  device_->playOneShot(ch, c, scale);
}

void AudioSource::play() {
  if (!clip) return;
  int ch = channel();
  // Counted before readiness is checked, so a release() from here on finds the clip in use.
  count(clip);
  playing_ = true;
  if (device_->isReal() && !clip->ready()) {
    // The loop it replaces stops now, as it would have; this one starts in the frame its samples arrive.
    device_->stopLoop(ch);
    waiting_ = clip;
    requestSamples(clip);
    return;
  }
  waiting_.reset();
  device_->playLoop(ch, clip);
}

void AudioSource::update() {
  if (!waiting_ || !waiting_->ready()) return;
  AudioClip c = std::move(waiting_);
  waiting_.reset();
  device_->playLoop(channel_, c);
}

void AudioSource::stop() {
  // While a loop still waits, play() has already silenced the channel, so the device has nothing
  // to stop.
  if (channel_ >= 0 && playing_ && !waiting_) device_->stopLoop(channel_);
  waiting_.reset();
  count(nullptr);
  playing_ = false;
}

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

void AudioSource::onDisable() { stop(); }

AudioSource::~AudioSource() {
  count(nullptr);
  if (channel_ >= 0 && device_) {
    if (playing_) device_->stopLoop(channel_);
    device_->destroyChannel(channel_);
  }
}

}  // namespace tt
