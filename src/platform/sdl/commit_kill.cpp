/*
 * Turns an environment variable into a commit number and point, and hooks the store to kill the
 * process there.
 */
#include "platform/sdl/commit_kill.hpp"

#include <SDL.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/store/sqlite_prefs.hpp"

namespace tt::sdl {

void armCommitKill(SqlitePrefs& store) {
  const char* env = SDL_getenv("TT_KILL_AT_COMMIT");
  if (!env) return;
  const std::string setting = env;
  const auto colon = setting.find(':');
  if (colon == std::string::npos) return;
  const std::string where = setting.substr(0, colon);
  if (where != "after" && where != "inside") return;
  char* end = nullptr;
  const long long k = std::strtoll(setting.c_str() + colon + 1, &end, 10);
  // Refuses a missing number, trailing characters and values below 1: "after:3x" stops at the x.
  if (end == setting.c_str() + colon + 1 || *end != '\0' || k < 1) return;
  const auto point = where == "after" ? SqlitePrefs::CommitPoint::After : SqlitePrefs::CommitPoint::Inside;
  store.onCommitPoint = [k, point](std::int64_t n, SqlitePrefs::CommitPoint at) {
    // SIGKILL cannot be caught, so no destructor or exit handler runs.
    if (n == k && at == point) std::raise(SIGKILL);
  };
}

}  // namespace tt::sdl
