#pragma once
// A fight of any built level for either hero, entered from the menus as a player does (the earlier levels
// won in the store, the mode chooser left as it opens), with both sides refilled so that it never ends,
// and a bare Box2D world of the same bodies to set its frames against.
#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_game.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/ui_system.hpp"
#include "progress/fight_boss.hpp"
#include "progress/fight_hero.hpp"

namespace tt::bench {

std::vector<PrefsStore::Entry> levelsWon(int below);

struct LevelFight : BenchGame {
  std::string error;
  FightHero* hero = nullptr;
  BossTarget* boss = nullptr;
  float heroFull = 0, bossFull = 0;

  LevelFight(int level, bool wizard, bool bot);
  LevelFight(const LevelFight&) = delete;
  LevelFight& operator=(const LevelFight&) = delete;

  // False, with the benchmark skipped, when the fight could not be set up.
  bool ready(benchmark::State& state) const;
  // One fight frame with the player's input before it (none with the bot playing) and the refills after
  // it; returns the physics steps it made.
  int step();
  // The player's input before a frame, and the refills after it: the bench's own work, around the frame.
  void beforeFrame();
  void afterFrame();
  int liveMissiles();

 private:
  bool click(const std::string& path);
  Button* button(const std::string& path);
  void hold(Button* b, bool& held, bool want);
  void hands();
  bool bot_;
  Button *forward_ = nullptr, *back_ = nullptr, *attack_ = nullptr;
  bool running_ = false, backing_ = false;
  float clock_ = 0;
};

// A copy of a Box2D world's bodies and fixtures (type, place, velocity, damping, mass, shapes, filters),
// stepped on its own: what Box2D alone costs for the scene as it stands. Our triggers reach Box2D as
// sensors that pair with nothing (their overlaps are found by our layer); in the copy they pair with the
// layers they meet, so that Box2D tests their overlaps as it would if it kept them itself.
class BareWorld {
 public:
  BareWorld(b2World& source, const PhysicsWorld& layers);
  void step();
  // The copy's first step makes its contacts (the live world has them already): not part of the floor.
  void settle();
  int bodyCount() const { return world_.GetBodyCount(); }

 private:
  void copy(b2Body& src, const PhysicsWorld& layers);
  b2World world_;
};

b2World& nativeWorld(Engine& engine);

// The fight of a level in a window, for the memory benchmark (window_fight.cpp); its exit code.
int windowFight(int level);

// `--profile-fight`: `frames` frames of the goal's fight inside profiledFrames (bench_main.cpp); its exit code.
int profileFight(int level, bool wizard, bool bot, int frames);
// `--profile-missiles`: the same for the fight with fifty missiles in flight, inside profiledRain.
int profileMissiles(int frames);

// Registers the fight-frame and steady-frame allocation goals of every built level (goals_bench.cpp).
void registerFightGoals();
// The heap allocations of a steady fight frame of a level, for one hero (fight_bench.cpp).
void bossFightAllocations(benchmark::State& state);

// Our frames against the bare steps of the same bodies, alternating in one loop so that both see the same
// moments of the fight on the same (noisy) machine. The copy is remade whenever the set of bodies changes
// (a missile thrown or broken) and every half second, so it never drifts far from the fight.
struct FrameRatio {
  double oursSec = 0, rawSec = 0;
  long rawSteps = 0, frames = 0, copies = 0;
  // One frame of the fight; only the frame itself is timed, not the bench's input and refills around it.
  void add(LevelFight& f);
  double ratio() const { return rawSec > 0 ? oursSec / rawSec : 0; }
  std::string compared() const;
  void count(benchmark::State& state) const;

 private:
  std::unique_ptr<BareWorld> bare_;
  int copiedBodies_ = -1;
};

}  // namespace tt::bench
