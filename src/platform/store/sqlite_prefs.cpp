#include "platform/store/sqlite_prefs.hpp"

#include <sqlite3.h>

#include <cctype>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/store/memory_prefs.hpp"

namespace tt {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 100;  // another instance writing: wait a moment, never stall the game long

// kind 0: value is the int; kind 1: value is the float's bit pattern, which keeps -0.0 and NaN exact.
// The application id ("TTP1") tells our file from any other SQLite file left under the same name.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "PRAGMA application_id = 1414811697;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value INTEGER NOT NULL)"
    " WITHOUT ROWID;"
    "COMMIT;";
constexpr std::int64_t kApplicationId = 1414811697;

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

std::string capitalized(std::string s) {
  if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  return s;
}

bool isDamage(int rc) {
  rc &= 0xff;
  return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

// Runs a statement that yields one row and one column; returns the step's result code.
int queryOne(sqlite3* db, const char* sql, std::int64_t* asInt, std::string* asText) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      if (asInt) *asInt = sqlite3_column_int64(st, 0);
      if (asText) {
        const unsigned char* t = sqlite3_column_text(st, 0);
        *asText = t ? reinterpret_cast<const char*>(t) : "";
      }
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(st);
  return rc;
}

enum class Outcome { Ready, Damaged, Unwritable };

struct Attempt {
  Outcome outcome = Outcome::Unwritable;
  sqlite3* db = nullptr;  // open and set up when Ready
  PrefsValues values;     // whatever could be read, even when the file cannot be written
  int unreadableRows = 0;
  std::string reason;  // why it is damaged or cannot be used
};

Attempt give(Attempt a, sqlite3* db, Outcome outcome, std::string reason) {
  sqlite3_close(db);
  a.outcome = outcome;
  a.reason = std::move(reason);
  return a;
}

// Checks the file and reads every row into `a`; false, with the outcome and reason set, when it cannot.
bool readAll(sqlite3* db, const std::string& path, const KeyKinds& kinds, Attempt& a, bool& fresh) {
  const std::string unreadable = "the saved progress in " + inQuotes(path) + " cannot be read";
  auto fail = [&](Outcome outcome, std::string reason) {
    a.values.clear();
    a.unreadableRows = 0;
    a.outcome = outcome;
    a.reason = std::move(reason);
    return false;
  };

  std::string check;
  int rc = queryOne(db, "PRAGMA quick_check", nullptr, &check);
  if (isDamage(rc)) return fail(Outcome::Damaged, unreadable + " (" + sqlite3_errmsg(db) + ")");
  if (rc != SQLITE_OK) return fail(Outcome::Unwritable, unreadable + " (" + sqlite3_errmsg(db) + ")");
  if (check != "ok") return fail(Outcome::Damaged, unreadable + " (it fails the integrity check)");

  std::int64_t appId = 0;
  std::int64_t objects = 0;
  rc = queryOne(db, "PRAGMA application_id", &appId, nullptr);
  if (rc == SQLITE_OK) rc = queryOne(db, "SELECT count(*) FROM sqlite_master", &objects, nullptr);
  if (rc != SQLITE_OK)
    return fail(isDamage(rc) ? Outcome::Damaged : Outcome::Unwritable, unreadable + " (" + sqlite3_errmsg(db) + ")");
  fresh = objects == 0;
  if (!fresh && appId != kApplicationId) return fail(Outcome::Damaged, unreadable + " (it is not a saved-progress file)");

  if (!fresh) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) != SQLITE_OK)
      return fail(Outcome::Damaged, unreadable + " (its layout is not the expected one)");
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      const bool textKey = sqlite3_column_type(st, 0) == SQLITE_TEXT;
      const bool intKind = sqlite3_column_type(st, 1) == SQLITE_INTEGER;
      const bool intValue = sqlite3_column_type(st, 2) == SQLITE_INTEGER;
      const std::int64_t kind = sqlite3_column_int64(st, 1);
      const std::int64_t value = sqlite3_column_int64(st, 2);
      if (!textKey || !intKind || !intValue || (kind != 0 && kind != 1) ||
          value < std::numeric_limits<std::int32_t>::min() ||
          value > std::numeric_limits<std::int32_t>::max()) {
        ++a.unreadableRows;  // reads as missing; the next write of that key replaces the row
        continue;
      }
      std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                      static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
      if (!kinds.accepts(key, kind == 1)) {
        ++a.unreadableRows;  // a whole number stored as a float, or the reverse
        continue;
      }
      a.values.set(key, PrefsValues::Value{kind == 1, static_cast<std::int32_t>(value)});
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
      return fail(isDamage(rc) ? Outcome::Damaged : Outcome::Unwritable, unreadable + " (" + sqlite3_errmsg(db) + ")");
  }
  return true;
}

// Reads every row first, so that a file we may not write still hands its values to the fallback.
Attempt tryOpen(const std::string& path, const KeyKinds& kinds) {
  Attempt a;
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return give(std::move(a), db, Outcome::Unwritable,
                "the save file " + inQuotes(path) + " cannot be opened (" + why + ")");
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Closing would checkpoint the log into a file we may yet set aside untouched.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  bool fresh = false;
  if (!readAll(db, path, kinds, a, fresh)) {
    // Taken out first: the order in which a call's arguments are made is not fixed.
    const Outcome outcome = a.outcome;
    std::string reason = a.reason;
    return give(std::move(a), db, outcome, std::move(reason));
  }

  if (sqlite3_db_readonly(db, "main") == 1) {
    return give(std::move(a), db, Outcome::Unwritable,
                "the save file " + inQuotes(path) + " cannot be written (it is read-only)");
  }
  // WAL keeps a killed commit from touching the main file; where WAL is unavailable the default
  // rollback journal is still atomic, so any mode the pragma settles on is accepted.
  char* err = nullptr;
  rc = sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;", nullptr, nullptr, &err);
  if (rc == SQLITE_OK && fresh) rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    std::string why = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    return give(std::move(a), db, Outcome::Unwritable,
                "the save file " + inQuotes(path) + " cannot be written (" + why + ")");
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  a.outcome = Outcome::Ready;
  a.db = db;
  return a;
}

// SQLite's own words at the end of a reason, "... (attempt to write a readonly database)".
std::string innermost(const std::string& reason) {
  const auto open = reason.rfind(" (");
  if (open == std::string::npos || reason.back() != ')') return reason;
  return reason.substr(open + 2, reason.size() - open - 3);
}

// A file we may not write (a read-only file or folder): its progress is still read, without a write of
// any kind. SQLite needs to write beside a file in WAL mode even to read it; where it cannot, the file is
// read as it stands, without the log's latest commits.
Attempt tryRead(const std::string& path, const KeyKinds& kinds) {
  Attempt a;
  // As a URI the path's own '%', '?' and '#' must be escaped, or they would end it.
  std::string escaped;
  for (char ch : path) {
    if (ch == '%' || ch == '?' || ch == '#') {
      static const char hex[] = "0123456789ABCDEF";
      escaped += '%';
      escaped += hex[static_cast<unsigned char>(ch) >> 4];
      escaped += hex[static_cast<unsigned char>(ch) & 15];
    } else {
      escaped += ch;
    }
  }
  for (const char* query : {"?mode=ro", "?immutable=1"}) {
    const std::string name = "file:" + escaped + query;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    a = Attempt{};
    bool fresh = false;
    if (rc == SQLITE_OK && readAll(db, path, kinds, a, fresh)) {
      sqlite3_close(db);
      a.outcome = Outcome::Ready;
      return a;
    }
    if (rc != SQLITE_OK) a.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    if (a.outcome == Outcome::Damaged) return a;
  }
  a.outcome = Outcome::Unwritable;
  return a;
}

bool pathExists(const std::string& p) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

// A name beside the damaged file, never one already taken by an earlier damaged file.
std::string damagedName(const std::string& path) {
  std::time_t now = std::time(nullptr);
  char stamp[32] = "unknown-time";
  if (const std::tm* t = std::localtime(&now)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", t);
  const std::string base = path + ".damaged-" + stamp;
  std::string name = base;
  for (int n = 2; pathExists(name) || pathExists(name + "-wal"); ++n) name = base + "-" + std::to_string(n);
  return name;
}

// The write-ahead log may hold the damaged file's latest commits: it goes along, and must not meet the
// fresh file.
bool moveAside(const std::string& path, const std::string& dest, std::string* why) {
  std::error_code ec;
  fs::rename(path, dest, ec);
  if (ec) {
    *why = ec.message();
    return false;
  }
  const std::string wal = path + "-wal";
  if (pathExists(wal)) {
    fs::rename(wal, dest + "-wal", ec);
    if (ec && !fs::remove(wal, ec)) {
      *why = "its journal " + inQuotes(wal) + " cannot be removed";
      return false;
    }
  }
  fs::remove(path + "-shm", ec);  // only an index into the log, rebuilt on open
  return true;
}

struct Opened {
  bool ok = false;
  sqlite3* db = nullptr;
  PrefsValues values;
  int unreadableRows = 0;
  std::string damageNote;  // set when a damaged file was moved aside
  std::string failure;     // why nothing could be opened for writing
};

Opened openFile(const std::string& folder, const std::string& path, const KeyKinds& kinds) {
  Opened o;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) {
    o.failure = "the save folder " + inQuotes(folder) + " cannot be created (" +
                (ec ? ec.message() : std::string("a file is in the way")) + ")";
    return o;
  }
  Attempt a = tryOpen(path, kinds);
  if (a.outcome == Outcome::Unwritable && pathExists(path)) {
    // Not ours to write, yet the progress in it is the player's: show it, and keep new progress in memory.
    Attempt r = tryRead(path, kinds);
    if (r.outcome == Outcome::Ready) {
      o.values = std::move(r.values);
      o.unreadableRows = r.unreadableRows;
      o.failure = "the saved progress in " + inQuotes(path) + " can be read but not written (" + innermost(a.reason) + ")";
      return o;
    }
    if (r.outcome == Outcome::Damaged) a = std::move(r);
  }
  if (a.outcome == Outcome::Damaged) {
    const std::string dest = damagedName(path);
    std::string why;
    if (!moveAside(path, dest, &why)) {
      o.failure = a.reason + " and cannot be moved aside (" + why + ")";
      return o;
    }
    o.damageNote = capitalized(a.reason) + ", so it was moved to " + inQuotes(dest) +
                   " and play starts from a fresh store.";
    a = tryOpen(path, kinds);
  }
  if (a.outcome != Outcome::Ready) {
    o.values = std::move(a.values);
    o.failure = a.outcome == Outcome::Damaged ? a.reason + " even after a fresh start" : a.reason;
    return o;
  }
  o.ok = true;
  o.db = a.db;
  o.values = std::move(a.values);
  o.unreadableRows = a.unreadableRows;
  return o;
}

int stepReset(sqlite3_stmt* st) {
  int rc = sqlite3_step(st);
  sqlite3_reset(st);
  return rc;
}

}  // namespace

SqlitePrefs::OpenResult SqlitePrefs::open(const std::string& folder, const std::string& fileName,
                                          const KeyKinds& kinds) {
  const std::string path = (fs::path(folder) / fileName).string();
  Opened o = openFile(folder, path, kinds);
  OpenResult result;
  const std::string badRows =
      o.unreadableRows == 0 ? ""
                            : std::to_string(o.unreadableRows) +
                                  (o.unreadableRows == 1 ? " saved entry in " : " saved entries in ") + inQuotes(path) +
                                  " could not be read and count as missing.";
  if (o.ok) {
    std::unique_ptr<SqlitePrefs> store(new SqlitePrefs(folder, path, o.db, std::move(o.values), kinds));
    if (store->prepareStatements()) {
      result.message = o.damageNote.empty() ? badRows : o.damageNote;
      result.store = std::move(store);
      return result;
    }
    o.failure = store->lastError_;
    o.values = std::move(store->values_);
    store->dirty_.clear();
  }
  result.message = o.damageNote.empty() ? "" : o.damageNote + " ";
  result.message += capitalized(o.failure) + ", so progress will be kept in memory only for this run.";
  if (!badRows.empty()) result.message += " " + badRows;
  result.store = std::make_unique<MemoryPrefs>(o.values.entries(), kinds);
  return result;
}

SqlitePrefs::SqlitePrefs(std::string folder, std::string path, sqlite3* db, PrefsValues values, KeyKinds kinds)
    : PrefsStore(std::move(kinds)),
      folder_(std::move(folder)),
      path_(std::move(path)),
      db_(db),
      values_(std::move(values)) {}

SqlitePrefs::~SqlitePrefs() {
  commit();
  closeDb();
}

bool SqlitePrefs::prepareStatements() {
  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&upsert_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"},
      {&deleteAll_, "DELETE FROM prefs"},
  };
  for (const auto& [st, sql] : statements) {
    if (sqlite3_prepare_v2(db_, sql, -1, st, nullptr) != SQLITE_OK) {
      lastError_ = "Progress could not be saved to " + inQuotes(path_) + " (" + sqlite3_errmsg(db_) + ")";
      closeDb();
      return false;
    }
  }
  return true;
}

void SqlitePrefs::closeDb() {
  for (sqlite3_stmt** st : {&begin_, &commit_, &rollback_, &upsert_, &deleteAll_}) {
    sqlite3_finalize(*st);
    *st = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

void SqlitePrefs::set(const std::string& key, PrefsValues::Value v) {
  if (values_.set(key, v)) dirty_.insert(key);
}

void SqlitePrefs::setInt(const std::string& key, std::int32_t v) { set(key, PrefsValues::intValue(v)); }

void SqlitePrefs::setFloat(const std::string& key, float v) { set(key, PrefsValues::floatValue(v)); }

void SqlitePrefs::deleteAll() {
  values_.clear();
  dirty_.clear();
  clearPending_ = true;
}

void SqlitePrefs::commitNow() {
  if (!clearPending_ && dirty_.empty()) return;
  if (db_) {
    // Deleted or replaced under us, the file would silently swallow our writes.
    int moved = 0;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved) closeDb();
  }
  std::string note;
  if (!db_) {
    Opened o = openFile(folder_, path_, kinds());
    if (!o.ok) {
      lastError_ = "Progress could not be saved because " + o.failure +
                   "; it is kept in memory and will be saved at the next commit.";
      return;
    }
    db_ = o.db;
    if (!prepareStatements()) return;
    // The file on disk is no longer ours to trust: write everything we hold.
    clearPending_ = true;
    for (const auto& entry : values_.all()) dirty_.insert(entry.first);
    note = o.damageNote;
  }
  if (!writeTransaction()) return;
  dirty_.clear();
  clearPending_ = false;
  ++transactions_;
  lastError_ = note;
}

bool SqlitePrefs::writeTransaction() {
  int rc = stepReset(begin_);
  if (rc == SQLITE_DONE && clearPending_) rc = stepReset(deleteAll_);
  for (auto it = dirty_.begin(); rc == SQLITE_DONE && it != dirty_.end(); ++it) {
    auto found = values_.all().find(*it);
    if (found == values_.all().end()) continue;
    sqlite3_bind_text(upsert_, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, found->second.isFloat ? 1 : 0);
    sqlite3_bind_int(upsert_, 3, found->second.bits);
    rc = stepReset(upsert_);
    sqlite3_clear_bindings(upsert_);
  }
  if (rc == SQLITE_DONE && onCommitPoint) onCommitPoint(transactions_ + 1, CommitPoint::Inside);
  if (rc == SQLITE_DONE) rc = stepReset(commit_);
  if (rc == SQLITE_DONE) {
    if (onCommitPoint) onCommitPoint(transactions_ + 1, CommitPoint::After);
    return true;
  }
  std::string why = sqlite3_errmsg(db_);
  if (!sqlite3_get_autocommit(db_)) stepReset(rollback_);
  lastError_ = "Progress could not be saved to " + inQuotes(path_) + " (" + why +
               "); it is kept in memory and will be saved at the next commit.";
  return false;
}

}  // namespace tt
