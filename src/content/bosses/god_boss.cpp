// Level 10's boss as the game knows it: its definition, the arena walls it brings, its two spells that the
// difficulty writes, and the closing titles it rolls over every screen.
#include "content/bosses/boss_catalog.hpp"
#include "content/bosses/god_rig.hpp"
#include "enemies/god_controller.hpp"

namespace tt {

namespace {

BuiltBoss buildGodBoss(const BossBuild& b) {
  GodRig rig = buildGod(b.scene, rigOptions(b));
  BuiltBoss built;
  built.boss = rig.god;
  built.walls = {rig.leftWall, rig.rightWall};
  built.attacks = {{"GodSpell_1", rig.bolt}, {"GodSpell_2", rig.star}};
  built.heroStart = rig.heroStart;
  GodController* god = rig.controller;
  built.overlay = [god](Scene& s, GameObject& canvas) { buildGodTitles(s, canvas, *god); };
  return built;
}

const bool registered = registerBoss({.level = 10,
                                      .presetRow = "God",
                                      .presetMana = true,
                                      .controller = "GodController",
                                      .nameRu = "Бог",
                                      .nameEn = "God",
                                      .build = buildGodBoss});

}  // namespace

}  // namespace tt
