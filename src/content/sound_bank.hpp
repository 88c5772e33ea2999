#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_device.hpp"

namespace tt {

// Every clip of the game, synthesized once when the bank is built: interface ticks, hero and boss sounds,
// world effects and a looping tune per level ("menu_music", "level_1_music" .. "level_10_music").
class SoundBank {
 public:
  SoundBank();
  AudioClip get(std::string_view name) const;  // null for an unknown name
  std::vector<std::string> names() const;      // sorted

 private:
  std::map<std::string, AudioClip, std::less<>> clips_;
};

}  // namespace tt
