// Frame cost of the level-1 fight on the real game scene (headless): the warrior, entered through the
// menus, runs at the golem, swings, blocks and backs off through the fight buttons while the golem chases,
// swings and throws stones. A rendered variant draws every frame off-screen as well, and the heap
// allocations of a steady fight frame are counted, with the game's own autoplay bot at the controls, on
// every level. The frame set against the bare Box2D step is in goals_bench.cpp.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "alloc_count.hpp"
#include "bench_game.hpp"
#include "content/autoplay.hpp"
#include "enemies/enemy_stats.hpp"
#include "figures.hpp"
#include "level_fight.hpp"
#include "enemies/golem_controller.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_stats.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/ui_system.hpp"
#include "progress/fight_boss.hpp"
#include "progress/fight_hero.hpp"
#include "progress/to_level_1.hpp"

namespace tt {
namespace {

using bench::kFrameDt;

// The game scene with the warrior in the level-1 fight, mode 1, the golem's start delay over.
struct Fight : bench::BenchGame {
  std::string error;

  GameObject* warrior = nullptr;
  WarriorController* hero = nullptr;
  WarriorStats* heroStats = nullptr;
  GolemController* golem = nullptr;
  EnemyStats* golemStats = nullptr;
  Button *runForward = nullptr, *runBack = nullptr, *attack = nullptr, *shieldButton = nullptr;

  // The bot's state: what it holds, and a clock for the scripted back-off every few seconds.
  bool shielding = false, running = false, backing = false;
  float clock = 0;
  long refills = 0;

  // A save with the difficulty chosen: no first-run panel over the menu.
  Fight() : BenchGame(7, {{"DLevelChose", false, 1, 0}}) {
    for (const char* path : {"Canvas/Menu/Play", "Canvas/HeroChoice/WarriorCard",
                             "Canvas/HeroChoice/ToLevels", "Canvas/LevelSelect/Level_1",
                             "Canvas/Level_1_Type/Level_1_Type_1_Chose", "Canvas/Level_1_Type/Play"})
      if (!click(path)) return;
    frames(80);  // black screen in, the level entered, black screen out
    Scene& s = engine.scene();
    warrior = s.find("Warrior");
    hero = warrior ? warrior->getComponent<WarriorController>() : nullptr;
    heroStats = warrior ? warrior->getComponent<WarriorStats>() : nullptr;
    auto* flow = s.mainCamera()->getComponent<ToLevel_1>();
    GameObject* boss = flow->Level_Enemy[1].get();
    golem = boss ? boss->getComponent<GolemController>() : nullptr;
    golemStats = boss ? boss->getComponent<EnemyStats>() : nullptr;
    runForward = button("Canvas/Fight/RunForward");
    runBack = button("Canvas/Fight/RunBack");
    attack = button("Canvas/Fight/Attack");
    shieldButton = button("Canvas/Fight/Shield");
    if (!hero || !heroStats || !golem || !golemStats || hero->enemy.get() != boss) {
      error = "the level-1 fight did not start";
      return;
    }
    if (!runForward || !runBack || !attack || !shieldButton) {
      error = "the fight buttons are missing";
      return;
    }
    // Past the golem's start delay, and into the thick of it.
    for (int i = 0; i < 64 * 6; ++i) step();
  }

  // False, with the benchmark skipped, when the fight could not be set up.
  bool ready(benchmark::State& state) const {
    if (!error.empty()) state.SkipWithError(error.c_str());
    return error.empty();
  }

  Button* button(const std::string& path) {
    GameObject* o = engine.scene().find(path);
    return o ? o->getComponent<Button>() : nullptr;
  }
  bool click(const std::string& path) {
    Button* b = button(path);
    std::string why;
    if (!b || !engine.scene().ui().clickButton(*b, why)) {
      error = "cannot press " + path + (why.empty() ? "" : ": " + why);
      return false;
    }
    frame();
    return true;
  }

  void hold(Button* b, bool& held, bool want) {
    if (held == want) return;
    std::string why;
    held = want ? engine.scene().ui().pressButton(*b, why) : !engine.scene().ui().releaseButton(*b, why);
  }

  // The player's hands, between frames: block while the golem swings or throws, run in when far, swing
  // when close, and every four seconds back off for half a second so the fight moves about the arena.
  void play() {
    clock += kFrameDt;
    float d = golem->gameObject().position().x - warrior->position().x;
    bool danger = golem->attackGolem || golem->UseSpell;
    bool back = clock - 4.0f * static_cast<float>(static_cast<int>(clock / 4.0f)) > 3.5f;
    bool far = (d > 3.0f || d < -3.0f) && !back;
    hold(shieldButton, shielding, danger && !back);
    hold(runBack, backing, back);
    hold(runForward, running, far && !danger && d > 0);
    if (!far && !danger && !back) {
      std::string why;
      engine.scene().ui().clickButton(*attack, why);
    }
  }

  // Neither side may win, or the fight would end under the benchmark.
  void keepAlive() {
    if (heroStats->Health < heroStats->MaxHealth * 0.5f) {
      heroStats->Health = heroStats->MaxHealth;
      ++refills;
    }
    if (golemStats->Health < golemStats->MaxHealth * 0.5f) {
      golemStats->Health = golemStats->MaxHealth;
      ++refills;
    }
  }

  // One fight frame with the player's input before it; returns the physics steps it made.
  int step() {
    play();
    int n = frame();
    keepAlive();
    return n;
  }

  int missiles() {
    int n = 0;
    for (auto& o : engine.scene().objects())
      if (o->tag == "Missile" && o->activeInHierarchy()) ++n;
    return n;
  }
  bool stillFighting() const { return !hero->Dead && !golem->dead; }
};

b2World& nativeWorld(Fight& f) { return bench::nativeWorld(f.engine); }

void report(benchmark::State& state, Fight& f) {
  state.counters["bodies"] = nativeWorld(f).GetBodyCount();
  state.counters["fixtures"] = f.engine.scene().physics().fixtureCount();
  state.counters["objects"] = static_cast<double>(f.engine.scene().objects().size());
  if (!f.stillFighting()) state.SkipWithError("the fight ended during the run");
}

void BM_FightFrameHeadless(benchmark::State& state) {
  Fight f;
  if (!f.ready(state)) return;
  for (auto _ : state) f.step();
  report(state, f);
}
BENCHMARK(BM_FightFrameHeadless)->Unit(benchmark::kMicrosecond);

// Heap allocations (ours and the libraries', on every thread) per fight frame once the fight has settled:
// the game's bot plays, as `--autoplay` does. The first minute of game time warms up the pools.
void BM_FightFrameAllocations(benchmark::State& state) {
  Fight f;
  if (!f.ready(state)) return;
  f.hold(f.shieldButton, f.shielding, false);
  f.hold(f.runBack, f.backing, false);
  f.hold(f.runForward, f.running, false);
  if (autoplayCommand(f.engine, "on") != "ok") {
    state.SkipWithError("the bot could not be switched on");
    return;
  }
  auto botFrame = [&] {
    f.frame();
    f.keepAlive();
  };
  for (int i = 0; i < 64 * 60; ++i) botFrame();
  bench::AllocationCounter count;
  long frames = 0;
  for (auto _ : state) {
    botFrame();
    ++frames;
  }
  // Taken once, before the figures below are built: their own strings would be counted too.
  const std::uint64_t made = count.count();
  double perFrame = static_cast<double>(made) / static_cast<double>(std::max(frames, 1L));
  state.counters["allocations_per_frame"] = perFrame;
  report(state, f);
  bench::report({"heap allocations per steady fight frame (bot fight)", bench::fixed(perFrame, 3),
                 std::to_string(made) + " in " + std::to_string(frames) + " frames", "0", made == 0});
}
BENCHMARK(BM_FightFrameAllocations)->Iterations(64 * 240);


void BM_FightFrameRendered(benchmark::State& state) {
  Fight f;
  if (!f.ready(state)) return;
  auto host = bench::offscreenHost(state);
  if (!host) return;
  for (auto _ : state) {
    f.step();
    f.engine.render(host->canvas());
    host->present();
  }
  report(state, f);
}
BENCHMARK(BM_FightFrameRendered)->Unit(benchmark::kMicrosecond);

}  // namespace

// The same count on every built level, for each hero: the bot fights the level's boss from the menus (the
// earlier levels won in the store, the mode chooser left as it opens), both sides refilled so the fight
// goes on. Every boss's attacks, missiles and looks pass through a steady frame here.
void bench::bossFightAllocations(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const bool wizard = state.range(1) != 0;
  bench::LevelFight f(level, wizard, true);
  if (!f.ready(state)) return;
  for (int i = 0; i < 64 * 240; ++i) f.step();  // four minutes: the pools filled
  bench::AllocationCounter count;
  long frames = 0;
  for (auto _ : state) {
    f.step();
    ++frames;
  }
  const std::uint64_t made = count.count();  // before the figures' own strings are made
  const double perFrame = static_cast<double>(made) / static_cast<double>(std::max(frames, 1L));
  state.counters["allocations_per_frame"] = perFrame;
  bench::report({"heap allocations per steady fight frame, level " + std::to_string(level) +
                     (wizard ? ", wizard" : ", warrior"),
                 bench::fixed(perFrame, 3), std::to_string(made) + " in " + std::to_string(frames) + " frames",
                 "0", made == 0});
}
}  // namespace tt
