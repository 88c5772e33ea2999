#include "content/bosses/gorilla_rig.hpp"

#include "content/bosses/gorilla_views.hpp"
#include "content/content_tables.hpp"
#include "content/look/gorilla.hpp"
#include "content/rigs/missile_templates.hpp"
#include "content/rigs/rig_parts.hpp"
#include "content/views.hpp"
#include "enemies/enemy_stats.hpp"
#include "enemies/gorilla_controller.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/config.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "world/collision_layers.hpp"
#include "world/small_components.hpp"

namespace tt {

GorillaRig buildGorilla(Scene& scene, const BossRigOptions& o) {
  const ContentTables& tables = o.tables();
  const Config& cfg = tables.bosses;
  const ConfigSection me{cfg, "gorilla"}, arena{cfg, "gorillaArena"};

  GorillaRig rig;
  const Vec3 c = o.arenaCentre;
  const float half = arena.num("halfWidth");

  // Arena markers: RightPoint on +x, so that near it the gorilla turns and charges toward -x.
  rig.place = &rigMarker(scene, o.arena, "Place", {c.x + arena.num("placeOffset"), c.y, 0});
  rig.leftPoint = &rigMarker(scene, o.arena, "leftPoint", {c.x - half, c.y, 0});
  rig.rightPoint = &rigMarker(scene, o.arena, "RightPoint", {c.x + half, c.y, 0});
  const Vec2 wallSize = arena.vec("wallSize");
  const float wx = half + wallSize.x / 2;
  rig.leftWall = &rigWall(scene, o.arena, "LeftWall", {c.x - wx, c.y + wallSize.y / 2, 0}, wallSize);
  rig.rightWall = &rigWall(scene, o.arena, "RightWall", {c.x + wx, c.y + wallSize.y / 2, 0}, wallSize);

  GameObject& g = scene.create("Gorilla", o.parent);
  g.tag = "Enemy";
  g.setPosition(rig.place->position());
  g.setEulerAngles({0, 180, 0});
  rig.gorilla = &g;

  rigBody(g, cfg, "gorilla");
  rigBossAnimator(g, {"Idle", "Run", "Jump", "InJumpAttack", "EchoStomp", "Dead", "Disabled"});
  auto& anim = *g.getComponent<Animator>();

  rig.stats = &rigBossStats(scene, g, o.cam, me);

  auto& ctl = g.addComponent<GorillaController>();
  rigBossFrame(ctl, o.cam, rig.leftPoint, rig.rightPoint, cfg, 6);
  ctl.Anim = &anim;
  ctl.Place = rig.place;
  // Its configured pace is the charge's strength; the frame's pace from its stats drives the leap.
  ctl.speed = me.num("chargeSpeed");
  ctl.velocity = {0, me.num("velocityY")};
  ctl.Dead = rigClip(o.sounds, "gorilla_dead");
  ctl.Landing = rigClip(o.sounds, "gorilla_landing");
  ctl.punch = rigClip(o.sounds, "gorilla_punch");
  ctl.Idle = true;
  rig.controller = &ctl;

  GameObject& foot = rigFoot(scene, g, cfg, "gorilla");
  auto& steps = foot.addComponent<GorillaSteps>();
  steps.cam = o.cam;
  steps.step = rigClip(o.sounds, "gorilla_step");
  auto& stride = foot.addComponent<StrideFoot>();
  stride.cycles = stride.backCycles = look::kGorillaRunCycles;
  rig.foot = &foot;

  rig.echoSpawn = &rigChild(scene, g, "EchoSpawn", me.vec("echoSpawn"));
  ctl.EchoSpawn = rig.echoSpawn;

  // The wave's prototype, switched off so it never runs: the gorilla switches its copies on. It runs along
  // the ground on its own mover, just clear of it (the ground breaks a missile), and breaks into a burst.
  const MissileShape waveShape = missileShape(tables.missiles, "gorrilaEarthStomp");
  GameObject& burst = scene.create("EchoEffect", &g);
  burst.setActive(false);
  layers::useGameLayers(scene);
  burst.layer = layers::kBossMissile;
  auto& burstView = burst.addComponent<GorillaFxView>();
  burstView.kind = GorillaFxView::Kind::Burst;
  burstView.size = me.num("burstReach");
  burstView.order = 12;
  auto& gone = burst.addComponent<ObjectDestroyed>();
  gone.LifeTime = 0.7f;  // the clods are down and the dust has settled
  gone.TimerOn = true;
  ctl.EchoEffect = &burst;
  rig.burstTemplate = &burst;

  GameObject& wave = buildStoneTemplate(scene, o.cam, rigClip(o.sounds, "gorilla_wave_break"), waveShape, &g, &burst);
  if (auto* crest = wave.getComponent<CircleCollider2D>()) crest->offset = {0, waveShape.radius + 0.1f};
  auto& waveView = wave.addComponent<GorillaFxView>();
  waveView.kind = GorillaFxView::Kind::Wave;
  waveView.size = waveShape.radius;
  waveView.order = 10;
  ctl.Echo = &wave;
  rig.waveTemplate = &wave;

  // Its wave runs through its body and its foot; the templates keep the missiles' layer.
  rigBossFinish(scene, g, o.arena, {&foot});
  return rig;
}

}  // namespace tt
