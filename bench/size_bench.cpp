// The size of the game binary as it would ship (stripped): on a phone it is the native library every
// install downloads and every start maps.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "figures.hpp"
#include "process_run.hpp"

namespace tt::bench {
namespace {

void BM_StrippedGameSize(benchmark::State& state) {
  TempDir dir;
  const std::string stripped = dir.path() + "/tentrials";
  double bytes = 0, unstripped = 0;
  for (auto _ : state) {
    ProcessRun r = runProcess({TT_STRIP, "-o", stripped, TT_GAME_EXE});
    std::error_code ec;
    bytes = static_cast<double>(std::filesystem::file_size(stripped, ec));
    unstripped = static_cast<double>(std::filesystem::file_size(TT_GAME_EXE, ec));
    if (r.exitCode != 0 || ec) {
      state.SkipWithError("could not strip a copy of the game");
      return;
    }
    state.SetIterationTime(1);
  }
  const double mb = 1e6;  // the figures the size was always quoted in
  state.counters["stripped_MB"] = bytes / mb;
  state.counters["unstripped_MB"] = unstripped / mb;
  report({"game binary, stripped", fixed(bytes / mb, 2) + " MB", fixed(unstripped / mb, 2) + " MB as built",
          "<= 4 MB", bytes <= 4 * mb});
}
BENCHMARK(BM_StrippedGameSize)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt::bench
