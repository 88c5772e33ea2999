#pragma once
#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

// A sound source on an object: one-shots that overlap freely, and a looping clip that starts from the
// beginning whenever the source is switched on (enabled on an active object) and stops when switched off.
// On a real device a clip still being made is waited for: a one-shot on the spot (effects are made first,
// long before a fight), a loop from the first frame its samples are there (a frame never waits for a tune).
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
  void update() override;  // starts a loop whose samples have just been made
  ~AudioSource() override;
  AudioSource() = default;
  AudioSource(const AudioSource& o) : ComponentOf(o), clip(o.clip), playOnEnable(o.playOnEnable), volume_(o.volume_) {}

 private:
  int channel();
  void count(const AudioClip& c);  // the clip this source is playing, for the bank's idle-tune release
  float volume_ = 1.0f;
  int channel_ = -1;
  bool playing_ = false;
  AudioDevice* device_ = nullptr;
  AudioClip counted_;  // the loop counted as in use
  AudioClip waiting_;  // the loop to start once made
};

}  // namespace tt
