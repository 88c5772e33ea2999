#include "content/bosses/water_dragon_rig.hpp"

#include <string>

#include "content/bosses/water_dragon_views.hpp"
#include "content/content_tables.hpp"
#include "content/rigs/missile_templates.hpp"
#include "content/rigs/rig_parts.hpp"
#include "content/sound_bank.hpp"
#include "content/views.hpp"
#include "enemies/enemy_stats.hpp"
#include "enemies/water_dragon_controller.hpp"
#include "enemies/water_dragon_parts.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/config.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/ui/text.hpp"
#include "world/collision_layers.hpp"
#include "world/small_components.hpp"

namespace tt {

namespace {

constexpr float kSplashLife = 0.6f;  // a splash's droplets are down and gone
constexpr float kPopLife = 0.4f;     // a bursting bubble

// A short-lived effect of the dragon's (its parent), drawn by its own look, removing itself after `life`.
GameObject& fxTemplate(Scene& scene, GameObject& parent, const char* name, WaterDragonFxView::Kind kind, float size,
                       float life) {
  GameObject& o = scene.create(name, &parent);
  o.setActive(false);
  layers::useGameLayers(scene);
  o.layer = layers::kBossMissile;
  auto& view = o.addComponent<WaterDragonFxView>();
  view.kind = kind;
  view.size = size;
  view.dragon = &parent;
  view.order = 12;  // over the fighters and the water
  auto& gone = o.addComponent<ObjectDestroyed>();
  gone.LifeTime = life;
  gone.TimerOn = true;
  return o;
}

}  // namespace

WaterDragonRig buildWaterDragon(Scene& scene, const BossRigOptions& o) {
  const ContentTables& tables = o.tables();
  const Config& cfg = tables.bosses;
  const ConfigSection me{cfg, "waterDragon"}, pool{cfg, "waterDragonArena"};

  WaterDragonRig rig;
  const Vec3 c = o.arenaCentre;
  const float half = pool.num("halfWidth"), end = pool.num("diveEnd");

  // The arena: the dive points from the right end (1) to the left end (6); RightPoint on +x, so that near
  // it the dragon faces 0 degrees and sends its bubbles toward -x.
  for (int k = 0; k < 6; ++k) {
    const std::string name = "WaterSplashDive_" + std::to_string(k + 1);
    const float x = c.x + end - 2 * end * static_cast<float>(k) / 5.0f;
    rig.points[k] = &rigMarker(scene, o.arena, name.c_str(), {x, c.y, 0});
  }
  GameObject& place = rigMarker(scene, o.arena, "DragonPlace", rig.points[0]->position());
  rig.leftPoint = &rigMarker(scene, o.arena, "leftPoint", {c.x - half, c.y, 0});
  rig.rightPoint = &rigMarker(scene, o.arena, "RightPoint", {c.x + half, c.y, 0});
  const Vec2 wallSize = pool.vec("wallSize");
  const float wallX = half + wallSize.x / 2;
  rig.leftWall = &rigWall(scene, o.arena, "LeftWall", {c.x - wallX, c.y + wallSize.y / 2, 0}, wallSize);
  rig.rightWall = &rigWall(scene, o.arena, "RightWall", {c.x + wallX, c.y + wallSize.y / 2, 0}, wallSize);

  // The pool: water from wall to wall, its top a hair over the level's ground so heroes wade in it. It is
  // drawn over everyone in it: the dragon rises out of it and the waders' feet are in it.
  GameObject& water = rigMarker(scene, o.arena, "Pool", {c.x, c.y + pool.num("waterLift"), 0});
  water.tag = "Water";
  auto& bed = water.addComponent<BoxCollider2D>();
  bed.size = {2 * half, 2};
  bed.offset = {0, -1};
  auto& surface = water.addComponent<GroundView>();
  surface.kind = GroundView::Kind::Water;
  surface.level = 3;
  surface.width = 2 * half;
  surface.height = pool.num("poolDepth");
  surface.order = 11;
  rig.pool = &water;

  GameObject& d = scene.create("WaterDragon", o.parent);
  d.tag = "Enemy";
  d.setPosition(rig.points[0]->position());
  rig.dragon = &d;

  // It never walks: a kinematic body that only the dive moves, from point to point.
  auto& body = d.addComponent<RigidBody2D>();
  body.bodyType = BodyType::Kinematic;
  body.gravityScale = 0;
  auto& hull = d.addComponent<BoxCollider2D>();
  hull.size = me.vec("bodySize");
  hull.offset = me.vec("bodyOffset");
  hull.friction = 0;

  auto& anim = d.addComponent<Animator>();
  for (const char* f : {"Start", "Idle", "Attack", "Ray", "Spell", "InWater", "Dead", "Disabled"}) anim.addBool(f);
  anim.setBool("Idle", true);

  rig.stats = &rigBossStats(scene, d, o.cam, me);

  auto& ctl = d.addComponent<WaterDragonController>();
  rigBossFrame(ctl, o.cam, rig.leftPoint, rig.rightPoint, cfg, 3);
  ctl.DragonAnim = &anim;
  ctl.DragonPlace = &place;
  for (int k = 0; k < 6; ++k) ctl.WaterSplashDive[k] = rig.points[k];
  ctl.Dead = rigClip(o.sounds, "dragon_roar");
  ctl.SpellSound = rigClip(o.sounds, "bubble_launch");
  ctl.Swipe = rigClip(o.sounds, "dragon_bite");
  ctl.WaterSplashSound = rigClip(o.sounds, "water_splash");
  ctl.IdleGhost = true;
  rig.controller = &ctl;

  // The head: part of the body, reaching forward with the bite.
  GameObject& head = rigChild(scene, d, "Head", me.vec("headRest"));
  head.tag = "Enemy";
  auto& skull = head.addComponent<BoxCollider2D>();
  skull.size = me.vec("headSize");
  skull.friction = 0;
  auto& lunge = head.addComponent<WaterDragonHead>();
  lunge.Dragon = &d;
  lunge.rest = me.vec("headRest");
  lunge.lunge = me.vec("headLunge");
  rig.head = &head;

  // The ray: a level beam from the lowered mouth, switched on only while it burns. It hurts from the neck
  // on, so nobody in front of the dragon is out of it.
  const Vec2 mouth = me.vec("rayOffset");
  const float rayLength = me.num("rayLength"), rayThickness = me.num("rayThickness");
  const float neck = hull.offset.x, rayHurts = neck - (mouth.x - rayLength);
  GameObject& ray = rigChild(scene, d, "RayDamage", {neck, mouth.y}, false);
  auto& beam = ray.addComponent<BoxCollider2D>();
  beam.isTrigger = true;
  beam.size = {rayHurts, rayThickness};
  beam.offset = {-rayHurts / 2, 0};
  auto& rayHit = ray.addComponent<RayWaterDragon>();
  rayHit.cam = o.cam;
  rayHit.StoneDamage = me.num("rayDamage");
  rayHit.DamageType = parseDamageType(cfg, "waterDragon.rayDamageType") == StoneDestroyed::Type::Magic
                          ? RayWaterDragon::Type::Magic
                          : RayWaterDragon::Type::Physical;
  auto& rayView = rigChild(scene, d, "RayBeam", mouth).addComponent<WaterDragonFxView>();
  rayView.kind = WaterDragonFxView::Kind::Ray;
  rayView.size = rayLength;
  rayView.thickness = rayThickness;
  rayView.dragon = &d;
  rayView.order = 10;
  ctl.RayDamage = &ray;
  rig.ray = &ray;

  rig.spellSpawn = &rigChild(scene, d, "SpellSpawn", me.vec("spellSpawn"));
  ctl.SpellSpawn = rig.spellSpawn;

  // The prototypes: switched off, so they never run; the dragon switches its copies on.
  const MissileShape bubbleShape = missileShape(tables.missiles, "waterDragonBubble");
  GameObject& pop = fxTemplate(scene, d, "waterDragonBubbleBreak", WaterDragonFxView::Kind::Pop,
                               bubbleShape.radius, kPopLife);
  GameObject& bubble = buildStoneTemplate(scene, o.cam, rigClip(o.sounds, "bubble_pop"), bubbleShape, &d, &pop);
  ctl.SpellObj = &bubble;
  rig.bubbleTemplate = &bubble;

  const MissileShape waveShape = missileShape(tables.missiles, "waterDragonDive");
  GameObject& waveBreak = fxTemplate(scene, d, "waterDragonDiveBreak", WaterDragonFxView::Kind::Splash,
                                     waveShape.radius * 1.5f, kSplashLife);
  // Its own mover carries it (DiveDamageMove), not the template's: the body is built without a speed.
  MissileShape waveBody = waveShape;
  waveBody.speed = 0;
  GameObject& wave =
      buildStoneTemplate(scene, o.cam, rigClip(o.sounds, "water_splash"), waveBody, &d, &waveBreak);
  // It rides on the water without touching it: water breaks a missile.
  if (auto* crest = wave.getComponent<CircleCollider2D>()) crest->offset = {0, waveShape.radius + 0.1f};
  wave.addComponent<DiveDamageMove>().speed = waveShape.speed;
  auto& waveView = wave.addComponent<WaterDragonFxView>();
  waveView.kind = WaterDragonFxView::Kind::Wave;
  waveView.size = waveShape.radius;
  waveView.dragon = &d;
  waveView.order = 10;
  ctl.DiveDamage = &wave;
  rig.waveTemplate = &wave;

  GameObject& splash = fxTemplate(scene, d, "WaterSplash", WaterDragonFxView::Kind::Splash, 1.3f, kSplashLife);
  ctl.WaterSplash = &splash;
  rig.splashTemplate = &splash;

  d.addComponent<WaterDragonSubmerge>();

  auto& off = d.addComponent<ObjectOff>();
  off.Level = o.arena;
  off.setEnabled(false);

  // Its bubbles and waves pass through its body and its own parts; the templates keep the missiles' layer.
  layers::useGameLayers(scene);
  for (GameObject* part : {&d, &head, &ray, rig.spellSpawn}) part->layer = layers::kBoss;

  d.setActive(false);
  return rig;
}

}  // namespace tt
