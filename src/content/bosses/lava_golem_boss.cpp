// Level 7's boss as the game knows it: its definition, the arena walls it brings and where the hero enters.
#include "content/bosses/boss_catalog.hpp"
#include "content/bosses/lava_golem_rig.hpp"

namespace tt {

namespace {

BuiltBoss buildLavaGolemBoss(const BossBuild& b) {
  LavaGolemRig rig = buildLavaGolem(b.scene, rigOptions(b));
  BuiltBoss built;
  built.boss = rig.golem;
  built.walls = {rig.leftWall, rig.rightWall};
  built.heroStart = rig.heroStart;
  built.attacks = {{"lavaGolemStone", rig.stoneTemplate}, {"lavaGolemLavaBubble", rig.bubbleTemplate}};
  return built;
}

const bool registered = registerBoss({.level = 7,
                                      .presetRow = "lavaGolem",
                                      .controller = "LavaGolemController",
                                      .nameRu = "Лавовый голем",
                                      .nameEn = "Lava golem",
                                      .build = buildLavaGolemBoss});

}  // namespace

}  // namespace tt
