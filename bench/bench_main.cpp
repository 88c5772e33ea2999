// The one main of tentrials_bench: the benchmarks, then the table of start-up and frame figures.
// `tentrials_bench --window-floor` instead opens a bare window through our SDL host and draws into it until
// the frame probe ends it: the start-up benchmarks compare the game's window with it. `--window-fight N`
// plays the fight of level N in a window instead (window_fight.cpp). `--profile-fight LEVEL HERO BOT FRAMES`
// (HERO warrior or wizard, BOT on or off) plays that many frames of the goal's fight, set against the bare
// step as the goal does, inside `tt::bench::profiledFrames`, for an instruction profile of just those:
//   valgrind --tool=callgrind --toggle-collect='tt::bench::profiledFrames*' tentrials_bench --profile-fight 2 warrior off 2000
// `tt::Engine::frame` is our frame there, `tt::bench::BareWorld::step` the floor's. `--profile-missiles
// FRAMES` does the same for the frame with fifty missiles (`--toggle-collect='*profiledRain*'`).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "figures.hpp"
#include "level_fight.hpp"
#include "platform/core/app_events.hpp"
#include "platform/input/input.hpp"
#include "platform/render/painter.hpp"
#include "platform/sdl/sdl_files.hpp"
#include "platform/sdl/sdl_host.hpp"

namespace {

int windowFloor() {
  std::string error;
  auto host = tt::sdl::SdlHost::createWindow(error);
  if (!host) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 4;
  }
  tt::Input input;
  tt::AppEvents app;
  for (;;) {
    input.beginFrame();
    if (!host->pollEvents(input, app)) return 0;
    tt::Canvas& c = host->canvas();
    c.clear({20, 22, 30, 255});
    tt::Painter p(c);
    p.circle({640, 360}, 200, {200, 120, 60, 255});
    host->present();
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The game's assets, laid out beside this binary as beside the game's.
  tt::sdl::useGameAssets("");
  if (argc > 1 && std::strcmp(argv[1], "--window-floor") == 0) return windowFloor();
  if (argc > 2 && std::strcmp(argv[1], "--window-fight") == 0) return tt::bench::windowFight(std::atoi(argv[2]));
  if (argc > 2 && std::strcmp(argv[1], "--profile-missiles") == 0) return tt::bench::profileMissiles(std::atoi(argv[2]));
  if (argc > 5 && std::strcmp(argv[1], "--profile-fight") == 0)
    return tt::bench::profileFight(std::atoi(argv[2]), std::strcmp(argv[3], "wizard") == 0,
                                   std::strcmp(argv[4], "on") == 0, std::atoi(argv[5]));
  tt::bench::registerFightGoals();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  tt::bench::printFigures();
  return 0;
}
