#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace tt {

class Engine;
class GameObject;

// The automation console: one command a line, one answer a line, driving the real game the way a player
// and a tester would. The grammar is in the README.
class Console {
 public:
  struct Hooks {
    std::function<bool(const std::string& path, std::string& error)> screenshot;
    std::function<void(const std::string& cmd, std::string& answer)> extra;  // game-specific commands
  };
  Console(Engine& engine, float frameSeconds, Hooks hooks);

  // Runs one line; returns false when it was an error. `answer` gets the one-line reply.
  bool run(const std::string& line, std::string& answer);
  // Runs a whole stream; stops at the first error when strict. Returns the number of errors.
  int runStream(std::istream& in, std::ostream& out, bool strict, const std::string& sourceName);
  bool quitRequested() const { return quit_; }
  void setExtra(std::function<void(const std::string&, std::string&)> f) { hooks_.extra = std::move(f); }
  int lineNumber() const { return line_; }

  // The longest a single wait, hold or frames command may run: an hour of game time, and no more
  // frames than an hour at the default frame time.
  static constexpr float kMaxSeconds = 3600;
  static constexpr long kMaxFrames = 3600L * 64;

  // Advances the game by whole frames of the console's frame time.
  void advanceFrames(long n);
  // The whole frames that cover a span of seconds (kMaxFrames + 1 at most).
  long framesFor(float seconds) const;

  // Resolves "hub", "hub:Comp.Field[:Comp.Field...]" or a scene path "A/B/C".
  GameObject* resolveObject(const std::string& path, std::string& error) const;

 private:
  // Reads a span of seconds into frames; an error text when it is out of bounds.
  std::string framesArg(const std::string& text, const std::string& cmd, long& frames) const;

  Engine& engine_;
  float dt_;
  Hooks hooks_;
  bool quit_ = false;
  int line_ = 0;
};

}  // namespace tt
