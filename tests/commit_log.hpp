#pragma once
// A store that keeps what each commit made durable, in order: what the next start would read after a
// kill just after commit k, for every k. Handed to the engine (Engine::setStore) around one event.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/store/memory_prefs.hpp"

namespace tt::testing {

class CommitLog final : public PrefsStore {
 public:
  explicit CommitLog(const PrefsStore& from) : live_(from.entries()), last_(from.entries()) {}
  std::int32_t getInt(const std::string& key) const override { return live_.getInt(key); }
  float getFloat(const std::string& key) const override { return live_.getFloat(key); }
  void setInt(const std::string& key, std::int32_t v) override { live_.setInt(key, v); }
  void setFloat(const std::string& key, float v) override { live_.setFloat(key, v); }
  bool hasKey(const std::string& key) const override { return live_.hasKey(key); }
  void deleteAll() override { live_.deleteAll(); }
  std::vector<Entry> entries() const override { return live_.entries(); }

  // What each commit that changed something left on disk, oldest first.
  std::vector<MemoryPrefs> commits;

 protected:
  void commitNow() override {
    const std::vector<Entry> now = live_.entries();
    if (sameAs(now)) return;  // nothing changed: nothing written
    commits.emplace_back(now);
    last_ = now;
  }

 private:
  bool sameAs(const std::vector<Entry>& now) const {
    if (now.size() != last_.size()) return false;
    for (std::size_t i = 0; i < now.size(); ++i)
      if (now[i].key != last_[i].key || now[i].isFloat != last_[i].isFloat || now[i].i != last_[i].i ||
          now[i].f != last_[i].f)
        return false;
    return true;
  }
  MemoryPrefs live_;
  std::vector<Entry> last_;
};

}  // namespace tt::testing
