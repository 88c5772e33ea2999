#pragma once
#include "enemies/boss_fight.hpp"
#include "enemies/boss_parts.hpp"

namespace tt {

class RigidBody2D;

// The level-1 boss: chases the hero, swings when close, then backs off and chases again or backs off and
// throws stones along the ground, sometimes several in a row. Runs the shared fight frame around it.
// Its moves are entered in one place (enter), which keeps exactly the move's own flag set.
class GolemController : public ComponentOf<GolemController, BossFight> {
  TT_COMPONENT(GolemController)
  static constexpr float kStartDelay = 3.0f;
  static constexpr float kSwingReach = 11.0f;  // hero distance that starts a swing
  static constexpr float kSwingXReach = 3.0f;  // |golem x - hero x| that starts a swing
  static constexpr float kSwingSound = 0.2f;
  static constexpr float kSwingEnd = 0.55f;
  static constexpr float kBackOffRun = 0.4f;   // backing off starts to move after this
  static constexpr float kBackOffMin = 0.8f, kBackOffMax = 1.3f;
  static constexpr float kThrowAfter = 1.4f;
  static constexpr float kThrowAfterWall = 1.3f;
  static constexpr float kRelease = 0.18f;
  static constexpr float kThrowPause = 1.5f;
  static constexpr float kStoneSpeed = 50.0f;

  // The golem's moves, each with its flag: Intro StartGolem, Chase attackingGolem, Swing attackGolem,
  // BackOff contrAttack, BackOffToThrow ContrSpell, Throw UseSpell, ThrowPause cooldown.
  enum class Move { None, Intro, Chase, Swing, BackOff, BackOffToThrow, Throw, ThrowPause };

  Ref<Animator> Golem_Anim;
  ObjRef GolemPlace;
  ObjRef level_1;
  float distanceWithHeroAndEnemy = 0;
  Ref<RigidBody2D> golemRigidBody;
  Vec2 velocity;
  bool StartGolem = false;
  float startTimer = 0;
  bool attackingGolem = false;
  bool attackGolem = false;
  bool hitPlay = false;
  float Xmetr = 0;
  bool idleGolem = false;
  ObjRef DamageArea;
  float DamageAreaTimer = 0;
  bool contrAttack = false;
  float contrAttackTime = 0;
  float contrAttackTimeRandom = 0;
  bool ContrSpell = false;
  float ContrSpellTime = 0;
  bool UseSpell = false;
  float UseSpellTimer = 0;
  ObjRef SpellStone;
  bool spellInst = false;
  float spellCooldown = 0;
  bool cooldown = false;
  ObjRef StoneSpawn;
  AudioClip Hit;
  AudioClip Punch;
  bool isshow = false;

  void startGolemFight();
  void Golem_Dead();

  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter(Collider2D& other) override;
  void onTriggerEnter(Collider2D& other) override;

  int bossLevel() const override { return 1; }
  bool& idleFlag() override { return idleGolem; }
  bool& startFlag() override { return StartGolem; }
  float& startClock() override { return startTimer; }
  void startFight() override { startGolemFight(); }
  BossMove move() const override;
  BossMove shownMove() const override;
  // Its stone as a player learns the throw's rhythm: released kRelease into a throw, a throw ending every
  // back-off (a player cannot tell the ones that do) kThrowAfter after it began, and after the pause
  // between two throws; from where it leaves, at kStoneSpeed toward the hero's side.
  void forecast(Forecast& out) const override;
  AudioClip meleeLandClip() const override { return Punch; }

  // The move whose flag is set (the first of them in the order above), None when no flag is.
  Move golemMove() const;
  // Enters a move: its flag set, every other move flag cleared, and what the move starts with.
  void enter(Move m);
  // Clearing the fight states: every attack flag and its timer (not cooldown, hitPlay, spellInst, idleGolem).
  void clearFightStates();
  // After a swing and after a stun: back off (draw 1) or back off to throw (draw 2).
  void chooseNextAction();

 protected:
  void deathMethod() override { Golem_Dead(); }
  void onHeroDeathFrame() override;
  void onDefeatShown() override;
  GameObject* startPlace() const override { return GolemPlace.get(); }
  void resetPose() override;

 private:
  // One of Idle, Run, Attack, Spell and Disabled on, the others off; with touchDead "Dead" too, on only
  // for "Dead".
  void pose(const char* on, bool touchDead = false);
  void runPose(float runType);
  void backOffVelocity();
  void wallContact(Collider2D& other);
  void throwStone();
};

// The melee trigger in front of the golem: each swing can land once.
class GolemDamageArea : public ComponentOf<GolemDamageArea, BossMeleeArea> {
  TT_COMPONENT(GolemDamageArea)
  ObjRef Golem;

 protected:
  BossFight* owner() const override;
};

// Footstep sounds from a trigger at the golem's feet.
class GolemSteps : public ComponentOf<GolemSteps, BossSteps> {
  TT_COMPONENT(GolemSteps)
  ObjRef Golem;

 protected:
  BossFight* owner() const override;
};

}  // namespace tt
