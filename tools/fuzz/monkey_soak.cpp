// A monkey at the controls of the real game: random buttons, keys, holds, fights, pauses, retries and
// resets through the console, over the real SQLite store. After every step: health within its bounds,
// positions finite, every answer either done or a normal refusal; every few steps the saved file is read
// back by a second connection and must hold what the game holds.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/core/game_object.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/store/sqlite_prefs.hpp"
#include "tools/fuzz/harness.hpp"

namespace tt::fuzz {
namespace {

const std::vector<std::string> kKeys = {"Q", "E", "D", "A", "S", "Space", "Escape", "Enter", "Left", "Right", "Up", "Down"};
// The order is the path through the menus, since each click can open the screen that holds the
// next button. The fight branch in batch cuts the first six characters, "click ", to get the
// object path, so each entry must start with exactly that.
const std::vector<std::string> kToFight = {
    "click Canvas/Menu/Play", "click Canvas/HeroChoice/WarriorCard", "click Canvas/HeroChoice/ToLevels",
    "click Canvas/LevelSelect/Level_1", "click Canvas/Level_1_Type/Level_1_Type_1_Chose",
    "click Canvas/Level_1_Type/Play"};

// The refusals a player's attempt may meet: a button hidden, covered, locked or not held, a bot that
// has no hero to play.
bool normalRefusal(const std::string& a) {
  return isRefusal(a) && (a.find("refused:") != std::string::npos || a.find("no hero is chosen") != std::string::npos ||
                          a.find("cannot play") != std::string::npos);
}

// The counts of one batch. batch prints them as one line of figures, with the notes after it.
struct Tally {
  long steps = 0, fights = 0, pauses = 0, retries = 0, resets = 0, refusals = 0, faults = 0, lost = 0, checks = 0;
  double gameSeconds = 0;
  std::string notes;
  // Each fault is counted, but notes stop growing once they reach 4000 characters. The note that
  // crosses the mark is kept whole.
  void fault(const std::string& what) {
    ++faults;
    if (notes.size() < 4000) notes += what + "\n";
  }
};

void checkInvariants(Engine& e, Tally& t, const std::string& after) {
  for (GameObject* o : allObjects(e)) {
    for (auto& c : o->components()) {
      const std::string& type = c->type().name;
      if (type == "WarriorStats" || type == "WizardStats" || type == "EnemyStats") {
        auto h = fieldText(c.get(), "Health"), m = fieldText(c.get(), "MaxHealth");
        // An object that lacks either field is passed over, not reported.
        if (!h || !m) continue;
        const double health = std::strtod(h->c_str(), nullptr), most = std::strtod(m->c_str(), nullptr);
        // The test is written as a negated "good" condition because comparisons with NaN are
        // false, so a NaN health is caught here. An infinite maximum would let any health pass,
        // hence the isfinite. Health 0 of 100 is fine; 120 of 100 is a fault.
        if (!(health >= 0 && health <= most && std::isfinite(most)))
          t.fault("after '" + after + "': " + o->path() + " " + type + ".Health " + *h + " of " + *m);
      }
      if (type == "RigidBody2D") {
        Vec3 p = o->position();
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
          t.fault("after '" + after + "': " + o->path() + " is at " + formatVec3(p));
      }
    }
  }
}

// Commits first, so that the second connection can see what the game has written so far, then
// compares the two lists entry by entry.
void checkStore(LiveGame& g, const std::string& folder, Tally& t) {
  ++t.checks;
  g.store->commit();
  SqlitePrefs::OpenResult again = SqlitePrefs::open(folder);
  if (!again.message.empty()) t.fault("the saved file reads back with: " + again.message);
  auto mine = g.store->entries(), saved = again.store->entries();
  // The sizes are compared first; the loop then runs only on equal lists, which keeps saved[i] in
  // range. Entries are matched by position, so both stores must list their keys in the same order.
  bool same = mine.size() == saved.size();
  for (size_t i = 0; same && i < mine.size(); ++i)
    same = mine[i].key == saved[i].key && mine[i].isFloat == saved[i].isFloat &&
           (mine[i].isFloat ? std::memcmp(&mine[i].f, &saved[i].f, sizeof(float)) == 0 : mine[i].i == saved[i].i);
  if (!same) {
    ++t.lost;
    t.fault("the saved file does not hold what the game holds (" + std::to_string(saved.size()) + " of " +
            std::to_string(mine.size()) + " keys)");
  }
}

// Plays one soak and returns its figures as text. The random choices are drawn from the seed and
// the batch number, so --only can rerun a single batch with the same seed. The folder is declared
// before the game and therefore destroyed after it, once the game has let go of its store.
std::string batch(const Options& o, long b) {
  Rng r = rngFor(o.seed, static_cast<std::uint64_t>(b));
  TempDir folder("soak");
  auto opened = SqlitePrefs::open(folder.path());
  LiveGame g(std::move(opened.store), static_cast<std::uint64_t>(b) + 1);
  Tally t;
  // Every console line of the soak goes through here, so the invariants are checked after refused
  // lines too.
  auto step = [&](const std::string& line) {
    bool ok = false;
    const std::string answer = g.run(line, ok);
    if (!ok) {
      if (normalRefusal(answer))
        ++t.refusals;
      else
        t.fault("'" + line + "' answered '" + answer + "'");
    }
    if (o.verbose) std::fprintf(stderr, "%ld> %s -> %s\n", b, line.c_str(), answer.c_str());
    checkInvariants(*g.engine, t, line);
  };
  step("frames 2");
  const long steps = o.longRun ? 6000 : 500;
  for (long s = 0; s < steps; ++s) {
    ++t.steps;
    // One roll picks the action, and the gap between two neighbouring limits is its share: 0.47
    // lands between 0.45 and 0.50, the 5% for press or release. When changing one share, mind that
    // the limits after it are cumulative.
    const double roll = std::uniform_real_distribution<double>(0, 1)(r);
    // Listed anew on each step, because the step before may have changed the screen.
    std::vector<std::string> buttons = shownButtons(*g.engine);
    auto button = [&] { return buttons.empty() ? std::string("Canvas") : pickOf(r, buttons); };
    char secs[32];
    std::snprintf(secs, sizeof secs, "%.2f", std::uniform_real_distribution<double>(0, 1.5)(r));
    if (roll < 0.35) {
      const std::string b2 = button();
      // Retries, pauses and resets are counted from the button's name before the click, so they
      // are attempts, including refused ones.
      if (b2.find("Retry") != std::string::npos || b2.find("Again") != std::string::npos) ++t.retries;
      if (b2.find("Pause") != std::string::npos) ++t.pauses;
      if (b2.find("Confirm") != std::string::npos && b2.find("Yes") != std::string::npos) ++t.resets;
      step("click " + b2);
    } else if (roll < 0.45) {
      step("hold " + button() + " " + secs);
    } else if (roll < 0.50) {
      step(std::string(chance(r, 0.5) ? "press " : "release ") + button());
    } else if (roll < 0.65) {
      step("key " + pickOf(r, std::vector<std::string>{"down", "up", "tap"}) + " " + pickOf(r, kKeys));
    } else if (roll < 0.77) {
      step(std::string("wait ") + secs);
    } else if (roll < 0.81) {
      ++t.pauses;
      step("key tap Escape");
    } else if (roll < 0.89) {
      // Into a fight from wherever the menus are: each click that the screen allows.
      bool entered = false;
      for (const std::string& l : kToFight) {
        const std::string path = l.substr(6);
        // Looked up again for each entry, since the click before it may have shown another screen
        // or replaced the scene. Entries that are not on show are skipped, so the walk can start
        // at any menu.
        GameObject* obj = g.engine->hasScene() ? g.engine->scene().find(path) : nullptr;
        if (!obj || !obj->activeInHierarchy()) continue;
        step(l);
        entered = entered || l.ends_with("/Play");
      }
      if (entered) ++t.fights;
      if (chance(r, 0.5)) step("autoplay on");
    } else if (roll < 0.93) {
      step(std::string("autoplay ") + (chance(r, 0.5) ? "on" : "off"));
    } else if (roll < 0.95) {
      ++t.resets;
      step(chance(r, 0.3) ? "scene 0" : "scene 1");
    } else {
      step("wait 3");
    }
    // True at s = 49, 99, 149 and so on: 500 steps give 10 checks here, and the one after the loop
    // makes 11.
    if (s % 50 == 49) checkStore(g, folder.path(), t);
  }
  checkStore(g, folder.path(), t);
  t.gameSeconds = g.engine->time().realTime();  // paused time included: the player sat through it
  char fig[256];
  // The order of these figures is a contract with monkeySoak, which reads the nine whole numbers
  // by index and the seconds apart.
  std::snprintf(fig, sizeof fig, "%ld %ld %ld %ld %ld %ld %ld %ld %ld %.1f\n", t.steps, t.fights, t.pauses, t.retries,
                t.resets, t.refusals, t.faults, t.lost, t.checks, t.gameSeconds);
  return fig + t.notes;
}

}  // namespace

int monkeySoak(const Options& o) {
  const long batches = o.count(6, 36);
  const double limit = sanitized() ? 1800 : 600;
  Clock clock;
  sharedSounds();
  // Must keep one slot for each whole number that batch prints, in the same order.
  std::vector<long> f(9);  // steps, fights, pauses, retries, resets, refusals, faults, data lost, store checks
  long run = 0, crashes = 0, hangs = 0;
  double seconds = 0;
  for (long b = 0; b < batches; ++b) {
    // A negative value means all batches. Skipped batches keep their numbers, so batch 4 draws the
    // same choices alone or in a full run.
    if (o.only >= 0 && b != o.only) continue;
    ++run;
    double s = 0;
    if (runBatch(b, [&] { return batch(o, b); }, limit, f, &s, crashes, hangs)) seconds += s;
  }
  const long steps = f[0], fights = f[1], pauses = f[2], retries = f[3], resets = f[4], refusals = f[5],
             faults = f[6], lost = f[7], checks = f[8];
  char fig[320];
  std::snprintf(fig, sizeof fig,
                "%ld soaks, %ld steps, %.0f s of game time, %ld fights, %ld pauses, %ld retries, %ld resets, %ld "
                "refusals, %ld store checks, %ld faults, %ld crashes, %ld hangs, %ld data lost",
                run, steps, seconds, fights, pauses, retries, resets, refusals, checks, faults, crashes, hangs, lost);
  const long failed = faults + crashes + hangs;
  // One batch can hold many faults, so failed may exceed run; the min keeps the difference from
  // going negative. With 6 soaks and 9 faults it is 0.
  return finish("soak", fig, run - std::min(run, failed), failed, clock.seconds());
}

}  // namespace tt::fuzz
