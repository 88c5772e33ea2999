// The lava golem's sounds: its own clips and its level's tune.
#include <cmath>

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

// A glop of lava bursting: a short, low bloop rising in pitch.
Buffer bloop(float len, float fromHz, float toHz) {
  Buffer b = oscillator(Wave::Sine, sweep(len, fromHz, toHz));
  applyDecay(b, 0.003f, len * 0.35f);
  return b;
}

// The stone arm swung down through the air: a deep, heavy rush with rock grinding at the shoulder.
Buffer lavaGolemSwing() {
  float len = 0.5f;
  Buffer b = whoosh(len, 110.0f, 480.0f, 160.0f, 0.9f, 0.2f, 701, true);
  Buffer grind = brownNoise(len, 702);
  lowPass(grind, 260.0f);
  multiply(grind, curve(len, {{0.0f, 0.0f}, {0.15f, 1.0f}, {len, 0.0f}}));
  add(b, grind, 0.9f);
  Buffer sizzle = whiteNoise(len, 703);
  bandPass(sizzle, 4200.0f, 1.2f);
  multiply(sizzle, curve(len, {{0.0f, 0.0f}, {0.2f, 0.5f}, {len, 0.0f}}));
  add(b, sizzle, 0.25f);
  return finish(b, 0.004f, 0.05f);
}

// The fist on the floor: a crunching thud, rubble and a hiss of hot rock.
Buffer lavaGolemSlam() {
  float len = 0.8f;
  Buffer b = thump(0.7f, 75.0f, 28.0f, 0.2f, 260.0f, 0.9f, 711);
  Buffer crack = whiteNoise(0.06f, 712);
  bandPass(crack, 1000.0f, 0.9f);
  applyDecay(crack, 0.0005f, 0.015f);
  add(b, crack, 0.5f);
  add(b, debris(len, {{0.0f, 250.0f}, {0.4f, 30.0f}, {len, 0.0f}}, 1500.0f, 3200.0f, 713), 0.5f);
  Buffer hiss = whiteNoise(len, 714);
  highPass(hiss, 3000.0f);
  multiply(hiss, curve(len, {{0.0f, 0.0f}, {0.05f, 0.6f}, {len, 0.0f}}));
  add(b, hiss, 0.2f);
  softClip(b, 2.0f);
  return finish(b, 0.001f, 0.08f);
}

// The eruption: a deep boom under the floor, lava spraying up and spattering down.
Buffer lavaGolemEruption() {
  float len = 1.2f;
  Buffer b = thump(0.9f, 60.0f, 24.0f, 0.3f, 180.0f, 1.0f, 721);
  Buffer spray = whiteNoise(len, 722);
  bandPass(spray, curve(len, {{0.0f, 900.0f}, {0.15f, 2600.0f}, {len, 1400.0f}}, true), 0.7f);
  multiply(spray, curve(len, {{0.0f, 0.0f}, {0.04f, 1.0f}, {0.4f, 0.5f}, {len, 0.0f}}));
  add(b, spray, 0.55f);
  Rng rng(723);
  for (int i = 0; i < 10; ++i) {
    const float f = rng.range(90.0f, 220.0f);
    add(b, bloop(0.12f, f, f * 2.2f), rng.range(0.2f, 0.4f), rng.range(0.0f, 0.5f));
  }
  add(b, debris(len, {{0.0f, 0.0f}, {0.3f, 120.0f}, {len, 0.0f}}, 2000.0f, 4500.0f, 724), 0.4f);
  softClip(b, 1.8f);
  return finish(b, 0.002f, 0.15f);
}

// The pools all fight long: a low rumble and lava bubbling up, one bloop after another. It repeats every
// 1.8 s, so it sits low and ends as it starts.
Buffer lavaGolemAmbience() {
  float len = 1.8f;
  Buffer b = brownNoise(len, 731);
  lowPass(b, 140.0f);
  scale(b, 0.6f);
  Rng rng(732);
  for (int i = 0; i < 7; ++i) {
    const float f = rng.range(70.0f, 160.0f);
    add(b, bloop(rng.range(0.1f, 0.2f), f, f * rng.range(1.6f, 2.6f)), rng.range(0.3f, 0.6f),
        rng.range(0.05f, len - 0.3f));
  }
  add(b, debris(len, {{0.0f, 30.0f}, {len, 30.0f}}, 2500.0f, 5000.0f, 733), 0.15f);
  return finish(b, 0.15f, 0.25f);
}

// The plunge into the lava: a heavy glug falling away, the floor rumbling after it.
Buffer lavaGolemPlunge() {
  float len = 0.9f;
  Buffer b = oscillator(Wave::Sine, sweep(0.5f, 180.0f, 45.0f));
  applyDecay(b, 0.005f, 0.2f);
  Buffer rumble = brownNoise(len, 741);
  lowPass(rumble, 200.0f);
  multiply(rumble, curve(len, {{0.0f, 0.0f}, {0.2f, 1.0f}, {len, 0.0f}}));
  add(b, rumble, 0.9f);
  Buffer slosh = whiteNoise(len, 742);
  bandPass(slosh, curve(len, {{0.0f, 1800.0f}, {len, 500.0f}}, true), 0.8f);
  multiply(slosh, curve(len, {{0.0f, 0.0f}, {0.03f, 1.0f}, {0.3f, 0.2f}, {len, 0.0f}}));
  add(b, slosh, 0.4f);
  return finish(b, 0.003f, 0.12f);
}

// The boulder hurled up: rock tearing loose and a rising rush.
Buffer lavaGolemHurl() {
  float len = 0.5f;
  Buffer b = whoosh(len, 200.0f, 900.0f, 1400.0f, 1.1f, 0.3f, 751, true);
  add(b, debris(0.25f, {{0.0f, 300.0f}, {0.25f, 0.0f}}, 1200.0f, 2600.0f, 752), 0.6f);
  add(b, thump(0.2f, 110.0f, 60.0f, 0.05f, 400.0f, 0.5f, 753), 0.5f);
  return finish(b, 0.002f, 0.05f);
}

// The boulder landing: a crash of rock breaking on rock.
Buffer lavaGolemStoneBreak() {
  float len = 0.8f;
  Buffer b = thump(0.5f, 95.0f, 40.0f, 0.1f, 500.0f, 0.7f, 761);
  Buffer snap = whiteNoise(0.05f, 762);
  highPass(snap, 900.0f);
  applyDecay(snap, 0.0003f, 0.01f);
  add(b, snap, 0.6f);
  add(b, debris(len, {{0.0f, 800.0f}, {0.5f, 50.0f}, {len, 0.0f}}, 1800.0f, 3800.0f, 763), 2.0f);
  softClip(b, 1.6f);
  return finish(b, 0.001f, 0.07f);
}

// A lava bubble bursting where it lands: a wet splat and a sizzle.
Buffer lavaBubbleSplat() {
  float len = 0.45f;
  Buffer b = bloop(0.1f, 260.0f, 120.0f);
  Buffer splat = whiteNoise(0.12f, 771);
  bandPass(splat, 1400.0f, 1.0f);
  applyDecay(splat, 0.001f, 0.03f);
  add(b, splat, 0.8f);
  Buffer sizzle = whiteNoise(len, 772);
  highPass(sizzle, 3500.0f);
  multiply(sizzle, curve(len, {{0.0f, 0.0f}, {0.03f, 0.7f}, {len, 0.0f}}));
  add(b, sizzle, 0.35f);
  return finish(b, 0.001f, 0.05f);
}

// Its death: the blocks grinding apart and falling, the core hissing out as it cools.
Buffer lavaGolemDead() {
  float len = 2.6f;
  Buffer b = brownNoise(len, 781);
  lowPass(b, curve(len, {{0.0f, 450.0f}, {len, 100.0f}}, true));
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.05f, 1.0f}, {1.3f, 0.6f}, {len, 0.0f}}));
  scale(b, 0.7f);
  const float at[] = {0.0f, 0.4f, 0.85f, 1.35f};
  for (int i = 0; i < 4; ++i) {
    const float k = static_cast<float>(i);
    add(b, thump(0.55f, 75.0f - 7.0f * k, 30.0f, 0.15f, 240.0f, 0.7f, 782 + static_cast<std::uint32_t>(i)),
        0.9f - 0.15f * k, at[i]);
  }
  Buffer hiss = whiteNoise(len, 788);
  highPass(hiss, 2500.0f);
  multiply(hiss, curve(len, {{0.0f, 0.0f}, {0.6f, 0.0f}, {1.0f, 0.5f}, {len, 0.0f}}));
  add(b, hiss, 0.3f);
  add(b, debris(len, {{0.0f, 300.0f}, {1.6f, 60.0f}, {len, 0.0f}}, 1700.0f, 3400.0f, 789), 0.5f);
  return finish(b, 0.002f, 0.25f);
}

// Lava golem: phrygian, heavy and driven.
music::Style tune() {
  using I = Instrument;
  return tuneStyle(40, Mode::kPhrygian, 88, 4, {0, 1, 0, 6}, I::Lead, Harmony::Pad, I::Pad, BassLine::Octaves,
                   Groove::Rock, 0.45f, 2.2f, 81);
}

const bool registered = registerBossSounds(7, {.clips = {{"lava_golem_swing", lavaGolemSwing},
                                                         {"lava_golem_slam", lavaGolemSlam},
                                                         {"lava_golem_eruption", lavaGolemEruption},
                                                         {"lava_golem_ambience", lavaGolemAmbience, 0.4f},
                                                         {"lava_golem_plunge", lavaGolemPlunge},
                                                         {"lava_golem_hurl", lavaGolemHurl},
                                                         {"lava_golem_stone_break", lavaGolemStoneBreak},
                                                         {"lava_bubble_splat", lavaBubbleSplat, 0.7f},
                                                         {"lava_golem_dead", lavaGolemDead}},
                                               .tune = tune});

}  // namespace

}  // namespace tt
