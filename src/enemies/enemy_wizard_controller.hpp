#pragma once
#include "enemies/boss_fight.hpp"

namespace tt {

// The level-4 boss: a sorcerer who stands his ground and casts, paying each spell from a mana pool that no
// fight refills: a fireball, three falling meteorites, a volley of seven ice shards or a lobbed electric
// bomb, each followed by a pause. A hero who attacks during the pause makes him raise a magic shield that
// turns the sword and the hero's spells aside for 2.2 s, then needs 6 s to rise again. Runs the shared
// fight frame around it.
// The casts, the shield and the pause can overlap (a cast drawn in the frame the shield goes up runs
// alongside it), so each move has its own flag; begin() enters each one.
class EnemyWizardController : public ComponentOf<EnemyWizardController, BossFight> {
  TT_COMPONENT(EnemyWizardController)
  static constexpr float kStartDelay = 2.0f;
  static constexpr float kFireBallRelease = 0.32f;
  static constexpr float kFireBallSpeed = 50.0f;
  static constexpr float kMeteoritLength = 0.6f;
  static constexpr Vec2 kMeteoritVelocity{20.0f, -30.0f};  // x toward the far marker
  static constexpr float kVolleyStart = 0.24f;
  static constexpr float kVolleyGap = 0.1f;
  static constexpr int kVolleyShards = 7;
  static constexpr float kBombRelease = 0.1f;
  static constexpr Vec2 kBombVelocity{20.0f, 30.0f};
  static constexpr float kShieldShows = 0.1f;
  static constexpr float kShieldLength = 2.2f;
  static constexpr float kShieldRecovery = 6.0f;
  static constexpr float kPauseLength = 1.25f;
  static constexpr float kMeleeReaction = 2.0f;  // his own distance to a marker within which the sword counts
  static constexpr float kFireBallCost = 20.0f;
  static constexpr float kSpellCost = 40.0f;

  // The moves, each with its own flag: Intro StartWizard, FireBall WizardAttack, Meteorites WizardMeteorit,
  // IceVolley WizardIceVolley, Bomb Bomb, Shield WizardShield, Pause Cooldown.
  enum class Move { Intro, FireBall, Meteorites, IceVolley, Bomb, Shield, Pause };

  Ref<Animator> WizardAnim;
  ObjRef WizardPlace;
  AudioClip FireBall;
  AudioClip Swipe;
  bool IdleWizard = false;
  bool StartWizard = false;
  float StartWizardTimer = 0;
  bool WizardAttack = false;
  ObjRef WizardFireBall;
  ObjRef WizardFireBallSpawn;
  float FireBallTimer = 0;
  bool WizardMeteorit = false;
  ObjRef Meteorit;
  float MeteoritTimer = 0;
  bool MeteorInst = false;
  ObjRef MeteoritSpawn_1;
  ObjRef MeteoritSpawn_2;
  ObjRef MeteoritSpawn_3;
  bool WizardIceVolley = false;
  ObjRef IceVolley;
  ObjRef IceVolleySpawn;
  float IceVolleyTimer = 0;
  float IceVolleySpawnTimer = 0;
  int IceVolleySpawnNumber = 0;
  bool Bomb = false;
  ObjRef BombObject;
  float BombTimer = 0;
  bool WizardShield = false;
  ObjRef Shield;
  float ShieldTimer = 0;
  bool CooldownShield = false;
  float CooldownShieldTimer = 0;
  bool Cooldown = false;
  float CooldownTimer = 0;

  void WizardStartFight();
  void Wizard_Dead();

  void update() override;

  int bossLevel() const override { return 4; }
  bool& idleFlag() override { return IdleWizard; }
  bool& startFlag() override { return StartWizard; }
  float& startClock() override { return StartWizardTimer; }
  void startFight() override { WizardStartFight(); }
  BossMove move() const override;
  BossMove shownMove() const override;
  // He tells only when he can next let something go (where it flies is seen): from the move under way and
  // its fixed timings; never again once his mana bar shows too little for a fireball (or, in his idle
  // between casts, for anything).
  void forecast(Forecast& out) const override;
  float attackIn() const;
  // While the shield is up, the sword, the hero's spells and his lasting areas do nothing to him.
  bool blocksHit(HeroAttack) const override { return WizardShield; }

  // Enters a move: its flag set, and what it starts with (the shield also cancels the pause).
  void begin(Move m);
  // The draw of the next cast, paid from EnemyStats.Mana; too little mana for any spell pauses again.
  void drawCast();

 protected:
  void deathMethod() override { Wizard_Dead(); }
  GameObject* startPlace() const override { return WizardPlace.get(); }

 private:
  // Every cast state, the shield and the pause off, with their timers and the shard count.
  void clearCasts();
  // The idle pose: the casts cleared and the shield down, "Idle" the only flag on, deadPlay off.
  void idlePose();
  // One of the pose flags on (none for an empty name) and the other five off; "Dead" only when asked.
  void pose(const char* on, bool touchDead = false);
  // +1 toward +x, -1 toward -x, 0 at equal distances: the side away from the nearer marker.
  float castSide() const;
  // A switched-on copy of a template at a marker, with the hub reference, moving at `velocity` (a body's
  // velocity; a mover-flown copy keeps its own). Null, and nothing made, without the template or the marker.
  GameObject* cast(const ObjRef& what, const ObjRef& at, Vec3 euler, Vec2 velocity);
  // The shield reaction during the pause: the hero's attacks that raise it.
  bool heroAttacks() const;
};

// On the shield's object: the shield is heard as it comes up.
class EnemyWizardShieldSound : public ComponentOf<EnemyWizardShieldSound> {
  TT_COMPONENT(EnemyWizardShieldSound)
  ObjRef cam;
  AudioClip rise;
  void onEnable() override;
};

}  // namespace tt
