#pragma once
// What a fight threatens the hero with, said one way by everything that can hurt him (a boss's blows, what
// it winds up, each missile in flight, a burst lying on the ground): when, where along the ground, how high
// and how much. The bots plan from this alone.
#include <array>
#include <span>
#include <vector>

#include "platform/core/game_object.hpp"

namespace tt {

struct Threat {
  static constexpr float kNever = 1e6f;
  enum class Kind {
    Blow,    // one of the boss's own moves lands on a place: `along` x `low..high`, from `from` to `until`
    Attack,  // the boss lets something go at `from`, it does not say where (a caster read by his clock)
    Flight,  // a body in flight from `pos` at `vel`, falling by `gravity`: in the air now, or leaving at
             // `from`
    Hazard,  // something lying in `along` until `until`, hurting or stunning what stands in it
  };
  Kind kind = Kind::Blow;
  float from = 0;  // seconds from now until it can hurt (a Flight: until it leaves); kNever: not planned
  float until = kNever;                // seconds from now until it is over
  float x0 = -kNever, x1 = kNever;     // world x it covers
  float low = -kNever, high = kNever;  // world heights it covers
  float damage = 0;
  // A Blow whose place runs along the ground at this speed (units per second, signed along x) from where
  // `x0..x1` lies at `from`, until `until`: a wave. It reaches only what lies ahead of it.
  float sweep = 0;
  // A wave that gathers pace at this rate (units per second squared) from `pace` at `from` up to its sweep,
  // as a body pushed into a charge does; 0 runs at its sweep from the start.
  float gathers = 0;
  float pace = 0;
  // A Blow's move, the same number each time it is told: how many of the boss's moves reach a place.
  int move = 0;
  // A Flight.
  Vec2 pos, vel;
  float gravity = 0;  // downward acceleration
  float radius = 0.5f;
  float age = 0;       // seconds it has been in flight (a player sees it from its first frame)
  bool rolls = false;  // a solid body that lands and rolls on instead of breaking
  bool aimed = false;  // aimed at the hero as it leaves: `vel` gives only its speed
  bool stuns = false;  // a Hazard that stuns rather than hurts
  // A Blow that comes down on its place from above or up out of it from below, not from the boss's side:
  // a guard held in front does not meet it (one all round does), and a jump does not clear it; stepping out
  // of its place does.
  bool vertical = false;
  ObjRef source;       // the missile; for one wound up, the template its copy is made from

  bool placed() const { return x0 > -kNever || x1 < kNever; }
};

// A boss's forecast: its threats, and how far in front of its centre its melee blow lands and which way it
// faces to strike (what its melee area shows a player).
struct Forecast {
  static constexpr int kMax = 40;
  float meleeReach = -1;  // < 0: it has no melee blow
  float facing = 0;       // +1 toward +x, -1, 0 unknown
  // Where the middle of its body stands along x, for a boss whose body does not stand on its place (one
  // placed by the foot it stamps with); kNever: on its place.
  float bodyX = Threat::kNever;
  std::array<Threat, kMax> threats{};
  int count = 0;

  void clear() {
    count = 0;
    meleeReach = -1;
    facing = 0;
    bodyX = Threat::kNever;
  }
  void add(const Threat& t) {
    if (count < kMax) threats[static_cast<std::size_t>(count++)] = t;
  }
  const Threat* begin() const { return threats.data(); }
  const Threat* end() const { return threats.data() + count; }
};

// Readings of a forecast's blows over a stretch of ground lo..hi (a hero standing there):
// Seconds until the first of them lands there; kNever when none does. A wave reaches it as it runs along.
float firstBlowOn(const Forecast& f, float lo, float hi);
// The same for the blows from above or below alone, and for those from the boss's side alone.
float firstVerticalBlowOn(const Forecast& f, float lo, float hi);
float firstFrontBlowOn(const Forecast& f, float lo, float hi);
// How many of the boss's moves reach there, whenever they come.
int movesOn(const Forecast& f, float lo, float hi);
// The readings for a hero of half width `half` standing at each of a row of places, the i-th at
// x0 - step * i: first and front over his stretch, vertical and moves over it widened by `margin` on both
// sides (he never stops exactly where he means to). The same numbers as one reading per place, in one pass
// over the threats.
struct BlowsAlong {
  std::span<float> first, front, vertical;
  std::span<int> moves;
};
void readBlowsAlong(const Forecast& f, float x0, float step, float half, float margin, const BlowsAlong& out);
// Whether the forecast tells where the boss's blows land at all.
bool tellsBlows(const Forecast& f);

// What carries its object along beside its body (a mover of its own): the velocity it gives, so that a
// missile tells its flight whatever carries it.
class Carrier : public Component {
 public:
  virtual Vec2 carries() const = 0;

 protected:
  Carrier() = default;
  Carrier(const Carrier&) = default;
};

// Something in the arena that tells its threat while it is switched on (a missile, a burst).
class ThreatSource : public Component {
 public:
  // What it threatens now, into `out`; false when it threatens nothing.
  virtual bool forecast(Threat& out) const = 0;

  void onEnable() override;
  void onDisable() override;

 protected:
  ThreatSource() = default;
  ThreatSource(const ThreatSource&) = default;
};

// The threat sources switched on in a scene, kept on the hub as they come and go, so that nobody scans the
// scene for them.
class LiveThreats : public ComponentOf<LiveThreats> {
  TT_COMPONENT(LiveThreats)
  // The scene's list (on its main camera; made there on first use), or null without a main camera.
  static LiveThreats* of(Scene& scene);
  // The same, never made: null until a source has come.
  static LiveThreats* find(const Scene& scene);
  const std::vector<Ref<ThreatSource>>& sources() const { return sources_; }
  void add(ThreatSource& s);
  void remove(ThreatSource& s);

 private:
  std::vector<Ref<ThreatSource>> sources_;
};

}  // namespace tt
