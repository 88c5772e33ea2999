// Level 2's boss as the game knows it: its definition, the arena walls it brings and the ground line its
// fixed hover height needs.
#include "content/bosses/boss_catalog.hpp"
#include "content/bosses/ghost_rig.hpp"
#include "platform/core/scene.hpp"

namespace tt {

namespace {

BuiltBoss buildGhostBoss(const BossBuild& b) {
  GhostRigOptions o;
  o.cam = b.cam;
  o.arenaCentre = b.centre;
  o.arena = b.arena;
  o.sounds = b.sounds;
  o.data = &b.data;
  GhostRig rig = buildGhost(b.scene, o);
  BuiltBoss built;
  built.boss = rig.ghost;
  built.walls = {rig.leftWall, rig.rightWall};
  built.attacks.push_back({"ghostSpell", rig.spellTemplate});
  return built;
}

const bool registered = registerBoss({.level = 2,
                                      .presetRow = "ghost",
                                      .controller = "GhostController",
                                      .nameRu = "Призрак",
                                      .nameEn = "Ghost",
                                      .build = buildGhostBoss,
                                      .groundLine = ghostGroundLine});

}  // namespace

}  // namespace tt
