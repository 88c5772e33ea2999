/*
 * Assembles the warrior in a scene and hands back pointers to the parts other builders need. The
 * shared hero frame comes first, then stats and controller, then gear, whose starter sword and
 * shield are stored in both the controller and the returned rig. Common hero wiring follows, and
 * the skill parts come last because they need the finished controller and a layer order of their
 * own.
 */
#include "content/rigs/warrior_rig.hpp"

#include "content/rigs/rig_parts.hpp"

#include "content/content_tables.hpp"
#include "content/equipment_tables.hpp"
#include "content/sound_bank.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_stats.hpp"
#include "platform/core/config.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/text.hpp"
#include "world/collision_layers.hpp"

namespace tt {

WarriorRig buildWarrior(Scene& scene, const ObjRef& cam, Vec3 position, const SoundBank* sounds, GameObject* parent,
                        const ContentTables* data) {
  const Config& cfg = (data ? *data : ContentTables::dataFolder()).heroes;
  const ConfigSection me{cfg, "warrior"};

  WarriorRig rig;
  HeroRigFrame frame = heroRigFrame(scene, cfg, "warrior", "Warrior", position, parent);
  GameObject& w = *frame.hero;
  rig.warrior = &w;
  rig.sides = frame.sides;

  auto& stats = w.addComponent<WarriorStats>();
  stats.Armor = me.num("armor");
  stats.MagicResist = me.num("magicResist");
  stats.AttackSpeed = me.num("attackSpeed");

  auto& ctrl = w.addComponent<WarriorController>();

  // Every sword and shield he can wear, the starters on; the shields' contacts reach the controller.
  GameObject& broken = rigChild(scene, w, "ShieldDestroyed", {0, 0}, false);
  const ContentTables& tables = data ? *data : ContentTables::dataFolder();
  // The broken-shield object is passed in here, so it has to be created before the gear.
  rig.gear = buildWarriorGear(scene, w, cam, cfg, readGearTables(tables.equipment).warrior, sounds, broken);
  // Slot first, then piece number: slots count from 0 (the helm), pieces from 1, so (1, 1) is the
  // first sword and (2, 1) the first shield.
  rig.sword = rig.gear.item(1, 1);
  rig.shield = rig.gear.item(2, 1);
  ctrl.Shield = rig.shield;
  ctrl.Sword = rig.sword;

  rig.foot = &wireHeroRig(scene, ctrl, frame, cam, cfg, "warrior", sounds, "warrior_pain");
  // Hand height, measured from the feet.
  ctrl.Skill_2_Spawn = &rigChild(scene, w, "SkillSpawn", {1.2f, 2.3f});
  ctrl.Skill_2_InHand = &rigChild(scene, w, "DaggerInHand", {0.8f, 1.9f}, false);
  ctrl.Skill_3_InHand = &rigChild(scene, w, "FlaskInHand", {0.8f, 1.9f}, false);

  ctrl.swordSwipe = rigClip(sounds, "sword_swipe");
  ctrl.swordSlice = rigClip(sounds, "sword_slice");

  // His own projectiles fly through every part of him.
  layers::useGameLayers(scene);
  // Comes before the skill parts: their templates hang under the warrior but belong on the
  // projectile layer, which a later pass over him would overwrite.
  layers::setLayer(w, layers::kHero);
  rig.skills = buildWarriorSkillParts(scene, ctrl, cam, tables.skills, sounds);
  return rig;
}

}  // namespace tt
