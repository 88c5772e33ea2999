// The golem's sounds: its own clips and its level's tune.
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

// The grind under the whoosh is brown noise cut at 220 Hz. Its curve starts and ends at zero and
// peaks at 0.22 s, the same figure the whoosh is given.
Buffer golemSwipe() {
  float len = 0.55f;
  Buffer b = whoosh(len, 150.0f, 700.0f, 250.0f, 1.0f, 0.22f, 111, true);
  Buffer grind = brownNoise(len, 112);
  lowPass(grind, 220.0f);
  multiply(grind, curve(len, {{0.0f, 0.0f}, {0.22f, 1.0f}, {len, 0.0f}}));
  add(b, grind, 0.8f);
  return finish(b, 0.004f, 0.04f);
}

Buffer golemHit() {
  // The clip is applied after the crack is mixed in, so it shapes thump and crack together as one
  // blow.
  Buffer b = thump(0.6f, 85.0f, 32.0f, 0.16f, 220.0f, 0.8f, 121);
  Buffer crack = whiteNoise(0.05f, 122);
  bandPass(crack, 1200.0f, 1.0f);
  applyDecay(crack, 0.0005f, 0.01f);
  add(b, crack, 0.35f);
  softClip(b, 2.0f);
  return finish(b, 0.001f, 0.06f);
}

Buffer golemStep() {
  float len = 0.45f;
  Buffer b = thump(len, 60.0f, 34.0f, 0.12f, 300.0f, 0.6f, 131);
  Buffer rubble = brownNoise(len, 132);
  lowPass(rubble, 300.0f);
  applyDecay(rubble, 0.002f, 0.08f);
  add(b, rubble, 0.5f);
  // The debris thins from 120 to 20 over the first 0.3 s and reaches zero as the clip ends.
  add(b, debris(len, {{0.0f, 120.0f}, {0.3f, 20.0f}, {len, 0.0f}}, 2200.0f, 3800.0f, 133), 0.25f);
  return finish(b, 0.001f, 0.05f);
}

Buffer golemDead() {
  float len = 2.2f;
  Buffer b = brownNoise(len, 141);
  lowPass(b, curve(len, {{0.0f, 500.0f}, {len, 120.0f}}, true));
  multiply(b, curve(len, {{0.0f, 0.0f}, {0.05f, 1.0f}, {1.2f, 0.6f}, {len, 0.0f}}));
  scale(b, 0.7f);
  const float at[] = {0.0f, 0.45f, 0.95f, 1.5f};
  // Four falling blows, each lower and quieter than the last. The fourth (k = 3) starts at 80 - 24
  // = 56, has gain 0.9 - 0.45 = 0.45 and begins at 1.5 s, so its half second ends inside the 2.2 s
  // clip. Adding i to the seed gives each blow its own noise.
  for (int i = 0; i < 4; ++i) {
    float k = static_cast<float>(i);
    add(b, thump(0.5f, 80.0f - 8.0f * k, 32.0f, 0.14f, 250.0f, 0.6f, 142 + static_cast<std::uint32_t>(i)),
        0.9f - 0.15f * k, at[i]);
  }
  add(b, debris(len, {{0.0f, 300.0f}, {1.5f, 60.0f}, {len, 0.0f}}, 1800.0f, 3500.0f, 149), 0.5f);
  return finish(b, 0.002f, 0.2f);
}

Buffer stoneThrow() {
  float len = 0.4f;
  Buffer b = whoosh(len, 400.0f, 1300.0f, 600.0f, 1.3f, 0.15f, 151, true);
  // The gain swings between 0.5 and 1.5 fourteen times a second, about five and a half turns in
  // 0.4 s. Dividing by kRate turns the sample index into seconds.
  for (std::size_t i = 0; i < b.size(); ++i)  // tumbling
    b[i] *= 1.0f + 0.5f * std::sin(kTwoPi * 14.0f * static_cast<float>(i) / kRate);
  return finish(b);
}

Buffer stoneBreak() {
  float len = 0.7f;
  // The first crack is filtered, decayed and scaled before any other layer is added, so the 1000
  // to 6000 Hz band and the 0.6 gain touch it alone.
  Buffer b = whiteNoise(0.04f, 161);
  highPass(b, 1000.0f);
  lowPass(b, 6000.0f);
  applyDecay(b, 0.0003f, 0.008f);
  scale(b, 0.6f);
  add(b, thump(0.25f, 130.0f, 70.0f, 0.05f, 700.0f, 0.4f, 162), 0.7f);
  add(b, debris(len, {{0.0f, 700.0f}, {0.5f, 40.0f}, {len, 0.0f}}, 2000.0f, 4000.0f, 163), 2.0f);
  Buffer dust = whiteNoise(len, 164);
  lowPass(dust, 1500.0f);
  applyDecay(dust, 0.002f, 0.12f);
  add(b, dust, 0.25f);
  return finish(b, 0.001f, 0.06f);
}

// Golem: low, dorian, stamping rock with a square lead.
music::Style tune() {
  using I = Instrument;
  return tuneStyle(38, Mode::kDorian, 100, 4, {0, 3, 0, 6}, I::Lead, Harmony::Pad, I::Pad, BassLine::Pulse,
                   Groove::Rock, 0.55f, 1.5f, 21);
}

// The constant exists so that its initialiser registers the sounds at static initialisation. The
// names must match the ones buildGolem passes to rigClip, such as "golem_swipe" and "stone_break".
const bool registered = registerBossSounds(1, {.clips = {{"golem_swipe", golemSwipe},
                                                         {"golem_hit", golemHit},
                                                         {"golem_step", golemStep, 0.75f},
                                                         {"golem_dead", golemDead},
                                                         {"stone_throw", stoneThrow},
                                                         {"stone_break", stoneBreak}},
                                               .tune = tune});

}  // namespace

}  // namespace tt
