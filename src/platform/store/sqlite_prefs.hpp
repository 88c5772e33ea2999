#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/store/prefs_store.hpp"
#include "platform/store/prefs_values.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace tt {

// The saved-progress store on disk: one SQLite file (WAL journal, synchronous=FULL).
// Every value lives in memory, so reads never touch the disk; commit() writes the keys changed since
// the last commit in one transaction, and costs nothing when nothing changed.
class SqlitePrefs final : public PrefsStore {
 public:
  struct OpenResult {
    std::unique_ptr<PrefsStore> store;  // never null: a MemoryPrefs when the folder cannot be written
    std::string message;                // empty when all went well, else one sentence for the player/log
  };

  // folder comes from the platform (the per-user data folder); the file name is fixed by the caller.
  // A damaged file is moved aside and play starts from a fresh store. A file or folder that cannot be
  // written gives an in-memory store for this run that starts from whatever progress could be read.
  // Rows of a kind `kinds` does not accept count as missing and are reported like any other bad row.
  static OpenResult open(const std::string& folder, const std::string& fileName = "progress.db",
                         const KeyKinds& kinds = {});

  ~SqlitePrefs() override;  // commits what is pending, as a normal quit should
  SqlitePrefs(const SqlitePrefs&) = delete;
  SqlitePrefs& operator=(const SqlitePrefs&) = delete;

  std::int32_t getInt(const std::string& key) const override { return values_.getInt(key); }
  float getFloat(const std::string& key) const override { return values_.getFloat(key); }
  void setInt(const std::string& key, std::int32_t v) override;
  void setFloat(const std::string& key, float v) override;
  bool hasKey(const std::string& key) const override { return values_.has(key); }
  void deleteAll() override;
  std::vector<Entry> entries() const override { return values_.entries(); }

  // For the app's background and terminate events, which may be the last chance to write.
  void flush() { commit(); }
  // Why the last commit failed; empty after one that succeeded, unless it had to set a damaged file aside
  // on the way, which it then reports.
  const std::string& lastError() const { return lastError_; }
  // Transactions actually written (commits with nothing changed write none).
  std::int64_t transactionCount() const { return transactions_; }
  const std::string& filePath() const { return path_; }

  // Where a transaction stands when the watcher below is told: its rows written and the COMMIT not yet
  // run, or just made durable. The kill harness ends the process at one of these to see what survives.
  enum class CommitPoint { Inside, After };
  std::function<void(std::int64_t transaction, CommitPoint)> onCommitPoint;  // transactions count from 1

 protected:
  // On failure nothing is lost: the values stay in memory and dirty, lastError() says why, and the
  // next commit tries again (recreating the file if it was removed).
  void commitNow() override;

 private:
  SqlitePrefs(std::string folder, std::string path, sqlite3* db, PrefsValues values, KeyKinds kinds);
  void set(const std::string& key, PrefsValues::Value v);
  bool prepareStatements();
  void closeDb();
  bool reconnect();
  bool writeTransaction();

  std::string folder_;
  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  PrefsValues values_;
  std::set<std::string> dirty_;
  bool clearPending_ = false;  // deleteAll() since the last commit: every row goes first
  std::string lastError_;
  std::int64_t transactions_ = 0;
};

}  // namespace tt
