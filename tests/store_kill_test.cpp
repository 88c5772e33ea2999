/*
 * Each test forks a child that writes through SqlitePrefs and dies by SIGKILL, then the parent
 * reopens the same folder and checks what is left. The first test kills at a fixed point, just
 * after a commit and one further write; the second kills at a random moment in a long run of
 * commits. The child leaves through a signal or _exit, so its copy of StoreTempFolder never
 * deletes the folder that the parent is about to read.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "platform/store/sqlite_prefs.hpp"
#include "store_temp_folder.hpp"

namespace tt {
namespace {

using testing::StoreTempFolder;

constexpr int kBatchKeys = 20;

std::string batchKey(int n) { return "WarriorHelm_" + std::to_string(n); }

// Writes one generation to every key of the batch. Odd generations start with deleteAll, so a reset
// and the writes after it must land together or the parent would find keys missing.
void writeGeneration(PrefsStore& store, std::int32_t gen) {
  if (gen % 2 == 1) store.deleteAll();
  for (int n = 0; n < kBatchKeys; ++n) store.setInt(batchKey(n), gen);
  // The largest generation is below 1000000, where a float still holds the half exactly, so the
  // parent can compare with plain equality.
  store.setFloat("MusicV", static_cast<float>(gen) + 0.5f);
}

// SIGKILL cannot be caught, so no destructor runs and the store gets no chance to save its pending
// writes on closing.
[[noreturn]] void dieNow() {
  kill(getpid(), SIGKILL);
  _exit(3);  // not reached
}

TEST(SqlitePrefsKill, EverythingCommittedSurvivesAKillRightAfterTheCommit) {
  StoreTempFolder folder;
  constexpr int kKeys = 200;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto r = SqlitePrefs::open(folder.path());
    if (!r.message.empty()) _exit(2);
    for (int n = 0; n < kKeys; ++n) r.store->setInt("key_" + std::to_string(n), n * 7 - 300);
    r.store->setFloat("GameV", 0.1f);
    r.store->commit();
    r.store->setInt("DLevelChose", 1);  // never committed: the kill takes it away
    dieNow();
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

  auto r = SqlitePrefs::open(folder.path());
  EXPECT_EQ(r.message, "");
  for (int n = 0; n < kKeys; ++n) EXPECT_EQ(r.store->getInt("key_" + std::to_string(n)), n * 7 - 300) << n;
  EXPECT_EQ(r.store->getFloat("GameV"), 0.1f);
  EXPECT_FALSE(r.store->hasKey("DLevelChose"));
}

TEST(SqlitePrefsKill, AKillDuringCommitsLeavesOneWholeCommit) {
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> delayUs(500, 15000);
  std::int32_t newestSeen = 0;
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    StoreTempFolder folder;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      auto r = SqlitePrefs::open(folder.path());
      if (!r.message.empty()) _exit(2);
      writeGeneration(*r.store, 0);
      // Generation 0 is committed before the byte is sent, so a kill at any later moment must find
      // a complete batch.
      r.store->commit();
      if (write(ready[1], "b", 1) != 1) _exit(2);
      for (std::int32_t gen = 1; gen < 1000000; ++gen) {
        writeGeneration(*r.store, gen);
        r.store->commit();
      }
      _exit(4);
    }
    // With the parent's write end closed, a child that dies early ends the read with 0 bytes
    // instead of leaving it waiting forever.
    close(ready[1]);
    char byte = 0;
    const bool baselineDone = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (baselineDone) std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    // Kill and reap come before the assertion on baselineDone, so a failed round leaves no child
    // running.
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(baselineDone) << "child status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    auto r = SqlitePrefs::open(folder.path());
    EXPECT_EQ(r.message, "");
    ASSERT_TRUE(r.store->hasKey(batchKey(0)));
    const std::int32_t gen = r.store->getInt(batchKey(0));
    for (int n = 0; n < kBatchKeys; ++n) {
      ASSERT_TRUE(r.store->hasKey(batchKey(n))) << n;
      EXPECT_EQ(r.store->getInt(batchKey(n)), gen) << n;
    }
    EXPECT_EQ(r.store->getFloat("MusicV"), static_cast<float>(gen) + 0.5f);
    // 20 batch keys plus MusicV make 21 entries.
    EXPECT_EQ(r.store->entries().size(), static_cast<std::size_t>(kBatchKeys) + 1);
    if (gen > newestSeen) newestSeen = gen;
  }
  EXPECT_GT(newestSeen, 0) << "no round got past the baseline, so nothing was tested mid-commit";
}

}  // namespace
}  // namespace tt
