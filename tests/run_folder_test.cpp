/*
 * Checks that a run's folder survives while its process lives and is cleared once that process is
 * gone. To get a run that really dies, startRun() forks a child that makes a folder, sends the
 * path back through a pipe and kills itself, at once or when the parent closes the hold pipe. The
 * tests then call RunFolder::create() or clearStale() on the same temporary parent and look at
 * what remains.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/run_folder.hpp"
#include "store_temp_folder.hpp"

namespace tt {
namespace {

namespace fs = std::filesystem;
using sdl::RunFolder;
using testing::StoreTempFolder;
using testing::writeBytes;

// rfind with position 0 can match only at the start of the name. Plain files count too, and the
// order is unspecified, so compare the result directly only when one entry is expected.
std::vector<std::string> runFolders(const std::string& parent) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(parent))
    if (e.path().filename().string().rfind(RunFolder::kPrefix, 0) == 0) out.push_back(e.path().string());
  return out;
}

// A child process that makes its run folder, reports its path and then either dies at once or stays
// alive until told to go (its end of `hold` closing).
struct ChildRun {
  pid_t pid = -1;
  // Stays empty if the pipe, the fork or the child's folder fails, so callers check it before
  // going on.
  std::string path;
};
ChildRun startRun(const std::string& parent, bool dieAtOnce, const int hold[2] = nullptr) {
  int report[2];
  if (pipe(report) != 0) return {};
  ChildRun run;
  run.pid = fork();
  if (run.pid == 0) {
    close(report[0]);
    // The child inherits a copy of the write end. Left open, it would keep the child's own read
    // below from ever seeing the end of the pipe.
    if (hold) close(hold[1]);
    std::string why;
    auto f = RunFolder::create(why, parent);
    // _exit skips the destructors and exit handlers that the child copied from the test process.
    if (!f) _exit(2);
    writeBytes(f->path() + "/progress.db", "a run's saved progress");
    const std::string& p = f->path();
    if (write(report[1], p.data(), p.size()) != static_cast<ssize_t>(p.size())) _exit(2);
    // Must come before the wait below: the parent reads until this end closes, so a child that
    // stays alive would block it for good.
    close(report[1]);
    // Staying alive needs a hold pipe, as hold is dereferenced here without a check.
    if (!dieAtOnce) {
      char byte;
      while (read(hold[0], &byte, 1) > 0) {
      }
    }
    kill(getpid(), SIGKILL);  // never a clean exit: the folder stays behind as after a crash
  }
  // The parent's copy has to go too, or its read loop would never reach the end.
  close(report[1]);
  char buf[512];
  ssize_t n;
  while ((n = read(report[0], buf, sizeof buf)) > 0) run.path.append(buf, static_cast<size_t>(n));
  close(report[0]);
  return run;
}

TEST(RunFolder, ARunThatDiedLeavesAFolderThatTheNextRunClears) {
  StoreTempFolder parent;
  ChildRun dead = startRun(parent.path(), true);
  ASSERT_FALSE(dead.path.empty());
  // Waiting makes sure the child is gone before the next run looks at its folder.
  waitpid(dead.pid, nullptr, 0);
  ASSERT_TRUE(fs::exists(dead.path)) << "a killed run cannot remove its own folder";

  std::string why;
  auto next = RunFolder::create(why, parent.path());
  ASSERT_TRUE(next) << why;
  EXPECT_FALSE(fs::exists(dead.path));
  EXPECT_EQ(runFolders(parent.path()), std::vector<std::string>{next->path()});
  const std::string mine = next->path();
  next.reset();
  EXPECT_FALSE(fs::exists(mine)) << "a run that ends removes its folder";
}

TEST(RunFolder, TheFolderOfARunStillGoingIsNeverCleared) {
  StoreTempFolder parent;
  int hold[2];
  ASSERT_EQ(pipe(hold), 0);
  ChildRun live = startRun(parent.path(), false, hold);
  close(hold[0]);
  ASSERT_FALSE(live.path.empty());

  std::string why;
  for (int i = 0; i < 3; ++i) {
    auto other = RunFolder::create(why, parent.path());
    ASSERT_TRUE(other) << why;
    // Nothing is removed although two runs are live: the child's, and the one that other holds in
    // this process.
    EXPECT_EQ(RunFolder::clearStale(parent.path()), 0);
  }
  EXPECT_TRUE(fs::exists(live.path + "/progress.db"));
  close(hold[1]);  // the run goes on to die
  waitpid(live.pid, nullptr, 0);
  EXPECT_EQ(RunFolder::clearStale(parent.path()), 1);
  EXPECT_FALSE(fs::exists(live.path));
}

TEST(RunFolder, OnlyOurOwnFoldersAreClearedAndLocklessOnesOnlyWhenOldAndHoldingOnlySaves) {
  StoreTempFolder parent;
  const std::string p = parent.path();
  auto dir = [&](const std::string& name, std::vector<std::string> files, bool old) {
    fs::create_directory(p + "/" + name);
    for (auto& f : files) writeBytes(p + "/" + name + "/" + f, "x");
    // Back-dating comes last, because adding files to a folder renews its modification time.
    if (old) fs::last_write_time(p + "/" + name, fs::file_time_type::clock::now() - std::chrono::hours(49));
  };
  dir("tentrials-11", {"progress.db", "progress.db-wal"}, true);  // an older build's, two days old
  dir("tentrials-12", {"progress.db"}, false);                     // an older build's, maybe running now
  dir("tentrials-13", {"progress.db", "notes.txt"}, true);         // someone keeps a file there
  dir("tentrials-", {}, true);                                     // not a name we make
  dir("other-14", {"progress.db"}, true);
  writeBytes(p + "/tentrials-15", "a file, not a folder");
  fs::create_directory(p + "/elsewhere");
  // The link has a name we could make and leads to a folder with a lock file that nobody holds.
  // Following it would delete someone else's data.
  fs::create_directory_symlink(p + "/elsewhere", p + "/tentrials-16");
  writeBytes(p + "/elsewhere/.lock", "");

  EXPECT_EQ(RunFolder::clearStale(p), 1);
  EXPECT_FALSE(fs::exists(p + "/tentrials-11"));
  for (const char* kept : {"tentrials-12", "tentrials-13", "tentrials-", "other-14", "tentrials-15", "elsewhere/.lock"})
    EXPECT_TRUE(fs::exists(p + "/" + kept)) << kept;
  // Checked apart from the list above because exists() follows a link and would report on its
  // target.
  EXPECT_TRUE(fs::is_symlink(p + "/tentrials-16"));
}

}  // namespace
}  // namespace tt
