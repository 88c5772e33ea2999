// The god's sounds: its level's tune (its clips come with its fight).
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

// God: lydian brass over a choir, marching.
music::Style tune() {
  using I = Instrument;
  return tuneStyle(39, Mode::kLydian, 92, 4, {0, 1, 5, 4}, I::Brass, Harmony::Pad, I::Choir, BassLine::Roots,
                   Groove::March, 0.45f, 1.2f, 111);
}

const bool registered = registerBossSounds(10, {.clips = {}, .tune = tune});

}  // namespace

}  // namespace tt
