#include "content/bosses/gnome_rig.hpp"

#include "content/content_tables.hpp"
#include "content/rigs/missile_templates.hpp"
#include "content/rigs/rig_parts.hpp"
#include "enemies/enemy_stats.hpp"
#include "enemies/gnome_controller.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/config.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "world/collision_layers.hpp"
#include "world/small_components.hpp"

namespace tt {

GnomeRig buildGnome(Scene& scene, const BossRigOptions& o) {
  const ContentTables& tables = o.tables();
  const Config& cfg = tables.bosses;
  const ConfigSection gnome{cfg, "gnome"}, arena{cfg, "gnomeArena"};

  GnomeRig rig;
  const Vec3 c = o.arenaCentre;
  const float half = arena.num("halfWidth");
  const Vec2 place = arena.vec("placeOffset");
  const Vec2 heroStart = arena.vec("heroStart");
  rig.heroStart = {c.x + heroStart.x, c.y + heroStart.y, 0};

  // It never turns, so its side points are only measured; the walls close the arena at both ends.
  rig.leftPoint = &rigMarker(scene, o.arena, "leftPoint", {c.x - half, c.y, 0});
  rig.rightPoint = &rigMarker(scene, o.arena, "RightPoint", {c.x + half, c.y, 0});
  const Vec2 wallSize = arena.vec("wallSize");
  const float wx = half + wallSize.x / 2;
  rig.leftWall = &rigWall(scene, o.arena, "LeftWall", {c.x - wx, c.y + wallSize.y / 2, 0}, wallSize);
  rig.rightWall = &rigWall(scene, o.arena, "RightWall", {c.x + wx, c.y + wallSize.y / 2, 0}, wallSize);

  GameObject& g = scene.create("Gnome", o.parent);
  g.tag = "Enemy";
  g.setPosition({c.x + place.x, c.y + place.y, 0});
  rig.gnome = &g;

  // A machine bolted to the floor: heroes bump into it, nothing pushes it.
  auto& body = g.addComponent<RigidBody2D>();
  body.bodyType = BodyType::Static;
  auto& hull = g.addComponent<BoxCollider2D>();
  hull.size = gnome.vec("bodySize");
  hull.offset = gnome.vec("bodyOffset");
  hull.friction = 0;

  auto& anim = g.addComponent<Animator>();
  anim.addBool("Idle", true);
  anim.addBool("Dead");

  rig.stats = &rigBossStats(scene, g, o.cam, gnome);

  auto& ctl = g.addComponent<GnomeController>();
  rigBossFrame(ctl, o.cam, rig.leftPoint, rig.rightPoint, cfg, 5);
  ctl.Anim = &anim;
  ctl.Dead = rigClip(o.sounds, "gnome_dead");
  ctl.Fire = rigClip(o.sounds, "gnome_gun");
  ctl.BombFire = rigClip(o.sounds, "gnome_mortar");
  ctl.CogsSpawning = rigClip(o.sounds, "gnome_launcher");
  ctl.gunWindUp = gnome.num("gunWindUp");
  ctl.bombWindUp = gnome.num("bombWindUp");
  ctl.cogWindUp = gnome.num("cogWindUp");
  ctl.idle = true;
  rig.controller = &ctl;

  // The gun swivels on its pivot; the muzzle sits along its forward axis, which it turns toward the hero.
  GameObject& swivel = rigChild(scene, g, "Gun_1", gnome.vec("gunPivot"));
  swivel.setLocalEulerAngles({0, 90, 0});  // looking along +x until it first aims
  const float barrel = gnome.num("gunBarrel");
  GameObject& muzzle = scene.create("Gun", &swivel);
  muzzle.setLocalPosition({0, 0, barrel});
  GameObject& bulletSpawn = scene.create("BulletSpawn", &swivel);
  bulletSpawn.setLocalPosition({0, 0, barrel});
  ctl.Gun_1 = &swivel;
  ctl.Gun = &muzzle;
  ctl.BulletSpawn = &bulletSpawn;
  ctl.BombSpawn = &rigChild(scene, g, "BombSpawn", gnome.vec("bombSpawn"));
  ctl.CogSpawn = &rigChild(scene, g, "CogSpawn", gnome.vec("cogSpawn"));
  rig.gun = &swivel;

  // The prototypes stay switched off; the gnome switches its copies on.
  const Config& missiles = tables.missiles;
  rig.bulletTemplate = &buildAimedShotTemplate(scene, o.cam, rigClip(o.sounds, "bullet_hit"),
                                               missileShape(missiles, "gnomeBullet"), &g);
  rig.bombTemplate = &buildStoneTemplate(scene, o.cam, rigClip(o.sounds, "bomb_explode"),
                                         missileShape(missiles, "gnomeBomb"), &g);
  rig.cogTemplate = &buildCogwheelTemplate(scene, o.cam, rigClip(o.sounds, "cogwheel_break"),
                                           rigClip(o.sounds, "cogwheel_whir"), missileShape(missiles, "gnomeWheel"), &g);
  ctl.Bullet = rig.bulletTemplate;
  ctl.Bomb = rig.bombTemplate;
  ctl.Cog = rig.cogTemplate;

  auto& off = g.addComponent<ObjectOff>();
  off.Level = o.arena;
  off.setEnabled(false);

  // Its missiles fly out through its own hull; the templates keep the missiles' layer.
  layers::useGameLayers(scene);
  g.layer = layers::kBoss;

  g.setActive(false);
  return rig;
}

}  // namespace tt
