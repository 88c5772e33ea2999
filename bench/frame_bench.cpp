// Frame cost of the game scene's menu (headless, nothing drawn), the same with the real renderer
// off-screen, and the time from process start to the first drawn frame.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "content/game_content.hpp"
#include "platform/ads/local_ads.hpp"
#include "platform/core/engine.hpp"
#include "platform/sdl/sdl_host.hpp"
#include "platform/store/memory_prefs.hpp"
#include "shell/game_app.hpp"

extern char** environ;

namespace tt {
namespace {

struct Game {
  MemoryPrefs store;
  NullAudioDevice audio;
  LocalAdService ads;
  GameApp app;
  GameContent content;
  Engine engine{store, audio, ads, app, 1};
  Game() {
    app.engine = &engine;
    app.languageOverride = "en";
    content.registerScenes(engine);
    engine.loadScene(1);
    for (int i = 0; i < 10; ++i) engine.frame(1.0f / 64.0f);
  }
};

void BM_MenuFrameHeadless(benchmark::State& state) {
  Game g;
  for (auto _ : state) {
    g.engine.input().beginFrame();
    g.engine.frame(1.0f / 64.0f);
  }
  state.counters["objects"] = static_cast<double>(g.engine.scene().objects().size());
}
BENCHMARK(BM_MenuFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_MenuFrameRendered(benchmark::State& state) {
  Game g;
  std::string err;
  auto host = sdl::SdlHost::createOffscreen(1280, 720, err);
  if (!host) {
    state.SkipWithError(err.c_str());
    return;
  }
  for (auto _ : state) {
    g.engine.input().beginFrame();
    g.engine.frame(1.0f / 64.0f);
    g.engine.render(host->canvas());
    host->present();
  }
}
BENCHMARK(BM_MenuFrameRendered)->Unit(benchmark::kMicrosecond);

void BM_ProcessStartToFirstDrawnFrame(benchmark::State& state) {
  const std::string script = "/tmp/tentrials_bench_first_frame.txt";
  {
    std::ofstream f(script);
    f << "screenshot /tmp/tentrials_bench_first_frame.png\nquit\n";
  }
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid;
    const char* argv[] = {TT_GAME_EXE, "--headless", "--script", script.c_str(), nullptr};
    if (posix_spawn(&pid, TT_GAME_EXE, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
      state.SkipWithError("cannot start the game");
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
}
BENCHMARK(BM_ProcessStartToFirstDrawnFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace tt
