/*
 * Keeps the boss definitions in one map keyed by level, which registerBoss fills and the lookups
 * expose as pointers into its entries.
 */
#include "content/bosses/boss_catalog.hpp"

#include <algorithm>
#include <map>

#include "content/content_tables.hpp"

namespace tt {

namespace {
std::map<int, BossDefinition>& catalog() {
  // Built on first use, so registrations run by other files' static initialisers find it ready in
  // whatever order they run.
  static std::map<int, BossDefinition> defs;
  return defs;
}
}  // namespace

const ContentTables& BossRigOptions::tables() const { return data ? *data : ContentTables::dataFolder(); }

BossRigOptions rigOptions(const BossBuild& b) {
  BossRigOptions o;
  o.cam = b.cam;
  o.arenaCentre = b.centre;
  o.arena = b.arena;
  o.sounds = b.sounds;
  o.data = &b.data;
  return o;
}

bool registerBoss(const BossDefinition& def) {
  // A second definition for the same level replaces the first.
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
