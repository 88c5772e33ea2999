#pragma once
#include "enemies/boss_fight.hpp"

namespace tt {

// The level-3 boss: it stays in its pool and never walks. After a pause it picks one of four moves at
// random: a bite, a ray, a fan of six bubbles, or a dive that carries it under water from one end of the
// pool to the other and sends a wave along it. The ray and the bubbles cost mana; short of it the dragon
// falls back on the bite or the dive. Runs the shared fight frame around its moves.
// The flags its rules name are its state. Each move is entered in one place (begin); with 20 up to 40 mana a
// pick can start a ray or a volley together with a bite or a dive, so two move flags may be set at once.
class WaterDragonController : public ComponentOf<WaterDragonController, BossFight> {
  TT_COMPONENT(WaterDragonController)
  static constexpr float kStartDelay = 1.5f;
  static constexpr float kSpellCost = 20.0f;     // mana of one ray or one volley
  static constexpr float kBiteSound = 0.55f;     // the jaws snap
  static constexpr float kBiteEnd = 0.85f;
  static constexpr float kRayOn = 0.4f;
  static constexpr float kRayEnd = 1.1f;
  static constexpr float kBubbleGap = 0.2f;
  static constexpr int kBubbles = 6;
  static constexpr float kBubbleRise = 50.0f;    // vertical launch speed of every bubble
  static constexpr float kSpellVectStart = 5.0f;
  static constexpr float kSpellVectStep = 2.0f;
  static constexpr float kSpellVectAfterVolley = 15.0f;
  static constexpr float kDiveFirstSplash = 0.5f;  // with the wave
  static constexpr float kDiveSplashStep = 0.1f;
  static constexpr float kDiveEnd = 1.0f;
  static constexpr float kAfterDiveWait = 1.0f;    // the waiting state resumes here: the pick comes 0.5 s later
  static constexpr float kPause = 1.6f;
  static constexpr int kDivePoints = 6;

  // The moves, each with its flag: Waiting StartGhost, Bite Attack, Ray Ray, Volley Spell, Dive Dive,
  // Pause Cooldown.
  enum class Move { Waiting, Bite, Ray, Volley, Dive, Pause };

  Ref<Animator> DragonAnim;
  ObjRef DragonPlace;
  AudioClip SpellSound;
  AudioClip Swipe;
  AudioClip WaterSplashSound;
  bool IdleGhost = false;
  bool StartGhost = false;
  float StartGhostTimer = 0;
  ObjRef WaterSplash;
  bool Attack = false;
  float AttackTimer = 0;
  bool AttackSoundPlay = false;
  bool Ray = false;
  ObjRef RayDamage;
  float RayTimer = 0;
  bool RaySoundPlay = false;
  bool Dive = false;
  float DiveTimer = 0;
  ObjRef DiveDamage;
  ObjRef WaterSplashDive[kDivePoints];         // WaterSplashDive_1 .. _6, point 1 at one end
  bool WaterSplash_Dive_Play[kDivePoints - 1] = {true, true, true, true, true};  // _1 .. _5: still due
  bool left = false;                           // at point 6 (false: at point 1)
  bool Spell = false;
  float SpellTimer = 0;
  int SpellCounter = 0;
  float SpellVect = kSpellVectStart;
  ObjRef SpellObj;
  ObjRef SpellSpawn;
  bool Cooldown = false;
  float CooldownTimer = 0;

  void WaterDragon_StartFight();
  void WaterDragon_Dead();

  void update() override;

  int bossLevel() const override { return 3; }
  bool& idleFlag() override { return IdleGhost; }
  bool& startFlag() override { return StartGhost; }
  float& startClock() override { return StartGhostTimer; }
  void startFight() override { WaterDragon_StartFight(); }
  BossMove move() const override;
  BossMove shownMove() const override;
  AudioClip meleeLandClip() const override { return Swipe; }
  // Its rhythm as a player learns it: every move's blow where it lands (the bite, the ray, each bubble of a
  // volley, the dive's wave running along the pool, the body coming up at the far end), when it can next
  // land there, and the places each move reaches whenever it comes.
  void forecast(Forecast& out) const override;

  // Whether a move's flag is set.
  bool inMove(Move m) const;
  // Enters a move: its flag set and what the move starts with; the flags of other moves stay as they are.
  void begin(Move m);
  // The pick at the end of the waiting state and of the pause: bite, dive, ray or volley (the last two
  // only with the mana for them, falling back on a bite or a dive when the mana left is short).
  void pick();
  // Every attack state and timer cleared (not RayDamage, not `left`): the stun's and the pause's step.
  void clearAttacks();
  // The idle pose with every state cleared: no fight, or held.
  void idleReset();
  // The dive point the dragon is at, or will surface at.
  GameObject* divePoint(int k) const;  // k = 1..6

 protected:
  void deathMethod() override { WaterDragon_Dead(); }
  GameObject* startPlace() const override { return WaterSplashDive[0].get(); }
  void resetPose() override;

 private:
  // Where its blows land, as distances in front of it: worked out once a frame.
  struct Span {
    float near = 0, far = 0;  // distances in front of the dragon's centre
    bool covers(float gap, float halfWidth) const {
      return far > near && gap + halfWidth > near && gap - halfWidth < far;
    }
  };
  struct Reach {
    Span bite, ray;
    float waveSpeed = 0, waveRadius = 0;
    // A bubble flies from the mouth up at kBubbleRise and falls back to the water for `flight` seconds.
    float flight = -1, mouth = 0, bubbleRadius = 0;
    Span bubbles;   // where a whole volley comes down
    Span surfaces;  // where the body comes up at the other end of a dive
  };
  const Reach& reach() const;
  // How far in front of its centre the bite lands; < 0 without a head.
  float biteReach() const;
  mutable Reach reach_;
  mutable long reachFrame_ = -1;
  mutable bool reachLeft_ = false;

  // Animation flags: `on` true and the named others false.
  void flags(std::initializer_list<const char*> off, const char* on);
  void setRay(bool on);
  void launchBubble();
  // The splash at dive point k (1..6), with the dive's wave when `wave`.
  void splash(int k, bool wave);
  void biteStep(float dt);
  void rayStep(float dt);
  void volleyStep(float dt);
  void diveStep(float dt);
  void pauseStep(float dt);
};

}  // namespace tt
