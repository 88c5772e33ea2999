#pragma once
#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

// A sound source on an object: one-shots that overlap freely, and a looping clip that starts from the
// beginning whenever the source is switched on (enabled on an active object) and stops when switched off.
class AudioSource : public ComponentOf<AudioSource> {
  TT_COMPONENT(AudioSource)
  AudioClip clip;           // the looping clip (music)
  bool playOnEnable = true; // start the clip when switched on
  float volume() const { return volume_; }
  void setVolume(float v);
  void playOneShot(const AudioClip& c, float scale = 1.0f);
  void play();  // (re)starts the looping clip
  void stop();
  bool isPlaying() const { return playing_; }

  void onEnable() override;
  void onDisable() override;
  ~AudioSource() override;
  AudioSource() = default;
  AudioSource(const AudioSource& o) : ComponentOf(o), clip(o.clip), playOnEnable(o.playOnEnable), volume_(o.volume_) {}

 private:
  int channel();
  float volume_ = 1.0f;
  int channel_ = -1;
  bool playing_ = false;
  AudioDevice* device_ = nullptr;
};

}  // namespace tt
