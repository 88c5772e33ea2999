// The god's sounds: its own clips and its level's tune.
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

// Its strike, also heard with spells 1 and 2: a heavy staff through the air, a low bell under it.
Buffer godSwipe() {
  float len = 0.5f;
  Buffer b = whoosh(len, 220.0f, 1400.0f, 400.0f, 1.0f, 0.14f, 1001, true);
  static constexpr float kBell[] = {1.0f, 2.0f, 2.76f, 4.1f};
  Buffer bell = clang(len, 196.0f, kBell, 0.3f, 1002);
  add(b, bell, 0.35f, 0.1f);
  return finish(b, 0.003f, 0.05f);
}

// The slide: a rising rush of wind with a bright shimmer, as it shoots across the arena.
Buffer godSlide() {
  float len = 0.9f;
  Buffer b = whoosh(len, 300.0f, 2400.0f, 900.0f, 0.8f, 0.25f, 1011, true);
  Buffer shimmer = fm(sweep(len, 700.0f, 1400.0f), 2.01f, curve(len, {{0.0f, 3.0f}, {len, 0.5f}}));
  multiply(shimmer, curve(len, {{0.0f, 0.0f}, {0.08f, 1.0f}, {0.6f, 0.5f}, {len, 0.0f}}));
  add(b, shimmer, 0.25f);
  return finish(b, 0.004f, 0.08f);
}

// The fan: three bright tones a fifth apart leaving the palm, falling a little.
Buffer godSpell1() {
  float len = 0.6f;
  Buffer b = silence(len);
  const float hz[] = {660.0f, 990.0f, 1320.0f};
  for (int i = 0; i < 3; ++i) {
    Buffer t = fm(sweep(len, hz[i], hz[i] * 0.85f), 1.5f, curve(len, {{0.0f, 2.0f}, {len, 0.3f}}, true));
    applyDecay(t, 0.002f, 0.18f);
    add(b, t, 0.3f, 0.02f * static_cast<float>(i));
  }
  add(b, whoosh(0.35f, 900.0f, 3500.0f, 1500.0f, 1.2f, 0.08f, 1021, true), 0.4f);
  return finish(b, 0.002f, 0.06f);
}

// The pillar coming down: a choir's chord over a deep strike of thunder.
Buffer godSpell3() {
  float len = 1.2f;
  Buffer b = thump(0.9f, 90.0f, 35.0f, 0.3f, 500.0f, 0.9f, 1031);
  Buffer roll = brownNoise(len, 1032);
  lowPass(roll, 350.0f);
  applyDecay(roll, 0.005f, 0.35f);
  add(b, roll, 0.8f);
  for (float midi : {62.0f, 66.0f, 69.0f, 74.0f}) {
    Buffer v = renderNote(Instrument::Choir, midi, 1.0f);
    add(b, v, 0.22f);
  }
  return finish(b, 0.002f, 0.15f);
}

// Its fall: the choir's chord sinking under a long breath.
Buffer godDead() {
  float len = 2.4f;
  Buffer b = silence(len);
  const float chord[] = {57.0f, 60.0f, 64.0f};
  for (int i = 0; i < 3; ++i) {
    Buffer v = renderNote(Instrument::Choir, chord[i], 2.0f);
    add(b, v, 0.3f, 0.15f * static_cast<float>(i));
  }
  Buffer air = pinkNoise(len, 1041);
  lowPass(air, curve(len, {{0.0f, 2500.0f}, {len, 300.0f}}, true));
  multiply(air, curve(len, {{0.0f, 0.0f}, {0.2f, 0.5f}, {len, 0.0f}}));
  add(b, air, 0.6f);
  add(b, thump(0.8f, 70.0f, 30.0f, 0.25f, 300.0f, 0.5f, 1042), 0.8f, 1.1f);
  return finish(b, 0.004f, 0.3f);
}

// A heavy footfall with a faint ring.
Buffer godStep() {
  float len = 0.4f;
  Buffer b = thump(len, 75.0f, 40.0f, 0.1f, 400.0f, 0.4f, 1051);
  Buffer ring = chime(1320.0f, 0.3f, 0.08f);
  add(b, ring, 0.05f);
  return finish(b, 0.001f, 0.05f);
}

// A spark shed by the star: a small high chime.
Buffer godSpark() {
  Buffer b = chime(1760.0f, 0.35f, 0.09f);
  add(b, chime(2637.0f, 0.3f, 0.06f), 0.5f);
  return finish(b, 0.001f, 0.05f);
}

// A bolt or the star breaking: a bright crackle of light.
Buffer godBoltBurst() {
  float len = 0.45f;
  Buffer b = whiteNoise(len, 1061);
  bandPass(b, sweep(len, 5000.0f, 1500.0f), 1.5f);
  applyDecay(b, 0.001f, 0.07f);
  add(b, glide(Wave::Sine, 0.3f, 1800.0f, 600.0f, 0.002f, 0.08f), 0.5f);
  return finish(b, 0.001f, 0.05f);
}

// A spark breaking on the ground: a soft tick of light.
Buffer godSparkBurst() {
  float len = 0.25f;
  Buffer b = whiteNoise(len, 1071);
  bandPass(b, 3800.0f, 2.0f);
  applyDecay(b, 0.0005f, 0.03f);
  add(b, chime(2093.0f, 0.2f, 0.04f), 0.4f);
  return finish(b, 0.001f, 0.04f);
}

// God: lydian brass over a choir, marching.
music::Style tune() {
  using I = Instrument;
  return tuneStyle(39, Mode::kLydian, 92, 4, {0, 1, 5, 4}, I::Brass, Harmony::Pad, I::Choir, BassLine::Roots,
                   Groove::March, 0.45f, 1.2f, 111);
}

const bool registered = registerBossSounds(10, {.clips = {{"god_swipe", godSwipe},
                                                          {"god_slide", godSlide},
                                                          {"god_spell_1", godSpell1},
                                                          {"god_spell_3", godSpell3},
                                                          {"god_dead", godDead},
                                                          {"god_step", godStep, 0.7f},
                                                          {"god_spark", godSpark, 0.5f},
                                                          {"god_bolt_burst", godBoltBurst, 0.8f},
                                                          {"god_spark_burst", godSparkBurst, 0.5f}},
                                                .tune = tune});

}  // namespace

}  // namespace tt
