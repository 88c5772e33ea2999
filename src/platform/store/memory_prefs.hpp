#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/store/prefs_store.hpp"
#include "platform/store/prefs_values.hpp"

namespace tt {

// A store that lives only in memory: for tests where the file is beside the point, and the fallback
// when the save folder cannot be written. It remembers what was last committed, so a test can ask
// what would survive if the process were killed now.
class MemoryPrefs final : public PrefsStore {
 public:
  MemoryPrefs() = default;
  // Seeded entries count as committed: they came from lasting storage.
  explicit MemoryPrefs(const std::vector<Entry>& seed, KeyKinds kinds = {});

  std::int32_t getInt(const std::string& key) const override { return live_.getInt(key); }
  float getFloat(const std::string& key) const override { return live_.getFloat(key); }
  void setInt(const std::string& key, std::int32_t v) override;
  void setFloat(const std::string& key, float v) override;
  bool hasKey(const std::string& key) const override { return live_.has(key); }
  void deleteAll() override { live_.clear(); }
  std::vector<Entry> entries() const override { return live_.entries(); }

  // A fresh store holding only what was committed, as the next start would see it after a kill.
  MemoryPrefs crashed() const;
  // How many commits reached the store (a group's counts once), whether or not anything had changed.
  int commitCount() const { return commits_; }

 protected:
  void commitNow() override;

 private:
  PrefsValues live_;
  PrefsValues committed_;
  int commits_ = 0;
};

}  // namespace tt
