// Level 4's boss as the game knows it: its definition, the arena walls it brings and its four spells.
#include "content/bosses/boss_catalog.hpp"
#include "content/bosses/enemy_wizard_rig.hpp"

namespace tt {

namespace {

BuiltBoss buildEnemyWizardBoss(const BossBuild& b) {
  EnemyWizardRig rig = buildEnemyWizard(b.scene, rigOptions(b));
  BuiltBoss built;
  built.boss = rig.wizard;
  built.walls = {rig.leftWall, rig.rightWall};
  built.attacks = {{"enemyWizardElectricBomb", rig.bomb},
                   {"enemyWizardFireBall", rig.fireBall},
                   {"enemyWizardIceVolley", rig.iceVolley},
                   {"enemyWizardMeteorit", rig.meteorit}};
  return built;
}

const bool registered = registerBoss({.level = 4,
                                      .presetRow = "enemyWizard",
                                      .presetMana = true,
                                      .controller = "EnemyWizardController",
                                      .nameRu = "Тёмный маг",
                                      .nameEn = "Dark Wizard",
                                      .build = buildEnemyWizardBoss});

}  // namespace

}  // namespace tt
