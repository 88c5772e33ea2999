#pragma once
// The objects on a hero that show what he wears, built by the heroes' rigs.
#include <array>

#include "platform/core/game_object.hpp"

namespace tt {

class Config;
class Scene;
class SoundBank;
struct GearTable;

// For each slot (the shops' ItemType values) and piece (1..15) one to four objects on the hero, each off
// unless the piece is worn: one for a helm, a hat, a weapon or a body armour, two for shoulder guards,
// boots and bracers (the front and the back one). They are children of the hero, named after the slot
// and the number ("Sword_7", "Boots_7_Front", "Boots_7_Back").
struct HeroGear {
  static constexpr int kSlots = 7;
  static constexpr int kPieces = 15;
  static constexpr int kObjects = 4;
  std::array<std::array<std::array<GameObject*, kObjects>, kPieces>, kSlots> objects{};
  // The `k`-th object of a piece (0: its Item), null where there is none.
  GameObject* item(int slot, int number, int k = 0) const {
    if (slot < 0 || slot >= kSlots || number < 1 || number > kPieces || k < 0 || k >= kObjects) return nullptr;
    return objects[static_cast<std::size_t>(slot)][static_cast<std::size_t>(number - 1)][static_cast<std::size_t>(k)];
  }
};

// The warrior's: his swords carry the blade (a trigger in front at chest height, from data/heroes.cfg,
// with SwordDamage), his shields their own stats from the table and a solid collider tagged
// "WarriorShield", switched on only while the shield is fully up (all share the broken-shield picture
// `broken`). Piece 1 of the sword and the shield is on: the starters he is built wearing.
HeroGear buildWarriorGear(Scene& scene, GameObject& warrior, const ObjRef& cam, const Config& heroes,
                          const GearTable& table, const SoundBank* sounds, GameObject& broken);
// The wizard's: each rod held in the hand with its spell point (RodSkillsPosition); rod 1 and staff 1 are on.
HeroGear buildWizardGear(Scene& scene, GameObject& wizard, const Config& heroes);

}  // namespace tt
