/*
 * Builds the level 10 god, its arena and its spell prototypes in a scene, and returns pointers to
 * the pieces that the boss definition needs. Sizes, offsets and timings come from the boss config,
 * and missile shapes from the missile table. The arena markers and walls are made first, then the
 * god with its controller, then the strike area, the foot and the spells. Each part is handed to
 * the controller as soon as it exists, so the controller ends up as the hub that links them.
 * Breaking effects are built before the missiles that take them.
 */
#include "content/bosses/god_rig.hpp"

#include <string>

#include "content/bosses/god_views.hpp"
#include "content/content_tables.hpp"
#include "content/look/god.hpp"
#include "content/look/look.hpp"
#include "content/rigs/missile_templates.hpp"
#include "content/rigs/rig_parts.hpp"
#include "content/views.hpp"
#include "enemies/enemy_stats.hpp"
#include "enemies/god_controller.hpp"
#include "enemies/god_parts.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/config.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "world/collision_layers.hpp"
#include "world/small_components.hpp"

namespace tt {

namespace {

constexpr float kBurstLife = 0.45f;  // a bolt or a spark breaking into light

// A short-lived burst of light where one of the god's spells breaks, removing itself.
GameObject& burstTemplate(Scene& scene, GameObject& parent, const std::string& name, float size) {
  GameObject& o = scene.create(name, &parent);
  // Switched off before any component is added, so the template is inactive by the time its
  // self-removal timer is set.
  o.setActive(false);
  layers::useGameLayers(scene);
  o.layer = layers::kBossMissile;
  auto& view = o.addComponent<GodFxView>();
  view.kind = GodFxView::Kind::Burst;
  view.size = size;
  view.order = 12;
  auto& gone = o.addComponent<ObjectDestroyed>();
  gone.LifeTime = kBurstLife;
  gone.TimerOn = true;
  return o;
}

// What size means depends on the kind: the missiles pass their radius, the pillar its full column
// width.
void addView(GameObject& o, GodFxView::Kind kind, float size) {
  auto& view = o.addComponent<GodFxView>();
  view.kind = kind;
  view.size = size;
  view.order = 12;
}

}  // namespace

// The order matters: the god is placed at the Place marker, and the controller's frame takes the
// two end points, so all of these must exist before it.
GodRig buildGod(Scene& scene, const BossRigOptions& o) {
  const ContentTables& tables = o.tables();
  const Config& cfg = tables.bosses;
  const ConfigSection me{cfg, "god"}, arena{cfg, "godArena"};

  GodRig rig;
  const Vec3 c = o.arenaCentre;
  const float half = arena.num("halfWidth");
  const Vec2 heroStart = arena.vec("heroStart");
  rig.heroStart = {c.x + heroStart.x, c.y + heroStart.y, 0};

  // The arena: RightPoint at the left end, so that near it the god faces and pushes toward +x, across the
  // arena; leftPoint at the right end.
  rig.place = &rigMarker(scene, o.arena, "Place", {c.x + arena.num("placeOffset"), c.y, 0});
  GameObject& leftPlace = rigMarker(scene, o.arena, "LeftPlace", {c.x + arena.num("leftPlaceOffset"), c.y, 0});
  rig.rightPoint = &rigMarker(scene, o.arena, "RightPoint", {c.x - half, c.y, 0});
  rig.leftPoint = &rigMarker(scene, o.arena, "leftPoint", {c.x + half, c.y, 0});
  const Vec2 wallSize = arena.vec("wallSize");
  // Half a wall's width is added so that the inner faces sit exactly at the arena's ends. With a
  // half width of 8 and walls 1 wide, the centres are 8.5 from the middle and the faces 8.
  const float wx = half + wallSize.x / 2;
  rig.leftWall = &rigWall(scene, o.arena, "LeftWall", {c.x - wx, c.y + wallSize.y / 2, 0}, wallSize);
  rig.rightWall = &rigWall(scene, o.arena, "RightWall", {c.x + wx, c.y + wallSize.y / 2, 0}, wallSize);

  GameObject& g = scene.create("God", o.parent);
  g.tag = "Enemy";
  g.setPosition(rig.place->position());
  rig.god = &g;

  RigidBody2D& body = rigBody(g, cfg, "god");
  auto& hull = g.addComponent<GodSlideHull>();
  hull.standSize = me.vec("bodySize");
  hull.standOffset = me.vec("bodyOffset");
  hull.slideSize = me.vec("slideBodySize");
  hull.slideOffset = me.vec("slideBodyOffset");
  (void)body;

  auto& anim = rigBossAnimator(g, {"Idle", "Run", "Attack", "Slide", "Spell_1", "Spell_3", "Dead", "Disabled"});
  rig.stats = &rigBossStats(scene, g, o.cam, me);

  auto& ctl = g.addComponent<GodController>();
  // The end points go in by name, not by side: leftPoint is the one at +x here. The last number is
  // the level this boss is registered for.
  rigBossFrame(ctl, o.cam, rig.leftPoint, rig.rightPoint, cfg, 10);
  ctl.Anim = &anim;
  ctl.Place = rig.place;
  ctl.LeftPlace = &leftPlace;
  ctl.velocity = {0, me.num("velocityY")};
  ctl.Dead = rigClip(o.sounds, "god_dead");
  ctl.Swipe = rigClip(o.sounds, "god_swipe");
  ctl.SlideSound = rigClip(o.sounds, "god_slide");
  ctl.Spell_1_Sound = rigClip(o.sounds, "god_spell_1");
  ctl.Spell_3_Sound = rigClip(o.sounds, "god_spell_3");
  ctl.Idle = true;
  rig.controller = &ctl;

  // The staff's blow, just in front of the body.
  GameObject& area = rigTriggerBox(scene, g, "StrikeArea", me.vec("strikeAreaSize"), me.vec("strikeAreaOffset"))
                         .gameObject();
  auto& strike = area.addComponent<GodStrikeArea>();
  strike.God = &g;
  // The limits keep the moment of the blow between the start of the strike and kStrikeEnd.
  strike.lands = cfg.num("god.strikeLands", 0.0f, GodController::kStrikeEnd);
  rig.strikeArea = &area;

  GameObject& foot = rigFoot(scene, g, cfg, "god");
  auto& steps = foot.addComponent<GodSteps>();
  steps.cam = o.cam;
  steps.step = rigClip(o.sounds, "god_step");
  auto& stride = foot.addComponent<StrideFoot>();
  // Forward and backward strides share the look's run cycle count, so changing that constant
  // changes both.
  stride.cycles = stride.backCycles = look::kGodRunCycles;

  ctl.Spell_1_Spawn = &rigChild(scene, g, "Spell_1_Spawn", me.vec("spell1Spawn"));
  ctl.Spell_2_Spawn = &rigChild(scene, g, "Spell_2_Spawn", me.vec("spell2Spawn"));

  // The spells' prototypes: switched off, so they never run; the god switches its copies on.
  const Config& missiles = tables.missiles;
  const MissileShape boltShape = missileShape(missiles, "GodSpell_1");
  // The burst is as wide as the missile: a radius of 0.3 gives a size of 0.6.
  GameObject& boltBurst = burstTemplate(scene, g, "GodSpell_1Break", boltShape.radius * 2);
  GameObject& bolt = buildStoneTemplate(scene, o.cam, rigClip(o.sounds, "god_bolt_burst"), boltShape, &g, &boltBurst);
  addView(bolt, GodFxView::Kind::Bolt, boltShape.radius);
  ctl.Spell_1_Object = &bolt;
  rig.bolt = &bolt;

  // The spark must be built before the star, whose spawner keeps a pointer to it. The controller
  // is not given the spark directly.
  const MissileShape sparkShape = missileShape(missiles, "GodSpell_2Spark");
  GameObject& sparkBurst = burstTemplate(scene, g, "GodSpell_2SparkBreak", sparkShape.radius * 2);
  GameObject& spark =
      buildStoneTemplate(scene, o.cam, rigClip(o.sounds, "god_spark_burst"), sparkShape, &g, &sparkBurst);
  addView(spark, GodFxView::Kind::Spark, sparkShape.radius);
  rig.spark = &spark;

  const MissileShape starShape = missileShape(missiles, "GodSpell_2");
  GameObject& starBurst = burstTemplate(scene, g, "GodSpell_2Break", starShape.radius * 2);
  GameObject& star = buildStoneTemplate(scene, o.cam, rigClip(o.sounds, "god_bolt_burst"), starShape, &g, &starBurst);
  addView(star, GodFxView::Kind::Star, starShape.radius);
  auto& spawning = star.addComponent<Spell_2_Spawning>();
  spawning.cam = o.cam;
  spawning.effect = &spark;
  // The lower limit keeps the interval between sparks above zero.
  spawning.SpawnTime = missiles.num("GodSpell_2.spawnTime", 0.05f, 10.0f);
  spawning.SpawnSound = rigClip(o.sounds, "god_spark");
  GameObject& under = rigChild(scene, star, "Spawn", missiles.vec2("GodSpell_2.spawnOffset", -10.0f, 10.0f));
  // The spawn point is put on the star's own layer explicitly.
  under.layer = star.layer;
  spawning.Spawn = &under;
  ctl.Spell_2_Object = &star;
  rig.star = &star;

  // The pillar of the third spell: it stays in the arena where it came down, its column switched on only
  // while it strikes.
  const Vec2 column = me.vec("spell3Size");
  GameObject& pillar = rigMarker(scene, o.arena, "Spell_3", {c.x, c.y, 0});
  layers::useGameLayers(scene);
  pillar.layer = layers::kBossMissile;
  auto& shaft = pillar.addComponent<BoxCollider2D>();
  shaft.isTrigger = true;
  // The part that hits may be narrower than the drawn column but not wider. A column of 2 by 6
  // with a core of 1.2 gives a trigger 1.2 wide and 6 high, raised by 3 so that it stands on the
  // ground.
  shaft.size = {cfg.num("god.spell3Core", 0.1f, column.x), column.y};
  shaft.offset = {0, column.y * 0.5f};
  // Only the collider is off. Unlike the missile templates, the pillar itself is the object used.
  shaft.setEnabled(false);
  auto& carrier = pillar.addComponent<GodSpell_3>();
  carrier.God = &g;
  carrier.width = column.x;
  // The strike can come no earlier than the spell's sound and must leave at least 0.05 before the
  // spell ends.
  carrier.lands = cfg.num("god.spell3Lands", GodController::kSpell3Sound, GodController::kSpell3End - 0.05f);
  addView(pillar, GodFxView::Kind::Pillar, column.x);
  // addView sets no height, so it is filled in afterwards on the view just added.
  pillar.getComponent<GodFxView>()->height = column.y;
  ctl.Spell_3_Effect = &pillar;
  rig.pillar = &pillar;

  // Its spells fly through its body and its own triggers; the templates keep the missiles' layer.
  rigBossFinish(scene, g, o.arena, {&area, &foot});
  return rig;
}

}  // namespace tt
