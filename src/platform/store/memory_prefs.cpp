/*
 * Keeps two tables: writes change the live one at once, and a commit copies it whole over the
 * committed one.
 */
#include "platform/store/memory_prefs.hpp"

#include <utility>

namespace tt {

MemoryPrefs::MemoryPrefs(const std::vector<Entry>& seed, KeyKinds kinds) : PrefsStore(std::move(kinds)) {
  for (const Entry& e : seed) {
    // A key seeded twice keeps its last entry.
    live_.set(e.key, e.isFloat ? PrefsValues::floatValue(e.f) : PrefsValues::intValue(e.i));
  }
  committed_ = live_;
}

void MemoryPrefs::setInt(const std::string& key, std::int32_t v) { live_.set(key, PrefsValues::intValue(v)); }

void MemoryPrefs::setFloat(const std::string& key, float v) { live_.set(key, PrefsValues::floatValue(v)); }

void MemoryPrefs::commitNow() {
  committed_ = live_;
  ++commits_;
}

MemoryPrefs MemoryPrefs::crashed() const {
  // The key kinds carry over, while the commit count restarts at 0.
  MemoryPrefs next({}, kinds());
  next.live_ = committed_;
  next.committed_ = committed_;
  return next;
}

}  // namespace tt
