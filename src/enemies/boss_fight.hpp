#pragma once
#include <string>

#include "platform/anim/animator.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/text.hpp"
#include "progress/fight_boss.hpp"
#include "world/threat_forecast.hpp"

namespace tt {

class EnemyStats;
class FightHero;

// The moves a boss can be in, as the generic parts (melee area, footsteps) and the bots read them. Each boss maps its own states onto these: Strike is a melee blow (its melee area is open), Cast
// throws or conjures something, Dash a charge across the arena, Vanish a move during which it cannot be
// reached (a teleport, a dive), Guard a shield that turns attacks aside.
enum class BossMove { Idle, Held, Intro, Chase, Strike, Cast, BackOff, Pause, Stunned, Down, Dash, Vanish, Guard };

// The fight frame every boss controller shares: modes, the start and death methods' common parts, the side
// test, the stun countdown, the start delay, the boss's and the hero's death, the victory and defeat pauses,
// the result panel, gold, the first-win keys and the advert token. A boss controller derives from it (via
// ComponentOf<Boss, BossFight>), names its own idle/start flags through the three accessors, registers the
// frame fields with frameField() in its declared order, and composes its update from the pieces below and
// its own attack states:
//   pace(); holds; sideTest(); stunCountdown(); startDelay(); <attacks>; frameTail();
// The first outcome of a fight stands until the next start: once the victory pause has begun (or the
// victory was paid) a hero death is ignored, and once a defeat has begun the boss's death and the victory
// pause are ignored.
class BossFight : public FightBoss {
 public:
  ObjRef control;
  Ref<Animator> controlHidden;
  bool timerOn = false;
  float timerDead = 0;
  bool dead = false;
  bool mode_1 = false;
  bool mode_2 = false;
  int mode_2_kills = 0;
  Ref<Text> mode_2_kills_counter;
  bool mode_3 = false;
  ObjRef cam;
  int reward_mode_1 = 0;
  int reward_mode_2 = 0;
  int reward_mode_3 = 0;
  ObjRef rewards;
  Ref<Text> reward_Text;
  Ref<Text> reward_Rewards;
  Ref<Text> Win_Lose_Text;
  bool deadPlay = false;
  AudioClip Dead;
  ObjRef leftPoint;
  ObjRef RightPoint;
  float distanceToLeft = 0;
  float distanceToRight = 0;
  float speed = 0;

  // Modes other than 1, 2 and 3 do nothing.
  void ChoseMode(int mode) override;
  // Held idle at the start place, with the boss's pose put back; the god also hides its titles on the way
  // to the menu.
  void resetFight(bool toMenu) override;
  void leaveLater(bool on) override;
  // The frame's common start, for a boss whose start method adds nothing to it.
  void startFight() override { frameStart(true, true); }

  // The move the boss is in, and the one a player sees it in (its pose can lag its state, as the golem's
  // first moments of backing off are still the idle pose).
  // By default, the frame's own states: down, stunned, in its opening pause, held or idle.
  virtual BossMove move() const;
  virtual BossMove shownMove() const { return move(); }
  // The sound of a melee strike landing on a hero (none by default).
  virtual AudioClip meleeLandClip() const { return {}; }
  // What the boss threatens, as a player learns to read it from its rhythm and what it shows: its blows
  // (where and when each can land), the attacks it winds up, when it can next let one go. Missiles already
  // in flight tell their own. By default its melee reach and facing, from its melee area.
  virtual void forecast(Forecast& out) const;
  // What the boss's look shows besides its animation flags (a part its rules turn, a weapon about to
  // fire), written into `shown` over a copy of the flags; false when it adds nothing.
  virtual bool lookState(AnimState& /*shown*/) const { return false; }

  // The boss's level (1..10), which names its saved keys.
  virtual int bossLevel() const = 0;
  // The boss's idle flag, start flag and start timer, under their own names in each boss.
  virtual bool& idleFlag() = 0;
  virtual bool& startFlag() = 0;
  virtual float& startClock() = 0;

  // The stats on the boss's own object, or null.
  EnemyStats* stats() const;
  // The current hero, or null with no hub, no hero or no controller.
  FightHero* heroController() const;
  bool heroChosen() const;
  // A hero is chosen but its controller has no target.
  bool heroTargetMissing() const;
  // Which mode the fight is in: 1, 2, 3, or 0 when none is set.
  int currentMode() const;
  bool heroLost() const { return heroLost_; }

 protected:
  BossFight() = default;
  BossFight(const BossFight&) = default;

  // Registers a frame field under its name in boss type T's record (bosses interleave them with theirs).
  template <class T, class M>
  static void frameField(TypeBuilder<T>& b, const char* name, M BossFight::*m, bool isPrivate = false) {
    b.template fieldAt<M>(name, [m](T& t) -> M& { return t.*m; }, isPrivate);
  }
  // Control to Win_Lose_Text in declared order; the golem alone declares reward_Text first.
  template <class T>
  static void reflectResultFields(TypeBuilder<T>& b, bool rewardTextFirst);

  // Pace: speed from Slow (bosses that move by a speed).
  void pace();
  // Side test: refreshes both distances when a hero is chosen and Health > 1. Returns +1 when the boss is
  // nearer RightPoint, -1 when nearer leftPoint, 0 when equal or not measured.
  int sideTest();
  // Stun count: lowers disabledDuration; true in the frame the stun ends (disabled and the duration
  // cleared). Call only while stats()->disabled.
  bool stunCountdown(float dt);
  // Start delay: runs the start timer while the start flag is set; true in the frame the delay ends.
  bool startDelay(float dt, float delay);
  // The frame's tail: the boss's death by mode, the victory pause, the hero's death.
  void frameTail(float dt);

  // Common parts of the start and death methods.
  void frameStart(bool resetKills, bool resetDeadPlay);
  // With endArmorReduction false the armour reduction runs on (a boss that ends its stun instead).
  void frameDeath(bool endArmorReduction = true);

  // Hooks.
  // The boss's own death method (Golem_Dead, ...), called when its health runs out.
  virtual void deathMethod() = 0;
  // Where the boss stands at the start of a fight (null: it is not moved), and its pose put back.
  virtual GameObject* startPlace() const { return nullptr; }
  virtual void resetPose() {}
  virtual void onResetToMenu() {}
  // Each frame of the hero's death while the defeat pause runs: by default holds the boss idle.
  virtual void onHeroDeathFrame() { idleFlag() = true; }
  // After the defeat was shown.
  virtual void onDefeatShown() {}
  virtual float victoryPause() const { return 1.0f; }
  // Each frame of the victory pause before the payment test: true holds the payment (the god's credits).
  virtual bool holdVictory() { return false; }
  // Sets the boss's animation flag through its animator; silent without one.
  static void animBool(const Ref<Animator>& anim, const char* name, bool v);
  static void animFloat(const Ref<Animator>& anim, const char* name, float v);

  void payVictory();
  void showDefeat();
  bool heroIsDown() const;

  // The melee part of a forecast: how far in front of its centre the trigger that hurts up close reaches
  // (`area`, or its BossMeleeArea) and which side it sits on.
  void meleeForecast(Forecast& out, const GameObject* area = nullptr) const;

  bool heroLost_ = false;
};

}  // namespace tt

#include "platform/core/reflection.hpp"

namespace tt {

template <class T>
void BossFight::reflectResultFields(TypeBuilder<T>& b, bool rewardTextFirst) {
  frameField(b, "control", &BossFight::control);
  frameField(b, "controlHidden", &BossFight::controlHidden);
  frameField(b, "timerOn", &BossFight::timerOn);
  frameField(b, "timerDead", &BossFight::timerDead);
  frameField(b, "dead", &BossFight::dead);
  frameField(b, "mode_1", &BossFight::mode_1);
  frameField(b, "mode_2", &BossFight::mode_2);
  frameField(b, "mode_2_kills", &BossFight::mode_2_kills);
  frameField(b, "mode_2_kills_counter", &BossFight::mode_2_kills_counter);
  frameField(b, "mode_3", &BossFight::mode_3);
  frameField(b, "cam", &BossFight::cam);
  frameField(b, "reward_mode_1", &BossFight::reward_mode_1);
  frameField(b, "reward_mode_2", &BossFight::reward_mode_2);
  frameField(b, "reward_mode_3", &BossFight::reward_mode_3);
  frameField(b, "rewards", &BossFight::rewards);
  if (rewardTextFirst) {
    frameField(b, "reward_Text", &BossFight::reward_Text);
    frameField(b, "reward_Rewards", &BossFight::reward_Rewards);
  } else {
    frameField(b, "reward_Rewards", &BossFight::reward_Rewards);
    frameField(b, "reward_Text", &BossFight::reward_Text);
  }
  frameField(b, "Win_Lose_Text", &BossFight::Win_Lose_Text);
  frameField(b, "heroLost", &BossFight::heroLost_, true);
}

}  // namespace tt
