// Kills while the game writes progress. Random ones: after each, the file passes SQLite's integrity check,
// opens without a message, and holds every commit the game acknowledged, as one whole commit. Aimed ones,
// at every commit of scripted sessions of game events: the file holds the store after one whole event.
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>

#include "platform/core/reflection.hpp"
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

// ---- kills aimed at every commit ---------------------------------------------------------------------

// A session of whole game events, each one console line: the first choices, a first win (and maybe a
// replay, faster or slower), an advert's pay, skill steps and quick-slot moves, in an order and for a hero the seed picks. After each line a
// dump, so the uncut run gives the store after every event.
std::vector<std::string> makeSession(Rng& r) {
  const bool wizard = chance(r, 0.5);
  const std::string hero = wizard ? "Wizard" : "Warrior";
  const std::string entry = "click Canvas/" + hero + "SkillsBackGround/BackGround_" + hero + "_Skill_";
  std::vector<std::string> s = {"frames 2", "store set " + hero + "Gold " + std::to_string(400 + pick(r, 800)),
                                "click Canvas/DefaultQuality", "frames 4",
                                chance(r, 0.5) ? "click Canvas/DiffLevelChose/Normal" : "click Canvas/DiffLevelChose/Hard"};
  auto add = [&s](std::initializer_list<std::string> lines) { s.insert(s.end(), lines); };
  // A win `after` seconds into the fight: the first one pays the level key, the token, the gold and the
  // hero's best; a replay pays the gold, and a best where it beats the first.
  auto win = [&](const char* after) {
    add({"click Canvas/Menu/Play", "click Canvas/HeroChoice/" + hero + "Card", "click Canvas/HeroChoice/ToLevels",
         "click Canvas/LevelSelect/Level_1", "click Canvas/Level_1_Type/Level_1_Type_1_Chose",
         "click Canvas/Level_1_Type/Play", std::string("wait ") + after,
         "set hub:ToLevel_1.Level_1_Enemy EnemyStats.Health 0", "wait 3", "click Canvas/Rewards/ToMenu", "wait 5"});
  };
  auto advert = [&] {
    add({"click Canvas/Menu/Play", "click Canvas/HeroChoice/" + hero + "Card", "click Canvas/HeroChoice/ToLevels",
         "click Canvas/LevelSelect/AdvertCorner/Advert", "ads finish", "frames 3", "click Canvas/LevelSelect/Back",
         "click Canvas/HeroChoice/Back"});
  };
  auto skills = [&] {
    add({"click Canvas/Menu/Play", "click Canvas/HeroChoice/" + hero + "Card", "click Canvas/HeroChoice/Skills"});
    const int n = 2 + static_cast<int>(pick(r, 2));
    const std::string skill = std::to_string(n);
    const int steps = 1 + static_cast<int>(pick(r, 3));
    for (int i = 0; i < steps; ++i) add({entry + skill + "/Upgrade"});
    // Into skill 1's slot (pushing it out), on to another, and skill 1 back into the third.
    auto slot = [&](const std::string& n, int k) {
      const std::string num = std::to_string(k);
      return entry + n + (wizard ? "/Skill_In_" + num + "_Icon" : "/skill_In_Icon_" + num);
    };
    add({slot(skill, 1), slot(skill, 2), slot("1", 3)});
  };
  win("1.5");
  if (chance(r, 0.5)) win(chance(r, 0.5) ? "1" : "2");
  if (chance(r, 0.5)) {
    advert();
    skills();
  } else {
    skills();
    add({"click Canvas/" + hero + "SkillsBackGround/Back", "click Canvas/HeroChoice/Back"});
    advert();
  }
  std::vector<std::string> dumped;
  for (const std::string& l : s) {
    dumped.push_back(l);
    dumped.push_back("store dump");
  }
  dumped.push_back("quit");
  return dumped;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (std::size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) out.push_back(text.substr(at, nl - at));
  return out;
}

// The store as the console's dump prints it.
std::string dumpOf(const PrefsStore& store) {
  std::string out;
  for (auto& e : store.entries())
    out += (out.empty() ? "" : "; ") + e.key + "=" + (e.isFloat ? formatFloat(e.f) + "f" : std::to_string(e.i));
  return out.empty() ? "(empty)" : out;
}

struct SessionRun {
  Ended ended;
  std::vector<std::string> out;  // the answers, one a line
  std::string err;
};

SessionRun runSession(const Options& o, const std::vector<std::string>& script, const TempDir& dir,
                      const std::string& killAt, double limit) {
  std::string all;
  for (auto& l : script) all += l + "\n";
  std::vector<std::pair<std::string, std::string>> env;
  if (!killAt.empty()) env.emplace_back("TT_KILL_AT_COMMIT", killAt);
  SessionRun run;
  std::string out;
  run.ended = runGame(o.exe, {"--headless", "--save-dir", dir.path(), "--seed", "7"}, all, limit, out, run.err, env);
  run.out = lines(out);
  return run;
}

struct AimedFigures {
  long sessions = 0, kills = 0, faults = 0, crashes = 0, hangs = 0, halves = 0, lost = 0, restarts = 0, points = 0;
};

// One session: run it uncut for the store after every event, then once per commit point, killed right
// after commit k and inside it, for every k. The file each kill leaves must be the store after one
// whole event at or after the last one answered: never half an event, never an answered one lost.
void aimedSession(const Options& o, long index, double limit, AimedFigures& f) {
  Rng r = rngFor(o.seed ^ 0x61696d6564ull, static_cast<std::uint64_t>(index));
  const std::vector<std::string> script = makeSession(r);
  ++f.sessions;
  TempDir refDir("aimed");
  SessionRun ref = runSession(o, script, refDir, "", limit);
  if (o.verbose)
    for (std::size_t i = 0; i < ref.out.size(); ++i)
      std::printf("session %ld uncut: %s -> %s\n", index, i < script.size() ? script[i].c_str() : "?", ref.out[i].c_str());
  if (!ref.ended.cleanExit() || ref.out.size() != script.size()) {
    ++f.faults;
    std::printf("session %ld: the uncut run ended %s (code %d) with %zu of %zu answers, the last '%s'\n%s\n", index,
                ref.ended.hung ? "hung" : ref.ended.signalled ? "by a signal" : "badly", ref.ended.code, ref.out.size(),
                script.size(), ref.out.empty() ? "" : ref.out.back().c_str(), ref.err.substr(0, 800).c_str());
    return;
  }
  // The store after each event: every second answer is a dump.
  std::vector<std::string> after{"(empty)"};
  for (std::size_t i = 0; i + 1 < ref.out.size(); i += 2) {
    if (ref.out[i].rfind("ok", 0) != 0 && ref.out[i] != "true" && ref.out[i] != "false") {
      ++f.faults;
      std::printf("session %ld: '%s' answered '%s'\n", index, script[i].c_str(), ref.out[i].c_str());
    }
    after.push_back(ref.out[i + 1]);
  }
  {
    SqlitePrefs::OpenResult end = SqlitePrefs::open(refDir.path(), "progress.db", keys::savedKinds());
    if (dumpOf(*end.store) != after.back()) {
      ++f.faults;
      std::printf("session %ld: the uncut run's file holds %s, its last dump %s\n", index, dumpOf(*end.store).c_str(),
                  after.back().c_str());
    }
  }
  if (o.verbose)
    for (std::size_t e = 0; e < after.size(); ++e) std::printf("session %ld event %zu: %s\n", index, e, after[e].c_str());

  for (long k = 1;; ++k) {
    bool pastTheEnd = false;
    for (const char* where : {"after", "inside"}) {
      TempDir dir("aimed");
      const std::string point = std::string(where) + ":" + std::to_string(k);
      SessionRun run = runSession(o, script, dir, point, limit);
      if (run.ended.cleanExit()) {  // fewer commits than k: the sweep is done
        pastTheEnd = true;
        break;
      }
      ++f.points;
      if (run.ended.hung) {
        ++f.hangs;
        std::printf("session %ld %s: no end within %.0f s\n", index, point.c_str(), limit);
        continue;
      }
      if (!run.ended.signalled || run.ended.signal != SIGKILL) {
        ++f.crashes;
        std::printf("session %ld %s: the game ended by itself with %s %d\n%s\n", index, point.c_str(),
                    run.ended.signalled ? "signal" : "code", run.ended.signalled ? run.ended.signal : run.ended.code,
                    run.err.substr(0, 2000).c_str());
        continue;
      }
      ++f.kills;
      const std::size_t answered = (run.out.size() + 1) / 2;  // events whose own answer came back
      const std::string db = dir.file("progress.db");
      std::string holds = "(empty)";
      if (std::filesystem::exists(db)) {
        const std::string check = integrity(db);
        if (check != "ok") {
          ++f.faults;
          std::printf("session %ld %s: integrity check: %s\n", index, point.c_str(), check.c_str());
          continue;
        }
        SqlitePrefs::OpenResult opened = SqlitePrefs::open(dir.path(), "progress.db", keys::savedKinds());
        if (!opened.message.empty()) {
          ++f.faults;
          std::printf("session %ld %s: reopening says: %s\n", index, point.c_str(), opened.message.c_str());
        }
        holds = dumpOf(*opened.store);
      }
      bool whole = false, earlier = false;
      for (std::size_t e = 0; e < after.size(); ++e)
        if (after[e] == holds) (e >= answered ? whole : earlier) = true;
      if (!whole) {
        ++(earlier ? f.lost : f.halves);
        std::printf("session %ld %s: after %zu answered events the file holds %s: %s\n", index, point.c_str(), answered,
                    earlier ? "an earlier event's store (an answered one lost)" : "no whole event", holds.c_str());
      }
      // Now and then the game itself starts on the killed file and must find nothing to say.
      if (k % 4 == 1 && std::string(where) == "after") {
        ++f.restarts;
        std::string answer, err;
        Ended again = runGame(o.exe, {"--headless", "--save-dir", dir.path()}, "messages\nstore dump\n", limit, answer, err);
        if (!again.cleanExit() || answer != "(none)\n" + holds + "\n") {
          ++f.faults;
          std::printf("session %ld %s: the next start says: %s %s\n", index, point.c_str(), answer.c_str(),
                      err.substr(0, 500).c_str());
        }
      }
      if (o.verbose) std::printf("session %ld %s: %zu answered, holds %s\n", index, point.c_str(), answered, holds.c_str());
    }
    if (pastTheEnd) break;
    if (k > 400) {
      ++f.faults;
      std::printf("session %ld: still committing after 400 commits\n", index);
      break;
    }
  }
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
  // Then kills aimed at every commit of whole sessions.
  AimedFigures a;
  const long sessions = o.aimed >= 0 ? o.aimed : o.only >= 0 ? 0 : o.longRun ? 10 : 2;
  for (long n = 0; n < sessions; ++n)
    if (o.onlySession < 0 || n == o.onlySession) aimedSession(o, n, limit, a);
  char fig[512];
  std::snprintf(fig, sizeof fig,
                "%ld runs, %ld kills, %ld faults, %ld crashes, %ld hangs, %ld data lost "
                "(%ld commits acknowledged, %ld restarts on the killed file); "
                "aimed: %ld sessions, %ld commit points, %ld kills, %ld half events, %ld answered events lost, "
                "%ld faults, %ld crashes, %ld hangs (%ld restarts on the killed file)",
                runs, kills, faults, crashes, hangs, lost, acknowledged, restarts, a.sessions, a.points, a.kills,
                a.halves, a.lost, a.faults, a.crashes, a.hangs, a.restarts);
  const long failed = faults + crashes + hangs + lost;
  const long aimedFailed = a.halves + a.lost + a.faults + a.crashes + a.hangs;
  return finish("kill", fig, runs - std::min(runs, failed) + a.points - std::min(a.points, aimedFailed),
                failed + aimedFailed, clock.seconds());
}

}  // namespace tt::fuzz
