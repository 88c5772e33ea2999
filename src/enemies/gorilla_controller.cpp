#include "enemies/gorilla_controller.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "enemies/enemy_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "progress/fight_hero.hpp"
#include "shell/sound_play.hpp"
#include "world/enemy_attack.hpp"
#include "world/stone_destroyed.hpp"

namespace tt {

using G = GorillaController;

void GorillaController::reflect(TypeBuilder<GorillaController>& b) {
  b.field("Anim", &G::Anim).field("Place", &G::Place);
  reflectResultFields(b, false);
  frameField(b, "speed", &BossFight::speed);
  b.field("startSpeed", &G::startSpeed);
  frameField(b, "deadPlay", &BossFight::deadPlay);
  frameField(b, "Dead", &BossFight::Dead);
  b.field("Landing", &G::Landing).field("punch", &G::punch);
  frameField(b, "leftPoint", &BossFight::leftPoint);
  frameField(b, "distanceToLeft", &BossFight::distanceToLeft);
  frameField(b, "RightPoint", &BossFight::RightPoint);
  frameField(b, "distanceToRight", &BossFight::distanceToRight);
  b.field("distanceToHero", &G::distanceToHero)
      .field("Idle", &G::Idle)
      .field("start", &G::starting)
      .field("startTimer", &G::startTimer)
      .field("Jump", &G::Jump)
      .field("JumpTimer", &G::JumpTimer)
      .field("InJump", &G::InJump)
      .field("EchoStomp", &G::EchoStomp)
      .field("EchoStompTimer", &G::EchoStompTimer)
      .field("Echo", &G::Echo)
      .field("EchoSpawn", &G::EchoSpawn)
      .field("EchoEffect", &G::EchoEffect)
      .field("Run", &G::Run)
      .field("Left", &G::Left)
      .field("Right", &G::Right)
      .field("transformComplet", &G::transformComplet)
      .field("velocity", &G::velocity)
      .field("RunTimer", &G::RunTimer)
      .field("Cooldown", &G::Cooldown)
      .field("CooldownTimer", &G::CooldownTimer);
  b.op("startFight", &G::startFight).op("ChoseMode", &G::ChoseMode).op("Death", &G::Death);
}
TT_REGISTER(GorillaController)

float GorillaController::leapFactor(float d) {
  if (!(d >= kLeapMin && d <= kLeapMax)) return 0;  // a distance that is no number leaps nowhere
  if (d <= 26) return 2.3f;
  if (d <= 30) return 2.4f;
  if (d <= 36) return 2.5f;
  if (d <= 41) return 2.6f;
  return 2.7f;
}

RigidBody2D* GorillaController::body() const { return gameObject().getComponent<RigidBody2D>(); }

float GorillaController::facing() const { return gameObject().right().x >= 0 ? 1.0f : -1.0f; }

float GorillaController::bodyHalfWidth() const {
  for (auto& c : gameObject().components())
    if (auto* box = dynamic_cast<const BoxCollider2D*>(c.get()); box && !box->isTrigger) return box->size.x * 0.5f;
  return 1.0f;
}

void GorillaController::flags(const char* on) {
  for (const char* n : {"Idle", "Run", "Jump", "InJumpAttack", "EchoStomp", "Dead", "Disabled"})
    animBool(Anim, n, std::string_view(n) == on);
}

GorillaController::Move GorillaController::gorillaMove() const {
  if (starting) return Move::Intro;
  if (Jump) return Move::TakeOff;
  if (InJump) return Move::Air;
  if (EchoStomp) return Move::Stomp;
  if (Run) return Move::Charge;
  if (Cooldown) return Move::Pause;
  return Move::None;
}

void GorillaController::enter(Move m) {
  starting = m == Move::Intro;
  Jump = m == Move::TakeOff;
  InJump = m == Move::Air;
  EchoStomp = m == Move::Stomp;
  Run = m == Move::Charge;
  Cooldown = m == Move::Pause;
  switch (m) {
    case Move::TakeOff: JumpTimer = 0; break;
    case Move::Stomp: EchoStompTimer = 0; break;
    case Move::Charge:
      // Its direction is fixed on its first frame; its clock only runs once it has passed the middle.
      Left = Right = transformComplet = false;
      RunTimer = 0;
      break;
    default: break;
  }
}

void GorillaController::pick() {
  const int a = engine().random().range(1, 4);
  if (distanceToHero < kLeapMin || distanceToHero > kLeapMax) {
    enter(engine().random().range(1, 3) == 2 ? Move::Charge : Move::Stomp);
    return;
  }
  enter(a == 3 ? Move::Charge : a == 2 ? Move::TakeOff : Move::Stomp);
}

void GorillaController::idleReset() {
  flags("Idle");
  deadPlay = false;
  enter(Move::None);
  Left = Right = transformComplet = false;
  JumpTimer = EchoStompTimer = CooldownTimer = 0;
  // A charge cut short here must not shorten the next one's run past the middle.
  RunTimer = 0;
}

void GorillaController::resetPose() {
  flags("Idle");
  // Put back on its place, it stands there: a leap or a charge cut short carries no speed with it.
  if (RigidBody2D* rb = body()) rb->setVelocity({0, 0});
}

void GorillaController::onResetToMenu() {}

void GorillaController::start() { startSpeed = speed; }

void GorillaController::startFight() {
  frameStart(true, true);
  // The opening wait is always the whole of it, however the last fight was left.
  startTimer = 0;
}

void GorillaController::Death() {
  frameDeath();
  flags("Dead");
  enter(Move::None);
  Left = Right = transformComplet = false;
  startTimer = JumpTimer = EchoStompTimer = RunTimer = CooldownTimer = 0;
}

BossMove GorillaController::move() const {
  switch (gorillaMove()) {
    case Move::Intro: return BossMove::Intro;
    case Move::TakeOff:
    case Move::Air:
    case Move::Charge: return BossMove::Dash;
    case Move::Stomp: return BossMove::Cast;
    case Move::Pause: return BossMove::Pause;
    case Move::None: break;
  }
  return BossFight::move();
}

BossMove GorillaController::shownMove() const {
  if (!Anim) return move();
  const Animator& a = *Anim;
  if (a.getBool("Dead")) return BossMove::Down;
  if (a.getBool("Disabled")) return BossMove::Stunned;
  if (a.getBool("Run") || a.getBool("Jump") || a.getBool("InJumpAttack")) return BossMove::Dash;
  if (a.getBool("EchoStomp")) return BossMove::Cast;
  return BossMove::Idle;
}

void GorillaController::stompStep(float dt) {
  animBool(Anim, "Idle", false);
  animBool(Anim, "EchoStomp", true);
  EchoStompTimer += dt;
  if (EchoStompTimer < kStomp) return;
  const Vec3 at = EchoSpawn ? EchoSpawn->position() : gameObject().position();
  const Vec3 turn = gameObject().eulerAngles();
  if (Echo) {
    GameObject& wave = scene().instantiate(*Echo, at, turn);
    if (auto* missile = wave.getComponent<StoneDestroyed>()) missile->cam = cam;
    // Templates are kept switched off so that they never run; the wave must.
    wave.setActive(true);
  }
  if (EchoEffect) scene().instantiate(*EchoEffect, at, turn).setActive(true);
  playSound(cam, Landing);
  EchoStompTimer = 0;
  enter(Move::Pause);
}

void GorillaController::chargeStep(float dt) {
  animBool(Anim, "Idle", false);
  animBool(Anim, "Run", true);
  if (!transformComplet) {
    if (distanceToLeft > distanceToRight) {
      Left = true;
      velocity.x = -startSpeed;
      transformComplet = true;
    } else if (distanceToLeft < distanceToRight) {
      Right = true;
      velocity.x = startSpeed;
      transformComplet = true;
    }
  }
  const bool flipped = (Right && distanceToLeft > distanceToRight) || (Left && distanceToLeft < distanceToRight);
  if (!flipped) return;
  RunTimer += dt;
  if (RunTimer < kChargeOn) return;
  RunTimer = 0;
  Left = Right = transformComplet = false;
  enter(Move::Pause);
}

void GorillaController::update() {
  const float dt = engine().time().deltaTime();
  EnemyStats* s = stats();

  // Pace.
  pace();

  // No fight: no hero holds it; a hero without a target puts it back in its idle pose.
  if (!heroChosen()) Idle = true;
  if (heroTargetMissing()) idleReset();

  // Side: it turns and pushes toward the arena's far end, except while a charge or a leap is under way.
  if (heroChosen() && s && s->Health > 1) {
    sideTest();
    if (FightHero* hero = heroController())
      distanceToHero = distance2D(gameObject().position(), hero->gameObject().position());
    if (!Right && !Left && !Jump && !InJump) {
      if (distanceToLeft < distanceToRight) {
        gameObject().setEulerAngles({0, 0, 0});
        velocity.x = speed;
      } else if (distanceToLeft > distanceToRight) {
        gameObject().setEulerAngles({0, 180, 0});
        velocity.x = -speed;
      }
    }
    if (Idle) idleReset();
  }

  // Stun.
  if (s && s->disabled) {
    flags("Disabled");
    enter(Move::None);
    Left = Right = transformComplet = false;
    JumpTimer = EchoStompTimer = CooldownTimer = 0;
    RunTimer = 0;
    if (stunCountdown(dt)) {
      enter(Move::Pause);
      animBool(Anim, "Disabled", false);
    }
  }

  // The opening wait.
  if (startDelay(dt, kStartDelay)) pick();

  // Take-off: crouched, then thrown up as high as the hero is far.
  if (Jump && !deadPlay) {
    animBool(Anim, "Idle", false);
    animBool(Anim, "Jump", true);
    JumpTimer += dt;
    if (JumpTimer >= kTakeOff) {
      const float k = leapFactor(distanceToHero);
      if (k > 0)
        if (RigidBody2D* rb = body()) rb->setVelocity({0, distanceToHero * k});
    }
    if (JumpTimer >= kTakeOffEnd) {
      JumpTimer = 0;
      enter(Move::Air);
    }
  }

  // In the air, over the hero: the slam.
  if (InJump && !deadPlay && distanceToHero <= kAirAttack) {
    animBool(Anim, "Jump", false);
    animBool(Anim, "InJumpAttack", true);
  }

  if (EchoStomp && !deadPlay) stompStep(dt);
  if (Run && !deadPlay) chargeStep(dt);

  // Pause before the next pick.
  if (Cooldown && !deadPlay) {
    for (const char* n : {"Jump", "InJumpAttack", "EchoStomp", "Run"}) animBool(Anim, n, false);
    animBool(Anim, "Idle", true);
    InJump = false;
    CooldownTimer += dt;
    if (CooldownTimer >= kPause) {
      Cooldown = false;
      CooldownTimer = 0;
      pick();
    }
  }

  // The frame: death by mode, victory, defeat.
  frameTail(dt);
}

void GorillaController::fixedUpdate() {
  // Neither the time scale nor its health stops the push: its rules test neither here.
  if (!Right && !Left && !InJump) return;
  if (RigidBody2D* rb = body()) rb->addRelativeForce(velocity * engine().time().fixedDeltaTime());
}

void GorillaController::contact(Collider2D& other, bool first) {
  const std::string& tag = other.gameObject().tag;
  if (tag == "Ground" && InJump) {
    playSound(cam, Landing);
    InJump = false;
    Cooldown = true;
    CooldownTimer = kLandedPause;
    return;
  }
  if (tag == "Warrior" || tag == "Wizard" || tag == "WarriorShield") {
    RunTimer = 0;
    Run = Left = Right = transformComplet = false;
    Cooldown = true;
    if (first) playSound(cam, punch);
  }
}

// ---- what it threatens ----

GorillaController::Touchdown GorillaController::touchdown(Vec2 pos, Vec2 vel, float push) const {
  Touchdown out;
  const RigidBody2D* rb = body();
  if (!rb) return out;
  constexpr float kStep = 0.02f, kHorizon = 4.0f;
  const float mass = std::max(1e-3f, rb->mass), damp = 1.0f / (1.0f + kStep * std::max(0.0f, rb->linearDrag));
  const float g = scene().physics().gravity().y * rb->gravityScale;
  const float ground = leftPoint ? leftPoint->position().y : Place ? Place->position().y : pos.y;
  const float cap = 2.0f / kStep;  // the solver moves a body at most 2 units a step
  for (float t = kStep; t <= kHorizon; t += kStep) {
    vel.x += push / mass * kStep;
    vel.y += g * kStep;
    vel = vel * damp;
    if (const float v = vel.length(); v > cap) vel = vel * (cap / v);
    pos += vel * kStep;
    if (vel.y <= 0 && pos.y <= ground) {
      // The arena's walls stand just past its side points: a leap at them comes down against them.
      const float half = bodyHalfWidth();
      if (leftPoint) pos.x = std::max(pos.x, leftPoint->position().x + half);
      if (RightPoint) pos.x = std::min(pos.x, RightPoint->position().x - half);
      out.x = pos.x;
      out.in = t;
      return out;
    }
  }
  return out;
}

void GorillaController::forecast(Forecast& out) const {
  out.clear();
  out.facing = facing();
  const EnemyStats* s = stats();
  if (!s || s->Health <= 0 || deadPlay || dead || timerOn) return;
  const RigidBody2D* rb = body();
  const FightHero* hero = heroController();
  if (!rb || !hero) return;
  const Vec2 at = gameObject().position().xy();
  const float half = bodyHalfWidth(), dir = facing();
  const float heroX = hero->gameObject().position().x;
  const float heroGap = std::abs(heroX - at.x);
  const float mass = std::max(1e-3f, rb->mass), drag = std::max(0.1f, rb->linearDrag);
  const float mid = leftPoint && RightPoint ? (leftPoint->position().x + RightPoint->position().x) * 0.5f : at.x;
  const float wall = dir > 0 ? (RightPoint ? RightPoint->position().x : at.x + 40)
                             : (leftPoint ? leftPoint->position().x : at.x - 40);
  enum Moves { kCharge, kLeap, kWave };
  constexpr float kStep = 0.02f;  // the physics step its pushes are given in
  // A charge is told as the stretches it reaches one after the other, short where it sets off (it is
  // slow there and the time matters most), longer as it runs.
  auto segment = [](float run) { return std::clamp(0.25f * run, 0.5f, 3.0f); };

  // The charge from `pos` at `vx` (along `cdir`), pushed until kChargeOn after it passes the middle, then
  // sliding to a stop, its blows `after` seconds from now: each stretch of ground its body sweeps over and
  // when its front first gets there.
  auto charge = [&](float after, float x0, float vx, float cdir, bool tell) {
    const float push = startSpeed * kStep / mass, damp = 1.0f / (1.0f + kStep * drag);
    float x = x0, v = vx, t = 0, passed = -1;
    float segStart = x0 + cdir * half, segAt = after;
    Threat seg;
    seg.move = kCharge;
    for (int i = 0; i < 400; ++i) {
      const bool pushing = passed < 0 || t - passed < kChargeOn;
      if (pushing) v += cdir * push * kStep;
      v *= damp;
      x += v * kStep;
      t += kStep;
      if (passed < 0 && (x - mid) * cdir > 0) passed = t;
      const float front = x + cdir * half;
      const bool stopped = !pushing && std::abs(v) < 0.5f;
      const bool walled = (front - wall) * cdir >= 0;
      if (tell && (std::abs(front - segStart) >= segment(std::abs(front - x0)) || stopped || walled)) {
        seg.from = segAt;
        seg.until = after + t + 0.2f;
        seg.x0 = std::min(segStart, front);
        seg.x1 = std::max(segStart, front);
        out.add(seg);
        segStart = front;
        segAt = after + t;
      }
      if (stopped || walled) break;
    }
    return x + cdir * half;
  };
  // The leap: where it comes down, and when, once it is thrown up at `vy` from `pos` after `after` seconds.
  auto leap = [&](float after, Vec2 pos, Vec2 vel) {
    const Touchdown l = touchdown(pos, vel, velocity.x * kStep);
    if (l.in < 0) return;
    Threat t;
    t.move = kLeap;
    // It hurts as its body comes down over a hero's height, a little before its feet touch.
    t.from = after + std::max(0.0f, l.in - 0.15f);
    t.until = after + l.in + 0.1f;
    t.x0 = l.x - half;
    t.x1 = l.x + half;
    // It comes down on its place: a shield held in front may miss it, stepping out from under it does not.
    t.vertical = true;
    out.add(t);
  };
  // The stomp's wave from where it appears, `after` seconds from now, running to the far wall.
  const Missile* wave = Echo ? Echo->getComponent<Missile>() : nullptr;
  Threat waveFlight;
  const bool waveKnown = wave && wave->forecast(waveFlight);
  const float waveSpeed = waveKnown ? std::abs(waveFlight.vel.x) : 0.0f;
  const float waveRadius = waveKnown ? waveFlight.radius : 0.5f;
  auto shockWave = [&](float after) {
    if (waveSpeed <= 0) return;
    const float spawn = EchoSpawn ? EchoSpawn->position().x : at.x + dir * half;
    Threat t;
    t.move = kWave;
    t.from = after;
    t.until = after + std::abs(wall - spawn) / waveSpeed;
    t.x0 = spawn - waveRadius;
    t.x1 = spawn + waveRadius;
    t.high = at.y + 2 * waveRadius + 0.2f;
    t.sweep = dir * waveSpeed;
    out.add(t);
  };
  // Where each move reaches, whenever it comes: the charge's path, the ground the leap comes down on and
  // the wave's run.
  auto reaches = [&](int move, float a, float b) {
    Threat t;
    t.move = move;
    t.from = Threat::kNever;
    t.x0 = std::min(a, b);
    t.x1 = std::max(a, b);
    out.add(t);
  };
  reaches(kCharge, at.x + dir * half, charge(0, at.x, 0, dir, false));
  reaches(kLeap, at.x + dir * (kLeapMin - half), at.x + dir * (kLeapMax + half));
  reaches(kWave, at.x + dir * half, wall);

  const BossMove m = move();
  if (m == BossMove::Held || m == BossMove::Down) return;
  const bool leapRange = heroGap >= kLeapMin && heroGap <= kLeapMax;
  // Each move the next pick can make, `after` seconds from now.
  auto fresh = [&](float after) {
    charge(after, at.x, 0, dir, true);
    shockWave(after + kStomp);
    if (leapRange) {
      const float vy = heroGap * leapFactor(heroGap);
      leap(after + kTakeOffEnd, at, {0, vy});
    }
  };
  if (s->disabled) return fresh(std::max(0.0f, s->disabledDuration) + kPause);
  switch (gorillaMove()) {
    case Move::Intro: return fresh(std::max(0.0f, kStartDelay - startTimer));
    case Move::Pause: return fresh(std::max(0.0f, kPause - CooldownTimer));
    case Move::Stomp: return shockWave(std::max(0.0f, kStomp - EchoStompTimer));
    case Move::Charge: {
      const float cdir = Left ? -1.0f : Right ? 1.0f : dir;
      charge(0, at.x, rb->velocity().x, cdir, true);
      return;
    }
    case Move::TakeOff: {
      const float k = leapFactor(distanceToHero);
      const Vec2 vel = k > 0 ? Vec2{0, distanceToHero * k} : rb->velocity();
      return leap(std::max(0.0f, kTakeOffEnd - JumpTimer), at, vel);
    }
    case Move::Air: return leap(0, at, rb->velocity());
    case Move::None: break;
  }
}

bool GorillaController::lookState(AnimState& shown) const {
  const RigidBody2D* rb = body();
  // How it moves through the air: rising (+1) to falling (-1), for the limbs and the fur.
  const float vy = rb && (InJump || Jump) ? rb->velocity().y : 0.0f;
  shown.setFloat("Rise", std::clamp(vy / 40.0f, -1.0f, 1.0f));
  return true;
}

// ---------------------------------------------------------------------------------------------------------

void GorillaSteps::reflect(TypeBuilder<GorillaSteps>& b) {
  using S = GorillaSteps;
  b.field<ObjRef>("cam", &S::cam).field<AudioClip>("step", &S::step);
}
TT_REGISTER(GorillaSteps)

GorillaController* GorillaSteps::gorilla() const {
  FightHero* hero = currentFightHero(cam);
  return hero && hero->enemy ? hero->enemy->getComponent<GorillaController>() : nullptr;
}

void GorillaSteps::onTriggerEnter(Collider2D& other) {
  if (other.gameObject().tag != "Ground") return;
  if (GorillaController* g = gorilla(); g && g->Run) playSound(cam, step);
}

}  // namespace tt
