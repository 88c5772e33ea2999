#pragma once
#include "platform/audio/audio_source.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class Slider;

// Every sound effect of the game goes through play(): one-shots on the hub's effects source.
class SoundPlay : public ComponentOf<SoundPlay> {
  TT_COMPONENT(SoundPlay)
  // The mix's headroom. Every clip peaks at -3 dBFS, and a blow comes with the cry it draws and a
  // footfall under the music: at these gains a busy fight stays below full scale at any slider setting.
  static constexpr float kEffectsGain = 0.5f;
  static constexpr float kMusicGain = 0.5f;

  Ref<AudioSource> music;
  Ref<Slider> GameVolume;
  Ref<Slider> MusicVolume;

  void start() override;
  void update() override;
  void play(AudioClip clip);
  void saveVolume();

 private:
  Ref<AudioSource> AUDIO;
};

// Plays a clip through the hub reference; silent when the hub or its SoundPlay is missing.
void playSound(const ObjRef& cam, const AudioClip& clip);

// Has no behaviour: walls carry it so that sounds could be attached to them.
class WallsSound : public ComponentOf<WallsSound> {
  TT_COMPONENT(WallsSound)
  ObjRef cam;
};

}  // namespace tt
