/*
 * Turns a chosen difficulty into numbers on the bosses and their attacks, and remembers the
 * choice. A presets file becomes a table keyed by row and field, with three values per key; start
 * reads the saved number and passes it to apply, which the easy, normal and hard choices use too.
 * apply looks up each listed row in the table, writes the values into that object's components and
 * saves last. The privacy page is separate from this and only shares the component.
 */
#include "enemies/difficulty_level.hpp"

#include <optional>
#include <string>
#include <vector>

#include "enemies/enemy_stats.hpp"
#include "platform/core/asset_files.hpp"
#include "platform/core/config.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/reflection.hpp"
#include "platform/ui/text.hpp"
#include "progress/save_keys.hpp"
#include "world/enemy_attack.hpp"

namespace tt {

namespace {

using D = difficultyLevel;

void showMark(const Ref<Text>& mark, bool on) {
  if (mark) mark.object()->setActive(on);
}

}  // namespace

PresetTable PresetTable::fromConfig(const Config& cfg) {
  PresetTable t;
  t.file = cfg.file();
  for (const std::string& key : cfg.allKeys()) {
    const int line = cfg.line(key);
    std::vector<float> v;
    // A list that cannot be parsed leaves v empty, so it fails the size test below and gets the
    // same message, with file and line, as a list of two or four numbers.
    try {
      v = cfg.list(key);
    } catch (const DataError&) {
    }
    if (v.size() != 3)
      throw DataError(cfg.file() + ":" + std::to_string(line) + ": field " + key +
                      ": expected three numbers 'easy, normal, hard', found '" + cfg.str(key) + "'");
    t.entries[key] = Entry{{v[0], v[1], v[2]}, line};
  }
  return t;
}

float PresetTable::value(const std::string& row, const std::string& field, int preset) const {
  // Row "golem" and field "Damage" look up "golem.Damage". The range test below must come before
  // the array is indexed.
  std::string key = row + "." + field;
  auto it = entries.find(key);
  if (it == entries.end()) throw DataError(file + ": field " + key + " is missing (expected three numbers 'easy, normal, hard')");
  if (preset < 0 || preset > 2) throw DataError("preset " + std::to_string(preset) + " is not 0, 1 or 2");
  return it->second.values[static_cast<size_t>(preset)];
}

const PresetTable& dataFolderPresets() {
  // Read once per data folder: a preset reads dozens of values.
  static std::optional<PresetTable> data;
  static unsigned version = 0;
  if (!data || version != assetsVersion()) {
    // Emptied before the read, so that if loading throws, the next call tries again instead of
    // returning the previous folder's table. A later reload replaces the table behind the returned
    // reference.
    data.reset();
    version = assetsVersion();
    data = PresetTable::fromConfig(Config::loadData("presets.cfg"));
  }
  return *data;
}

float presetValue(const std::string& target, const std::string& field, int preset) {
  return dataFolderPresets().value(target, field, preset);
}

void difficultyLevel::reflect(TypeBuilder<difficultyLevel>& b) {
  b.field("level", &D::level);
  b.field("EASY", &D::EASY).field("NORMAL", &D::NORMAL).field("HARD", &D::HARD);
  b.op("easy", &D::easy).op("normal", &D::normal).op("hard", &D::hard).op("privPolic", &D::privPolic);
}
TT_REGISTER(difficultyLevel)

void difficultyLevel::start() {
  PrefsStore& store = engine().store();
  // With nothing saved, level keeps the value it already has, and applying it also saves it.
  if (store.hasKey(keys::kDifficulty)) level = store.getInt(keys::kDifficulty);
  // A stored number other than 0..2 applies nothing and keeps the scene's values.
  apply(level);
}

void difficultyLevel::apply(int preset) {
  if (preset < kEasy || preset > kHard) return;
  showMark(EASY, preset == kEasy);
  showMark(NORMAL, preset == kNormal);
  showMark(HARD, preset == kHard);

  const PresetTable& table = presets ? *presets : dataFolderPresets();
  for (const PresetRow& row : rows) {
    GameObject* o = row.object.get();
    if (!o) continue;
    if (!row.boss) {
      if (auto* attack = o->getComponent<EnemyAttack>()) attack->StoneDamage = table.value(row.name, "StoneDamage", preset);
      continue;
    }
    auto* s = o->getComponent<EnemyStats>();
    if (!s) continue;
    auto num = [&](const char* f) { return table.value(row.name, f, preset); };
    s->Damage = num("Damage");
    s->Armor = num("Armor");
    s->StartArmor = s->Armor;
    s->MagicResist = num("MagicResist");
    // The start value must move with the current one: a magic-resistance reduction is worked out
    // from StartMagicResist, and would otherwise use the previous preset's number.
    s->StartMagicResist = s->MagicResist;
    s->MaxHealth = num("MaxHealth");
    s->Health = s->MaxHealth;
    if (row.mana) {
      s->MaxMana = num("MaxMana");
      s->Mana = s->MaxMana;
    }
  }

  // Saved after all rows are written: a number missing from the table throws DataError above, and
  // the stored choice then stays as it was.
  engine().store().setInt(keys::kDifficulty, preset);
  engine().store().commit();
}

bool isHttpsUrl(const std::string& url) {
  const std::string scheme = "https://";
  if (url.compare(0, scheme.size(), scheme) != 0) return false;
  if (url.size() == scheme.size() || url[scheme.size()] == '/') return false;
  // The bytes are read as unsigned because, where char is signed, those of non-ASCII letters would
  // be negative and be rejected as control characters.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

std::string privacyUrl(const Config& settings) {
  if (!settings.has("privacy.url")) return {};
  std::string url = settings.str("privacy.url");
  return isHttpsUrl(url) ? url : std::string();
}

std::string privacyUrl() {
  try {
    return privacyUrl(Config::loadData("settings.cfg"));
  } catch (const DataError&) {
    return {};
  }
}

void difficultyLevel::privPolic() {
  std::string url = privacyAddress.empty() ? privacyUrl() : privacyAddress;
  // Tested again because an address handed in through privacyAddress has not passed through
  // privacyUrl. An empty one ends here as well.
  if (!isHttpsUrl(url)) return;
  if (!url.empty()) engine().app().openUrl(url);
}

}  // namespace tt
