#include "content/bosses/lava_golem_rig.hpp"

#include "content/bosses/lava_golem_views.hpp"
#include "content/content_tables.hpp"
#include "content/rigs/missile_templates.hpp"
#include "content/rigs/rig_parts.hpp"
#include "content/views.hpp"
#include "enemies/enemy_stats.hpp"
#include "enemies/lava_golem_controller.hpp"
#include "enemies/lava_golem_parts.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/config.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "world/collision_layers.hpp"
#include "world/small_components.hpp"

namespace tt {

namespace {

constexpr float kFountainLife = 0.9f;  // the eruption's column is up and down again

// A short-lived effect of the golem's (its parent), drawn by its own look, removing itself after `life`.
GameObject& fxTemplate(Scene& scene, GameObject& parent, const char* name, LavaGolemFxView::Kind kind,
                       float size, float life) {
  GameObject& o = scene.create(name, &parent);
  o.setActive(false);
  layers::useGameLayers(scene);
  o.layer = layers::kBossMissile;
  auto& view = o.addComponent<LavaGolemFxView>();
  view.kind = kind;
  view.size = size;
  view.golem = &parent;
  view.order = 12;  // over the fighters and the lava
  auto& gone = o.addComponent<ObjectDestroyed>();
  gone.LifeTime = life;
  gone.TimerOn = true;
  return o;
}

LavaGolemFxView& fxView(GameObject& o, LavaGolemFxView::Kind kind, float size, GameObject* golem, int order) {
  auto& view = o.addComponent<LavaGolemFxView>();
  view.kind = kind;
  view.size = size;
  view.golem = golem;
  view.order = order;
  return view;
}

}  // namespace

LavaGolemRig buildLavaGolem(Scene& scene, const BossRigOptions& o) {
  const ContentTables& tables = o.tables();
  const Config& cfg = tables.bosses;
  const ConfigSection me{cfg, "lavaGolem"};
  const std::string arena = "lavaGolemArena.";

  LavaGolemRig rig;
  const Vec3 c = o.arenaCentre;
  // Place on the left, RightPlace on the right: bubbles from Place fly toward +x, across the arena.
  const float placeX = cfg.num(arena + "placeOffset", 4, 40);
  const float poolHalf = cfg.num(arena + "poolHalfWidth", 0.5f, placeX - 1);
  const float depth = cfg.num(arena + "poolDepth", 0, 5);
  const float rimX = placeX - poolHalf;
  const Vec2 heroStart = cfg.vec2(arena + "heroStart", -rimX + 1, rimX - 1);
  rig.heroStart = {c.x + heroStart.x, c.y + heroStart.y, 0};

  rig.place = &rigMarker(scene, o.arena, "Place", {c.x - placeX, c.y - depth, 0});
  rig.rightPlace = &rigMarker(scene, o.arena, "RightPlace", {c.x + placeX, c.y - depth, 0});
  // The side points on the rims, where the heroes' ground ends; the golem at a place is nearer its own.
  rig.leftPoint = &rigMarker(scene, o.arena, "leftPoint", {c.x - rimX, c.y, 0});
  rig.rightPoint = &rigMarker(scene, o.arena, "RightPoint", {c.x + rimX, c.y, 0});
  const Vec2 wallSize = cfg.vec2(arena + "wallSize", 0.1f, 100);
  const float wallX = placeX + poolHalf + wallSize.x / 2;
  rig.leftWall = &rigWall(scene, o.arena, "LeftWall", {c.x - wallX, c.y + wallSize.y / 2, 0}, wallSize);
  rig.rightWall = &rigWall(scene, o.arena, "RightWall", {c.x + wallX, c.y + wallSize.y / 2, 0}, wallSize);

  GameObject& g = scene.create("LavaGolem", o.parent);
  g.tag = "Enemy";
  g.setPosition(rig.place->position());
  g.setEulerAngles({0, 180, 0});  // at Place it looks toward +x, across the arena
  rig.golem = &g;

  // The pools: lava from the rim to the outer wall, its top a hair under the floor. It is drawn over the
  // golem standing in it. A hero touching lava dies; the rims keep every hero out.
  layers::useGameLayers(scene);
  const float rimHeight = cfg.num(arena + "rimHeight", 0, 10);
  const Vec2 barrier = cfg.vec2(arena + "rimWall", 0.05f, 100);
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? -1.0f : 1.0f;
    GameObject& pool =
        rigMarker(scene, o.arena, side == 0 ? "LeftPool" : "RightPool", {c.x + sign * placeX, c.y - 0.1f, 0});
    pool.tag = "Lava";
    auto& lava = pool.addComponent<BoxCollider2D>();
    lava.isTrigger = true;
    lava.size = {2 * poolHalf, 3};
    lava.offset = {0, -1.5f};
    auto& surface = pool.addComponent<GroundView>();
    surface.kind = GroundView::Kind::Lava;
    surface.level = 7;
    surface.width = 2 * poolHalf;
    surface.height = 14;  // down past the view's bottom: the golem sinks out of sight in it
    surface.order = 11;
    rig.pools[side] = &pool;
    // The rim: a low lip of basalt, and over it a wall that only the heroes meet.
    GameObject& rim =
        rigMarker(scene, o.arena, side == 0 ? "LeftRim" : "RightRim", {c.x + sign * rimX, c.y, 0});
    rim.tag = side == 0 ? "LeftWall" : "RightWall";
    rim.layer = layers::kHeroBarrier;
    auto& wall = rim.addComponent<BoxCollider2D>();
    wall.size = barrier;
    wall.offset = {sign * barrier.x / 2, barrier.y / 2};
    wall.friction = 0;
    auto& lip = rim.addComponent<LavaGolemFxView>();
    lip.kind = LavaGolemFxView::Kind::Rim;
    lip.size = rimHeight;
    lip.order = 12;
    lip.golem = &g;
    rig.rims[side] = &rim;
  }

  // It never walks: a kinematic body that only the dive moves, from place to place.
  rigKinematicBody(g, me);
  auto& anim = rigBossAnimator(g, {"Idle", "Dive", "UnDive", "Attack", "Stone", "Dead", "Disabled"});
  rig.stats = &rigBossStats(scene, g, o.cam, me);

  auto& ctl = g.addComponent<LavaGolemController>();
  rigBossFrame(ctl, o.cam, rig.leftPoint, rig.rightPoint, cfg, 7);
  ctl.DragonAnim = &anim;
  ctl.Place = rig.place;
  ctl.RightPlace = rig.rightPlace;
  ctl.Dead = rigClip(o.sounds, "lava_golem_dead");
  ctl.attackSound = rigClip(o.sounds, "lava_golem_slam");
  ctl.Swipe = rigClip(o.sounds, "lava_golem_swing");
  ctl.LavaSplashSound = rigClip(o.sounds, "lava_golem_eruption");
  ctl.LavaLoop = rigClip(o.sounds, "lava_golem_ambience");
  ctl.DiveSound = rigClip(o.sounds, "lava_golem_plunge");
  ctl.StoneThrow = rigClip(o.sounds, "lava_golem_hurl");
  ctl.Idle = true;
  rig.controller = &ctl;

  // The swing's blow: the fist coming down in front of it, over the rim and onto the arena's floor.
  BoxCollider2D& fistBox = rigTriggerBox(scene, g, "Fist", cfg.vec2("lavaGolem.fistSize", 0.1f, 40),
                                         cfg.vec2("lavaGolem.fistOffset", -40, 40));
  fistBox.gameObject().addComponent<LavaGolemFist>().Golem = &g;
  rig.fist = &fistBox.gameObject();

  // Where the stone and the eruption come: under the hero, within the arena, held once the move begins.
  const float margin = cfg.num(arena + "eruptionMargin", 0, rimX);
  const float stoneHeight = cfg.num(arena + "stoneHeight", 4, 40);
  GameObject& vent = rigMarker(scene, o.arena, "Vent", {c.x, c.y, 0});
  auto& ventAim = vent.addComponent<LavaGolemAim>();
  ventAim.Golem = &g;
  ventAim.use = LavaGolemAim::Use::Eruption;
  ventAim.minX = c.x - rimX + margin;
  ventAim.maxX = c.x + rimX - margin;
  fxView(vent, LavaGolemFxView::Kind::Vent, 1, &g, 11);  // over the hero's feet: it opens under him
  rig.vent = &vent;
  const MissileShape bubbleShape = missileShape(tables.missiles, "lavaGolemLavaBubble");
  GameObject& bubbleSpawn = rigChild(scene, vent, "lavaBubbleSpawn", {0, bubbleShape.radius + 0.05f});
  GameObject& splashSpawn = rigChild(scene, vent, "LavaSplashSpawn", {0, 0});
  ctl.lavaBubbleSpawn = &bubbleSpawn;
  ctl.LavaSplashSpawn = &splashSpawn;

  const MissileShape stoneShape = missileShape(tables.missiles, "lavaGolemStone");
  GameObject& stoneSpawn = rigMarker(scene, o.arena, "StoneSpawn", {c.x, c.y + stoneHeight, 0});
  auto& stoneAim = stoneSpawn.addComponent<LavaGolemAim>();
  stoneAim.Golem = &g;
  stoneAim.use = LavaGolemAim::Use::Stone;
  stoneAim.minX = c.x - rimX + stoneShape.radius;
  stoneAim.maxX = c.x + rimX - stoneShape.radius;
  fxView(rigChild(scene, stoneSpawn, "Shadow", {0, -stoneHeight}), LavaGolemFxView::Kind::Shadow,
         stoneShape.radius, &g, 11);
  ctl.StoneSpawn = &stoneSpawn;
  rig.stoneSpawn = &stoneSpawn;

  // The prototypes: switched off, so they never run; the golem switches its copies on.
  rig.stoneTemplate =
      &buildStoneTemplate(scene, o.cam, rigClip(o.sounds, "lava_golem_stone_break"), stoneShape, &g);
  fxView(*rig.stoneTemplate, LavaGolemFxView::Kind::Stone, stoneShape.radius, &g, 10);
  ctl.StoneObj = rig.stoneTemplate;
  GameObject& bubble =
      buildStoneTemplate(scene, o.cam, rigClip(o.sounds, "lava_bubble_splat"), bubbleShape, &g);
  fxView(bubble, LavaGolemFxView::Kind::Bubble, bubbleShape.radius, &g, 10);
  rig.bubbleTemplate = &bubble;
  ctl.lavaBubble = &bubble;
  const float fountain = cfg.num("lavaGolem.fountainSize", 0.1f, 10);
  rig.splashTemplate =
      &fxTemplate(scene, g, "LavaSplash", LavaGolemFxView::Kind::Fountain, fountain, kFountainLife);
  ctl.LavaSplash = rig.splashTemplate;

  g.addComponent<LavaGolemSubmerge>();
  rigBossFinish(scene, g, o.arena, {rig.fist});
  return rig;
}

}  // namespace tt
