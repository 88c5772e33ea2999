// Random kills while the game writes progress: after each, the file passes SQLite's integrity check,
// opens without a message, and holds every commit the game acknowledged, as one whole commit.
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>

#include "platform/store/sqlite_prefs.hpp"
#include "progress/save_keys.hpp"
#include "tools/fuzz/harness.hpp"

namespace tt::fuzz {
namespace {

constexpr int kKeys = 8;

struct Write {
  std::string key;
  bool isFloat;
  std::int32_t i;
  float f;
};

// The script: the player's first choices (which the game saves itself), then generations of writes
// through the console, each committed before its answer.
struct Script {
  std::vector<std::string> lines;
  std::vector<int> writeOf;  // per line: the index into writes, or -1
  std::vector<Write> writes;
};

Script makeScript(Rng& r) {
  Script s;
  auto line = [&](const std::string& l, int w = -1) {
    s.lines.push_back(l);
    s.writeOf.push_back(w);
  };
  line("frames 2");
  line("click Canvas/DefaultQuality");
  line("frames 4");
  line(chance(r, 0.5) ? "click Canvas/DiffLevelChose/Normal" : "click Canvas/DiffLevelChose/Hard");
  const int generations = 40 + static_cast<int>(pick(r, 40));
  for (int g = 1; g <= generations; ++g) {
    for (int k = 0; k < kKeys; ++k) {
      Write w{"KillKey_" + std::to_string(k), false, g * 100 + k, 0};
      s.writes.push_back(w);
      line("store set " + w.key + " " + std::to_string(w.i), static_cast<int>(s.writes.size()) - 1);
    }
    Write v{"MusicV", true, 0, static_cast<float>(g) / 128.0f};
    s.writes.push_back(v);
    char buf[64];
    std::snprintf(buf, sizeof buf, "store setf MusicV %.9g", static_cast<double>(v.f));
    line(buf, static_cast<int>(s.writes.size()) - 1);
    if (g % 10 == 0) line("frames 3");
  }
  line("quit");
  return s;
}

using State = std::map<std::string, Write>;

bool matches(const State& want, const PrefsStore& store) {
  for (const auto& [key, w] : want) {
    if (!store.hasKey(key)) return false;
    if (w.isFloat ? store.getFloat(key) != w.f : store.getInt(key) != w.i) return false;
  }
  for (int k = 0; k < kKeys; ++k)
    if (!want.count("KillKey_" + std::to_string(k)) && store.hasKey("KillKey_" + std::to_string(k))) return false;
  return true;
}

std::string integrity(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "cannot open";
  }
  std::string result = "no answer";
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  sqlite3_finalize(st);
  sqlite3_close(db);
  return result;
}

}  // namespace

int killRun(const Options& o) {
  const long rounds = o.count(20, 900);
  const double limit = sanitized() ? 240 : 60;
  Clock clock;
  long runs = 0, kills = 0, faults = 0, crashes = 0, hangs = 0, lost = 0, acknowledged = 0, restarts = 0;
  const KeyKinds kinds = keys::savedKinds();
  for (long round = 0; round < rounds; ++round) {
    if (o.only >= 0 && round != o.only) continue;
    Rng r = rngFor(o.seed, static_cast<std::uint64_t>(round));
    Script script = makeScript(r);
    TempDir dir("kill");
    ++runs;
    GameProcess g = GameProcess::start(o.exe, {"--headless", "--save-dir", dir.path(), "--seed", std::to_string(round + 1)},
                                       dir.file("stderr"));
    std::string all;
    for (auto& l : script.lines) all += l + "\n";
    if (write(g.in, all.data(), all.size()) != static_cast<ssize_t>(all.size())) {
      std::printf("round %ld: the script could not be handed over\n", round);
      ++faults;
    }
    // Most kills come after a random number of answers, a few microseconds into the next commit;
    // the rest at a random moment within the start-up (the data check, opening the store), which takes
    // a few tens of milliseconds (a second under the sanitizers).
    const bool byAnswers = chance(r, 0.75);
    const size_t killAfter = pick(r, script.lines.size());
    const auto delay = std::chrono::microseconds(pick(r, byAnswers ? 3000 : (sanitized() ? 1200000 : 120000)));
    const auto started = std::chrono::steady_clock::now();
    std::string out;
    size_t answers = 0;
    bool killed = false, ended = false;
    while (!killed && !ended) {
      pollfd pf{g.out, POLLIN, 0};
      if (poll(&pf, 1, 5) > 0) {
        char buf[4096];
        const ssize_t n = read(g.out, buf, sizeof buf);
        if (n <= 0) {
          ended = true;
        } else {
          out.append(buf, static_cast<size_t>(n));
          answers = static_cast<size_t>(std::count(out.begin(), out.end(), '\n'));
        }
      }
      const auto now = std::chrono::steady_clock::now();
      const bool due = byAnswers ? answers >= killAfter : now - started >= delay;
      if (due && !ended) {
        if (byAnswers) std::this_thread::sleep_for(delay);
        kill(g.pid, SIGKILL);
        killed = true;
      }
      if (now - started > std::chrono::duration<double>(limit)) {
        kill(g.pid, SIGKILL);
        ++hangs;
        std::printf("round %ld: no end within %.0f s\n", round, limit);
        killed = true;
      }
    }
    Ended e = g.wait(limit);
    close(g.in);
    // What the game wrote before it died was acknowledged: those commits had happened.
    char buf[4096];
    ssize_t n;
    while ((n = read(g.out, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    close(g.out);
    answers = static_cast<size_t>(std::count(out.begin(), out.end(), '\n'));
    if (e.signalled && e.signal == SIGKILL && killed) {
      ++kills;
    } else if (!e.cleanExit()) {
      ++crashes;
      std::printf("round %ld: the game ended by itself with %s %d\n%s\n", round, e.signalled ? "signal" : "code",
                  e.signalled ? e.signal : e.code, readFile(dir.file("stderr")).substr(0, 2000).c_str());
      continue;
    }
    if (out.find("error line") != std::string::npos) {
      ++faults;
      std::printf("round %ld: a command was refused:\n%s\n", round, out.substr(0, 800).c_str());
    }

    // The state after each prefix of the writes; the file must hold one of those from the acknowledged
    // ones on.
    size_t acked = 0;  // writes whose answer came back
    for (size_t l = 0; l < answers && l < script.lines.size(); ++l)
      if (script.writeOf[l] >= 0) acked = static_cast<size_t>(script.writeOf[l]) + 1;
    acknowledged += static_cast<long>(acked);
    const std::string db = dir.file("progress.db");
    if (!std::filesystem::exists(db)) {
      if (acked > 0) {
        ++lost;
        std::printf("round %ld: %zu acknowledged commits and no file\n", round, acked);
      }
      continue;
    }
    const std::string check = integrity(db);
    if (check != "ok") {
      ++faults;
      std::printf("round %ld: integrity check: %s\n", round, check.c_str());
      continue;
    }
    SqlitePrefs::OpenResult opened = SqlitePrefs::open(dir.path(), "progress.db", kinds);
    if (!opened.message.empty()) {
      ++faults;
      std::printf("round %ld: reopening says: %s\n", round, opened.message.c_str());
    }
    State state;
    for (size_t w = 0; w < acked; ++w) state[script.writes[w].key] = script.writes[w];
    bool whole = matches(state, *opened.store);
    for (size_t w = acked; !whole && w < script.writes.size(); ++w) {
      state[script.writes[w].key] = script.writes[w];
      whole = matches(state, *opened.store);
    }
    if (!whole) {
      ++lost;
      std::printf("round %ld: the file holds no whole commit at or after the %zu acknowledged ones\n", round, acked);
    }
    opened.store.reset();
    // Every tenth round the game itself starts on the file again and must find nothing to say.
    if (round % 10 == 0) {
      ++restarts;
      std::string answer, err;
      Ended again = runGame(o.exe, {"--headless", "--save-dir", dir.path()}, "messages\nstore get KillKey_0\n", limit,
                            answer, err);
      if (!again.cleanExit() || answer.rfind("(none)\n", 0) != 0) {
        ++faults;
        std::printf("round %ld: the next start says: %s %s\n", round, answer.c_str(), err.substr(0, 500).c_str());
      }
    }
    if (o.verbose) std::printf("round %ld: %zu answers, %zu writes acknowledged\n", round, answers, acked);
  }
  char fig[256];
  std::snprintf(fig, sizeof fig,
                "%ld runs, %ld kills, %ld faults, %ld crashes, %ld hangs, %ld data lost "
                "(%ld commits acknowledged, %ld restarts on the killed file)",
                runs, kills, faults, crashes, hangs, lost, acknowledged, restarts);
  const long failed = faults + crashes + hangs + lost;
  return finish("kill", fig, runs - std::min(runs, failed), failed, clock.seconds());
}

}  // namespace tt::fuzz
