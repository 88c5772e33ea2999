/*
 * Checks that saved progress survives restarts, kills, damaged files and places that cannot be
 * written, using an in-memory and an SQLite form of one key-value store. The shared cases run
 * against both through a factory; the later ones work on the SQLite file itself. A typical test
 * writes values, closes the store by leaving a block or calling reset(), then opens the same
 * folder again and reads what reached the disk. Closing first matters: it saves pending writes,
 * and a recent commit may still sit in the write-ahead log until then. Helpers play the outside
 * world by running raw SQL on a second connection, planting damaged bytes, or opening the store in
 * a child process without write access.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/store/memory_prefs.hpp"
#include "platform/store/sqlite_prefs.hpp"
#include "store_temp_folder.hpp"

namespace tt {
namespace {

using testing::readBytes;
using testing::StoreTempFolder;
using testing::writeBytes;
namespace fs = std::filesystem;

// Holds the store by its concrete type, so tests can call lastError() and transactionCount()
// without a cast. The message is kept in both outcomes, which lets a failed ASSERT_TRUE(s.store)
// print the reason.
struct OpenedSqlite {
  std::unique_ptr<SqlitePrefs> store;  // null when open() fell back to memory
  std::string message;
};

// Opens the folder and narrows the result to SqlitePrefs. If open() fell back to another store,
// the cast gives null, that store is destroyed with `r` on return, and the caller gets a null
// pointer plus the message.
OpenedSqlite openSqlite(const std::string& folder) {
  SqlitePrefs::OpenResult r = SqlitePrefs::open(folder);
  OpenedSqlite out;
  out.message = r.message;
  if (auto* s = dynamic_cast<SqlitePrefs*>(r.store.get())) {
    // Ownership is given up before the new pointer takes it, so two unique_ptrs do not end up
    // deleting the same object.
    r.store.release();
    out.store.reset(s);
  }
  return out;
}

// Runs SQL on the file through a connection of its own, as another program would.
void execRaw(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT leaves this helper but not the calling test, which carries on. sqlite3_open
  // also creates a file that does not exist yet, and rawDatabaseBytes depends on that.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  // The error text is allocated by SQLite and must be freed by it; on success the pointer is still
  // null, which sqlite3_free accepts.
  sqlite3_free(err);
  sqlite3_close(db);
}

// Lists the databases that were moved aside. A journal moved along with its database has the same
// prefix and ends in "-wal"; it is left out so that one damaged save counts as one. Directory
// order is unspecified, so callers must not rely on which entry comes first.
std::vector<std::string> damagedFiles(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("progress.db.damaged-", 0) == 0 && !name.ends_with("-wal"))
      out.push_back(e.path().string());
  }
  return out;
}

// ---- Behaviour both backends share ----

struct Backend {
  // Becomes the suffix of the test's name and also picks the backend's branch inside a test, so
  // changing it here means changing those comparisons too.
  const char* name;
  // Builds a new store for the folder on each call. The memory backend ignores the folder, so a
  // second call gives an empty store rather than a reopened one.
  std::function<std::unique_ptr<PrefsStore>(const std::string& folder)> make;
};

class PrefsStoreBasics : public ::testing::TestWithParam<Backend> {
 protected:
  // Must stay declared before `store`: members are built in this order, so the path exists when
  // the factory runs, and destroyed in reverse, so the store closes while the folder object is
  // still alive.
  StoreTempFolder folder;
  std::unique_ptr<PrefsStore> store = GetParam().make(folder.path());
};

// A getter's zero does not tell a missing key from a stored zero; hasKey() does. Reading a missing
// key must not create it either, hence the empty entries() after the reads.
TEST_P(PrefsStoreBasics, MissingKeysReadAsZeroAndAreAbsent) {
  EXPECT_EQ(store->getInt("Titles"), 0);
  EXPECT_EQ(store->getFloat("MusicV"), 0.0f);
  EXPECT_FALSE(store->hasKey("Titles"));
  EXPECT_TRUE(store->entries().empty());
}

// A key holds one value of one type at a time, and reading it with the other type's getter gives
// zero instead of a converted number.
TEST_P(PrefsStoreBasics, IntAndFloatKeysStaySeparateAndKeysAreCaseSensitive) {
  store->setInt("WarriorGold", 150);
  store->setFloat("MusicV", 0.5f);
  EXPECT_EQ(store->getInt("WarriorGold"), 150);
  EXPECT_EQ(store->getFloat("WarriorGold"), 0.0f);
  EXPECT_EQ(store->getFloat("MusicV"), 0.5f);
  EXPECT_EQ(store->getInt("MusicV"), 0);
  EXPECT_TRUE(store->hasKey("MusicV"));
  EXPECT_FALSE(store->hasKey("warriorgold"));

  store->setFloat("WarriorGold", 2.5f);  // rewriting with the other type replaces the value
  EXPECT_EQ(store->getInt("WarriorGold"), 0);
  EXPECT_EQ(store->getFloat("WarriorGold"), 2.5f);

  store->setInt("AdvertGold", 200);
  // entries() comes back sorted by key, not in order of writing: WarriorGold was written first and
  // is last here, while AdvertGold was written last and is first.
  const auto e = store->entries();
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].key, "AdvertGold");
  EXPECT_FALSE(e[0].isFloat);
  EXPECT_EQ(e[0].i, 200);
  EXPECT_EQ(e[1].key, "MusicV");
  EXPECT_TRUE(e[1].isFloat);
  EXPECT_EQ(e[1].f, 0.5f);
  EXPECT_EQ(e[2].key, "WarriorGold");
}

TEST_P(PrefsStoreBasics, DeleteAllRemovesEveryKeyAndLaterWritesStay) {
  store->setInt("Level_1_Type_1", 1);
  store->setFloat("GameV", 0.7f);
  // Commits first, so that deleteAll() has to hide values already saved and not just pending ones.
  store->commit();
  store->deleteAll();
  EXPECT_FALSE(store->hasKey("Level_1_Type_1"));
  EXPECT_FALSE(store->hasKey("GameV"));
  store->setInt("difLevel", 2);
  store->commit();
  const auto e = store->entries();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].key, "difLevel");
  EXPECT_EQ(e[0].i, 2);
}

// A win's pay commits twice on its way (the level key, then the gold); inside one group a kill
// anywhere before the group's end keeps neither, and the end makes both durable in one commit.
TEST_P(PrefsStoreBasics, AGroupCommitsItsEventOnceAtItsOutermostEnd) {
  // Opens a second store on the same folder while the first is still open, which shows what the
  // SQLite file holds at that moment. With the memory backend it would just give an empty store,
  // so only the Sqlite branches call it.
  auto reopened = [&] { return GetParam().make(folder.path()); };
  store->setInt("WarriorGold", 10);
  store->commit();
  {
    // The group lasts as long as this object: it ends at the closing brace, and that is where the
    // held commit goes out.
    PrefsStore::Group event(*store);
    store->setInt("Level_1_Type_1", 1);
    store->commit();
    {
      PrefsStore::Group inner(*store);
      store->setInt("WarriorGold", 60);
      store->commit();
    }
    // The inner group has ended but the outer one is still open, so neither its end nor the two
    // commit() calls so far may have saved anything.
    EXPECT_TRUE(store->inGroup());
    // One side is a std::string, so this compares the text and not two char pointers.
    if (GetParam().name == std::string("Sqlite")) {
      auto view = reopened();  // what a start after a kill right now would read
      EXPECT_FALSE(view->hasKey("Level_1_Type_1"));
      EXPECT_EQ(view->getInt("WarriorGold"), 10);
    } else {
      auto& m = dynamic_cast<MemoryPrefs&>(*store);
      // The one commit counted is that of the 10 gold before the group; the two asked for inside
      // it are still held.
      EXPECT_EQ(m.commitCount(), 1);
      EXPECT_FALSE(m.crashed().hasKey("Level_1_Type_1"));
      // A copy taken now is a store of its own, outside the group: its commits are not held for good.
      MemoryPrefs copy = m;
      EXPECT_FALSE(copy.inGroup());
      // The copy took the uncommitted level key along with the rest, so its own commit makes the
      // value 1 survive crashed() although the original has still not saved it.
      copy.commit();
      EXPECT_EQ(copy.crashed().getInt("Level_1_Type_1"), 1);
    }
  }
  EXPECT_FALSE(store->inGroup());
  if (GetParam().name == std::string("Sqlite")) {
    store.reset();  // close before reading it back, as the next start would
    auto view = reopened();
    EXPECT_EQ(view->getInt("Level_1_Type_1"), 1);
    EXPECT_EQ(view->getInt("WarriorGold"), 60);
  } else {
    auto& m = dynamic_cast<MemoryPrefs&>(*store);
    // One commit before the group plus one for the whole group gives 2, even though commit() was
    // called three times.
    EXPECT_EQ(m.commitCount(), 2);
    EXPECT_EQ(m.crashed().getInt("Level_1_Type_1"), 1);
    EXPECT_EQ(m.crashed().getInt("WarriorGold"), 60);
  }
}

TEST_P(PrefsStoreBasics, AGroupThatAskedForNoCommitWritesNothing) {
  store->setInt("WarriorGold", 10);
  store->commit();
  {
    PrefsStore::Group event(*store);
    store->setInt("WarriorGold", 20);  // a write some later commit will carry
  }
  // The count and the crash copy exist on the memory backend alone; for SQLite this test checks
  // just that the live value is 20.
  if (auto* m = dynamic_cast<MemoryPrefs*>(store.get())) {
    EXPECT_EQ(m->commitCount(), 1);
    EXPECT_EQ(m->crashed().getInt("WarriorGold"), 10);
  }
  EXPECT_EQ(store->getInt("WarriorGold"), 20);
}

// Runs the shared cases once per backend. The last lambda names the instances, giving test names
// that end in /Memory and /Sqlite.
INSTANTIATE_TEST_SUITE_P(
    Backends, PrefsStoreBasics,
    ::testing::Values(Backend{"Memory", [](const std::string&) { return std::make_unique<MemoryPrefs>(); }},
                      Backend{"Sqlite",
                              [](const std::string& folder) {
                                auto r = SqlitePrefs::open(folder);
                                // A fallback to memory comes with a message, so this check keeps
                                // the Sqlite runs from quietly testing the memory store a second
                                // time.
                                EXPECT_EQ(r.message, "");
                                // The move is required: r.store is a member of a local, not a
                                // local itself, so returning it would otherwise try to copy a
                                // unique_ptr.
                                return std::move(r.store);
                              }}),
    [](const auto& param) { return std::string(param.param.name); });

// ---- The in-memory test double ----

TEST(MemoryPrefs, CrashedKeepsOnlyWhatWasCommitted) {
  MemoryPrefs m;
  m.setInt("Level_1_Type_1", 1);
  m.commit();
  m.setInt("DLevelChose", 1);  // written without a commit
  m.setInt("Level_1_Type_1", 0);
  EXPECT_EQ(m.commitCount(), 1);

  // crashed() gives the store as a restart after a kill would find it: the last committed values,
  // no pending writes, and a commit count starting again from 0.
  MemoryPrefs restarted = m.crashed();
  EXPECT_EQ(restarted.getInt("Level_1_Type_1"), 1);
  EXPECT_FALSE(restarted.hasKey("DLevelChose"));
  EXPECT_EQ(restarted.commitCount(), 0);

  m.deleteAll();  // an uncommitted reset loses nothing either
  EXPECT_EQ(m.crashed().getInt("Level_1_Type_1"), 1);
  m.commit();
  EXPECT_TRUE(m.crashed().entries().empty());
  EXPECT_EQ(m.commitCount(), 2);
}

TEST(MemoryPrefs, SeededEntriesCountAsCommitted) {
  // Fields are key, isFloat, the whole number and the float; the one that does not match isFloat
  // is left at zero. No commit() follows, yet both values must survive crashed().
  MemoryPrefs m({{"WizardGold", false, 40, 0.0f}, {"MusicV", true, 0, 0.25f}});
  const MemoryPrefs restarted = m.crashed();
  EXPECT_EQ(restarted.getInt("WizardGold"), 40);
  EXPECT_EQ(restarted.getFloat("MusicV"), 0.25f);
}

// ---- The SQLite file ----

class SqlitePrefsFile : public ::testing::Test {
 protected:
  StoreTempFolder folder;
  // Built from `folder`, so it must be declared after it. This is the file open() uses by default,
  // which lets a test alter it through execRaw.
  std::string dbPath = folder.file("progress.db");
};

TEST_F(SqlitePrefsFile, ReopenReturnsEveryCommittedValueBitForBit) {
  const std::vector<std::int32_t> ints = {std::numeric_limits<std::int32_t>::min(), -1, 0, 1, 150,
                                          std::numeric_limits<std::int32_t>::max()};
  // These are values that a trip through decimal text or a plain == comparison could lose or blur:
  // the smallest denormal, negative zero, infinity and a NaN.
  const std::vector<float> floats = {0.1f,
                                     1e-7f,
                                     -0.0f,
                                     0.0f,
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::max(),
                                     -std::numeric_limits<float>::infinity(),
                                     std::bit_cast<float>(0x7fc01234u)};  // NaN with a payload
  // Keys are data, never SQL: quotes, semicolons and Cyrillic must come back as written.
  const std::vector<std::string> oddKeys = {"Robe'); DROP TABLE prefs;--", "Посох_1", "", "a\"b"};
  {
    auto s = openSqlite(folder.path());
    ASSERT_TRUE(s.store);
    for (std::size_t n = 0; n < ints.size(); ++n) s.store->setInt("i" + std::to_string(n), ints[n]);
    for (std::size_t n = 0; n < floats.size(); ++n) s.store->setFloat("f" + std::to_string(n), floats[n]);
    // The offset makes the stored values 7 to 10, so none equals the zero that a lost key would
    // read as.
    for (std::size_t n = 0; n < oddKeys.size(); ++n)
      s.store->setInt(oddKeys[n], static_cast<std::int32_t>(n) + 7);
    s.store->commit();
    EXPECT_EQ(s.store->lastError(), "");
  }
  auto s = openSqlite(folder.path());
  ASSERT_TRUE(s.store);
  EXPECT_EQ(s.message, "");
  for (std::size_t n = 0; n < ints.size(); ++n) EXPECT_EQ(s.store->getInt("i" + std::to_string(n)), ints[n]);
  for (std::size_t n = 0; n < floats.size(); ++n) {
    // Compares bits because == would call -0.0f and 0.0f equal and would report a NaN as different
    // from itself.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(s.store->getFloat("f" + std::to_string(n))),
              std::bit_cast<std::uint32_t>(floats[n]))
        << "float " << n;
  }
  EXPECT_TRUE(std::signbit(s.store->getFloat("f2")));
  for (std::size_t n = 0; n < oddKeys.size(); ++n) {
    EXPECT_EQ(s.store->getInt(oddKeys[n]), static_cast<std::int32_t>(n) + 7) << oddKeys[n];
  }
  // 6 whole numbers, 8 floats and 4 odd keys make 18; any other size would mean that keys had
  // merged or that extra rows had appeared.
  EXPECT_EQ(s.store->entries().size(), ints.size() + floats.size() + oddKeys.size());
}

TEST_F(SqlitePrefsFile, PendingWritesAreSavedWhenTheStoreCloses) {
  {
    auto s = openSqlite(folder.path());
    ASSERT_TRUE(s.store);
    // No commit follows, so it is the closing of the store at the end of this block that has to
    // write the value.
    s.store->setInt("DLevelChose", 1);
  }
  auto s = openSqlite(folder.path());
  ASSERT_TRUE(s.store);
  EXPECT_EQ(s.store->getInt("DLevelChose"), 1);
}

TEST_F(SqlitePrefsFile, OnlyACommitWithChangesWritesATransaction) {
  auto s = openSqlite(folder.path());
  ASSERT_TRUE(s.store);
  // Nothing is pending on a fresh store, so this must not open a transaction; the count stays 0.
  s.store->commit();
  EXPECT_EQ(s.store->transactionCount(), 0);
  s.store->setInt("WarriorGold", 10);
  s.store->commit();
  s.store->commit();
  EXPECT_EQ(s.store->transactionCount(), 1);
  s.store->setInt("WarriorGold", 10);  // same value: nothing to write
  s.store->flush();
  EXPECT_EQ(s.store->transactionCount(), 1);
  s.store->setFloat("WarriorGold", 10.0f);  // same number, other type: a change
  s.store->flush();
  EXPECT_EQ(s.store->transactionCount(), 2);
  // Deleting is a change as well, so the next commit writes a third transaction even though no key
  // was set.
  s.store->deleteAll();
  s.store->commit();
  EXPECT_EQ(s.store->transactionCount(), 3);
}

TEST_F(SqlitePrefsFile, CommitRewritesOnlyTheKeysChangedSinceTheLastOne) {
  auto s = openSqlite(folder.path());
  ASSERT_TRUE(s.store);
  s.store->setInt("WarriorGold", 1);
  s.store->setInt("WizardGold", 2);
  s.store->commit();
  // Changed behind the store's back: a commit that rewrote everything would undo this.
  execRaw(dbPath, "UPDATE prefs SET value = 99 WHERE key = 'WarriorGold'");
  // Only WizardGold is pending now, so the commit must leave the WarriorGold row, with its outside
  // value of 99, alone.
  s.store->setInt("WizardGold", 3);
  s.store->commit();
  s.store.reset();

  auto again = openSqlite(folder.path());
  ASSERT_TRUE(again.store);
  EXPECT_EQ(again.store->getInt("WarriorGold"), 99);
  EXPECT_EQ(again.store->getInt("WizardGold"), 3);
}

TEST_F(SqlitePrefsFile, DeleteAllThenCommitLeavesOnlyTheLaterWritesInTheFile) {
  {
    auto s = openSqlite(folder.path());
    ASSERT_TRUE(s.store);
    s.store->setInt("Level_3_Type_2", 1);
    s.store->setFloat("MusicV", 0.4f);
    s.store->commit();
    // The deletion and the write after it go out in the same commit. They have to reach the file
    // in that order, or WarriorSword_1 would be wiped with the older keys.
    s.store->deleteAll();
    s.store->setInt("WarriorSword_1", 1);
    s.store->commit();
  }
  {
    auto s = openSqlite(folder.path());
    ASSERT_TRUE(s.store);
    const auto e = s.store->entries();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].key, "WarriorSword_1");
    // This time nothing is written after the deletion, so the commit has to empty the file with no
    // new row to carry.
    s.store->deleteAll();
    s.store->commit();
  }
  auto s = openSqlite(folder.path());
  ASSERT_TRUE(s.store);
  EXPECT_TRUE(s.store->entries().empty());
}

// A real store file with many keys, as bytes, to damage in various ways. Keeping fewer keys than
// were written leaves free pages in the file.
std::string realStoreBytes(int keys, int keep) {
  StoreTempFolder scratch;
  {
    auto r = SqlitePrefs::open(scratch.path());
    for (int n = 0; n < keys; ++n) r.store->setInt("WarriorHelm_" + std::to_string(n), n);
    r.store->commit();
    r.store->deleteAll();
    // There is no commit after this loop: closing the store at the end of the block saves the
    // deletion and the kept keys. The file must be read after that, when the main database holds
    // everything.
    for (int n = 0; n < keep; ++n) r.store->setInt("WarriorHelm_" + std::to_string(n), n);
  }
  return readBytes(scratch.file("progress.db"));
}

// Gives the bytes of a healthy database made by plain SQLite, not by the store. execRaw has closed
// its connection before the file is read.
std::string rawDatabaseBytes(const std::string& sql) {
  StoreTempFolder scratch;
  execRaw(scratch.file("x.db"), sql);
  return readBytes(scratch.file("x.db"));
}

TEST(SqlitePrefsDamage, DamagedFileIsMovedAsideAndPlayStartsFresh) {
  // A fixed seed produces the same damage on each run, so a failure can be repeated.
  std::mt19937 rng(1234);
  std::string noise(4096, '\0');
  for (char& c : noise) c = static_cast<char>(rng() & 0xff);
  std::string real = realStoreBytes(2000, 2000);
  // Guards the edits below: the file must span more than four 4096-byte pages, so that bytes 4104
  // to 8095 exist and half of it is still a sizeable fragment.
  ASSERT_GT(real.size(), 16384u);
  std::string overwritten = real;
  // With 4096-byte pages this ruins the second page past its first 8 bytes. The first page, with
  // the file header and the schema, stays intact, so the damage does not show in the header.
  for (std::size_t n = 4096 + 8; n < 4096 + 4000; ++n) overwritten[n] = static_cast<char>(rng() & 0xff);
  // Every row still reads; only the integrity check sees the free-page list pointing outside the file.
  std::string badFreeList = realStoreBytes(2000, 10);
  // Bytes 32 to 35 of an SQLite header hold the number of the first free-list page, high byte
  // first. 00 10 00 00 is page 1,048,576, far past the end of this file.
  badFreeList[32] = 0x00;
  badFreeList[33] = 0x10;
  badFreeList[34] = 0x00;
  badFreeList[35] = 0x00;

  // The last two entries are sound SQLite files, refused for being foreign or laid out
  // differently. They too must be moved aside whole, not deleted or overwritten.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"random bytes", noise},
      {"a line of text", "not a database at all\n"},
      {"truncated to half", real.substr(0, real.size() / 2)},
      {"a page overwritten", overwritten},
      {"a broken free-page list", badFreeList},
      {"another program's database", rawDatabaseBytes("CREATE TABLE scores(name TEXT, points INTEGER);")},
      {"our id but another layout",
       rawDatabaseBytes("PRAGMA application_id = 1414811697; CREATE TABLE prefs(k TEXT, v REAL);")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreTempFolder f;
    writeBytes(f.file("progress.db"), c.bytes);
    {
      // Opening damaged data still yields a working SQLite store, not the memory fallback: empty,
      // with the old bytes kept under a new name that the message gives.
      auto s = openSqlite(f.path());
      ASSERT_TRUE(s.store) << s.message;
      EXPECT_TRUE(s.store->entries().empty());
      const auto moved = damagedFiles(f.path());
      ASSERT_EQ(moved.size(), 1u);
      EXPECT_NE(s.message.find(moved[0]), std::string::npos) << s.message;
      EXPECT_TRUE(readBytes(moved[0]) == c.bytes);  // not printed: binary
      s.store->setInt("WarriorGold", 5);
      s.store->commit();
      EXPECT_EQ(s.store->lastError(), "");
    }
    // The replacement file is an ordinary store, so a second open finds the saved value and has
    // nothing left to report.
    auto s = openSqlite(f.path());
    ASSERT_TRUE(s.store);
    EXPECT_EQ(s.message, "");
    EXPECT_EQ(s.store->getInt("WarriorGold"), 5);
  }
}

TEST(SqlitePrefsDamage, ASecondDamagedFileNeverReplacesTheFirst) {
  StoreTempFolder f;
  writeBytes(f.file("progress.db"), "first garbage");
  // The returned store is a temporary that is destroyed at the end of this statement, so the fresh
  // progress.db is closed before the next line overwrites it.
  EXPECT_NE(openSqlite(f.path()).message, "");
  writeBytes(f.file("progress.db"), "second garbage");
  const auto s = openSqlite(f.path());
  EXPECT_NE(s.message, "");
  const auto moved = damagedFiles(f.path());
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_NE(readBytes(moved[0]), readBytes(moved[1]));
  // The listing has no fixed order, so the test checks that the two contents differ and that each
  // is one of the two originals.
  for (const auto& m : moved) {
    const std::string bytes = readBytes(m);
    EXPECT_TRUE(bytes == "first garbage" || bytes == "second garbage") << m;
  }
}

TEST(SqlitePrefsDamage, TheMovedFileKeepsItsJournalWithIt) {
  StoreTempFolder f;
  std::string journal;
  {
    auto s = openSqlite(f.path());
    ASSERT_TRUE(s.store);
    // These rows are written when the store closes and end up in the main file, so the next run's
    // journal holds just the pages its own commit touches.
    for (int n = 0; n < 2000; ++n) s.store->setInt("WarriorHelm_" + std::to_string(n), n);
  }
  {
    auto s = openSqlite(f.path());
    ASSERT_TRUE(s.store);
    s.store->setInt("AdvertGold", 500);  // sorts first: the journal holds only the first pages
    s.store->commit();
    journal = readBytes(f.file("progress.db-wal"));  // this commit lives here until the store closes
  }
  ASSERT_FALSE(journal.empty());
  // Read after the store has closed, unlike the journal, which was read while it was open because
  // closing merges it into the database.
  std::string bytes = readBytes(f.file("progress.db"));
  for (std::size_t n = bytes.size() - 3000; n < bytes.size(); ++n)
    bytes[n] = 'x';  // a page the journal lacks
  writeBytes(f.file("progress.db"), bytes);
  // Puts back the journal that closing removed, recreating a killed run whose database is damaged
  // in a place the journal cannot repair.
  writeBytes(f.file("progress.db-wal"), journal);

  auto s = openSqlite(f.path());
  ASSERT_TRUE(s.store);
  EXPECT_TRUE(s.store->entries().empty());
  const auto moved = damagedFiles(f.path());
  ASSERT_EQ(moved.size(), 1u) << s.message;
  // The journal must take the moved database's new name plus "-wal", because SQLite finds a
  // journal by that name; separated from it, the commits inside would be lost to any recovery.
  EXPECT_TRUE(readBytes(moved[0] + "-wal") == journal);
}

TEST_F(SqlitePrefsFile, RowsItCannotReadCountAsMissingAndTheRestLoads) {
  {
    auto s = openSqlite(folder.path());
    ASSERT_TRUE(s.store);
    s.store->setInt("WizardGold", 5);
  }
  // The columns are key, kind and value, where kind 0 is a whole number and 1 the bits of a float.
  // Each row breaks one rule: 7 is no known kind, 1099511627776 is 2^40 and does not fit 32 bits,
  // and 2.5 is not an integer.
  execRaw(dbPath,
          "INSERT INTO prefs VALUES('badKind', 7, 1), ('tooBig', 0, 1099511627776), ('aReal', 0, 2.5)");
  auto s = openSqlite(folder.path());
  ASSERT_TRUE(s.store);
  EXPECT_NE(s.message.find("3 saved entries"), std::string::npos) << s.message;
  EXPECT_EQ(s.store->getInt("WizardGold"), 5);
  EXPECT_FALSE(s.store->hasKey("badKind"));
  EXPECT_FALSE(s.store->hasKey("tooBig"));
  EXPECT_FALSE(s.store->hasKey("aReal"));
  // Unreadable rows are skipped one by one; they are not a reason to move the whole file aside.
  EXPECT_TRUE(damagedFiles(folder.path()).empty());
}

TEST_F(SqlitePrefsFile, AKeyStoredWithTheWrongKindIsABadRowNotASilentZero) {
  {
    auto s = openSqlite(folder.path());
    ASSERT_TRUE(s.store);
    s.store->setInt("WarriorGold", 5);
    s.store->setFloat("GameV", 0.5f);
  }
  // Titles as a float (the bits of 1.0f), MusicV as a whole number.
  execRaw(dbPath, "INSERT INTO prefs VALUES('Titles', 1, 1065353216), ('MusicV', 0, 1)");
  // With these kinds MusicV and GameV must be floats and Titles a whole number. The two inserted
  // rows are well formed but of the wrong kind, so both are reported, while GameV and WarriorGold
  // load.
  const KeyKinds kinds{{"MusicV", "GameV"}, true};
  SqlitePrefs::OpenResult r = SqlitePrefs::open(folder.path(), "progress.db", kinds);
  EXPECT_NE(r.message.find("2 saved entries"), std::string::npos) << r.message;
  EXPECT_FALSE(r.store->hasKey("Titles"));
  EXPECT_FALSE(r.store->hasKey("MusicV"));
  EXPECT_EQ(r.store->getInt("WarriorGold"), 5);
  EXPECT_EQ(r.store->getFloat("GameV"), 0.5f);
  // The next write of the key replaces the bad row.
  r.store->setInt("Titles", 2);
  // Closes the old store before the next open. The assignment alone would open the file first and
  // destroy the old store, with its pending write, afterwards.
  r.store.reset();
  r = SqlitePrefs::open(folder.path(), "progress.db", kinds);
  // Titles has been rewritten with the right kind, so MusicV is the one bad row left: it stays in
  // the file until its key is written.
  EXPECT_NE(r.message.find("1 saved entry "), std::string::npos) << r.message;
  EXPECT_EQ(r.store->getInt("Titles"), 2);
}

// Runs `body` in a child process that cannot write `folder` (and, with `fileToo`, its progress file):
// as an unprivileged user when the tests run as root, who may write anywhere; else after taking the
// write bits away. Returns what the body wrote to its pipe.
std::string inReadOnlyPlace(const StoreTempFolder& f, const std::string& folder, bool fileToo,
                            const std::function<std::string()>& body) {
  const bool root = geteuid() == 0;
  // The execute bits on the outer folder let the unprivileged child pass through to `folder` by
  // path without being able to list it.
  fs::permissions(f.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  for (const auto& e : fs::directory_iterator(folder))
    fs::permissions(e.path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                  fs::perms::others_read);
  if (fileToo) {
    // The folder stays writable, the file is read-only.
    fs::permissions(folder, fs::perms::all);
    fs::permissions(folder + "/progress.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  } else {
    // Without write permission on the folder, no journal, new file or renamed copy can be made
    // there, even though the owner's bits on the files allow writing.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  }
  int out[2];
  if (pipe(out) != 0) return "(no pipe)";
  const pid_t child = fork();
  if (child == 0) {
    close(out[0]);
    // The group has to change first: once setuid has given up root, the process may no longer
    // change its group. Exit code 3 marks a failure here.
    if (root && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    // The body runs in the child, so a failed expectation there would not reach the parent's
    // results. It has to return text for the parent to check.
    const std::string r = body();
    if (write(out[1], r.data(), r.size()) != static_cast<ssize_t>(r.size())) _exit(4);
    // _exit ends the child on the spot: it does not return into the test, run exit handlers or
    // flush output buffers inherited from the parent.
    _exit(0);
  }
  // The parent must close its own write end, or read() would never see the end of the data and the
  // loop below would hang.
  close(out[1]);
  std::string got;
  char buf[1024];
  ssize_t n;
  while ((n = read(out[0], buf, sizeof buf)) > 0) got.append(buf, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  // Waits after the pipe is drained; waiting first could deadlock if the child had more to write
  // than the pipe can hold.
  waitpid(child, &status, 0);
  // Gives the owner full access back, so that the folder can be read, changed and removed again
  // after the call.
  fs::permissions(folder, fs::perms::owner_all);
  fs::permissions(f.path(), fs::perms::owner_all);
  // A failed child leaves its mark at the end of the text, so a check on how the text ends fails
  // too. Exit code 3 shows up as raw status 768 on Linux, which is 3 * 256.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) got += " (child status " + std::to_string(status) + ")";
  return got;
}

// Writes the entries as "key=value " in the order of entries(). Floats get six decimals from
// std::to_string, so 0.25 appears as 0.250000.
std::string dump(const PrefsStore& s) {
  std::string out;
  for (auto& e : s.entries()) out += e.key + "=" + (e.isFloat ? std::to_string(e.f) : std::to_string(e.i)) + " ";
  return out;
}

TEST(SqlitePrefsReadOnly, TheSavedProgressShowsAndNewProgressIsKeptInMemoryWithAMessage) {
  struct Case {
    const char* what;
    bool fileToo;       // the file is read-only rather than the folder
    bool leaveJournal;  // the last run was killed: its commits are still in the write-ahead log
  };
  const Case cases[] = {
      {"read-only folder", false, false},
      {"read-only folder named 'saves #1?%'", false, false},
      {"read-only folder, the last run killed", false, true},
      {"read-only file", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreTempFolder f;
    // The characters #, ? and % have special meaning in SQLite's URI file names, so a path put
    // into one without escaping would point to a different file.
    const std::string save = f.file(std::string(c.what).find('#') != std::string::npos ? "saves #1?%" : "save");
    {
      auto s = openSqlite(save);
      ASSERT_TRUE(s.store);
      s.store->setInt("WarriorGold", 120);
      s.store->setFloat("MusicV", 0.25f);
      s.store->commit();
      if (c.leaveJournal) {
        // The log and its index stay behind as after a kill; the values live only in the log.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((save + "/progress.db").c_str(), &db), SQLITE_OK);
        // The last connection to close normally merges the log into the database and deletes it;
        // this switches that off for `db`.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        ASSERT_EQ(sqlite3_exec(db, "INSERT OR REPLACE INTO prefs VALUES('Titles', 0, 3)", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // The store must close first, while `db` is still open, so it is not the last connection
        // and leaves the log alone. `db` then closes last with merging switched off, and the log
        // stays.
        s.store.reset();
        sqlite3_close(db);
        ASSERT_TRUE(fs::exists(save + "/progress.db-wal"));
      }
    }
    const std::string before = readBytes(save + "/progress.db");
    const std::string got = inReadOnlyPlace(f, save, c.fileToo, [&] {
      SqlitePrefs::OpenResult r = SqlitePrefs::open(save);
      // Dumps the entries before WizardGold is set, so the part up to the first bar holds saved
      // values only. The full text is the dump, the message and the value read back.
      std::string out = dump(*r.store) + "| " + r.message + " | ";
      r.store->setInt("WizardGold", 7);
      r.store->commit();
      return out + std::to_string(r.store->getInt("WizardGold"));
    });
    // In the killed case Titles=3 exists nowhere but in the log, so seeing it proves that the log
    // was read despite the read-only folder.
    const std::string shown = c.leaveJournal ? "MusicV=0.250000 Titles=3 WarriorGold=120 " : "MusicV=0.250000 WarriorGold=120 ";
    EXPECT_EQ(got.substr(0, got.find('|')), shown) << got;
    EXPECT_NE(got.find("can be read but not written"), std::string::npos) << got;
    EXPECT_NE(got.find("kept in memory only for this run"), std::string::npos) << got;
    EXPECT_TRUE(got.ends_with("| 7")) << got;
    EXPECT_EQ(readBytes(save + "/progress.db"), before) << "nothing was written";
  }
}

TEST(SqlitePrefsFolder, AnUnwritableFolderKeepsProgressInMemoryForThisRun) {
  StoreTempFolder f;
  writeBytes(f.file("file"), "a regular file");
  // No folder can be made beneath a regular file, even by root, so this fails the same way
  // whatever user runs the tests.
  const std::string folder = f.file("file") + "/sub";
  auto r = SqlitePrefs::open(folder);
  ASSERT_TRUE(r.store);
  EXPECT_NE(dynamic_cast<MemoryPrefs*>(r.store.get()), nullptr);
  EXPECT_NE(r.message.find("memory only"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find(folder), std::string::npos) << r.message;
  r.store->setInt("WarriorGold", 30);
  r.store->commit();
  EXPECT_EQ(r.store->getInt("WarriorGold"), 30);
}

TEST(SqlitePrefsFolder, AFailedCommitKeepsEveryValueAndALaterOneSavesThem) {
  StoreTempFolder f;
  const std::string save = f.file("save");
  auto s = openSqlite(save);
  ASSERT_TRUE(s.store);
  s.store->setInt("WarriorGold", 1);
  s.store->commit();

  fs::remove_all(save);  // the whole save folder vanishes while playing
  // The folder is gone, so this commit has to create it and the database again; the empty
  // lastError() shows that it did.
  s.store->setInt("WizardGold", 2);
  s.store->commit();
  EXPECT_EQ(s.store->lastError(), "");

  fs::remove_all(save);
  // A regular file at the folder's path blocks its creation even for root, so the next commits
  // must fail.
  writeBytes(save, "now a file stands where the folder was");
  s.store->setInt("rewards", 3);
  const auto written = s.store->transactionCount();
  s.store->commit();
  EXPECT_NE(s.store->lastError(), "");
  // Nothing new was set since the failure, yet this must try again and fail again: a failed commit
  // leaves its changes pending. Failed attempts do not raise transactionCount().
  s.store->commit();
  EXPECT_NE(s.store->lastError(), "");
  EXPECT_EQ(s.store->transactionCount(), written);
  EXPECT_EQ(s.store->getInt("rewards"), 3);

  fs::remove(save);
  // The obstacle is gone, and commit() without any new write must now save what was pending and
  // clear the error.
  s.store->commit();
  EXPECT_EQ(s.store->lastError(), "");
  s.store.reset();

  auto again = openSqlite(save);
  ASSERT_TRUE(again.store);
  EXPECT_EQ(again.message, "");
  // WarriorGold was last set before the first removal, so finding it here shows that the recreated
  // file received all values and not just the recent changes.
  EXPECT_EQ(again.store->getInt("WarriorGold"), 1);
  EXPECT_EQ(again.store->getInt("WizardGold"), 2);
  EXPECT_EQ(again.store->getInt("rewards"), 3);
}

TEST_F(SqlitePrefsFile, ACommitBlockedByAnotherWriterIsRetriedLater) {
  auto s = openSqlite(folder.path());
  ASSERT_TRUE(s.store);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(dbPath.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, before any row is written, and holds it until
  // the ROLLBACK below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  s.store->setInt("Titles", 1);
  s.store->commit();
  EXPECT_NE(s.store->lastError(), "");
  EXPECT_EQ(s.store->getInt("Titles"), 1);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // No value is set in between, so this succeeds in saving Titles only if the blocked commit kept
  // it pending.
  s.store->commit();
  EXPECT_EQ(s.store->lastError(), "");
  s.store.reset();
  auto again = openSqlite(folder.path());
  ASSERT_TRUE(again.store);
  EXPECT_EQ(again.store->getInt("Titles"), 1);
}

TEST_F(SqlitePrefsFile, ACommitThatFailsHalfwayLeavesTheFileAsItWas) {
  auto s = openSqlite(folder.path());
  ASSERT_TRUE(s.store);
  s.store->setInt("WarriorGold", 1);
  s.store->commit();
  // The key sorts after WarriorGold, so the refusal comes after that row is already written.
  execRaw(dbPath,
          "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'WizardGold'"
          " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  s.store->setInt("WarriorGold", 2);
  s.store->setInt("WizardGold", 2);
  s.store->commit();
  // The trigger's own text must reach lastError(), which shows that the commit failed at that row
  // and not for some other reason.
  EXPECT_NE(s.store->lastError().find("refused"), std::string::npos) << s.store->lastError();

  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'WarriorGold'", -1, &st, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // Reads through another connection what is really in the file. The 2 had been written before
    // the refusal, so 1 means that the whole transaction was rolled back.
    EXPECT_EQ(sqlite3_column_int(st, 0), 1);
    // The statement has to be finalized first, because sqlite3_close refuses to close a connection
    // that still has one.
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
  execRaw(dbPath, "DROP TRIGGER refuse");  // blocks if the failed transaction were still open
  // Both values are still pending, so with the trigger gone one plain commit() saves the pair.
  s.store->commit();
  EXPECT_EQ(s.store->lastError(), "");
  s.store.reset();
  auto again = openSqlite(folder.path());
  ASSERT_TRUE(again.store);
  EXPECT_EQ(again.store->getInt("WarriorGold"), 2);
  EXPECT_EQ(again.store->getInt("WizardGold"), 2);
}

}  // namespace
}  // namespace tt
