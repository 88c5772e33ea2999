// Level 8's boss as the game knows it: its definition and the arena walls it brings.
#include "content/bosses/boss_catalog.hpp"
#include "content/bosses/scorpion_rig.hpp"
#include "platform/core/scene.hpp"

namespace tt {

namespace {

BuiltBoss buildScorpionBoss(const BossBuild& b) {
  ScorpionRig rig = buildScorpion(b.scene, rigOptions(b));
  BuiltBoss built;
  built.boss = rig.scorpion;
  built.walls = {rig.leftWall, rig.rightWall};
  // The tail spell is its fire stream; the thorn row writes what hurts where each thorn of a chain rises.
  built.attacks = {{"scorpionTailSpell", rig.fireTemplate},
                   {"scorpionThorn", rig.thornHurt},
                   {"scorpionClaws", rig.clawsHurt}};
  return built;
}

const bool registered = registerBoss({.level = 8,
                                      .presetRow = "scorpion",
                                      .controller = "ScorpionController",
                                      .nameRu = "Скорпион",
                                      .nameEn = "Scorpion",
                                      .build = buildScorpionBoss});

}  // namespace

}  // namespace tt
