// The gorilla's sounds: its level's tune (its clips come with its fight).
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

// Gorilla: jungle toms and brass.
music::Style tune() {
  using I = Instrument;
  return tuneStyle(36, Mode::kMinor, 112, 4, {0, 6, 5, 6}, I::Brass, Harmony::Pad, I::Pad, BassLine::Pulse,
                   Groove::Tribal, 0.6f, 1.4f, 71);
}

const bool registered = registerBossSounds(6, {.clips = {}, .tune = tune});

}  // namespace

}  // namespace tt
