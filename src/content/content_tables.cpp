/*
 * Loads the configuration tables, keeps one shared set for callers that have none of their own,
 * and reads a level's three gold rewards from the boss table with strict checks.
 */
#include "content/content_tables.hpp"

#include <optional>
#include <string>
#include <vector>

#include "platform/core/asset_files.hpp"

namespace tt {

std::shared_ptr<const ContentTables> ContentTables::load() {
  auto t = std::make_shared<ContentTables>();
  t->heroes = Config::loadData("heroes.cfg");
  t->bosses = Config::loadData("bosses.cfg");
  t->missiles = Config::loadData("missiles.cfg");
  t->presets = Config::loadData("presets.cfg");
  t->settings = Config::loadData("settings.cfg");
  t->skills = Config::loadData("skills.cfg");
  t->equipment = Config::loadData("equipment.cfg");
  return t;
}

// The returned reference lasts only until a call that finds a new assets version, which drops the
// old tables.
const ContentTables& ContentTables::dataFolder() {
  static std::shared_ptr<const ContentTables> tables;
  static unsigned version = 0;
  if (!tables || version != assetsVersion()) {
    // Dropped before loading: if load throws, the next call tries again instead of serving old
    // tables under the new version.
    tables.reset();
    version = assetsVersion();
    tables = load();
  }
  return *tables;
}

ModeRewards bossRewards(const Config& cfg, int level) {
  std::string key = "rewards.level_" + std::to_string(level);
  const std::string where = cfg.file() + ":" + std::to_string(cfg.line(key));
  std::vector<float> v;
  // A missing key keeps its own error. An unreadable value leaves v empty, so the count check
  // below reports it.
  try {
    v = cfg.list(key);
  } catch (const DataError&) {
    if (!cfg.has(key)) throw;
  }
  if (v.size() != 3)
    throw DataError(where + ": field " + key + ": expected three amounts 'mode 1, mode 2, mode 3', found '" +
                    cfg.str(key) + "'");
  // The range is tested first so that the cast fits an int; 250.5 then fails because it casts to
  // 250.
  for (float g : v)
    if (g < 0 || g > 1e9f || g != static_cast<float>(static_cast<int>(g)))
      throw DataError(where + ": field " + key + ": expected whole amounts of gold from 0 to 1000000000, found '" +
                      cfg.str(key) + "'");
  return {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2])};
}

ModeRewards bossRewards(int level) { return bossRewards(ContentTables::dataFolder().bosses, level); }

}  // namespace tt
