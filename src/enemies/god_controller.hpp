#pragma once
#include <initializer_list>

#include "enemies/boss_fight.hpp"
#include "enemies/boss_parts.hpp"
#include "world/enemy_attack.hpp"

namespace tt {

class Image;
class RigidBody2D;

// The level-10 boss: after a pause it runs at the hero and strikes, slides across the arena at double
// speed, or casts one of three spells, each paid with mana no fight refills: a fan of three bolts, a star
// that drifts over the arena shedding sparks, and a pillar of light called down where the hero stood.
// With too little mana it only runs and strikes. Runs the shared fight frame around its moves; its
// victory pause is longer, and the win that completes the third mode of its level rolls the closing
// titles once per saved progress before the return to the menu.
// The flags its rules name are its state; each move is entered in one place (begin), which sets its flag.
class GodController : public ComponentOf<GodController, BossFight> {
  TT_COMPONENT(GodController)
  static constexpr float kStartDelay = 1.5f;
  static constexpr float kSpellCost = 75.0f;
  static constexpr float kStrikeRange = 12.5f;   // a run ends this near the hero
  static constexpr float kStrikeXRange = 3.0f;   // or with the hero this far along x (over or under it)
  static constexpr float kStrikeEnd = 0.3f;
  static constexpr float kSlideMoves = 0.31f;    // the slide's crouch, then it goes at twice the pace
  static constexpr float kSpellRelease = 0.25f;  // spells 1 and 2 leave the hand
  static constexpr float kFanDegrees = 20.0f;
  static constexpr float kSpell3Sound = 0.67f;   // the pillar comes down with its sound
  static constexpr float kSpell3End = 1.0f;
  static constexpr float kPause = 1.3f;
  static constexpr float kVictoryPause = 3.5f;
  static constexpr float kTitlesFrom = 3.0f;     // seconds into the victory pause
  static constexpr float kTitlesEnd = 13.0f;

  // The moves, each with its flag: Intro start, Run Run, Strike Attack, Slide Slide, Spell1..3 Spell_1..3,
  // Pause Cooldown.
  enum class Move { None, Intro, Run, Strike, Slide, Spell1, Spell2, Spell3, Pause };

  Ref<Animator> Anim;
  ObjRef Place;
  ObjRef LeftPlace;
  AudioClip Swipe;
  AudioClip SlideSound;
  AudioClip Spell_1_Sound;
  AudioClip Spell_3_Sound;
  float distanceWithHeroAndEnemy = 0;
  bool Idle = false;
  bool start = false;
  float startTimer = 0;
  bool Run = false;
  float Xmetr = 0;
  Vec2 velocity;
  bool Attack = false;
  float AttackTimer = 0;
  bool Slide = false;
  float SlideTimer = 0;
  bool SlideMove = false;
  bool Spell_1 = false;
  float Spell_1_Timer = 0;
  ObjRef Spell_1_Object;
  ObjRef Spell_1_Spawn;
  bool Spell_2 = false;
  float Spell_2_Timer = 0;
  ObjRef Spell_2_Object;
  ObjRef Spell_2_Spawn;
  bool Spell_3 = false;
  float Spell_3_Timer = 0;
  bool Spell_3_SoundPlay = false;
  bool Cooldown = false;
  float CooldownTimer = 0;
  Ref<Image> Titles;
  bool titl = false;
  // What carries spell 3's effect, timed with its animation: the pillar of light (GodSpell_3).
  ObjRef Spell_3_Effect;

  void StartFight();
  void Enemy_Dead();

  void update() override;
  void onCollisionStay(Collider2D& other) override { slideContact(other); }
  void onTriggerStay(Collider2D& other) override { slideContact(other); }

  int bossLevel() const override { return 10; }
  bool& idleFlag() override { return Idle; }
  bool& startFlag() override { return start; }
  float& startClock() override { return startTimer; }
  void startFight() override { StartFight(); }
  BossMove move() const override;
  AudioClip meleeLandClip() const override { return Swipe; }
  // Its rhythm as a player learns it: where each move lands and when (the strike in front of it, the slide
  // running along the ground, the bolt of the fan that comes down through a hero's height, the sparks its
  // star sheds, the pillar where it was called), when each freshly picked move can land after a pause,
  // and the places each move reaches whenever it comes.
  void forecast(Forecast& out) const override;
  // Besides its flags: which spell its staff conjures (spell 2 shares the strike's flag), and the gathering
  // of its halo at the end of a pause, before any move.
  bool lookState(AnimState& shown) const override;

  // The move whose flag is set (the first of them in the order above), None when no flag is.
  Move godMove() const;
  // Enters a move by setting its flag, as the picks do.
  void begin(Move m);
  // The picks: after the opening pause and after each pause (by mana; the distance the last run measured
  // chooses nothing).
  void introPick();
  void pausePick();
  // The idle pose with every state and timer cleared (the strike's too, as every boss's hold clears its
  // attacks).
  void idleReset();
  // Whether the saved progress is due its closing titles: the three modes of level 10 won, the titles not
  // yet shown.
  bool titlesDue() const;
  // The stars of the last two spells 2, while they live (the newest first).
  GameObject* star(int k = 0) const { return stars_[k & 1].get(); }

 protected:
  void deathMethod() override { Enemy_Dead(); }
  GameObject* startPlace() const override { return Place.get(); }
  void resetPose() override;
  void onResetToMenu() override;
  float victoryPause() const override { return kVictoryPause; }
  bool holdVictory() override;

 private:
  // "Idle" on when `idle`, and every listed flag off.
  void flags(std::initializer_list<const char*> off, const char* on);
  void face(float yDegrees);
  RigidBody2D* body() const;
  void push(float dt);
  // A switched-on copy of a template at a marker, turned to `euler`, with the hub reference: null (nothing
  // made) without the template or the marker.
  GameObject* cast(const ObjRef& what, const ObjRef& at, Vec3 euler);
  void clearMoves();
  void runStep(float dt);
  void slideStep(float dt);
  void strikeStep(float dt);
  void spell1Step(float dt);
  void spell2Step(float dt);
  void spell3Step(float dt);
  void pauseStep(float dt);
  // A slide ends on a wall, the wizard, or the warrior (his raised shield too).
  void slideContact(Collider2D& other);
  void showTitles(bool on);

  // Where one move lands, as a player learns it (the forecast's pieces).
  void tellBolt(Forecast& out, float leave, float angleDeg) const;
  void tellSparks(Forecast& out, Vec2 from, float front, float leave, float firstIn, float life) const;
  void tellShed(Forecast& out, const GameObject& star) const;
  void tellFresh(Forecast& out, float after) const;
  // The strike of a run or a strike begun `in` seconds from now (negative: that long ago).
  void tellStrike(Forecast& out, float in) const;
  // Seconds until a run begun now would end in its strike.
  float runFor() const;
  // The slide leaving `from` seconds from now (already moving: at its body's pace).
  void tellSlide(Forecast& out, float from, bool moving) const;
  // The run's top pace along the ground (units per second), from its push and its body's drag.
  float topSpeed() const;

  ObjRef stars_[2];
};

// Footstep sounds from a trigger at the god's feet while it runs, found through the current hero's boss.
class GodSteps : public ComponentOf<GodSteps, BossSteps> {
  TT_COMPONENT(GodSteps)

 protected:
  BossFight* owner() const override;
};

// On the god's spell-2 star: every SpawnTime it sheds a copy of `effect` at `Spawn`, turned as the star is,
// for as long as the star lives. Each spark carries the star's own damage.
class Spell_2_Spawning : public ComponentOf<Spell_2_Spawning> {
  TT_COMPONENT(Spell_2_Spawning)
  ObjRef cam;
  ObjRef effect;
  ObjRef Spawn;
  float SpawnTime = 0.5f;
  AudioClip SpawnSound;

  static constexpr int kShed = 8;

  void update() override;
  // Seconds until the next spark.
  float nextIn() const { return SpawnTime - TimerSpawn; }
  // The sparks it has shed that are still falling (newest last), for the god's forecast.
  const ObjRef* shed() const { return shed_; }

 private:
  float TimerSpawn = 0;
  ObjRef shed_[kShed];
  int next_ = 0;
};

}  // namespace tt
