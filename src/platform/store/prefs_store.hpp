#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tt {

// Which kind each saved key must be stored with. A row of the other kind is a bad row like any other:
// reported when the store opens and read as missing, never as a silent 0.
struct KeyKinds {
  std::vector<std::string> floats;  // keys that hold a float
  bool othersAreInts = false;       // every other key holds a whole number; else either kind is taken
  bool accepts(const std::string& key, bool isFloat) const {
    for (const auto& f : floats)
      if (f == key) return isFloat;
    return !othersAreInts || !isFloat;
  }
};

// The saved-progress store: 32-bit ints and floats under case-sensitive text keys.
// Writes are visible to reads at once; commit() makes everything written so far durable in one step.
// A Group holds the commits of one game event (a win's pay, a purchase) back to its end, which commits
// once, so a kill never leaves half of the event saved.
class PrefsStore {
 public:
  struct Entry {
    std::string key;
    bool isFloat = false;
    std::int32_t i = 0;
    float f = 0;
  };
  PrefsStore() = default;
  // A copy (a store handed on, a test's snapshot) starts outside any group: the group belongs to the
  // scope that opened it on the original.
  PrefsStore(const PrefsStore& other) : kinds_(other.kinds_) {}
  PrefsStore& operator=(const PrefsStore& other) {
    kinds_ = other.kinds_;
    return *this;
  }
  virtual ~PrefsStore() = default;
  virtual std::int32_t getInt(const std::string& key) const = 0;  // missing or a float key: 0
  virtual float getFloat(const std::string& key) const = 0;       // missing or an int key: 0
  virtual void setInt(const std::string& key, std::int32_t v) = 0;
  virtual void setFloat(const std::string& key, float v) = 0;
  virtual bool hasKey(const std::string& key) const = 0;
  virtual void deleteAll() = 0;
  // Inside a group this only asks for the group's commit; outside, it commits at once.
  void commit() {
    if (groupDepth_ > 0) {
      groupCommitAsked_ = true;
      return;
    }
    commitNow();
  }
  virtual std::vector<Entry> entries() const = 0;  // sorted by key, for dumps and the console
  // Whether a row of that kind under that key would be read back by the next start (a key the game keeps
  // as a whole number, written as a float, would count as missing).
  bool accepts(const std::string& key, bool isFloat) const { return kinds_.accepts(key, isFloat); }

  // Opened on the stack around the writes of one event. Groups nest: the outermost one commits, and only
  // if something inside asked for a commit.
  class Group {
   public:
    // A group left unnamed (`PrefsStore::Group{store};`) would end at once and group nothing.
    [[nodiscard]] explicit Group(PrefsStore& store) : store_(store) { ++store_.groupDepth_; }
    ~Group() {
      if (--store_.groupDepth_ == 0 && store_.groupCommitAsked_) {
        store_.groupCommitAsked_ = false;
        store_.commitNow();
      }
    }
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

   private:
    PrefsStore& store_;
  };
  bool inGroup() const { return groupDepth_ > 0; }

 protected:
  explicit PrefsStore(KeyKinds kinds) : kinds_(std::move(kinds)) {}
  virtual void commitNow() = 0;
  const KeyKinds& kinds() const { return kinds_; }

 private:
  KeyKinds kinds_;
  int groupDepth_ = 0;
  bool groupCommitAsked_ = false;
};

}  // namespace tt
