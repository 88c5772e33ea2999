// The gorilla's sounds: its own clips and its level's tune.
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

Buffer gorillaStep() {
  // A knuckle and a heel on packed earth: short, low, a little dull.
  float len = 0.3f;
  Buffer b = thump(len, 95.0f, 48.0f, 0.07f, 500.0f, 0.45f, 611);
  Buffer scuff = brownNoise(len, 612);
  lowPass(scuff, 700.0f);
  applyDecay(scuff, 0.001f, 0.04f);
  add(b, scuff, 0.4f);
  return finish(b, 0.001f, 0.04f);
}

Buffer gorillaLanding() {
  // All its weight coming down: a deep boom, the ground cracking and clods raining back.
  float len = 1.1f;
  Buffer b = thump(0.8f, 70.0f, 26.0f, 0.22f, 260.0f, 1.0f, 621);
  Buffer crack = whiteNoise(0.06f, 622);
  bandPass(crack, 900.0f, 0.9f);
  applyDecay(crack, 0.0005f, 0.015f);
  add(b, crack, 0.5f);
  add(b, debris(len, {{0.0f, 400.0f}, {0.35f, 90.0f}, {len, 0.0f}}, 900.0f, 2600.0f, 623), 0.9f, 0.03f);
  Buffer rumble = brownNoise(len, 624);
  lowPass(rumble, 180.0f);
  multiply(rumble, curve(len, {{0.0f, 0.0f}, {0.03f, 1.0f}, {len, 0.0f}}));
  add(b, rumble, 0.6f);
  softClip(b, 1.8f);
  return finish(b, 0.001f, 0.1f);
}

Buffer gorillaPunch() {
  // Fur and muscle meeting a body at a run: a heavy slap with a grunt behind it.
  Buffer b = thump(0.35f, 120.0f, 55.0f, 0.08f, 1400.0f, 0.7f, 631);
  add(b, grunt(0.3f, 140.0f, 90.0f, 500.0f, 1100.0f, 632), 0.45f, 0.02f);
  return finish(b, 0.001f, 0.05f);
}

Buffer gorillaWaveBreak() {
  // The shock wave spends itself: a burst of soil and a short rumble.
  float len = 0.6f;
  Buffer b = brownNoise(len, 641);
  lowPass(b, curve(len, {{0.0f, 1200.0f}, {len, 200.0f}}, true));
  applyDecay(b, 0.002f, 0.14f);
  add(b, thump(0.3f, 90.0f, 45.0f, 0.07f, 600.0f, 0.5f, 642), 0.7f);
  add(b, debris(len, {{0.0f, 300.0f}, {0.4f, 30.0f}, {len, 0.0f}}, 1200.0f, 3000.0f, 643), 0.6f);
  return finish(b, 0.001f, 0.06f);
}

Buffer gorillaDead() {
  // A roar that breaks, then the body crashing to the ground.
  float len = 2.0f;
  Buffer b = grunt(1.1f, 170.0f, 60.0f, 420.0f, 900.0f, 651);
  multiply(b, curve(1.1f, {{0.0f, 0.0f}, {0.08f, 1.0f}, {0.7f, 0.7f}, {1.1f, 0.0f}}));
  Buffer breath = whiteNoise(1.1f, 652);
  bandPass(breath, sweep(1.1f, 900.0f, 300.0f), 1.0f);
  multiply(breath, curve(1.1f, {{0.0f, 0.0f}, {0.1f, 0.5f}, {1.1f, 0.0f}}));
  add(b, breath, 0.4f);
  Buffer out(static_cast<std::size_t>(len * kRate), 0.0f);
  add(out, b, 1.0f);
  add(out, thump(0.7f, 65.0f, 28.0f, 0.2f, 240.0f, 0.8f, 653), 0.9f, 1.05f);
  add(out, debris(0.8f, {{0.0f, 200.0f}, {0.5f, 30.0f}, {0.8f, 0.0f}}, 900.0f, 2200.0f, 654), 0.5f, 1.08f);
  return finish(out, 0.004f, 0.2f);
}

// Gorilla: jungle toms and brass.
music::Style tune() {
  using I = Instrument;
  return tuneStyle(36, Mode::kMinor, 112, 4, {0, 6, 5, 6}, I::Brass, Harmony::Pad, I::Pad, BassLine::Pulse,
                   Groove::Tribal, 0.6f, 1.4f, 71);
}

const bool registered = registerBossSounds(6, {.clips = {{"gorilla_step", gorillaStep, 0.7f},
                                                         {"gorilla_landing", gorillaLanding},
                                                         {"gorilla_punch", gorillaPunch},
                                                         {"gorilla_wave_break", gorillaWaveBreak, 0.8f},
                                                         {"gorilla_dead", gorillaDead}},
                                               .tune = tune});

}  // namespace

}  // namespace tt
