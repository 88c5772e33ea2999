#pragma once
#include <cstdint>
#include <string>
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
class PrefsStore {
 public:
  struct Entry {
    std::string key;
    bool isFloat = false;
    std::int32_t i = 0;
    float f = 0;
  };
  virtual ~PrefsStore() = default;
  virtual std::int32_t getInt(const std::string& key) const = 0;  // missing or a float key: 0
  virtual float getFloat(const std::string& key) const = 0;       // missing or an int key: 0
  virtual void setInt(const std::string& key, std::int32_t v) = 0;
  virtual void setFloat(const std::string& key, float v) = 0;
  virtual bool hasKey(const std::string& key) const = 0;
  virtual void deleteAll() = 0;
  virtual void commit() = 0;
  virtual std::vector<Entry> entries() const = 0;  // sorted by key, for dumps and the console
};

}  // namespace tt
