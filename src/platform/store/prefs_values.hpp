#pragma once
#include <bit>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/store/prefs_store.hpp"

namespace tt {

// The in-memory key table both store backends keep. A float is held as its bit pattern, so a value
// goes in and comes out bit for bit (-0.0 and NaN included) and two values compare by bits.
class PrefsValues {
 public:
  struct Value {
    bool isFloat = false;
    std::int32_t bits = 0;
    friend bool operator==(const Value&, const Value&) = default;
  };

  static Value intValue(std::int32_t v) { return {false, v}; }
  static Value floatValue(float v) { return {true, std::bit_cast<std::int32_t>(v)}; }

  std::int32_t getInt(const std::string& key) const {
    auto it = map_.find(key);
    return it == map_.end() || it->second.isFloat ? 0 : it->second.bits;
  }
  float getFloat(const std::string& key) const {
    auto it = map_.find(key);
    return it == map_.end() || !it->second.isFloat ? 0.0f : std::bit_cast<float>(it->second.bits);
  }
  bool has(const std::string& key) const { return map_.count(key) != 0; }

  // Returns false when the key already held exactly this value, so callers can skip the write.
  bool set(const std::string& key, Value v) {
    auto [it, inserted] = map_.try_emplace(key, v);
    if (inserted) return true;
    if (it->second == v) return false;
    it->second = v;
    return true;
  }
  void clear() { map_.clear(); }
  bool empty() const { return map_.empty(); }
  const std::map<std::string, Value>& all() const { return map_; }

  std::vector<PrefsStore::Entry> entries() const {
    std::vector<PrefsStore::Entry> out;
    out.reserve(map_.size());
    for (const auto& [key, v] : map_) {
      PrefsStore::Entry e;
      e.key = key;
      e.isFloat = v.isFloat;
      if (v.isFloat) {
        e.f = std::bit_cast<float>(v.bits);
      } else {
        e.i = v.bits;
      }
      out.push_back(std::move(e));
    }
    return out;
  }

 private:
  std::map<std::string, Value> map_;
};

}  // namespace tt
