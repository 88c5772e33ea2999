// The lava golem's sounds: its level's tune (its clips come with its fight).
#include "content/bosses/boss_catalog.hpp"
#include "content/sound_parts.hpp"

namespace tt {

namespace {

using namespace synth;
using namespace sound;
using music::BassLine;
using music::Groove;
using music::Harmony;
using music::Mode;

// Lava golem: phrygian, heavy and driven.
music::Style tune() {
  using I = Instrument;
  return tuneStyle(40, Mode::kPhrygian, 88, 4, {0, 1, 0, 6}, I::Lead, Harmony::Pad, I::Pad, BassLine::Octaves,
                   Groove::Rock, 0.45f, 2.2f, 81);
}

const bool registered = registerBossSounds(7, {.clips = {}, .tune = tune});

}  // namespace

}  // namespace tt
