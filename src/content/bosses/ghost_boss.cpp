// Level 2's boss as the game knows it: its definition, the arena walls it brings and the ground line its
// fixed hover height needs.
#include "content/bosses/boss_catalog.hpp"
#include "content/bosses/ghost_rig.hpp"
#include "platform/core/scene.hpp"

namespace tt {

namespace {

BuiltBoss buildGhostBoss(const BossBuild& b) {
  GhostRig rig = buildGhost(b.scene, rigOptions(b));
  BuiltBoss built;
  built.boss = rig.ghost;
  built.walls = {rig.leftWall, rig.rightWall};
  built.attacks.push_back({"ghostSpell", rig.spellTemplate});
  return built;
}

const bool registered = registerBoss({.level = 2,
                                      .presetRow = "ghost",
                                      .presetMana = true,
                                      .controller = "GhostController",
                                      .nameRu = "Призрак",
                                      .nameEn = "Ghost",
                                      .build = buildGhostBoss,
                                      .groundLine = ghostGroundLine});

}  // namespace

}  // namespace tt
