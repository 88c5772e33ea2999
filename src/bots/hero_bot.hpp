#pragma once
// The bots: a tool that ships with the game, playing a hero through the same controller operations a
// player's buttons and keys reach. They read a fight from what the game keeps (the current boss and its
// forecast, the threats switched on in the arena), never by scanning the scene or knowing a boss's numbers.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "enemies/boss_fight.hpp"
#include "platform/core/game_object.hpp"
#include "world/threat_forecast.hpp"

namespace tt {

class HeroControllerBase;

// A boss is played by what its forecast tells (never by which boss it is): one that tells where and when
// its blows can land is played by that rhythm; one that tells only how soon it can next attack by that clock
// and the missiles seen along their paths; any other by the moves it shows and a shared evasion of what
// flies and what it is seen winding up.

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
  enum Pose { Idle, Strike, Cast, Chase, BackOff, Stunned, Down, Dash, Vanish, Guard };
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
  bool bossVanish = false;    // gone for a moment (a teleport, a dive), to come back elsewhere
  float closing = 0;          // units per second the boss comes nearer the hero (negative: going away)
  float contactEta = 1e9f;    // seconds until the boss's touch reaches the hero at that pace
  bool facesHero = true;      // its melee side is toward the hero (where its melee area sits)
  bool charger = false;       // it has charged across the arena in this fight
  float arenaHalf = 0;        // half the distance between the arena's ends (0: unknown)
  float heroFromMid = 0;      // the hero's x from the arena's middle
  bool bossGuard = false;     // a guard up that turns attacks aside
  float attackIn = -1;        // seconds until the boss can next let an attack go, where its forecast tells
                              // only that; < 0 it does not
  bool strikeSpent = false;   // the slam in progress has already hit (a slam lands once)
  int pose = Down, previousPose = Down;  // the boss's pose and the one before it
  float poseTime = 0;         // seconds the boss has held its current pose
  float missileEta = 1e9f;    // seconds until the nearest incoming missile reaches the hero
  // What the skills have left on the boss, as its look shows: armour broken, the guard against magic
  // undone; and whether it has mana to burn.
  bool armourBroken = false;
  bool guardOpened = false;
  bool bossHasMana = false;
  bool missileLow = false;    // that missile comes along the ground, under a jump
  // The same for the missiles the bot has followed since it first saw them, a reaction ago: where they
  // are now (the eye follows a missile once it has seen it).
  float trackedEta = 1e9f;
  bool trackedLow = false;
  float trackedHeading = 0;   // the way it travels along x: +1, -1
  // The boss's rhythm when its forecast tells where its blows land: seconds until its next blow could land
  // on the hero at each distance in front of it, every kBlowStep units.
  static constexpr float kBlowStep = 0.25f;
  static constexpr int kBlowSamples = 112;  // up to 28 units away
  bool blowKnown = false;
  std::array<float, kBlowSamples> blowAt{};
  // The same for the blows from above or below alone (a guard in front does not meet them, a jump does not
  // clear them) and for those from the boss's side alone.
  std::array<float, kBlowSamples> verticalAt{};
  std::array<float, kBlowSamples> frontAt{};
  // And how many of its moves reach each of those distances, whenever they come.
  bool threatsKnown = false;
  std::array<int, kBlowSamples> threatsAt{};
  float roomBehind = 1e9f;  // how far from the boss the hero can stand, up to the arena's end behind him
  bool bossMelee = true;      // the boss strikes in melee (it has a melee area)
  std::array<SeenMissile, kMissiles> missiles{};  // the nearest ones in flight
  int missileCount = 0;
  float groundY = 0;          // the ground line the hero last stood on
  std::array<Threat, 4> windUps{};  // what the boss is seen winding up (its forecast's flights), soonest first
  int windUpCount = 0;
  Vec2 heroCentre;            // the middle of the hero's body when this was seen
  // The sampled values at a distance (the nearest sample; past the last one, the last).
  float blowIn(float gap) const;
  float verticalIn(float gap) const;
  float frontIn(float gap) const;
  int threatsIn(float gap) const;
};

// What the missiles in flight (those the bot has had time to see) will do over the next second or so, and
// what the hero can do about it: read by following each one along its path, falling ones included.
struct ThreatRead {
  static constexpr float kNone = 1e9f;
  float eta = kNone;         // until the first of them reaches his body if he does nothing
  float guardEta = kNone;    // until the first that his raised guard meets before his body does
  bool jumpClears = false;   // a full jump started now keeps him clear of all of them
  int dodge = 0;             // the side to step to (-1 toward -x, +1 toward +x) that none reaches; 0: none found
  bool hazardAhead = false;  // a stunning burst lies on the ground within a step of him, on the boss's side
  bool hazardBehind = false; // ... on the other side
};

// A hero's guard, in his own facing frame (x toward the boss), as a box or a circle; none when size is 0.
struct GuardShape {
  Vec2 boxOffset, boxSize;
  Vec2 circleOffset;
  float circleRadius = 0;
};

// What every hero's bot shares: it reads the fight the same way each frame, `reaction` seconds late as a
// player would (0: at once), and lets go of whatever it holds when it is switched off. One bot class per
// hero controller class.
class HeroBot : public Component {
 public:
  float reaction = 0;
  // A missile's path: straight on at its velocity, pulled down by gravity if its body falls.
  struct Path {
    Vec2 p, v, a;
    float r = 0.5f;
    Vec2 at(float t) const { return p + v * t + a * (0.5f * t * t); }
  };

  // At the controls while on: the player's held keys and touches are let go, and given back after.
  void onEnable() override;
  void onDisable() override;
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
  // The missiles ahead for this hero as he stands now, with his guard (if he raised it) and the side
  // he would rather step to.
  ThreatRead readThreats(const HeroControllerBase& hero, const GuardShape& guard, int preferSide);
  // Where, between `lo` and `hi` units from the boss, the fewest of its missiles have passed through a
  // hero's height so far in this fight (a player learns the spots it keeps hitting), or through the height
  // of a full jump; of equally quiet spots, the nearest `prefer`.
  float quietGap(float lo, float hi, float prefer, bool jumping = false) const;
  // The most damage any of the boss's missiles has carried so far (what a guard had better keep in hand).
  float hardestHit() const { return hardestHit_; }
  // Where the middle of the boss's body stands along x: where its forecast says, else on its place.
  float bodyX(const GameObject& boss) const;
  // How far from the boss the arena's end on the hero's side lies, less his half width (far off without one).
  float farEnd(const HeroControllerBase& hero, float half) const;
  // The gap to the boss where a run would stop if let go now (the drag brakes it).
  float stopGap(const HeroControllerBase& hero) const;

  // What the hero could do in the next moments, as the bot weighs it against the missiles it has seen and
  // the shots it has seen wound up: stay, jump (now or a little later, a full jump or a hop) or run.
  struct Plan {
    float jumpAt = -1;   // seconds from now; < 0: no jump
    float hold = 0;      // how long the jump is held
    int run = 0;         // toward the boss (+1), away (-1)
  };
  static constexpr float kHorizon = 1.2f;  // seconds looked ahead
  // Where each missile seen has got to at each of hitIn's steps, whatever the plan: an evasion weighs a
  // score of plans against the same flights, so they are followed once.
  struct Flights {
    struct At {
      Vec2 p;
      bool flying = false, dropping = false;
    };
    static constexpr int kSteps = 64;  // hitIn's steps over the horizon, with room
    std::array<std::array<At, FightView::kMissiles>, kSteps> at{};
    int steps = 0;
    int lastNear = -1;  // the last step at which one may be near enough to touch the hero
  };
  void followFlights(const HeroControllerBase& h, Flights& f) const;
  // Seconds until the first missile (seen, or announced by a wind-up) would touch the hero if he kept to
  // `plan` from now; more than kHorizon when none would. `fromFront` tells whether that one arrives from the
  // boss's side (a raised shield takes it), `falling` whether it comes down on him (a step aside clears it).
  // `flights`: the missiles' flights as followFlights found them this frame.
  float hitIn(const HeroControllerBase& h, const Plan& plan, const Flights* flights = nullptr,
              bool* fromFront = nullptr, bool* falling = nullptr) const;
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
  // When the boss tells its rhythm: the seconds until its next blow at `gap` as the bot knows it now (what
  // it saw `reaction` ago, that much nearer).
  float blowNow(float gap) const { return view_.blowIn(gap) - reaction; }
  float verticalNow(float gap) const { return view_.verticalIn(gap) - reaction; }
  float frontNow(float gap) const { return view_.frontIn(gap) - reaction; }
  // Out from under a blow from above or below: the distance between `from` and the arena's end behind the
  // hero, nearest `prefer`, where none lands within `horizon` seconds and no blow from the boss's side lands
  // before `guardIn`; `prefer` itself when none is.
  float outFromUnder(float from, float prefer, float horizon, float guardIn) const;
  // Whether a jump now keeps clear of the boss's strike (one within its reach may sweep over the ground).
  bool jumpSafe(float gap) const;
  // The distance between `from` and `to` reached by the fewest of the boss's moves where it tells them,
  // then where its next blow is furthest off (capped at `enough` seconds), then the nearest to `prefer`.
  float safestGap(float from, float to, float prefer, float enough) const;
  // Guarding by the rhythm: the boss's next blow at `gap` is near. A blow from a boss gone out of sight
  // comes along the ground and is jumped when a jump is in time (never one from above or below); otherwise
  // the guard goes up, against blows from the boss's side alone when it is held in front (`allRound` false).
  struct Guard {
    bool shield = false, jump = false;
  };
  Guard guardByRhythm(float gap, float raise, bool onGround, bool guardUsable, bool allRound) const;

  FightView view_;

 private:
  mutable Flights flights_;  // evade's, kept for its room
  float jumpHeld_ = 0;
  float jumpHold_ = 0;  // how long the jump under way is held
  bool jumping_ = false;
  int lastPose_ = FightView::Down, previousPose_ = FightView::Down;
  float poseTime_ = 0;
  float guardAtStrike_ = 0;
  float lastBossX_ = 0;
  float bodyX_ = 0;  // where the fighting boss's body stood when last read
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
  // The missiles in flight: where each was last frame (for those a mover of their own carries) and since
  // when it has been seen; and this frame's list being made (both kept, so a steady fight allocates
  // nothing).
  struct TrackedMissile {
    ObjRef missile;
    Vec3 at;
    double since = 0;
  };
  std::vector<TrackedMissile> lastMissiles_, missilesNow_;
  std::vector<float> jumpRise_;  // feet over the ground through a full jump, frame by frame
  float groundY_ = 0;            // where his feet last stood
  // Where the boss's missiles came down, by distance from it in half units, and those already counted.
  std::vector<float> landings_ = std::vector<float>(96, 0.0f);
  std::vector<float> leapings_ = std::vector<float>(96, 0.0f);
  std::vector<ObjRef> counted_;
  float hardestHit_ = 0;  // the most any missile of this fight has carried
  ObjRef learnedOf_;      // the boss the three above were learned from
  // The boss's forecast this frame, and each threat source's (kept, so that reading them allocates nothing).
  Forecast forecast_;
  // Kept between frames so that reading the missiles allocates nothing once warmed up.
  std::vector<Path> paths_;
  std::vector<char> swept_;
};

}  // namespace tt
