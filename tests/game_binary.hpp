#pragma once
// The real game binary run as a player's shell would run it: arguments, standard input, environment.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "store_temp_folder.hpp"

namespace tt::testing {

struct BinaryRun {
  int status = -1;  // the exit code; -1 when it did not exit normally
  std::string out, err;
};

inline std::string shellQuoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// `exe` is a game binary (the built one, or a copy), `env` a prefix of shell assignments ("TMPDIR=/x "),
// `args` already quoted as needed; `wrapper` goes before it all (a command that runs the rest). A
// cross-built game runs under its emulator.
inline BinaryRun runGame(const std::string& exe, const std::string& args, const std::string& input = "",
                         const std::string& env = "", const std::string& wrapper = "") {
  StoreTempFolder io;
  writeBytes(io.file("in"), input);
  const std::string cmd = wrapper + " env SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen " + env +
                          TT_GAME_LAUNCHER + " " + shellQuoted(exe) + " " + args + " <" + io.file("in") + " >" +
                          io.file("out") + " 2>" + io.file("err");
  BinaryRun r;
  const int st = std::system(cmd.c_str());
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  r.out = readBytes(io.file("out"));
  r.err = readBytes(io.file("err"));
  return r;
}

inline BinaryRun runBinary(const std::string& args, const std::string& input = "", const std::string& env = "") {
  return runGame(TT_GAME_EXE, args, input, env);
}

}  // namespace tt::testing
