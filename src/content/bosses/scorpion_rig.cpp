#include "content/bosses/scorpion_rig.hpp"

#include "content/bosses/scorpion_views.hpp"
#include "content/content_tables.hpp"
#include "content/rigs/missile_templates.hpp"
#include "content/rigs/rig_parts.hpp"
#include "enemies/enemy_stats.hpp"
#include "enemies/scorpion_controller.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/config.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "world/collision_layers.hpp"
#include "world/small_components.hpp"
#include "world/thorn.hpp"

namespace tt {

namespace {

// A look of the scorpion's own (switched off), removing itself after its life.
void dressFx(GameObject& o, ScorpionFxView::Kind kind, Vec2 size, float sharp, float life) {
  auto& view = o.addComponent<ScorpionFxView>();
  view.kind = kind;
  view.size = size;
  view.sharp = sharp;
  view.life = life;
  view.order = 12;  // over the fighters' feet
}

}  // namespace

ScorpionRig buildScorpion(Scene& scene, const BossRigOptions& o) {
  const ContentTables& tables = o.tables();
  const Config& cfg = tables.bosses;
  const ConfigSection me{cfg, "scorpion"}, arena{cfg, "scorpionArena"}, thorns{cfg, "scorpionThorns"};

  ScorpionRig rig;
  const Vec3 c = o.arenaCentre;
  const float half = arena.num("halfWidth");
  const Vec2 place = arena.vec("placeOffset");

  // Its RightPoint lies at the left end: near it the scorpion faces +x and charges away from it.
  rig.place = &rigMarker(scene, o.arena, "Place", {c.x + place.x, c.y + place.y, 0});
  GameObject& leftPlace = rigMarker(scene, o.arena, "LeftPlace", {c.x - place.x, c.y + place.y, 0});
  rig.rightPoint = &rigMarker(scene, o.arena, "RightPoint", {c.x - half, c.y, 0});
  rig.leftPoint = &rigMarker(scene, o.arena, "leftPoint", {c.x + half, c.y, 0});
  const Vec2 wallSize = arena.vec("wallSize");
  const float wx = half + wallSize.x / 2;
  rig.leftWall = &rigWall(scene, o.arena, "LeftWall", {c.x - wx, c.y + wallSize.y / 2, 0}, wallSize);
  rig.rightWall = &rigWall(scene, o.arena, "RightWall", {c.x + wx, c.y + wallSize.y / 2, 0}, wallSize);

  GameObject& g = scene.create("Scorpion", o.parent);
  g.tag = "Enemy";
  g.setPosition(rig.place->position());
  g.setEulerAngles({0, 180, 0});
  rig.scorpion = &g;

  // A heavy body that keeps to the ground: its feet grip the sand, so the heroes cannot shove it about and
  // a charge stops soon after it ends; the drag sets its top speed. A charge into a wall throws it back a
  // little, off the wall.
  RigidBody2D& body = rigBody(g, cfg, "scorpion");
  auto& hull = *g.getComponent<BoxCollider2D>();
  hull.friction = me.num("friction");
  hull.bounciness = me.num("bounciness");

  auto& anim = rigBossAnimator(g, {"Idle", "Run", "TailSpell", "TailFire", "SlawsSpell", "Dead", "Disabled"});
  rig.stats = &rigBossStats(scene, g, o.cam, me);

  auto& ctl = g.addComponent<ScorpionController>();
  rigBossFrame(ctl, o.cam, rig.leftPoint, rig.rightPoint, cfg, 8);
  ctl.Anim = &anim;
  ctl.Place = rig.place;
  ctl.LeftPlace = &leftPlace;
  ctl.Dead = rigClip(o.sounds, "scorpion_dead");
  ctl.Step = rigClip(o.sounds, "scorpion_step");
  ctl.TailFireSound = rigClip(o.sounds, "scorpion_fire");
  ctl.ClawsSound = rigClip(o.sounds, "scorpion_claws");
  ctl.velocity = {0, me.num("velocityY")};
  ctl.chargeTopSpeed = me.num("chargeTopSpeed");
  ctl.chargeGathers = me.num("chargeGathers");
  ctl.Idle = true;
  rig.controller = &ctl;
  (void)body;

  // Where its attacks leave from, along its own +x so that they follow its facing.
  const Vec2 thornAt = me.vec("thornSpawn");
  ctl.thornSpawn = &rigChild(scene, g, "ThornSpawn", thornAt);
  ctl.thornDamageSpawn = &rigChild(scene, g, "ThornDamageSpawn", thornAt);
  GameObject& fireAt = rigChild(scene, g, "TailFireSpawn", me.vec("tailFireSpawn"));
  fireAt.setLocalEulerAngles({0, 0, me.num("tailFireAngle")});
  ctl.TailFireSpawn = &fireAt;

  // The templates stay switched off; the scorpion and the thorns switch their copies on.
  const Config& missiles = tables.missiles;
  const MissileShape hurtShape = missileShape(missiles, "scorpionThorn");
  rig.thornHurt = &buildStoneTemplate(scene, o.cam, rigClip(o.sounds, "scorpion_thorn_hit"), hurtShape, &g);
  // Its circle stands over the base of its thorn, clear of the ground it would break on.
  rig.thornHurt->getComponent<CircleCollider2D>()->offset = thorns.vec("hurtOffset");
  rig.thornTemplate = &buildThornTemplate(scene, o.cam, rigClip(o.sounds, "scorpion_thorn"), cfg, "scorpionThorns",
                                          &g, rig.thornHurt, false);
  for (GameObject* t : {rig.thornTemplate, rig.thornTemplate->getComponent<Thorn>()->thorn.get()})
    dressFx(*t, ScorpionFxView::Kind::Thorn, thorns.vec("size"), hurtShape.lifetime, thorns.num("lifetime"));
  ctl.thorn = rig.thornTemplate;
  ctl.thornDamage = rig.thornHurt;

  rig.fireTemplate = &buildStoneTemplate(scene, o.cam, rigClip(o.sounds, "scorpion_fire_hit"),
                                         missileShape(missiles, "scorpionTailSpell"), &g);
  ctl.TailFireObj = rig.fireTemplate;

  const MissileShape clawsShape = missileShape(missiles, "scorpionClaws");
  rig.clawsHurt = &buildStoneTemplate(scene, o.cam, rigClip(o.sounds, "scorpion_claws_hit"), clawsShape, &g);
  GameObject& claws = scene.create("ClawsSpellObj", &g);
  claws.setActive(false);
  const float clawsLife = me.num("clawsLife");
  dressFx(claws, ScorpionFxView::Kind::Claws, me.vec("clawsSize"), me.num("clawsClose"), clawsLife);
  auto& gone = claws.addComponent<ObjectDestroyed>();
  gone.LifeTime = clawsLife;
  gone.TimerOn = true;
  rig.clawsLook = &claws;
  ctl.ClawsSpellObj = &claws;
  ctl.ClawsSpellDamage = rig.clawsHurt;

  // Its shots, thorns and claws pass through its own body; the templates keep the missiles' layer.
  rigBossFinish(scene, g, o.arena, {});
  return rig;
}

}  // namespace tt
