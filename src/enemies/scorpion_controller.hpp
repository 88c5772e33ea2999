#pragma once
#include "enemies/boss_fight.hpp"

namespace tt {

class RigidBody2D;

// The level-8 boss: after each pause it draws one of four attacks with equal chance: a charge across the
// arena (its body pushed until it meets a wall or the hero), a tail strike that raises a chain of thorns
// running along the ground, a stream of ten fire shots from its tail, and claws that fall on the spot where
// the hero stands. It always keeps its normal Speed (a slow does nothing to it), and a wall or the wizard
// touching it breaks off whatever it starts. Runs the shared fight frame around its moves, each entered in
// one place (enter), which keeps exactly that move's flag set.
class ScorpionController : public ComponentOf<ScorpionController, BossFight> {
  TT_COMPONENT(ScorpionController)
  static constexpr float kStartDelay = 1.5f;
  static constexpr float kTailStrike = 0.2f;   // the thorn rises this far into the tail strike
  static constexpr float kShotGap = 0.05f;     // between two fire shots
  static constexpr int kShots = 10;
  static constexpr float kClawsAt = 0.65f;     // the claws fall this far into the claw strike
  static constexpr float kClawsHeight = 4.0f;  // over the scorpion's own height
  static constexpr float kPause = 1.2f;
  static constexpr float kStepEvery = 0.1f;    // footsteps while it charges

  // Intro start, Charge Run, TailStrike TailSpell, FireStream TailFire, Claws ClawsSpell, Pause Cooldown.
  enum class Move { None, Intro, Charge, TailStrike, FireStream, Claws, Pause };

  Ref<Animator> Anim;
  ObjRef Place;
  ObjRef LeftPlace;
  AudioClip Step;
  AudioClip TailFireSound;
  AudioClip ClawsSound;
  bool Idle = false;
  bool start = false;
  float startTimer = 0;
  bool Run = false;
  float stepsTimer = 0;
  Vec2 velocity;
  bool TailSpell = false;
  float TailSpellTimer = 0;
  ObjRef thorn;
  ObjRef thornSpawn;
  ObjRef thornDamage;
  ObjRef thornDamageSpawn;
  bool TailFire = false;
  ObjRef TailFireObj;
  ObjRef TailFireSpawn;
  float TailFireTimer = 0;
  int TailFireCounter = 0;
  bool ClawsSpell = false;
  float ClawsSpellTimer = 0;
  ObjRef ClawsSpellObj;
  ObjRef ClawsSpellDamage;
  bool Cooldown = false;
  float CooldownTimer = 0;

  // How a charge runs, as its forecast tells it (content the rules never read, set by the rig to what its
  // body does): the top speed it reaches, and how fast it gathers pace from rest.
  float chargeTopSpeed = 15;
  float chargeGathers = 15;

  void StartFight();
  void Enemy_Dead();

  void update() override;
  void fixedUpdate() override;
  void onCollisionStay(Collider2D& other) override { contact(other); }
  void onTriggerStay(Collider2D& other) override { contact(other); }

  int bossLevel() const override { return 8; }
  bool& idleFlag() override { return Idle; }
  bool& startFlag() override { return start; }
  float& startClock() override { return startTimer; }
  void startFight() override { StartFight(); }
  // Put back for a retry or the menu, with the chain it last raised taken out of the arena.
  void resetFight(bool toMenu) override;
  BossMove move() const override;
  // Where and when each of its moves lands: the charge along the ground in front of it, the thorn chain
  // running from where it rises to the far wall, the fire where the stream comes down, the claws wherever
  // the hero stands; after a pause, the soonest each of the four can, of those it can start where it is.
  void forecast(Forecast& out) const override;
  bool lookState(AnimState& shown) const override;

  // The move whose flag is set (the first in the order above), None when none is.
  Move scorpionMove() const;
  // Enters a move: its flag set, every other move's flag cleared.
  void enter(Move m);
  // The draw after the start delay or a pause: a charge, the tail strike, the fire stream or the claws.
  void draw();
  // Touching a wall or the wizard since the last physics step: whatever it starts is broken off.
  bool held() const { return touchingWall_ || touchingWizard_; }

 protected:
  void deathMethod() override { Enemy_Dead(); }
  GameObject* startPlace() const override { return Place.get(); }
  void resetPose() override { idlePose(); }

 private:
  // Every attack state, timer and counter cleared (the start delay's and the pause's too).
  void clearStates();
  // The idle pose: only "Idle" on; nothing running, the death sound free to play again.
  void idlePose();
  // Only `on` of the move flags up (none for null), "Idle" as given; "Dead" and "Disabled" off.
  void pose(const char* on, bool idle);
  void contact(Collider2D& other);
  void raiseThorn();
  void fireShot();
  void dropClaws();
  // A switched-on copy of a template at a marker's place (the scorpion's without one), handed the hub.
  GameObject* launch(const ObjRef& tmpl, Vec3 at, Vec3 euler);
  float facing() const;

  bool touchingWall_ = false, touchingWizard_ = false;
  // The chain of thorns last raised: its newest thorn, when and where its first rose, and which way it runs.
  ObjRef chain_;
  double chainAt_ = -1e9;
  float chainFrom_ = 0, chainWay_ = 0;
  // When the last tail strike and claw strike let go, for the look's follow-through.
  double tailAt_ = -1e9, clawsAt_ = -1e9;
};

}  // namespace tt
