// Level 5's boss as the game knows it: its definition, the arena walls it brings and where the hero enters.
#include "content/bosses/boss_catalog.hpp"
#include "content/bosses/gnome_rig.hpp"
#include "platform/core/scene.hpp"

namespace tt {

namespace {

BuiltBoss buildGnomeBoss(const BossBuild& b) {
  GnomeRig rig = buildGnome(b.scene, rigOptions(b));
  BuiltBoss built;
  built.boss = rig.gnome;
  built.walls = {rig.leftWall, rig.rightWall};
  built.heroStart = rig.heroStart;
  built.attacks = {{"gnomeBullet", rig.bulletTemplate}, {"gnomeBomb", rig.bombTemplate}, {"gnomeWheel", rig.cogTemplate}};
  return built;
}

const bool registered = registerBoss({.level = 5,
                                      .presetRow = "gnome",
                                      .controller = "GnomeController",
                                      .nameRu = "Гном",
                                      .nameEn = "Gnome",
                                      .build = buildGnomeBoss});

}  // namespace

}  // namespace tt
