#include "content/bosses/enemy_wizard_rig.hpp"

#include <string>

#include "content/content_tables.hpp"
#include "content/rigs/missile_templates.hpp"
#include "content/rigs/rig_parts.hpp"
#include "enemies/enemy_wizard_controller.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/config.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/circle_collider_2d.hpp"

namespace tt {

EnemyWizardRig buildEnemyWizard(Scene& scene, const BossRigOptions& o) {
  const ContentTables& tables = o.tables();
  const Config& cfg = tables.bosses;
  const ConfigSection me{cfg, "enemyWizard"}, arena{cfg, "enemyWizardArena"};

  EnemyWizardRig rig;
  const Vec3 c = o.arenaCentre;
  const float half = arena.num("halfWidth");
  // Arena markers: RightPoint on +x, so that near it he faces and casts toward -x.
  rig.place = &rigMarker(scene, o.arena, "WizardPlace", {c.x + arena.num("placeOffset"), c.y, 0});
  rig.leftPoint = &rigMarker(scene, o.arena, "leftPoint", {c.x - half, c.y, 0});
  rig.rightPoint = &rigMarker(scene, o.arena, "RightPoint", {c.x + half, c.y, 0});
  const Vec2 wallSize = arena.vec("wallSize");
  const float wx = half + wallSize.x / 2, wy = c.y + wallSize.y / 2;
  rig.leftWall = &rigWall(scene, o.arena, "LeftWall", {c.x - wx, wy, 0}, wallSize);
  rig.rightWall = &rigWall(scene, o.arena, "RightWall", {c.x + wx, wy, 0}, wallSize);

  GameObject& w = scene.create("EnemyWizard", o.parent);
  w.tag = "Enemy";
  w.setPosition(rig.place->position());
  w.setEulerAngles({0, 180, 0});
  rig.wizard = &w;

  // He never moves.
  rigKinematicBody(w, me);
  auto& anim = rigBossAnimator(w, {"Idle", "Attack", "Meteorit", "IceVolley", "Shield", "Dead", "Disabled"});

  rig.stats = &rigBossStats(scene, w, o.cam, me);

  auto& ctl = w.addComponent<EnemyWizardController>();
  rigBossFrame(ctl, o.cam, rig.leftPoint, rig.rightPoint, cfg, 4);
  ctl.WizardAnim = &anim;
  ctl.WizardPlace = rig.place;
  ctl.Dead = rigClip(o.sounds, "enemy_wizard_dead");
  ctl.FireBall = rigClip(o.sounds, "enemy_wizard_fire");
  ctl.Swipe = rigClip(o.sounds, "enemy_wizard_swipe");
  ctl.IdleWizard = true;
  rig.controller = &ctl;

  // Where his spells leave from, in front of him: they turn with him.
  ctl.WizardFireBallSpawn = &rigChild(scene, w, "FireBallSpawn", me.vec("fireBallSpawn"));
  ctl.MeteoritSpawn_1 = &rigChild(scene, w, "MeteoritSpawn_1", me.vec("meteoritSpawn_1"));
  ctl.MeteoritSpawn_2 = &rigChild(scene, w, "MeteoritSpawn_2", me.vec("meteoritSpawn_2"));
  ctl.MeteoritSpawn_3 = &rigChild(scene, w, "MeteoritSpawn_3", me.vec("meteoritSpawn_3"));
  GameObject& volley = rigChild(scene, w, "IceVolleySpawn", me.vec("iceVolleySpawn"));
  volley.setLocalEulerAngles({0, 0, cfg.num("enemyWizard.iceVolleyAngle", -80, 80)});
  ctl.IceVolleySpawn = &volley;

  // The magic shield: off until it is up, then a bubble that the sword and the hero's spells meet first.
  GameObject& shield =
      rigTriggerBubble(scene, w, "Shield", "Enemy", me.vec("shieldOffset"), me.num("shieldRadius"), false).gameObject();
  auto& hum = shield.addComponent<EnemyWizardShieldSound>();
  hum.cam = o.cam;
  hum.rise = rigClip(o.sounds, "enemy_wizard_shield");
  ctl.Shield = &shield;
  rig.shield = &shield;

  // The spell prototypes: switched off, so they never run; he switches their copies on.
  const Config& missiles = tables.missiles;
  rig.fireBall = &buildStoneTemplate(scene, o.cam, rigClip(o.sounds, "fireball_burst"),
                                     missileShape(missiles, "enemyWizardFireBall"), &w);
  rig.meteorit = &buildStoneTemplate(scene, o.cam, rigClip(o.sounds, "meteor_impact"),
                                     missileShape(missiles, "enemyWizardMeteorit"), &w);
  rig.iceVolley = &buildStoneTemplate(scene, o.cam, rigClip(o.sounds, "ice_shatter"),
                                      missileShape(missiles, "enemyWizardIceVolley"), &w);
  rig.bomb = &buildBombTemplate(scene, o.cam, rigClip(o.sounds, "bomb_explode"), rigClip(o.sounds, "electric_burst"),
                                missileShape(missiles, "enemyWizardElectricBomb"),
                                missileShape(missiles, "enemyWizardElectricBurst"), &w);
  ctl.WizardFireBall = rig.fireBall;
  ctl.Meteorit = rig.meteorit;
  ctl.IceVolley = rig.iceVolley;
  ctl.BombObject = rig.bomb;

  // His missiles fly through him and his shield; the templates keep the missiles' layer.
  rigBossFinish(scene, w, o.arena, {&shield});
  return rig;
}

}  // namespace tt
