// Frame cost of the game scene's menu (headless, nothing drawn), the same with the real renderer
// off-screen, and the time from process start to the first drawn frame.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <string>

#include "bench_game.hpp"

extern char** environ;

namespace tt {
namespace {

using bench::BenchGame;

void BM_MenuFrameHeadless(benchmark::State& state) {
  BenchGame g(1);
  for (auto _ : state) g.frame();
  state.counters["objects"] = static_cast<double>(g.engine.scene().objects().size());
}
BENCHMARK(BM_MenuFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_MenuFrameRendered(benchmark::State& state) {
  BenchGame g(1);
  auto host = bench::offscreenHost(state);
  if (!host) return;
  for (auto _ : state) {
    g.frame();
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
