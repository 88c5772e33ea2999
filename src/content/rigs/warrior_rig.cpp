/*
 * Builds the warrior's object tree in one pass, taking numbers from the heroes table and clips
 * from the sound bank. The frame supplies his root and side points; stats and controller go on the
 * root, then shield, sword and hand objects are attached, each pointer going to the controller,
 * the returned rig or both. The shared hero wiring needs the controller to exist, and the layer is
 * set only once the parts hang on him, before the skill templates are made.
 */
#include "content/rigs/warrior_rig.hpp"

#include "content/rigs/rig_parts.hpp"

#include "content/content_tables.hpp"
#include "content/sound_bank.hpp"
#include "heroes/sword_damage.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_stats.hpp"
#include "platform/core/config.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/ui/text.hpp"
#include "world/collision_layers.hpp"

namespace tt {

WarriorRig buildWarrior(Scene& scene, const ObjRef& cam, Vec3 position, const SoundBank* sounds, GameObject* parent,
                        const ContentTables* data) {
  // Null data falls back to the data folder's tables. The skills table near the end makes the same
  // choice, so both come from one set.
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

  // Shield: a solid child so that its contacts reach the controller; switched on only when fully up.
  GameObject& shield = rigChild(scene, w, "Shield", {0, 0});
  shield.tag = "WarriorShield";
  auto& shieldBox = shield.addComponent<BoxCollider2D>();
  shieldBox.size = me.vec("shieldSize");
  shieldBox.offset = me.vec("shieldOffset");
  shieldBox.friction = 0;
  shieldBox.setEnabled(false);
  GameObject& broken = rigChild(scene, w, "ShieldDestroyed", {0, 0}, false);
  auto& shieldStats = shield.addComponent<WarriorShieldStats>();
  shieldStats.cam = cam;
  shieldStats.shieldDestroyed = &broken;
  shieldStats.col = &shieldBox;
  // One number fills both fields, so the shield starts at full health.
  shieldStats.MaxHealth = shieldStats.Health = me.num("shieldHealth");
  shieldStats.Armor = me.num("shieldArmor");
  shieldStats.MagicResist = me.num("shieldMagicResist");
  shieldStats.ShieldBlock = rigClip(sounds, "shield_block");
  ctrl.Shield = &shield;
  rig.shield = &shield;

  GameObject& sword = rigTriggerBox(scene, w, "Sword", me.vec("swordSize"), me.vec("swordOffset")).gameObject();
  sword.addComponent<SwordDamage>().warrior = &w;
  ctrl.Sword = &sword;
  rig.sword = &sword;

  rig.foot = &wireHeroRig(scene, ctrl, frame, cam, cfg, "warrior", sounds, "warrior_pain");
  // Hand height, measured from the feet.
  ctrl.Skill_2_Spawn = &rigChild(scene, w, "SkillSpawn", {1.2f, 2.3f});
  // Both in-hand objects share one point, 0.4 units lower in x and in y than the spawn point, and
  // start off.
  ctrl.Skill_2_InHand = &rigChild(scene, w, "DaggerInHand", {0.8f, 1.9f}, false);
  ctrl.Skill_3_InHand = &rigChild(scene, w, "FlaskInHand", {0.8f, 1.9f}, false);

  ctrl.swordSwipe = rigClip(sounds, "sword_swipe");
  ctrl.swordSlice = rigClip(sounds, "sword_slice");

  // His own projectiles fly through every part of him.
  layers::useGameLayers(scene);
  // Has to come before the skill templates, which belong on the hero projectile layer.
  layers::setLayer(w, layers::kHero);
  rig.skills = buildWarriorSkillParts(scene, ctrl, cam, (data ? *data : ContentTables::dataFolder()).skills, sounds);
  return rig;
}

}  // namespace tt
