#include "content/bosses/giant_rig.hpp"

#include <string>

#include "content/bosses/giant_views.hpp"
#include "content/content_tables.hpp"
#include "content/rigs/missile_templates.hpp"
#include "content/rigs/rig_parts.hpp"
#include "enemies/enemy_stats.hpp"
#include "enemies/giant_controller.hpp"
#include "enemies/giant_damage_area.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/config.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"

namespace tt {

namespace {

// A blow's area: a trigger in front of the front foot, off until the giant opens it.
GameObject& blowArea(Scene& scene, GameObject& giant, const char* name, const ConfigSection& cfg, const char* size,
                     const char* offset, const char* window, AudioClip sound) {
  BoxCollider2D& box = rigTriggerBox(scene, giant, name, cfg.vec(size), cfg.vec(offset), false);
  auto& area = box.gameObject().addComponent<GiantDamageArea>();
  area.Giant = &giant;
  area.window = cfg.cfg.num(cfg.section + "." + window, 0.02f, 0.5f);
  area.sound = sound;
  return box.gameObject();
}

}  // namespace

GiantRig buildGiant(Scene& scene, const BossRigOptions& o) {
  const ContentTables& tables = o.tables();
  const Config& cfg = tables.bosses;
  const ConfigSection giant{cfg, "giant"}, arena{cfg, "giantArena"};

  GiantRig rig;
  const Vec3 c = o.arenaCentre;
  const float half = arena.num("halfWidth");
  const Vec2 place = arena.vec("placeOffset");
  const Vec2 heroStart = arena.vec("heroStart");
  rig.heroStart = {c.x + heroStart.x, c.y + heroStart.y, 0};

  // It never turns, so its side points are only measured; the walls close the arena at both ends.
  rig.place = &rigMarker(scene, o.arena, "Place", {c.x + place.x, c.y + place.y, 0});
  rig.leftPoint = &rigMarker(scene, o.arena, "leftPoint", {c.x - half, c.y, 0});
  rig.rightPoint = &rigMarker(scene, o.arena, "RightPoint", {c.x + half, c.y, 0});
  const Vec2 wallSize = arena.vec("wallSize");
  const float wx = half + wallSize.x / 2;
  rig.leftWall = &rigWall(scene, o.arena, "LeftWall", {c.x - wx, c.y + wallSize.y / 2, 0}, wallSize);
  rig.rightWall = &rigWall(scene, o.arena, "RightWall", {c.x + wx, c.y + wallSize.y / 2, 0}, wallSize);

  // The quake's drops: over the arena, in the order the stones come.
  const float dropHeight = cfg.num("giant.stoneDropHeight", 0.5f, 100.0f);
  rig.stonesSpawn = &rigMarker(scene, o.arena, "StonesSpawn", {c.x, c.y + dropHeight, 0});
  const std::vector<float> drops = cfg.list("giant.stoneDrops");
  for (std::size_t i = 0; i < drops.size(); ++i) {
    if (drops[i] < -half || drops[i] > half) cfg.fail("giant.stoneDrops", "places within the arena's half width");
    rigMarker(scene, rig.stonesSpawn, ("Drop_" + std::to_string(i + 1)).c_str(), {c.x + drops[i], c.y + dropHeight, 0});
  }

  GameObject& g = scene.create("Giant", o.parent);
  g.tag = "Enemy";
  g.setPosition(rig.place->position());
  // Its art faces +x; it faces the hero, on its left, for the whole fight.
  g.setEulerAngles({0, 180, 0});
  rig.giant = &g;

  // Placed by its rules, never pushed: heroes meet its body, nothing moves it.
  rigKinematicBody(g, giant);
  auto& anim = rigBossAnimator(g, {"Idle", "Hiting", "Weight", "Stones", "Dead"});

  rig.stats = &rigBossStats(scene, g, o.cam, giant);

  auto& ctl = g.addComponent<GiantController>();
  rigBossFrame(ctl, o.cam, rig.leftPoint, rig.rightPoint, cfg, 9);
  ctl.Anim = &anim;
  ctl.Place = rig.place;
  ctl.Dead = rigClip(o.sounds, "giant_dead");
  ctl.Hit = rigClip(o.sounds, "giant_stomp");
  ctl.weightSlam = cfg.num("giant.weightSlam", 0.0f, GiantController::kWeightEnd);
  ctl.Idle = true;
  rig.controller = &ctl;

  rig.stompArea = &blowArea(scene, g, "StompArea", giant, "stompAreaSize", "stompAreaOffset", "stompWindow",
                             rigClip(o.sounds, "giant_shock"));
  rig.weightArea = &blowArea(scene, g, "WeightArea", giant, "weightAreaSize", "weightAreaOffset", "weightWindow",
                             rigClip(o.sounds, "giant_weight"));
  ctl.StompArea = rig.stompArea;
  ctl.WeightArea = rig.weightArea;
  ctl.StonesSpawn = rig.stonesSpawn;

  // The stone prototype: switched off, so it never runs; the giant switches its copies on. Its look is
  // the giant's own: the rock and its shadow on the ground it falls to.
  const MissileShape shape = missileShape(tables.missiles, "giantStones");
  GameObject& stone = buildStoneTemplate(scene, o.cam, rigClip(o.sounds, "giant_stone"), shape, &g);
  auto& view = stone.addComponent<GiantStoneView>();
  view.groundY = c.y;
  view.radius = shape.radius;
  view.spin = shape.spin;
  view.order = 12;
  ctl.Stone = &stone;
  rig.stoneTemplate = &stone;

  // Its stones fall through its body and its own triggers; the stone template keeps the missiles' layer.
  rigBossFinish(scene, g, o.arena, {rig.stompArea, rig.weightArea});
  return rig;
}

}  // namespace tt
