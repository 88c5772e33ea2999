#include "content/rigs/wizard_rig.hpp"

#include "content/content_tables.hpp"
#include "content/look/effects.hpp"
#include "content/missile_views.hpp"
#include "content/rigs/missile_templates.hpp"
#include "content/rigs/rig_parts.hpp"
#include "content/sound_bank.hpp"
#include "content/views.hpp"
#include "heroes/wizard_controller.hpp"
#include "heroes/wizard_fire_ball.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/core/config.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "world/collision_layers.hpp"
#include "world/small_components.hpp"

namespace tt {

namespace {

// The fireball prototype, off so that it never runs; the wizard switches its copies on. Its burst is a
// prototype of its own.
GameObject& fireBallTemplate(Scene& scene, const ObjRef& cam, const Config& missiles, const SoundBank* sounds,
                             GameObject& parent) {
  const MissileShape shape = missileShape(missiles, "wizardFireBall");
  GameObject& burst = buildBreakEffectTemplate(scene, "FireBallBurst", MissileView::Kind::FireBurst, shape.radius,
                                               look::kFireBurstLife, &parent);
  GameObject& ball = scene.create("FireBall", &parent);
  ball.setActive(false);
  // Moved by its own rule, not by the physics: a kinematic body carries its trigger along.
  auto& body = ball.addComponent<RigidBody2D>();
  body.bodyType = BodyType::Kinematic;
  body.gravityScale = 0;
  auto& col = ball.addComponent<CircleCollider2D>();
  col.radius = shape.radius;
  col.isTrigger = true;
  auto& f = ball.addComponent<WizardFireBall>();
  f.Speed = missiles.num("wizardFireBall.speed", 1, 200);
  f.Sound_Delay = missiles.num("wizardFireBall.soundCycle", 0.02f, 10);
  f.cam = cam;
  f.FireBall_Destory = &burst;
  f.Propeller = rigClip(sounds, "fireball_fly");
  f.destroy = rigClip(sounds, "fireball_burst");
  auto& view = ball.addComponent<MissileView>();
  view.kind = MissileView::Kind::Fireball;
  view.radius = shape.radius;
  view.order = 15;  // over the fighters
  auto& life = ball.addComponent<ObjectDestroyed>();
  life.LifeTime = shape.lifetime;
  life.TimerOn = true;
  return ball;
}

}  // namespace

WizardRig buildWizard(Scene& scene, const ObjRef& cam, Vec3 position, const SoundBank* sounds, GameObject* parent,
                      const ContentTables* data) {
  const ContentTables& tables = data ? *data : ContentTables::dataFolder();
  const Config& cfg = tables.heroes;
  const ConfigSection me{cfg, "wizard"};

  WizardRig rig;
  HeroRigFrame frame = heroRigFrame(scene, cfg, "wizard", "Wizard", position, parent);
  GameObject& w = *frame.hero;
  rig.wizard = &w;
  rig.sides = frame.sides;

  auto& stats = w.addComponent<WizardStats>();
  stats.Armor = me.num("armor");
  stats.MagicResist = me.num("magicResist");
  stats.ManaRegeneration = cfg.num("wizard.manaRegeneration", 0, 1000);

  auto& ctrl = w.addComponent<WizardController>();

  // Every rod and staff he can wear, the starters on.
  rig.gear = buildWizardGear(scene, w, cfg);
  rig.rod = rig.gear.item(1, 1);
  rig.staff = rig.gear.item(2, 1);
  ctrl.Rod = rig.rod;
  ctrl.Staff = rig.staff;

  // The mana shield: a trigger bubble, on only while the shield is fully up. The boss's body entering it
  // reaches the controller through ManaShieldContact.
  auto& ring = rigTriggerBubble(scene, w, "ManaShield", "WizardShield", me.vec("manaShieldOffset"),
                                me.num("manaShieldRadius"), false);
  GameObject& bubble = ring.gameObject();
  bubble.addComponent<ManaShieldContact>().wizard = &w;
  auto& bubbleView = bubble.addComponent<ManaShieldView>();
  bubbleView.radius = ring.radius;
  bubbleView.order = 12;  // over the wizard
  ctrl.ManaShield = &bubble;
  rig.manaShield = &bubble;

  rig.foot = &wireHeroRig(scene, ctrl, frame, cam, cfg, "wizard", sounds, "wizard_pain");
  ctrl.RodSwipe = rigClip(sounds, "rod_swipe");
  ctrl.FireBall_Cast = rigClip(sounds, "fireball_cast");
  ctrl.ManaShieldBlock = rigClip(sounds, "mana_shield_block");

  layers::useGameLayers(scene);
  layers::setLayer(w, layers::kHero);
  // His fireballs fly through him and his shield.
  GameObject& ball = fireBallTemplate(scene, cam, tables.missiles, sounds, w);
  layers::setLayer(ball, layers::kHeroProjectile);
  ctrl.FireBall = &ball;
  rig.fireBall = &ball;
  rig.skills = buildWizardSkillParts(scene, ctrl, cam, tables.skills, sounds);
  return rig;
}

}  // namespace tt
