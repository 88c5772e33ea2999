#pragma once
#include <array>
#include <vector>
#include <string>
#include <utility>

#include "enemies/boss_fight.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class Engine;
class Console;
class HeroControllerBase;
class WarriorController;
class WizardController;

// The autoplay bot: plays the current hero through the same controller operations a player's buttons
// and keys reach (run, jump, swing, shield). One bot component per hero controller class; attachBot
// picks it by the controller the hero carries.

// A missile as a bot saw it: where it was, how it moved and what pulls it down.
struct SeenMissile {
  Vec2 pos, vel;
  float radius = 0.5f;
  float gravity = 0;   // downward acceleration while it flies
  bool rolls = false;  // a solid body that lands and rolls on instead of breaking
};

// What a bot can see of a fight: the boss's place, pose and motion, the missiles in flight, an attack the
// boss is winding up, and whether the boss's slam has already landed.
struct FightView {
  static constexpr int kMissiles = 8;
  enum Pose { Idle, Strike, Cast, Chase, BackOff, Stunned, Down, Dash, Vanish };
  bool fighting = false;      // a live boss is the hero's target and neither side is down
  float gap = 0;              // |boss x - hero x|
  float toward = 1;           // +1 when the boss stands on the +x side of the hero, else -1
  float bossHalfWidth = 1;    // half the boss's body box
  float bossReach = 8;        // how far in front of its centre the boss's melee strike lands
  bool bossStrike = false;    // melee swing in progress ("Attack")
  bool bossCast = false;      // throw or spell in progress ("Spell")
  bool bossChase = false;     // running at the hero ("Run", RunType 0)
  bool bossBackOff = false;   // running away ("Run", RunType 1)
  bool bossStunned = false;   // "Disabled"
  bool bossDash = false;      // charging across the arena, hurting what it touches
  bool bossVanish = false;    // gone for a moment (a teleport), to come back elsewhere
  float closing = 0;          // units per second the boss comes nearer the hero (negative: going away)
  float contactEta = 1e9f;    // seconds until the boss's touch reaches the hero at that pace
  bool facesHero = true;      // its melee side is toward the hero (where its melee area sits)
  bool charger = false;       // it has charged across the arena in this fight
  float arenaHalf = 0;        // half the distance between the arena's ends (0: unknown)
  float heroFromMid = 0;      // the hero's x from the arena's middle
  bool strikeSpent = false;   // the slam in progress has already hit (a slam lands once)
  int pose = Down, previousPose = Down;  // the boss's pose and the one before it
  float poseTime = 0;         // seconds the boss has held its current pose
  float missileEta = 1e9f;    // seconds until the nearest incoming missile reaches the hero
  // What the skills have left on the boss, as its look shows: armour broken, the guard against magic
  // undone; and whether it has mana to burn.
  bool armourBroken = false;
  bool guardOpened = false;
  bool bossHasMana = false;
  bool bossMelee = true;      // the boss strikes in melee (it has a melee area)
  std::array<SeenMissile, kMissiles> missiles{};  // the nearest ones in flight
  int missileCount = 0;
  float groundY = 0;          // the ground line the hero last stood on
  std::array<BossWindUp, 4> windUps{};  // what the boss is seen winding up, soonest first
  int windUpCount = 0;
  Vec2 heroCentre;            // the middle of the hero's body when this was seen
};

// What every hero's bot shares: it reads the fight the same way each frame, `reaction` seconds late as a
// player would (0: at once), and lets go of whatever it holds when it is switched off. One bot class per
// hero controller class.
class HeroBot : public Component {
 public:
  float reaction = 0;

  void onDisable() override { letGo(); }
  // Releases everything the bot holds.
  virtual void letGo() = 0;
  const FightView& view() const { return view_; }

 protected:
  HeroBot() = default;
  HeroBot(const HeroBot&) = default;
  // Reads the fight now and puts into view_ what the bot has had time to see.
  void readFight(const HeroControllerBase& hero);
  // One frame of play for the hero's controller C: the fight read, then `decide` while the fight is on,
  // and everything let go outside one.
  template <class C, class Decide>
  void playFrame(Decide decide) {
    auto* c = gameObject().getComponent<C>();
    if (!c) return;
    readFight(*c);
    if (!view_.fighting) {
      letGo();
      return;
    }
    decide(*c);
  }
  // The hero's health and whatever guards it (the warrior's shield): a drop means a hit landed.
  virtual float guardedHealth() const = 0;

  // What the hero could do in the next moments, as the bot weighs it against the missiles it has seen and
  // the shots it has seen wound up: stay, jump (now or a little later, a full jump or a hop) or run.
  struct Plan {
    float jumpAt = -1;   // seconds from now; < 0: no jump
    float hold = 0;      // how long the jump is held
    int run = 0;         // toward the boss (+1), away (-1)
  };
  static constexpr float kHorizon = 1.2f;  // seconds looked ahead
  // Seconds until the first missile (seen, or announced by a wind-up) would touch the hero if he kept to
  // `plan` from now; more than kHorizon when none would. `fromFront` tells whether that one arrives from the
  // boss's side (a raised shield takes it), `falling` whether it comes down on him (a step aside clears it).
  float hitIn(const HeroControllerBase& h, const Plan& plan, bool* fromFront = nullptr,
              bool* falling = nullptr) const;
  // Where the middle of the hero's body was `ago` seconds back (as far back as the bot remembers).
  Vec2 heroCentreAgo(float ago) const;
  // The shared answer to what flies at the hero.
  struct Evasion {
    float hitIn = kHorizon + 1;  // staying put
    bool fromFront = false;      // that hit comes from the boss's side
    bool jump = false;           // jump now...
    float hold = 0;              // ...holding it this long
    bool jumpLater = false;      // a jump a little later clears it: keep on, and jump then
    int run = 0;                 // run away (-1) or toward the boss (+1) to get out from under it
    bool awaySafe = true, towardSafe = true;  // running that way meets nothing sooner than staying
    bool unavoidable = false;    // a hit is coming that no jump or run clears: guard
  };
  Evasion evade(const HeroControllerBase& h) const;
  // The run wishes an evasion overrides: out from under what is about to land, and never into it.
  static void steer(const Evasion& e, bool& toward, bool& away);
  // Hold buttons: pressed while wanted (again if the press was refused), released once not.
  template <class Press, class Release>
  static void hold(bool want, bool current, Press press, Release release) {
    if (want && !current) press();
    if (!want && current) release();
  }
  // The run buttons, along +x and -x, toward or away from the boss.
  static void holdRuns(HeroControllerBase& h, bool toward, bool away, float towardSign);
  // Jumps when asked and holds the jump for `hold` seconds (a full jump when not given).
  void jumpStep(HeroControllerBase& h, bool wantJump, float dt, float hold = -1);
  // Lets go of the runs, the guard and the jump.
  void letGoMoves(HeroControllerBase& h);
  // Against a boss that charges from end to end and faces him from out of reach: where to wait for the
  // charge, some way past the arena's middle on the far side from the boss, so that it ends with the boss's
  // back to him (every boss turns away from the end it is nearer). Sets the run wishes (never toward a
  // charge under way); false when the rule does not apply.
  bool meetCharge(bool outOfReach, bool charge, bool& toward, bool& away) const;
  // A slotted skill a player could press now: its button on the bar, pressable (the hero can pay), not
  // counting down and not under its blocker. The blocker goes a frame after the hero is free again, so
  // with `blockerLags` a blocker still up is no reason not to wait for it.
  bool skillReady(GameObject* button, bool blockerLags = false) const;
  // A thumb on a skill's button, through the interface as a player's press goes: a tap, or a press held
  // until released. False when the interface refuses the press.
  bool tapSkill(GameObject* button);
  bool pressSkill(GameObject* button);
  void releaseSkill(GameObject* button);

  FightView view_;

 private:
  float jumpHeld_ = 0;
  float jumpHold_ = 0;  // how long the jump under way is held
  bool jumping_ = false;
  int lastPose_ = FightView::Down, previousPose_ = FightView::Down;
  float poseTime_ = 0;
  float guardAtStrike_ = 0;
  float lastBossX_ = 0;
  double lastBossTime_ = -1;
  float bossVelocity_ = 0;  // along x, from its motion
  bool charger_ = false;
  // Recent views with their game time, oldest first: a ring that grows only while the reaction needs
  // more room, so a steady fight allocates nothing.
  struct Seen {
    std::vector<std::pair<double, FightView>> items = std::vector<std::pair<double, FightView>>(64);  // 1 s at 64 frames a second
    std::size_t head = 0, count = 0;
    void push(double t, const FightView& v);
    void popFront() {
      head = (head + 1) % items.size();
      --count;
    }
    const std::pair<double, FightView>& at(std::size_t i) const { return items[(head + i) % items.size()]; }
  };
  Seen seen_;
  float groundY_ = 0;
};

// The warrior's bot. Each frame it presses or lets go of the warrior's hold buttons (run forward/back,
// shield, jump) and taps the swing, as a player's thumbs would.
class WarriorBot : public ComponentOf<WarriorBot, HeroBot> {
  TT_COMPONENT(WarriorBot)
  void update() override;
  void letGo() override;

 protected:
  float guardedHealth() const override;

 private:
  void decide(WarriorController& w);
  // The skill strike (or throw) an opening in reach is best spent on; null for a plain swing.
  GameObject* openingSkill(WarriorController& w) const;
};

// The wizard's bot. It keeps out of the boss's reach and casts from there, but starts no cast it could not
// finish before the boss's next throw could arrive: then it holds the mana shield up against the stone
// (or jumps it, when the shield cannot be up in time or mana is short).
class WizardBot : public ComponentOf<WizardBot, HeroBot> {
  TT_COMPONENT(WizardBot)
  void update() override;
  void letGo() override;

 protected:
  float guardedHealth() const override;

 private:
  void decide(WizardController& w);
  // Seconds until the boss could let a missile go, judged from the move it is seen in.
  float throwIn() const;
  // The rod skills, when one fits before the next stone; true when one was cast.
  bool castSkill(WizardController& w, float arrival, float reserve);

  float stormHeld_ = -1;  // seconds the snowstorm has been held; < 0 not held
};

// Puts the bot for the hero's controller on the hero (or switches its existing one on). Empty on
// success, else the reason ("the autoplay bot cannot play the <hero> yet").
std::string attachBot(GameObject& hero);
// The bot on a hero, or null.
HeroBot* botOn(GameObject& hero);

// Plays one fight from the menu to the result panel, the bot answering `reaction` seconds late; returns
// the last output line ("<result word> <game seconds> s <gold> gold, hero health <h>/<max>", or "error: ...").
std::string runAutoplayFight(Engine& engine, Console& console, const std::string& hero, int level, int mode,
                             const std::string& difficulty, float reaction = 0);

// The console command "autoplay on|off|state"; returns the answer line.
std::string autoplayCommand(Engine& engine, const std::string& args);

}  // namespace tt
