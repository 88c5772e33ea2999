#include "enemies/gnome_controller.hpp"

#include <algorithm>
#include <cmath>

#include "enemies/enemy_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "progress/fight_hero.hpp"
#include "shell/sound_play.hpp"
#include "world/enemy_attack.hpp"
#include "world/small_components.hpp"

namespace tt {

using G = GnomeController;

void GnomeController::reflect(TypeBuilder<GnomeController>& b) {
  b.field("Anim", &G::Anim);
  reflectResultFields(b, false);
  frameField(b, "speed", &BossFight::speed);
  frameField(b, "deadPlay", &BossFight::deadPlay, true);
  frameField(b, "Dead", &BossFight::Dead);
  b.field("Fire", &G::Fire).field("BombFire", &G::BombFire).field("CogsSpawning", &G::CogsSpawning);
  b.field("Gun_1", &G::Gun_1);
  frameField(b, "leftPoint", &BossFight::leftPoint);
  frameField(b, "distanceToLeft", &BossFight::distanceToLeft);
  frameField(b, "RightPoint", &BossFight::RightPoint);
  frameField(b, "distanceToRight", &BossFight::distanceToRight);
  b.field("idle", &G::idle)
      .field("start", &G::start)
      .field("startTimer", &G::startTimer)
      .field("Gun", &G::Gun)
      .field("Bullet", &G::Bullet)
      .field("BulletSpawn", &G::BulletSpawn)
      .field("Bullets", &G::Bullets)
      .field("BulletTimer", &G::BulletTimer)
      .field("Bomb", &G::Bomb)
      .field("BombSpawn", &G::BombSpawn)
      .field("Bombs", &G::Bombs)
      .field("BombTimer", &G::BombTimer)
      .field("Cog", &G::Cog)
      .field("CogSpawn", &G::CogSpawn)
      .field("Cogs", &G::Cogs)
      .field("CogTimer", &G::CogTimer);
  b.op("ChoseMode", &G::ChoseMode).op("WizardStartFight", &G::WizardStartFight).op("Wizard_Dead", &G::Wizard_Dead);
}
TT_REGISTER(GnomeController)

GnomeController::Move GnomeController::gnomeMove() const {
  if (start) return Move::Intro;
  if (Bullets || Bombs || Cogs) return Move::Firing;
  if (idle) return Move::Held;
  return Move::None;
}

void GnomeController::enter(Move m) {
  start = m == Move::Intro;
  const bool firing = m == Move::Firing;
  Bullets = Bombs = Cogs = firing;
  if (firing) {
    BulletTimer = static_cast<float>(engine().random().range(kFirstBulletMin, kFirstBulletMax));
    BombTimer = kFirstBomb;
    CogTimer = kFirstCog;
  }
}

void GnomeController::idlePose() {
  animBool(Anim, "Dead", false);
  animBool(Anim, "Idle", true);
  deadPlay = false;
  enter(Move::None);
  startTimer = 0;
}

BossMove GnomeController::move() const {
  EnemyStats* s = stats();
  if (dead || timerOn || deadPlay || (s && s->Health <= 0)) return BossMove::Down;
  switch (gnomeMove()) {
    case Move::Intro: return BossMove::Intro;
    case Move::Firing: return BossMove::Cast;
    case Move::Held: return BossMove::Held;
    case Move::None: break;
  }
  return BossMove::Idle;
}

BossMove GnomeController::shownMove() const {
  const BossMove m = move();
  if (m != BossMove::Cast) return m;
  // Between its shots the machine sits still; a weapon winding up or just fired is what a player sees.
  constexpr double kShotShown = 0.2;
  const double now = engine().time().time();
  bool acting = false;
  for (int w = 0; w < 3; ++w)
    acting = acting || windUpLeft(static_cast<Weapon>(w)) >= 0 || now - shotAt_[w] < kShotShown;
  return acting ? BossMove::Cast : BossMove::Idle;
}

float GnomeController::windUpLeft(Weapon w) const {
  if (deadPlay) return -1;
  switch (w) {
    case Weapon::Gun: return Bullets && BulletTimer <= gunWindUp ? std::max(0.0f, BulletTimer) : -1;
    case Weapon::Mortar: return Bombs && BombTimer <= bombWindUp ? std::max(0.0f, BombTimer) : -1;
    case Weapon::Launcher: return Cogs && CogTimer <= cogWindUp ? std::max(0.0f, CogTimer) : -1;
  }
  return -1;
}

void GnomeController::forecast(Forecast& out) const {
  BossFight::forecast(out);
  auto add = [&](Weapon w, const ObjRef& at, Vec2 heading, bool aimed, const ObjRef& missile) {
    const float left = windUpLeft(w);
    if (left < 0) return;
    // As its template's copy will fly: its size and weight, and, unless it is aimed, what carries it.
    Threat t;
    const Missile* m = missile ? missile->getComponent<Missile>() : nullptr;
    if (!m || !m->forecast(t)) t = Threat{};
    t.kind = Threat::Kind::Flight;
    t.from = left;
    t.pos = (at ? at->position() : gameObject().position()).xy();
    t.vel = aimed || !m ? heading : heading + t.vel;
    t.aimed = aimed;
    t.age = 0;
    t.source = missile.get();
    out.add(t);
  };
  // A bullet flies as its template's mover carries it along the gun's aim, which follows the hero.
  float bulletSpeed = 1;
  if (auto* mover = Bullet ? Bullet->getComponent<ObjectMoving>() : nullptr) bulletSpeed = mover->Speed;
  add(Weapon::Gun, BulletSpawn, (Gun ? Gun->forward().xy() : Vec2{1, 0}) * bulletSpeed, true, Bullet);
  // The bomb's forward speed is drawn when it leaves: a player expects the middle of the range.
  const float midBomb = 0.5f * static_cast<float>(kBombSpeedMin + kBombSpeedMax - 1);
  add(Weapon::Mortar, BombSpawn, {midBomb, kBombRise}, false, Bomb);
  add(Weapon::Launcher, CogSpawn, kCogLaunch, false, Cog);
}

bool GnomeController::lookState(AnimState& shown) const {
  const double now = engine().time().time();
  if (Gun_1) {
    const Vec3 f = Gun_1->forward();
    shown.setFloat("GunAim", atan2Same(f.y, f.x) / kDegToRad);
  }
  const char* charge[] = {"GunCharge", "BombCharge", "CogCharge"};
  const char* shot[] = {"GunShot", "BombShot", "CogShot"};
  const float lengths[] = {gunWindUp, bombWindUp, cogWindUp};
  for (int w = 0; w < 3; ++w) {
    const float left = windUpLeft(static_cast<Weapon>(w));
    shown.setFloat(charge[w], left >= 0 && lengths[w] > 0 ? 1 - left / lengths[w] : 0);
    shown.setFloat(shot[w], static_cast<float>(std::min(10.0, now - shotAt_[w])));
  }
  return true;
}

void GnomeController::WizardStartFight() {
  frameStart(true, true);
  animBool(Anim, "Dead", false);
  animBool(Anim, "Idle", true);
  enter(Move::Intro);
  for (double& t : shotAt_) t = -1e9;
}

void GnomeController::Wizard_Dead() {
  frameDeath();
  if (Anim) Anim->setEnabled(true);
  animBool(Anim, "Idle", false);
  animBool(Anim, "Dead", true);
  enter(Move::None);
  startTimer = BulletTimer = BombTimer = CogTimer = 0;
}

void GnomeController::aimGun() {
  FightHero* hero = heroController();
  if (!hero || !Gun_1) return;
  // At the middle of the hero's body: his position is at his feet.
  const GameObject& h = hero->gameObject();
  Vec3 target = h.position();
  for (auto& c : h.components())
    if (auto* box = dynamic_cast<const BoxCollider2D*>(c.get()); box && !box->isTrigger) {
      target = target + Vec3{box->offset.x, box->offset.y, 0};
      break;
    }
  Gun_1->lookAt(target);
}

GameObject* GnomeController::launch(const ObjRef& tmpl, const ObjRef& at, Vec3 euler) {
  if (!tmpl || !at) return nullptr;
  GameObject& copy = scene().instantiate(*tmpl, at->position(), euler);
  if (auto* attack = copy.getComponent<EnemyAttack>()) attack->cam = cam;
  // Templates are kept switched off so that they never run; the copy must.
  copy.setActive(true);
  return &copy;
}

void GnomeController::fireBullet() {
  launch(Bullet, BulletSpawn, Gun ? Gun->eulerAngles() : gameObject().eulerAngles());
  playSound(cam, Fire);
  BulletTimer = engine().random().range(kBulletReloadMin, kBulletReloadMax);
  shotAt_[0] = engine().time().time();
}

void GnomeController::throwBomb() {
  GameObject* bomb = launch(Bomb, BombSpawn, gameObject().eulerAngles());
  // World axes whatever the gnome's rotation: the arena lies on +x.
  const float vx = static_cast<float>(engine().random().range(kBombSpeedMin, kBombSpeedMax));
  if (auto* rb = bomb ? bomb->getComponent<RigidBody2D>() : nullptr) rb->setVelocity({vx, kBombRise});
  playSound(cam, BombFire);
  BombTimer = engine().random().range(kBombReloadMin, kBombReloadMax);
  shotAt_[1] = engine().time().time();
}

void GnomeController::launchCog() {
  GameObject* cog = launch(Cog, CogSpawn, gameObject().eulerAngles());
  if (auto* rb = cog ? cog->getComponent<RigidBody2D>() : nullptr) rb->setVelocity(kCogLaunch);
  playSound(cam, CogsSpawning);
  CogTimer = static_cast<float>(engine().random().range(kCogReloadMin, kCogReloadMax));
  shotAt_[2] = engine().time().time();
}

void GnomeController::update() {
  const float dt = engine().time().deltaTime();
  EnemyStats* s = stats();

  // Pace: kept by the frame, though the gnome never moves.
  pace();

  // No fight: without a hero it is only held idle; a hero without a target puts its idle pose back.
  if (!heroChosen()) idle = true;
  if (heroTargetMissing()) idlePose();

  // Its distances are measured, but it never turns; the gun follows the hero.
  if (heroChosen() && s && s->Health > 1) {
    sideTest();
    aimGun();
    if (idle) idlePose();
  }

  // The start delay; then every weapon on its own timer, and the animation stops.
  if (startDelay(dt, kStartDelay)) {
    enter(Move::Firing);
    if (Anim) Anim->setEnabled(false);
  }

  // The weapons. A stun is never looked at: they keep firing through it.
  if (Bullets && !deadPlay) {
    BulletTimer -= dt;
    if (BulletTimer <= 0) fireBullet();
  }
  if (Bombs && !deadPlay) {
    BombTimer -= dt;
    if (BombTimer <= 0) throwBomb();
  }
  if (Cogs && !deadPlay) {
    CogTimer -= dt;
    if (CogTimer <= 0) launchCog();
  }

  // The frame: death by mode, victory, defeat.
  frameTail(dt);
}

}  // namespace tt
