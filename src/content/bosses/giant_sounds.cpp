// The giant's sounds: its level's tune (its clips come with its fight).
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

// Giant: slow, wide, stomping.
music::Style tune() {
  using I = Instrument;
  return tuneStyle(41, Mode::kMinor, 76, 4, {0, 3, 5, 6}, I::Brass, Harmony::Pad, I::Pad, BassLine::Roots,
                   Groove::Halftime, 0.35f, 1.6f, 101);
}

const bool registered = registerBossSounds(9, {.clips = {}, .tune = tune});

}  // namespace

}  // namespace tt
