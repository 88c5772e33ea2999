#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_device.hpp"

namespace tt {

class ClipWorkers;

// Every clip of the game: interface ticks, hero and boss sounds, world effects and a looping tune per
// level ("menu_music", "level_1_music" .. "level_10_music"). Synthesized, the same every time, either
// all at once when the bank is built, or later: in the background and when first played (a silent
// device plays nothing, so nothing is made for it).
class SoundBank {
 public:
  enum class Making { Now, Later };
  explicit SoundBank(Making making = Making::Now);
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  AudioClip get(std::string_view name) const;  // null for an unknown name
  std::vector<std::string> names() const;      // sorted

  // Starts making, on worker threads, the clips the menus need first, then every effect. Level tunes are
  // made when a source first plays one. For a bank made Later, once the sound device is known to be real.
  void makeInBackground();
  // Drops what is queued for the background (the device turned out silent); a clip being made finishes.
  void stopMaking();
  // Waits for the menus' clips, making them on this thread if no worker has begun (before a first frame).
  void awaitMenuClips();
  // Gives back the samples of every level tune no source is playing; each is made again, the same, when
  // next played. Returns the bytes freed. On the game thread, between frames (a low-memory warning).
  std::size_t releaseIdleTunes();

 private:
  std::map<std::string, AudioClip, std::less<>> clips_;
  std::shared_ptr<ClipWorkers> workers_;  // after the clips: its threads stop first
};

}  // namespace tt
