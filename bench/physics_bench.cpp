// The cost of PhysicsWorld::step (transform sync, Box2D step, write-back, contact sets and callbacks)
// against a bare b2World::Step on an equivalent world: 40 boxes piled on a ground, three trigger zones.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "../tests/test_support.hpp"
#include "figures.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body_2d.hpp"

namespace {

using tt::Vec2;

constexpr int kBoxes = 40;
constexpr int kColumns = 8;
// Both worlds step by this same length, so one step simulates 0.02 s and the 100 warm-up steps
// cover two seconds of falling and settling.
constexpr float kDt = 0.02f;
constexpr int kWarmUp = 100;  // let the pile form before measuring

// Fills rows of kColumns from the bottom up; the integer division gives the row. Each row is
// shifted 0.2 sideways, so boxes land off-centre on those below. Box 0 starts at (-6, 1.5); box 39
// is column 7 of row 4, at (5.3, 6.3).
Vec2 boxPlace(int i) {
  return {-6.0f + (i % kColumns) * 1.5f + (i / kColumns) * 0.2f, 1.5f + (i / kColumns) * 1.2f};
}
// Shared by both worlds, as boxPlace is: a change to the layout here reaches both, while the sizes
// and materials set inside each constructor have to be kept in step by hand.
constexpr Vec2 kZones[3] = {{-5, 2}, {0, 4}, {5, 1.5f}};
constexpr Vec2 kZoneSize{3, 2};

// The scene is built and warmed up in the constructor, so a benchmark that makes one before its
// loop times only steps of a formed pile.
struct OurWorld {
  std::unique_ptr<tt::testing::TestEngine> t = tt::testing::makeEngine();
  // Borrowed from the scene that the engine in t holds, so it is good only as long as t lives.
  tt::PhysicsWorld* physics = nullptr;

  OurWorld() {
    tt::Scene& s = t->build();
    // Gets a collider but no RigidBody2D, unlike the boxes; its counterpart in RawWorld is a
    // static body.
    auto& ground = s.create("Ground");
    ground.addComponent<tt::BoxCollider2D>().size = {40, 1};
    for (int i = 0; i < kBoxes; ++i) {
      auto& o = s.create("Box");
      Vec2 p = boxPlace(i);
      o.setPosition({p.x, p.y, 0});
      o.addComponent<tt::RigidBody2D>();
      o.addComponent<tt::BoxCollider2D>();
    }
    for (Vec2 z : kZones) {
      auto& o = s.create("Zone");
      o.setPosition({z.x, z.y, 0});
      auto& c = o.addComponent<tt::BoxCollider2D>();
      c.size = kZoneSize;
      c.isTrigger = true;
    }
    physics = &s.physics();
    for (int i = 0; i < kWarmUp; ++i) physics->step(kDt);
  }
  void step() { physics->step(kDt); }
};

struct RawWorld {
  b2World world{b2Vec2(0, -9.81f)};

  RawWorld() {
    world.SetAllowSleeping(false);  // as PhysicsWorld does
    // A b2BodyDef is static at the origin unless told otherwise, which suits the ground as it is.
    b2BodyDef gd;
    b2PolygonShape gs;
    // SetAsBox takes half extents: 20 by 0.5 here is the 40 by 1 ground of OurWorld, with its top
    // at y = 0.5.
    gs.SetAsBox(20, 0.5f);
    world.CreateBody(&gd)->CreateFixture(&gs, 0);
    for (int i = 0; i < kBoxes; ++i) {
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.fixedRotation = true;
      Vec2 p = boxPlace(i);
      bd.position.Set(p.x, p.y);
      // The shape and definitions can be locals because CreateFixture clones the shape into the
      // world.
      b2PolygonShape s;
      s.SetAsBox(0.5f, 0.5f);
      b2FixtureDef fd;
      fd.shape = &s;
      fd.density = 1;
      fd.friction = 0.4f;
      world.CreateBody(&bd)->CreateFixture(&fd);
    }
    for (Vec2 z : kZones) {
      b2BodyDef zd;
      zd.position.Set(z.x, z.y);
      b2PolygonShape s;
      s.SetAsBox(kZoneSize.x * 0.5f, kZoneSize.y * 0.5f);
      b2FixtureDef fd;
      fd.shape = &s;
      // A sensor reports overlaps but pushes nothing, so boxes fall through the zones as through
      // triggers.
      fd.isSensor = true;
      world.CreateBody(&zd)->CreateFixture(&fd);
    }
    for (int i = 0; i < kWarmUp; ++i) step();
  }
  // Eight velocity and three position iterations; the solver's work grows with both, so changing
  // them shifts the ratio.
  void step() { world.Step(kDt, 8, 3); }
};

void BM_PhysicsWorldStep(benchmark::State& state) {
  OurWorld w;
  for (auto _ : state) w.step();
}
BENCHMARK(BM_PhysicsWorldStep)->Unit(benchmark::kMicrosecond);

void BM_RawBox2dStep(benchmark::State& state) {
  RawWorld w;
  for (auto _ : state) w.step();
}
BENCHMARK(BM_RawBox2dStep)->Unit(benchmark::kMicrosecond);

// Both in one loop, alternating, so that the ratio compares like with like on a noisy machine.
void BM_StepCostRatio(benchmark::State& state) {
  OurWorld ours;
  RawWorld raw;
  using Clock = std::chrono::steady_clock;
  double oursSec = 0, rawSec = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    ours.step();
    // One reading ends our step and starts the raw one, so no time falls between the two.
    auto t1 = Clock::now();
    raw.step();
    auto t2 = Clock::now();
    oursSec += std::chrono::duration<double>(t1 - t0).count();
    rawSec += std::chrono::duration<double>(t2 - t1).count();
  }
  double n = static_cast<double>(state.iterations());
  // Total seconds over iterations, in microseconds. The benchmark's own time column covers both
  // steps and the clock readings, so these counters are what tells the two apart.
  state.counters["ours_us"] = oursSec / n * 1e6;
  state.counters["raw_us"] = rawSec / n * 1e6;
  state.counters["ratio"] = rawSec > 0 ? oursSec / rawSec : 0;
}
BENCHMARK(BM_StepCostRatio)->Unit(benchmark::kMicrosecond);

// Trigger pairs that do not move: zones resting over static posts, N of each, beside the pile. Each step
// costs the same whatever N, but for the stay callbacks the pairs are owed; the figure is what one more
// idle pair adds to a step.
struct IdlePairs {
  std::unique_ptr<tt::testing::TestEngine> t = tt::testing::makeEngine();
  tt::PhysicsWorld* physics = nullptr;
  explicit IdlePairs(int n) {
    tt::Scene& s = t->build();
    for (int i = 0; i < n; ++i) {
      auto& post = s.create("Post");
      // Pairs stand 3 apart along x, each zone half a unit above its post. Neither gets a
      // RigidBody2D, so nothing in this scene falls.
      post.setPosition({100.0f + 3.0f * static_cast<float>(i), 0, 0});
      post.addComponent<tt::BoxCollider2D>();
      auto& zone = s.create("Zone");
      zone.setPosition({100.0f + 3.0f * static_cast<float>(i), 0.5f, 0});
      auto& c = zone.addComponent<tt::BoxCollider2D>();
      c.isTrigger = true;
    }
    physics = &s.physics();
    // Steps taken before timing, so that the first meeting of each zone and post is not counted as
    // idle cost.
    for (int i = 0; i < 10; ++i) physics->step(kDt);
  }
};

void BM_IdleTriggerPairs(benchmark::State& state) {
  IdlePairs few(10), many(static_cast<int>(state.range(0)));
  using Clock = std::chrono::steady_clock;
  double fewSec = 0, manySec = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    few.physics->step(kDt);
    auto t1 = Clock::now();
    many.physics->step(kDt);
    auto t2 = Clock::now();
    fewSec += std::chrono::duration<double>(t1 - t0).count();
    manySec += std::chrono::duration<double>(t2 - t1).count();
  }
  const double n = static_cast<double>(state.iterations());
  // Subtracting the small world's time cancels what a step costs whatever the number of pairs,
  // leaving the extra pairs' share. With 210 pairs against 10, steps of 12 us and 10 us give 2 us
  // over 200 pairs, or 10 ns each, just within the limit below. The 10 must match the size of few,
  // and the argument must be above it or the division is by zero.
  const double perPair = (manySec - fewSec) / n / static_cast<double>(state.range(0) - 10) * 1e9;
  state.counters["ns_per_idle_pair"] = perPair;
  tt::bench::report({"step cost of a trigger pair that did not move", tt::bench::fixed(perPair, 0) + " ns",
                     tt::bench::fixed(fewSec / n * 1e6, 2) + " us a step with 10 idle pairs, " +
                         tt::bench::fixed(manySec / n * 1e6, 2) + " us with " + std::to_string(state.range(0)),
                     "no cost", perPair <= 10});
  state.counters["step_10_us"] = fewSec / n * 1e6;
  state.counters["step_n_us"] = manySec / n * 1e6;
}
BENCHMARK(BM_IdleTriggerPairs)->Arg(210)->Unit(benchmark::kMicrosecond);

}  // namespace
