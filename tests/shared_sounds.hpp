#pragma once
// One synthesized sound bank for every test that builds the real game: synthesis is slow in Debug.
#include <memory>

#include "content/sound_bank.hpp"

namespace tt::testing {

inline std::shared_ptr<const SoundBank> sharedSounds() {
  static auto bank = std::make_shared<const SoundBank>();
  return bank;
}

}  // namespace tt::testing
