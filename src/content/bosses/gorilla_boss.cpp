// Level 6's boss as the game knows it: its definition and the arena walls it brings.
#include "content/bosses/boss_catalog.hpp"
#include "content/bosses/gorilla_rig.hpp"
#include "platform/core/scene.hpp"

namespace tt {

namespace {

BuiltBoss buildGorillaBoss(const BossBuild& b) {
  GorillaRig rig = buildGorilla(b.scene, rigOptions(b));
  BuiltBoss built;
  built.boss = rig.gorilla;
  built.walls = {rig.leftWall, rig.rightWall};
  built.attacks.push_back({"gorrilaEarthStomp", rig.waveTemplate});
  return built;
}

const bool registered = registerBoss({.level = 6,
                                      .presetRow = "gorilla",
                                      .controller = "GorillaController",
                                      .nameRu = "Горилла",
                                      .nameEn = "Gorilla",
                                      .build = buildGorillaBoss});

}  // namespace

}  // namespace tt
