// The water dragon's sounds: its own clips and its level's tune.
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

// The jaws snapping shut: two hard clacks of teeth over a wet slap.
Buffer dragonBite() {
  float len = 0.45f;
  Buffer b = thump(0.3f, 150.0f, 60.0f, 0.06f, 700.0f, 0.5f, 241);
  for (float at : {0.0f, 0.035f}) {
    Buffer clack = whiteNoise(0.04f, 242);
    bandPass(clack, 1900.0f, 1.6f);
    applyDecay(clack, 0.0003f, 0.008f);
    add(b, clack, 0.9f, at);
  }
  Buffer slap = whiteNoise(len, 243);
  bandPass(slap, curve(len, {{0.0f, 2400.0f}, {len, 800.0f}}, true), 0.8f);
  multiply(slap, curve(len, {{0.0f, 0.0f}, {0.02f, 1.0f}, {0.12f, 0.35f}, {len, 0.0f}}));
  add(b, slap, 0.5f, 0.02f);
  softClip(b, 1.6f);
  return finish(b, 0.001f, 0.05f);
}

// Its roar, gurgling with water: the ray bursting from its mouth, and its death.
Buffer dragonRoar() {
  float len = 1.3f;
  Buffer hz = curve(len, {{0.0f, 110.0f}, {0.25f, 150.0f}, {len, 70.0f}}, true);
  vibrato(hz, 13.0f, 70.0f);
  Buffer src = oscillator(Wave::Saw, hz);
  add(src, whiteNoise(len, 251), 0.25f);
  Buffer b = src, f2 = src;
  bandPass(b, 620.0f, 3.0f);
  bandPass(f2, 1150.0f, 4.0f);
  add(b, f2, 0.6f);
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.06f, 1.0f}, {0.8f, 0.75f}, {len, 0.0f}}));
  Buffer rush = whiteNoise(len, 252);
  bandPass(rush, curve(len, {{0.0f, 3000.0f}, {len, 1200.0f}}, true), 0.7f);
  multiply(rush, curve(len, {{0.0f, 0.0f}, {0.04f, 1.0f}, {0.7f, 0.5f}, {len, 0.0f}}));
  add(b, rush, 0.45f);
  Rng rng(253);
  for (int i = 0; i < 8; ++i) {
    float f = rng.range(300.0f, 700.0f);
    Buffer gurgle = oscillator(Wave::Sine, sweep(0.07f, f, f * 1.8f));
    applyDecay(gurgle, 0.002f, 0.025f);
    add(b, gurgle, rng.range(0.15f, 0.3f), rng.range(0.1f, 1.0f));
  }
  return finish(b, 0.003f, 0.12f);
}

// One bubble leaving the mouth: a rising bloop.
Buffer bubbleLaunch() {
  float len = 0.18f;
  Buffer b = oscillator(Wave::Sine, sweep(len, 260.0f, 980.0f));
  applyDecay(b, 0.004f, 0.07f);
  Buffer air = whiteNoise(len, 261);
  bandPass(air, 1400.0f, 2.0f);
  applyDecay(air, 0.002f, 0.03f);
  add(b, air, 0.25f);
  return finish(b, 0.002f, 0.03f);
}

// A bubble bursting on a hero, a shield or the water.
Buffer bubblePop() {
  float len = 0.12f;
  Buffer b = oscillator(Wave::Sine, sweep(0.05f, 1300.0f, 2600.0f));
  applyDecay(b, 0.001f, 0.015f);
  Buffer click = whiteNoise(0.02f, 271);
  highPass(click, 2500.0f);
  applyDecay(click, 0.0002f, 0.003f);
  add(b, click, 0.6f);
  Buffer drip = whiteNoise(len, 272);
  bandPass(drip, 3200.0f, 1.5f);
  applyDecay(drip, 0.003f, 0.03f);
  add(b, drip, 0.3f, 0.01f);
  return finish(b, 0.0005f, 0.02f);
}

// The dive breaking the surface, or its wave breaking on a wall: a burst of spray over a low plunge.
Buffer waterSplash() {
  float len = 0.6f;
  Buffer b = whiteNoise(len, 281);
  bandPass(b, curve(len, {{0.0f, 1200.0f}, {0.04f, 3200.0f}, {len, 1600.0f}}, true), 0.7f);
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.01f, 1.0f}, {0.1f, 0.5f}, {len, 0.0f}}));
  add(b, thump(0.3f, 95.0f, 50.0f, 0.07f, 400.0f, 0.4f, 282), 0.7f);
  Rng rng(283);
  for (int i = 0; i < 9; ++i) {
    float f = rng.range(700.0f, 1600.0f);
    Buffer drop = oscillator(Wave::Sine, sweep(0.05f, f, f * 1.6f));
    applyDecay(drop, 0.001f, 0.015f);
    fadeEdges(drop, 0.001f, 0.004f);
    add(b, drop, rng.range(0.15f, 0.35f), rng.range(0.08f, 0.45f));
  }
  return finish(b, 0.001f, 0.06f);
}

// Water dragon: flowing arpeggios under a flute.
music::Style tune() {
  using I = Instrument;
  return tuneStyle(40, Mode::kMinor, 96, 3, {0, 5, 2, 6}, I::SoftLead, Harmony::Arpeggio, I::Pluck,
                   BassLine::Roots, Groove::Flow, 0.45f, 1.0f, 41);
}

const bool registered = registerBossSounds(3, {.clips = {{"dragon_bite", dragonBite},
                                                         {"dragon_roar", dragonRoar},
                                                         {"bubble_launch", bubbleLaunch, 0.6f},
                                                         {"bubble_pop", bubblePop, 0.55f},
                                                         {"water_splash", waterSplash, 0.7f}},
                                               .tune = tune});

}  // namespace

}  // namespace tt
