// The frame goals, each set against its floor in the same run: the fight frame of every built level for
// both heroes against the bare Box2D step of the same bodies, with the bot at the controls and without;
// the same with fifty missiles in flight; and a frame of the real scene against that scene with its
// hidden objects (screens, shops, levels not in play) removed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#include "content/bosses/boss_catalog.hpp"
#include "enemies/golem_controller.hpp"
#include "figures.hpp"
#include "level_fight.hpp"
#include "platform/physics/rigid_body_2d.hpp"

namespace tt {
namespace {

using bench::FrameRatio;
using bench::LevelFight;

// Levels whose boss is built, as registered.
std::vector<std::int64_t> builtLevels() {
  std::vector<std::int64_t> out;
  for (const BossDefinition* d : bossDefinitions()) out.push_back(d->level);
  return out;
}

void BM_FightFrameAgainstStep(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const bool wizard = state.range(1) != 0, bot = state.range(2) != 0;
  LevelFight f(level, wizard, bot);
  if (!f.ready(state)) return;
  FrameRatio r;
  for (auto _ : state) r.add(f);
  r.count(state);
  const double goal = bot ? 2.0 : 1.5;
  bench::report({std::string("fight frame, bot ") + (bot ? "on" : "off") + ", level " + std::to_string(level) +
                     (wizard ? ", wizard" : ", warrior"),
                 bench::fixed(r.ratio(), 2) + "x", r.compared() + ": the bare Box2D step of the same bodies",
                 "<= " + bench::fixed(goal, 1) + "x", r.ratio() <= goal});
}

// The level-1 fight with stones thrown high from all over the arena so that fifty are always in flight,
// each a trigger on its own moving body meeting the ground, the walls, the heroes and each other.
constexpr int kMissiles = 50;

struct MissileRain {
  LevelFight fight{1, false, false};
  const GameObject* stone = nullptr;
  std::mt19937 random{7};
  MissileRain() {
    auto* golem = fight.boss ? fight.boss->gameObject().getComponent<GolemController>() : nullptr;
    stone = golem ? golem->SpellStone.get() : nullptr;
  }
  void topUp() {
    std::uniform_real_distribution<float> x(-8.0f, 8.0f), vx(-3.0f, 3.0f), vy(9.0f, 13.0f);
    for (int n = fight.liveMissiles(); n < kMissiles; ++n) {
      Vec3 at = fight.boss->gameObject().position();
      at.x += x(random);
      at.y += 1.5f;
      GameObject& s = fight.engine.scene().instantiate(*stone, at, {0, 0, 0});
      if (auto* rb = s.getComponent<RigidBody2D>()) rb->setVelocity({vx(random), vy(random)});
      s.setActive(true);
    }
  }
};

void BM_MissileFrameAgainstStep(benchmark::State& state) {
  MissileRain rain;
  if (!rain.fight.ready(state)) return;
  if (!rain.stone) {
    state.SkipWithError("the golem has no stone to throw");
    return;
  }
  for (int i = 0; i < 64 * 4; ++i) {  // the rain settled, the pools filled
    rain.topUp();
    rain.fight.step();
  }
  FrameRatio r;
  long missiles = 0;
  for (auto _ : state) {
    rain.topUp();  // the copies' making is game code, but not of the frame measured
    missiles += rain.fight.liveMissiles();
    r.add(rain.fight);
  }
  r.count(state);
  const double avg = static_cast<double>(missiles) / static_cast<double>(std::max(r.frames, 1L));
  state.counters["missiles_avg"] = avg;
  bench::report({"fight frame with " + std::to_string(kMissiles) + " missiles in flight, level 1",
                 bench::fixed(r.ratio(), 2) + "x",
                 r.compared() + ", " + bench::fixed(avg, 1) + " missiles a frame: the bare Box2D step of the same bodies",
                 "<= 2.0x", r.ratio() <= 2.0});
}
BENCHMARK(BM_MissileFrameAgainstStep)->Unit(benchmark::kMicrosecond);

[[gnu::noinline]] void profiledRain(MissileRain& rain, FrameRatio& r, int frames) {
  for (int i = 0; i < frames; ++i) {
    rain.topUp();
    r.add(rain.fight);
  }
}

// Removes every hidden subtree (an object switched off under objects that are on) outside the trees that
// hold `keep`, whatever it holds: the screens not shown, the shops, the levels not in play. Returns how
// many objects went.
std::size_t removeHidden(Engine& engine, const std::vector<const GameObject*>& keep) {
  auto rootOf = [](const GameObject* o) {
    while (o->parent()) o = o->parent();
    return o;
  };
  std::vector<const GameObject*> kept;
  for (const GameObject* k : keep)
    if (k) kept.push_back(rootOf(k));
  Scene& s = engine.scene();
  const std::size_t before = s.objects().size();
  std::vector<GameObject*> gone;
  for (auto& o : s.objects()) {
    if (o->destroyed() || o->activeSelf()) continue;
    bool top = true;
    for (const GameObject* a = o->parent(); a && top; a = a->parent()) top = a->activeSelf();
    if (top && std::find(kept.begin(), kept.end(), rootOf(o.get())) == kept.end()) gone.push_back(o.get());
  }
  for (GameObject* o : gone) s.destroy(o);
  engine.frame(0);  // the destroyed go at the frame's end
  return before - s.objects().size();
}

// Two games alike but for the hidden objects removed from one, stepped in turn; the real one's frames
// over the other's.
template <class Game>
void hiddenObjects(benchmark::State& state, Game& real, Game& bare, const std::string& what,
                   sdl::SdlHost* host, std::size_t removed) {
  using Clock = std::chrono::steady_clock;
  auto timed = [&](Game& g) {
    g.beforeFrame();
    auto t0 = Clock::now();
    g.frame();
    if (host) {
      g.engine.render(host->canvas());
      host->present();
    }
    auto t1 = Clock::now();
    g.afterFrame();
    return std::chrono::duration<double>(t1 - t0).count();
  };
  // Medians: a frame drawn while the machine is busy elsewhere says nothing of either scene.
  std::vector<double> realFrames, bareFrames;
  for (auto _ : state) {
    realFrames.push_back(timed(real));
    bareFrames.push_back(timed(bare));
  }
  auto median = [](std::vector<double>& v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  const double realSec = median(realFrames), bareSec = median(bareFrames);
  const double ratio = bareSec > 0 ? realSec / bareSec : 0;
  state.counters["ratio"] = ratio;
  state.counters["objects"] = static_cast<double>(real.engine.scene().objects().size());
  state.counters["removed"] = static_cast<double>(removed);
  bench::report({"frame with the hidden objects, " + what, bench::fixed(ratio, 2) + "x",
                 bench::fixed(realSec * 1e6, 2) + " us with " +
                     std::to_string(real.engine.scene().objects().size()) + " objects, " +
                     bench::fixed(bareSec * 1e6, 2) + " us with the " + std::to_string(removed) +
                     " hidden ones removed (medians)",
                 "<= 1.05x", ratio <= 1.05});
}

struct MenuGame : bench::BenchGame {
  MenuGame() : BenchGame(1) {}
  void beforeFrame() {}
  void afterFrame() {}
};

void BM_HiddenObjectsMenu(benchmark::State& state) {
  const bool drawn = state.range(0) != 0;
  MenuGame real, bare;
  const std::size_t removed = removeHidden(bare.engine, {});
  std::unique_ptr<sdl::SdlHost> host;
  if (drawn && !(host = bench::offscreenHost(state))) return;
  if (host) {
    // Hidden objects are never drawn: both must show the same picture, or the comparison is void.
    std::vector<unsigned char> a, b;
    int w = 0, h = 0;
    real.engine.render(host->canvas());
    host->readPixels(a, w, h);
    host->present();
    bare.engine.render(host->canvas());
    host->readPixels(b, w, h);
    host->present();
    if (a != b) {
      state.SkipWithError("the menu without its hidden objects draws another picture");
      return;
    }
  }
  hiddenObjects(state, real, bare, drawn ? "main menu, drawn" : "main menu, headless", host.get(), removed);
}
BENCHMARK(BM_HiddenObjectsMenu)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_HiddenObjectsFight(benchmark::State& state) {
  LevelFight real(1, false, false), bare(1, false, false);
  if (!real.ready(state) || !bare.ready(state)) return;
  // The fight in play keeps its own trees: the boss's templates are switched off but thrown from.
  const std::size_t removed =
      removeHidden(bare.engine, {&bare.hero->gameObject(), &bare.boss->gameObject()});
  hiddenObjects(state, real, bare, "level-1 fight, headless", nullptr, removed);
}
BENCHMARK(BM_HiddenObjectsFight)->Unit(benchmark::kMicrosecond);

}  // namespace

int bench::profileMissiles(int frames) {
  MissileRain rain;
  if (!rain.fight.error.empty() || !rain.stone) return 1;
  for (int i = 0; i < 64 * 4; ++i) {
    rain.topUp();
    rain.fight.step();
  }
  FrameRatio r;
  profiledRain(rain, r, frames);
  std::printf("%s\n", r.compared().c_str());
  return 0;
}

// The bosses register themselves while the program starts, so the levels are known only in main.
void bench::registerFightGoals() {
  benchmark::RegisterBenchmark("BM_FightFrameAgainstStep", BM_FightFrameAgainstStep)
      ->ArgsProduct({builtLevels(), {0, 1}, {0, 1}})
      ->ArgNames({"level", "wizard", "bot"})
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_BossFightAllocations", bossFightAllocations)
      ->ArgsProduct({builtLevels(), {0, 1}})
      ->Iterations(64 * 120);
}

}  // namespace tt
