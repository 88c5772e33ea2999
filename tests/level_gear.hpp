#pragma once
// The gear a player could be wearing by the time he reaches a level, for the whole-fight tests.
#include "content/content_tables.hpp"
#include "content/equipment_tables.hpp"

namespace tt::test {

// The first level whose presets are meant for a hero in bought gear: before it the bosses hit for at most
// 40 and carry at most 800 health, and a new save's starter pieces win there.
constexpr int kFirstGearedLevel = 6;

// The piece of every slot (1..15) a player could own when he first fights `level`: the three modes of each
// level before it won once pay the gold (data/bosses.cfg), the skills take about half of it (as
// data/equipment.cfg reckons it), and the other half buys the highest piece all seven slots can have. 0 (as
// a new save dresses him) before kFirstGearedLevel.
inline int gearOwnedBy(int level, bool wizard) {
  if (level < kFirstGearedLevel) return 0;
  const ContentTables& data = ContentTables::dataFolder();
  long gold = 0;
  for (int n = 1; n < level; ++n) {
    const ModeRewards r = bossRewards(data.bosses, n);
    gold += r.mode1 + r.mode2 + r.mode3;
  }
  const GearTables tables = readGearTables(data.equipment);
  const GearTable& table = tables.of(wizard);
  int best = 0;
  for (int piece = 1; piece <= GearTable::kPieces; ++piece) {
    long cost = 0;
    for (int slot = 0; slot < GearTable::kSlots; ++slot) cost += table.piece(slot, piece).price;
    if (2 * cost <= gold) best = piece;
  }
  return best;
}

}  // namespace tt::test
