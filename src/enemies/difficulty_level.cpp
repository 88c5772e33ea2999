#include "enemies/difficulty_level.hpp"

#include <optional>
#include <string>
#include <vector>

#include "enemies/enemy_stats.hpp"
#include "platform/core/config.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/reflection.hpp"
#include "platform/ui/text.hpp"

namespace tt {

namespace {

using Field = ObjRef difficultyLevel::*;

struct Attack {
  const char* name;
  Field field;
  const char* component;  // the damage component the attack object carries
};

struct BossRow {
  const char* name;
  Field field;
  bool mana;  // only four bosses get a preset MaxMana
  std::vector<Attack> attacks;
};

using D = difficultyLevel;

// The order in which a preset writes: bosses in this order, each followed by its attacks.
const std::vector<BossRow>& bossRows() {
  static const std::vector<BossRow> rows = {
      {"golem", &D::golem, false, {{"golemStone", &D::golemStone, "StoneDestroyed"}}},
      {"ghost", &D::ghost, true, {{"ghostSpell", &D::ghostSpell, "StoneDestroyed"}}},
      {"waterDragon", &D::waterDragon, true,
       {{"waterDragonBubble", &D::waterDragonBubble, "StoneDestroyed"},
        {"waterDragonDive", &D::waterDragonDive, "StoneDestroyed"},
        {"waterDragonRay", &D::waterDragonRay, "RayWaterDragon"}}},
      {"enemyWizard", &D::enemyWizard, true,
       {{"enemyWizardElectricBomb", &D::enemyWizardElectricBomb, "BombInst"},
        {"enemyWizardFireBall", &D::enemyWizardFireBall, "StoneDestroyed"},
        {"enemyWizardIceVolley", &D::enemyWizardIceVolley, "StoneDestroyed"},
        {"enemyWizardMeteorit", &D::enemyWizardMeteorit, "StoneDestroyed"}}},
      {"gnome", &D::gnome, false,
       {{"gnomeBullet", &D::gnomeBullet, "StoneDestroyed"},
        {"gnomeBomb", &D::gnomeBomb, "StoneDestroyed"},
        {"gnomeWheel", &D::gnomeWheel, "Cogwheel"}}},
      {"gorilla", &D::gorilla, false, {{"gorrilaEarthStomp", &D::gorrilaEarthStomp, "StoneDestroyed"}}},
      {"lavaGolem", &D::lavaGolem, false,
       {{"lavaGolemStone", &D::lavaGolemStone, "StoneDestroyed"},
        {"lavaGolemLavaBubble", &D::lavaGolemLavaBubble, "StoneDestroyed"}}},
      {"scorpion", &D::scorpion, false,
       {{"scorpionTailSpell", &D::scorpionTailSpell, "StoneDestroyed"},
        {"scorpionThorn", &D::scorpionThorn, "StoneDestroyed"},
        {"scorpionClaws", &D::scorpionClaws, "StoneDestroyed"}}},
      {"giant", &D::giant, false, {{"giantStones", &D::giantStones, "StoneDestroyed"}}},
      {"God", &D::God, true,
       {{"GodSpell_1", &D::GodSpell_1, "StoneDestroyed"}, {"GodSpell_2", &D::GodSpell_2, "StoneDestroyed"}}},
  };
  return rows;
}

// Read once per data folder: a preset reads dozens of values.
const Config& presetData() {
  static std::optional<Config> data;
  static std::string folder;
  if (!data || folder != Config::dataDir()) {
    data.reset();
    folder = Config::dataDir();
    data = Config::loadData("presets.cfg");
  }
  return *data;
}

void showMark(const Ref<Text>& mark, bool on) {
  if (mark) mark.object()->setActive(on);
}

}  // namespace

float presetValue(const std::string& target, const std::string& field, int preset) {
  const Config& data = presetData();
  std::string key = target + "." + field;
  std::vector<float> v = data.list(key);
  if (v.size() != 3) throw DataError(data.file() + ": field " + key + ": expected three numbers 'easy, normal, hard'");
  if (preset < 0 || preset > 2) throw DataError("preset " + std::to_string(preset) + " is not 0, 1 or 2");
  return v[static_cast<size_t>(preset)];
}

void difficultyLevel::reflect(TypeBuilder<difficultyLevel>& b) {
  b.field("level", &D::level);
  for (const BossRow& row : bossRows()) {
    b.field(row.name, row.field);
    for (const Attack& a : row.attacks) b.field(a.name, a.field);
  }
  b.field("EASY", &D::EASY).field("NORMAL", &D::NORMAL).field("HARD", &D::HARD);
  b.op("easy", &D::easy).op("normal", &D::normal).op("hard", &D::hard).op("privPolic", &D::privPolic);
}
TT_REGISTER(difficultyLevel)

void difficultyLevel::start() {
  PrefsStore& store = engine().store();
  if (store.hasKey("difLevel")) level = store.getInt("difLevel");
  // A stored number other than 0..2 applies nothing and keeps the scene's values.
  apply(level);
}

void difficultyLevel::apply(int preset) {
  if (preset < kEasy || preset > kHard) return;
  showMark(EASY, preset == kEasy);
  showMark(NORMAL, preset == kNormal);
  showMark(HARD, preset == kHard);

  for (const BossRow& row : bossRows()) {
    auto num = [&](const char* f) { return presetValue(row.name, f, preset); };
    GameObject* boss = (this->*row.field).get();
    if (auto* s = boss ? boss->getComponent<EnemyStats>() : nullptr) {
      s->Damage = num("Damage");
      s->Armor = num("Armor");
      s->StartArmor = s->Armor;
      s->MagicResist = num("MagicResist");
      s->StartMagicResist = s->MagicResist;
      s->MaxHealth = num("MaxHealth");
      s->Health = s->MaxHealth;
      if (row.mana) {
        s->MaxMana = num("MaxMana");
        s->Mana = s->MaxMana;
      }
    }
    for (const Attack& a : row.attacks) {
      GameObject* o = (this->*a.field).get();
      Component* dmg = o ? o->getComponentByName(a.component) : nullptr;
      if (dmg) setFieldText(dmg, "StoneDamage", formatFloat(presetValue(a.name, "StoneDamage", preset)));
    }
  }

  engine().store().setInt("difLevel", preset);
  engine().store().commit();
}

bool isHttpsUrl(const std::string& url) {
  const std::string scheme = "https://";
  if (url.compare(0, scheme.size(), scheme) != 0) return false;
  if (url.size() == scheme.size() || url[scheme.size()] == '/') return false;
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

std::string privacyUrl() {
  try {
    Config settings = Config::loadData("settings.cfg");
    if (!settings.has("privacy.url")) return {};
    std::string url = settings.str("privacy.url");
    return isHttpsUrl(url) ? url : std::string();
  } catch (const DataError&) {
    return {};
  }
}

void difficultyLevel::privPolic() {
  std::string url = privacyUrl();
  if (!url.empty()) engine().app().openUrl(url);
}

}  // namespace tt
