/*
 * Runs the golem's fight as timed moves: it chases until the hero is in reach, swings, then backs
 * off either to chase again or to throw stones. Each update first settles the cases that override
 * a move (no hero, hold, stun), then steps the current move and ends in the shared fight frame.
 * The velocity left by those steps becomes force on the body in fixedUpdate. Move flags are the
 * shared state: enter writes them, and golemMove reads them back for the reported move and the
 * forecast. The last two classes link a damage area and footsteps to this fight.
 */
#include "enemies/golem_controller.hpp"

#include "enemies/enemy_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_fields.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/fight_hero.hpp"
#include "world/enemy_attack.hpp"
#include "shell/sound_play.hpp"
#include "world/stone_destroyed.hpp"

namespace tt {

using G = GolemController;

void GolemController::reflect(TypeBuilder<GolemController>& b) {
  b.field("Golem_Anim", &G::Golem_Anim).field("GolemPlace", &G::GolemPlace);
  reflectResultFields(b, true);
  b.field("level_1", &G::level_1);
  // Members that live in BossFight are registered through frameField, the golem's own directly on
  // the builder.
  frameField(b, "leftPoint", &BossFight::leftPoint);
  frameField(b, "distanceToLeft", &BossFight::distanceToLeft);
  frameField(b, "RightPoint", &BossFight::RightPoint);
  frameField(b, "distanceToRight", &BossFight::distanceToRight);
  b.field("distanceWithHeroAndEnemy", &G::distanceWithHeroAndEnemy)
      .field("golemRigidBody", &G::golemRigidBody)
      .field("velocity", &G::velocity);
  frameField(b, "speed", &BossFight::speed);
  b.field("StartGolem", &G::StartGolem)
      .field("startTimer", &G::startTimer)
      .field("attackingGolem", &G::attackingGolem)
      .field("attackGolem", &G::attackGolem)
      .field("hitPlay", &G::hitPlay)
      .field("Xmetr", &G::Xmetr)
      .field("idleGolem", &G::idleGolem)
      .field("DamageArea", &G::DamageArea)
      .field("DamageAreaTimer", &G::DamageAreaTimer)
      .field("contrAttack", &G::contrAttack)
      .field("contrAttackTime", &G::contrAttackTime)
      .field("contrAttackTimeRandom", &G::contrAttackTimeRandom)
      .field("ContrSpell", &G::ContrSpell)
      .field("ContrSpellTime", &G::ContrSpellTime)
      .field("UseSpell", &G::UseSpell)
      .field("UseSpellTimer", &G::UseSpellTimer)
      .field("SpellStone", &G::SpellStone)
      .field("spellInst", &G::spellInst)
      .field("spellCooldown", &G::spellCooldown)
      .field("cooldown", &G::cooldown)
      .field("StoneSpawn", &G::StoneSpawn)
      .field("Hit", &G::Hit)
      .field("Punch", &G::Punch);
  frameField(b, "Dead", &BossFight::Dead);
  frameField(b, "deadPlay", &BossFight::deadPlay);
  b.field("isshow", &G::isshow);
  b.op("startGolemFight", &G::startGolemFight).op("ChoseMode", &G::ChoseMode).op("Golem_Dead", &G::Golem_Dead);
}
TT_REGISTER(GolemController)

void GolemController::pose(const char* on, bool touchDead) {
  // All five flags are written on each call, so at most one stays on. A name outside the list,
  // such as "Dead", turns all five off.
  for (const char* n : {"Idle", "Run", "Attack", "Spell", "Disabled"})
    animBool(Golem_Anim, n, std::string_view(n) == on);
  // Ordinary poses leave the death flag as it is; only callers that pass touchDead can raise or
  // clear it.
  if (touchDead) animBool(Golem_Anim, "Dead", std::string_view(on) == "Dead");
}

// RunType is 0 for the chase and 1 for backing off; shownMove tells the two apart at 0.5.
void GolemController::runPose(float runType) {
  pose("Run");
  animFloat(Golem_Anim, "RunType", runType);
}

// The cooldown flag is not among these, so a throw pause outlives this call. Stun and death
// therefore follow it with enter(Move::None).
void GolemController::clearFightStates() {
  StartGolem = false;
  attackingGolem = false;
  attackGolem = false;
  contrAttack = false;
  ContrSpell = false;
  UseSpell = false;
  startTimer = 0;
  DamageAreaTimer = 0;
  contrAttackTime = 0;
  ContrSpellTime = 0;
  UseSpellTimer = 0;
  spellCooldown = 0;
}

GolemController::Move GolemController::golemMove() const {
  if (StartGolem) return Move::Intro;
  if (attackingGolem) return Move::Chase;
  if (attackGolem) return Move::Swing;
  if (contrAttack) return Move::BackOff;
  if (ContrSpell) return Move::BackOffToThrow;
  if (UseSpell) return Move::Throw;
  if (cooldown) return Move::ThrowPause;
  return Move::None;
}

// Writing all seven flags from one value keeps at most one move set. Clocks are left alone except
// the throw pause's, so the step that finishes a move has to zero its own clock.
void GolemController::enter(Move m) {
  StartGolem = m == Move::Intro;
  attackingGolem = m == Move::Chase;
  attackGolem = m == Move::Swing;
  contrAttack = m == Move::BackOff;
  ContrSpell = m == Move::BackOffToThrow;
  UseSpell = m == Move::Throw;
  cooldown = m == Move::ThrowPause;
  switch (m) {
    // The length is drawn once on entry, so the limit stays fixed while the back-off runs.
    case Move::BackOff: contrAttackTimeRandom = engine().random().range(kBackOffMin, kBackOffMax); break;
    case Move::BackOffToThrow:
    // spellInst stands for the one stone a throw may release. The back-off step lowers it every
    // frame, and entering Throw raises it again.
    case Move::Throw: spellInst = true; break;
    case Move::ThrowPause: spellCooldown = 0; break;
    default: break;
  }
}

BossMove GolemController::move() const {
  switch (golemMove()) {
    case Move::Intro: return BossMove::Intro;
    case Move::Chase: return BossMove::Chase;
    case Move::Swing: return BossMove::Strike;
    case Move::BackOff:
    case Move::BackOffToThrow: return BossMove::BackOff;
    case Move::Throw: return BossMove::Cast;
    case Move::ThrowPause: return BossMove::Pause;
    case Move::None: break;
  }
  // Reached only with no move flag set, so a running move is reported ahead of stun or death.
  EnemyStats* s = stats();
  if (s && s->disabled) return BossMove::Stunned;
  if (deadPlay || (s && s->Health <= 0)) return BossMove::Down;
  return idleGolem ? BossMove::Held : BossMove::Idle;
}

BossMove GolemController::shownMove() const {
  if (!Golem_Anim) return move();
  const Animator& a = *Golem_Anim;
  // Reads what the animator shows instead of the flags, with death first because it outranks any
  // other pose still switched on.
  if (a.getBool("Dead")) return BossMove::Down;
  if (a.getBool("Attack")) return BossMove::Strike;
  if (a.getBool("Spell")) return BossMove::Cast;
  if (a.getBool("Run")) return a.getFloat("RunType") < 0.5f ? BossMove::Chase : BossMove::BackOff;
  if (a.getBool("Disabled")) return BossMove::Stunned;
  return BossMove::Idle;
}

void GolemController::chooseNextAction() {
  enter(engine().random().range(1, 3) == 2 ? Move::BackOffToThrow : Move::BackOff);
}

void GolemController::startGolemFight() {
  frameStart(true, false);
  // A golem still held would have its new intro wiped by the hold check in update.
  idleGolem = false;
  enter(Move::Intro);
  isshow = false;
  if (GolemPlace) gameObject().setPosition(GolemPlace->position());
}

void GolemController::Golem_Dead() {
  frameDeath();
  pose("Dead", true);
  clearFightStates();
  enter(Move::None);
  idleGolem = false;
  hitPlay = false;
  spellInst = false;
}

// Each call restarts the pause clock at 0, so calls that come faster than kThrowPause keep the
// golem standing without a throw.
void GolemController::onHeroDeathFrame() { enter(Move::ThrowPause); }

void GolemController::resetPose() {
  for (const char* flag : {"Attack", "Run", "Dead"}) animBool(Golem_Anim, flag, false);
  animBool(Golem_Anim, "Idle", true);
}

void GolemController::onDefeatShown() {
  if (EnemyStats* s = stats()) s->Health = s->MaxHealth;
}

// Takes the opposite sign to the chase: with distances of 8 to the left and 5 to the right, the
// chase sets -speed and this sets +speed. Equal distances keep the previous velocity.
void GolemController::backOffVelocity() {
  if (engine().time().timeScale() == 0) return;
  if (distanceToLeft > distanceToRight) velocity.x = speed;
  else if (distanceToLeft < distanceToRight) velocity.x = -speed;
}

void GolemController::forecast(Forecast& out) const {
  BossFight::forecast(out);
  const EnemyStats* s = stats();
  if (!s || s->Health <= 0 || deadPlay || dead) return;
  // release is the time until a stone could leave the hand. It stays at kNever for the intro and
  // the chase, which then add no stone to the forecast.
  float release = Threat::kNever;
  switch (golemMove()) {
    case Move::Throw: release = spellInst ? std::max(0.0f, kRelease - UseSpellTimer) : Threat::kNever; break;
    case Move::BackOff: release = std::max(0.0f, kThrowAfter - contrAttackTime) + kRelease; break;
    case Move::BackOffToThrow: release = std::max(0.0f, kThrowAfter - ContrSpellTime) + kRelease; break;
    // Adds up the soonest path to a stone: the rest of the swing, a back-off of kThrowAfter, then
    // the wind-up of kRelease. The max with 0 keeps an overrun clock from giving a negative time.
    case Move::Swing: release = std::max(0.0f, kSwingEnd - DamageAreaTimer) + kThrowAfter + kRelease; break;
    case Move::ThrowPause: release = std::max(0.0f, kThrowPause - spellCooldown) + kRelease; break;
    default: break;
  }
  // A stun replaces whatever the move gave, since it cancels that move and ends in a back-off.
  if (s->disabled) release = std::max(0.0f, s->disabledDuration) + kThrowAfter + kRelease;
  if (release >= Threat::kNever) return;
  Threat t;
  const Missile* stone = SpellStone ? SpellStone->getComponent<Missile>() : nullptr;
  // The template's own forecast supplies the stone's remaining traits; without one the threat
  // starts blank. Kind, timing, place and velocity are then overwritten, because the template
  // itself is not in flight.
  if (!stone || !stone->forecast(t)) t = Threat{};
  t.kind = Threat::Kind::Flight;
  t.from = release;
  t.age = 0;
  t.pos = (StoneSpawn ? StoneSpawn->position() : gameObject().position()).xy();
  // Same sign rule as throwStone, so the forecast points the way the stone will go.
  const float side = distanceToLeft > distanceToRight ? -1.0f : distanceToLeft < distanceToRight ? 1.0f : 0.0f;
  t.vel = {side * kStoneSpeed, 0};
  t.source = SpellStone.get();
  out.add(t);
}

void GolemController::throwStone() {
  float vx = 0;
  if (distanceToLeft > distanceToRight) vx = -kStoneSpeed;
  else if (distanceToLeft < distanceToRight) vx = kStoneSpeed;
  // Equal distances give no direction, so no stone is made.
  if (vx == 0 || !SpellStone) return;
  Vec3 at = StoneSpawn ? StoneSpawn->position() : gameObject().position();
  GameObject& stone = scene().instantiate(*SpellStone, at, gameObject().eulerAngles());
  // The camera link and the velocity are set while the copy is still switched off, so it has both
  // when it starts to run.
  if (auto* missile = stone.getComponent<StoneDestroyed>()) missile->cam = cam;
  if (auto* rb = stone.getComponent<RigidBody2D>()) rb->setVelocity({vx, 0});
  // Templates are kept switched off so that they never run; the thrown copy must.
  stone.setActive(true);
}

// The steps below are separate ifs, so a move entered by one step can run in the same frame if its
// own step comes later. A finished swing starts its back-off at once, while a back-off that
// returns to the chase waits for the next frame.
void GolemController::update() {
  float dt = engine().time().deltaTime();
  bool timeRuns = engine().time().timeScale() != 0;
  EnemyStats* s = stats();
  float health = s ? s->Health : 0;

  // Pace.
  pace();

  // No fight: no hero, or a hero without a target.
  if (!heroChosen()) {
    idleGolem = true;
    pose("Idle", true);
    deadPlay = false;
    clearFightStates();
  }
  if (heroTargetMissing()) {
    pose("Idle", true);
    deadPlay = false;
    clearFightStates();
  }

  // Side and hold.
  int side = sideTest();
  if (heroChosen() && health > 1) {
    // A side of 0 keeps the current facing.
    if (side > 0) gameObject().setEulerAngles({0, 180, 0});
    else if (side < 0) gameObject().setEulerAngles({0, 0, 0});
    // While the hold lasts, the fight states are wiped every frame, so no move can build up time.
    if (idleGolem) {
      pose("Idle", true);
      clearFightStates();
      deadPlay = false;
    }
  }

  // Stun.
  if (s && s->disabled) {
    pose("Disabled");
    clearFightStates();
    enter(Move::None);
    idleGolem = false;
    // The choice has to follow the enter(Move::None) above, which would otherwise erase it. The
    // golem thus leaves a stun by backing off, never straight into a swing.
    if (stunCountdown(dt)) {
      animBool(Golem_Anim, "Disabled", false);
      chooseNextAction();
    }
  }

  // Intro.
  if (StartGolem && health > 0) {
    // A pause left over from before would otherwise compete with the intro.
    cooldown = false;
    spellCooldown = 0;
    if (startDelay(dt, kStartDelay)) enter(Move::Chase);
  }

  // Decided once for all the steps below, from the health read at the start of the frame.
  bool acting = health > 0 && !deadPlay;

  // Chase.
  if (attackingGolem && acting) {
    runPose(0);
    if (timeRuns) {
      if (distanceToLeft > distanceToRight) velocity.x = -speed;
      else if (distanceToLeft < distanceToRight) velocity.x = speed;
    }
    if (FightHero* hero = heroController()) {
      Vec3 heroPos = hero->gameObject().position();
      distanceWithHeroAndEnemy = distance2D(gameObject().position(), heroPos);
      if (distanceWithHeroAndEnemy <= kSwingReach) enter(Move::Swing);
      Xmetr = gameObject().position().x - heroPos.x;
      // The second way into a swing looks at x alone. With both at x = 10, Xmetr is 0 and the
      // swing starts however high the hero is.
      if (Xmetr >= -kSwingXReach && Xmetr <= kSwingXReach) enter(Move::Swing);
    }
  }

  // Swing.
  if (attackGolem && acting) {
    pose("Attack");
    DamageAreaTimer += dt;
    // hitPlay holds the sound to one play, as the clock stays past kSwingSound for the rest of the
    // swing.
    if (DamageAreaTimer >= kSwingSound && !hitPlay) {
      playSound(cam, Hit);
      hitPlay = true;
    }
    if (DamageAreaTimer >= kSwingEnd) {
      enter(Move::None);
      hitPlay = false;
      pose("Idle");
      DamageAreaTimer = 0;
      // Readies the damage area for the next swing, now that this one is over.
      if (auto* area = DamageArea ? DamageArea->getComponent<BossMeleeArea>() : nullptr) area->rearm();
      chooseNextAction();
    }
  }

  // Back off, then chase again.
  if (contrAttack && acting) {
    contrAttackTime += dt;
    // Until kBackOffRun the golem stays in its earlier pose and gets no push; fixedUpdate checks
    // the same limit.
    if (contrAttackTime >= kBackOffRun) {
      runPose(1);
      backOffVelocity();
    }
    if (contrAttackTime >= contrAttackTimeRandom) {
      enter(Move::Chase);
      contrAttackTime = 0;
    }
  }

  // Back off, then throw.
  if (ContrSpell && acting) {
    pose("Idle");
    spellInst = false;
    ContrSpellTime += dt;
    if (ContrSpellTime >= kBackOffRun) {
      runPose(1);
      backOffVelocity();
      if (ContrSpellTime >= kThrowAfter) {
        enter(Move::Throw);
        ContrSpellTime = 0;
      }
    }
  }

  // Throw.
  if (UseSpell && acting) {
    pose("Spell");
    UseSpellTimer += dt;
    if (UseSpellTimer >= kRelease && spellInst) {
      playSound(cam, Hit);
      throwStone();
      UseSpellTimer = 0;
      // A draw of 2 pauses and then throws again, so stones can follow one another until a draw
      // sends the golem back to the chase.
      enter(engine().random().range(1, 3) == 2 ? Move::ThrowPause : Move::Chase);
      spellInst = false;
    }
  }

  // Pause between throws.
  if (cooldown && acting) {
    pose("Idle");
    spellCooldown += dt;
    if (spellCooldown >= kThrowPause) {
      // Entering Throw raises spellInst again, without which the next wind-up would release
      // nothing.
      enter(Move::Throw);
      spellCooldown = 0;
    }
  }

  // The frame: death by mode, victory, defeat.
  frameTail(dt);
}

void GolemController::fixedUpdate() {
  // Equal distances mean no side to move to, so the body gets no force.
  if (distanceToLeft == distanceToRight || engine().time().timeScale() == 0 || !golemRigidBody) return;
  EnemyStats* s = stats();
  bool alive = s && s->Health > 0;
  if (!alive) return;
  float dt = engine().time().deltaTime();
  // A velocity of 500 over a step of 0.02 s gives a push of 10.
  Vec2 push = velocity * dt;
  if (attackingGolem) golemRigidBody->addRelativeForce(push);
  if (contrAttack && contrAttackTime >= kBackOffRun) golemRigidBody->addRelativeForce(push);
  if (ContrSpell && ContrSpellTime >= kBackOffRun) golemRigidBody->addRelativeForce(push);
}

// A wall cuts a back-off short by moving its clock forward. The plain one jumps to its drawn limit
// and returns to the chase at the next update; the one before a throw jumps to kThrowAfterWall and
// waits out whatever remains to kThrowAfter.
void GolemController::wallContact(Collider2D& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag != "RightWall" && tag != "LeftWall") return;
  if (contrAttack) contrAttackTime = contrAttackTimeRandom;
  if (ContrSpell) ContrSpellTime = kThrowAfterWall;
}

void GolemController::onCollisionEnter(Collider2D& other) { wallContact(other); }
void GolemController::onTriggerEnter(Collider2D& other) { wallContact(other); }

// ---------------------------------------------------------------------------------------------------------

void GolemDamageArea::reflect(TypeBuilder<GolemDamageArea>& b) {
  using A = GolemDamageArea;
  // The area finds its fight through Golem on each owner call and gets null when the link is empty
  // or has no GolemController.
  b.field("Golem", &A::Golem).field<bool>("damageDeal", &A::damageDeal).field<bool>("damage", &A::damage);
}
TT_REGISTER(GolemDamageArea)

BossFight* GolemDamageArea::owner() const { return Golem ? Golem->getComponent<GolemController>() : nullptr; }

// ---------------------------------------------------------------------------------------------------------

void GolemSteps::reflect(TypeBuilder<GolemSteps>& b) {
  using S = GolemSteps;
  // Footsteps use the same kind of link, so they too have no owner until Golem is set.
  b.field<ObjRef>("cam", &S::cam).field("Golem", &S::Golem).field<AudioClip>("step", &S::step);
}
TT_REGISTER(GolemSteps)

BossFight* GolemSteps::owner() const { return Golem ? Golem->getComponent<GolemController>() : nullptr; }

}  // namespace tt
