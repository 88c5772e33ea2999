// Frame cost of the game scene's menu (headless, nothing drawn) and the same with the real renderer
// off-screen. The time from process start to a drawn frame is in startup_bench.cpp.
#include <benchmark/benchmark.h>

#include "bench_game.hpp"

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

}  // namespace
}  // namespace tt
