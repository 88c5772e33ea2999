/*
 * Puts together the shared pieces of heroes and bosses: bodies, trigger children, animators, stats
 * and damage labels. The helpers create objects in the scene, fill their components with numbers
 * read from a config section, and hand back references to what they made. A hero takes two calls
 * in order: heroRigFrame makes the object, side points, body and animator, then wireHeroRig passes
 * them to the controller and adds the foot, camera point and labels. A boss gets its body,
 * animator, stats and frame from separate calls, and rigBossFinish comes last because it sets
 * layers and switches the boss off.
 */
#include "content/rigs/rig_parts.hpp"

#include "content/camera_framing.hpp"
#include "content/content_tables.hpp"
#include "content/look/look.hpp"
#include "content/sound_bank.hpp"
#include "content/views.hpp"
#include "enemies/boss_fight.hpp"
#include "enemies/enemy_stats.hpp"
#include "heroes/hero_controller_base.hpp"
#include "heroes/steps.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/config.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/ui/text.hpp"
#include "world/collision_layers.hpp"
#include "world/small_components.hpp"

namespace tt {

// The dot is added here, so `section` must not end in one: section "golem" with key "speed" reads
// "golem.speed". `cfg` is a reference and has to outlive this struct.
float ConfigSection::num(const char* key) const { return cfg.num(section + "." + key); }
Vec2 ConfigSection::vec(const char* key) const { return cfg.vec2(section + "." + key); }

// The offset is relative to the parent, with z at 0 so that the child stays at its parent's depth.
GameObject& rigChild(Scene& scene, GameObject& parent, const char* name, Vec2 at, bool active) {
  GameObject& o = scene.create(name, &parent);
  o.setLocalPosition({at.x, at.y, 0});
  o.setActive(active);
  return o;
}

// Positioned after it is parented and in world terms, so the parent's own place does not shift it:
// under a plain parent at x = 10, a marker asked for at x = 12 ends up 2 from it.
GameObject& rigMarker(Scene& scene, GameObject* parent, const char* name, Vec3 world) {
  GameObject& o = scene.create(name, parent);
  o.setPosition(world);
  return o;
}

GameObject& rigWall(Scene& scene, GameObject* parent, const char* tag, Vec3 world, Vec2 size) {
  GameObject& o = rigMarker(scene, parent, tag, world);
  o.tag = tag;
  auto& box = o.addComponent<BoxCollider2D>();
  box.size = size;
  box.friction = 0;
  return o;
}

// The child stays on the parent's origin and the offset goes into the collider, so code that reads
// the child's position gets the parent's place and not the middle of the box.
BoxCollider2D& rigTriggerBox(Scene& scene, GameObject& parent, const char* name, Vec2 size, Vec2 offset,
                             bool active) {
  GameObject& o = rigChild(scene, parent, name, {0, 0}, active);
  auto& box = o.addComponent<BoxCollider2D>();
  box.isTrigger = true;
  box.size = size;
  box.offset = offset;
  return box;
}

// Unlike rigTriggerBox, the child itself moves to `at` and the circle gets no offset, so the
// child's position is the centre of the bubble.
CircleCollider2D& rigTriggerBubble(Scene& scene, GameObject& parent, const char* name, const char* tag, Vec2 at,
                                   float radius, bool active) {
  GameObject& o = rigChild(scene, parent, name, at, active);
  o.tag = tag;
  auto& ring = o.addComponent<CircleCollider2D>();
  ring.isTrigger = true;
  ring.radius = radius;
  return ring;
}

// The body type is left at the component's default, and mass, gravity and drag come from the data
// because forces move this body. rigKinematicBody is the counterpart for bodies moved by rules.
RigidBody2D& rigBody(GameObject& o, const Config& cfg, const std::string& prefix) {
  auto& body = o.addComponent<RigidBody2D>();
  body.mass = cfg.num(prefix + ".mass");
  body.gravityScale = cfg.num(prefix + ".gravityScale");
  body.linearDrag = cfg.num(prefix + ".linearDrag");
  body.fixedRotation = true;
  auto& hull = o.addComponent<BoxCollider2D>();
  hull.size = cfg.vec2(prefix + ".bodySize");
  hull.offset = cfg.vec2(prefix + ".bodyOffset");
  hull.friction = 0;
  return body;
}

// Mass and drag are not read because forces do not move a kinematic body, so the section needs
// only bodySize and bodyOffset.
RigidBody2D& rigKinematicBody(GameObject& o, const ConfigSection& section) {
  auto& body = o.addComponent<RigidBody2D>();
  body.bodyType = BodyType::Kinematic;
  body.gravityScale = 0;
  body.fixedRotation = true;
  auto& hull = o.addComponent<BoxCollider2D>();
  hull.size = section.vec("bodySize");
  hull.offset = section.vec("bodyOffset");
  hull.friction = 0;
  return body;
}

// `flags` has to contain "Idle": no other flag is declared here, and "Idle" is switched on right
// after the loop.
Animator& rigBossAnimator(GameObject& o, std::initializer_list<const char*> flags) {
  auto& anim = o.addComponent<Animator>();
  for (const char* b : flags) anim.addBool(b);
  anim.setBool("Idle", true);
  return anim;
}

// A trigger, so the foot senses what it touches without holding the character up; the hull from
// rigBody does that.
GameObject& rigFoot(Scene& scene, GameObject& parent, const Config& cfg, const std::string& prefix) {
  GameObject& foot = rigChild(scene, parent, "Foot", cfg.vec2(prefix + ".footOffset"));
  auto& sole = foot.addComponent<CircleCollider2D>();
  sole.isTrigger = true;
  sole.radius = cfg.num(prefix + ".footRadius");
  return foot;
}

// Without a bank the result is a default AudioClip, so callers can assign it without a check of
// their own.
AudioClip rigClip(const SoundBank* sounds, const char* name) { return sounds ? sounds->get(name) : AudioClip{}; }

// `prefix` picks the numbers and `name` the object's name and tag, so the two may differ. The
// frame's pointers refer to objects and components in the scene; the frame itself owns nothing.
HeroRigFrame heroRigFrame(Scene& scene, const Config& cfg, const std::string& prefix, const char* name, Vec3 position,
                          GameObject* parent) {
  HeroRigFrame f;
  GameObject& h = scene.create(name, parent);
  h.tag = name;
  h.setPosition(position);
  f.hero = &h;

  // A sibling of the hero and not a child, which is what keeps the hero's turning from reaching
  // the points. It starts at the hero's position so that the points are right before the first
  // follow.
  GameObject& sides = scene.create(std::string(name) + "Sides", parent);
  sides.setPosition(position);
  f.sides = &sides;
  // One number gives both sides: an offset of 3 puts the left point at -3 and the right point at
  // +3.
  const float side = cfg.num(prefix + ".sidePointOffset");
  f.leftPoint = &rigChild(scene, sides, "leftPoint", {-side, 0});
  f.rightPoint = &rigChild(scene, sides, "RightPoint", {side, 0});
  // Moves the side points before anything this frame measures from them.
  auto& follow = h.addComponent<PosRot>();
  // Only the position is asked for; following the rotation too would swap left and right when the
  // hero turns.
  follow.obj = &sides;
  follow.position = true;

  f.body = &rigBody(h, cfg, prefix);
  auto& anim = h.addComponent<Animator>();
  for (const char* b : {"Idle", "Run", "Jump", "Sneak", "DamageTaken", "Disabled", "Dead"}) anim.addBool(b);
  for (const char* fl : {"AttackShield", "AttackType", "RunType"}) anim.addFloat(fl);
  anim.setBool("Idle", true);
  f.anim = &anim;
  return f;
}

// Expects a frame filled by heroRigFrame: `frame.hero` is dereferenced at once, and the other
// pointers go to the controller unchecked. The foot is returned so that the caller can add rules
// of its own to it.
GameObject& wireHeroRig(Scene& scene, HeroControllerBase& ctrl, const HeroRigFrame& frame, const ObjRef& cam,
                        const Config& cfg, const std::string& prefix, const SoundBank* sounds, const char* painClip) {
  const ConfigSection hero{cfg, prefix};
  GameObject& h = *frame.hero;
  ctrl.Cam = cam;
  Vec2 jump = hero.vec("jumpVelocity");
  ctrl.JumpVelocity = {jump.x, jump.y, 0};
  ctrl.JumpAccelerationTimer = hero.num("jumpAccelerationTimer");
  ctrl.forceScale = hero.num("forceScale");
  ctrl.maxPushSpeed = hero.num("maxPushSpeed");
  ctrl.MHRB = frame.body;
  ctrl.MHAnim = frame.anim;
  ctrl.leftPoint = frame.leftPoint;
  ctrl.RightPoint = frame.rightPoint;

  GameObject& foot = rigFoot(scene, h, cfg, prefix);
  auto& steps = foot.addComponent<Steps>();
  steps.cam = cam;
  steps.step = rigClip(sounds, "step");
  steps.WaterStep = rigClip(sounds, "water_step");
  auto& stride = foot.addComponent<StrideFoot>();
  stride.cycles = look::kHeroRunCycles;
  stride.backCycles = look::kHeroBackRunCycles;

  // The child starts at the same offset that CameraFraming is given, so the two readings of
  // cameraFollowOffset must stay the same.
  GameObject& follow = rigChild(scene, h, "CameraFollow", hero.vec("cameraFollowOffset"));
  auto& framing = follow.addComponent<CameraFraming>();
  framing.hero = &h;
  framing.offset = hero.vec("cameraFollowOffset");
  ctrl.cameraFollowObject = &follow;
  ctrl.damageTextSpawn = &rigChild(scene, h, "DamageTextSpawn", hero.vec("damageTextOffset"));
  // Both labels are switched-off templates, while the spawn point above is a live, empty child
  // that marks a place. The reddish one serves damageText, the bluish one damageShieldText.
  ctrl.damageText = &damageNumberTemplate(scene, h, "DamageText", Color{235, 70, 60, 255});
  ctrl.damageShieldText = &damageNumberTemplate(scene, h, "DamageShieldText", Color{150, 190, 255, 255});

  ctrl.pain = rigClip(sounds, painClip);
  ctrl.Step = rigClip(sounds, "step");
  ctrl.WaterStep = rigClip(sounds, "water_step");
  ctrl.LavaLanding = rigClip(sounds, "lava_landing");
  return foot;
}

// Created switched off with its timer already on, so the template itself does not run out, while a
// copy starts its 0.8 seconds once it is switched on.
Text& damageNumberTemplate(Scene& scene, GameObject& parent, const char* name, Color color) {
  GameObject& o = rigChild(scene, parent, name, {0, 0}, false);
  Text& t = o.addComponent<Text>();
  t.color = color;
  t.fontSize = 30;
  t.bold = true;
  auto& life = o.addComponent<ObjectDestroyed>();
  life.LifeTime = 0.8f;
  life.TimerOn = true;
  auto& view = o.addComponent<DamageNumberView>();
  // Taken from the timer so that the fade and the removal end together; a change to LifeTime
  // carries over.
  view.life = life.LifeTime;
  view.order = 20;  // over the fighters
  return t;
}

// Mana and MaxMana come from the same number, so the boss starts full: maxMana = 200 sets both to
// 200.
EnemyStats& rigBossStats(Scene& scene, GameObject& boss, const ObjRef& cam, const ConfigSection& section) {
  auto& stats = boss.addComponent<EnemyStats>();
  stats.cam = cam;
  stats.Speed = section.num("speed");
  stats.SlowSpeed = section.num("slowSpeed");
  stats.MaxMana = stats.Mana = section.num("maxMana");
  GameObject& spawn = rigChild(scene, boss, "DamageTextSpawn", section.vec("damageTextOffset"));
  stats.damageText = &damageNumberTemplate(scene, boss, "DamageText", Color{255, 220, 90, 255});
  stats.damageTextSpawn = &spawn;
  return stats;
}

void rigBossFrame(BossFight& boss, const ObjRef& cam, GameObject* leftPoint, GameObject* rightPoint,
                  const Config& bosses, int level) {
  boss.cam = cam;
  boss.leftPoint = leftPoint;
  boss.RightPoint = rightPoint;
  const ModeRewards gold = bossRewards(bosses, level);
  boss.reward_mode_1 = gold.mode1;
  boss.reward_mode_2 = gold.mode2;
  boss.reward_mode_3 = gold.mode3;
}

// ObjectOff is added disabled, so it does nothing until something enables it. The layer is written
// to the boss and each listed part, not to their children, so a new part with a collider has to be
// in `parts`, and no entry may be null.
void rigBossFinish(Scene& scene, GameObject& boss, GameObject* arena, std::initializer_list<GameObject*> parts) {
  auto& off = boss.addComponent<ObjectOff>();
  off.Level = arena;
  off.setEnabled(false);
  layers::useGameLayers(scene);
  boss.layer = layers::kBoss;
  for (GameObject* part : parts) part->layer = layers::kBoss;
  boss.setActive(false);
}

}  // namespace tt
