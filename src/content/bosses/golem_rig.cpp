/*
 * Builds the golem boss in one pass from the numbers in the boss and missile tables. The arena's
 * markers and walls come first, because the golem is placed on one marker and its controller is
 * given the others. The golem's body, animator, stats and controller follow, then the child
 * objects, each wired back to the golem or its controller as it is made. The finishing call comes
 * last, since it needs the damage area and the foot to exist. The returned rig holds plain
 * pointers to what was built.
 */
#include "content/bosses/golem_rig.hpp"

#include <string>

#include "content/content_tables.hpp"
#include "content/look/golem.hpp"
#include "content/look/look.hpp"
#include "content/sound_bank.hpp"
#include "content/views.hpp"
#include "enemies/enemy_stats.hpp"
#include "enemies/golem_controller.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/config.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/ui/text.hpp"
#include "content/rigs/rig_parts.hpp"
#include "content/rigs/missile_templates.hpp"

namespace tt {

GolemRig buildGolem(Scene& scene, const GolemRigOptions& o) {
  const ContentTables& tables = o.tables();
  const Config& cfg = tables.bosses;
  auto num = [&](const std::string& key) { return cfg.num(key); };
  auto vec = [&](const std::string& key) { return cfg.vec2(key); };

  GolemRig rig;
  const Vec3 c = o.arenaCentre;
  const float half = num("golemArena.halfWidth");
  const Vec2 placeOffset = vec("golemArena.placeOffset");

  // Arena markers: RightPoint on +x, so that near it the golem runs and throws toward -x.
  rig.place = &rigMarker(scene, o.arena, "GolemPlace", {c.x + placeOffset.x, c.y + placeOffset.y, 0});
  rig.leftPoint = &rigMarker(scene, o.arena, "leftPoint", {c.x - half, c.y, 0});
  rig.rightPoint = &rigMarker(scene, o.arena, "RightPoint", {c.x + half, c.y, 0});
  // Without walls both wall pointers stay null, so callers must test them, as buildGolemBoss does
  // before listing them.
  if (o.walls) {
    Vec2 size = vec("golemArena.wallSize");
    // A wall is placed by its centre, so half its width is added to put its inner face exactly on
    // the arena's end. With a half width of 10 and a wall 2 wide, the centre lies 11 from the
    // middle.
    float wx = half + size.x / 2;
    rig.leftWall = &rigWall(scene, o.arena, "LeftWall", {c.x - wx, c.y + size.y / 2, 0}, size);
    rig.rightWall = &rigWall(scene, o.arena, "RightWall", {c.x + wx, c.y + size.y / 2, 0}, size);
  }

  GameObject& g = scene.create("Golem", o.parent);
  g.tag = "Enemy";
  g.setPosition(rig.place->position());
  g.setEulerAngles({0, 180, 0});
  rig.golem = &g;

  RigidBody2D& body = rigBody(g, cfg, "golem");

  auto& anim = rigBossAnimator(g, {"Idle", "Run", "Attack", "Spell", "Dead", "Disabled"});
  anim.addFloat("RunType");

  rig.stats = &rigBossStats(scene, g, o.cam, {cfg, "golem"});

  auto& ctl = g.addComponent<GolemController>();
  rigBossFrame(ctl, o.cam, rig.leftPoint, rig.rightPoint, cfg, 1);
  ctl.Golem_Anim = &anim;
  ctl.GolemPlace = rig.place;
  ctl.golemRigidBody = &body;
  ctl.velocity = {0, num("golem.velocityY")};
  ctl.Hit = rigClip(o.sounds, "golem_swipe");
  ctl.Punch = rigClip(o.sounds, "golem_hit");
  ctl.Dead = rigClip(o.sounds, "golem_dead");
  ctl.idleGolem = true;
  rig.controller = &ctl;

  GameObject& area =
      rigTriggerBox(scene, g, "DamageArea", vec("golem.damageAreaSize"), vec("golem.damageAreaOffset")).gameObject();
  // The link goes both ways: the area knows its golem, and the controller holds the area.
  area.addComponent<GolemDamageArea>().Golem = &g;
  ctl.DamageArea = &area;
  rig.damageArea = &area;

  GameObject& foot = rigFoot(scene, g, cfg, "golem");
  auto& steps = foot.addComponent<GolemSteps>();
  steps.cam = o.cam;
  steps.Golem = &g;
  steps.step = rigClip(o.sounds, "golem_step");
  auto& stride = foot.addComponent<StrideFoot>();
  // Forward and backward strides share the look's own run constant, so the foot follows the cycle
  // count the look declares.
  stride.cycles = stride.backCycles = look::kGolemRunCycles;
  rig.foot = &foot;

  ctl.StoneSpawn = &rigChild(scene, g, "StoneSpawn", vec("golem.stoneSpawn"));

  // The stone prototype: switched off, so it never runs; the golem switches its copies on.
  GameObject& stone = buildStoneTemplate(scene, o.cam, rigClip(o.sounds, "stone_break"),
                                         missileShape(tables.missiles, "golemStone"), &g);
  // The same template also goes into the rig, from which buildGolemBoss lists it as the
  // "golemStone" attack.
  ctl.SpellStone = &stone;
  rig.stoneTemplate = &stone;

  // Its stones fly through its body and its own triggers; the stone template keeps the missiles' layer.
  rigBossFinish(scene, g, o.arena, {&area, &foot});
  return rig;
}

}  // namespace tt
