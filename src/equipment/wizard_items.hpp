#pragma once
#include <string>

#include "equipment/equipment_piece.hpp"

namespace tt {

// A piece of the wizard's equipment: 15 in each of his seven slots. Worn, it adds its bonuses to his
// stats (spell damage, armour, health, mana, mana regeneration, magic resistance), and a rod or a staff
// is handed to his controller: without a rod he cannot cast, without a staff no mana shield. Its
// ownership key is its own ItemName.
class WizardItems : public ComponentOf<WizardItems, EquipmentPiece> {
  TT_COMPONENT(WizardItems)
  enum class ItemType : int { Hat, Rod, Staff, Armor, Shoulder, Boots, Bracer };
  static constexpr const char* kStarterRod = "WizardRod_1";
  static constexpr const char* kStarterStaff = "WizardStaff_1";

  float Spell_Damage = 0;
  float Mana = 0;
  float Mana_Regeneration = 0;
  std::string ItemName;
  ItemType type = ItemType::Hat;

  int slot() const override { return static_cast<int>(type); }
  bool wizard() const override { return true; }
  GearNumbers bonus() const override;
  std::string ownershipKey() const override { return ItemName; }

 protected:
  void handOver(GameObject* item) override;
  // The starters are known by their keys.
  bool starterOwnership() const override { return ItemName == kStarterRod || ItemName == kStarterStaff; }
};

}  // namespace tt
