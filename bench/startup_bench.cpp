// The whole process, measured from outside: headless start-up, start-up to the first frame drawn in a
// window, a headless autoplay fight, and peak memory. Each is set against what it cannot go below,
// measured in the same run: the game's own libraries (`tentrials --help`) and a bare window opened
// through our SDL host (`tentrials_bench --window-floor`).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "figures.hpp"
#include "process_run.hpp"

namespace tt::bench {
namespace {

std::string ms(double seconds) { return fixed(seconds * 1000.0, 1) + " ms"; }
std::string mb(double kb) { return fixed(kb / 1024.0, 1) + " MB"; }

// A window run: the frame probe ends it at the given frame. Under X when there is a display, else with
// SDL's dummy video driver (which has only the software renderer); sound through the dummy audio driver,
// so the game's real sound device (and its synthesis) is in play.
ChildEnv windowEnv(int frames, bool softwareRenderer, bool vsync, std::string& where) {
  ChildEnv e;
  e.set = {{"LD_PRELOAD", TT_FRAME_PROBE}, {"TT_PROBE_FRAMES", std::to_string(frames)}, {"SDL_AUDIODRIVER", "dummy"}};
  const bool display = std::getenv("DISPLAY") != nullptr;
  if (display)
    e.unset.push_back("SDL_VIDEODRIVER");
  else
    e.set.push_back({"SDL_VIDEODRIVER", "dummy"});
  if (softwareRenderer)
    e.set.push_back({"SDL_RENDER_DRIVER", "software"});
  else
    e.unset.push_back("SDL_RENDER_DRIVER");
  where = std::string(display ? "X" : "dummy video driver") + (softwareRenderer ? ", software renderer" : "");
  if (vsync)
    e.unset.push_back("SDL_RENDER_VSYNC");
  else
    e.set.push_back({"SDL_RENDER_VSYNC", "0"});
  return e;
}

void BM_HeadlessStartOneFrameQuit(benchmark::State& state) {
  TempDir dir;
  const std::string script = dir.path() + "/one_frame.txt";
  std::ofstream(script) << "frames 1\nquit\n";
  std::vector<double> game, floor;
  for (auto _ : state) {
    for (int i = 0; i < 15; ++i) {
      ProcessRun f = runProcess({TT_GAME_EXE, "--help"});
      ProcessRun g = runProcess({TT_GAME_EXE, "--headless", "--script", script});
      if (g.exitCode != 0) {
        state.SkipWithError("the headless game failed");
        return;
      }
      floor.push_back(f.seconds);
      game.push_back(g.seconds);
    }
    state.SetIterationTime(median(game));
  }
  state.counters["game_ms"] = median(game) * 1000;
  state.counters["libraries_ms"] = median(floor) * 1000;
  report({"headless process start, one frame, quit", ms(median(game)),
          ms(median(floor)) + " to load the libraries and exit (--help)", "<= 60 ms", median(game) <= 0.060});
}
BENCHMARK(BM_HeadlessStartOneFrameQuit)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WindowStartToFirstDrawnFrame(benchmark::State& state) {
  TempDir save;
  std::string where;
  ChildEnv env = windowEnv(1, true, true, where);
  std::vector<double> game, floor;
  for (auto _ : state) {
    for (int i = 0; i < 9; ++i) {
      ProcessRun f = runProcess({selfPath(), "--window-floor"}, env);
      ProcessRun g = runProcess({TT_GAME_EXE, "--save-dir", save.path()}, env);
      if (g.exitCode != 0 || f.exitCode != 0) {
        state.SkipWithError("no window could be opened");
        return;
      }
      floor.push_back(f.seconds);
      game.push_back(g.seconds);
    }
    state.SetIterationTime(median(game));
  }
  state.counters["game_ms"] = median(game) * 1000;
  state.counters["bare_window_ms"] = median(floor) * 1000;
  report({"process start to first drawn frame in a window (" + where + ")", ms(median(game)),
          ms(median(floor)) + " for a bare window through our SDL host", "<= 200 ms", median(game) <= 0.200});
}
BENCHMARK(BM_WindowStartToFirstDrawnFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Peak memory of a window shown for two seconds' worth of frames, renderer as the player gets it.
void windowMemory(benchmark::State& state, const char* scene, const std::string& what) {
  TempDir save;
  std::string where;
  ChildEnv env = windowEnv(120, false, false, where);
  std::vector<double> game, floor;
  for (auto _ : state) {
    for (int i = 0; i < 3; ++i) {
      ProcessRun f = runProcess({selfPath(), "--window-floor"}, env, true);
      ProcessRun g = runProcess({TT_GAME_EXE, "--save-dir", save.path(), "--scene", scene}, env, true);
      if (g.exitCode != 0 || f.exitCode != 0) {
        state.SkipWithError("no window could be opened");
        return;
      }
      floor.push_back(static_cast<double>(f.peakKb));
      game.push_back(static_cast<double>(g.peakKb));
    }
    state.SetIterationTime(1);
  }
  state.counters["game_MB"] = median(game) / 1024;
  state.counters["bare_window_MB"] = median(floor) / 1024;
  report({"peak memory, window " + what + " (" + where + ")", mb(median(game)),
          mb(median(floor)) + " for a bare window through our SDL host", "<= 115 MB", median(game) <= 115 * 1024});
}

void BM_WindowStartScreenMemory(benchmark::State& state) { windowMemory(state, "0", "start screen"); }
BENCHMARK(BM_WindowStartScreenMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WindowMainMenuMemory(benchmark::State& state) { windowMemory(state, "1", "main menu"); }
BENCHMARK(BM_WindowMainMenuMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The bot's fight from the start screen to the result panel, whole process: game time over wall time.
void BM_HeadlessAutoplayFight(benchmark::State& state) {
  std::vector<double> speed, peak, wall, gameTime;
  ProcessRun floor;
  for (auto _ : state) {
    for (int i = 0; i < 5; ++i) {
      floor = runProcess({TT_GAME_EXE, "--help"}, {}, true);
      ProcessRun g = runProcess({TT_GAME_EXE, "--autoplay", "--hero", "warrior", "--level", "1", "--mode", "1",
                                 "--difficulty", "normal"});
      ProcessRun gp = runProcess({TT_GAME_EXE, "--autoplay", "--hero", "warrior", "--level", "1", "--mode", "1",
                                  "--difficulty", "normal"}, {}, true);
      std::istringstream line(g.out);
      std::string word;
      double seconds = 0;
      if (g.exitCode != 0 || gp.exitCode != 0 || !(line >> word >> seconds) || seconds <= 0) {
        state.SkipWithError(("the autoplay fight failed: " + g.out).c_str());
        return;
      }
      speed.push_back(seconds / g.seconds);
      peak.push_back(static_cast<double>(gp.peakKb));
      wall.push_back(g.seconds);
      gameTime.push_back(seconds);
    }
    state.SetIterationTime(median(wall));
  }
  state.counters["game_s_per_wall_s"] = median(speed);
  state.counters["peak_MB"] = median(peak) / 1024;
  report({"headless autoplay, whole process, game seconds per wall second", fixed(median(speed), 0) + "x",
          fixed(median(gameTime), 1) + " s of game in " + ms(median(wall)) + "; libraries alone " +
              ms(floor.seconds),
          ">= 1000x", median(speed) >= 1000});
  report({"peak memory, headless fight", mb(median(peak)), mb(static_cast<double>(floor.peakKb)) +
          " for the libraries alone (--help)", "<= 30 MB", median(peak) <= 30 * 1024});
}
BENCHMARK(BM_HeadlessAutoplayFight)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt::bench
