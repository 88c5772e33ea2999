#pragma once
// The two heroes' equipment as data/equipment.cfg gives it: every piece's price and bonuses, read from the
// slots' curves.
#include <array>

#include "heroes/hero_stats.hpp"

namespace tt {

class Config;

// One piece: its price, what it adds to the hero while worn, and for the warrior's shields the shield's own
// numbers (WarriorShieldStats).
struct GearPiece {
  int price = 0;
  GearNumbers bonus;
  float shieldHealth = 0;
  float shieldArmor = 0;
  float shieldMagicResist = 100;
};

// A hero's seven slots of fifteen pieces, by slot (the shops' ItemType values) and number (1..15).
struct GearTable {
  static constexpr int kSlots = 7;
  static constexpr int kPieces = 15;
  std::array<std::array<GearPiece, kPieces>, kSlots> pieces{};
  const GearPiece& piece(int slot, int number) const {
    return pieces[static_cast<std::size_t>(slot)][static_cast<std::size_t>(number - 1)];
  }
};

struct GearTables {
  GearTable warrior, wizard;
  const GearTable& of(bool wizardHero) const { return wizardHero ? wizard : warrior; }
};

// The section of a hero's slot ("warriorSword", "wizardRod").
const char* gearSection(bool wizard, int slot);

// Reads both heroes' tables; throws DataError naming the file, line and field of the first bad curve (a
// key the slot does not have, a number of values other than 1, 2, 3 or 15, ratios that are not both above
// 0, a bend not above 0).
GearTables readGearTables(const Config& equipment);

// What every combination of pieces a player can wear (or none, in each slot) does to the heroes of
// data/heroes.cfg: it must keep armour above -50 (the armour curve breaks there), magic resistance at or
// above 0 (magic would heal) and mana regeneration at or above 0 (it would run every frame). Throws
// DataError naming the line of the slot that takes the number out of its range, and the range.
void checkGearRanges(const Config& heroes, const Config& equipment);

}  // namespace tt
