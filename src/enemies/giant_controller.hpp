#pragma once
#include "enemies/boss_fight.hpp"

namespace tt {

class BoxCollider2D;

// The level-9 boss: a giant that never turns and can never be stunned. After each pause it draws one of
// three attacks: three stomps, each ending with a stride onto the hero's place (the last one back to its
// own), a weight it slams down in front of it, or a quake that brings stones down over the arena for three
// seconds. The stomps shake the camera. Its blows hurt through its damage areas (GiantDamageArea), which
// it switches on at each thud and at the weight's slam; the stones are missiles of their own.
class GiantController : public ComponentOf<GiantController, BossFight> {
  TT_COMPONENT(GiantController)
  static constexpr float kStartDelay = 1.5f;
  static constexpr float kFirstThud = 0.25f;   // a stomp's first thud: the camera shakes from here
  static constexpr float kSecondThud = 0.75f;
  static constexpr float kStompEnd = 1.5f;     // a stomp's length: the stride onto the hero comes here
  static constexpr int kLastStomp = 2;         // counter value of the third stomp
  static constexpr float kWeightEnd = 0.8f;
  static constexpr float kQuakeBash = 0.25f;   // the quake's blow on the ground
  static constexpr float kQuakeBashEnd = 0.4f;
  static constexpr float kQuakeEnd = 3.0f;
  static constexpr float kStoneGapMin = 0.3f, kStoneGapMax = 0.65f;
  static constexpr float kPause = 1.65f;
  static constexpr int kStomps = 1, kWeight = 2, kQuake = 3, kDrawEnd = 4;  // the draw's outcomes

  // Held: the idle flag; Intro: the start delay; Stomps, Weight, Quake: the attacks; Pause: between them.
  enum class Move { None, Held, Intro, Stomps, Weight, Quake, Pause };

  Ref<Animator> Anim;
  ObjRef Place;
  AudioClip Hit;
  bool Idle = false;
  bool start = false;
  float startTimer = 0;
  bool Hitting = false;
  float HittingTimer = 0;
  int HitCounter = 0;
  bool HitSound_1 = false;
  bool HitSound_2 = false;
  bool Weight = false;
  float WeightTimer = 0;
  bool Stones = false;
  float StonesTimer = 0;
  bool CamBashing = false;
  ObjRef Stone;
  ObjRef StonesSpawn;
  float StonesSpawnTimer = 0;
  bool Cooldown = false;
  float CooldownTimer = 0;

  // Content the rules leave to the scene, set by the rig: the areas its blows switch on (the ground shock
  // of a stomp's thud, where the weight comes down) and when the weight comes down.
  ObjRef StompArea;
  ObjRef WeightArea;
  float weightSlam = 0.55f;

  void StartFight();
  void Enemy_Dead();
  void update() override;

  int bossLevel() const override { return 9; }
  bool& idleFlag() override { return Idle; }
  bool& startFlag() override { return start; }
  float& startClock() override { return startTimer; }
  void startFight() override { StartFight(); }
  BossMove move() const override;
  // Where and when its blows land: each thud's shock and the weight where its areas lie, a stomp after a
  // stride wherever the hero stands (it strides onto him), each stone of a quake where it comes down; from
  // a pause or its opening delay, the first blow of each attack it can draw. Its body stands behind its
  // place, the front foot it strides and stamps with.
  void forecast(Forecast& out) const override;
  bool lookState(AnimState& shown) const override;

  Move giantMove() const;
  // The place the next stone of a quake falls from: the drops of StonesSpawn (its children) in turn, or
  // StonesSpawn itself without any; null without StonesSpawn.
  GameObject* nextDrop() const;
  // Seconds a stone takes from a drop to the ground the giant stands on.
  float stoneFall(const GameObject& drop) const;

 protected:
  void deathMethod() override { Enemy_Dead(); }
  GameObject* startPlace() const override { return Place.get(); }
  void resetPose() override;

 private:
  // "Idle" on and the attack flags off ("Dead" off unless asked).
  void idlePose(bool keepDead = false);
  // Every attack state, its timers and counters, and the pause; not the start delay.
  void clearAttacks();
  void bash(bool on);
  void draw();
  void stomps(float dt);
  void weight(float dt);
  void quake(float dt);
  // A stride of the stomps: onto the hero's horizontal place, or with no hero to read, none at all.
  void strideOntoHero();
  void moveTo(float x);
  void openArea(const ObjRef& area);
  void dropStone();
  const BoxCollider2D* bodyBox() const;
  int nextDrop_ = 0;
  double movedAt_ = -1e9;  // game time of the last stride, for the look
  bool slammed_ = false;    // the weight has come down in this attack
};

}  // namespace tt
