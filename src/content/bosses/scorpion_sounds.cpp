// The scorpion's sounds: its level's tune (its clips come with its fight).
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

// Scorpion: desert hand drums and a plucked oud-like lead.
music::Style tune() {
  using I = Instrument;
  return tuneStyle(38, Mode::kPhrygianDominant, 104, 4, {0, 1, 6, 0}, I::Pluck, Harmony::Pad, I::Pad,
                   BassLine::Roots, Groove::Desert, 0.7f, 1.2f, 91);
}

const bool registered = registerBossSounds(8, {.clips = {}, .tune = tune});

}  // namespace

}  // namespace tt
