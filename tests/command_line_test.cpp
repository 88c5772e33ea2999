/*
 * Runs the game's executable as a child process and checks what its command line and its saved
 * store do, through exit codes, printed text and the files left on disk. Most checks hand
 * runBinary the arguments and the whole standard input, then read back status, out and err once
 * the run has ended. The run-folder test needs processes that stay alive, so it forks its own and
 * holds their input pipe open. Its folder helpers poll a private TMPDIR, since the runs share
 * nothing else with the test.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "game_binary.hpp"

namespace tt {
namespace {

namespace fs = std::filesystem;
using testing::BinaryRun;
using testing::runBinary;
using testing::shellQuoted;
using testing::StoreTempFolder;

TEST(CommandLine, BadArgumentsStopWithTheArgumentNamedAndExitCodeTwo) {
  StoreTempFolder f;
  struct Case {
    std::string args;
    const char* says;
  };
  // Each `says` is looked for anywhere in the error output, so a short piece such as "--campaigns"
  // is enough. The pair --autoplay and --script appears in both orders because the message must
  // not depend on which came first.
  const Case cases[] = {
      {"--headless --script " + shellQuoted(f.path()), "--script expects a file, '" },
      {"--headless --script ''", "--script needs a path, got an empty one"},
      {"--headless --save-dir ''", "--save-dir needs a path, got an empty one"},
      {"--headless --data ''", "--data needs a path, got an empty one"},
      {"--autoplay --script x.txt", "--autoplay and --script cannot be used together"},
      {"--script x.txt --autoplay", "--autoplay and --script cannot be used together"},
      {"--campaign --autoplay", "--campaign cannot be used together with --autoplay or --script"},
      {"--campaign --gear 3", "--gear belongs to --autoplay"},
      {"--campaigns 2 --save-dir " + shellQuoted(f.path()), "--campaigns plays each campaign from a fresh store"},
      {"--campaigns 0", "--campaigns"},
      {"--campaign --buys armour", "--buys expects all, gear, skills or nothing, got 'armour'"},
  };
  for (const Case& c : cases) {
    // The input matters only if a run gets past its arguments: it then finds "quit" waiting.
    BinaryRun r = runBinary(c.args, "quit\n");
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << "\n" << r.err;
  }
}

// What the store said at start is on the screen and in the console's `messages`.
TEST(CommandLine, TheConsoleListsTheStoreMessagesTheScreenShowed) {
  StoreTempFolder damaged;
  // 4096 bytes of 'x' have no SQLite header, so the file exists with a plausible size but is not a
  // database.
  testing::writeBytes(damaged.file("progress.db"), std::string(4096, 'x'));
  BinaryRun r = runBinary("--headless --save-dir " + shellQuoted(damaged.path()), "messages\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("cannot be read"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("moved to"), std::string::npos) << r.out;

  // A whole number stored as a float, and a volume stored as a whole number.
  StoreTempFolder kinds;
  // This first run creates the database with two correctly typed rows, and has ended before the
  // test opens the file itself.
  ASSERT_EQ(runBinary("--headless --save-dir " + shellQuoted(kinds.path()), "store set Titles 1\nstore setf MusicV 0.5\n").status, 0);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(kinds.file("progress.db").c_str(), &db), SQLITE_OK);
  // 1 - kind turns 0 into 1 and 1 into 0, so both rows get the wrong kind in one statement while
  // their values stay as they were.
  ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET kind = 1 - kind", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  r = runBinary("--headless --save-dir " + shellQuoted(kinds.path()), "messages\nstore has Titles\nstore has MusicV\n");
  // The `messages` answer takes the first line, so cutting through the first newline leaves the
  // two `has` answers. A row of the wrong kind must count as missing.
  EXPECT_EQ(r.out.substr(r.out.find('\n') + 1), "false\nfalse\n");
  EXPECT_NE(r.out.find("2 saved entries in"), std::string::npos) << r.out;
}

// A console write the next start could not read back used to be acknowledged ("ok") and then reported
// as an unreadable row: it is refused with the kind the key needs, and every write it takes reads back.
TEST(CommandLine, TheConsoleWritesOnlyRowsTheNextStartReadsBack) {
  StoreTempFolder save;
  const std::string dir = "--headless --save-dir " + shellQuoted(save.path());
  // The first two writes use the wrong kind and the last two the right one. A refused line does
  // not stop the script or change the exit status, so both later writes still answer "ok".
  BinaryRun r = runBinary(dir, "store setf KillKey 1.5\nstore set MusicV 1\nstore set KillKey 3\nstore setf GameV 0.25\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "stdin: error line 1: store setf: KillKey is saved as a whole number (store set KillKey INT); the next start "
            "would read this row as missing\n"
            "stdin: error line 2: store set: MusicV is saved as a float (store setf MusicV FLOAT); the next start would "
            "read this row as missing\n"
            "ok\nok\n");
  // A second process reads the store back: "(none)" shows that no row was unreadable, and the
  // final "false" that the refused MusicV write left nothing behind.
  r = runBinary(dir, "messages\nstore get KillKey\nstore getf GameV\nstore has MusicV\n");
  EXPECT_EQ(r.out, "(none)\n3\n0.25\nfalse\n");
}

// Matches on the name prefix alone, so a folder counts here even before its lock exists.
std::vector<std::string> runFolders(const std::string& parent) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(parent))
    if (e.path().filename().string().rfind("tentrials-", 0) == 0) out.push_back(e.path().string());
  return out;
}

// A headless run that waits on its standard input; its run folder, once it has made one.
struct LiveRun {
  pid_t pid = -1;
  int input = -1;
};
// Returns at once, without waiting for the run to make its folder; the caller owns both the
// process and the write end of the pipe.
LiveRun startWaitingRun(const std::string& tmp) {
  int in[2];
  if (pipe(in) != 0) return {};
  LiveRun r;
  r.pid = fork();
  if (r.pid == 0) {
    dup2(in[0], 0);
    // The child must drop both original ends: while it held a copy of the write end, it would
    // never see the end of its own input.
    close(in[0]);
    close(in[1]);
    setenv("TMPDIR", tmp.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // exec replaces the shell, so the pid from fork belongs to the started command and a signal
    // sent to it does not stop at a shell in between.
    const std::string cmd = std::string("exec ") + TT_GAME_LAUNCHER + " " + shellQuoted(TT_GAME_EXE) + " --headless";
    execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails; _exit leaves without running the exit handlers copied from
    // the test process.
    _exit(127);
  }
  close(in[0]);
  r.input = in[1];
  return r;
}

// Run folders that their runs have finished making (the lock is in place).
std::vector<std::string> madeFolders(const std::string& parent) {
  std::vector<std::string> out;
  for (const std::string& f : runFolders(parent))
    if (fs::exists(f + "/.lock")) out.push_back(f);
  return out;
}

// Polls up to 3000 times, 20 ms apart, so it gives up after about a minute. It accepts more than n
// folders, and the count taken at the end decides.
bool waitForFolders(const std::string& parent, size_t n) {
  for (int i = 0; i < 3000 && madeFolders(parent).size() < n; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return madeFolders(parent).size() >= n;
}

TEST(CommandLine, AKilledRunsFolderIsClearedAtTheNextStartAndALiveRunsIsKept) {
  StoreTempFolder tmp;
  LiveRun killed = startWaitingRun(tmp.path());
  ASSERT_TRUE(waitForFolders(tmp.path(), 1));
  const std::string killedFolder = madeFolders(tmp.path()).at(0);
  // SIGKILL cannot be caught, so the run has no chance to remove its folder. waitpid then makes
  // sure the process is gone before the next run starts.
  kill(killed.pid, SIGKILL);
  waitpid(killed.pid, nullptr, 0);
  close(killed.input);
  ASSERT_TRUE(fs::exists(killedFolder));

  LiveRun live = startWaitingRun(tmp.path());
  // The killed run's folder can still satisfy this count, so the test next waits for that folder
  // to vanish and then counts again; only then must the folder found be the live run's.
  ASSERT_TRUE(waitForFolders(tmp.path(), 1));
  for (int i = 0; i < 3000 && fs::exists(killedFolder); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(fs::exists(killedFolder)) << "the next start clears what a killed run left";
  ASSERT_TRUE(waitForFolders(tmp.path(), 1));
  const std::vector<std::string> liveFolders = runFolders(tmp.path());
  ASSERT_EQ(liveFolders.size(), 1u);

  // A third run starts and ends in the same TMPDIR while the live one still waits, which tests
  // both halves of the rule at once.
  BinaryRun another = runBinary("--headless", "quit\n", "TMPDIR=" + shellQuoted(tmp.path()) + " ");
  EXPECT_EQ(another.status, 0) << another.err;
  EXPECT_EQ(runFolders(tmp.path()), liveFolders) << "a run still going keeps its folder; one that ended removed its own";

  close(live.input);  // end of its input: it ends normally
  int status = 0;
  waitpid(live.pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(runFolders(tmp.path()).empty());
}

}  // namespace
}  // namespace tt
