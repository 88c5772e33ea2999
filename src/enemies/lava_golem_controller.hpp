#pragma once
#include "enemies/boss_fight.hpp"

namespace tt {

// The level-7 boss: it stands in a lava pool at one of two places and never walks. After a pause it picks
// at random a swing, a stone it drops from above, or a dive into the lava that erupts four lava bubbles and
// brings it up at the other place. While it is the hero's enemy a lava ambience repeats every 1.8 s. Runs
// the shared fight frame around its moves.
// Its moves are its flags (start, dive, attack, Stone, Cooldown); each is entered in one place (begin).
class LavaGolemController : public ComponentOf<LavaGolemController, BossFight> {
  TT_COMPONENT(LavaGolemController)
  static constexpr float kStartDelay = 1.5f;
  static constexpr float kAmbience = 1.8f;
  static constexpr float kErupt = 0.7f;     // into a dive: the bubbles go up
  static constexpr float kDiveMove = 1.0f;  // into a dive: it comes up at the other place
  static constexpr float kDiveEnd = 1.4f;
  static constexpr float kSwipe = 0.6f;  // into a swing: the arm comes down, heard, and its blow is live
  static constexpr float kSwingEnd = 1.0f;
  static constexpr float kRelease = 0.4f;  // into a stone drop: the stone leaves
  static constexpr float kStoneEnd = 1.0f;
  static constexpr float kStoneFall = -30.0f;  // the dropped stone's downward speed
  static constexpr float kPause = 0.8f;
  static constexpr int kBubbles = 4;
  // The bubbles' velocities from Place; from RightPlace their x is negated.
  static constexpr float kBubbleVelocity[kBubbles][2] = {{25, 50}, {28, 70}, {13, 35}, {19, 40}};

  enum class Move { Intro, Dive, Swing, Stone, Pause };

  Ref<Animator> DragonAnim;
  ObjRef Place;
  ObjRef RightPlace;
  AudioClip attackSound;
  AudioClip Swipe;
  AudioClip LavaSplashSound;
  AudioClip LavaLoop;
  float LavaLooping = 0;
  bool Idle = false;
  bool start = false;
  float startTimer = 0;
  bool dive = false;
  float diveTimer = 0;
  bool left = true;  // at Place (false: at RightPlace)
  ObjRef lavaBubble;
  ObjRef lavaBubbleSpawn;
  bool lavaSpawning = false;
  ObjRef LavaSplash;
  ObjRef LavaSplashSpawn;
  bool attack = false;
  float attackTimer = 0;
  bool swipePlay = false;
  bool Stone = false;
  float StoneTimer = 0;
  ObjRef StoneObj;
  ObjRef StoneSpawn;
  bool StoneSpawning = false;
  bool Cooldown = false;
  float CooldownTimer = 0;
  // What a player hears besides the rules' clips: the plunge as a dive begins, the stone hurled up.
  AudioClip DiveSound;
  AudioClip StoneThrow;

  void StartFight();
  void Enemy_Dead();

  void update() override;

  int bossLevel() const override { return 7; }
  bool& idleFlag() override { return Idle; }
  bool& startFlag() override { return start; }
  float& startClock() override { return startTimer; }
  void startFight() override { StartFight(); }
  BossMove move() const override;
  BossMove shownMove() const override;
  AudioClip meleeLandClip() const override { return attackSound; }
  // Its look stands it in its pool: "Floor", the height of the arena's floor over its feet.
  bool lookState(AnimState& shown) const override;
  // Its rhythm as a player learns it: where the swing lands and when; where a stone it has begun to drop
  // comes down, and each bubble of a dive where it bursts out of the floor and where it falls back, with the
  // stones and bubbles still in flight; and when the next pick can swing. The stone and the eruption come
  // where the hero stands as the golem begins them, so they are told from then on.
  void forecast(Forecast& out) const override;

  // Enters a move: its flag set and its clock at 0 (a dive's clock runs on from where it is).
  void begin(Move m);
  // The idle pose with every state and timer cleared: no fight, or held.
  void idleReset();
  // Whether the swing's blow can land now: from the swipe to the swing's end.
  bool swingLive() const { return attack && attackTimer >= kSwipe && attackTimer < kSwingEnd; }
  // Whether the golem is under the lava: from the moment it has sunk in a dive until it comes up.
  bool sunk() const;
  static constexpr float kSunk = 0.45f;  // into a dive

 protected:
  void deathMethod() override { Enemy_Dead(); }
  GameObject* startPlace() const override { return Place.get(); }

 private:
  // Animation flags: each of `off` false, `on` true.
  void flags(std::initializer_list<const char*> off, const char* on);
  // One frame of a dive from one place to the other (sign +1 from Place); true in the frame it ends.
  bool diveStep(float dt, float sign);
  void erupt(float sign);
  void swingStep(float dt);
  void stoneStep(float dt);
  void pauseStep(float dt);
  // A copy of a template at a spawn marker with the golem's rotation and the hub, flying at `v`.
  GameObject* release(const ObjRef& tmpl, const ObjRef& spawn, Vec2 v);

  // What it has let go and is still in flight, for its forecast (they read as empty once gone).
  ObjRef bubblesOut_[kBubbles];
  ObjRef stoneOut_;
};

}  // namespace tt
