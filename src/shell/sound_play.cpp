/*
 * Plays one-shot effects and keeps the effects and music sources at the level of their sliders. A
 * moved slider is heard from the next update(), but its position outlasts the session only once
 * saveVolume() has stored it for start() to read back.
 */
#include "shell/sound_play.hpp"

#include "platform/core/engine.hpp"
#include "platform/ui/slider.hpp"
#include "progress/save_keys.hpp"

namespace tt {

void SoundPlay::reflect(TypeBuilder<SoundPlay>& b) {
  b.privateField("AUDIO", &SoundPlay::AUDIO)
      .field("music", &SoundPlay::music)
      .field("GameVolume", &SoundPlay::GameVolume)
      .field("MusicVolume", &SoundPlay::MusicVolume);
  b.op("play", &SoundPlay::play).op("saveVolume", &SoundPlay::saveVolume);
}
TT_REGISTER(SoundPlay)

void SoundPlay::start() {
  AUDIO = gameObject().getComponent<AudioSource>();
  auto& store = engine().store();
  if (MusicVolume && store.hasKey(keys::kMusicVolume)) MusicVolume->setValue(store.getFloat(keys::kMusicVolume));
  if (GameVolume && store.hasKey(keys::kEffectsVolume)) GameVolume->setValue(store.getFloat(keys::kEffectsVolume));
}

void SoundPlay::update() {
  if (AUDIO && GameVolume) AUDIO->setVolume(GameVolume->value());
  // The music gain is applied here, so a slider at 0.8 gives a volume of 0.4. The effects gain is
  // passed with each clip in play() instead.
  if (music && MusicVolume) music->setVolume(MusicVolume->value() * kMusicGain);
}

void SoundPlay::play(AudioClip clip) {
  if (AUDIO && clip) AUDIO->playOneShot(clip, kEffectsGain);
}

void SoundPlay::saveVolume() {
  auto& store = engine().store();
  // Stores the slider's position, not the volume after the gain; saving 0.4 for a slider at 0.8
  // would lower the music again at each start.
  if (MusicVolume) store.setFloat(keys::kMusicVolume, MusicVolume->value());
  if (GameVolume) store.setFloat(keys::kEffectsVolume, GameVolume->value());
  store.commit();
}

void playSound(const ObjRef& cam, const AudioClip& clip) {
  if (!cam) return;
  if (auto* s = cam->getComponent<SoundPlay>()) s->play(clip);
}

void WallsSound::reflect(TypeBuilder<WallsSound>& b) { b.field("cam", &WallsSound::cam); }
TT_REGISTER(WallsSound)

}  // namespace tt
