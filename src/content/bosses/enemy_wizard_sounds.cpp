// The enemy wizard's sounds: its own clips and its level's tune.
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

// His spell taking fire: a breath drawn in, then a rising roar with a dark chord under it.
Buffer enemyWizardFire() {
  float len = 0.75f;
  Buffer roar = pinkNoise(len, 241);
  resonantLowPass(roar, curve(len, {{0.0f, 200.0f}, {0.25f, 2800.0f}, {len, 500.0f}}, true), 1.6f);
  multiply(roar, curve(len, {{0.0f, 0.0f}, {0.22f, 1.0f}, {0.45f, 0.5f}, {len, 0.0f}}));
  Buffer b = roar;
  for (float hz : {110.0f, 164.8f, 233.1f}) {
    Buffer drone = oscillator(Wave::Saw, sweep(len, hz * 0.94f, hz));
    lowPass(drone, 900.0f);
    multiply(drone, curve(len, {{0.0f, 0.0f}, {0.2f, 1.0f}, {len, 0.0f}}));
    add(b, drone, 0.12f);
  }
  add(b, debris(len, {{0.0f, 40.0f}, {0.3f, 400.0f}, {len, 60.0f}}, 2200.0f, 4500.0f, 242), 0.7f);
  return finish(b, 0.004f, 0.08f);
}

// The staff cutting the air: a quick hiss with a hollow whistle in it.
Buffer enemyWizardSwipe() {
  float len = 0.28f;
  Buffer b = whoosh(len, 500.0f, 2600.0f, 900.0f, 1.6f, 0.1f, 243);
  Buffer whistle = oscillator(Wave::Sine, curve(len, {{0.0f, 700.0f}, {0.1f, 1250.0f}, {len, 600.0f}}, true));
  multiply(whistle, curve(len, {{0.0f, 0.0f}, {0.1f, 1.0f}, {len, 0.0f}}));
  add(b, whistle, 0.15f);
  return finish(b);
}

// His fall: a cry that sinks, and the magic leaving him in a falling shimmer.
Buffer enemyWizardDead() {
  float len = 1.6f;
  Buffer cry = grunt(0.9f, 230.0f, 95.0f, 600.0f, 1500.0f, 244);
  Buffer b = silence(len);
  add(b, cry, 1.0f);
  Rng rng(245);
  for (int i = 0; i < 12; ++i) {
    const float at = 0.2f + 0.09f * static_cast<float>(i);
    Buffer ping = tone(Wave::Sine, 0.3f, 2600.0f - 150.0f * static_cast<float>(i) + rng.range(-60.0f, 60.0f));
    applyDecay(ping, 0.002f, 0.08f);
    add(b, ping, 0.18f, at);
  }
  add(b, thump(0.5f, 95.0f, 40.0f, 0.12f, 400.0f, 0.5f, 246), 0.9f, 0.85f);
  return finish(b, 0.003f, 0.15f);
}

// An ice shard breaking: glassy ticks over a brief crunch.
Buffer iceShatter() {
  float len = 0.4f;
  std::vector<Partial> glass;
  for (auto [hz, amp] : {std::pair{2300.0f, 1.0f}, {3450.0f, 0.6f}, {4700.0f, 0.45f}, {6100.0f, 0.3f}})
    glass.push_back({hz, amp * 0.5f, 0.06f});
  Buffer b = modal(len, glass);
  Buffer crunch = whiteNoise(len, 247);
  bandPass(crunch, 3500.0f, 1.5f);
  applyDecay(crunch, 0.0005f, 0.03f);
  add(b, crunch, 0.7f);
  add(b, debris(len, {{0.0f, 900.0f}, {0.2f, 100.0f}, {len, 0.0f}}, 3000.0f, 7000.0f, 248), 1.0f);
  return finish(b, 0.001f, 0.05f);
}

// A meteor striking the ground: a deep boom under a fiery roar, then falling rubble.
Buffer meteorImpact() {
  float len = 1.1f;
  Buffer b = thump(0.7f, 110.0f, 30.0f, 0.2f, 500.0f, 0.8f, 249);
  Buffer roar = whiteNoise(len, 250);
  resonantLowPass(roar, curve(len, {{0.0f, 4500.0f}, {0.1f, 1400.0f}, {len, 250.0f}}, true), 0.9f);
  multiply(roar, curve(len, {{0.0f, 0.0f}, {0.005f, 1.0f}, {0.3f, 0.35f}, {len, 0.0f}}));
  add(b, roar, 0.9f);
  add(b, debris(len, {{0.0f, 500.0f}, {0.6f, 60.0f}, {len, 0.0f}}, 1500.0f, 3500.0f, 251), 1.2f);
  softClip(b, 2.0f);
  return finish(b, 0.001f, 0.12f);
}

// The magic shield rising: a bright swell that settles into a ringing hum.
Buffer enemyWizardShield() {
  float len = 0.9f;
  Buffer b = fm(sweep(len, 220.0f, 440.0f), 2.01f, curve(len, {{0.0f, 4.0f}, {len, 0.8f}}, true));
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.12f, 1.0f}, {0.5f, 0.55f}, {len, 0.0f}}));
  scale(b, 0.6f);
  std::vector<Partial> ring;
  for (auto [ratio, amp] : {std::pair{1.0f, 1.0f}, {2.0f, 0.5f}, {3.01f, 0.3f}})
    ring.push_back({880.0f * ratio, amp * 0.35f, 0.4f / ratio});
  add(b, modal(len, ring), 1.0f, 0.08f);
  return finish(b, 0.004f, 0.1f);
}

Buffer electricBurst() {
  float len = 0.65f;
  Rng rng(181);
  // Zaps: a square whose pitch jumps at random every few milliseconds.
  Buffer hz(sampleCount(len));
  for (std::size_t i = 0; i < hz.size();) {
    float f = rng.range(300.0f, 2500.0f);
    std::size_t hold = sampleCount(rng.range(0.008f, 0.025f));
    for (std::size_t k = 0; k < hold && i < hz.size(); ++k, ++i) hz[i] = f;
  }
  Buffer zap = oscillator(Wave::Square, hz, 0.4f);
  bandPass(zap, 1800.0f, 0.7f);
  Buffer buzz = tone(Wave::Saw, len, 110.0f);
  add(buzz, tone(Wave::Saw, len, 220.5f), 0.5f);
  Buffer gate(buzz.size());
  for (std::size_t i = 0; i < gate.size();) {
    float g = rng.range(0.2f, 1.0f);
    std::size_t hold = sampleCount(1.0f / 60.0f);
    for (std::size_t k = 0; k < hold && i < gate.size(); ++k, ++i) gate[i] = g;
  }
  lowPass(gate, 200.0f);  // gate changes without clicks
  multiply(buzz, gate);
  Buffer b = zap;
  scale(b, 0.5f);
  add(b, buzz, 0.4f);
  Buffer sparks = crackle(constant(len, 1500.0f), 182);
  highPass(sparks, 4000.0f);
  add(b, sparks, 0.8f);
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.01f, 1.0f}, {0.3f, 0.7f}, {len, 0.0f}}));
  return finish(b, 0.002f, 0.05f);
}

// Enemy wizard: harp over ringing bell arpeggios.
music::Style tune() {
  using I = Instrument;
  return tuneStyle(45, Mode::kHarmonicMinor, 92, 4, {0, 3, 5, 4}, I::Pluck, Harmony::PadAndArpeggio, I::Bell,
                   BassLine::Roots, Groove::Halftime, 0.5f, 1.1f, 51);
}

const bool registered = registerBossSounds(4, {.clips = {{"enemy_wizard_fire", enemyWizardFire},
                                                         {"enemy_wizard_swipe", enemyWizardSwipe},
                                                         {"enemy_wizard_dead", enemyWizardDead},
                                                         {"ice_shatter", iceShatter},
                                                         {"meteor_impact", meteorImpact},
                                                         {"enemy_wizard_shield", enemyWizardShield},
                                                         {"electric_burst", electricBurst}},
                                               .tune = tune});

}  // namespace

}  // namespace tt
