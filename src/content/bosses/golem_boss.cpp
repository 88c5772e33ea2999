// Level 1's boss as the game knows it: its definition and the arena walls it brings.
#include "content/bosses/boss_catalog.hpp"
#include "content/bosses/golem_rig.hpp"
#include "platform/core/scene.hpp"

namespace tt {

namespace {

BuiltBoss buildGolemBoss(const BossBuild& b) {
  GolemRigOptions o;
  static_cast<BossRigOptions&>(o) = rigOptions(b);
  GolemRig rig = buildGolem(b.scene, o);
  BuiltBoss built;
  built.boss = rig.golem;
  for (GameObject* w : {rig.leftWall, rig.rightWall})
    if (w) built.walls.push_back(w);
  built.attacks.push_back({"golemStone", rig.stoneTemplate});
  return built;
}

const bool registered = registerBoss({.level = 1,
                                      .presetRow = "golem",
                                      .controller = "GolemController",
                                      .nameRu = "Голем",
                                      .nameEn = "Golem",
                                      .build = buildGolemBoss});

}  // namespace

}  // namespace tt
