// The same seed and the same inputs give the same fight: a whole fight played by the bot, twice in one
// process, leaves the same trail of positions and health, frame by frame; and every built level's fight
// leaves the trail it left when its hash was stored, so a change that silently moves a fight shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "content/autoplay.hpp"
#include "content/bosses/boss_catalog.hpp"
#include "progress/to_level_1.hpp"
#include "enemies/enemy_stats.hpp"
#include "game_scene.hpp"
#include "heroes/hero_stats.hpp"
#include "platform/console/console.hpp"
#include "platform/physics/rigid_body_2d.hpp"

namespace tt::test {
namespace {

// Folds the position of every live body the physics moves (heroes, bosses, missiles, the parts they carry)
// and the fighters' health into one number each frame: what the fight is, not what the screens around it
// hold, so a new panel or shop moves no trail; and only what is switched on, so a new boss waiting in its
// own level (its templates too) moves no other level's trail.
class WorldTrail : public ComponentOf<WorldTrail> {
  TT_COMPONENT(WorldTrail)
  std::uint64_t hash = 1469598103934665603ull;
  int frames = 0;

  void update() override {
    ++frames;
    for (auto& o : scene().objects()) {
      if (o->destroyed() || !o->activeInHierarchy() || !o->getComponent<RigidBody2D>()) continue;
      Vec3 p = o->position();
      mix(p.x);
      mix(p.y);
      if (auto* hero = o->getComponent<HeroStats>()) mix(hero->Health);
      if (auto* boss = o->getComponent<EnemyStats>()) mix(boss->Health);
    }
  }

 private:
  void mix(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    hash = (hash ^ bits) * 1099511628211ull;
  }
};
void WorldTrail::reflect(TypeBuilder<WorldTrail>&) {}

struct FightTrail {
  std::string result;
  std::uint64_t hash = 0;
  int frames = 0;
};

// The hero dressed as a player is by then; from level 6 on, where the bosses are made for bought gear and
// a fight in the gear of its level can be lost on one seed and won on the next, in the top gear every boss
// must be won in, so that the trail is always a whole fight won.
int fightGear(int level) { return level >= 6 ? 15 : testing::gearByThen(level); }

FightTrail playLevel(int level, std::uint64_t seed) {
  testing::SavedKeys keys;
  for (const auto& [n, m] : winsOpening(level)) keys.push_back({levelKey(n, m), 1});
  testing::GameScene g(keys, 1);
  g.f.engine.random().seed(seed);
  Console console(g.f.engine, 1.0f / 64, {});
  g.content.attachConsole(g.f.engine, console);
  auto& trail = g.f.scene().create("Trail").addComponent<WorldTrail>();
  FightTrail r;
  r.result = runAutoplayFight(g.f.engine, console, "warrior", level, 1, "normal", 0.3f, fightGear(level));
  r.hash = trail.hash;
  r.frames = trail.frames;
  return r;
}

TEST(Determinism, TheSameSeedAndInputsPlayTheSameFightTwice) {
  const FightTrail first = playLevel(1, 4);
  const FightTrail second = playLevel(1, 4);
  ASSERT_EQ(first.result.rfind("Победа", 0), 0u) << first.result;
  EXPECT_GT(first.frames, 600);
  EXPECT_EQ(first.result, second.result);
  EXPECT_EQ(first.frames, second.frames);
  EXPECT_EQ(first.hash, second.hash);
  // And a different seed is a different fight, so the trail does see what the random draws change.
  EXPECT_NE(playLevel(1, 5).hash, first.hash);
}

// The trail of each level's fight (the warrior's bot dressed as a player is by then, mode 1, normal, seed 4,
// answering 0.3 s late) as it was stored, one level a line. A change that moves a fight on purpose stores the new hash the failure prints; a new boss
// adds its level's. One hash serves both machines where their fights agree. Where they cannot, each machine
// has its own: Debian's Box2D for arm64 is compiled with floating-point contraction (fused multiply-adds),
// which x86-64's baseline lacks, so a body whose motion its solver integrates with other than round numbers
// (the hero falling through the lake's air and water, the gnome's bombs, the lava golem's stone and bubbles,
// the god's pushed body and its sparks) parts in the last bit; our own code is built without contraction on
// both.
const std::map<int, std::uint64_t>& storedTrails() {
  static const std::map<int, std::uint64_t> hashes = {
      {1, 0x8ffa9794ff6ca3b8ull},
      {2, 0x9daadc2e4cd112cull},
#if defined(__aarch64__)
      {3, 0x33446e5f6824c603ull},
      {5, 0x293fe20597a490cfull},
      {7, 0xdc767181c55066f2ull},
      {10, 0x7c4de681e0435cd0ull},
#else
      {3, 0x4b4e9729cbe14973ull},
      {5, 0x522df5545aefd3a3ull},
      {7, 0xd95a86323451f301ull},
      {10, 0xdbffcb324e505dbcull},
#endif
      {4, 0xb4a8dad52365b6acull},
      {6, 0xc4a87b63d35013f3ull},
      {8, 0x785929ad4d665b66ull},
      {9, 0xbea8e6ca5f2fd5f4ull},
  };
  return hashes;
}

TEST(Determinism, EveryBuiltLevelsFightLeavesItsStoredTrail) {
  for (const BossDefinition* def : bossDefinitions()) {
    SCOPED_TRACE("level " + std::to_string(def->level));
    const FightTrail t = playLevel(def->level, 4);
    EXPECT_EQ(t.result.rfind("Победа", 0), 0u) << t.result;
    auto it = storedTrails().find(def->level);
    if (it == storedTrails().end()) {
      ADD_FAILURE() << "no trail stored: {" << def->level << ", 0x" << std::hex << t.hash << "ull},";
      continue;
    }
    EXPECT_EQ(t.hash, it->second) << "the fight moved: {" << def->level << ", 0x" << std::hex << t.hash << "ull},";
  }
}

}  // namespace
}  // namespace tt::test
