#include "content/bosses/boss_catalog.hpp"

#include <algorithm>
#include <map>

namespace tt {

namespace {
std::map<int, BossDefinition>& catalog() {
  static std::map<int, BossDefinition> defs;
  return defs;
}
}  // namespace

bool registerBoss(const BossDefinition& def) {
  catalog()[def.level] = def;
  return true;
}

const BossDefinition* bossDefinition(int level) {
  auto it = catalog().find(level);
  return it == catalog().end() ? nullptr : &it->second;
}

std::vector<const BossDefinition*> bossDefinitions() {
  std::vector<const BossDefinition*> out;
  for (auto& [level, def] : catalog()) out.push_back(&def);
  return out;
}

}  // namespace tt
