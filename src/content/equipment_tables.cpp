/*
 * Turns the equipment configuration into gear pieces for both heroes and checks that no outfit
 * pushes a hero's numbers out of bounds. readGearTables walks each hero's slots, finds the section
 * through gearSection and the permitted keys through fieldsOf, and lets curve spread a few numbers
 * over all the pieces. checkGearRanges reads the same tables again and weighs the worst choice of
 * each slot against the hero's own numbers. Bad data leaves through failAt, which names the key to
 * blame.
 */
#include "content/equipment_tables.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/config.hpp"
#include "platform/core/math.hpp"
#include "progress/combat.hpp"

namespace tt {

namespace {

// What a slot's section may give: the price, the bonuses of its hero, and a shield's own numbers.
enum class Field { Price, Damage, Armor, Health, Resource, Speed, MagicResist, Regeneration, ShieldHealth,
                   ShieldArmor, ShieldMagicResist };

// Ties a key as written in the file to its meaning, so the warrior's "will" and the wizard's
// "mana" both fill the resource bonus.
struct FieldKey {
  const char* key;
  Field field;
};

// Only the warrior's slot 2 takes the shield fields; the wizard has one list for all his slots.
// The list also decides which keys readGearTables accepts.
const std::vector<FieldKey>& fieldsOf(bool wizard, int slot) {
  static const std::vector<FieldKey> warrior = {
      {"price", Field::Price},    {"attack", Field::Damage}, {"armor", Field::Armor},
      {"health", Field::Health},  {"will", Field::Resource}, {"speed", Field::Speed},
      {"magicResist", Field::MagicResist}};
  // Copies the warrior list, so it has to be declared after it.
  static const std::vector<FieldKey> shield = [] {
    std::vector<FieldKey> f = warrior;
    f.push_back({"shieldHealth", Field::ShieldHealth});
    f.push_back({"shieldArmor", Field::ShieldArmor});
    f.push_back({"shieldMagicResist", Field::ShieldMagicResist});
    return f;
  }();
  static const std::vector<FieldKey> wizard_ = {
      {"price", Field::Price},   {"spellDamage", Field::Damage}, {"armor", Field::Armor},
      {"health", Field::Health}, {"mana", Field::Resource},      {"regeneration", Field::Regeneration},
      {"magicResist", Field::MagicResist}};
  if (wizard) return wizard_;
  return slot == 2 ? shield : warrior;
}

// Callers rely on this never returning: the code after a failed check uses the value as good.
[[noreturn]] void failAt(const Config& cfg, const std::string& key, const std::string& expected) { cfg.fail(key, expected); }

// The fifteen values of a curve.
std::array<float, GearTable::kPieces> curve(const Config& cfg, const std::string& key) {
  std::vector<float> v;
  try {
    v = cfg.list(key);
  } catch (const DataError&) {
    failAt(cfg, key, "one number, two (piece 1 and piece 15), three (piece 1, piece 15 and the bend) or fifteen");
  }
  std::array<float, GearTable::kPieces> out{};
  constexpr float kLast = GearTable::kPieces - 1;
  // The count of numbers picks the form: one for all pieces, two for a steady factor, three for a
  // bent line, or every piece spelled out.
  switch (v.size()) {
    case 1: out.fill(v[0]); break;
    case 2:
      // The ratio and the power need positive ends. With 10 and 160, the eighth piece is halfway
      // along and gets 10 * 16^0.5 = 40.
      if (!(v[0] > 0 && v[1] > 0))
        failAt(cfg, key, "two prices above 0 (each piece the same factor dearer than the one before)");
      for (int n = 0; n < GearTable::kPieces; ++n)
        out[static_cast<std::size_t>(n)] = v[0] * std::pow(v[1] / v[0], static_cast<float>(n) / kLast);
      break;
    case 3:
      // Written as a negated test so that a NaN fails too. With 10, 110 and a bend of 2, the
      // eighth piece gets 10 + 100 * 0.25 = 35; a bend of 1 would give 60.
      if (!(v[2] >= 0.1f && v[2] <= 10))
        failAt(cfg, key, "a bend (the third number) from 0.1 to 10");
      for (int n = 0; n < GearTable::kPieces; ++n)
        out[static_cast<std::size_t>(n)] = v[0] + (v[1] - v[0]) * std::pow(static_cast<float>(n) / kLast, v[2]);
      break;
    case static_cast<std::size_t>(GearTable::kPieces):
      for (int n = 0; n < GearTable::kPieces; ++n) out[static_cast<std::size_t>(n)] = v[static_cast<std::size_t>(n)];
      break;
    default:
      failAt(cfg, key, "one number, two (piece 1 and piece 15), three (piece 1, piece 15 and the bend) or fifteen");
  }
  // Tests the computed values, not just the numbers in the file, so an overflow in the power is
  // caught before anything is cast to an int.
  for (float x : out)
    if (!std::isfinite(x) || std::fabs(x) > 1e6f) failAt(cfg, key, "numbers within a million");
  return out;
}

// Prices in whole gold: to 5 from 20 up, to 10 from 200 up, so a shelf reads 45, 70, 110, 160, 240.
int roundPrice(float p) {
  // The step follows the unrounded price: 47.3 becomes 45 in steps of 5, and 237 becomes 240 in
  // steps of 10.
  const float step = p >= 200 ? 10.0f : p >= 20 ? 5.0f : 1.0f;
  return static_cast<int>(roundHalfEven(p / step) * step);
}

}  // namespace

// The position in each list is the slot number used throughout, so reordering the names would move
// gear to other slots.
const char* gearSection(bool wizard, int slot) {
  static constexpr const char* warrior[] = {"warriorHelm", "warriorSword", "warriorShield", "warriorArmor",
                                            "warriorShoulder", "warriorBoots", "warriorBracer"};
  static constexpr const char* wizard_[] = {"wizardHat", "wizardRod", "wizardStaff", "wizardArmor",
                                            "wizardShoulder", "wizardBoots", "wizardBracer"};
  return slot >= 0 && slot < GearTable::kSlots ? (wizard ? wizard_ : warrior)[slot] : "";
}

GearTables readGearTables(const Config& cfg) {
  GearTables out;
  for (bool wizard : {false, true})
    for (int slot = 0; slot < GearTable::kSlots; ++slot) {
      const std::string section = gearSection(wizard, slot);
      const std::vector<FieldKey>& fields = fieldsOf(wizard, slot);
      std::string known;
      for (const FieldKey& f : fields) known += (known.empty() ? "" : ", ") + std::string(f.key);
      // An unknown key is an error, so a misspelt bonus can't be silently ignored.
      for (const std::string& k : cfg.keys(section)) {
        bool ok = false;
        for (const FieldKey& f : fields) ok = ok || k == f.key;
        if (!ok) failAt(cfg, section + "." + k, "one of " + known);
      }
      // Price is the one required field; an absent bonus leaves the piece's default in place.
      if (!cfg.has(section + ".price")) failAt(cfg, section + ".price", "the prices of the slot's pieces");
      auto& pieces = (wizard ? out.wizard : out.warrior).pieces[static_cast<std::size_t>(slot)];
      for (const FieldKey& f : fields) {
        const std::string key = section + "." + f.key;
        if (!cfg.has(key)) continue;
        const auto values = curve(cfg, key);
        for (int n = 0; n < GearTable::kPieces; ++n) {
          GearPiece& p = pieces[static_cast<std::size_t>(n)];
          const float v = values[static_cast<std::size_t>(n)];
          // Bonuses are rounded after the curve is spread. The price starts from v instead,
          // because roundPrice has its own steps.
          const float whole = roundHalfEven(v);
          switch (f.field) {
            case Field::Price:
              // Tested before rounding, so even -0.3 is refused.
              if (v < 0) failAt(cfg, key, "prices not below 0");
              p.price = roundPrice(v);
              break;
            case Field::Damage: p.bonus.damage = whole; break;
            case Field::Armor: p.bonus.armor = whole; break;
            case Field::Health: p.bonus.health = whole; break;
            case Field::Resource: p.bonus.resource = whole; break;
            case Field::Speed: p.bonus.speed = whole; break;
            case Field::MagicResist: p.bonus.magicResist = whole; break;
            case Field::Regeneration: p.bonus.regeneration = whole; break;
            case Field::ShieldHealth:
              // Tested after rounding, as are the other shield limits: 0.6 counts as 1 and passes.
              if (whole < 1) failAt(cfg, key, "a shield's health of 1 or more");
              p.shieldHealth = whole;
              break;
            case Field::ShieldArmor:
              // A value of -49.6 rounds to -50 and is refused.
              if (whole <= -50) failAt(cfg, key, "a shield's armour above -50");
              p.shieldArmor = whole;
              break;
            case Field::ShieldMagicResist:
              if (whole < 0) failAt(cfg, key, "a shield's magic let through of 0 or more");
              p.shieldMagicResist = whole;
              break;
          }
        }
      }
    }
  return out;
}

void checkGearRanges(const Config& heroes, const Config& equipment) {
  const GearTables tables = readGearTables(equipment);
  for (bool wizard : {false, true}) {
    const GearTable& t = tables.of(wizard);
    const std::string hero = wizard ? "wizard" : "warrior";
    // The hero's numbers count his starter weapons (piece 1 of slots 1 and 2); without any gear he has less.
    float armor = heroes.num(hero + ".armor");
    float magic = heroes.num(hero + ".magicResist");
    float regen = wizard ? heroes.num(hero + ".manaRegeneration") : 0;
    // Takes the starters off to get the bare hero: armour 30 with starters worth 4 and 6 leaves
    // 20. Magic resistance goes the other way, because a worn bonus lowers that number.
    for (int slot : {1, 2}) {
      armor -= t.piece(slot, 1).bonus.armor;
      magic += t.piece(slot, 1).bonus.magicResist;
      regen -= t.piece(slot, 1).bonus.regeneration;
    }
    // Slots add independently, so the worst of all combinations is the worst choice in each slot (nothing
    // worn being one of the choices).
    struct Worst {
      // Here sum adds up the worst choice of every slot, while most and slot remember the single
      // worst one for the error message. A slot of -1 means no piece makes things worse.
      float sum = 0, most = 0;
      int slot = -1;
    };
    Worst lowArmor, highMagic, lowRegen;
    for (int slot = 0; slot < GearTable::kSlots; ++slot) {
      // Starting at 0 stands for an empty slot, so a slot whose pieces all help adds nothing to
      // the worst case.
      float a = 0, m = 0, r = 0;
      for (const GearPiece& p : t.pieces[static_cast<std::size_t>(slot)]) {
        a = std::min(a, p.bonus.armor);
        m = std::max(m, p.bonus.magicResist);
        r = std::min(r, p.bonus.regeneration);
      }
      lowArmor.sum += a;
      highMagic.sum += m;
      lowRegen.sum += r;
      // The running sum is passed back in because the assignment replaces the whole struct. For
      // armour lows of -10, -25 and 0 the sum ends at -35 and slot 1 is blamed; on a tie the
      // earlier slot stays.
      if (a < lowArmor.most) lowArmor = {lowArmor.sum, a, slot};
      if (m > highMagic.most) highMagic = {highMagic.sum, m, slot};
      if (r < lowRegen.most) lowRegen = {lowRegen.sum, r, slot};
    }
    // The slot that takes the number furthest out, or the hero's own number when no piece does.
    auto blame = [&](const Worst& w, const char* key, const char* heroKey, const std::string& what) {
      // With no piece to blame, the hero's own number is at fault, so the error points into the
      // heroes table.
      if (w.slot < 0) failAt(heroes, hero + "." + heroKey, what);
      failAt(equipment, std::string(gearSection(wizard, w.slot)) + "." + key, what);
    };
    // Reaching -50 already fails: a bare 20 with a worst sum of -70 is refused, while -69 passes.
    if (armor + lowArmor.sum <= -50)
      blame(lowArmor, "armor", "armor",
            "armour bonuses that keep the " + hero + "'s armour above -50 in every combination he can wear (" +
                formatFloat(armor) + " without gear, " + formatFloat(armor + lowArmor.sum) + " at the lowest)");
    // The bonuses are subtracted here, so the largest ones are the dangerous ones; ending at
    // exactly 0 is accepted.
    if (magic - highMagic.sum < 0)
      blame(highMagic, "magicResist", "magicResist",
            "magic resistance bonuses that together stay within the " + hero + "'s own " + formatFloat(magic) +
                " in every combination he can wear (" + formatFloat(highMagic.sum) + " at the most)");
    // The warrior's sections accept no regeneration key and his own figure starts at 0, so this
    // limit concerns the wizard.
    if (regen + lowRegen.sum < 0)
      blame(lowRegen, "regeneration", "manaRegeneration",
            "regeneration bonuses that keep the " + hero + "'s regeneration at or above 0 in every combination (" +
                formatFloat(regen + lowRegen.sum) + " at the lowest)");
  }
}

}  // namespace tt
