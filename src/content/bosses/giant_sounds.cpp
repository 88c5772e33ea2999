// The giant's sounds: its own clips and its level's tune.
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

// A foot the size of a cart coming down: a deep boom under the floor, the ground cracking, grit settling.
Buffer giantStomp() {
  float len = 0.9f;
  Buffer b = thump(len, 70.0f, 24.0f, 0.28f, 180.0f, 0.9f, 901);
  Buffer crack = whiteNoise(0.08f, 902);
  bandPass(crack, 900.0f, 0.8f);
  applyDecay(crack, 0.0005f, 0.02f);
  add(b, crack, 0.5f);
  Buffer rumble = brownNoise(len, 903);
  lowPass(rumble, 160.0f);
  multiply(rumble, curve(len, {{0.0f, 0.0f}, {0.02f, 1.0f}, {0.35f, 0.5f}, {len, 0.0f}}));
  add(b, rumble, 0.9f);
  add(b, debris(len, {{0.05f, 0.0f}, {0.12f, 180.0f}, {0.6f, 20.0f}, {len, 0.0f}}, 1500.0f, 3200.0f, 904), 0.35f);
  softClip(b, 2.4f);
  return finish(b, 0.001f, 0.12f);
}

// A thud's shock running out along the ground: gravel jumping, a dry crack under it.
Buffer giantShock() {
  float len = 0.5f;
  Buffer b = debris(len, {{0.0f, 500.0f}, {0.2f, 120.0f}, {len, 0.0f}}, 900.0f, 2600.0f, 941);
  Buffer crack = whiteNoise(len, 942);
  bandPass(crack, curve(len, {{0.0f, 1800.0f}, {len, 500.0f}}, true), 1.5f);
  applyDecay(crack, 0.001f, 0.1f);
  add(b, crack, 0.5f);
  return finish(b, 0.001f, 0.08f);
}

// The stone block on its chain: the links rattling as it swings, a whoosh, and the block hitting the
// ground.
Buffer giantWeight() {
  float len = 1.0f;
  Buffer b = thump(0.8f, 95.0f, 30.0f, 0.2f, 260.0f, 0.8f, 911);
  const float ratios[] = {1.0f, 2.3f, 3.9f};
  add(b, clang(0.25f, 900.0f, ratios, 0.05f, 912), 0.18f, 0.0f);
  add(b, debris(len, {{0.0f, 600.0f}, {0.25f, 60.0f}, {len, 0.0f}}, 1800.0f, 3600.0f, 913), 0.7f);
  Buffer dust = brownNoise(len, 914);
  lowPass(dust, 600.0f);
  applyDecay(dust, 0.002f, 0.22f);
  add(b, dust, 0.6f);
  softClip(b, 2.0f);
  return finish(b, 0.001f, 0.1f);
}

// A boulder of the quake breaking on the floor: heavier and lower than a thrown stone.
Buffer giantStone() {
  float len = 0.8f;
  Buffer b = thump(0.5f, 110.0f, 45.0f, 0.09f, 500.0f, 0.6f, 921);
  add(b, debris(len, {{0.0f, 900.0f}, {0.4f, 60.0f}, {len, 0.0f}}, 1500.0f, 3600.0f, 922), 1.6f);
  Buffer dust = whiteNoise(len, 923);
  lowPass(dust, 1200.0f);
  applyDecay(dust, 0.002f, 0.15f);
  add(b, dust, 0.3f);
  return finish(b, 0.001f, 0.07f);
}

// Its end: a long groan falling away, then the ground taking its weight twice as it goes down.
Buffer giantDead() {
  float len = 2.6f;
  Buffer b = grunt(1.4f, 110.0f, 55.0f, 420.0f, 900.0f, 931);
  scale(b, 0.8f);
  add(b, thump(0.9f, 60.0f, 22.0f, 0.3f, 160.0f, 0.9f, 932), 1.0f, 1.3f);
  add(b, thump(0.9f, 50.0f, 20.0f, 0.35f, 140.0f, 0.8f, 933), 0.8f, 1.75f);
  Buffer rumble = brownNoise(len, 934);
  lowPass(rumble, 200.0f);
  multiply(rumble, curve(len, {{0.0f, 0.0f}, {1.3f, 0.0f}, {1.35f, 1.0f}, {len, 0.0f}}));
  add(b, rumble, 0.8f);
  add(b, debris(len, {{1.3f, 0.0f}, {1.4f, 200.0f}, {2.2f, 20.0f}, {len, 0.0f}}, 1500.0f, 3000.0f, 935), 0.4f);
  softClip(b, 1.8f);
  return finish(b, 0.004f, 0.25f);
}

// Giant: slow, wide, stomping.
music::Style tune() {
  using I = Instrument;
  return tuneStyle(41, Mode::kMinor, 76, 4, {0, 3, 5, 6}, I::Brass, Harmony::Pad, I::Pad, BassLine::Roots,
                   Groove::Halftime, 0.35f, 1.6f, 101);
}

const bool registered = registerBossSounds(9, {.clips = {{"giant_stomp", giantStomp},
                                                         {"giant_shock", giantShock, 0.6f},
                                                         {"giant_weight", giantWeight},
                                                         {"giant_stone", giantStone, 0.8f},
                                                         {"giant_dead", giantDead}},
                                               .tune = tune});

}  // namespace

}  // namespace tt
