#pragma once
// The look of the equipment: each hero's seven slots of fifteen pieces, as shop icons and as layers worn on
// the hero. The tier is the piece's number in its slot (1 the cheapest, 15 the best); its band of three
// (bronze, iron, steel, gold, enchanted) sets the materials, and the step inside a band the detail.
#include <array>
#include <cstdint>

#include "platform/render/painter.hpp"

namespace tt::look {

enum class GearHero : std::uint8_t { Warrior, Wizard };

// Slot numbers are the shops' item types. The warrior's: helm, sword, shield, armour, shoulder guards,
// boots, bracers; the wizard's: hat, rod, staff, armour, shoulder guards, boots, bracers.
constexpr int kGearSlots = 7;
constexpr int kGearTiers = 15;  // a piece's number in its slot
constexpr int kSlotHead = 0, kSlotWeapon = 1, kSlotOffhand = 2, kSlotArmor = 3, kSlotShoulder = 4,
              kSlotBoots = 5, kSlotBracer = 6;

// What a hero wears: the tier of each slot's piece, 0 for nothing (any number outside 1..15 reads so).
struct WornGear {
  std::array<std::uint8_t, kGearSlots> tier{};
  // The slot's tier when it is a piece, else 0.
  constexpr int at(int slot) const {
    if (slot < 0 || slot >= kGearSlots) return 0;
    const int t = tier[static_cast<std::size_t>(slot)];
    return t >= 1 && t <= kGearTiers ? t : 0;
  }
  friend constexpr bool operator==(const WornGear&, const WornGear&) = default;
};

// Sword / rod 1 and shield / staff 1, nothing else: the heroes as they start.
constexpr WornGear starterGear() {
  WornGear g;
  g.tier[kSlotWeapon] = 1;
  g.tier[kSlotOffhand] = 1;
  return g;
}

// A piece's picture for the shop list and the equipment panel, centred at (0, 0) in a box of side 1 (y up):
// the caller translates and scales (and flips y for the interface). A slot or tier out of range draws
// nothing. Reads on a dark panel at 56 px and up.
void drawGearIcon(Painter& p, GearHero hero, int slot, int tier);

}  // namespace tt::look
