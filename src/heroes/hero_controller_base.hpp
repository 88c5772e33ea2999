#pragma once
#include <string_view>

#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"
#include "progress/fight_hero.hpp"

namespace tt {

class Animator;
class Collider2D;
class HeroStats;
class RigidBody2D;
class Text;

// What both hero controllers do alike: the movement and jump buttons, the keyboard, facing the boss,
// walls and ground, the camera, the stagger, stun and death poses, lava, and the hero's side of the level
// flow's resets and of the hit rules. A hero supplies what differs: his attack and guard buttons, the
// extra reasons he refuses to move, his frame order and his own parts to reset.
class HeroControllerBase : public FightHero {
 public:
  static constexpr float kStaggerTime = 0.35f;

  // Fight-screen buttons (press and release), also reached from the keyboard. A hero without an attack
  // or a guard of his own does nothing on those.
  virtual void attacking() {}
  virtual void shield() {}
  void shieldOff();
  void RunForward();
  void RunForwardUp();
  void RunBack();
  void RunBackUp();
  void SneakDown();
  void SneakUp();
  void Jump();
  void JumpingOff();
  // The swing or cast sound.
  virtual void SwordSwipe() {}

  // The player's hands. The fight buttons (touch, mouse) come through here, and the keyboard (a pad
  // too) is read in the frame, both only while no bot has taken the controls: a bot presses the
  // operations above itself. Taking them lets go of what the player holds; giving them back presses
  // again what is still held (a jump is not made again).
  enum class Held { Shield, Forward, Back, Sneak, Jump, Count };
  void playerPress(Held h);
  void playerRelease(Held h);
  void playerAttack();
  void takeControls();
  void giveControlsBack();
  bool controlsTaken() const { return controlsTaken_; }

  // The hooks of the rest of the game.
  HeroHitResult takeHit(const ObjRef& cam, Collider2D& touched, float D, DamageKind kind, unsigned cases) override;
  AudioClip guardBlockClip(Collider2D& touched) const override;
  float health() const override;
  void prepareForMode(int mode) override;
  void resetForRetry() override;
  void resetForMenu() override;

  // The stats on the hero's own object, or null.
  HeroStats* heroStats() const;
  // The clip the mana shield plays when it takes a hit (the wizard's ManaShieldBlock); none by default.
  virtual AudioClip manaShieldBlockClip() const { return {}; }
  // Whether this hero's mana shield object is up (the wizard's ManaShield); never for the warrior.
  virtual bool manaShieldActive() const { return false; }

  // Animation flag helpers; silent without an animator.
  void animBool(std::string_view name, bool v);
  void animFloat(std::string_view name, float v);
  bool animGetBool(std::string_view name) const;
  float animGetFloat(std::string_view name) const;

  // Tuning of the pushes (our own, not scene fields): forces are velocity * step * forceScale, and no
  // push drives the body faster than maxPushSpeed sideways, so the run and the far stronger knock-back
  // both stay playable on the same body.
  float forceScale = 1;
  float maxPushSpeed = 1e9f;

  float distanceLeft() const { return distanceToLeft; }
  float distanceRight() const { return distanceToRight; }
  bool jumpHeld() const { return JumpAcceleration; }
  Vec2 forceVector() const { return velocity; }

 protected:
  HeroControllerBase() = default;
  HeroControllerBase(const HeroControllerBase&) = default;

  // Registers a shared field in hero controller type T's record, in T's declared order.
  template <class T, class M, class Owner>
  static void baseField(TypeBuilder<T>& b, const char* name, M Owner::*m, bool isPrivate = false) {
    b.template fieldAt<M>(name, [m](T& t) -> M& { return t.*m; }, isPrivate);
  }
  // The operations every hero binds under the same names.
  template <class T>
  static void reflectMoves(TypeBuilder<T>& b);
  // The shared fields, in the order both heroes declare them, in runs between which each hero registers
  // his own: cameraFollowObject to runBack; OnGround to attackFor; enemy to distanceToRight; DamageTakenTime
  // to DisabledDuration; the damage labels; the landing clips.
  template <class T>
  static void reflectMotion(TypeBuilder<T>& b);
  template <class T>
  static void reflectCombatPhase(TypeBuilder<T>& b);
  template <class T>
  static void reflectTarget(TypeBuilder<T>& b);
  template <class T>
  static void reflectHitState(TypeBuilder<T>& b);
  template <class T>
  static void reflectDamageLabels(TypeBuilder<T>& b);
  template <class T>
  static void reflectLandingClips(TypeBuilder<T>& b);

  // What differs between the heroes' refusals, beyond the shared ones.
  virtual bool runBlocked() const { return false; }     // beyond Dead, the wall and a stun
  virtual bool sneakBlocked() const { return false; }   // beyond Dead and a stun
  virtual bool jumpBlocked() const { return false; }    // beyond the ground, a body hit, Dead and a stun
  virtual bool sneakUpBlocked() const { return false; }
  // The hero's own parts the level flow puts back (the warrior's shield, the wizard's lava and snowstorm).
  virtual void resetOwnParts(bool /*toMenu*/) {}

  // Both distances from the side points to the boss; false (and unchanged) without a boss or points.
  bool measureDistances();
  // Turns the hero by the side the boss stands on and sets "RunType".
  void faceEnemy();
  // Jump hold: the body's velocity is JumpVelocity until the hold ends or runs out.
  void jumpHold(float dt);
  void cameraFollow();
  // Ground, water and wall contacts shared by both heroes. Return true when the tag was theirs.
  bool terrainEnter(Collider2D& other);
  bool terrainStay(Collider2D& other);
  bool terrainExit(Collider2D& other);
  // Lava kills whoever lands in it.
  bool lavaEnter(Collider2D& other);
  // Adds velocity * step as a force in the body's own frame.
  void pushBody(float dt);
  // The swing or cast while `attack`: shieldFloat rises at `rate` to the peak of 1.5, where `atPeak` runs,
  // "AttackType" becomes 3 and the swing sound plays, then falls back, both possibly in the same frame
  // ("AttackType" 0 on the way up too when `restOnRise`). It ends on reaching 0 as well as below: with frame
  // times that sum exactly the fall lands on 0, and a swing that waited for "below 0" there would never end
  // and would lock out the guard and the next swing.
  static constexpr float kAttackPeak = 1.5f;
  template <class AtPeak>
  void attackPhase(float dt, float rate, bool restOnRise, AtPeak atPeak) {
    if (attackFor && shieldFloat <= kAttackPeak) {
      if (restOnRise) animFloat("AttackType", 0);
      shieldFloat += dt * rate;
      if (shieldFloat >= kAttackPeak) {
        attackFor = false;
        atPeak();
        animFloat("AttackType", 3);
        SwordSwipe();
      }
    }
    if (shieldFloat > 0 && !attackFor) {
      shieldFloat -= dt * rate;
      if (shieldFloat <= 0) {
        animFloat("AttackType", 0);
        attack = false;
        attackFor = true;
      }
    }
  }
  // A run not against its wall nor opposed by the other run, when `free` (the hero's own conditions)
  // holds: in the frame, velocity.x := +-Speed and the run pose; in the physics step, the push.
  void runFrame(bool free);
  void runPush(float dt, bool free);
  void idlePose();                    // "Run", "Jump" false, "Idle" true
  void movePose(const char* on);      // one of "Idle", "Run", "Jump", "Sneak" on, the other three off
  // The knock-back away from the boss: velocity.x := +-strength while the camera follows.
  void setKnockBack(float strength);
  // The stagger's pose, and its clock: true in the frame the 0.35 s are over (pose and flag cleared).
  void staggerPose(bool clearStun);
  bool staggerClock(float dt);
  // The stun's pose while it lasts and when it ends.
  void stunPose();
  void stunEndPose();
  // The death pose and flags (the caller cancels what its hero cancels).
  void deathPose();
  void readKeyboard();

  Vec2 velocity;
  bool JumpAcceleration = false;
  float JumpAccelerationTime = 0;
  float attackFloat = 0;
  bool attackFor = true;
  float distanceToLeft = 0;
  float distanceToRight = 0;

 private:
  void resetFlags();
  void apply(Held h, bool down);
  bool keyHeld(Held h) const;
  bool touchHeld_[static_cast<int>(Held::Count)] = {};
  bool controlsTaken_ = false;
};

// The controller on a hero object (either hero), or null.
HeroControllerBase* heroControllerOn(GameObject* hero);
// The current hero's controller through the hub's ChoesnHero, or null with no hub, no hero or no controller.
HeroControllerBase* currentHeroController(const ObjRef& cam);

template <class T>
void HeroControllerBase::reflectMotion(TypeBuilder<T>& b) {
  using H = HeroControllerBase;
  baseField(b, "cameraFollowObject", &H::cameraFollowObject);
  baseField(b, "Cam", &H::Cam);
  baseField(b, "camFollow", &H::camFollow);
  baseField(b, "velocity", &H::velocity, true);
  baseField(b, "Speed", &H::Speed);
  baseField(b, "JumpVelocity", &H::JumpVelocity);
  baseField(b, "JumpAcceleration", &H::JumpAcceleration, true);
  baseField(b, "JumpAccelerationTime", &H::JumpAccelerationTime, true);
  baseField(b, "JumpAccelerationTimer", &H::JumpAccelerationTimer);
  baseField(b, "MHRB", &H::MHRB);
  baseField(b, "MHAnim", &H::MHAnim);
  baseField(b, "sneak", &H::sneak);
  baseField(b, "runForward", &H::runForward);
  baseField(b, "runBack", &H::runBack);
}

template <class T>
void HeroControllerBase::reflectCombatPhase(TypeBuilder<T>& b) {
  using H = HeroControllerBase;
  baseField(b, "OnGround", &H::OnGround);
  baseField(b, "RightWall", &H::RightWall);
  baseField(b, "LeftWall", &H::LeftWall);
  baseField(b, "shielding", &H::shielding);
  baseField(b, "shieldFloat", &H::shieldFloat);
  baseField(b, "attack", &H::attack);
  baseField(b, "attackFloat", &H::attackFloat, true);
  baseField(b, "attackFor", &H::attackFor, true);
}

template <class T>
void HeroControllerBase::reflectTarget(TypeBuilder<T>& b) {
  using H = HeroControllerBase;
  baseField(b, "enemy", &H::enemy);
  baseField(b, "leftPoint", &H::leftPoint);
  baseField(b, "distanceToLeft", &H::distanceToLeft, true);
  baseField(b, "RightPoint", &H::RightPoint);
  baseField(b, "distanceToRight", &H::distanceToRight, true);
}

template <class T>
void HeroControllerBase::reflectHitState(TypeBuilder<T>& b) {
  using H = HeroControllerBase;
  baseField(b, "DamageTakenTime", &H::DamageTakenTime);
  baseField(b, "Dead", &H::Dead);
  baseField(b, "Disabled", &H::Disabled);
  baseField(b, "DisabledDuration", &H::DisabledDuration);
}

template <class T>
void HeroControllerBase::reflectDamageLabels(TypeBuilder<T>& b) {
  using H = HeroControllerBase;
  baseField(b, "damageText", &H::damageText);
  baseField(b, "damageShieldText", &H::damageShieldText);
  baseField(b, "damageTextSpawn", &H::damageTextSpawn);
}

template <class T>
void HeroControllerBase::reflectLandingClips(TypeBuilder<T>& b) {
  using H = HeroControllerBase;
  baseField(b, "Step", &H::Step);
  baseField(b, "WaterStep", &H::WaterStep);
  baseField(b, "LavaLanding", &H::LavaLanding);
}

template <class T>
void HeroControllerBase::reflectMoves(TypeBuilder<T>& b) {
  b.op("attacking", &T::attacking)
      .op("shield", &T::shield)
      .op("shieldOff", &T::shieldOff)
      .op("RunForward", &T::RunForward)
      .op("RunForwardUp", &T::RunForwardUp)
      .op("RunBack", &T::RunBack)
      .op("RunBackUp", &T::RunBackUp)
      .op("SneakDown", &T::SneakDown)
      .op("SneakUp", &T::SneakUp)
      .op("Jump", &T::Jump)
      .op("JumpingOff", &T::JumpingOff)
      .op("SwordSwipe", &T::SwordSwipe);
}

}  // namespace tt
