// The same seed and the same inputs give the same fight: a whole level-1 fight played by the bot, twice
// in one process, leaves the same trail of positions and health, frame by frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "content/autoplay.hpp"
#include "enemies/enemy_stats.hpp"
#include "game_scene.hpp"
#include "heroes/hero_stats.hpp"
#include "platform/console/console.hpp"

namespace tt::test {
namespace {

// Folds every live object's position and the fighters' health into one number each frame.
class WorldTrail : public ComponentOf<WorldTrail> {
  TT_COMPONENT(WorldTrail)
  std::uint64_t hash = 1469598103934665603ull;
  int frames = 0;

  void update() override {
    ++frames;
    for (auto& o : scene().objects()) {
      if (o->destroyed()) continue;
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

FightTrail playLevelOne(std::uint64_t seed) {
  testing::GameScene g({}, 1);
  g.f.engine.random().seed(seed);
  Console console(g.f.engine, 1.0f / 64, {});
  g.content.attachConsole(g.f.engine, console);
  auto& trail = g.f.scene().create("Trail").addComponent<WorldTrail>();
  FightTrail r;
  r.result = runAutoplayFight(g.f.engine, console, "warrior", 1, 1, "normal");
  r.hash = trail.hash;
  r.frames = trail.frames;
  return r;
}

TEST(Determinism, TheSameSeedAndInputsPlayTheSameLevelOneFightTwice) {
  const FightTrail first = playLevelOne(4);
  const FightTrail second = playLevelOne(4);
  ASSERT_EQ(first.result.rfind("Победа", 0), 0u) << first.result;
  EXPECT_GT(first.frames, 600);
  EXPECT_EQ(first.result, second.result);
  EXPECT_EQ(first.frames, second.frames);
  EXPECT_EQ(first.hash, second.hash);
  // And a different seed is a different fight, so the trail does see what the random draws change.
  EXPECT_NE(playLevelOne(5).hash, first.hash);
}

}  // namespace
}  // namespace tt::test
