#pragma once
// Shared pieces of the four harnesses: options, seeded random numbers, child processes with a time
// limit, the real game in this process, and the figures each prints.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "content/game_content.hpp"
#include "platform/ads/local_ads.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/console/console.hpp"
#include "platform/core/engine.hpp"
#include "platform/store/prefs_store.hpp"
#include "shell/game_app.hpp"

namespace tt::fuzz {

struct Options {
  bool longRun = false;
  std::uint64_t seed = 1;
  long runs = -1;       // the harness's own count (short or long) when negative
  long only = -1;       // run just this one case, batch or round
  long aimed = -1;      // kill: sessions swept by aimed kills (the harness's own count when negative)
  long onlySession = -1;  // kill: sweep just this session
  bool lateFail = false;  // data: values that pass the start-up check and fail later count as faults
  bool rangesOnly = false;
  bool verbose = false;
  std::string exe;      // the game binary
  std::string dataDir;  // the shipped data files
  long count(long shortRuns, long longRuns) const { return runs >= 0 ? runs : (longRun ? longRuns : shortRuns); }
};

using Rng = std::mt19937_64;
inline Rng rngFor(std::uint64_t seed, std::uint64_t n) {
  std::seed_seq s{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                  static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(n >> 32), 0x7474u};
  return Rng(s);
}
inline std::size_t pick(Rng& r, std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(r); }
template <class T>
const T& pickOf(Rng& r, const std::vector<T>& v) {
  return v[pick(r, v.size())];
}
inline bool chance(Rng& r, double p) { return std::uniform_real_distribution<double>(0, 1)(r) < p; }

// A fresh folder under the temporary folder, removed with its contents.
class TempDir {
 public:
  explicit TempDir(const std::string& tag);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);

// How a child ended.
struct Ended {
  bool hung = false;       // killed at the time limit
  bool signalled = false;  // died of a signal (a crash, or our kill)
  int signal = 0;
  int code = -1;  // exit code when it exited
  bool cleanExit() const { return !hung && !signalled && code == 0; }
};
constexpr int kSanitizerExit = 86;  // set in the children's sanitizer options: a report, not a plain failure
bool sanitized();                   // this driver was built with the sanitizers
void setChildSanitizerOptions();

// Runs `body` in a forked child with a time limit; the child's text (its figures) comes back in `out`.
Ended forked(const std::function<std::string()>& body, double seconds, std::string& out);

// The game binary with piped standard input and output; standard error goes to `errFile`.
struct GameProcess {
  int pid = -1;
  int in = -1, out = -1;
  static GameProcess start(const std::string& exe, const std::vector<std::string>& args, const std::string& errFile,
                           const std::vector<std::pair<std::string, std::string>>& env = {});
  // Waits for it to end (killing it at the time limit).
  Ended wait(double seconds);
};
// Runs the binary to its end with `input` on standard input.
Ended runGame(const std::string& exe, const std::vector<std::string>& args, const std::string& input,
              double seconds, std::string& out, std::string& err,
              const std::vector<std::pair<std::string, std::string>>& env = {});

// The real game in this process, as main builds it headless, over the given store.
struct LiveGame {
  explicit LiveGame(std::unique_ptr<PrefsStore> store, std::uint64_t seed, int scene = 0);
  ~LiveGame();
  std::string run(const std::string& line, bool& ok);
  std::unique_ptr<PrefsStore> store;
  NullAudioDevice audio{NullAudioDevice::Remember::Nothing};
  LocalAdService ads;
  GameApp app;
  std::unique_ptr<GameContent> content;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Console> console;
};
std::shared_ptr<const SoundBank> sharedSounds();

// The scene paths of the buttons a player could press now, and of every object.
std::vector<std::string> shownButtons(Engine& e);
std::vector<GameObject*> allObjects(Engine& e);

// One batch in a forked child whose first line is its figures (whole numbers, then `extra` when given)
// and whose other lines are its notes; adds the figures, prints the notes, counts a crash or a hang.
bool runBatch(long b, const std::function<std::string()>& body, double limit, std::vector<long>& figures,
              double* extra, long& crashes, long& hangs);

// "error line N: ..." is the console's normal refusal; anything else from a failed command is a fault.
bool isRefusal(const std::string& answer);

struct Clock {
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  double seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
};

// The closing line every harness prints: its figures, then "N passed, N failed".
int finish(const std::string& name, const std::string& figures, long passed, long failed, double seconds);

int killRun(const Options& o);
int consoleFuzz(const Options& o);
int dataFuzz(const Options& o);
int monkeySoak(const Options& o);

}  // namespace tt::fuzz
