// Mutated values and lines of the data files, each run through the real binary: its start-up data
// check must stop with a message naming the file and the line (or the missing field), or the game must
// run clean through a short fight. A case that passes the check and then crashes, hangs or shows
// impossible numbers is "late": the per-field ranges that catch those belong with the content tables.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <filesystem>
#include <regex>
#include <sstream>

#include "tools/fuzz/harness.hpp"

namespace tt::fuzz {
namespace {

namespace fs = std::filesystem;

// Every data file the game ships, so a file added later is mutated too (and copied, or the game stops
// on the missing file before it reads the mutated one).
std::vector<std::string> dataFiles(const std::string& dir) {
  // Only the top folder is searched, and only file names are kept, because the same names are
  // later joined to the copy's folder. Directory order is not fixed, hence the sort.
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".cfg") out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// Into a fight and a few seconds of it, then the numbers that must stay sound.
const char* kFight =
    "frames 2\n"
    "click Canvas/DefaultQuality\n"
    "frames 4\n"
    "click Canvas/DiffLevelChose/Normal\n"
    "click Canvas/Menu/Play\n"
    "click Canvas/HeroChoice/WarriorCard\n"
    "click Canvas/HeroChoice/ToLevels\n"
    "click Canvas/LevelSelect/Level_1\n"
    "click Canvas/Level_1_Type/Level_1_Type_1_Chose\n"
    "click Canvas/Level_1_Type/Play\n"
    "wait 1\n"
    "hold Canvas/Fight/RunForward 1.2\n"
    "click Canvas/Fight/Attack\n"
    "wait 0.6\n"
    "click Canvas/Fight/Attack\n"
    "press Canvas/Fight/Shield\n"
    "wait 1.5\n"
    "release Canvas/Fight/Shield\n"
    "key tap Space\n"
    "wait 2\n"
    "echo values\n"
    "get Warrior WarriorStats.Health\n"
    "get Warrior WarriorStats.MaxHealth\n"
    "get Warrior GameObject.position\n"
    "get Golem EnemyStats.Health\n"
    "get Golem EnemyStats.MaxHealth\n"
    "get Golem GameObject.position\n";

// The kind decides how strict the verdict is. For a deleted line or a broken header the game may
// rightly complain elsewhere or of a missing field; for the others its message must name the
// changed line.
enum class Kind { Word, NotANumber, Overflow, ListLength, EmptyItem, DeleteLine, DuplicateLine, NoEquals, Garbage,
                  BrokenHeader, Range };

const char* kindName(Kind k) {
  switch (k) {
    case Kind::Word: return "a word for a value";
    case Kind::NotANumber: return "nan or inf";
    case Kind::Overflow: return "past the float range";
    case Kind::ListLength: return "a list one longer or shorter";
    case Kind::EmptyItem: return "an empty list item";
    case Kind::DeleteLine: return "a line deleted";
    case Kind::DuplicateLine: return "a line given twice";
    case Kind::NoEquals: return "a line without '='";
    case Kind::Garbage: return "a garbage line";
    case Kind::BrokenHeader: return "a broken section header";
    case Kind::Range: return "a number out of its sound range";
  }
  return "?";
}

// Only text is written back to the file. The key, value and comment are pieces cut from it, filled
// in for assignments alone, and changing them has no effect until text is rebuilt.
struct Line {
  std::string text, key, value, comment;
  bool assignment = false;
};

std::vector<Line> split(const std::string& text) {
  std::vector<Line> out;
  std::istringstream in(text);
  // "speed = 3, 4  # fast" splits into key "speed", value "3, 4" and comment "  # fast", with the
  // blanks before the # kept in the comment. Section headers and pure comment lines do not match.
  static const std::regex kv(R"(^(\s*)([^=#\[\s][^=#]*?)\s*=\s*([^#]*?)(\s*#.*)?$)");
  for (std::string l; std::getline(in, l);) {
    Line line;
    line.text = l;
    std::smatch m;
    if (std::regex_match(l, m, kv)) {
      line.assignment = true;
      line.key = m[2];
      line.value = m[3];
      line.comment = m[4];
    }
    // Lines that are not assignments are kept as well, so index i stays line i + 1 of the file.
    out.push_back(line);
  }
  return out;
}

// The whole text must be used up, so "1e" and "1..2" fail. What strtod reads also counts,
// including "nan" and "0x10".
bool isNumber(const std::string& s) {
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  return !s.empty() && *end == 0;
}

// Cuts at commas and trims blanks. An item of blanks alone becomes an empty item, while an empty
// value gives no items at all.
std::vector<std::string> items(const std::string& value) {
  std::vector<std::string> out;
  std::istringstream in(value);
  for (std::string t; std::getline(in, t, ',');) {
    t.erase(0, t.find_first_not_of(" \t"));
    t.erase(t.find_last_not_of(" \t") + 1);
    out.push_back(t);
  }
  return out;
}

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (auto& t : v) s += (s.empty() ? "" : ", ") + t;
  return s;
}

struct Case {
  std::string file;
  int line = 0;  // 1-based line of the change (0: none)
  Kind kind = Kind::Word;
  std::string before, after;  // the line as it was and as written
  std::string text;           // the whole mutated file
  // Set when the change is an error on its own line, so that a message naming another line, or
  // none, is a fault.
  bool lineMustMatch = false;
};

// Builds one mutated file. The draws come in a fixed order from the case's own generator, so
// adding or moving one changes what the case numbers after it mean for a given seed. The chosen
// file must hold at least one assignment, as the line to change is picked from those.
Case makeCase(const Options& o, Rng& r, const std::map<std::string, std::string>& files) {
  Case c;
  auto it = files.begin();
  std::advance(it, static_cast<long>(pick(r, files.size())));
  c.file = it->first;
  std::vector<Line> lines = split(files.at(c.file));
  std::vector<size_t> values;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].assignment) values.push_back(i);
  std::vector<Kind> kinds;
  if (!o.rangesOnly)
    kinds = {Kind::Word, Kind::NotANumber, Kind::Overflow, Kind::ListLength, Kind::EmptyItem, Kind::DeleteLine,
             Kind::DuplicateLine, Kind::NoEquals, Kind::Garbage, Kind::BrokenHeader};
  // In a long run this makes 4 of 14 entries ranges, while with rangesOnly they are the only kind
  // in the list.
  if (o.longRun || o.rangesOnly) kinds.insert(kinds.end(), 4, Kind::Range);  // the most common long-form case
  c.kind = pickOf(r, kinds);
  const size_t at = pickOf(r, values);
  Line& l = lines[at];
  c.line = static_cast<int>(at) + 1;
  c.before = l.text;
  std::vector<std::string> v = items(l.value);
  std::vector<size_t> numbers;
  // Remembers where the numbers stand, so a list that mixes words and numbers has a number
  // replaced and not a word.
  for (size_t i = 0; i < v.size(); ++i)
    if (isNumber(v[i])) numbers.push_back(i);
  auto setValue = [&](const std::string& value) {
    // The trailing comment is kept, so the game still has to separate it from the bad value.
    // Indentation before the key is lost.
    l.text = l.key + " = " + value + l.comment;
    c.lineMustMatch = true;
  };
  switch (c.kind) {
    case Kind::Word: setValue(pickOf(r, std::vector<std::string>{"lots", "x1", "1..2", "", "0x10", "1e", "--1", "yes"})); break;
    case Kind::NotANumber:
    case Kind::Overflow:
    case Kind::Range: {
      if (numbers.empty()) {  // a word field: another word
        setValue(pickOf(r, std::vector<std::string>{"stone2", "Fire", "maybe", "1", "https:/x", "http://x", "TRUE"}));
        // The kind is corrected so that the report says what was really written.
        c.kind = Kind::Word;
        break;
      }
      const std::vector<std::string> pool =
          c.kind == Kind::NotANumber ? std::vector<std::string>{"nan", "inf", "-inf", "NaN", "-nan"}
          : c.kind == Kind::Overflow ? std::vector<std::string>{"1e39", "-1e39", "1e400", "3.5e38"}
                                     : std::vector<std::string>{"-1", "0", "-50", "-51", "-1000000", "1000000", "1e30",
                                                                "-1e30", "3.4e38", "1e-30", "-0.0001", "2147483647",
                                                                "3000000000", "0.0000001"};
      // Only one number of a list changes: "1, 2, 3" may become "1, nan, 3". In the overflow pool,
      // 1e39 fits a double but not a float, and 1e400 fits neither.
      v[pickOf(r, numbers)] = pickOf(r, pool);
      setValue(joined(v));
      break;
    }
    case Kind::ListLength:
      // "1, 2" becomes "1" or "1, 2, 2". A list of one only grows, because shortening it would
      // leave an empty value, which is a different error.
      if (v.size() > 1 && chance(r, 0.5))
        v.pop_back();
      else
        v.push_back(v.empty() ? "1" : v.back());
      setValue(joined(v));
      break;
    case Kind::EmptyItem:
      v.insert(v.begin() + static_cast<long>(pick(r, v.size() + 1)), "");
      setValue(joined(v));
      break;
    // The line is blanked and not removed, so the lines below keep their numbers. The game can
    // then only report the missing field, so no line is demanded.
    case Kind::DeleteLine: l.text = ""; break;
    case Kind::DuplicateLine:
      lines.insert(lines.begin() + static_cast<long>(at) + 1, l);
      // The second copy is the error, so the expected line moves down by one. After the insert, l
      // may no longer refer to a valid line and must not be used.
      c.line += 1;
      c.lineMustMatch = true;
      break;
    case Kind::NoEquals: l.text = l.key + " " + l.value; c.lineMustMatch = true; break;
    case Kind::Garbage: l.text = pickOf(r, std::vector<std::string>{"=", "= 5", "garbage", "\x01\x02", "[", "[]", "]x["}); c.lineMustMatch = true; break;
    case Kind::BrokenHeader: {
      std::vector<size_t> headers;
      for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].text.empty() && lines[i].text[0] == '[') headers.push_back(i);
      if (headers.empty()) {
        l.text = "[" + l.key;
      } else {
        const size_t h = pickOf(r, headers);
        c.line = static_cast<int>(h) + 1;
        c.before = lines[h].text;
        // "[boss]" is first cut to "[boss", and half the time then becomes "[boss]]". With no
        // header in the file, the branch above turns the chosen assignment into an unclosed one.
        lines[h].text = lines[h].text.substr(0, lines[h].text.find(']'));
        if (chance(r, 0.5)) lines[h].text = "[" + lines[h].text.substr(1) + "]]";
      }
      break;
    }
  }
  // By index: a duplicated line may have moved the vector, and `l` with it.
  c.after = c.kind == Kind::DuplicateLine ? lines[at].text : lines[static_cast<size_t>(c.line) - 1].text;
  for (auto& line : lines) c.text += line.text + "\n";
  return c;
}

// More lenient than isNumber: text after the number is ignored. With no number at all the result
// is NaN, which then fails the health test in unsound().
double number(const std::string& s) {
  char* end = nullptr;
  const double d = std::strtod(s.c_str(), &end);
  return end == s.c_str() ? std::nan("") : d;
}

// What the fight printed after "values": hero health, max, position, boss health, max, position.
std::string unsound(const std::string& out) {
  const size_t at = out.find("values\n");
  if (at == std::string::npos) return "the fight did not reach its end";
  std::vector<std::string> v;
  // Skips the seven characters of the marker and its line break. The six lines after it are in the
  // order of the get commands at the end of kFight, so the two must be changed together.
  std::istringstream in(out.substr(at + 7));
  for (std::string l; std::getline(in, l);) v.push_back(l);
  if (v.size() < 6) return "the fight's values are missing";
  for (auto& s : v)
    if (s.find("nan") != std::string::npos || s.find("inf") != std::string::npos) return "a value is " + s;
  for (int who = 0; who < 2; ++who) {
    const double h = number(v[static_cast<size_t>(who * 3)]), m = number(v[static_cast<size_t>(who * 3 + 1)]);
    // Written as a negation so that NaN, from an answer with no number in it, is reported too.
    if (!(h >= 0 && h <= m)) return std::string(who ? "the golem's" : "the hero's") + " health is " + v[static_cast<size_t>(who * 3)] + " of " + v[static_cast<size_t>(who * 3 + 1)];
    std::istringstream p(v[static_cast<size_t>(who * 3 + 2)]);
    double x = 0, y = 0;
    p >> x >> y;
    if (std::fabs(x) > 1e5 || std::fabs(y) > 1e5) return std::string(who ? "the golem" : "the hero") + " is at " + v[static_cast<size_t>(who * 3 + 2)];
  }
  return {};
}

}  // namespace

int dataFuzz(const Options& o) {
  const long cases = o.count(24, 4450);
  const double limit = sanitized() ? 180 : 45;
  Clock clock;
  std::map<std::string, std::string> files;
  for (const auto& f : dataFiles(o.dataDir)) files[f] = readFile(o.dataDir + "/" + f);
  long run = 0, stopped = 0, clean = 0, faults = 0, late = 0, crashes = 0, hangs = 0;
  // Captures the path without its ending, then the line number: "bad data file: a/b.cfg:12: "
  // gives "a/b" and 12.
  const std::regex named(R"(bad data file: (\S+)\.cfg:(\d+): )");
  const std::regex missing(R"(bad data file: (\S+)\.cfg: field \S+ is missing)");
  TempDir data("data");
  // The copy is filled once. Each case then overwrites one file and puts it back, so changes do
  // not pile up from case to case.
  for (const auto& [f, text] : files) writeFile(data.file(f), text);
  for (long i = 0; i < cases; ++i) {
    if (o.only >= 0 && i != o.only) continue;
    Rng r = rngFor(o.seed, static_cast<std::uint64_t>(i));
    Case c = makeCase(o, r, files);
    writeFile(data.file(c.file), c.text);
    // A new save folder per case keeps what one game stored from reaching the next.
    TempDir save("save");
    std::string out, err;
    Ended e = runGame(o.exe, {"--headless", "--data", data.path(), "--save-dir", save.path()}, kFight, limit, out, err);
    // Restored before the outcome is judged, so the early continue further down cannot leave the
    // mutated file in place.
    writeFile(data.file(c.file), files[c.file]);
    ++run;
    // This is what separates a late failure from one at start: the first line of the script is
    // answered only when the data has been accepted.
    const bool started = out.rfind("ok\n", 0) == 0;  // the first answer: the data check passed
    char where[200];
    std::snprintf(where, sizeof where, "case %ld: %s:%d (%s) '%s'", i, c.file.c_str(), c.line, kindName(c.kind),
                  c.after.substr(0, 80).c_str());
    std::string problem;
    bool isLate = false;
    std::smatch m;
    // A hang is tested first, as a game stopped for running too long has no exit of its own to
    // judge. Exit code 3 is then taken as the refusal by the data check, and what is neither that
    // nor a clean exit is a crash.
    if (e.hung) {
      ++hangs;
      isLate = started;
      problem = started ? "passes the start-up check, then hangs" : "hangs at start";
    } else if (e.code == 3) {
      const bool hasLine = std::regex_search(err, m, named);
      // Tried only if the first pattern failed, so m holds the match that succeeded and its first
      // group is the file in both cases.
      const bool isMissing = !hasLine && std::regex_search(err, m, missing);
      const std::string file = hasLine || isMissing ? fs::path(m[1].str()).filename().string() + ".cfg" : "";
      if (!hasLine && !isMissing)
        problem = "stops with a message naming no line: " + err.substr(0, 300);
      else if (file != c.file)
        problem = "stops naming " + file + " instead of " + c.file + ": " + err.substr(0, 300);
      else if (c.lineMustMatch && (!hasLine || std::stoi(m[2].str()) != c.line))
        problem = "stops naming another line: " + err.substr(0, 300);
      else
        ++stopped;
    } else if (e.cleanExit()) {
      // Exiting cleanly is not enough: a fight that ended early or printed impossible numbers is a
      // late problem.
      problem = unsound(out);
      isLate = !problem.empty();
      if (problem.empty()) ++clean;
      else problem = "passes the start-up check, then " + problem;
    } else {
      ++crashes;
      isLate = started;
      // Only the last 600 bytes of the error output are quoted, the part written closest to the
      // crash.
      problem = std::string(started ? "passes the start-up check, then crashes" : "crashes at start") + " (" +
                (e.signalled ? "signal " + std::to_string(e.signal) : "code " + std::to_string(e.code)) + "): " +
                err.substr(err.size() > 600 ? err.size() - 600 : 0);
    }
    if (problem.empty()) {
      if (o.verbose) std::printf("%s: %s\n", where, e.code == 3 ? err.substr(0, 200).c_str() : "runs clean");
      continue;
    }
    if (isLate) ++late;
    // Late cases are printed and counted but fail the run only with lateFail. A problem before the
    // check has passed is a fault either way.
    if (!isLate || o.lateFail) ++faults;
    std::printf("%s%s: %s\n", isLate && !o.lateFail ? "late " : "", where, problem.c_str());
  }
  char fig[256];
  std::snprintf(fig, sizeof fig,
                "%ld cases, %ld stopped with file and line, %ld ran clean, %ld faults, %ld late (pass the check, fail "
                "later), %ld crashes, %ld hangs",
                run, stopped, clean, faults, late, crashes, hangs);
  // Crashes and hangs are not added here, because each has already been counted as a fault or as
  // late.
  return finish("data", fig, run - std::min(run, faults), faults, clock.seconds());
}

}  // namespace tt::fuzz
