#include "content/rigs/warrior_rig.hpp"

#include "content/rigs/rig_parts.hpp"

#include "content/content_tables.hpp"
#include "content/look/look.hpp"
#include "content/sound_bank.hpp"
#include "content/views.hpp"
#include "heroes/steps.hpp"
#include "heroes/sword_damage.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/config.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/ui/text.hpp"
#include "world/collision_layers.hpp"
#include "world/small_components.hpp"

namespace tt {

WarriorRig buildWarrior(Scene& scene, const ObjRef& cam, Vec3 position, const SoundBank* sounds, GameObject* parent,
                        const ContentTables* data) {
  const Config& cfg = (data ? *data : ContentTables::dataFolder()).heroes;
  auto num = [&](const char* key) { return cfg.num(std::string("warrior.") + key); };
  auto vec = [&](const char* key) { return cfg.vec2(std::string("warrior.") + key); };

  WarriorRig rig;
  GameObject& w = scene.create("Warrior", parent);
  w.tag = "Warrior";
  w.setPosition(position);
  rig.warrior = &w;

  GameObject& sides = scene.create("WarriorSides", parent);
  sides.setPosition(position);
  rig.sides = &sides;
  const float side = num("sidePointOffset");
  GameObject& leftPoint = rigChild(scene, sides, "leftPoint", {-side, 0});
  GameObject& rightPoint = rigChild(scene, sides, "RightPoint", {side, 0});

  // Moves the side points before anything this frame measures from them.
  auto& follow = w.addComponent<PosRot>();
  follow.obj = &sides;
  follow.position = true;

  RigidBody2D& body = rigBody(w, cfg, "warrior");

  auto& anim = w.addComponent<Animator>();
  for (const char* b : {"Idle", "Run", "Jump", "Sneak", "DamageTaken", "Disabled", "Dead"}) anim.addBool(b);
  for (const char* f : {"AttackShield", "AttackType", "RunType"}) anim.addFloat(f);
  anim.setBool("Idle", true);

  auto& stats = w.addComponent<WarriorStats>();
  stats.Armor = num("armor");
  stats.MagicResist = num("magicResist");
  stats.AttackSpeed = num("attackSpeed");

  auto& ctrl = w.addComponent<WarriorController>();
  ctrl.Cam = cam;
  Vec2 jump = vec("jumpVelocity");
  ctrl.JumpVelocity = {jump.x, jump.y, 0};
  ctrl.JumpAccelerationTimer = num("jumpAccelerationTimer");
  ctrl.forceScale = num("forceScale");
  ctrl.maxPushSpeed = num("maxPushSpeed");
  ctrl.MHRB = &body;
  ctrl.MHAnim = &anim;
  ctrl.leftPoint = &leftPoint;
  ctrl.RightPoint = &rightPoint;

  // Shield: a solid child so that its contacts reach the controller; switched on only when fully up.
  GameObject& shield = rigChild(scene, w, "Shield", {0, 0});
  shield.tag = "WarriorShield";
  auto& shieldBox = shield.addComponent<BoxCollider2D>();
  shieldBox.size = vec("shieldSize");
  shieldBox.offset = vec("shieldOffset");
  shieldBox.friction = 0;
  shieldBox.setEnabled(false);
  GameObject& broken = rigChild(scene, w, "ShieldDestroyed", {0, 0}, false);
  auto& shieldStats = shield.addComponent<WarriorShieldStats>();
  shieldStats.cam = cam;
  shieldStats.shieldDestroyed = &broken;
  shieldStats.col = &shieldBox;
  shieldStats.MaxHealth = shieldStats.Health = num("shieldHealth");
  shieldStats.Armor = num("shieldArmor");
  shieldStats.MagicResist = num("shieldMagicResist");
  shieldStats.ShieldBlock = rigClip(sounds, "shield_block");
  ctrl.Shield = &shield;
  rig.shield = &shield;

  GameObject& sword = rigChild(scene, w, "Sword", {0, 0});
  auto& blade = sword.addComponent<BoxCollider2D>();
  blade.isTrigger = true;
  blade.size = vec("swordSize");
  blade.offset = vec("swordOffset");
  sword.addComponent<SwordDamage>().warrior = &w;
  ctrl.Sword = &sword;
  rig.sword = &sword;

  GameObject& foot = rigFoot(scene, w, cfg, "warrior");
  auto& steps = foot.addComponent<Steps>();
  steps.cam = cam;
  steps.step = rigClip(sounds, "step");
  steps.WaterStep = rigClip(sounds, "water_step");
  auto& stride = foot.addComponent<StrideFoot>();
  stride.cycles = look::kHeroRunCycles;
  stride.backCycles = look::kHeroBackRunCycles;
  rig.foot = &foot;

  ctrl.cameraFollowObject = &rigChild(scene, w, "CameraFollow", vec("cameraFollowOffset"));
  ctrl.damageTextSpawn = &rigChild(scene, w, "DamageTextSpawn", vec("damageTextOffset"));
  ctrl.damageText = &damageNumberTemplate(scene, w, "DamageText", Color{235, 70, 60, 255});
  ctrl.damageShieldText = &damageNumberTemplate(scene, w, "DamageShieldText", Color{150, 190, 255, 255});
  // Hand height, measured from the feet.
  ctrl.Skill_2_Spawn = &rigChild(scene, w, "SkillSpawn", {1.2f, 2.3f});
  ctrl.Skill_2_InHand = &rigChild(scene, w, "DaggerInHand", {0.8f, 1.9f}, false);
  ctrl.Skill_3_InHand = &rigChild(scene, w, "FlaskInHand", {0.8f, 1.9f}, false);

  ctrl.swordSwipe = rigClip(sounds, "sword_swipe");
  ctrl.swordSlice = rigClip(sounds, "sword_slice");
  ctrl.pain = rigClip(sounds, "warrior_pain");
  ctrl.Step = rigClip(sounds, "step");
  ctrl.WaterStep = rigClip(sounds, "water_step");
  ctrl.LavaLanding = rigClip(sounds, "lava_landing");

  // His own projectiles fly through every part of him.
  layers::useGameLayers(scene);
  layers::setLayer(w, layers::kHero);
  return rig;
}

}  // namespace tt
