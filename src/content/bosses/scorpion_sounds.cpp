// The scorpion's sounds: its own clips and its level's tune.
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

// Its legs on the sand while it charges: a skitter of dry chitin clicks over a soft scuff.
Buffer scorpionStep() {
  float len = 0.12f;
  Buffer b = debris(len, {{0.0f, 900.0f}, {0.05f, 300.0f}, {len, 0.0f}}, 2200.0f, 4800.0f, 801);
  Buffer scuff = pinkNoise(len, 802);
  bandPass(scuff, 700.0f, 1.2f);
  applyDecay(scuff, 0.002f, 0.03f);
  add(b, scuff, 0.5f);
  add(b, thump(0.08f, 120.0f, 70.0f, 0.02f, 600.0f, 0.3f, 803), 0.4f);
  return finish(b, 0.001f, 0.02f);
}

// One gob of fire spat from the stinger: a wet hiss and the soft roar of the flame catching.
Buffer scorpionFire() {
  float len = 0.22f;
  Buffer hiss = whiteNoise(len, 811);
  bandPass(hiss, curve(len, {{0.0f, 5200.0f}, {len, 1800.0f}}, true), 1.5f);
  applyDecay(hiss, 0.002f, 0.06f);
  Buffer roar = brownNoise(len, 812);
  lowPass(roar, 900.0f);
  multiply(roar, curve(len, {{0.0f, 0.0f}, {0.03f, 1.0f}, {len, 0.0f}}));
  Buffer b = hiss;
  add(b, roar, 1.2f);
  add(b, glide(Wave::Sine, 0.08f, 900.0f, 300.0f, 0.001f, 0.02f), 0.2f);
  return finish(b, 0.001f, 0.04f);
}

// The claws: a swish coming down and two pincers slamming shut, chitin on chitin.
Buffer scorpionClaws() {
  Buffer b = whoosh(0.45f, 300.0f, 1400.0f, 500.0f, 1.4f, 0.3f, 821);
  const float ratios[] = {1.0f, 1.9f, 3.3f};
  add(b, clang(0.25f, 900.0f, ratios, 0.04f, 822), 0.5f, 0.42f);
  add(b, thump(0.25f, 180.0f, 70.0f, 0.05f, 2500.0f, 0.8f, 823), 0.9f, 0.42f);
  add(b, debris(0.2f, {{0.0f, 600.0f}, {0.2f, 0.0f}}, 2500.0f, 5200.0f, 824), 0.6f, 0.44f);
  return finish(b, 0.002f, 0.06f);
}

// A thorn bursting out of the ground: a spray of sand and the crack of the spike.
Buffer scorpionThorn() {
  float len = 0.35f;
  Buffer sand = pinkNoise(len, 831);
  bandPass(sand, curve(len, {{0.0f, 2600.0f}, {len, 900.0f}}, true), 1.0f);
  multiply(sand, curve(len, {{0.0f, 0.0f}, {0.01f, 1.0f}, {0.12f, 0.4f}, {len, 0.0f}}));
  Buffer b = sand;
  add(b, debris(0.25f, {{0.0f, 700.0f}, {0.25f, 0.0f}}, 1800.0f, 4000.0f, 832), 0.7f);
  add(b, thump(0.15f, 240.0f, 90.0f, 0.03f, 3000.0f, 0.6f, 833), 0.7f);
  return finish(b, 0.001f, 0.05f);
}

// A thorn stabbing home.
Buffer scorpionThornHit() {
  float len = 0.3f;
  Buffer b = thump(len, 200.0f, 60.0f, 0.06f, 2200.0f, 0.9f, 841);
  const float ratios[] = {1.0f, 2.2f, 3.9f};
  add(b, clang(0.15f, 1300.0f, ratios, 0.025f, 842), 0.3f);
  return finish(b, 0.0005f, 0.05f);
}

// A gob of fire splashing down: a burst of flame and a sizzle that dies.
Buffer scorpionFireHit() {
  float len = 0.45f;
  Buffer burst = whiteNoise(len, 851);
  bandPass(burst, curve(len, {{0.0f, 1800.0f}, {len, 500.0f}}, true), 0.9f);
  applyDecay(burst, 0.002f, 0.09f);
  Buffer b = burst;
  add(b, debris(len, {{0.0f, 500.0f}, {0.3f, 80.0f}, {len, 0.0f}}, 3000.0f, 6000.0f, 852), 0.6f);
  add(b, thump(0.2f, 110.0f, 50.0f, 0.05f, 700.0f, 0.5f, 853), 0.5f);
  return finish(b, 0.001f, 0.08f);
}

// The claws closing on a hero: a heavy crunch.
Buffer scorpionClawsHit() {
  float len = 0.4f;
  Buffer b = thump(len, 150.0f, 45.0f, 0.08f, 1600.0f, 1.0f, 861);
  add(b, debris(0.3f, {{0.0f, 800.0f}, {0.3f, 0.0f}}, 1200.0f, 3500.0f, 862), 0.8f);
  return finish(b, 0.0005f, 0.06f);
}

// Its end: a thin screech, its legs rattling as it rolls over, and the shell hitting the sand.
Buffer scorpionDead() {
  Buffer screech = oscillator(Wave::Saw, curve(0.7f, {{0.0f, 1400.0f}, {0.25f, 1700.0f}, {0.7f, 500.0f}}, true));
  bandPass(screech, 2200.0f, 2.5f);
  multiply(screech, curve(0.7f, {{0.0f, 0.0f}, {0.04f, 1.0f}, {0.5f, 0.6f}, {0.7f, 0.0f}}));
  Buffer b = screech;
  scale(b, 0.5f);
  add(b, debris(0.9f, {{0.0f, 0.0f}, {0.1f, 700.0f}, {0.6f, 400.0f}, {0.9f, 0.0f}}, 2000.0f, 4500.0f, 871), 0.8f,
      0.4f);
  add(b, thump(0.5f, 100.0f, 38.0f, 0.12f, 500.0f, 0.6f, 872), 0.9f, 0.95f);
  Buffer sand = pinkNoise(0.6f, 873);
  bandPass(sand, 800.0f, 1.0f);
  applyDecay(sand, 0.003f, 0.15f);
  add(b, sand, 0.5f, 0.97f);
  return finish(b, 0.002f, 0.2f);
}

// Scorpion: desert hand drums and a plucked oud-like lead.
music::Style tune() {
  using I = Instrument;
  return tuneStyle(38, Mode::kPhrygianDominant, 104, 4, {0, 1, 6, 0}, I::Pluck, Harmony::Pad, I::Pad,
                   BassLine::Roots, Groove::Desert, 0.7f, 1.2f, 91);
}

const bool registered = registerBossSounds(8, {.clips = {{"scorpion_step", scorpionStep, 0.45f},
                                                         {"scorpion_fire", scorpionFire, 0.55f},
                                                         {"scorpion_claws", scorpionClaws},
                                                         {"scorpion_thorn", scorpionThorn, 0.6f},
                                                         {"scorpion_thorn_hit", scorpionThornHit, 0.8f},
                                                         {"scorpion_fire_hit", scorpionFireHit, 0.6f},
                                                         {"scorpion_claws_hit", scorpionClawsHit},
                                                         {"scorpion_dead", scorpionDead}},
                                               .tune = tune});

}  // namespace

}  // namespace tt
