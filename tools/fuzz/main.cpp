// The harnesses that keep the game from breaking and from losing progress; see the README.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/sdl/sdl_files.hpp"
#include "tools/fuzz/harness.hpp"

namespace {
// Printed both for a missing or unknown mode and after an unknown option. Nothing ties it to the
// option chain in main, so a new option has to be added in both places.
const char* kUsage =
    "Usage: tentrials_fuzz kill|console|data|soak [--long] [--seed N] [--runs N] [--only N] [--verbose]\n"
    "                      [--late-fail] [--ranges] [--aimed N] [--only-session N] [--exe PATH] [--data DIR]\n"
    "  kill     random kills while the game writes progress; integrity and committed keys after each;\n"
    "           then kills at every commit of N scripted sessions of game events (--aimed N, 2 or 10\n"
    "           with --long; --runs 0 leaves out the random ones), each leaving one whole event\n"
    "  console  random and mutated console lines; every field of the scene set with wrong values\n"
    "  data     mutated values and lines of the data files through the real binary's start-up check\n"
    "  soak     a monkey at the controls: buttons, keys, fights, pauses, retries, resets, with invariants\n"
    "  --long   the long form; --runs N overrides the count; --only N reruns one round, batch or case\n"
    "  --ranges (data) only numbers out of their sound range; --late-fail counts values that pass the\n"
    "           start-up check and fail later as faults\n";
}  // namespace

// Fills one Options from the command line and hands it to the harness named by the first argument,
// whose return value becomes the exit status. Usage errors found here end with 2.
int main(int argc, char** argv) {
  using namespace tt::fuzz;
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // Compared only after the options are parsed, so a bad option is reported before a bad mode.
  const std::string what = argv[1];
  Options o;
  // The defaults for exe and dataDir are set before the loop so that --exe and --data can replace
  // them.
  o.exe = TT_GAME_EXE;
  // The game's assets, as the binaries built beside this one read them.
  tt::sdl::useGameAssets("");
  o.dataDir = tt::sdl::assetRoot("");
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    // Captures i by reference, so taking a value also moves the loop past it. With "kill --seed 7
    // --long", i is 2 at --seed, next() makes it 3 and returns "7", and the loop goes on at 4.
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    // A repeated option overwrites the earlier value. Numbers are read in base 10, and text with
    // no leading number gives 0. --ranges also turns on lateFail.
    if (a == "--long") o.longRun = true;
    else if (a == "--seed") o.seed = std::strtoull(next().c_str(), nullptr, 10);
    else if (a == "--runs") o.runs = std::strtol(next().c_str(), nullptr, 10);
    else if (a == "--only") o.only = std::strtol(next().c_str(), nullptr, 10);
    else if (a == "--aimed") o.aimed = std::strtol(next().c_str(), nullptr, 10);
    else if (a == "--only-session") o.onlySession = std::strtol(next().c_str(), nullptr, 10);
    else if (a == "--verbose") o.verbose = true;
    else if (a == "--late-fail") o.lateFail = true;
    else if (a == "--ranges") o.rangesOnly = o.lateFail = true;
    else if (a == "--exe") o.exe = next();
    else if (a == "--data") o.dataDir = next();
    else {
      std::fprintf(stderr, "unknown argument '%s'\n%s", a.c_str(), kUsage);
      return 2;
    }
  }
  if (what == "kill") return killRun(o);
  if (what == "console") return consoleFuzz(o);
  if (what == "data") return dataFuzz(o);
  if (what == "soak") return monkeySoak(o);
  std::fputs(kUsage, stderr);
  return 2;
}
