// Level 9's boss as the game knows it: its definition, the arena walls it brings and where the hero enters.
#include "content/bosses/boss_catalog.hpp"
#include "content/bosses/giant_rig.hpp"
#include "platform/core/scene.hpp"

namespace tt {

namespace {

BuiltBoss buildGiantBoss(const BossBuild& b) {
  GiantRig rig = buildGiant(b.scene, rigOptions(b));
  BuiltBoss built;
  built.boss = rig.giant;
  built.walls = {rig.leftWall, rig.rightWall};
  built.heroStart = rig.heroStart;
  built.attacks = {{"giantStones", rig.stoneTemplate}};
  return built;
}

const bool registered = registerBoss({.level = 9,
                                      .presetRow = "giant",
                                      .controller = "GiantController",
                                      .nameRu = "Великан",
                                      .nameEn = "Giant",
                                      .build = buildGiantBoss});

}  // namespace

}  // namespace tt
