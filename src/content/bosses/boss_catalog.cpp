/*
 * Keeps one map from level number to boss entry, which start-up registrations fill piece by piece
 * and the lookups read. Each registration creates the level's entry if it is missing, then writes
 * its own part. Lookups return pointers into the map: adding levels leaves them valid, but
 * registering the same level again changes what they show.
 */
#include "content/bosses/boss_catalog.hpp"

#include <map>

#include "content/content_tables.hpp"

namespace tt {

namespace {
std::map<int, BossDefinition>& catalog() {
  // Built on first call, so static initialisers in other files can register whatever order they
  // run in.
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
  BossDefinition& entry = catalog()[def.level];
  // Copied out first because assigning the whole definition below would wipe a look or sounds
  // registered earlier.
  const look::BossLook look = entry.look;
  const BossSounds sounds = entry.sounds;
  const bool hasLook = entry.hasLook;
  entry = def;
  if (hasLook) {
    entry.look = look;
    entry.hasLook = true;
  }
  // Sounds have no flag of their own: a tune without clips still counts as registered.
  if (!sounds.clips.empty() || sounds.tune) entry.sounds = sounds;
  return true;
}

bool registerBossLook(int level, const look::BossLook& look) {
  BossDefinition& entry = catalog()[level];
  entry.level = level;
  entry.look = look;
  entry.hasLook = true;
  return true;
}

bool registerBossSounds(int level, const BossSounds& sounds) {
  BossDefinition& entry = catalog()[level];
  entry.level = level;
  entry.sounds = sounds;
  return true;
}

const BossDefinition* bossDefinition(int level) {
  auto it = catalog().find(level);
  return it == catalog().end() || !it->second.build ? nullptr : &it->second;
}

std::vector<const BossDefinition*> bossDefinitions() {
  std::vector<const BossDefinition*> out;
  // Map order gives ascending levels.
  for (auto& [level, def] : catalog())
    if (def.build) out.push_back(&def);
  return out;
}

std::vector<const BossDefinition*> bossEntries() {
  std::vector<const BossDefinition*> out;
  for (auto& [level, def] : catalog()) out.push_back(&def);
  return out;
}

const look::BossLook* bossLook(int level) {
  auto it = catalog().find(level);
  return it == catalog().end() || !it->second.hasLook ? nullptr : &it->second.look;
}

}  // namespace tt
