// The whole process, measured from outside: headless start-up, start-up to the first frame drawn in a
// window, a headless autoplay fight, and peak memory. Each is set against what it cannot go below,
// measured in the same run: the game's own libraries (`tentrials --help`) and a bare window opened
// through our SDL host (`tentrials_bench --window-floor`).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <optional>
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

// The game and what it is set against, run in turn `n` times each (so both see the same machine), read
// by `figure`; the medians, or nothing (the benchmark skipped) when a run failed.
struct Pair {
  double game = 0, against = 0;
};
std::optional<Pair> alternate(benchmark::State& state, int n, const std::vector<std::string>& game,
                              const std::vector<std::string>& against, const ChildEnv& env, bool peak,
                              double (*figure)(const ProcessRun&)) {
  std::vector<double> g, a;
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      ProcessRun ra = runProcess(against, env, peak);
      ProcessRun rg = runProcess(game, env, peak);
      if (rg.exitCode != 0 || ra.exitCode != 0) {
        state.SkipWithError(("could not run " + game.front()).c_str());
        return std::nullopt;
      }
      a.push_back(figure(ra));
      g.push_back(figure(rg));
    }
    state.SetIterationTime(peak ? 1 : median(g));
  }
  return Pair{median(g), median(a)};
}
double seconds(const ProcessRun& r) { return r.seconds; }
double peakKb(const ProcessRun& r) { return static_cast<double>(r.peakKb); }

void BM_HeadlessStartOneFrameQuit(benchmark::State& state) {
  TempDir dir;
  const std::string script = dir.path() + "/one_frame.txt";
  std::ofstream(script) << "frames 1\nquit\n";
  auto r = alternate(state, 15, {TT_GAME_EXE, "--headless", "--script", script}, {TT_GAME_EXE, "--help"}, {},
                     false, seconds);
  if (!r) return;
  state.counters["game_ms"] = r->game * 1000;
  state.counters["libraries_ms"] = r->against * 1000;
  report({"headless process start, one frame, quit", ms(r->game),
          ms(r->against) + " to load the libraries and exit (--help)", "<= 60 ms", r->game <= 0.060});
}
BENCHMARK(BM_HeadlessStartOneFrameQuit)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// With the renderer a player gets (accelerated where there is one) and with SDL's software renderer,
// whose every pixel of the menu's full-screen backdrop is filled on the processor.
void BM_WindowStartToFirstDrawnFrame(benchmark::State& state) {
  const bool software = state.range(0) != 0;
  TempDir save;
  std::string where;
  ChildEnv env = windowEnv(1, software, true, where);
  auto r = alternate(state, 9, {TT_GAME_EXE, "--save-dir", save.path()}, {selfPath(), "--window-floor"}, env,
                     false, seconds);
  if (!r) return;
  state.counters["game_ms"] = r->game * 1000;
  state.counters["bare_window_ms"] = r->against * 1000;
  report({"process start to first drawn frame in a window (" + where + ")", ms(r->game),
          ms(r->against) + " for a bare window through our SDL host", "<= bare window + 10 ms",
          r->game <= r->against + 0.010});
}
BENCHMARK(BM_WindowStartToFirstDrawnFrame)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Peak memory of a window shown for two seconds' worth of frames, renderer as the player gets it.
void windowMemory(benchmark::State& state, const char* scene, const std::string& what) {
  TempDir save;
  std::string where;
  ChildEnv env = windowEnv(120, false, false, where);
  auto r = alternate(state, 3, {TT_GAME_EXE, "--save-dir", save.path(), "--scene", scene},
                     {selfPath(), "--window-floor"}, env, true, peakKb);
  if (!r) return;
  state.counters["game_MB"] = r->game / 1024;
  state.counters["bare_window_MB"] = r->against / 1024;
  report({"peak memory, window " + what + " (" + where + ")", mb(r->game),
          mb(r->against) + " for a bare window through our SDL host", "<= bare window + 25 MB",
          r->game <= r->against + 25 * 1024});
}

void BM_WindowStartScreenMemory(benchmark::State& state) { windowMemory(state, "0", "start screen"); }
BENCHMARK(BM_WindowStartScreenMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WindowMainMenuMemory(benchmark::State& state) { windowMemory(state, "1", "main menu"); }
BENCHMARK(BM_WindowMainMenuMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The level-5 fight in a window, the bot playing, against the same bare window: both are this binary.
void BM_WindowFightMemory(benchmark::State& state) {
  std::string where;
  ChildEnv env = windowEnv(20 + 90 + 300, false, false, where);
  auto r = alternate(state, 3, {selfPath(), "--window-fight", "5"}, {selfPath(), "--window-floor"}, env, true,
                     peakKb);
  if (!r) return;
  state.counters["game_MB"] = r->game / 1024;
  state.counters["bare_window_MB"] = r->against / 1024;
  report({"peak memory, window, level-5 fight (" + where + ")", mb(r->game),
          mb(r->against) + " for a bare window through our SDL host", "<= bare window + 25 MB",
          r->game <= r->against + 25 * 1024});
}
BENCHMARK(BM_WindowFightMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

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
          " for the libraries alone (--help)", "<= --help + 5 MB",
          median(peak) <= static_cast<double>(floor.peakKb) + 5 * 1024});
}
BENCHMARK(BM_HeadlessAutoplayFight)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tt::bench
