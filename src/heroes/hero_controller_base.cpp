/*
 * Turns touch buttons and keys into run, sneak, shield and jump flags, and those into velocity,
 * pushes on the body and animator poses. Ground and wall contacts write OnGround, RightWall and
 * LeftWall, which decide what a press may start. runFrame has to set velocity.x before runPush
 * makes a force of it. Stagger, stun, death and reset each put the animator flags into a known
 * state.
 */
#include "heroes/hero_controller_base.hpp"

#include <cmath>

#include "heroes/hero_stats.hpp"
#include "heroes/warrior_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "progress/choesn_hero.hpp"
#include "shell/sound_play.hpp"

namespace tt {

// Without an animator the setters do nothing and the getters read false or 0, so callers need no
// check.
void HeroControllerBase::animBool(std::string_view name, bool v) {
  if (MHAnim) MHAnim->setBool(name, v);
}
void HeroControllerBase::animFloat(std::string_view name, float v) {
  if (MHAnim) MHAnim->setFloat(name, v);
}
bool HeroControllerBase::animGetBool(std::string_view name) const { return MHAnim && MHAnim->getBool(name); }
float HeroControllerBase::animGetFloat(std::string_view name) const { return MHAnim ? MHAnim->getFloat(name) : 0.0f; }

HeroStats* HeroControllerBase::heroStats() const { return gameObject().getComponent<HeroStats>(); }

// ---- buttons ----

void HeroControllerBase::shieldOff() {
  if (!Dead) shielding = false;
}

void HeroControllerBase::RunForward() {
  if (!Dead && !RightWall && !Disabled && !runBlocked()) runForward = true;
}

// The idle pose is set only on the ground; in the air the jump pose stays until landing.
void HeroControllerBase::RunForwardUp() {
  if (Dead) return;
  runForward = false;
  if (OnGround) {
    animBool("Idle", true);
    animBool("Run", false);
  }
}

void HeroControllerBase::RunBack() {
  if (!LeftWall && !Dead && !Disabled && !runBlocked()) runBack = true;
}

void HeroControllerBase::RunBackUp() {
  if (Dead) return;
  runBack = false;
  if (OnGround) {
    animBool("Idle", true);
    animBool("Run", false);
  }
}

// A press in the air clears sneak instead of leaving it as it was.
void HeroControllerBase::SneakDown() {
  if (!Dead && !Disabled && !sneakBlocked()) sneak = OnGround;
}

void HeroControllerBase::SneakUp() {
  if (sneakUpBlocked()) return;
  if (OnGround) movePose("Idle");
  sneak = false;
}

// Only starts the jump: the lift itself comes from jumpHold while JumpAcceleration is set.
void HeroControllerBase::Jump() {
  if (!OnGround || DamageTaken || Dead || Disabled || jumpBlocked()) return;
  sneak = false;
  movePose("Jump");
  JumpAcceleration = true;
}

// An early release cuts the lift short; zeroing the clock gives the next jump its full time.
void HeroControllerBase::JumpingOff() {
  JumpAcceleration = false;
  JumpAccelerationTime = 0;
}

void HeroControllerBase::apply(Held h, bool down) {
  switch (h) {
    case Held::Shield: down ? shield() : shieldOff(); break;
    case Held::Forward: down ? RunForward() : RunForwardUp(); break;
    case Held::Back: down ? RunBack() : RunBackUp(); break;
    case Held::Sneak: down ? SneakDown() : SneakUp(); break;
    case Held::Jump: down ? Jump() : JumpingOff(); break;
    case Held::Count: break;
  }
}

bool HeroControllerBase::keyHeld(Held h) const {
  // Indexed by Held, so the keys must stay in the enum's order; Count has no key here.
  constexpr Key kKeys[] = {Key::E, Key::D, Key::A, Key::S, Key::Space};
  return engine().input().getKey(kKeys[static_cast<int>(h)]);
}

void HeroControllerBase::playerPress(Held h) {
  // Recorded even while the controls are taken, so giveControlsBack knows which buttons are still
  // down.
  touchHeld_[static_cast<int>(h)] = true;
  if (!controlsTaken_) apply(h, true);
}

void HeroControllerBase::playerRelease(Held h) {
  touchHeld_[static_cast<int>(h)] = false;
  if (!controlsTaken_) apply(h, false);
}

void HeroControllerBase::playerAttack() {
  if (!controlsTaken_) attacking();
}

void HeroControllerBase::takeControls() {
  if (controlsTaken_) return;
  // Once the controls are taken, releases no longer reach apply, so a run or shield still held
  // would stay on. Everything held is therefore released here.
  for (int i = 0; i < static_cast<int>(Held::Count); ++i)
    if (touchHeld_[i] || keyHeld(static_cast<Held>(i))) apply(static_cast<Held>(i), false);
  controlsTaken_ = true;
}

void HeroControllerBase::giveControlsBack() {
  if (!controlsTaken_) return;
  controlsTaken_ = false;
  // Held keys come back through the keyboard's own frame; a held jump is not jumped again.
  for (int i = 0; i < static_cast<int>(Held::Jump); ++i)
    if (touchHeld_[i]) apply(static_cast<Held>(i), true);
}

// Attack and jump answer only to the frame of the press. The others are asked again on each frame
// the key is held, so a run refused at a wall or during a stun starts once the block is gone.
void HeroControllerBase::readKeyboard() {
  if (controlsTaken_) return;
  const Input& in = engine().input();
  if (in.getKeyDown(Key::Q)) attacking();
  if (in.getKey(Key::E)) shield();
  if (in.getKeyUp(Key::E)) shieldOff();
  if (in.getKey(Key::D)) RunForward();
  if (in.getKeyUp(Key::D)) RunForwardUp();
  if (in.getKey(Key::A)) RunBack();
  if (in.getKeyUp(Key::A)) RunBackUp();
  if (in.getKey(Key::S)) SneakDown();
  if (in.getKeyUp(Key::S)) SneakUp();
  if (in.getKeyDown(Key::Space)) Jump();
  if (in.getKeyUp(Key::Space)) JumpingOff();
}

// ---- hooks ----

float HeroControllerBase::health() const {
  // A hero without stats reads as 0, the same as one with no health left.
  HeroStats* s = heroStats();
  return s ? s->Health : 0.0f;
}

void HeroControllerBase::prepareForMode(int mode) {
  if (HeroStats* s = heroStats()) s->prepareForMode(mode);
}

// The tag of the touched collider tells whose guard took the blow; for other tags, or a shield
// with no stats above it, the clip is empty.
AudioClip HeroControllerBase::guardBlockClip(Collider2D& touched) const {
  const std::string& tag = touched.gameObject().tag;
  if (tag == "WarriorShield")
    if (auto* shield = touched.gameObject().getComponentInParent<WarriorShieldStats>()) return shield->ShieldBlock;
  if (tag == "WizardShield") return manaShieldBlockClip();
  return {};
}

void HeroControllerBase::resetFlags() {
  DamageTakenTime = 0;
  DamageTaken = false;
  Disabled = false;
  DisabledDuration = 0;
  gameObject().setEulerAngles({0, 0, 0});
  OnGround = true;
  for (const char* n : {"Run", "Jump", "Sneak", "DamageTaken", "Dead"}) animBool(n, false);
  animBool("Idle", true);
  Dead = false;
  if (HeroStats* s = heroStats()) s->refill();
}

void HeroControllerBase::resetForRetry() {
  resetFlags();
  resetOwnParts(false);
}

void HeroControllerBase::resetForMenu() {
  // Besides stopping the camera, this keeps setKnockBack from changing the velocity until
  // camFollow is set again.
  camFollow = false;
  resetFlags();
  resetOwnParts(true);
}

// ---- shared steps ----

bool HeroControllerBase::measureDistances() {
  if (!enemy || !leftPoint || !RightPoint) return false;
  // Both are measured from the enemy, so the smaller one tells which point it is nearer to. If a
  // reference is missing, the previous distances stay.
  distanceToLeft = distance2D(leftPoint->position(), enemy->position());
  distanceToRight = distance2D(RightPoint->position(), enemy->position());
  return true;
}

// Turns the hero to yaw 180 when the enemy is nearer the left point and to 0 when nearer the
// right; a tie changes nothing. With 3 to the left and 5 to the right he turns to 180, and RunType
// is 1 for a forward run, away from the enemy, and 0 for a run back, towards it.
void HeroControllerBase::faceEnemy() {
  if (!measureDistances()) return;
  Vec3 e = gameObject().eulerAngles();
  if (distanceToRight > distanceToLeft) {
    gameObject().setEulerAngles({e.x, 180, e.z});
    if (runForward) animFloat("RunType", 1);
    if (runBack) animFloat("RunType", 0);
  }
  if (distanceToLeft > distanceToRight) {
    gameObject().setEulerAngles({e.x, 0, e.z});
    if (runForward) animFloat("RunType", 0);
    if (runBack) animFloat("RunType", 1);
  }
}

void HeroControllerBase::jumpHold(float dt) {
  if (!JumpAcceleration) return;
  JumpAccelerationTime += dt;
  // Rewritten at each step, sideways part included, so gravity cannot slow the rise until the time
  // is up or the button is let go.
  if (MHRB) MHRB->setVelocity({JumpVelocity.x, JumpVelocity.y});
  if (JumpAccelerationTime >= JumpAccelerationTimer) {
    JumpAcceleration = false;
    JumpAccelerationTime = 0;
  }
}

void HeroControllerBase::cameraFollow() {
  if (!camFollow || !Cam || !cameraFollowObject) return;
  Vec3 p = cameraFollowObject->position();
  Cam->setPosition({p.x, p.y, -5});
}

void HeroControllerBase::idlePose() {
  animBool("Run", false);
  animBool("Jump", false);
  animBool("Idle", true);
}

// Leaves exactly one of the four poses on; a name outside the list would switch them all off.
void HeroControllerBase::movePose(const char* on) {
  for (const char* n : {"Idle", "Run", "Jump", "Sneak"}) animBool(n, std::string_view(n) == on);
}

// The push goes away from the point nearer the enemy: nearer the left gives +strength, nearer the
// right -strength, and a tie keeps velocity.x. When measuring fails, the last known distances
// decide.
void HeroControllerBase::setKnockBack(float strength) {
  measureDistances();
  if (!camFollow) return;
  if (distanceToRight > distanceToLeft) velocity.x = strength;
  if (distanceToRight < distanceToLeft) velocity.x = -strength;
}

void HeroControllerBase::staggerPose(bool clearStun) {
  for (const char* n : {"Idle", "Run", "Jump", "Sneak"}) animBool(n, false);
  if (clearStun) animBool("Disabled", false);
  animBool("DamageTaken", true);
}

// Returns true only on the step that ends the stagger, so a caller can act on that moment once.
bool HeroControllerBase::staggerClock(float dt) {
  DamageTakenTime += dt;
  if (DamageTakenTime < kStaggerTime) return false;
  for (const char* n : {"Run", "Jump", "Sneak", "DamageTaken"}) animBool(n, false);
  animBool("Idle", true);
  DamageTakenTime = 0;
  DamageTaken = false;
  return true;
}

void HeroControllerBase::stunPose() {
  for (const char* n : {"Idle", "Run", "Jump", "Sneak", "DamageTaken"}) animBool(n, false);
  animBool("Disabled", true);
}

void HeroControllerBase::stunEndPose() {
  for (const char* n : {"Run", "Jump", "Sneak", "Disabled"}) animBool(n, false);
  animBool("Idle", true);
}

void HeroControllerBase::deathPose() {
  shieldFloat = 0;
  // These must be cleared here: after Dead is set, the release handlers for shield and running
  // return early and would leave them on.
  attack = shielding = sneak = runForward = runBack = false;
  Dead = true;
  animFloat("AttackType", 0);
  for (const char* n : {"Idle", "Run", "Jump", "Sneak", "DamageTaken", "Disabled"}) animBool(n, false);
  animBool("Dead", true);
}

// Returns true when the tag was terrain and has been dealt with. The landing sound belongs here
// and not in terrainStay, which would repeat it during the contact.
bool HeroControllerBase::terrainEnter(Collider2D& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag == "Ground" || tag == "Water") {
    OnGround = true;
    playSound(Cam, tag == "Ground" ? Step : WaterStep);
    idlePose();
    return true;
  }
  if (tag == "RightWall" || tag == "LeftWall") {
    idlePose();
    (tag == "RightWall" ? RightWall : LeftWall) = true;
    return true;
  }
  return false;
}

bool HeroControllerBase::terrainStay(Collider2D& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag == "Ground" || tag == "Water") {
    OnGround = true;
    idlePose();
    return true;
  }
  if (tag == "RightWall") {
    idlePose();
    RightWall = true;
    // Only the run into this wall is stopped. RunForward refuses to set it again while RightWall
    // holds, but running back stays possible.
    runForward = false;
    return true;
  }
  if (tag == "LeftWall") {
    idlePose();
    LeftWall = true;
    runBack = false;
    return true;
  }
  return false;
}

bool HeroControllerBase::terrainExit(Collider2D& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag == "Ground" || tag == "Water") {
    // Walking off an edge comes through here too, so the jump pose also serves for falling.
    // OnGround is a plain flag, not a count of contacts; a ground still touched sets it again in
    // terrainStay.
    OnGround = false;
    animBool("Idle", false);
    animBool("Run", false);
    animBool("Jump", true);
    return true;
  }
  if (tag == "RightWall" || tag == "LeftWall") {
    idlePose();
    (tag == "RightWall" ? RightWall : LeftWall) = false;
    return true;
  }
  return false;
}

bool HeroControllerBase::lavaEnter(Collider2D& other) {
  if (other.gameObject().tag != "Lava") return false;
  // Health drops straight to 0, however much was left.
  if (HeroStats* s = heroStats()) s->Health = 0;
  playSound(Cam, LavaLanding);
  return true;
}

void HeroControllerBase::pushBody(float dt) {
  if (!MHRB) return;
  Vec2 f = velocity * (dt * forceScale);
  // Trim the sideways push so that this step cannot carry the body past maxPushSpeed.
  float m = MHRB->mass;
  // A body without mass skips the trim, which divides by it. A dt of 0 makes f.x 0 and skips it as
  // well, so the division by dt below is never by zero.
  if (m > 0 && f.x != 0) {
    float vx = MHRB->velocity().x;
    float dir = f.x > 0 ? 1.0f : -1.0f;
    // Speed against the push adds room: with a limit of 10, moving at 3 the other way leaves 13.
    // At or over the limit the push is dropped, but the body is not braked.
    float room = maxPushSpeed - vx * dir;  // speed still allowed in the push direction
    // The speed this force would add in one step. With mass 2, dt 0.02 and a force of 200 it is 2;
    // if only 1 is allowed, the force becomes 1 * 2 / 0.02 = 100, which adds exactly 1.
    float dv = std::fabs(f.x) / m * dt;
    if (room <= 0) f.x = 0;
    else if (dv > room) f.x = dir * room * m / dt;
  }
  MHRB->addRelativeForce(f);
}

void HeroControllerBase::runFrame(bool free) {
  if (!free) return;
  // With both directions held neither branch runs, and velocity.x keeps its last value.
  if (runForward && !runBack && !RightWall) {
    velocity.x = Speed;
    movePose("Run");
  }
  if (runBack && !runForward && !LeftWall) {
    velocity.x = -Speed;
    movePose("Run");
  }
}

// Tests the same conditions as runFrame, so a velocity.x left over from an earlier run or
// knock-back is not pushed here while no run is active.
void HeroControllerBase::runPush(float dt, bool free) {
  if (!free) return;
  if (runForward && !runBack && !RightWall) pushBody(dt);
  if (runBack && !runForward && !LeftWall) pushBody(dt);
}

HeroControllerBase* heroControllerOn(GameObject* hero) {
  return hero ? hero->getComponent<HeroControllerBase>() : nullptr;
}

// Looked up anew at each call, so a changed choice of hero is followed. The result is null without
// a choice, a hero or a controller on him.
HeroControllerBase* currentHeroController(const ObjRef& cam) {
  auto* choice = hubGet<ChoesnHero>(cam);
  return choice ? heroControllerOn(choice->Hero.get()) : nullptr;
}

}  // namespace tt
