#pragma once
namespace tt {
class SqlitePrefs;
}

namespace tt::sdl {

// For the kill harness: with TT_KILL_AT_COMMIT set to "after:K" or "inside:K" the run ends by SIGKILL
// right after its K-th written commit, or inside it (its rows written, the COMMIT not yet run), as a
// phone's system ends an app; unset, or malformed, nothing changes.
void armCommitKill(SqlitePrefs& store);

}  // namespace tt::sdl
