#include "enemies/scorpion_controller.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "enemies/enemy_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "progress/fight_hero.hpp"
#include "shell/sound_play.hpp"
#include "world/enemy_attack.hpp"
#include "world/small_components.hpp"
#include "world/thorn.hpp"

namespace tt {

using S = ScorpionController;

void ScorpionController::reflect(TypeBuilder<ScorpionController>& b) {
  b.field("Anim", &S::Anim).field("Place", &S::Place).field("LeftPlace", &S::LeftPlace);
  reflectResultFields(b, false);
  frameField(b, "deadPlay", &BossFight::deadPlay, true);
  frameField(b, "Dead", &BossFight::Dead);
  b.field("Step", &S::Step).field("TailFireSound", &S::TailFireSound).field("ClawsSound", &S::ClawsSound);
  frameField(b, "leftPoint", &BossFight::leftPoint);
  frameField(b, "distanceToLeft", &BossFight::distanceToLeft);
  frameField(b, "RightPoint", &BossFight::RightPoint);
  frameField(b, "distanceToRight", &BossFight::distanceToRight);
  b.field("Idle", &S::Idle)
      .field("start", &S::start)
      .field("startTimer", &S::startTimer)
      .field("Run", &S::Run)
      .privateField("stepsTimer", &S::stepsTimer)
      .field("velocity", &S::velocity)
      .field("TailSpell", &S::TailSpell)
      .field("TailSpellTimer", &S::TailSpellTimer)
      .field("thorn", &S::thorn)
      .field("thornSpawn", &S::thornSpawn)
      .field("thornDamage", &S::thornDamage)
      .field("thornDamageSpawn", &S::thornDamageSpawn)
      .field("TailFire", &S::TailFire)
      .field("TailFireObj", &S::TailFireObj)
      .field("TailFireSpawn", &S::TailFireSpawn)
      .field("TailFireTimer", &S::TailFireTimer)
      .field("TailFireCounter", &S::TailFireCounter)
      .field("ClawsSpell", &S::ClawsSpell)
      .field("ClawsSpellTimer", &S::ClawsSpellTimer)
      .field("ClawsSpellObj", &S::ClawsSpellObj)
      .field("ClawsSpellDamage", &S::ClawsSpellDamage)
      .field("Cooldown", &S::Cooldown)
      .privateField("CooldownTimer", &S::CooldownTimer)
      .privateField("chargeTopSpeed", &S::chargeTopSpeed)
      .privateField("chargeGathers", &S::chargeGathers);
  b.op("StartFight", &S::StartFight).op("ChoseMode", &S::ChoseMode).op("Enemy_Dead", &S::Enemy_Dead);
}
TT_REGISTER(ScorpionController)

namespace {

const char* const kMoveFlags[] = {"Run", "TailSpell", "TailFire", "SlawsSpell"};

}  // namespace

ScorpionController::Move ScorpionController::scorpionMove() const {
  if (start) return Move::Intro;
  if (Run) return Move::Charge;
  if (TailSpell) return Move::TailStrike;
  if (TailFire) return Move::FireStream;
  if (ClawsSpell) return Move::Claws;
  if (Cooldown) return Move::Pause;
  return Move::None;
}

void ScorpionController::enter(Move m) {
  start = m == Move::Intro;
  Run = m == Move::Charge;
  TailSpell = m == Move::TailStrike;
  TailFire = m == Move::FireStream;
  ClawsSpell = m == Move::Claws;
  Cooldown = m == Move::Pause;
}

void ScorpionController::draw() {
  switch (engine().random().range(1, 5)) {
    case 1: enter(Move::Charge); break;
    case 2: enter(Move::TailStrike); break;
    case 3: enter(Move::FireStream); break;
    default: enter(Move::Claws); break;
  }
}

void ScorpionController::clearStates() {
  enter(Move::None);
  TailSpellTimer = ClawsSpellTimer = CooldownTimer = startTimer = TailFireTimer = 0;
  TailFireCounter = 0;
}

void ScorpionController::pose(const char* on, bool idle) {
  for (const char* flag : kMoveFlags) animBool(Anim, flag, on && std::string_view(flag) == on);
  animBool(Anim, "Dead", false);
  animBool(Anim, "Disabled", false);
  animBool(Anim, "Idle", idle);
}

void ScorpionController::idlePose() {
  pose(nullptr, true);
  deadPlay = false;
  clearStates();
}

void ScorpionController::StartFight() {
  frameStart(false, true);
  pose(nullptr, true);
  clearStates();
  enter(Move::Intro);
  chainAt_ = tailAt_ = clawsAt_ = -1e9;
}

void ScorpionController::Enemy_Dead() {
  frameDeath();
  pose(nullptr, false);
  animBool(Anim, "Dead", true);
  clearStates();
}

BossMove ScorpionController::move() const {
  switch (scorpionMove()) {
    case Move::Intro: return BossMove::Intro;
    case Move::Charge: return BossMove::Dash;
    case Move::TailStrike:
    case Move::FireStream:
    case Move::Claws: return BossMove::Cast;
    case Move::Pause: return BossMove::Pause;
    case Move::None: break;
  }
  return BossFight::move();
}

float ScorpionController::facing() const { return gameObject().right().x >= 0 ? 1.0f : -1.0f; }

GameObject* ScorpionController::launch(const ObjRef& tmpl, Vec3 at, Vec3 euler) {
  if (!tmpl) return nullptr;
  GameObject& copy = scene().instantiate(*tmpl, at, euler);
  if (auto* attack = copy.getComponent<EnemyAttack>()) attack->cam = cam;
  if (auto* t = copy.getComponent<Thorn>()) t->cam = cam;
  // Templates are kept switched off so that they never run; the copy must.
  copy.setActive(true);
  return &copy;
}

void ScorpionController::resetFight(bool toMenu) {
  BossFight::resetFight(toMenu);
  // A chain still running would rise under the hero in the next fight; the thorns behind its newest sink
  // within their short life.
  if (auto* first = chain_ ? chain_->getComponent<Thorn>() : nullptr) first->sinkChain();
  chain_.reset();
  chainAt_ = -1e9;
}

void ScorpionController::raiseThorn() {
  const Vec3 turn = gameObject().eulerAngles(), here = gameObject().position();
  chain_ = launch(thorn, thornSpawn ? thornSpawn->position() : here, turn);
  launch(thornDamage, thornDamageSpawn ? thornDamageSpawn->position() : here, turn);
  chainAt_ = engine().time().time();
  chainFrom_ = (thornSpawn ? thornSpawn->position() : here).x;
  chainWay_ = facing();
}

void ScorpionController::fireShot() {
  const Vec3 at = TailFireSpawn ? TailFireSpawn->position() : gameObject().position();
  launch(TailFireObj, at, TailFireSpawn ? TailFireSpawn->eulerAngles() : gameObject().eulerAngles());
  playSound(cam, TailFireSound);
}

void ScorpionController::dropClaws() {
  // Where the hero stands now; with no hero there is nowhere for them to fall.
  FightHero* hero = heroController();
  if (!hero) return;
  const Vec3 p{hero->gameObject().position().x, gameObject().position().y + kClawsHeight, 0};
  const Vec3 turn = gameObject().eulerAngles();
  if (ClawsSpellObj) {
    GameObject& look = scene().instantiate(*ClawsSpellObj, p, turn);
    look.setActive(true);
  }
  launch(ClawsSpellDamage, p, turn);
  playSound(cam, ClawsSound);
  clawsAt_ = engine().time().time();
}

void ScorpionController::update() {
  const float dt = engine().time().deltaTime();
  EnemyStats* s = stats();

  // Its chain's newest thorn, the one still to raise more (the ones behind it sink on their own).
  while (auto* newest = chain_ ? chain_->getComponent<Thorn>() : nullptr) {
    if (!newest->raised()) break;
    chain_ = newest->raised();
  }

  // No fight: no hero, or a hero without a target.
  if (!heroChosen()) {
    Idle = true;
    idlePose();
  }
  if (heroTargetMissing()) idlePose();

  // Side: it turns away from the end it is nearer, and its charge with it; never in the middle of one.
  if (heroChosen() && s && s->Health > 1) {
    if (!Run) {
      const int side = sideTest();
      if (side > 0) {
        gameObject().setEulerAngles({0, 0, 0});
        velocity.x = s->Speed;
      } else if (side < 0) {
        gameObject().setEulerAngles({0, 180, 0});
        velocity.x = -s->Speed;
      }
    }
    if (Idle) idlePose();
  }

  // Stun: everything broken off; its end leads into the pause.
  if (s && s->disabled) {
    pose(nullptr, false);
    animBool(Anim, "Disabled", true);
    clearStates();
    if (stunCountdown(dt)) {
      enter(Move::Pause);
      animBool(Anim, "Disabled", false);
    }
  }

  if (startDelay(dt, kStartDelay)) draw();

  // The charge: pushed at its full pace, with no end but a wall or the hero.
  if (Run && !deadPlay) {
    animBool(Anim, "Idle", false);
    animBool(Anim, "Run", true);
    if (auto* rb = gameObject().getComponent<RigidBody2D>()) rb->addRelativeForce(velocity * dt);
    stepsTimer += dt;
    if (stepsTimer >= kStepEvery) {
      playSound(cam, Step);
      stepsTimer = 0;
    }
  }

  // The tail strike: the first thorn of a chain, and its hurt.
  if (TailSpell && !deadPlay) {
    animBool(Anim, "Idle", false);
    animBool(Anim, "TailSpell", true);
    TailSpellTimer += dt;
    if (TailSpellTimer >= kTailStrike) {
      raiseThorn();
      tailAt_ = engine().time().time();
      TailSpellTimer = 0;
      enter(Move::Pause);
    }
  }

  // The fire stream: ten shots from the tail, one every 0.05 s.
  if (TailFire && !deadPlay) {
    animBool(Anim, "Idle", false);
    animBool(Anim, "TailFire", true);
    TailFireTimer += dt;
    if (TailFireTimer >= kShotGap && TailFireCounter < kShots) {
      fireShot();
      TailFireTimer = 0;
      ++TailFireCounter;
    }
    if (TailFireCounter > kShots - 1) {
      TailFireTimer = 0;
      TailFireCounter = 0;
      enter(Move::Pause);
    }
  }

  // The claws: they fall 4 over the scorpion's height where the hero stands at the strike.
  if (ClawsSpell && !deadPlay) {
    animBool(Anim, "Idle", false);
    animBool(Anim, "SlawsSpell", true);
    ClawsSpellTimer += dt;
    if (ClawsSpellTimer >= kClawsAt) {
      dropClaws();
      ClawsSpellTimer = 0;
      enter(Move::Pause);
    }
  }

  // The pause between two attacks, then the next draw.
  if (Cooldown && !deadPlay) {
    pose(nullptr, true);
    const float waited = CooldownTimer;
    clearStates();
    Cooldown = true;
    CooldownTimer = waited + dt;
    if (CooldownTimer >= kPause) {
      CooldownTimer = 0;
      Cooldown = false;
      draw();
    }
  }

  frameTail(dt);
}

void ScorpionController::fixedUpdate() { touchingWall_ = touchingWizard_ = false; }

void ScorpionController::contact(Collider2D& other) {
  const std::string& tag = other.gameObject().tag;
  const bool wall = tag == "LeftWall" || tag == "RightWall";
  const bool wizard = tag == "Wizard";
  // A charge ends at the hero: at the warrior's body or at the shield he holds up in front of it.
  const bool warrior = tag == "Warrior" || tag == "WarriorShield";
  touchingWall_ = touchingWall_ || wall;
  touchingWizard_ = touchingWizard_ || wizard;
  if (wall || wizard || (warrior && Run)) {
    Run = false;
    Cooldown = true;
  }
}

bool ScorpionController::lookState(AnimState& shown) const {
  const double now = engine().time().time();
  // How long ago the tail struck and the claws fell (the look follows through), and the shots let go.
  shown.setFloat("TailAgo", static_cast<float>(std::min(10.0, now - tailAt_)));
  shown.setFloat("ClawsAgo", static_cast<float>(std::min(10.0, now - clawsAt_)));
  shown.setFloat("Shots", static_cast<float>(TailFireCounter));
  return true;
}

// ---------------------------------------------------------------------------------------------------------

void ScorpionController::forecast(Forecast& out) const {
  BossFight::forecast(out);
  const EnemyStats* s = stats();
  if (!s) return;
  const float way = facing();
  out.facing = way;
  const GameObject& me = gameObject();
  const Vec3 at = me.position();
  const double now = engine().time().time();

  // The arena's ends, where every move stops.
  float lo = at.x - 40, hi = at.x + 40;
  if (leftPoint && RightPoint) {
    lo = std::min(leftPoint->position().x, RightPoint->position().x);
    hi = std::max(leftPoint->position().x, RightPoint->position().x);
  }

  // The hero's height: what the stream must come down to.
  float heroTop = 3, heroGround = at.y;
  if (const FightHero* h = heroController()) {
    heroGround = h->gameObject().position().y;
    if (auto* box = h->gameObject().getComponent<BoxCollider2D>()) heroTop = box->offset.y + box->size.y * 0.5f;
  }

  enum Moves { kCharge, kThorns, kFire, kClaws };
  auto span = [&](int move, float a, float b, float from) {
    Threat t;
    t.move = move;
    t.from = from;
    t.x0 = std::max(lo, std::min(a, b));
    t.x1 = std::min(hi, std::max(a, b));
    if (t.x1 > t.x0) out.add(t);
  };
  // A wave from where it sets off, ahead along its facing; with `until`, over by then.
  auto wave = [&](int move, float tail, float front, float speed, float from, float gathers = 0, float pace = 0,
                  float until = Threat::kNever) {
    Threat t;
    t.move = move;
    t.from = from;
    t.until = until;
    t.x0 = std::min(tail, front);
    t.x1 = std::max(tail, front);
    t.sweep = way * speed;
    t.gathers = gathers;
    t.pace = pace;
    out.add(t);
  };

  // The charge: the body's front setting off from rest and gathering pace up to its top speed.
  float hullBack = -1, hullFront = 1;
  if (auto* hull = me.getComponent<BoxCollider2D>()) {
    hullBack = hull->offset.x - hull->size.x * 0.5f;
    hullFront = hull->offset.x + hull->size.x * 0.5f;
  }
  auto charge = [&](float from) {
    wave(kCharge, at.x + way * hullBack, at.x + way * hullFront, chargeTopSpeed, from, chargeGathers);
  };
  // The chain: from where its first thorn rises, one thorn every 0.15 s, each hurting for its hurt's life.
  const Thorn* link = thorn ? thorn->getComponent<Thorn>() : nullptr;
  const float spacing = link && link->thornSpawn ? std::abs(link->thornSpawn->localPosition().x) : 1;
  const float chainSpeed = spacing / Thorn::kSpawnAfter;
  float spike = 0.5f, spikeLife = Thorn::kSpawnAfter;
  if (thornDamage) {
    if (auto* c = thornDamage->getComponent<CircleCollider2D>()) spike = c->radius;
    if (auto* life = thornDamage->getComponent<ObjectDestroyed>()) spikeLife = life->LifeTime;
  }
  const float rises = thornSpawn ? thornSpawn->position().x : at.x + way * hullFront;
  // It runs to the wall at the far end, and its last thorn hurts a moment more.
  const float farEnd = way > 0 ? hi : lo;
  auto chain = [&](float from) {
    const float over = from + std::abs(farEnd - rises) / chainSpeed + spikeLife;
    wave(kThorns, rises - way * spike, rises + way * spike, chainSpeed, from, 0, 0, from >= Threat::kNever ? from : over);
  };
  // The stream: where the shots come down to a hero's height and on to the ground, each along the way its
  // marker points at its mover's speed, the first kShotGap after it begins.
  float shotSpeed = 0, shotRadius = 0.4f;
  Vec2 from2, dir{way, 0};
  if (TailFireObj) {
    if (auto* mover = TailFireObj->getComponent<ObjectMoving>()) shotSpeed = mover->Speed;
    if (auto* c = TailFireObj->getComponent<CircleCollider2D>()) shotRadius = c->radius;
  }
  if (TailFireSpawn) {
    from2 = TailFireSpawn->position().xy();
    dir = TailFireSpawn->right().xy();
  }
  const bool streamLands = shotSpeed > 0 && dir.y < -0.05f;
  float streamNear = 0, streamFar = 0, streamIn = 0;
  if (streamLands) {
    // Along its path, from where its lowest edge is at a hero's head to where it meets the ground.
    const float toHead = std::max(0.0f, from2.y - shotRadius - (heroGround + heroTop)) / -dir.y;
    const float toGround = std::max(0.0f, from2.y - shotRadius - heroGround) / -dir.y;
    streamNear = from2.x + dir.x * toHead;
    streamFar = from2.x + dir.x * toGround + way * shotRadius;
    streamIn = toHead / shotSpeed;
  }
  auto stream = [&](float first, int shotsLeft) {
    if (!streamLands || shotsLeft <= 0) return;
    span(kFire, streamNear, streamFar, first + streamIn);
  };
  // The claws: wherever the hero stands, as they fall on him.
  float clawsFall = 0;
  if (ClawsSpellDamage) {
    float r = 0.8f;
    if (auto* c = ClawsSpellDamage->getComponent<CircleCollider2D>()) r = c->radius;
    const float drop = std::max(0.0f, at.y + kClawsHeight - r - (heroGround + heroTop));
    float g = 0;
    if (auto* rb = ClawsSpellDamage->getComponent<RigidBody2D>())
      g = -scene().physics().gravity().y * rb->gravityScale;
    clawsFall = g > 0 ? std::sqrt(2 * drop / g) : 0;
  }
  auto claws = [&](float from) { span(kClaws, lo, hi, from + clawsFall); };

  // Where each move reaches, whenever it comes.
  charge(Threat::kNever);
  chain(Threat::kNever);
  stream(Threat::kNever, kShots);
  claws(Threat::kNever);

  // The chain last raised, running on by itself: its thorns still hurting behind the newest.
  const float age = static_cast<float>(now - chainAt_);
  if (link && chainWay_ != 0 && age >= 0) {
    const float front = chainFrom_ + chainWay_ * chainSpeed * age;
    const bool running = chainWay_ > 0 ? front - spike < hi : front + spike > lo;
    if (running || age < spikeLife + Thorn::kSpawnAfter) {
      const float back = chainFrom_ + chainWay_ * chainSpeed * std::max(0.0f, age - spikeLife);
      Threat t;
      t.move = kThorns;
      t.from = 0;
      t.x0 = std::max(lo, std::min(back, front) - spike);
      t.x1 = std::min(hi, std::max(back, front) + spike);
      t.sweep = running ? chainWay_ * chainSpeed : 0;
      const float to = chainWay_ > 0 ? hi : lo;
      t.until = std::abs(to - front) / chainSpeed + spikeLife;
      if (t.x1 > t.x0) out.add(t);
    }
  }

  const BossMove m = move();
  if (m == BossMove::Down || m == BossMove::Held || s->Health <= 0) return;

  // What the draw after `after` seconds can bring: a charge only, while it is pressed against a wall (the
  // rest are broken off at once); nothing at all while the wizard touches it.
  auto fresh = [&](float after) {
    if (touchingWizard_) return;
    charge(after);
    if (touchingWall_) return;
    chain(after + kTailStrike);
    stream(after + kShotGap, kShots);
    claws(after + kClawsAt);
  };
  if (s->disabled) return fresh(std::max(0.0f, s->disabledDuration) + kPause);
  switch (scorpionMove()) {
    case Move::Intro: return fresh(std::max(0.0f, kStartDelay - startTimer));
    case Move::Pause: return fresh(std::max(0.0f, kPause - CooldownTimer));
    case Move::Charge: {
      // Under way, gathering pace on from what it has reached.
      const auto* rb = me.getComponent<RigidBody2D>();
      const float v = rb ? std::abs(rb->velocity().x) : 0.0f;
      wave(kCharge, at.x + way * hullBack, at.x + way * hullFront, chargeTopSpeed, 0, chargeGathers, v);
      return;
    }
    case Move::TailStrike: return chain(std::max(0.0f, kTailStrike - TailSpellTimer));
    case Move::FireStream: {
      // The shots still to leave; those in flight tell their own.
      const float next = std::max(0.0f, kShotGap - TailFireTimer);
      return stream(next, kShots - TailFireCounter);
    }
    case Move::Claws: return claws(std::max(0.0f, kClawsAt - ClawsSpellTimer));
    case Move::None: break;
  }
}

}  // namespace tt
