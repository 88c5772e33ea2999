// Random and mutated console lines against the real game, and every reflected field of the scene set
// with wrong values. A line may be answered or refused ("error line N: ..."); anything else, an
// exception, a crash, a sanitizer report or a hang is a fault.
#include <cstdio>
#include <sstream>

#include "platform/core/game_object.hpp"
#include "platform/store/memory_prefs.hpp"
#include "tools/fuzz/harness.hpp"

namespace tt::fuzz {
namespace {

// Lines a tester writes, to start mutations from.
const std::vector<std::string> kCorpus = {
    "wait 1.5", "frames 10", "click Canvas/DefaultQuality", "click Canvas/Menu/Play",
    "click Canvas/HeroChoice/WarriorCard", "click Canvas/HeroChoice/ToLevels", "click Canvas/LevelSelect/Level_1",
    "click Canvas/Level_1_Type/Level_1_Type_1_Chose", "click Canvas/Level_1_Type/Play", "press Canvas/Fight/Shield",
    "release Canvas/Fight/Shield", "hold Canvas/Fight/RunForward 0.5", "hold Canvas/Advert 0.5",
    "key down Space", "key up Space", "key tap Escape", "key tap Q", "call Canvas/Loader loadingGame.LowQuality",
    "call hub GameObject.SetActive true", "get hub ChoesnHero.Hero", "set Golem EnemyStats.Speed 0",
    "set Warrior BoxCollider2D.friction 0.5", "set Warrior RigidBody2D.mass 2", "expect hub ChoesnHero.Hero Warrior",
    "get hub:ToLevel_1.Level_1_Enemy EnemyStats.Health", "store dump", "store get Titles", "store set Titles 1",
    "store setf MusicV 0.5", "store has rewards", "scene 0", "scene 1", "timescale", "messages", "ads skip",
    "ads finish", "ads ready off", "ads supported on", "autoplay on", "autoplay off", "autoplay state", "echo hi",
    "get Warrior GameObject.position", "click Canvas/Fight/Pause", "click Canvas/PauseCollider/Retry",
    "click Canvas/Menu/SettingsButton", "click Canvas/Settings/Panel/DeleteKeys", "click Canvas/ConfirmDeleteKeys/Yes",
};

// Holds values on both sides of the limits that bounded() knows: 3600 and 3600.01 for seconds,
// 230400 and 230401 for frames.
const std::vector<std::string> kWords = {
    "", "0", "-1", "1", "1e18", "1e17", "nan", "inf", "-inf", "1e30", "-1e30", "3.4e38", "99999999999", "2", "-0",
    "0.5", "3600", "3600.01", "230400", "230401", "1e-45", "true", "false", "none", "hub", "hub:", "hub:X.Y", "::",
    "Canvas", "Canvas/", "/", "Warrior", "Golem", "A.B", ".", "x", "#", "# comment", "\t", "Q", "Space",
    "GameObject.SetActive", "GameObject.position", "EnemyStats.Health", "RigidBody2D.mass", "Button.interactable",
};

// Wrong values for any field; ranged fields also get the values just past their ends.
const std::vector<std::string> kWrong = {
    "", "nan", "inf", "-inf", "-1", "0", "1e30", "-1e30", "3.4e38", "-3.4e38", "99999999999", "abc", "none",
    "1 2", "1, 2, 3", "1e-45", "Canvas", "hub", "255 255 255 256", "-5 -5", "1e30 1e30", "nan nan",
};

// Makes one random change to the words of a line. Splitting and rejoining reduces runs of blanks
// to single spaces, though an empty word put in the middle leaves two. The result may be an empty
// line, which is also worth sending.
std::string mutate(Rng& r, const std::string& line) {
  std::vector<std::string> w;
  std::istringstream in(line);
  for (std::string t; in >> t;) w.push_back(t);
  switch (pick(r, 6)) {
    case 0:  // a word replaced
      if (!w.empty()) w[pick(r, w.size())] = pickOf(r, kWords);
      break;
    case 1:  // a word dropped
      if (!w.empty()) w.erase(w.begin() + static_cast<long>(pick(r, w.size())));
      break;
    case 2:  // a word added
      // The extra position allows a word at the very end, and makes the insert valid when the line
      // has no words.
      w.insert(w.begin() + static_cast<long>(pick(r, w.size() + 1)), pickOf(r, kWords));
      break;
    case 3:  // two words swapped
      // Both picks may land on the same word, and then the line stays as it was.
      if (w.size() > 1) std::swap(w[pick(r, w.size())], w[pick(r, w.size())]);
      break;
    case 4: {  // bytes inside a word
      if (w.empty()) break;
      std::string& t = w[pick(r, w.size())];
      const char bytes[] = {'.', ':', '/', '#', '\'', '"', '\\', '\x7f', '\x01', '\xd0', '\xff', '0', 'e', '-'};
      // The array is a list of characters with no terminator, so its size is exactly the number of
      // choices.
      t.insert(pick(r, t.size() + 1), 1, bytes[pick(r, sizeof bytes)]);
      break;
    }
    default:  // cut short
      // The new length is between 0 and one less than the old, so at least one word goes and
      // perhaps the whole line.
      if (!w.empty()) w.resize(pick(r, w.size()));
  }
  std::string out;
  for (auto& t : w) out += (out.empty() ? "" : " ") + t;
  return out;
}

// A valid wait, hold or frames count that would run for minutes is cut to a few seconds: the bounds are
// tested by the values past them, which must be refused at once.
std::string bounded(const std::string& line) {
  std::istringstream in(line);
  std::string cmd, a, b;
  in >> cmd >> a >> b;
  // Only a complete number above the limit and up to 3600 is replaced: "100" becomes 5 seconds,
  // while "3600.01" stays and must be refused. The negated comparison lets "nan" through
  // unchanged, since it compares false with everything.
  auto clip = [](const std::string& v, double most) -> std::string {
    char* end = nullptr;
    const double d = std::strtod(v.c_str(), &end);
    if (v.empty() || *end || !(d > most) || d > 3600) return v;
    return std::to_string(most);
  };
  if (cmd == "wait") return "wait " + clip(a, 5);
  if (cmd == "hold") return "hold " + a + " " + clip(b, 5);
  if (cmd == "frames") {
    char* end = nullptr;
    // The same rule in whole frames: 321 becomes 320, 230400 becomes 320, and 230401 is passed on
    // as it is.
    const long n = std::strtol(a.c_str(), &end, 10);
    if (!a.empty() && !*end && n > 320 && n <= 230400) return "frames 320";
  }
  return line;
}

// Each line run through runLine ends as exactly one of ok, refused or fault. Field sets count as
// lines too, and a refused set that still changed its field is counted both as refused and as a
// fault.
struct Tally {
  long lines = 0, ok = 0, refused = 0, faults = 0, sets = 0;
  std::string notes;
  void fault(const std::string& what) {
    ++faults;
    // The size is tested before adding, so the notes can pass 4000 by one entry. Later faults are
    // still counted, only not described.
    if (notes.size() < 4000) notes += what + "\n";
  }
};

void runLine(LiveGame& g, const std::string& raw, Tally& t) {
  const std::string line = bounded(raw);
  // The word is looked for anywhere in the line, and a skipped line is not counted.
  if (line.find("quit") != std::string::npos) return;  // would end the batch's console
  bool ok = false;
  const std::string answer = g.run(line, ok);
  ++t.lines;
  if (ok)
    ++t.ok;
  else if (isRefusal(answer))
    ++t.refused;
  else
    t.fault("'" + line + "' answered '" + answer + "'");
}

// Every field of every component on every object, in scene order.
struct FieldRef {
  // Objects are kept by path and not by pointer, because console lines run between collecting and
  // using the list may destroy them. The info pointer refers to the type's field table, not to the
  // object.
  std::string object, component, field;
  const FieldInfo* info;
};
// Fields without a setter are left out, since there is no value to write to them.
std::vector<FieldRef> everyField(Engine& e) {
  std::vector<FieldRef> out;
  for (GameObject* o : allObjects(e))
    for (auto& c : o->components())
      for (auto& f : c->type().fields)
        if (f.set) out.push_back({o->path(), c->type().name, f.name, &f});
  return out;
}

void setWrong(LiveGame& g, const FieldRef& f, Rng& r, Tally& t) {
  std::vector<std::string> values = kWrong;
  if (f.info->range) {
    // For a range of 0 to 10 these are -1 and 16. The added 1 keeps the upper value outside when
    // the maximum is 0.
    values.push_back(formatFloat(f.info->range->min - 1));
    values.push_back(formatFloat(f.info->range->max * 1.5f + 1));
  }
  const std::string target = f.object + " " + f.component + "." + f.field;
  for (const std::string& v : values) {
    bool ok = false;
    // Read before each set, as an accepted wrong value is not put back and the next one starts
    // from it.
    const std::string before = g.run("get " + target, ok);
    const std::string answer = g.run("set " + target + " " + v, ok);
    ++t.sets;
    ++t.lines;
    if (ok) {
      ++t.ok;
    } else if (isRefusal(answer)) {
      ++t.refused;
      bool still = false;
      const std::string after = g.run("get " + target, still);
      // A refusal must leave the field untouched. The comparison counts only if the second read
      // worked.
      if (still && after != before) t.fault("refused '" + target + " " + v + "' changed it from " + before + " to " + after);
    } else {
      t.fault("'set " + target + " " + v + "' answered '" + answer + "'");
    }
    // About three times in ten the game runs a frame with the value just tried, so trouble that
    // shows only in an update can surface before the next value replaces it.
    if (chance(r, 0.3)) runLine(g, "frames 1", t);
  }
}

// Plays one batch in a fresh game with its own empty store. The random choices come from the seed
// and the batch number alone, so a batch can be repeated without running those before it.
std::string batch(const Options& o, long b, long batches) {
  Rng r = rngFor(o.seed, static_cast<std::uint64_t>(b));
  LiveGame g(std::make_unique<MemoryPrefs>(), static_cast<std::uint64_t>(b) + 1);
  Tally t;
  // Where the batch plays: the start screen, the menus, or a fight.
  const std::vector<std::string> toMenu = {"frames 2", "click Canvas/DefaultQuality", "frames 4",
                                           "click Canvas/DiffLevelChose/Normal"};
  const std::vector<std::string> toFight = {"click Canvas/Menu/Play", "click Canvas/HeroChoice/WarriorCard",
                                            "click Canvas/HeroChoice/ToLevels", "click Canvas/LevelSelect/Level_1",
                                            "click Canvas/Level_1_Type/Level_1_Type_1_Chose",
                                            "click Canvas/Level_1_Type/Play", "wait 1.5"};
  // 0 stays on the start screen, 1 walks to the menus, and 2 walks on from there into a fight.
  const size_t where = pick(r, 3);
  if (where >= 1)
    for (auto& l : toMenu) runLine(g, l, t);
  if (where >= 2)
    for (auto& l : toFight) runLine(g, l, t);

  // This batch's share of every field of the scene, each set with every wrong value.
  std::vector<FieldRef> fields = everyField(*g.engine);
  // The upper end of one share is the lower end of the next, so rounding leaves no gap. With 1000
  // fields and 20 shares, batch 3 takes fields 150 to 199, and batch 23 takes the same share
  // again.
  const size_t from = fields.size() * static_cast<size_t>(b % batches) / static_cast<size_t>(batches);
  const size_t to = fields.size() * static_cast<size_t>(b % batches + 1) / static_cast<size_t>(batches);
  for (size_t i = from; i < to && i < fields.size(); ++i) setWrong(g, fields[i], r, t);

  const long lines = o.longRun ? 600 : 150;
  for (long i = 0; i < lines; ++i) {
    std::string line;
    // Roughly 60% of the lines are mutated from the corpus, 20% work a button now on screen, and
    // 20% are one to four random words.
    if (chance(r, 0.6)) {
      line = mutate(r, pickOf(r, kCorpus));
      if (chance(r, 0.3)) line = mutate(r, line);
    } else if (chance(r, 0.5)) {
      // Asked for again each time, since the line before may have changed the screen.
      std::vector<std::string> buttons = shownButtons(*g.engine);
      line = buttons.empty() ? "frames 1" : pickOf(r, std::vector<std::string>{"click", "press", "release", "hold"}) +
                                                " " + pickOf(r, buttons) + (chance(r, 0.3) ? " 0.25" : "");
    } else {
      std::string l;
      for (size_t n = 1 + pick(r, 4); n > 0; --n) l += (l.empty() ? "" : " ") + pickOf(r, kWords);
      line = l;
    }
    // Printed before the line runs, so after a crash or hang the last line shown is the one that
    // caused it. It is shown as made, before bounded() shortens it.
    if (o.verbose) std::fprintf(stderr, "%ld> %s\n", b, line.c_str());
    runLine(g, line, t);
  }
  char fig[160];
  // The order of these five figures must match the order in which consoleFuzz reads them back.
  std::snprintf(fig, sizeof fig, "%ld %ld %ld %ld %ld\n", t.lines, t.ok, t.refused, t.faults, t.sets);
  return fig + t.notes;
}

}  // namespace

int consoleFuzz(const Options& o) {
  const long batches = o.count(20, 840);
  const double limit = sanitized() ? 600 : 120;
  Clock clock;
  sharedSounds();  // synthesized once, before the batches fork
  std::vector<long> f(5);  // lines, answered, refused, faults, field sets
  long crashes = 0, hangs = 0, run = 0;
  for (long b = 0; b < batches; ++b) {
    // Running a single batch leaves the total alone, because the total also decides which fields
    // the batch gets. A repeat needs the same count setting.
    if (o.only >= 0 && b != o.only) continue;
    ++run;
    // At most 20 shares are used, so a run of 20 or more batches takes each share at least once.
    runBatch(b, [&] { return batch(o, b, std::min<long>(batches, 20)); }, limit, f, nullptr, crashes, hangs);
  }
  const long lines = f[0], ok = f[1], refused = f[2], faults = f[3], sets = f[4];
  char fig[256];
  std::snprintf(fig, sizeof fig,
                "%ld batches, %ld lines (%ld answered, %ld refused), %ld field sets, %ld faults, %ld crashes, %ld hangs",
                run, lines, ok, refused, sets, faults, crashes, hangs);
  const long failed = faults + crashes + hangs;
  // The first figure passed on is the number of batches that neither crashed nor hung, kept from
  // falling below zero.
  return finish("console", fig, run - std::min(run, crashes + hangs), failed, clock.seconds());
}

}  // namespace tt::fuzz
