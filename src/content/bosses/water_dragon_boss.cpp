// Level 3's boss as the game knows it: its definition and the arena walls it brings.
#include "content/bosses/boss_catalog.hpp"
#include "content/bosses/water_dragon_rig.hpp"

namespace tt {

namespace {

BuiltBoss buildWaterDragonBoss(const BossBuild& b) {
  WaterDragonRig rig = buildWaterDragon(b.scene, rigOptions(b));
  BuiltBoss built;
  built.boss = rig.dragon;
  built.walls = {rig.leftWall, rig.rightWall};
  // These keys are the names the difficulty presets use for the dragon's attacks, so a renamed key
  // must change there too.
  built.attacks.push_back({"waterDragonBubble", rig.bubbleTemplate});
  built.attacks.push_back({"waterDragonDive", rig.waveTemplate});
  // Unlike the two prototypes above, which are copied for use, this is the dragon's own child,
  // switched on in place while the beam burns.
  built.attacks.push_back({"waterDragonRay", rig.ray});
  return built;
}

// Initializing this constant makes the registration run at static initialization. The rig repeats
// the level 3 for its boss frame and its pool's surface, so keep them in step.
const bool registered = registerBoss({.level = 3,
                                      .presetRow = "waterDragon",
                                      .presetMana = true,
                                      .controller = "WaterDragonController",
                                      .nameRu = "Водяной дракон",
                                      .nameEn = "Water dragon",
                                      .build = buildWaterDragonBoss});

}  // namespace

}  // namespace tt
