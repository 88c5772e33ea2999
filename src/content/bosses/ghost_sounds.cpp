// The ghost's sounds: its own clips and its level's tune.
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

Buffer ghostDash() {
  // A rising howl as the sheet rushes off, over the rush of air.
  float len = 0.7f;
  Buffer b = wail(len, 420.0f, 700.0f, 700.0f, 241);
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.12f, 1.0f}, {0.45f, 0.8f}, {len, 0.0f}}));
  add(b, whoosh(len, 250.0f, 1600.0f, 500.0f, 0.9f, 0.2f, 242, true), 0.8f);
  return finish(b, 0.004f, 0.06f);
}

Buffer ghostHit() {
  // A cold slap: a dull thump with an icy hiss that lingers.
  float len = 0.45f;
  Buffer b = thump(0.3f, 140.0f, 60.0f, 0.06f, 700.0f, 0.5f, 251);
  Buffer hiss = whiteNoise(len, 252);
  bandPass(hiss, curve(len, {{0.0f, 5000.0f}, {len, 2500.0f}}, true), 1.5f);
  applyDecay(hiss, 0.002f, 0.12f);
  add(b, hiss, 0.5f);
  return finish(b, 0.001f, 0.06f);
}

Buffer ghostSwipe() {
  return finish(whoosh(0.35f, 500.0f, 2800.0f, 900.0f, 1.4f, 0.1f, 261, true), 0.003f, 0.04f);
}

Buffer ghostSpell() {
  // Glass-like partials falling a little, as a cold bolt leaves the hands.
  float len = 0.7f;
  static constexpr float kGlass[] = {1.0f, 2.32f, 3.89f, 5.41f};
  Buffer b = clang(len, 880.0f, kGlass, 0.25f, 271);
  scale(b, 0.6f);
  Buffer sweepUp = fm(sweep(len, 600.0f, 250.0f), 1.41f, curve(len, {{0.0f, 2.5f}, {len, 0.2f}}, true));
  multiply(sweepUp, curve(len, {{0.0f, 0.0f}, {0.02f, 1.0f}, {len, 0.0f}}));
  add(b, sweepUp, 0.35f);
  return finish(b, 0.002f, 0.08f);
}

Buffer ghostSpellBreak() {
  // The bolt comes apart in a shiver of chimes and a breath.
  float len = 0.5f;
  Buffer b = whiteNoise(len, 281);
  bandPass(b, sweep(len, 3500.0f, 1200.0f), 2.0f);
  applyDecay(b, 0.002f, 0.08f);
  Rng rng(282);
  for (int i = 0; i < 6; ++i) {
    Buffer ping = tone(Wave::Sine, 0.18f, rng.range(1800.0f, 4200.0f));
    applyDecay(ping, 0.001f, 0.04f);
    add(b, ping, 0.25f, rng.range(0.0f, 0.2f));
  }
  return finish(b, 0.001f, 0.05f);
}

Buffer ghostDead() {
  // A long falling moan that thins into air: the ghost's death, and the sound of its vanishing.
  float len = 1.4f;
  Buffer b = wail(len, 520.0f, 160.0f, 600.0f, 291);
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.06f, 1.0f}, {0.7f, 0.6f}, {len, 0.0f}}));
  Buffer air = whiteNoise(len, 292);
  bandPass(air, sweep(len, 2000.0f, 400.0f), 1.2f);
  multiply(air, curve(len, {{0.0f, 0.0f}, {0.3f, 0.6f}, {len, 0.0f}}));
  add(b, air, 0.5f);
  return finish(b, 0.005f, 0.2f);
}

// Ghost: a slow waltz of bells in harmonic minor.
music::Style tune() {
  using I = Instrument;
  return tuneStyle(47, Mode::kHarmonicMinor, 72, 3, {0, 5, 3, 4}, I::Bell, Harmony::Pad, I::Pad,
                   BassLine::Roots, Groove::Waltz, 0.3f, 1.0f, 31);
}

const bool registered = registerBossSounds(2, {.clips = {{"ghost_dash", ghostDash, 0.8f},
                                                         {"ghost_hit", ghostHit},
                                                         {"ghost_swipe", ghostSwipe, 0.7f},
                                                         {"ghost_spell", ghostSpell, 0.8f},
                                                         {"ghost_spell_break", ghostSpellBreak, 0.8f},
                                                         {"ghost_dead", ghostDead}},
                                               .tune = tune});

}  // namespace

}  // namespace tt
