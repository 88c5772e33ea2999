#include "content/bosses/ghost_rig.hpp"

#include <string>

#include "content/content_tables.hpp"
#include "content/rigs/missile_templates.hpp"
#include "content/rigs/rig_parts.hpp"
#include "enemies/enemy_stats.hpp"
#include "enemies/ghost_controller.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/config.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/ui/text.hpp"

namespace tt {

float ghostGroundLine(const ContentTables& data) { return data.bosses.num("ghostArena.groundY"); }

GhostRig buildGhost(Scene& scene, const BossRigOptions& o) {
  const ContentTables& tables = o.tables();
  const Config& cfg = tables.bosses;
  const ConfigSection ghost{cfg, "ghost"}, arena{cfg, "ghostArena"};

  GhostRig rig;
  const Vec3 c = o.arenaCentre;
  const float hover = GhostController::kHoverY;

  // Arena markers at the hover height; RightPoint on +x, so that near it the ghost faces 0 degrees and
  // dashes toward -x.
  const float side = arena.num("sidePoint");
  rig.place = &rigMarker(scene, o.arena, "GhostPlace", {c.x + arena.num("placeOffset"), hover, 0});
  rig.leftPoint = &rigMarker(scene, o.arena, "leftPoint", {c.x - side, hover, 0});
  rig.rightPoint = &rigMarker(scene, o.arena, "RightPoint", {c.x + side, hover, 0});
  const Vec2 wallSize = arena.vec("wallSize");
  const float wx = arena.num("wallInner") + wallSize.x / 2, wy = c.y + wallSize.y / 2;
  rig.leftWall = &rigWall(scene, o.arena, "LeftWall", {c.x - wx, wy, 0}, wallSize);
  rig.rightWall = &rigWall(scene, o.arena, "RightWall", {c.x + wx, wy, 0}, wallSize);

  GameObject& g = scene.create("Ghost", o.parent);
  g.tag = "Enemy";
  g.setPosition(rig.place->position());
  rig.ghost = &g;

  rigKinematicBody(g, ghost);
  auto& anim = rigBossAnimator(g, {"Idle", "Run", "Attack", "UseSpell", "Dead", "Disabled"});

  rig.stats = &rigBossStats(scene, g, o.cam, ghost);

  auto& ctl = g.addComponent<GhostController>();
  rigBossFrame(ctl, o.cam, rig.leftPoint, rig.rightPoint, cfg, 2);
  ctl.GhostAnim = &anim;
  ctl.GhostPlace = rig.place;
  ctl.Dead = rigClip(o.sounds, "ghost_dead");
  ctl.Punch = rigClip(o.sounds, "ghost_hit");
  ctl.SpellSound = rigClip(o.sounds, "ghost_spell");
  ctl.Swipe = rigClip(o.sounds, "ghost_swipe");
  ctl.Run = rigClip(o.sounds, "ghost_dash");
  ctl.IdleGhost = true;
  rig.controller = &ctl;

  GameObject& area =
      rigTriggerBox(scene, g, "GhostAttack", ghost.vec("attackAreaSize"), ghost.vec("attackAreaOffset"), false)
          .gameObject();
  area.addComponent<GhostAttack>().Ghost = &g;
  ctl.GhostAttack = &area;
  rig.attackArea = &area;

  ctl.SpellSpawn = &rigChild(scene, g, "SpellSpawn", ghost.vec("spellSpawn"));
  // The spell prototype: switched off, so it never runs; the ghost switches its copies on.
  GameObject& spell = buildStoneTemplate(scene, o.cam, rigClip(o.sounds, "ghost_spell_break"),
                                         missileShape(tables.missiles, "ghostSpell"), &g);
  ctl.Spell = &spell;
  rig.spellTemplate = &spell;

  // The wall zones: each from just inside its wall to past its side point, over the ghost's height.
  const Vec2 zoneSize = arena.vec("zoneSize");
  const float zx = arena.num("zoneInner") + zoneSize.x / 2, zy = hover + ghost.vec("bodyOffset").y;
  for (bool left : {true, false}) {
    GameObject& zone = rigMarker(scene, o.arena, left ? "LeftWallZone" : "RightWallZone",
                                   {left ? c.x - zx : c.x + zx, zy, 0});
    auto& box = zone.addComponent<BoxCollider2D>();
    box.isTrigger = true;
    box.size = zoneSize;
    zone.addComponent<WallTrigger>().Ghost = &g;
    (left ? rig.leftZone : rig.rightZone) = &zone;
  }

  // Its spells fly through its body and its own area; the spell template keeps the missiles' layer.
  rigBossFinish(scene, g, o.arena, {&area});
  return rig;
}

}  // namespace tt
