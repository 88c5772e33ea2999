#pragma once
#include "enemies/boss_fight.hpp"
#include "enemies/boss_parts.hpp"

namespace tt {

class RigidBody2D;

// The level-6 boss: after every pause it picks a charge across the arena, a leap that comes down where the
// hero stands (only when he is 20 to 45 units away) or a stomp that sends a shock wave along the ground.
// Its body hurts whoever it touches (the heroes' contact rule). Runs the shared fight frame around it.
// Its moves are entered in one place (enter), which keeps exactly the move's own flag set.
class GorillaController : public ComponentOf<GorillaController, BossFight> {
  TT_COMPONENT(GorillaController)
  static constexpr float kStartDelay = 2.0f;
  static constexpr float kLeapMin = 20.0f, kLeapMax = 45.0f;  // hero distances it leaps at
  static constexpr float kTakeOff = 0.2f;                      // the take-off velocity from here on
  static constexpr float kTakeOffEnd = 0.22f;
  static constexpr float kAirAttack = 8.0f;  // the slam pose once the hero is this near in the air
  static constexpr float kStomp = 0.15f;     // the wave leaves
  static constexpr float kChargeOn = 0.4f;   // a charge runs on this long after the side test flips
  static constexpr float kPause = 1.27f;
  static constexpr float kLandedPause = 1.0f;  // where a landing starts the pause clock: 0.27 s left

  // The moves, each with its flag: Intro start, TakeOff Jump, Air InJump, Stomp EchoStomp, Charge Run,
  // Pause Cooldown.
  enum class Move { None, Intro, TakeOff, Air, Stomp, Charge, Pause };

  Ref<Animator> Anim;
  ObjRef Place;
  float startSpeed = 0;
  AudioClip Landing;
  AudioClip punch;
  float distanceToHero = 0;
  bool Idle = false;
  bool starting = false;  // "start": its rules' flag, named so beside the component's start-up
  float startTimer = 0;
  bool Jump = false;
  float JumpTimer = 0;
  bool InJump = false;
  bool EchoStomp = false;
  float EchoStompTimer = 0;
  ObjRef Echo;
  ObjRef EchoSpawn;
  ObjRef EchoEffect;
  bool Run = false;
  bool Left = false;
  bool Right = false;
  bool transformComplet = false;
  Vec2 velocity;
  float RunTimer = 0;
  bool Cooldown = false;
  float CooldownTimer = 0;

  // The take-off's vertical speed per unit of hero distance: 2.3 at 20 to 26, 2.4 to 30, 2.5 to 36, 2.6 to
  // 41, 2.7 to 45; 0 at any other distance (nothing is set).
  static float leapFactor(float distance);

  void startFight() override;
  void Death();

  // The charge's strength is the speed configured before the fight: copied once, at start-up.
  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter(Collider2D& other) override { contact(other, true); }
  void onCollisionStay(Collider2D& other) override { contact(other, false); }

  int bossLevel() const override { return 6; }
  bool& idleFlag() override { return Idle; }
  bool& startFlag() override { return starting; }
  float& startClock() override { return startTimer; }
  BossMove move() const override;
  BossMove shownMove() const override;
  AudioClip meleeLandClip() const override { return punch; }
  // Its blows where and when they can land: the charge running along the arena, the leap where it comes
  // down, the stomp's wave along the ground; after a pause, an opening wait or a stun, each move the next
  // pick can make; and the places each move reaches whenever it comes.
  void forecast(Forecast& out) const override;
  // The look's clock of the leap: how far up it is (rising or falling), on top of its flags.
  bool lookState(AnimState& shown) const override;

  // The move whose flag is set (the first of them in the order above), None when no flag is.
  Move gorillaMove() const;
  // Enters a move: its flag set, every other move flag cleared, and what the move starts with.
  void enter(Move m);
  // The pick after the opening wait and every pause: charge, leap or stomp.
  void pick();
  // Back to the idle pose, every move and its timer cleared.
  void idleReset();
  // Where the body comes down if it flies on from `pos` at `vel`, pushed along x by `push` (force per physics
  // step): the landing's x, and its time from now (< 0: not within a few seconds).
  struct Touchdown {
    float x = 0, in = -1;
  };
  Touchdown touchdown(Vec2 pos, Vec2 vel, float push) const;

 protected:
  void deathMethod() override { Death(); }
  GameObject* startPlace() const override { return Place.get(); }
  void resetPose() override;
  void onResetToMenu() override;

 private:
  void flags(const char* on);
  void contact(Collider2D& other, bool first);
  void stompStep(float dt);
  void chargeStep(float dt);
  RigidBody2D* body() const;
  // +1 when the side test has it push toward +x, -1 toward -x.
  float facing() const;
  float bodyHalfWidth() const;
};

// Footstep sounds from a trigger at the gorilla's feet while it charges.
// The gorilla it listens to is the current hero's target.
class GorillaSteps : public ComponentOf<GorillaSteps, BossSteps> {
  TT_COMPONENT(GorillaSteps)

 public:
  void onTriggerEnter(Collider2D& other) override;

 protected:
  BossFight* owner() const override { return gorilla(); }

 private:
  GorillaController* gorilla() const;
};

}  // namespace tt
