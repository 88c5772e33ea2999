/*
 * Drives the engine from lines of text: a command can press buttons, feed keys, read or change
 * component members, edit the store, load a scene or let game time pass. runStream reads the lines
 * and counts the errors, run carries out one line and fills in its answer, and resolveObject turns
 * the path in a command into an object. Commands that need game time run a counted number of
 * frames, each opened by the input's beginFrame. Once the quit flag is set, both the reading of
 * lines and the loop in advanceFrames stop.
 */
#include "platform/console/console.hpp"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/core/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/ui_system.hpp"

namespace tt {

namespace {
std::vector<std::string> words(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// Gives the text after the first skipWords words with its inner spacing kept, so a value may hold
// spaces: rest("set A B.c 1 2", 3) is "1 2". A line with too few words gives an empty string.
std::string rest(const std::string& line, size_t skipWords) {
  size_t pos = 0;
  for (size_t i = 0; i < skipWords; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) return {};
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return {};
  }
  pos = line.find_first_not_of(" \t", pos);
  return pos == std::string::npos ? std::string() : line.substr(pos);
}

// The match is exact, case included, so "space" is unknown; k is then left unwritten and must not
// be used. The key command's error text lists the same names by hand, so a new key belongs in both
// places.
bool keyByName(const std::string& n, Key& k) {
  static const std::pair<const char*, Key> names[] = {
      {"Q", Key::Q},         {"E", Key::E},         {"D", Key::D},         {"A", Key::A},
      {"S", Key::S},         {"Space", Key::Space}, {"1", Key::Slot1},      {"2", Key::Slot2},
      {"3", Key::Slot3},     {"Escape", Key::Escape}, {"Enter", Key::Enter},
      {"Left", Key::Left},   {"Right", Key::Right}, {"Up", Key::Up},       {"Down", Key::Down}};
  for (auto& [name, key] : names)
    if (n == name) {
      k = key;
      return true;
    }
  return false;
}

// "Comp.Member" -> component and member names.
bool splitMember(const std::string& s, std::string& comp, std::string& member) {
  // The split is at the first dot: "A.b.c" gives "A" and "b.c". "A." and ".b" are refused, and the
  // outputs stay as they were.
  auto dot = s.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == s.size()) return false;
  comp = s.substr(0, dot);
  member = s.substr(dot + 1);
  return true;
}
}  // namespace

// Either hook may be left empty; run tests each one before calling it.
Console::Console(Engine& engine, float frameSeconds, Hooks hooks)
    : engine_(engine), dt_(frameSeconds), hooks_(std::move(hooks)) {}

// Rounds up, so a wait is not shorter than asked. The 1e-6 absorbs float error: 0.1 s at 0.02 s a
// frame divides to about 5.0000002, which would otherwise round up to 6 frames instead of 5. The
// cap is one above kMaxFrames, so framesArg can still tell that a time is too long.
long Console::framesFor(float seconds) const {
  // Bounded before the conversion: a float past what a long holds has no defined conversion.
  const double n = std::ceil(static_cast<double>(seconds) / dt_ - 1e-6);
  return n > 0 ? static_cast<long>(std::min(n, static_cast<double>(kMaxFrames) + 1)) : 0;
}

// Returns an empty string on success and the broken rule otherwise. There are two limits because
// with short frames a time within kMaxSeconds can still need more than kMaxFrames frames.
std::string Console::framesArg(const std::string& text, const std::string& cmd, long& frames) const {
  const std::string rule = cmd + " takes a number of seconds from 0 to " + formatFloat(kMaxSeconds);
  auto s = parseFloat(text);
  if (!s || *s < 0 || *s > kMaxSeconds) return rule;
  frames = framesFor(*s);
  if (frames > kMaxFrames)
    return cmd + " " + text + " is more than " + std::to_string(kMaxFrames) + " frames of " + formatFloat(dt_) + " s";
  return {};
}

// Tests quit_ before each frame, so fewer than n frames may run.
void Console::advanceFrames(long n) {
  for (long i = 0; i < n && !quit_; ++i) {
    engine_.input().beginFrame();
    engine_.frame(dt_);
  }
}

// A path is an object path, or "hub" for the main camera's object, followed by any number of
// ":Component.Field" steps. "hub:A.b:C.d" starts at the camera object, goes to the object that b
// of its A refers to, then to the one that d of that object's C refers to. A null result comes
// with the reason in error; on success error is not touched.
GameObject* Console::resolveObject(const std::string& path, std::string& error) const {
  if (!engine_.hasScene()) {
    error = "no scene is loaded";
    return nullptr;
  }
  Scene& s = engine_.scene();
  std::vector<std::string> parts;
  std::string cur;
  for (char ch : path) {
    if (ch == ':') {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  // The last part has no colon after it. Even an empty path yields one part, so parts[0] exists.
  parts.push_back(cur);
  GameObject* o = nullptr;
  if (parts[0] == "hub") {
    o = s.mainCamera();
    if (!o) {
      error = "the scene has no hub object";
      return nullptr;
    }
  } else {
    o = s.find(parts[0]);
    if (!o) {
      error = "no object at path '" + parts[0] + "'";
      return nullptr;
    }
  }
  for (size_t i = 1; i < parts.size(); ++i) {
    std::string comp, field;
    if (!splitMember(parts[i], comp, field)) {
      error = "'" + parts[i] + "' should be Component.Field";
      return nullptr;
    }
    Component* c = o->getComponentByName(comp);
    if (!c) {
      error = "object '" + o->path() + "' has no component " + comp;
      return nullptr;
    }
    const FieldInfo* f = c->type().field(field);
    // Only fields with getObject lead to another object; a plain value field ends the walk with an
    // error.
    if (!f || !f->getObject) {
      error = comp + " has no reference field " + field;
      return nullptr;
    }
    GameObject* next = f->getObject(*c);
    if (!next) {
      error = comp + "." + field + " is empty";
      return nullptr;
    }
    o = next;
  }
  return o;
}

// Returns false only through err, which also writes the answer. A blank line or a pure comment
// succeeds with an empty answer.
bool Console::run(const std::string& rawLine, std::string& answer) {
  std::string line = rawLine;
  // A # starts a comment only at the beginning of the line or after a space, so "echo a#b" keeps
  // its text.
  if (auto hash = line.find('#'); hash != std::string::npos && (hash == 0 || line[hash - 1] == ' '))
    line = line.substr(0, hash);
  auto w = words(line);
  answer.clear();
  if (w.empty()) return true;
  auto err = [&](const std::string& rule) {
    answer = "error line " + std::to_string(line_) + ": " + rule;
    return false;
  };
  const std::string& cmd = w[0];
  // Lets a field setter look up objects with the same path grammar as the commands. The reason for
  // a failed lookup is dropped here; the setter gets null and words its own refusal.
  auto ctx = [&] {
    ValueContext c;
    c.findObject = [this](std::string_view p) {
      std::string e;
      return resolveObject(std::string(p), e);
    };
    return c;
  };

  if (cmd == "wait") {
    if (w.size() != 2) return err("wait takes one number of seconds, e.g. 'wait 1.5'");
    long n = 0;
    if (std::string e = framesArg(w[1], "wait", n); !e.empty()) return err(e);
    advanceFrames(n);
    answer = "ok " + std::to_string(n) + " frames";
    return true;
  }
  if (cmd == "frames") {
    if (w.size() != 2) return err("frames takes one whole number, e.g. 'frames 10'");
    auto n = parseInt(w[1]);
    if (!n || *n < 0 || *n > kMaxFrames)
      return err("frames takes a whole number from 0 to " + std::to_string(kMaxFrames));
    advanceFrames(*n);
    answer = "ok";
    return true;
  }
  if (cmd == "press" || cmd == "release" || cmd == "click" || cmd == "hold") {
    if ((cmd == "hold" && w.size() != 3) || (cmd != "hold" && w.size() != 2))
      return err(cmd == "hold" ? "hold takes a button and seconds, e.g. 'hold Canvas/Fight/Jump 0.5'"
                               : cmd + " takes one button object, e.g. '" + cmd + " Canvas/Menu/Play'");
    std::string e;
    GameObject* o = resolveObject(w[1], e);
    if (!o) return err(e);
    auto* b = o->getComponent<Button>();
    if (!b) return err("object '" + o->path() + "' is not a button");
    std::string why;
    UiSystem& ui = engine_.scene().ui();
    bool ok = true;
    if (cmd == "press") ok = ui.pressButton(*b, why);
    if (cmd == "release") ok = ui.releaseButton(*b, why);
    if (cmd == "click") ok = ui.clickButton(*b, why);
    if (cmd == "hold") {
      long n = 0;
      // The time is checked before the press, so a bad number does not leave the button held down.
      if (std::string e = framesArg(w[2], "hold", n); !e.empty()) return err(e);
      // The frames may load another scene: only the checked handle of the hold is kept across them.
      UiSystem::HeldPress held;
      ok = ui.pressButton(*b, why, &held);
      if (ok) {
        // The path is copied now because o may no longer exist after the frames have run.
        const std::string path = o->path();
        advanceFrames(n);
        // A release that fails after the frames still counts as success, with the reason in the
        // answer: the hold itself was carried out.
        if (!UiSystem::release(held, why)) {
          answer = "ok (button '" + path + "' was not released: " + why + ")";
          return true;
        }
      }
    }
    // Reached with ok false only when no frame has run, so o is still valid here.
    if (!ok) return err("button '" + o->path() + "' refused: " + why);
    if (cmd != "hold") advanceFrames(1);  // a press acts in the frame that follows it
    answer = "ok";
    return true;
  }
  // Each key event is fed between beginFrame and frame. A tap therefore takes two frames, down in
  // the first and up in the second, while "down" sends no matching up.
  if (cmd == "key") {
    Key k;
    if (w.size() != 3 || (w[1] != "down" && w[1] != "up" && w[1] != "tap"))
      return err("key takes down, up or tap and a key name, e.g. 'key down Space'");
    if (!keyByName(w[2], k)) return err("unknown key '" + w[2] + "' (Q E D A S Space 1 2 3 Escape Enter Left Right Up Down)");
    if (w[1] == "down" || w[1] == "tap") {
      engine_.input().beginFrame();
      engine_.input().keyDown(k);
      engine_.frame(dt_);
    }
    if (w[1] == "up" || w[1] == "tap") {
      engine_.input().beginFrame();
      engine_.input().keyUp(k);
      engine_.frame(dt_);
    }
    answer = "ok";
    return true;
  }
  // These four share the object and member lookup. None of them runs a frame, so a script adds
  // wait or frames when the effect needs game time.
  if (cmd == "call" || cmd == "get" || cmd == "set" || cmd == "expect") {
    if (w.size() < 3) return err(cmd + " takes an object and Component." + (cmd == "call" ? "Operation" : "Field"));
    std::string e;
    GameObject* o = resolveObject(w[1], e);
    if (!o) return err(e);
    std::string comp, member;
    if (!splitMember(w[2], comp, member)) return err("'" + w[2] + "' should be Component.Member");
    // Stays null for the name GameObject, which is handled apart from real components; its
    // branches below must all return before c is used.
    Component* c = nullptr;
    if (comp != "GameObject") {
      c = o->getComponentByName(comp);
      if (!c) return err("object '" + o->path() + "' has no component " + comp);
    }
    std::string value = rest(line, 3);
    if (cmd == "call") {
      if (comp == "GameObject") {
        if (member != "SetActive") return err("GameObject has only the operation SetActive");
        auto v = parseBool(value);
        if (!v) return err("SetActive takes true or false");
        o->setActive(*v);
        answer = "ok";
        return true;
      }
      const OpInfo* op = c->type().op(member);
      if (!op) return err(comp + " has no operation " + member);
      OpArg arg;
      switch (op->arg) {
        case ArgKind::None:
          if (!value.empty()) return err(member + " takes no argument");
          break;
        case ArgKind::Int: {
          auto v = parseInt(value);
          if (!v) return err(member + " takes a whole number");
          arg.i = *v;
          break;
        }
        case ArgKind::Float: {
          auto v = parseFloat(value);
          if (!v) return err(member + " takes a number");
          arg.f = *v;
          break;
        }
        case ArgKind::Bool: {
          auto v = parseBool(value);
          if (!v) return err(member + " takes true or false");
          arg.b = *v;
          break;
        }
        // An argument kind without a case above is refused rather than called with an unset
        // argument.
        default:
          return err(member + " takes an argument the console cannot give");
      }
      op->call(*c, arg);
      answer = "ok";
      return true;
    }
    if (comp == "GameObject") {
      if (member == "active" && cmd == "get") {
        answer = o->activeSelf() ? "true" : "false";
        return true;
      }
      if (member == "activeInHierarchy" && cmd == "get") {
        answer = o->activeInHierarchy() ? "true" : "false";
        return true;
      }
      if (member == "position" && cmd == "get") {
        answer = formatVec3(o->position());
        return true;
      }
      return err("GameObject fields are active, activeInHierarchy and position (read only)");
    }
    const FieldInfo* f = c->type().field(member);
    if (!f) return err(comp + " has no field " + member);
    if (cmd == "get") {
      answer = f->get ? f->get(*c) : "(not shown)";
      return true;
    }
    if (cmd == "expect") {
      // The comparison is between texts, not numbers: if the getter prints 1, expecting 1.0 fails.
      // A field without a getter counts as empty text.
      std::string got = f->get ? f->get(*c) : "";
      if (got != value) return err("expected " + comp + "." + member + " = " + value + ", found " + got);
      answer = "ok";
      return true;
    }
    if (!f->set) return err(comp + "." + member + " cannot be set");
    std::string why = f->set(*c, value, ctx());
    if (!why.empty()) return err(comp + "." + member + ": " + why);
    answer = "ok";
    return true;
  }
  if (cmd == "store") {
    auto& st = engine_.store();
    if (w.size() == 2 && w[1] == "dump") {
      std::string out;
      // An f after the number marks a float row, which tells it from a whole number.
      for (auto& e : st.entries())
        out += (out.empty() ? "" : "; ") + e.key + "=" + (e.isFloat ? formatFloat(e.f) + "f" : std::to_string(e.i));
      answer = out.empty() ? "(empty)" : out;
      return true;
    }
    if (w.size() == 3 && (w[1] == "get" || w[1] == "getf" || w[1] == "has")) {
      if (w[1] == "has")
        answer = st.hasKey(w[2]) ? "true" : "false";
      else
        answer = w[1] == "get" ? std::to_string(st.getInt(w[2])) : formatFloat(st.getFloat(w[2]));
      return true;
    }
    if (w.size() == 4 && (w[1] == "set" || w[1] == "setf")) {
      // A row the next start would count as missing is refused rather than acknowledged.
      const bool isFloat = w[1] == "setf";
      // The hint names the opposite command: setf on a row saved as a whole number suggests "store
      // set KEY INT".
      if (!st.accepts(w[2], isFloat))
        return err("store " + w[1] + ": " + w[2] + " is saved as " + (isFloat ? "a whole number" : "a float") +
                   " (store " + (isFloat ? "set " + w[2] + " INT" : "setf " + w[2] + " FLOAT") +
                   "); the next start would read this row as missing");
      if (!isFloat) {
        auto v = parseInt(w[3]);
        if (!v) return err("store set takes a key and a whole number");
        st.setInt(w[2], *v);
      } else {
        auto v = parseFloat(w[3]);
        if (!v) return err("store setf takes a key and a number");
        st.setFloat(w[2], *v);
      }
      // Committed on every set, before ok is answered.
      st.commit();
      answer = "ok";
      return true;
    }
    return err("store takes: dump | get KEY | getf KEY | has KEY | set KEY INT | setf KEY FLOAT");
  }
  if (cmd == "screenshot") {
    if (w.size() != 2) return err("screenshot takes one file name ending in .png");
    // Five characters is the shortest valid name, as in "a.png". Testing the size first also keeps
    // size() - 4 from wrapping below zero.
    if (w[1].size() < 5 || w[1].substr(w[1].size() - 4) != ".png") return err("screenshot file must end in .png");
    if (!hooks_.screenshot) return err("screenshots are not available here");
    std::string e;
    if (!hooks_.screenshot(w[1], e)) return err("screenshot failed: " + e);
    answer = "ok " + w[1];
    return true;
  }
  if (cmd == "echo") {
    answer = rest(line, 1);
    return true;
  }
  if (cmd == "scene") {
    if (w.size() != 2) return err("scene takes a scene number");
    auto n = parseInt(w[1]);
    if (!n) return err("scene takes a whole number");
    // loadScene returns nothing and acts later, so an unknown number has to be refused here to be
    // reported.
    if (!engine_.hasSceneNumber(*n)) {
      std::string known;
      for (int k : engine_.sceneNumbers()) known += (known.empty() ? "" : ", ") + std::to_string(k);
      return err("there is no scene " + w[1] + " (the scenes are " + known + ")");
    }
    engine_.app().loadScene(*n);
    advanceFrames(1);  // a load takes effect at the end of a frame
    // Started now rather than at the next frame's beginning, so the next command sees the loaded state
    // (the gold read from the store, the screens the start-up pass opened).
    if (engine_.hasScene()) engine_.scene().flushStarts();
    answer = "ok";
    return true;
  }
  if (cmd == "timescale") {
    if (w.size() == 1) {
      answer = formatFloat(engine_.time().timeScale());
      return true;
    }
    return err("timescale takes no argument (it only reads the time scale)");
  }
  if (cmd == "messages") {
    std::string out;
    for (auto& m : engine_.messages()) out += (out.empty() ? "" : " | ") + m;
    answer = out.empty() ? "(none)" : out;
    return true;
  }
  // Sets only the console's own flag; AppServices::quit is not called.
  if (cmd == "quit") {
    quit_ = true;
    answer = "ok";
    return true;
  }
  // The hook comes after the built-in commands, so it can add commands but not replace them. It
  // gets the line without its comment, and leaving the answer empty means the command is not its
  // own.
  if (hooks_.extra) {
    hooks_.extra(line, answer);
    if (!answer.empty()) {
      // The hook reports failure with "error: " and a text; those seven characters are cut off
      // because err adds its own prefix with the line number.
      if (answer.rfind("error:", 0) == 0) return err(answer.substr(7));
      return true;
    }
  }
  return err("unknown command '" + cmd + "' (see the README for the console grammar)");
}

// Returns the number of failed lines. With strict the first failure ends the run, so the result is
// then 0 or 1.
int Console::runStream(std::istream& in, std::ostream& out, bool strict, const std::string& sourceName) {
  std::string l, answer;
  int errors = 0;
  while (!quit_ && std::getline(in, l)) {
    // Blank and comment lines count too, so the numbers in errors match the lines of the source.
    ++line_;
    bool ok = run(l, answer);
    if (!answer.empty()) out << (ok ? answer : sourceName + ": " + answer) << std::endl;
    if (!ok) {
      ++errors;
      if (strict) break;
    }
  }
  return errors;
}

}  // namespace tt
